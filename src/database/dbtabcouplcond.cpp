#include "database/dbtabcouplcond.h"

#include <algorithm>
#include <utility>

#include "base/datenfeld.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"
#include "database/dbvergleich.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/unt.h"
#include "model/untperioden.h"

namespace {

constexpr int kTextBandBedingungen = 11528;  // "Bandbedingungen"


CBandBed* CouplCondById(std::int32_t id)
{
    if (id == 0) return nullptr;
    for (CBandBed& bedingung : TheBandBedingungen())
        if (bedingung.m_nDbNummer == id) return &bedingung;
    return nullptr;
}

CBandBed* CouplCondByNr(int nummer)
{
    if (nummer == 0) return nullptr;
    for (CBandBed& bedingung : TheBandBedingungen())
        if (bedingung.m_nNummer == nummer) return &bedingung;
    return nullptr;
}

}  // namespace

CDbTabCouplCond::CDbTabCouplCond(CDbSitzung& sitzung) : CDbTab(sitzung, kCode) {}

std::string CDbTabCouplCond::GetKeyColumn(int i) const { return i == 1 ? "COUPL_COND_ID" : std::string(); }

std::vector<std::string> CDbTabCouplCond::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.emplace_back("COUPL_COND_ID");
    return sort;
}

std::string CDbTabCouplCond::GetListText() const { return LinguaText(kTextBandBedingungen, 1); }

// ---- the walk -------------------------------------------------------------------

CBandBed* CDbTabCouplCond::BandBedAt(int i) const
{
    auto& bedingungen = TheBandBedingungen();
    if (i < 0 || i >= static_cast<int>(bedingungen.size())) return nullptr;
    return &bedingungen[static_cast<std::size_t>(i)];
}

CBandBed* CDbTabCouplCond::GetBandBed() const { return BandBedAt(m_nIndex); }

int CDbTabCouplCond::GetSortCount() const { return static_cast<int>(TheBandBedingungen().size()); }

bool CDbTabCouplCond::First(int flags)
{
    m_nIndex = -1;
    m_nWalk = -1;
    if ((flags & kErstesSofort) != 0) return Next(0);
    return false;
}

bool CDbTabCouplCond::Next(int /*flags*/)
{
    if (m_nWalk + 1 >= GetSortCount()) return true;
    m_nIndex = ++m_nWalk;
    return false;
}

int CDbTabCouplCond::CompareArrayEntries(int i, int j, int /*flags*/) const
{
    const CBandBed* a = BandBedAt(i);
    const CBandBed* b = BandBedAt(j);
    if (a == nullptr || b == nullptr) return 0;
    return DbOrdnung(a->m_nDbNummer, b->m_nDbNummer);
}

void CDbTabCouplCond::SwapArrayEntries(int i, int j)
{
    CBandBed* a = BandBedAt(i);
    CBandBed* b = BandBedAt(j);
    if (a != nullptr && b != nullptr) std::swap(*a, *b);
}

void CDbTabCouplCond::BeforeWriteTable()
{
    SortArray(0);
    for (CBandBed& bedingung : TheBandBedingungen()) bedingung.m_pVerknuepft = CouplCondByNr(bedingung.m_nVerknuepftNr);
}

// ---- the current condition ----------------------------------------------------------

std::int32_t CDbTabCouplCond::GetElementId()
{
    const CBandBed* bedingung = GetBandBed();
    return bedingung != nullptr ? bedingung->m_nDbNummer : 0;
}

void CDbTabCouplCond::SetElementId(std::int32_t id)
{
    if (CBandBed* bedingung = GetBandBed()) bedingung->m_nDbNummer = id;
}

std::int32_t CDbTabCouplCond::GetSortId()
{
    const CBandBed* bedingung = GetBandBed();
    return bedingung != nullptr ? bedingung->m_nSortId : 0;
}

void CDbTabCouplCond::SetSortId(std::int32_t /*sortId*/)
{
    if (CBandBed* bedingung = GetBandBed()) bedingung->m_nSortId = bedingung->m_nNummer;
}

std::int32_t CDbTabCouplCond::GetSortIdAt(int i) const
{
    const CBandBed* bedingung = BandBedAt(i);
    return bedingung != nullptr ? bedingung->m_nSortId : 0;
}

std::int32_t CDbTabCouplCond::GetKeyValue(int i) { return i == 1 ? GetElementId() : 0; }

std::string CDbTabCouplCond::GetElementText() const
{
    const CBandBed* bedingung = GetBandBed();
    return bedingung != nullptr ? bedingung->GetText(0) : std::string();
}

bool CDbTabCouplCond::IsElementDeleted() const
{
    const CBandBed* bedingung = GetBandBed();
    return bedingung == nullptr || (bedingung->m_nFlags & CBandBed::kGeloescht) != 0;
}

CElement* CDbTabCouplCond::DeleteMemElement(CElement* /*element*/)
{
    if (CBandBed* bedingung = GetBandBed()) {
        bedingung->m_nFlags |= CBandBed::kGeloescht;
        m_bModelChanged = true;
    }
    return nullptr;
}

CElement* CDbTabCouplCond::FindMemElement(const CDbElement0& satz)
{
    m_nIndex = -1;
    auto& bedingungen = TheBandBedingungen();
    for (std::size_t i = 0; i < bedingungen.size(); ++i)
        if (bedingungen[i].m_nDbNummer == satz.m_Id) m_nIndex = static_cast<int>(i);
    return nullptr;
}

bool CDbTabCouplCond::DeleteMemObjekt(const CDbElement0& satz)
{
    FindMemElement(satz);
    if (IsElementDeleted()) return false;
    DeleteMemElement(nullptr);
    return true;
}

// ---- rows -------------------------------------------------------------------------

int CDbTabCouplCond::CompareElementRecord(const CDbElement0& satz)
{
    const CBandBed* bedingung = GetBandBed();
    if (bedingung == nullptr) return 1;
    return DbOrdnung(bedingung->m_nDbNummer, satz.m_Id);
}

bool CDbTabCouplCond::ReadSatz()
{
    auto* satz = dynamic_cast<CDbCouplCond*>(GetRecord());
    if (satz == nullptr) return false;
    m_nIndex = -1;
    if (m_Sitzung.m_State == CDbSitzung::kOffen) FindMemElement(*satz);
    if (m_nIndex < 0) {
        TheBandBedingungen().emplace_back();
        m_nIndex = GetSortCount() - 1;
        m_bModelChanged = true;
    }
    CBandBed& bedingung = *GetBandBed();
    bedingung.Clear();
    bedingung.m_nDbNummer = satz->m_Id;
    bedingung.m_nVerknuepftDbNr = satz->m_Conflict_COUPL_COND_ID;
    bedingung.m_nSortId = satz->m_SortId;
    bedingung.m_nNummer = static_cast<std::int16_t>(satz->m_SortId & 0xFFFF);
    // The band condition keeps no flag letters: Flags is not read.
    ExchangeFields(*satz, kSatzZuElement);

    CElListe* faecher = TheDaten().GetListe('F');
    for (int i = 2; i < 2 + kMaxPaare; ++i) {
        const int lessonId = SplitPartInt(satz->m_LessonIds, i, ',');
        const int fachId = SplitPartInt(satz->m_SubjectIds, i, ',');
        if (lessonId == 0 && fachId == 0) break;
        const CUnt* unt = GetUntPerById(lessonId, 0);
        const CElement* fach = faecher != nullptr && fachId != 0 ? faecher->FindByNr(fachId, 1) : nullptr;
        if (unt == nullptr || fach == nullptr) continue;
        bedingung.m_aNummern.push_back(static_cast<std::uint16_t>(unt->m_nNummer));
        bedingung.m_aTexte.push_back(fach->m_strName);
    }
    return true;
}

CDbElement0* CDbTabCouplCond::UpdateSatz(int /*zeile*/)
{
    CopyElementToSatz(m_Puffer, IsElementDeleted());
    CBandBed* bedingung = GetBandBed();
    if (bedingung == nullptr) return &m_Puffer;
    m_Puffer.m_Flags.clear();
    bedingung->m_pVerknuepft = CouplCondByNr(bedingung->m_nVerknuepftNr);
    m_Puffer.m_Conflict_COUPL_COND_ID = bedingung->m_pVerknuepft != nullptr ? bedingung->m_pVerknuepft->m_nDbNummer : 0;
    m_Puffer.m_LessonIds = ",";
    m_Puffer.m_SubjectIds = ",";
    CElListe* faecher = TheDaten().GetListe('F');
    for (std::size_t i = 0; i < bedingung->m_aNummern.size(); ++i) {
        CUnt* unt = GetUntPer(bedingung->m_aNummern[i], 0);
        CElement* fach = faecher != nullptr && i < bedingung->m_aTexte.size()
                             ? faecher->FindByName(bedingung->m_aTexte[i], CElListe::kNameStill)
                             : nullptr;
        m_Puffer.m_LessonIds += std::to_string(unt != nullptr ? unt->GetDbNr() : 0) + ",";
        m_Puffer.m_SubjectIds += std::to_string(fach != nullptr ? fach->GetNummer() : 0) + ",";
    }
    ExchangeFields(m_Puffer, kElementZuSatz);
    return &m_Puffer;
}

void CDbTabCouplCond::ExchangeFields(CDbElement0& satz0, int flags)
{
    auto* satz = dynamic_cast<CDbCouplCond*>(&satz0);
    CBandBed* bedingung = GetBandBed();
    if (satz == nullptr || bedingung == nullptr) return;
    if ((flags & kElementZuSatz) != 0) {
        satz->m_MaxCourses = bedingung->m_nMaxKurse;
        satz->m_SortId = bedingung->m_nSortId;
        satz->m_Id = bedingung->m_nDbNummer;
    } else if ((flags & kSatzZuElement) != 0) {
        bedingung->m_nMaxKurse = static_cast<std::int16_t>(satz->m_MaxCourses);
        bedingung->m_nSortId = satz->m_SortId;
        bedingung->m_nDbNummer = satz->m_Id;
    }
}

void CDbTabCouplCond::AfterRead()
{
    for (CBandBed& bedingung : TheBandBedingungen()) {
        bedingung.m_pVerknuepft = CouplCondById(bedingung.m_nVerknuepftDbNr);
        if (bedingung.m_pVerknuepft != nullptr) bedingung.m_nVerknuepftNr = bedingung.m_pVerknuepft->m_nNummer;
    }
}

void CDbTabCouplCond::NeueIdsHolen()
{
    for (CBandBed& bedingung : TheBandBedingungen()) {
        if (bedingung.m_nDbNummer != 0 || (bedingung.m_nFlags & CBandBed::kGeloescht) != 0) continue;
        std::int32_t id = 0;
        std::int32_t sortId = 0;
        std::string text;
        if (GetNewId(id, text, sortId)) bedingung.m_nDbNummer = id;
    }
}
