#include "database/dbtablessonsequence.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "base/datenfeld.h"
#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "database/dbvergleich.h"
#include "model/daten.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untperioden.h"

namespace {

constexpr int kTextUntFolge = 11503;  // "Unterrichtsfolge"


bool MehrerePerioden() { return GetPeriodenZahl() > 1; }

std::int32_t FolgTermId(const CUntFolg& folge) { return MehrerePerioden() ? folge.m_nPeriode + 1 : 0; }

int FolgArt(const CUntFolg& folge) { return folge.m_cArt - '0'; }

// The owning lists: the settings object's and, with several periods, the
// period manager's sequences of the other periods.
std::vector<std::vector<std::unique_ptr<CUntFolg>>*> FolgenListen()
{
    std::vector<std::vector<std::unique_ptr<CUntFolg>>*> listen{&TheDaten().m_apUntFolgen};
    if (MehrerePerioden()) listen.push_back(&ThePeriodenVerw().m_apFolgen);
    return listen;
}

}  // namespace

CDbTabLessonSequence::CDbTabLessonSequence(CDbSitzung& sitzung) : CDbTab(sitzung, kCode) {}

std::string CDbTabLessonSequence::GetKeyColumn(int i) const
{
    switch (i) {
        case 1: return "LESSON_SEQUENCE_ID";
        case 2: return "TERM_ID";
        default: return {};
    }
}

std::vector<std::string> CDbTabLessonSequence::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"Type", "LESSON_SEQUENCE_ID", "TERM_ID"});
    return sort;
}

std::string CDbTabLessonSequence::GetListText() const { return LinguaText(kTextUntFolge, 1); }

// ---- the walk ---------------------------------------------------------------------

int CDbTabLessonSequence::GetElementCount() const
{
    int anzahl = 0;
    for (const auto* liste : FolgenListen()) anzahl += static_cast<int>(liste->size());
    return anzahl;
}

void CDbTabLessonSequence::FillSortArray()
{
    m_apFolgen.clear();
    for (const auto* liste : FolgenListen())
        for (const auto& folge : *liste) m_apFolgen.push_back(folge.get());
}

bool CDbTabLessonSequence::First(int flags)
{
    // The walk keeps its sorted array while it still holds exactly the
    // sequences of the lists.
    std::set<const CUntFolg*> lebend;
    for (const auto* liste : FolgenListen())
        for (const auto& folge : *liste) lebend.insert(folge.get());
    const bool gueltig = lebend.size() == m_apFolgen.size() &&
                         std::all_of(m_apFolgen.begin(), m_apFolgen.end(), [&](const CUntFolg* f) { return lebend.contains(f); });
    if (!gueltig) FillSortArray();
    m_pFolge = nullptr;
    m_nIndex = -1;
    m_nFlags = flags;
    if ((flags & kErstesSofort) != 0) return Next(0);
    return false;
}

bool CDbTabLessonSequence::Next(int flags)
{
    m_nFlags |= flags;
    const bool nurAktuelle = m_bNurAktuellePeriode && MehrerePerioden();
    for (int i = m_nIndex + 1; i < GetSortCount(); ++i) {
        CUntFolg* folge = m_apFolgen[static_cast<std::size_t>(i)];
        m_nIndex = i;
        if (nurAktuelle && folge->m_nPeriode != ThePeriodenVerw().GetFolgenPeriode()) continue;
        m_pFolge = folge;
        return false;
    }
    return true;
}

int CDbTabLessonSequence::CompareArrayEntries(int i, int j, int flags) const
{
    const CUntFolg* a = m_apFolgen[static_cast<std::size_t>(i)];
    const CUntFolg* b = m_apFolgen[static_cast<std::size_t>(j)];
    if ((flags & kNachSchluessel) == 0) return DbOrdnung(a->m_nSortId, b->m_nSortId);
    int ergebnis = DbOrdnung(FolgArt(*a), FolgArt(*b));
    if (ergebnis == 0) ergebnis = DbOrdnung(a->m_nDbNummer, b->m_nDbNummer);
    if (ergebnis == 0) ergebnis = DbOrdnung(a->m_nPeriode, b->m_nPeriode);
    return ergebnis;
}

void CDbTabLessonSequence::BeforeWriteTable()
{
    FillSortArray();
    SortArray(kNachSchluessel);
}

void CDbTabLessonSequence::SwapArrayEntries(int i, int j)
{
    std::swap(m_apFolgen[static_cast<std::size_t>(i)], m_apFolgen[static_cast<std::size_t>(j)]);
}

// ---- the current sequence ---------------------------------------------------------------

std::int32_t CDbTabLessonSequence::GetElementId() { return m_pFolge != nullptr ? m_pFolge->m_nDbNummer : 0; }

void CDbTabLessonSequence::SetElementId(std::int32_t id)
{
    if (m_pFolge != nullptr) m_pFolge->m_nDbNummer = id;
}

std::int32_t CDbTabLessonSequence::GetSortId() { return m_pFolge != nullptr ? m_pFolge->m_nSortId : 0; }

void CDbTabLessonSequence::SetSortId(std::int32_t sortId)
{
    if (m_pFolge != nullptr) m_pFolge->m_nSortId = sortId;
}

std::int32_t CDbTabLessonSequence::GetSortIdAt(int i) const
{
    if (i < 0 || i >= GetSortCount()) return 0;
    return m_apFolgen[static_cast<std::size_t>(i)]->m_nSortId;
}

std::int32_t CDbTabLessonSequence::GetKeyValue(int i)
{
    if (m_pFolge == nullptr) return 0;
    if (i == 1) return m_pFolge->m_nDbNummer;
    if (i == 2) return FolgTermId(*m_pFolge);
    return 0;
}

std::uint8_t CDbTabLessonSequence::GetTermIndex() const { return m_pFolge != nullptr ? m_pFolge->m_nPeriode : 0; }

std::int32_t CDbTabLessonSequence::GetElementTerm() const { return m_pFolge != nullptr ? FolgTermId(*m_pFolge) : 0; }

std::string CDbTabLessonSequence::GetElementName(const CElement0* element) const
{
    const auto* folge = dynamic_cast<const CUntFolg*>(element);
    return folge != nullptr ? folge->GetText(0) : CDbTab::GetElementName(element);
}

std::string CDbTabLessonSequence::GetElementText() const { return m_pFolge != nullptr ? m_pFolge->GetText(0) : std::string(); }

bool CDbTabLessonSequence::IsElementDeleted() const { return m_pFolge == nullptr || m_pFolge->IsGeloescht(); }

CElement* CDbTabLessonSequence::DeleteMemElement(CElement* /*element*/)
{
    if (m_pFolge != nullptr) {
        m_pFolge->m_nFlags1 |= CUntFolg::kGeloescht;
        m_bModelChanged = true;
    }
    return nullptr;
}

CElement* CDbTabLessonSequence::FindMemElement(const CDbElement0& satz)
{
    m_pFolge = nullptr;
    for (const auto* liste : FolgenListen()) {
        for (const auto& folge : *liste) {
            if (folge->m_nDbNummer != satz.m_Id) continue;
            if (MehrerePerioden() && folge->m_nPeriode + 1 != satz.m_TERM_ID) continue;
            m_pFolge = folge.get();
            return nullptr;
        }
    }
    return nullptr;
}

bool CDbTabLessonSequence::SelectPending(int i)
{
    if (i >= 0 && static_cast<std::size_t>(i) < m_aPending.size())
        m_pFolge = dynamic_cast<CUntFolg*>(m_aPending[static_cast<std::size_t>(i)].m_Objekt.Element());
    return CDbTab::SelectPending(i);
}

void CDbTabLessonSequence::SetCurrentObjekt(const CDbObjekt& objekt) { m_pFolge = dynamic_cast<CUntFolg*>(objekt.Element()); }

void CDbTabLessonSequence::SelectPendingElement(CDbAenderung& eintrag)
{
    SetCurrentObjekt(eintrag.m_Objekt);
    if (m_pFolge != nullptr && m_pFolge->m_nDbNummer == 0) eintrag.m_nBits |= 2;
}

bool CDbTabLessonSequence::DeleteMemObjekt(const CDbElement0& satz)
{
    FindMemElement(satz);
    if (m_pFolge == nullptr || m_pFolge->IsGeloescht()) return false;
    DeleteMemElement(nullptr);
    return true;
}

// ---- rows -------------------------------------------------------------------------------

int CDbTabLessonSequence::CompareElementRecord(const CDbElement0& satz)
{
    if (m_pFolge == nullptr) return 1;
    int ergebnis = DbOrdnung(FolgArt(*m_pFolge), satz.m_Type);
    if (ergebnis == 0) ergebnis = DbOrdnung(m_pFolge->m_nDbNummer, satz.m_Id);
    if (ergebnis == 0 && MehrerePerioden()) ergebnis = DbOrdnung(FolgTermId(*m_pFolge), satz.m_TERM_ID);
    return ergebnis;
}

bool CDbTabLessonSequence::NameEindeutig(CUntFolg& folge) const
{
    const auto vergeben = [&](const std::string& name) {
        for (const auto* liste : FolgenListen()) {
            for (const auto& andere : *liste) {
                if (andere.get() != &folge && !andere->IsGeloescht() && andere->m_nPeriode == folge.m_nPeriode &&
                    andere->m_strName == name)
                    return true;
            }
        }
        return false;
    };
    if (!vergeben(folge.m_strName)) return false;
    for (int n = 1; n <= kMaxNamensNummer; ++n) {
        const std::string name = folge.m_strName + std::to_string(n);
        if (vergeben(name)) continue;
        folge.m_strName = name;
        return true;
    }
    return false;
}

bool CDbTabLessonSequence::ReadSatz()
{
    auto* satz = dynamic_cast<CDbLessonSequence*>(GetRecord());
    if (satz == nullptr) return false;
    FindMemElement(*satz);
    const int periode = MehrerePerioden() ? std::max(satz->m_TERM_ID - 1, 0) : 0;
    if (m_pFolge == nullptr) {
        auto neu = std::make_unique<CUntFolg>();
        m_pFolge = neu.get();
        // The settings object holds the sequences of its period, the period
        // manager those of the others.
        const bool eigene = !MehrerePerioden() || periode == ThePeriodenVerw().GetFolgenPeriode();
        (eigene ? TheDaten().m_apUntFolgen : ThePeriodenVerw().m_apFolgen).push_back(std::move(neu));
        m_apFolgen.push_back(m_pFolge);
        m_bModelChanged = true;
    }
    CUntFolg& folge = *m_pFolge;
    folge.m_apUnterrichte.clear();
    folge.m_cArt = static_cast<char>('0' + satz->m_Type);
    folge.m_nDbNummer = satz->m_Id;
    folge.m_nPeriode = static_cast<std::uint8_t>(periode);
    SetzeBits(folge.m_nFlags1, CUntFolg::kFixiert, HasFlagLetter(satz->m_Flags, 'F'));
    for (int i = 2; i < 2 + kMaxUnterrichte; ++i) {
        const int id = SplitPartInt(satz->m_LessonIds, i, ',');
        if (id == 0) break;
        folge.AddUnt(GetUntPerById(id, periode));
    }
    ExchangeFields(*satz, kSatzZuElement);
    // Loaded alone, a clashing name is made unique and stored at once.
    if (m_Sitzung.m_State == CDbSitzung::kAnmelden && m_Sitzung.m_Alone && NameEindeutig(folge)) {
        satz->Edit();
        satz->m_Name = folge.m_strName;
        satz->Update();
    }
    return true;
}

CDbElement0* CDbTabLessonSequence::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    if (m_pFolge == nullptr) return &m_Puffer;
    m_Puffer.m_Type = static_cast<std::uint8_t>(FolgArt(*m_pFolge));
    m_Puffer.m_TERM_ID = FolgTermId(*m_pFolge);
    m_Puffer.m_Flags = (m_pFolge->m_nFlags1 & CUntFolg::kFixiert) != 0 ? "F" : "";
    std::string ids = ",";
    for (CUnt* unt : m_pFolge->m_apUnterrichte) ids += std::to_string(unt != nullptr ? unt->GetDbNr() : 0) + ",";
    m_Puffer.m_LessonIds = std::move(ids);
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabLessonSequence::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbLessonSequence*>(&satz0);
    if (satz == nullptr || m_pFolge == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_Name = m_pFolge->m_strName;
        satz->m_Periods = m_pFolge->m_nGleichzeitig;
        satz->m_SortId = m_pFolge->m_nSortId;
    } else if ((flags & kSatzZuElement) != 0) {
        m_pFolge->m_strName = satz->m_Name;
        m_pFolge->m_nGleichzeitig = satz->m_Periods;
        m_pFolge->m_nSortId = satz->m_SortId;
    }
}

// ---- the comparison ---------------------------------------------------------------

void CDbTabLessonSequence::JedesObjekt(const std::function<void(const CDbObjekt&, int)>& tun)
{
    for (const auto* liste : FolgenListen())
        for (const auto& folge : *liste) tun(CDbObjekt(folge.get()), -1);
}

int CDbTabLessonSequence::AbleitungsModus(const CDbObjekt& objekt) const
{
    const auto* folge = dynamic_cast<const CUntFolg*>(objekt.Element());
    if (folge == nullptr) return 0;
    // A sequence deleted before it ever had a row gets none.
    if (folge->IsGeloescht()) return folge->m_nDbNummer == 0 ? 0 : CDb::kModusLoeschen;
    return folge->m_nDbNummer == 0 ? CDb::kModusNeu : CDb::kModusAendern;
}

std::uint64_t CDbTabLessonSequence::ReihenFingerabdruck() const
{
    // The ids in the lists' order, mixed as a polynomial of a large odd
    // factor: another order gives another value.
    std::uint64_t h = 0;
    for (const auto* liste : FolgenListen())
        for (const auto& folge : *liste) h = h * 1099511628211ULL + static_cast<std::uint32_t>(folge->m_nDbNummer) + 1U;
    return h;
}
