#include "database/dbtabviews.h"

#include <algorithm>

#include "base/kennbuchstaben.h"
#include "base/texttabelle.h"
#include "base/textformen.h"
#include "database/dbsitzung.h"
#include "database/dbviewsarten.h"
#include "database/dbvergleich.h"
#include "document/fensterliste.h"
#include "timetable/stp.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

namespace {

constexpr int kTextAnsicht = 8023;  // "Ansicht"

using fensterspalten::Tausch;

int ZeichenWert(char c) { return static_cast<signed char>(c); }

// A Type 3 view's own values: the option bits and what its type code keeps.
void AnsichtWerte(bool hin, CDbViews& satz, CAnsicht& ansicht)
{
    constexpr std::uint8_t bits[] = {CAnsicht::kFlag0, CAnsicht::kFlag2, CAnsicht::kFlag3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (hin) {
            satz.m_FieldBool[i] = (ansicht.m_nAnsichtFlags & bits[i]) != 0;
        } else {
            ansicht.m_nAnsichtFlags = static_cast<std::uint8_t>(satz.m_FieldBool[i] ? ansicht.m_nAnsichtFlags | bits[i]
                                                                                    : ansicht.m_nAnsichtFlags & ~bits[i]);
        }
    }
    if (ansicht.m_nTyp == masktyp::kKa) {
        if (hin) satz.m_FieldLong[7] = ansicht.m_KalenderTag.GetYmd();
        else if (satz.m_FieldLong[7] > 0) ansicht.m_KalenderTag.Set(satz.m_FieldLong[7], 1);
    } else if (ansicht.m_nTyp == masktyp::kVp) {
        Tausch(hin, satz.m_FieldInt[19], ansicht.m_nVtrDialogWert);
    } else if (ansicht.m_nTyp == masktyp::kVv) {
        for (std::size_t i = 0; i < 4; ++i) {
            bool schalter = ansicht.m_aVorschlagSchalter[i];
            Tausch(hin, satz.m_FieldBool[16 + i], schalter);
            ansicht.m_aVorschlagSchalter[i] = schalter;
            auto zahl = static_cast<std::int16_t>(ansicht.m_aVorschlagZahlen[i]);
            Tausch(hin, satz.m_FieldInt[16 + i], zahl);
            if (!hin) ansicht.m_aVorschlagZahlen[i] = zahl;
        }
    }
}

}  // namespace

int FensterDbTyp(const CFenster& fenster)
{
    if (dynamic_cast<const CStp*>(&fenster) != nullptr) return 1;
    if (dynamic_cast<const CMask0*>(&fenster) != nullptr) return 2;
    if (dynamic_cast<const CAnsicht*>(&fenster) != nullptr) return 3;
    return 4;
}

std::string TypCodeText(std::uint16_t typ)
{
    const auto zeichen = [](int wert) { return wert == 0 ? ' ' : static_cast<char>(wert); };
    return {zeichen(typ >> 8), zeichen(typ & 0xFF)};
}

std::uint16_t TypCodeFromText(const std::string& text)
{
    if (text.empty()) return 0;
    return static_cast<std::uint16_t>(256 * ZeichenWert(text.front()) + ZeichenWert(text.back()));
}

CDbTabViews::CDbTabViews(CDbSitzung& sitzung) : CDbTabFensterListe(sitzung, kCode, "VIEWS_ID") {}

std::vector<CFenster*> CDbTabViews::Liste() const
{
    std::vector<CFenster*> liste;
    for (const auto& ansicht : TheAnsichtenVerw().GetAnsichten()) liste.push_back(ansicht.get());
    for (CStatischesFenster* fenster : GetAlleFenster()) liste.push_back(fenster);
    return liste;
}

std::string CDbTabViews::GetListText() const { return LinguaText(kTextAnsicht, 1); }

std::string CDbTabViews::GetElementName(const CElement0* /*element*/) const { return GetListText(); }

int CDbTabViews::GetWindowType() const { return GetAkt() != nullptr ? FensterDbTyp(*GetAkt()) : 4; }

std::string CDbTabViews::GetKeyColumn(int i) const
{
    if (i == 1) return "Type";
    return i == 2 ? "VIEWS_ID" : std::string();
}

std::vector<std::string> CDbTabViews::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.emplace_back("Type");
    sort.emplace_back("VIEWS_ID");
    return sort;
}

std::int32_t CDbTabViews::GetKeyValue(int i)
{
    if (i == 1) return GetWindowType();
    return i == 2 ? GetElementId() : 0;
}

std::int64_t CDbTabViews::Ordnung(const CFenster& objekt) const
{
    return (static_cast<std::int64_t>(FensterDbTyp(objekt)) << 32) + objekt.m_nId;
}

int CDbTabViews::CompareElementRecord(const CDbElement0& satz)
{
    if (GetAkt() == nullptr) return 1;
    const int ergebnis = DbOrdnung(GetWindowType(), satz.m_Type);
    return ergebnis != 0 ? ergebnis : DbOrdnung(GetAkt()->m_nId, satz.m_Id);
}

CFenster* CDbTabViews::FindByTypId(int typ, std::int32_t id) const
{
    if (id == 0) return nullptr;
    for (CFenster* objekt : Liste())
        if (objekt->m_nId == id && FensterDbTyp(*objekt) == typ) return objekt;
    return nullptr;
}

CElement* CDbTabViews::FindMemElement(const CDbElement0& satz)
{
    SetAkt(FindByTypId(satz.m_Type, satz.m_Id));
    return nullptr;
}

bool CDbTabViews::ReadSatz()
{
    auto* satz = dynamic_cast<CDbViews*>(GetRecord());
    if (satz == nullptr) return false;
    const std::uint16_t typ = TypCodeFromText(satz->m_TypeM);
    if (satz->m_Type == 3) {
        CAnsichtenVerw& verw = TheAnsichtenVerw();
        verw.ReadAnsichtRecord("0H");
        CAnsicht& ansicht = *verw.GetAktAnsicht();
        SetAkt(&ansicht);
        ansicht.m_nTyp = typ;
        SchriftFromText(satz->m_FieldText255[7], ansicht.m_Schrift);
        const std::string& art = satz->m_FieldText255[6];
        ansicht.m_cArt = art.empty() ? ' ' : art.front();
        ansicht.m_cGespeicherteArt = ansicht.m_cArt;
    } else {
        CStatischesFenster* fenster = FindStatischesFenster(typ);
        SetAkt(fenster);
        if (fenster == nullptr) return false;
        viewsarten::Texte(false, *satz, *fenster);
    }
    ExchangeFields(*satz, kSatzZuElement);
    Gelesen(*GetAkt(), satz->m_SortId);
    return true;
}

CDbElement0* CDbTabViews::UpdateSatz(int /*zeile*/)
{
    CFenster* fenster = GetAkt();
    CopyElementToSatz(m_Puffer, false);
    if (fenster == nullptr) return &m_Puffer;
    m_Puffer.m_Type = static_cast<std::uint8_t>(FensterDbTyp(*fenster));
    m_Puffer.m_TypeM = TypCodeText(fenster->m_nTyp);
    if (auto* ansicht = dynamic_cast<CAnsicht*>(fenster)) {
        // The view's kind and element name as the window has them now.
        ansicht->BeforeWrite();
        m_Puffer.m_FieldText255[7] = SchriftText(ansicht->m_Schrift);
        m_Puffer.m_FieldText255[6] = ansicht->m_cArt == 0 ? std::string() : std::string(1, ansicht->m_cArt);
    } else {
        viewsarten::Texte(true, m_Puffer, *fenster);
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabViews::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbViews*>(&satz0);
    CFenster* fenster = GetAkt();
    if (satz == nullptr || fenster == nullptr || (flags & (kElementZuSatz | kSatzZuElement)) == 0) return;
    const bool hin = (flags & kElementZuSatz) != 0;
    if (hin) {
        satz->m_Type = static_cast<std::uint8_t>(FensterDbTyp(*fenster));
        satz->m_SortId = GetSortId();
    }
    Tausch(hin, satz->m_Id, fenster->m_nId);
    if (auto* ansicht = dynamic_cast<CAnsicht*>(fenster)) AnsichtWerte(hin, *satz, *ansicht);
    else viewsarten::Werte(hin, *satz, *fenster);
}
