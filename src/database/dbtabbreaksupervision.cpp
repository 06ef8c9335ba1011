#include "database/dbtabbreaksupervision.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "base/periodenzahl.h"
#include "database/dbvergleich.h"
#include "database/dbvertretungssaetze.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/le.h"

namespace {

constexpr int kGangCode = 5;


}  // namespace

CDbTabBreakSupervision::CDbTabBreakSupervision(CDbSitzung& sitzung) : CDbTabUnterzeilen(sitzung, kCode, kGangCode) {}

std::vector<std::string> CDbTabBreakSupervision::GetOrderBy() const
{
    auto sort = CDbTab::GetOrderBy();
    sort.insert(sort.end(), {"CORRIDOR_ID", "TERM_ID", "Day", "Lesson", "Number"});
    return sort;
}

int CDbTabBreakSupervision::CompareRecords(const CDbElement0& a, const CDbElement0& b, int flags) const
{
    if (const int ergebnis = CDbTab::CompareRecords(a, b, flags | 1); ergebnis != 0) return ergebnis;
    const auto* pa = dynamic_cast<const CDbBreakSupervision*>(&a);
    const auto* pb = dynamic_cast<const CDbBreakSupervision*>(&b);
    if (pa != nullptr && pb != nullptr) {
        if (const int tag = DbOrdnung(pa->m_Day, pb->m_Day); tag != 0) return tag;
        if (const int pause = DbOrdnung(pa->m_Lesson, pb->m_Lesson); pause != 0) return pause;
    }
    return CDbTab::CompareRecords(a, b, flags & ~1);
}

CElement* CDbTabBreakSupervision::FindOwnerElement(const CDbElement0& satz) { return FindOwnerByKey(satz); }

CGang* CDbTabBreakSupervision::OwnerGang() const
{
    const CDbTab* owner = OwnerTab();
    return owner != nullptr ? dynamic_cast<CGang*>(owner->GetCurElement()) : nullptr;
}

bool CDbTabBreakSupervision::HasSubRows() const
{
    const CGang* gang = OwnerGang();
    return gang != nullptr && !gang->m_aAufsichten.empty();
}

void CDbTabBreakSupervision::BeginSubRows()
{
    if (CGang* gang = OwnerGang()) gang->m_aAufsichten.clear();
}

int CDbTabBreakSupervision::BuildSubSaetze()
{
    const CGang* gang = OwnerGang();
    if (gang == nullptr) return 0;
    const bool mehrerePerioden = GetPeriodenZahl() > 1;
    std::vector<const CAufsichtEintrag*> eintraege;
    for (const CAufsichtEintrag& eintrag : gang->m_aAufsichten) {
        if (eintrag.IsGeloescht()) continue;
        if (m_bNurAktuellePeriode && mehrerePerioden && eintrag.m_nPeriode != AktuellePeriode()) continue;
        eintraege.push_back(&eintrag);
    }
    std::ranges::stable_sort(eintraege, {}, [](const CAufsichtEintrag* e) {
        return std::tuple(e->m_nWochentag, e->m_nPause, e->m_nPeriode);
    });
    // Number counts the entries of one term, day and break from 1, so that
    // the rows of a corridor keep apart.
    const CAufsichtEintrag* vorher = nullptr;
    std::int32_t nummer = 0;
    for (const CAufsichtEintrag* eintrag : eintraege) {
        const bool gleich = vorher != nullptr && vorher->m_nWochentag == eintrag->m_nWochentag &&
                            vorher->m_nPause == eintrag->m_nPause && vorher->m_nPeriode == eintrag->m_nPeriode;
        nummer = gleich ? nummer + 1 : 1;
        vorher = eintrag;
        auto satz = std::make_unique<CDbBreakSupervision>();
        CopyElementToSatz(*satz, false);
        satz->m_Number = nummer;
        satz->m_Day = static_cast<std::uint8_t>(eintrag->m_nWochentag);
        satz->m_Lesson = static_cast<std::uint8_t>(eintrag->m_nPause);
        satz->m_TERM_ID = mehrerePerioden ? eintrag->m_nPeriode + 1 : 0;
        satz->m_TEACHER_ID = eintrag->m_pElement != nullptr ? eintrag->m_pElement->m_nNummer : 0;
        satz->m_Duration = eintrag->m_nArt;
        m_apSubSaetze.push_back(std::move(satz));
    }
    return static_cast<int>(m_apSubSaetze.size());
}

bool CDbTabBreakSupervision::ReadSatz()
{
    auto* satz = dynamic_cast<CDbBreakSupervision*>(GetRecord());
    if (satz == nullptr) return false;
    FindOwnerElement(*satz);
    CGang* gang = OwnerGang();
    if (gang == nullptr) return false;
    CAufsichtEintrag eintrag;
    eintrag.m_nWochentag = satz->m_Day;
    eintrag.m_nPause = satz->m_Lesson;
    const CElListe* lehrerListe = TheDaten().GetListe('L');
    auto* lehrer = dynamic_cast<CLe*>(lehrerListe != nullptr ? lehrerListe->FindByNr(satz->m_TEACHER_ID, 0) : nullptr);
    // A placeholder teacher stands for none.
    if (lehrer != nullptr && IsLePlatzhalter(lehrer)) lehrer = nullptr;
    eintrag.m_pElement = lehrer;
    eintrag.m_strName = lehrer != nullptr ? lehrer->m_strName : std::string();
    eintrag.m_nArt = satz->m_Duration;
    eintrag.m_nPeriode = static_cast<std::uint8_t>(GetPeriodenZahl() > 1 && satz->m_TERM_ID > 0 ? satz->m_TERM_ID - 1 : 0);
    gang->m_aAufsichten.push_back(eintrag);
    return true;
}
