#include "database/dbtablessontt.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/datenfeld.h"
#include "base/kennbuchstaben.h"
#include "base/periodenzahl.h"
#include "database/dbsitzung.h"
#include "database/dbtablesson.h"
#include "database/dbunterrichtsaetze.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutendienste.h"
#include "model/minutenstundenplan.h"
#include "model/neuaufbau.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "model/zeitraster.h"

namespace {

// The lesson's cells follow its placements: only the current period's
// copy outside the minute timetable (or inside it for minute entries).
bool ImAktuellenBereich(const CUnt& unt) { return GetPeriodenZahl() <= 1 || unt.m_nPeriode == AktuellePeriode(); }

}  // namespace

// ---- placements by period -------------------------------------------------------------

CDbTabLessonTT::CDbTabLessonTT(CDbSitzung& sitzung, std::uint8_t tabCode) : CDbTabLessonZeilen(sitzung, tabCode) {}

bool CDbTabLessonTT::HasSubRows() const
{
    const CUnt* unt = OwnerUnt();
    return unt != nullptr && !unt->m_aStd.empty() && unt->m_aStd.front().IstPlatziert();
}

bool CDbTabLessonTT::IstZeile(const CUntStd& std) const { return std.IstPlatziert(); }

int CDbTabLessonTT::BuildSubSaetze()
{
    m_pZielUnt = OwnerUnt();
    if (m_pZielUnt == nullptr || m_pZielUnt->IsGeloescht()) return 0;
    std::int32_t nummer = 0;
    const std::size_t ende = std::min<std::size_t>(m_pZielUnt->m_aStd.size(), m_pZielUnt->m_nStunden);
    for (std::size_t i = 0; i < ende; ++i) {
        if (!IstZeile(m_pZielUnt->m_aStd[i])) continue;
        m_pStd = &m_pZielUnt->m_aStd[i];
        AddSatz(++nummer);
    }
    m_pStd = nullptr;
    return nummer;
}

void CDbTabLessonTT::FillSatz(CDbElement0& satz, std::int32_t nummer)
{
    CopyElementToSatz(satz, false);
    const CUnt& unt = *m_pZielUnt;
    satz.m_Id = m_pZielUnt->GetDbNr();
    satz.m_TERM_ID = CDbTabLesson::TermId(unt);
    satz.m_Number = nummer;
    std::string raeume = ",";
    for (std::size_t i = 0; i < unt.m_aRaumZeilen.size(); ++i) {
        CRaum* raum = i < m_pStd->m_apRaeume.size() ? m_pStd->m_apRaeume[i] : nullptr;
        raeume += std::to_string(CDbTabStamm::DbNr(raum)) + ",";
    }
    satz.m_Flags.clear();
    m_pStd->WriteFlagLetters(satz.m_Flags);
    if (auto* tt = dynamic_cast<CDbLesson_TT*>(&satz)) tt->m_RoomIds = std::move(raeume);
    else if (auto* minut = dynamic_cast<CDbLesson_TTMinut*>(&satz)) minut->m_RoomIds = std::move(raeume);
}

void CDbTabLessonTT::AddSatz(std::int32_t nummer)
{
    std::unique_ptr<CDbElement0> satz = NewSatz();
    FillSatz(*satz, nummer);
    GetStdTime(*satz);
    m_apSubSaetze.push_back(std::move(satz));
}

std::unique_ptr<CDbElement0> CDbTabLessonTT::NewSatz() const { return std::make_unique<CDbLesson_TT>(); }

void CDbTabLessonTT::GetStdTime(CDbElement0& satz0) const
{
    auto* satz = dynamic_cast<CDbLesson_TT*>(&satz0);
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* stunde = m_pStd->m_nStunde <= raster.GetStunden() ? raster.GetStunde(m_pStd->m_nStunde) : nullptr;
    if (satz == nullptr || stunde == nullptr) return;
    satz->m_Day = stunde->m_nTag;
    satz->m_Lesson = stunde->m_nPeriode;
}

void CDbTabLessonTT::SetStdTime(const CDbElement0& satz0)
{
    const auto* satz = dynamic_cast<const CDbLesson_TT*>(&satz0);
    if (satz == nullptr) return;
    const int stunde = TheZeitraster().GetStundenNr(satz->m_Day, satz->m_Lesson);
    if (stunde > 0) m_pStd->m_nStunde = static_cast<std::int16_t>(stunde);
}

CUntStd* CDbTabLessonTT::CreateStd(const CDbElement0& satz0, CUnt& unt)
{
    const auto* satz = dynamic_cast<const CDbLesson_TT*>(&satz0);
    if (satz == nullptr) return nullptr;
    int art = 0;
    if (HasFlagLetter(satz->m_Flags, 'E')) art = CUnt::kErsteHaelfte;
    else if (HasFlagLetter(satz->m_Flags, 'B')) art = CUnt::kZweiteHaelfte;
    bool neu = false;
    return unt.PlaceAt(satz->m_Day, satz->m_Lesson, art, neu);
}

bool CDbTabLessonTT::ReadSatz()
{
    auto* satz = dynamic_cast<CDbElement0*>(GetRecord());
    if (satz == nullptr) return false;
    CUnt* unt = ZielUnt(*satz);
    if (unt == nullptr) return false;
    m_pStd = CreateStd(*satz, *unt);
    if (m_pStd == nullptr) return false;
    const std::string* raumIds = nullptr;
    if (const auto* tt = dynamic_cast<const CDbLesson_TT*>(satz)) raumIds = &tt->m_RoomIds;
    else if (const auto* minut = dynamic_cast<const CDbLesson_TTMinut*>(satz)) raumIds = &minut->m_RoomIds;
    const std::size_t n = unt->m_aRaumZeilen.size();
    m_pStd->m_apRaeume.assign(n, nullptr);
    for (std::size_t i = 0; i < n && raumIds != nullptr; ++i) {
        const int id = SplitPartInt(*raumIds, static_cast<int>(i) + 2, ',');
        m_pStd->m_apRaeume[i] = dynamic_cast<CRaum*>(PerElement('R', id, *unt));
    }
    m_pStd->ReadFlagLetters(satz->m_Flags);
    SetStdTime(*satz);
    m_pStd = nullptr;
    return true;
}

void CDbTabLessonTT::BeginSubRows()
{
    const CUnt* owner = OwnerUnt();
    if (owner == nullptr) return;
    ScratchVonOwner(*owner);
    m_Scratch.m_aStd.clear();
    m_Scratch.EnsureStdAnzahl();
}

void CDbTabLessonTT::EndSubRows()
{
    CUnt* unt = OwnerUnt();
    if (unt == nullptr) return;
    const bool zellen = !IsMinutenStundenplan() && ImAktuellenBereich(*unt);
    if (zellen) {
        // The lesson leaves its slots; at most once per entry.
        for (std::size_t n = unt->m_aStd.size(); n > 0 && !unt->m_aStd.empty() && unt->m_aStd.front().IstPlatziert(); --n) {
            if (unt->DeleteStd(unt->m_aStd.front().m_nStunde, CUnt::kBereichBleibt) == 0) break;
        }
    }
    unt->EnsureStdAnzahl();
    unt->m_nOffen = unt->m_nStunden;
    const std::size_t anzahl = std::min({static_cast<std::size_t>(m_Scratch.m_nStunden), m_Scratch.m_aStd.size(), unt->m_aStd.size()});
    for (std::size_t i = anzahl; i-- > 0;) {
        CUntStd& std = unt->m_aStd[i];
        std.CopyFrom(m_Scratch.m_aStd[i]);
        if (!std.IstPlatziert()) continue;
        if (unt->m_nOffen > 0) --unt->m_nOffen;
        if (zellen) {
            std.m_nFlags &= static_cast<std::uint8_t>(~CUntStd::kEingetragen);
            unt->RegisterStd(std, 0);
            std.SetRaeume(*unt, CUntStd::kRaeumeGeplant | CUntStd::kRaeumeErneut);
        }
    }
    m_Sitzung.m_ViewHint |= 0x2000;
}

// ---- placements by minute ----------------------------------------------------------------

CDbTabLessonTTMinut::CDbTabLessonTTMinut(CDbSitzung& sitzung) : CDbTabLessonTT(sitzung, kCode) {}

bool CDbTabLessonTTMinut::HasSubRows() const
{
    const CUnt* unt = OwnerUnt();
    return unt != nullptr && unt->m_pMinStd != nullptr && unt->m_pMinStd->GetAnzahl() > 0 &&
           unt->m_pMinStd->m_apStd.front()->m_nBeginn != 0;
}

int CDbTabLessonTTMinut::BuildSubSaetze()
{
    m_pZielUnt = OwnerUnt();
    if (m_pZielUnt == nullptr || m_pZielUnt->m_pMinStd == nullptr) return 0;
    std::int32_t nummer = 0;
    for (const auto& std : m_pZielUnt->m_pMinStd->m_apStd) {
        if (!IstZeile(*std)) continue;
        m_pStd = std.get();
        AddSatz(++nummer);
    }
    m_pStd = nullptr;
    return nummer;
}

std::unique_ptr<CDbElement0> CDbTabLessonTTMinut::NewSatz() const { return std::make_unique<CDbLesson_TTMinut>(); }

void CDbTabLessonTTMinut::GetStdTime(CDbElement0& satz0) const
{
    auto* satz = dynamic_cast<CDbLesson_TTMinut*>(&satz0);
    if (satz == nullptr) return;
    satz->m_Day = m_pStd->m_nTag;
    satz->m_Start = m_pStd->m_nBeginn;
    satz->m_Duration = m_pStd->m_nLaenge;
}

void CDbTabLessonTTMinut::SetStdTime(const CDbElement0& satz0)
{
    const auto* satz = dynamic_cast<const CDbLesson_TTMinut*>(&satz0);
    if (satz == nullptr) return;
    m_pStd->m_nTag = satz->m_Day;
    m_pStd->m_nBeginn = static_cast<std::uint16_t>(satz->m_Start);
    m_pStd->m_nLaenge = static_cast<std::uint16_t>(satz->m_Duration);
}

CUntStd* CDbTabLessonTTMinut::CreateStd(const CDbElement0& /*satz*/, CUnt& unt)
{
    if (unt.m_pMinStd == nullptr) unt.m_pMinStd = std::make_unique<CUntStdListe>();
    unt.m_pMinStd->m_apStd.push_back(std::make_unique<CUntStd>());
    return unt.m_pMinStd->m_apStd.back().get();
}

void CDbTabLessonTTMinut::BeginSubRows()
{
    const CUnt* owner = OwnerUnt();
    if (owner == nullptr) return;
    ScratchVonOwner(*owner);
    m_Scratch.m_pMinStd = std::make_unique<CUntStdListe>();
}

void CDbTabLessonTTMinut::EndSubRows()
{
    CUnt* unt = OwnerUnt();
    if (unt == nullptr || m_Scratch.m_pMinStd == nullptr) return;
    IMinutenDienste* minuten = IsMinutenStundenplan() && ImAktuellenBereich(*unt) ? GetMinutenDienste() : nullptr;
    if (minuten != nullptr) minuten->Austragen(*unt);
    if (unt->m_pMinStd == nullptr) unt->m_pMinStd = std::make_unique<CUntStdListe>();
    auto& ziel = unt->m_pMinStd->m_apStd;
    const auto& quelle = m_Scratch.m_pMinStd->m_apStd;
    ziel.resize(quelle.size());
    for (std::size_t i = 0; i < quelle.size(); ++i) {
        if (ziel[i] == nullptr) ziel[i] = std::make_unique<CUntStd>();
        ziel[i]->CopyFrom(*quelle[i]);
    }
    m_Scratch.m_pMinStd->Clear();
    if (minuten != nullptr) minuten->Eintragen(*unt);
    m_Sitzung.m_ViewHint |= 0x2000;
}

void CDbTabLessonTTMinut::AfterRead()
{
    CUntPerioden::MakeNumbersUnique();
    RebuildAfterRead();
    if (CElListe* studenten = TheDaten().GetListe('T')) studenten->ResolveLessons();
    // The lessons and the period tables in the order of their sort numbers.
    CUntListe& liste = TheUntListe();
    auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
    std::stable_sort(tabellen.begin(), tabellen.end(), [](const auto& a, const auto& b) { return a->m_nOrdnung < b->m_nOrdnung; });
    auto* lessonTab = LessonTab();
    if (lessonTab == nullptr) return;
    auto& sortIds = lessonTab->SortIds();
    const auto sortId = [&](const CUnt* unt) {
        if (unt->m_pPerioden != nullptr) return unt->m_pPerioden->m_nOrdnung;
        const auto it = sortIds.find(unt);
        return it != sortIds.end() ? it->second : 0;
    };
    std::vector<CUnt*> reihe;
    for (const auto& unt : liste.Unterrichte()) reihe.push_back(unt.get());
    std::stable_sort(reihe.begin(), reihe.end(), [&](const CUnt* a, const CUnt* b) { return sortId(a) < sortId(b); });
    for (CUnt* unt : reihe) liste.MoveVor(unt, nullptr);
}
