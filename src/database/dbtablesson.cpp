#include "database/dbtablesson.h"

#include <algorithm>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>

#include "base/datenfeld.h"
#include "base/datum.h"
#include "base/flagbits.h"
#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "database/dbtabtimerequestunt.h"
#include "model/aktuelleperiode.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gru.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/untschueler.h"
#include "model/untstdliste.h"
#include "model/untzellen.h"

namespace {

constexpr int kTextUnterricht = 6024;  // "Unterricht"
constexpr std::uint32_t kHinweisStundenplan = 0x2000;  // the timetables are laid out again

int UntVergleich(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool UntMehrerePerioden() { return GetPeriodenZahl() > 1; }

// A one-character code as its column text: empty for "not given" (0 or a
// control character).
std::string UntCodeText(char zeichen) { return static_cast<unsigned char>(zeichen) > ' ' ? std::string(1, zeichen) : std::string(); }

// The first character of a column text; 0 for an empty text or a blank.
char UntTextCode(std::string_view text) { return !text.empty() && static_cast<unsigned char>(text.front()) > ' ' ? text.front() : 0; }

// A blank letter that has no column of its own: the bit and the indicator.
void UntLeerBit(CDbElement0& satz, int flags, std::uint8_t* bits, std::uint8_t maske, bool& indikator, char buchstabe)
{
    const bool leerText = HasFlagLetter(satz.m_BlankFlags, buchstabe);
    if (bits != nullptr && (flags & CDbTab::kElementZuSatz) != 0) {
        indikator = (*bits & maske) != 0;
        AppendFlagLetter(satz.m_BlankFlags, buchstabe, indikator);
    } else {
        if (bits != nullptr && (flags & CDbTab::kSatzZuElement) != 0) SetzeBits(*bits, maske, leerText);
        indikator = leerText;
    }
}

// The part list as an id list: each entry's character less '0', 0 for a
// blank entry.
std::string TeileText(const std::vector<std::uint8_t>& teile)
{
    std::string text = ",";
    for (const std::uint8_t zeichen : teile) text += std::to_string(zeichen > '0' ? zeichen - '0' : 0) + ",";
    return text;
}

// The part list from its id list: an empty part ends it, a 0 leaves its
// place blank.
void TeileLesen(std::string_view text, std::vector<std::uint8_t>& teile)
{
    teile.clear();
    for (int d = 0; d < CDbTabLesson::kMaxTeile; ++d) {
        const std::string teil = SplitPart(text, d + 2, ',');
        if (teil.empty()) break;
        const int wert = SplitPartInt(text, d + 2, ',');
        if (wert < 1) continue;
        if (teile.size() < static_cast<std::size_t>(d + 1)) teile.resize(static_cast<std::size_t>(d + 1), ' ');
        teile[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(std::min(wert + '0', 255));
    }
}

}  // namespace

CDbTabLesson::CDbTabLesson(CDbSitzung& sitzung) : CDbTabStamm(sitzung, kCode, {"LESSON_ID", "TERM_ID"}) {}

void CDbTabLesson::Init(CRecordset* record, CElListe* liste, const std::vector<CDbTab*>& subTabs)
{
    CDbTabStamm::Init(record, liste, subTabs);
    m_pZeitwunschTab = nullptr;
    for (CDbTab* sub : SubTabs()) {
        if (auto* zeitwunsch = dynamic_cast<CDbTabTimeRequestUnt*>(sub)) m_pZeitwunschTab = zeitwunsch;
    }
}

void CDbTabLesson::SetCurUnt(CUnt* unt)
{
    m_pUnt = unt;
    if (m_pZeitwunschTab != nullptr) m_pZeitwunschTab->SetCurUnt(unt);
}

std::string CDbTabLesson::GetListText() const { return LinguaText(kTextUnterricht, 1); }

void CDbTabLesson::AfterLoginRead() { TheDaten().ResolveAllRefs(); }

// ---- the walk -----------------------------------------------------------------------

int CDbTabLesson::GetElementCount() const
{
    if (UntMehrerePerioden()) return static_cast<int>(ThePeriodenVerw().m_apUntPerioden.size());
    return TheUntListe().GetCount();
}

void CDbTabLesson::FillSortArray()
{
    m_apUnt.clear();
    const bool nurListe = m_bNurAktuellePeriode && m_Sitzung.m_State == CDbSitzung::kOffen;
    if (UntMehrerePerioden() && !nurListe) {
        for (const auto& tabelle : ThePeriodenVerw().m_apUntPerioden) tabelle->Collect(m_apUnt, CUntPerioden::kAnhaengen);
        return;
    }
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (!unt->IsGeloescht()) m_apUnt.push_back(unt.get());
    }
}

bool CDbTabLesson::First(int flags)
{
    // The walk keeps its sorted array while every lesson in it still lives.
    std::unordered_set<const CUnt*> lebend;
    for (const auto& unt : TheUntListe().Unterrichte()) lebend.insert(unt.get());
    for (const auto& unt : TheUntListe().Kopien()) lebend.insert(unt.get());
    if (m_apUnt.empty() || !std::all_of(m_apUnt.begin(), m_apUnt.end(), [&](const CUnt* u) { return lebend.contains(u); }))
        FillSortArray();
    SetCurUnt(nullptr);
    m_nIndex = -1;
    if ((flags & kErstesSofort) != 0) return Next(0);
    return false;
}

bool CDbTabLesson::Next(int /*flags*/)
{
    if (m_nIndex + 1 >= GetSortCount()) return true;
    ++m_nIndex;
    SetCurUnt(m_apUnt[static_cast<std::size_t>(m_nIndex)]);
    return false;
}

int CDbTabLesson::CompareArrayEntries(int i, int j, int /*flags*/) const
{
    CUnt* a = m_apUnt[static_cast<std::size_t>(i)];
    CUnt* b = m_apUnt[static_cast<std::size_t>(j)];
    int ergebnis = UntVergleich(a->GetDbNr(), b->GetDbNr());
    if (ergebnis == 0 && IsPerTerm()) ergebnis = UntVergleich(a->m_nPeriode, b->m_nPeriode);
    return ergebnis;
}

void CDbTabLesson::SwapArrayEntries(int i, int j)
{
    std::swap(m_apUnt[static_cast<std::size_t>(i)], m_apUnt[static_cast<std::size_t>(j)]);
}

bool CDbTabLesson::IsPerTerm() const { return m_pUnt != nullptr && m_pUnt->m_pPerioden != nullptr; }

bool CDbTabLesson::IsSameTermOwner() const
{
    if (m_nIndex < 1 || !IsPerTerm()) return false;
    return m_apUnt[static_cast<std::size_t>(m_nIndex - 1)]->m_pPerioden == m_pUnt->m_pPerioden;
}

void CDbTabLesson::BeforeWriteTable()
{
    FillSortArray();
    std::stable_sort(m_apUnt.begin(), m_apUnt.end(), [](CUnt* a, CUnt* b) {
        const std::int32_t ia = a->GetDbNr();
        const std::int32_t ib = b->GetDbNr();
        return ia != ib ? ia < ib : a->m_nPeriode < b->m_nPeriode;
    });
}

std::int32_t CDbTabLesson::GetPreferredId() const { return m_pUnt != nullptr ? m_pUnt->m_nNummer : 0; }

// ---- the current lesson -----------------------------------------------------------------

std::int32_t CDbTabLesson::TermId(const CUnt& unt) { return UntMehrerePerioden() ? unt.m_nPeriode + 1 : 0; }

std::int32_t CDbTabLesson::GetElementId() { return m_pUnt != nullptr ? m_pUnt->GetDbNr() : 0; }

void CDbTabLesson::SetElementId(std::int32_t id)
{
    if (m_pUnt == nullptr) return;
    m_pUnt->m_nDbNummer = id;
    if (m_pUnt->m_pPerioden != nullptr) m_pUnt->m_pPerioden->m_nDbNummer = id;
}

std::int32_t CDbTabLesson::GetSortId()
{
    if (m_pUnt == nullptr) return 0;
    if (m_pUnt->m_pPerioden != nullptr) return m_pUnt->m_pPerioden->m_nOrdnung;
    const auto it = m_SortIds.find(m_pUnt);
    return it != m_SortIds.end() ? it->second : TheUntListe().IndexOf(m_pUnt) + 1;
}

void CDbTabLesson::SetSortId(std::int32_t sortId)
{
    if (m_pUnt == nullptr) return;
    if (m_pUnt->m_pPerioden != nullptr) m_pUnt->m_pPerioden->m_nOrdnung = sortId;
    else m_SortIds[m_pUnt] = sortId;
}

std::int32_t CDbTabLesson::GetSortIdAt(int i) const
{
    if (UntMehrerePerioden()) {
        const auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
        return i >= 0 && static_cast<std::size_t>(i) < tabellen.size() ? tabellen[static_cast<std::size_t>(i)]->m_nOrdnung : 0;
    }
    return i + 1;
}

std::int32_t CDbTabLesson::GetKeyValue(int i)
{
    if (m_pUnt == nullptr) return 0;
    if (i == 1) return m_pUnt->GetDbNr();
    if (i == 2) return TermId(*m_pUnt);
    return 0;
}

std::uint8_t CDbTabLesson::GetTermIndex() const { return m_pUnt != nullptr ? m_pUnt->m_nPeriode : 0; }

std::int32_t CDbTabLesson::GetElementTerm() const { return m_pUnt != nullptr ? TermId(*m_pUnt) : 0; }

std::string CDbTabLesson::GetElementName(const CElement0* /*element*/) const
{
    return m_pUnt != nullptr ? m_pUnt->GetNrText(CUnt::kTextMitTitel) : std::string();
}

std::string CDbTabLesson::GetElementText() const { return m_pUnt != nullptr ? m_pUnt->GetNrText(0) : std::string(); }

bool CDbTabLesson::IsElementDeleted() const { return m_pUnt == nullptr || m_pUnt->IsGeloescht(); }

bool CDbTabLesson::IsMemObjekt(const CElement* /*element*/) const { return !IsElementDeleted(); }

CElement* CDbTabLesson::DeleteMemElement(CElement* /*element*/)
{
    if (m_pUnt != nullptr && !m_pUnt->IsGeloescht()) {
        // The lesson gives up its cells as at a deletion here, so that no
        // open timetable draws it any more.
        {
            const CUntZellAbgleich abgleich(*m_pUnt);
            m_pUnt->MarkElementsChanged(1);
            m_pUnt->m_nFlags2 |= CUnt::kGeloescht;
        }
        m_bModelChanged = true;
        // The timetables are laid out again (the hint of changed placements).
        m_Sitzung.m_ViewHint |= kHinweisStundenplan;
    }
    return nullptr;
}

CElement* CDbTabLesson::FindMemElement(const CDbElement0& satz)
{
    SetCurUnt(nullptr);
    const auto* zeile = dynamic_cast<const CDbLesson*>(&satz);
    if (zeile == nullptr) return nullptr;
    const int periode = UntMehrerePerioden() ? std::max(zeile->m_TERM_ID - 1, 0) : 0;
    // While the session runs the row's id names the lesson (its number may
    // have changed since).
    const bool nachId = m_Sitzung.m_State == CDbSitzung::kOffen && zeile->m_Id != 0;
    SetCurUnt(nachId ? GetUntPerById(zeile->m_Id, periode) : GetUntPer(zeile->m_LessonNr, periode));
    return nullptr;
}

CUnt* CDbTabLesson::FindUntById(const CDbElement0& satz)
{
    const int periode = UntMehrerePerioden() ? std::max(satz.m_TERM_ID - 1, 0) : 0;
    SetCurUnt(GetUntPerById(satz.m_Id, periode));
    return m_pUnt;
}

void CDbTabLesson::SetCurrentObjekt(const CDbObjekt& objekt) { SetCurUnt(objekt.Als<CUnt>()); }

void CDbTabLesson::SelectPendingElement(CDbAenderung& eintrag)
{
    // A lesson the period change or a renumbering destroyed after its report
    // is no longer written.
    CUnt* unt = eintrag.m_Objekt.Als<CUnt>();
    const auto lebt = [unt](std::span<const std::unique_ptr<CUnt>> liste) {
        return std::any_of(liste.begin(), liste.end(), [unt](const auto& u) { return u.get() == unt; });
    };
    if (unt != nullptr && !lebt(TheUntListe().Unterrichte()) && !lebt(TheUntListe().Kopien())) unt = nullptr;
    SetCurUnt(unt);
    if (unt != nullptr && unt->GetDbNr() == 0) eintrag.m_nBits |= 2;
}

bool CDbTabLesson::SelectPending(int i)
{
    if (i >= 0 && static_cast<std::size_t>(i) < m_aPending.size()) SelectPendingElement(m_aPending[static_cast<std::size_t>(i)]);
    return CDbTab::SelectPending(i);
}

int CDbTabLesson::GetSatzCount() const { return m_pUnt != nullptr && m_pUnt->m_nNummer != 0 ? 1 : 0; }

// ---- rows -------------------------------------------------------------------------------

bool CDbTabLesson::ReadSatz()
{
    auto* satz = dynamic_cast<CDbLesson*>(GetRecord());
    if (satz == nullptr) return false;
    const bool offen = m_Sitzung.m_State == CDbSitzung::kOffen;
    // While the session runs, a row names its lesson by id: another user may
    // have renumbered it, and its new number may still be another lesson's
    // here until that lesson's row is read too.
    const bool nachId = offen && satz->m_Id != 0;
    CUntListe& liste = TheUntListe();
    if (!UntMehrerePerioden()) {
        CUnt* unt = !offen ? nullptr
                    : nachId ? liste.FindByNr(satz->m_Id, CUntListe::kDbNummer)
                             : liste.FindByNr(satz->m_LessonNr, 0);
        if (unt == nullptr) {
            unt = liste.Add(std::make_unique<CUnt>());
            m_bModelChanged = true;
        }
        SetCurUnt(unt);
        unt->m_nNummer = satz->m_LessonNr;
        ReadUnt(*satz, *unt);
        m_SortIds[unt] = satz->m_SortId;
        return true;
    }
    auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
    CUntPerioden* tabelle = nachId ? FindUntPeriodenById(satz->m_Id) : FindUntPerioden(satz->m_LessonNr, 0);
    if (tabelle == nullptr) {
        tabellen.push_back(std::make_unique<CUntPerioden>(GetPeriodenZahl()));
        tabelle = tabellen.back().get();
    }
    const int periode = std::clamp(satz->m_TERM_ID - 1, 0, GetPeriodenZahl() - 1);
    CUnt* unt = offen ? tabelle->GetUnt(periode) : nullptr;
    if (unt != nullptr) {
        unt->m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kGeloescht);
    } else {
        auto neu = std::make_unique<CUnt>();
        unt = periode == AktuellePeriode() ? liste.Add(std::move(neu)) : liste.AddKopie(std::move(neu));
        m_bModelChanged = true;
    }
    SetCurUnt(unt);
    unt->m_nNummer = satz->m_LessonNr;
    unt->m_nPeriode = static_cast<std::uint8_t>(periode);
    ReadUnt(*satz, *unt);
    tabelle->SetUnt(unt, periode);
    tabelle->m_nNummer = unt->m_nNummer;
    tabelle->m_nDbNummer = unt->m_nDbNummer;
    tabelle->m_nOrdnung = satz->m_SortId;
    return true;
}

void CDbTabLesson::ReadUnt(CDbLesson& satz, CUnt& unt)
{
    CDaten& daten = TheDaten();
    const auto element = [&](char art, std::int32_t nummer) -> CElement* {
        const CElListe* liste = daten.GetListe(art);
        CElement* gefunden = nummer != 0 && liste != nullptr ? liste->FindByNr(nummer, 0) : nullptr;
        return gefunden != nullptr && !gefunden->IsGeloescht() ? gefunden : nullptr;
    };
    unt.m_pGru = dynamic_cast<CGru*>(element('G', satz.m_LESSON_GROUP_ID));
    unt.m_cKollision = UntTextCode(satz.m_ClassCollision);
    unt.m_cCode4 = UntTextCode(satz.m_OptFlag);
    unt.m_pBeschreibung = dynamic_cast<CBeschreibung*>(element('=', satz.m_DESCRIPTION_ID));
    unt.ReadFlagLetters(satz.m_Flags);
    unt.m_szWert = kWertCodeLeer;
    std::copy_n(satz.m_Factor.begin(), std::min(satz.m_Factor.size(), unt.m_szWert.size()), unt.m_szWert.begin());
    unt.m_strCodes = satz.m_Statistics;
    unt.m_cFolgeKla = UntTextCode(satz.m_SubjectSeqCla);
    unt.m_cFolgeLe = UntTextCode(satz.m_SubjectSeqTea);
    if (HasFlagLetter(satz.m_BlankFlags, 'e') && unt.m_pMinStd == nullptr) unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_aBloecke.clear();
    for (int i = 0; i < CDbLesson::kBlockSpalten; ++i) {
        if (satz.Block(i) != 0) unt.m_aBloecke.push_back(satz.Block(i));
    }
    TeileLesen(satz.m_PartNos, unt.m_aKlaZeichen);
    unt.SetGruppenText(satz.m_LesnGroups, '~', true);
    SetCurUnt(&unt);
    ExchangeFields(satz, kSatzZuElement);
    unt.ParseStatText();
}

CDbElement0* CDbTabLesson::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    if (m_pUnt == nullptr) return &m_Puffer;
    CUnt& unt = *m_pUnt;
    m_Puffer.m_TERM_ID = TermId(unt);
    m_Puffer.m_ClassCollision = UntCodeText(unt.m_cKollision);
    m_Puffer.m_OptFlag = UntCodeText(unt.m_cCode4);
    m_Puffer.m_LESSON_GROUP_ID = DbNr(unt.m_pGru);
    m_Puffer.m_DESCRIPTION_ID = DbNr(unt.m_pBeschreibung);
    m_Puffer.m_Flags.clear();
    unt.WriteFlagLetters(m_Puffer.m_Flags);
    m_Puffer.m_Factor.assign(WertCodeZeichen(unt.m_szWert));
    m_Puffer.m_Statistics = unt.m_strCodes;
    m_Puffer.m_SubjectSeqCla = UntCodeText(unt.m_cFolgeKla);
    m_Puffer.m_SubjectSeqTea = UntCodeText(unt.m_cFolgeLe);
    if (unt.m_pMinStd != nullptr) m_Puffer.m_BlankFlags += 'e';
    const std::size_t bloecke = std::min<std::size_t>(unt.m_aBloecke.size(), CDbLesson::kBlockSpalten);
    for (std::size_t i = 0; i < bloecke; ++i) m_Puffer.Block(static_cast<int>(i)) = unt.m_aBloecke[i];
    m_Puffer.m_PartNos = TeileText(unt.m_aKlaZeichen);
    m_Puffer.m_LesnGroups = unt.GetGruppenText('~');
    unt.BuildStatText();
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabLesson::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbLesson*>(&satz0);
    if (satz == nullptr) return;
    CUnt* unt = (flags & (kElementZuSatz | kSatzZuElement)) != 0 ? m_pUnt : nullptr;
    auto& leer = satz->m_Leer;
    if (unt != nullptr && (flags & kElementZuSatz) != 0) {
        satz->m_Id = unt->GetDbNr();
        satz->m_LessonNr = unt->m_nNummer;
        satz->m_SortId = GetSortId();
        satz->m_Periods = unt->m_nStunden;
        satz->m_Text = unt->m_strText1;
        satz->m_ForeignKey = unt->m_strText2;
        satz->m_ForeignData = unt->m_strText3;
        satz->m_ForeColor = static_cast<std::int32_t>(unt->m_nVordergrund);
        satz->m_BackColor = static_cast<std::int32_t>(unt->m_nHintergrund);
    } else if (unt != nullptr) {
        unt->m_nDbNummer = satz->m_Id;
        unt->m_nNummer = satz->m_LessonNr;
        unt->m_nStunden = satz->m_Periods;
        unt->m_strText1 = satz->m_Text;
        unt->m_strText2 = satz->m_ForeignKey;
        unt->m_strText3 = satz->m_ForeignData;
        unt->m_nVordergrund = static_cast<std::uint32_t>(satz->m_ForeColor);
        unt->m_nHintergrund = static_cast<std::uint32_t>(satz->m_BackColor);
        if (unt->m_nVordergrund == 0 && unt->m_nHintergrund == 0) {
            unt->m_nFlags2 &= static_cast<std::uint8_t>(~CUnt::kEigeneFarben);
            unt->m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4Farben);
        }
    }
    // Before a write only the indicators are set; the block letter first.
    if ((flags & kVorSchreiben) != 0) leer[CDbLesson::kBloecke] = HasFlagLetter(satz->m_BlankFlags, 'C');

    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    LeerDatum(*satz, flags, unt, leer[CDbLesson::kDateFrom], 'A', satz->m_DateFrom, &CUnt::m_VonDatum, &CUnt::m_nLeer,
              CUnt::kLeerVon, jahr.GetBeginn());
    LeerDatum(*satz, flags, unt, leer[CDbLesson::kDateTo], 'a', satz->m_DateTo, &CUnt::m_BisDatum, &CUnt::m_nLeer,
              CUnt::kLeerBis, jahr.GetEnde());
    std::uint8_t* leerBits = unt != nullptr ? &unt->m_nLeer : nullptr;
    Leerwert(*satz, flags, unt != nullptr ? &unt->m_nDoppelMin : nullptr, leerBits, CUnt::kLeerDoppelMin,
             &leer[CDbLesson::kDoubleMin], 'B', satz->m_DoubleMin, 0);
    Leerwert(*satz, flags, unt != nullptr ? &unt->m_nDoppelMax : nullptr, leerBits, CUnt::kLeerDoppelMax,
             &leer[CDbLesson::kDoubleMax], 'b', satz->m_DoubleMax, 0);
    if ((flags & kVorSchreiben) == 0) UntLeerBit(*satz, flags, leerBits, CUnt::kLeerBlock, leer[CDbLesson::kBloecke], 'C');
    Leerwert(*satz, flags, unt != nullptr ? &unt->m_nRaumStunden : nullptr, leerBits, CUnt::kLeerRaumStunden,
             &leer[CDbLesson::kPeriodsRoom], 'c', satz->m_PeriodsRoom, unt != nullptr ? unt->m_nStunden : 0);
    Leerwert(*satz, flags, unt != nullptr ? &unt->m_nPrioritaet : nullptr, leerBits, CUnt::kLeerPrioritaet,
             &leer[CDbLesson::kPriority], 'D', satz->m_Priority, 5);
    Leerwert(*satz, flags, unt != nullptr ? &unt->m_nNummernFeld : nullptr, leerBits, CUnt::kLeerNummernFeld,
             &leer[CDbLesson::kPlannedYear], 'd', satz->m_PlannedYear, 0);
    std::uint8_t* zustand = unt != nullptr ? &unt->m_nZustand1 : nullptr;
    UntLeerBit(*satz, flags, zustand, CUnt::kZ1FolgeKlaLeer, leer[CDbLesson::kSubjectSeqCla], 'G');
    UntLeerBit(*satz, flags, zustand, CUnt::kZ1FolgeLeLeer, leer[CDbLesson::kSubjectSeqTea], 'g');
    if (unt != nullptr && (flags & kSatzZuElement) != 0) {
        if (leer[CDbLesson::kSubjectSeqCla]) unt->m_cFolgeKla = 0;
        if (leer[CDbLesson::kSubjectSeqTea]) unt->m_cFolgeLe = 0;
    }

    // H and h: a lesson without student list sets both and exchanges no
    // value; reading them creates no student list.
    CUntSchueler* schueler = unt != nullptr ? unt->m_pSchueler.get() : nullptr;
    if (unt != nullptr && schueler == nullptr && (flags & kElementZuSatz) != 0) {
        leer[CDbLesson::kNoStudentMin] = leer[CDbLesson::kNoStudentMax] = true;
        AppendFlagLetter(satz->m_BlankFlags, 'H', true);
        AppendFlagLetter(satz->m_BlankFlags, 'h', true);
    } else {
        Leerwert(*satz, flags, schueler != nullptr ? &schueler->m_nMinimum : nullptr,
                 schueler != nullptr ? &schueler->m_nLeer : nullptr, CUntSchueler::kMinimumLeer,
                 &leer[CDbLesson::kNoStudentMin], 'H', satz->m_NoStudentMin, 0);
        Leerwert(*satz, flags, schueler != nullptr ? &schueler->m_nMaximum : nullptr,
                 schueler != nullptr ? &schueler->m_nLeer : nullptr, CUntSchueler::kMaximumLeer,
                 &leer[CDbLesson::kNoStudentMax], 'h', satz->m_NoStudentMax, 999);
    }

    if (unt == nullptr || unt->m_pMinStd == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_PlannedWeekMinut = unt->m_pMinStd->m_nMinuten;
        satz->m_PlannedYearMinut = unt->m_pMinStd->m_nMinutenGesamt;
    } else {
        unt->m_pMinStd->m_nMinuten = static_cast<std::int16_t>(satz->m_PlannedWeekMinut);
        unt->m_pMinStd->m_nMinutenGesamt = satz->m_PlannedYearMinut;
    }
}
