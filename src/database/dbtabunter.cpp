// The sub-row accessors of curricula and teachers.

#include "database/dbtabunter.h"

#include <algorithm>

#include "database/dbsitzung.h"
#include "database/dbtabstamm.h"
#include "database/dbuntersaetze.h"
#include "model/adresse.h"
#include "model/lbef.h"
#include "model/elperioden.h"
#include "model/le.h"
#include "model/sttafel.h"
#include "model/sttfach.h"

namespace {

constexpr int kStTafelCode = CDbTabStamm::kCodeStTafel;
constexpr int kLehrerCode = CDbTabStamm::kCodeLehrer;

// The scope columns and then `mehr`.
std::vector<std::string> UnterSortierung(std::vector<std::string> sort, std::initializer_list<const char*> mehr)
{
    sort.insert(sort.end(), mehr.begin(), mehr.end());
    return sort;
}

// The teacher a sub-row belongs to and, while the teacher stands in its list
// for the row's term, that term's copy too: both hold the term's data.
std::vector<CLe*> LehrerUndKopie(CLe* lehrer, std::int32_t term)
{
    std::vector<CLe*> ziele;
    if (lehrer == nullptr) return ziele;
    ziele.push_back(lehrer);
    const CElPerioden* gruppe = lehrer->m_pPerioden;
    if (gruppe != nullptr && gruppe->m_pListenElement == lehrer) {
        auto* kopie = dynamic_cast<CLe*>(gruppe->GetEintrag(std::max(term - 1, 0)));
        if (kopie != nullptr && kopie != lehrer) ziele.push_back(kopie);
    }
    return ziele;
}

}  // namespace

// ---- curriculum lines -------------------------------------------------------------

CDbTabPerTabElement::CDbTabPerTabElement(CDbSitzung& sitzung)
    : CDbTabUnterzeilen(sitzung, 57, kStTafelCode), m_pScratch(std::make_unique<CStTafel>())
{
}

CDbTabPerTabElement::~CDbTabPerTabElement() = default;

CStTafel* CDbTabPerTabElement::OwnerTafel() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? dynamic_cast<CStTafel*>(owner->GetCurElement()) : nullptr;
}

std::vector<std::string> CDbTabPerTabElement::GetOrderBy() const
{
    return UnterSortierung(CDbTab::GetOrderBy(), {"PERIODS_TABLE_ID", "Number"});
}

CElement* CDbTabPerTabElement::FindOwnerElement(const CDbElement0& satz) { return FindOwnerByKey(satz); }

bool CDbTabPerTabElement::HasSubRows() const
{
    const CStTafel* tafel = OwnerTafel();
    return tafel != nullptr && !tafel->m_aFaecher.empty();
}

int CDbTabPerTabElement::BuildSubSaetze()
{
    CStTafel* tafel = OwnerTafel();
    if (tafel == nullptr) return 0;
    std::int32_t hoechste = 0;
    std::int32_t position = 0;
    for (CSttFach& zeile : tafel->m_aFaecher) {
        zeile.m_nSortId = ++position;
        hoechste = std::max(hoechste, zeile.m_nNummer);
    }
    for (CSttFach& zeile : tafel->m_aFaecher) {
        if (zeile.m_nNummer == 0) zeile.m_nNummer = ++hoechste;
        auto satz = std::make_unique<CDbPerTabElement>();
        CopyElementToSatz(*satz, false);
        satz->m_Id = tafel->GetNummer();
        satz->m_Number = zeile.m_nNummer;
        satz->m_Flags.clear();
        zeile.WriteFlagLetters(satz->m_Flags);
        satz->m_UntKatTyp = CDbTabStamm::ZeichenText(zeile.m_cStatistik);
        satz->m_TypeF = CDbTabStamm::ZeichenText(zeile.m_cArt);
        for (int i = 0; i < CDbPerTabElement::kBlockSpalten; ++i) {
            const auto n = static_cast<std::size_t>(i);
            satz->Block(i) = n < zeile.m_aBloecke.size() ? zeile.m_aBloecke[n] : 0;
        }
        ExchangeSubFields(*satz, &zeile, kElementZuSatz);
        m_apSubSaetze.push_back(std::move(satz));
    }
    return static_cast<int>(tafel->m_aFaecher.size());
}

void CDbTabPerTabElement::ExchangeSubFields(CDbPerTabElement& satz, CSttFach* zeile, int flags)
{
    const bool aus = zeile != nullptr && (flags & kElementZuSatz) != 0;
    const bool ein = zeile != nullptr && (flags & kSatzZuElement) != 0;
    if (aus) {
        satz.m_SortId = zeile->m_nSortId;
        satz.m_SubjectName = zeile->m_strFach;
        satz.m_ForeignId = zeile->m_aStatistik[0];
        satz.m_Lehrbereich = zeile->m_aStatistik[1];
        satz.m_UntKategorie = zeile->m_aStatistik[2];
        satz.m_UntForm = zeile->m_aStatistik[3];
    } else if (ein) {
        zeile->m_nSortId = satz.m_SortId;
        zeile->m_strFach = satz.m_SubjectName;
        zeile->m_aStatistik = {satz.m_ForeignId, satz.m_Lehrbereich, satz.m_UntKategorie, satz.m_UntForm};
    }
    using P = CDbPerTabElement;
    auto& leer = satz.m_Leer;
    // The letter A stands for the whole block list being blank.
    const bool bloeckeLeer = HasFlagLetter(satz.m_BlankFlags, 'A');
    if (aus) {
        const bool blank = (zeile->m_nFlags & CSttFach::kSchalter3) != 0;
        AppendFlagLetter(satz.m_BlankFlags, 'A', blank);
        leer[P::kBloecke] = blank;
    } else {
        if (ein) SetzeBits(zeile->m_nFlags, CSttFach::kSchalter3, bloeckeLeer);
        leer[P::kBloecke] = bloeckeLeer;
    }
    // The line's values in the order of its data-file record: students,
    // weekly lessons, double lessons, each with its not-given bit.
    const auto wert = [&](int i, char buchstabe, std::uint8_t& spalte, std::uint8_t CSttFach::*glied, std::uint8_t maske,
                          std::int64_t standard) {
        CDbTabStamm::Leerwert(satz, flags, zeile != nullptr ? &(zeile->*glied) : nullptr,
                              zeile != nullptr ? &zeile->m_nFlags : nullptr, maske, &leer[static_cast<std::size_t>(i)],
                              buchstabe, spalte, standard);
    };
    wert(P::kStudentsMin, 'a', satz.m_StudentsMin, &CSttFach::m_nWochenMin, CSttFach::kWochenMinLeer, 0);
    wert(P::kStudentsMax, 'B', satz.m_StudentsMax, &CSttFach::m_nWochenMax, CSttFach::kWochenMaxLeer, CSttFach::kKeineGrenze);
    wert(P::kLssnWeekMin, 'b', satz.m_LssnWeekMin, &CSttFach::m_nDoppelMin, CSttFach::kDoppelMinLeer, 0);
    wert(P::kLssnWeekMax, 'C', satz.m_LssnWeekMax, &CSttFach::m_nDoppelMax, CSttFach::kDoppelMaxLeer, CSttFach::kKeineGrenze);
    wert(P::kDoubleMin, 'c', satz.m_DoubleMin, &CSttFach::m_nWert1, CSttFach::kSchalter1, 0);
    wert(P::kDoubleMax, 'D', satz.m_DoubleMax, &CSttFach::m_nWert2, CSttFach::kSchalter2, 0);
}

bool CDbTabPerTabElement::ReadSatz()
{
    auto* satz = dynamic_cast<CDbPerTabElement*>(GetRecord());
    if (satz == nullptr) return false;
    CElement* owner = FindOwnerElement(*satz);
    CStTafel* ziel = m_Sitzung.m_State == CDbSitzung::kOffen ? m_pScratch.get() : dynamic_cast<CStTafel*>(owner);
    if (owner == nullptr || ziel == nullptr) return false;
    CSttFach zeile;
    zeile.ReadFlagLetters(satz->m_Flags);
    const char typ = CDbTabStamm::TextZeichen(satz->m_UntKatTyp);
    zeile.m_cStatistik = typ <= ' ' ? 0 : typ;
    zeile.m_cArt = CDbTabStamm::TextZeichen(satz->m_TypeF);
    zeile.m_nNummer = satz->m_Number;
    for (int i = 0; i < CDbPerTabElement::kBlockSpalten; ++i) {
        if (const std::uint8_t block = satz->Block(i); block != 0) zeile.m_aBloecke.push_back(block);
    }
    ExchangeSubFields(*satz, &zeile, kSatzZuElement);
    ziel->m_aFaecher.push_back(std::move(zeile));
    return true;
}

void CDbTabPerTabElement::BeginSubRows() { m_pScratch->m_aFaecher.clear(); }

void CDbTabPerTabElement::EndSubRows()
{
    if (CStTafel* tafel = OwnerTafel()) tafel->m_aFaecher = m_pScratch->m_aFaecher;
}

void CDbTabPerTabElement::ExchangeFields(CDbElement0& satz, int flags)
{
    if (auto* zeile = dynamic_cast<CDbPerTabElement*>(&satz)) ExchangeSubFields(*zeile, nullptr, flags);
}

// ---- addresses --------------------------------------------------------------------

CDbTabAddress::CDbTabAddress(CDbSitzung& sitzung) : CDbTabUnterzeilen(sitzung, 164, kLehrerCode) {}

std::string CDbTabAddress::GetKeyColumn(int i) const
{
    switch (i) {
        case 1: return "Type";
        case 2: return "ID";
        case 3: return "TERM_ID";
        default: return {};
    }
}

std::vector<std::string> CDbTabAddress::GetOrderBy() const
{
    return UnterSortierung(CDbTab::GetOrderBy(), {"Type", "ID", "TERM_ID"});
}

std::vector<CDbBedingung> CDbTabAddress::GetFilterBedingungen(std::int32_t counterLimit) const
{
    auto filter = CDbTab::GetFilterBedingungen(counterLimit);
    filter.push_back({"Type", DbVergleich::Gleich, kLehrerCode});
    return filter;
}

CLe* CDbTabAddress::OwnerLehrer() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? dynamic_cast<CLe*>(owner->GetCurElement()) : nullptr;
}

bool CDbTabAddress::HasSubRows() const
{
    const CLe* lehrer = OwnerLehrer();
    return lehrer != nullptr && lehrer->m_pAdresse != nullptr;
}

int CDbTabAddress::BuildSubSaetze()
{
    CLe* lehrer = OwnerLehrer();
    if (lehrer == nullptr || lehrer->m_pAdresse == nullptr) return 0;
    const CAdresse& adresse = *lehrer->m_pAdresse;
    auto satz = std::make_unique<CDbAddress>();
    CopyElementToSatz(*satz, false);
    satz->m_Type = m_pCurOwner != nullptr ? m_pCurOwner->GetTabCode() : kLehrerCode;
    satz->m_TERM_ID = lehrer->GetPeriodNr();
    satz->m_Id1 = static_cast<std::int32_t>(adresse.m_nNummer % CDbAddress::kIdTeiler);
    satz->m_Id2 = static_cast<std::int32_t>(adresse.m_nNummer / CDbAddress::kIdTeiler);
    satz->m_PostCode = adresse.m_strPlz;
    satz->m_Street = adresse.m_strStrasse;
    satz->m_StreetNumber = adresse.m_strHausnummer;
    satz->m_Location = adresse.m_strOrt;
    satz->m_State = adresse.m_strLand;
    m_apSubSaetze.push_back(std::move(satz));
    return 1;
}

bool CDbTabAddress::ReadSatz()
{
    const auto* satz = dynamic_cast<const CDbAddress*>(GetRecord());
    if (satz == nullptr) return false;
    auto* lehrer = dynamic_cast<CLe*>(FindOwnerElement(*satz));
    if (lehrer == nullptr) return false;
    for (CLe* ziel : LehrerUndKopie(lehrer, satz->m_TERM_ID)) {
        if (ziel->m_pAdresse == nullptr) ziel->m_pAdresse = std::make_unique<CAdresse>();
        CAdresse& adresse = *ziel->m_pAdresse;
        adresse.m_nNummer = static_cast<std::int64_t>(satz->m_Id2) * CDbAddress::kIdTeiler + satz->m_Id1;
        adresse.m_strPlz = satz->m_PostCode;
        adresse.m_strStrasse = satz->m_Street;
        adresse.m_strHausnummer = satz->m_StreetNumber;
        adresse.m_strOrt = satz->m_Location;
        adresse.m_strLand = satz->m_State;
    }
    return true;
}

bool CDbTabAddress::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* la = dynamic_cast<const CLe*>(a);
    const auto* lb = dynamic_cast<const CLe*>(b);
    const CAdresse* aa = la != nullptr ? la->m_pAdresse.get() : nullptr;
    const CAdresse* ab = lb != nullptr ? lb->m_pAdresse.get() : nullptr;
    if (aa == nullptr || ab == nullptr) return aa == ab;
    return *aa == *ab;
}

// ---- teaching qualifications -------------------------------------------------------

CDbTabTeachQuali::CDbTabTeachQuali(CDbSitzung& sitzung)
    : CDbTabUnterzeilen(sitzung, 165, kLehrerCode), m_pScratch(std::make_unique<CLe>())
{
}

CDbTabTeachQuali::~CDbTabTeachQuali() = default;

CLe* CDbTabTeachQuali::OwnerLehrer() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? dynamic_cast<CLe*>(owner->GetCurElement()) : nullptr;
}

std::vector<std::string> CDbTabTeachQuali::GetOrderBy() const
{
    return UnterSortierung(CDbTab::GetOrderBy(), {"TEACHER_ID", "TERM_ID", "Number"});
}

CElement* CDbTabTeachQuali::FindOwnerElement(const CDbElement0& satz)
{
    if (CDbElement0* record = Satz()) record->m_Type = kLehrerCode;
    m_pCurOwner = m_Sitzung.FindTab(kLehrerCode);
    if (m_pCurOwner == nullptr) return nullptr;
    CElement* lehrer = m_pCurOwner->FindElement(kLehrerCode, satz.m_Id, satz.m_TERM_ID);
    m_pCurOwner->SetCurrentElement(lehrer);
    return lehrer;
}

bool CDbTabTeachQuali::HasSubRows() const
{
    const CLe* lehrer = OwnerLehrer();
    return lehrer != nullptr && !lehrer->m_aLbef.empty();
}

int CDbTabTeachQuali::BuildSubSaetze()
{
    CLe* lehrer = OwnerLehrer();
    if (lehrer == nullptr) return 0;
    std::int32_t nummer = 0;
    for (CLbef& eintrag : lehrer->m_aLbef) {
        auto satz = std::make_unique<CDbTeachQuali>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = ++nummer;
        satz->m_TERM_ID = lehrer->GetPeriodNr();
        ExchangeSubFields(*satz, &eintrag, kElementZuSatz);
        m_apSubSaetze.push_back(std::move(satz));
    }
    return nummer;
}

void CDbTabTeachQuali::ExchangeSubFields(CDbTeachQuali& satz, CLbef* eintrag, int flags)
{
    if (eintrag != nullptr && (flags & kElementZuSatz) != 0) {
        satz.m_SubjectName = eintrag->m_strFach;
        satz.m_ForeignData = eintrag->m_strText;
        satz.m_ForeignId = eintrag->m_nNummer;
    } else if (eintrag != nullptr && (flags & kSatzZuElement) != 0) {
        eintrag->m_strFach = satz.m_SubjectName;
        eintrag->m_strText = satz.m_ForeignData;
        eintrag->m_nNummer = satz.m_ForeignId;
    }
    auto& leer = satz.m_Leer;
    CDbTabStamm::Leerwert(satz, flags, eintrag != nullptr ? &eintrag->m_nVon : nullptr,
                          eintrag != nullptr ? &eintrag->m_nFlags : nullptr, CLbef::kVonLeer,
                          &leer[CDbTeachQuali::kSchoolLevelFrom], 'A', satz.m_SchoolLevelFrom, 0);
    CDbTabStamm::Leerwert(satz, flags, eintrag != nullptr ? &eintrag->m_nBis : nullptr,
                          eintrag != nullptr ? &eintrag->m_nFlags : nullptr, CLbef::kBisLeer,
                          &leer[CDbTeachQuali::kSchoolLevelTo], 'a', satz.m_SchoolLevelTo, 0);
}

bool CDbTabTeachQuali::ReadSatz()
{
    auto* satz = dynamic_cast<CDbTeachQuali*>(GetRecord());
    if (satz == nullptr) return false;
    auto* owner = dynamic_cast<CLe*>(FindOwnerElement(*satz));
    if (owner == nullptr) return false;
    CLbef eintrag;
    ExchangeSubFields(*satz, &eintrag, kSatzZuElement);
    if (m_Sitzung.m_State == CDbSitzung::kOffen) {
        m_pScratch->m_aLbef.push_back(std::move(eintrag));
        m_nScratchTerm = satz->m_TERM_ID;
        return true;
    }
    for (CLe* ziel : LehrerUndKopie(owner, satz->m_TERM_ID)) ziel->m_aLbef.push_back(eintrag);
    return true;
}

void CDbTabTeachQuali::BeginSubRows() { m_pScratch->m_aLbef.clear(); }

void CDbTabTeachQuali::EndSubRows()
{
    for (CLe* ziel : LehrerUndKopie(OwnerLehrer(), m_nScratchTerm)) ziel->m_aLbef = m_pScratch->m_aLbef;
}

bool CDbTabTeachQuali::IsEqualElementData(const CElement0* a, const CElement0* b) const
{
    const auto* la = dynamic_cast<const CLe*>(a);
    const auto* lb = dynamic_cast<const CLe*>(b);
    if (la == nullptr || lb == nullptr) return la == lb;
    return CLbef::IsEqualListe(la->m_aLbef, lb->m_aLbef);
}

void CDbTabTeachQuali::ExchangeFields(CDbElement0& satz, int flags)
{
    if (auto* zeile = dynamic_cast<CDbTeachQuali*>(&satz)) ExchangeSubFields(*zeile, nullptr, flags);
}
