// A timetable element in the minute timetable: whether a span of minutes is
// free for it, against its blocked spans and its placement records.

#include "model/detail/untsatzspalten.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zeitspannen.h"

namespace {

// The slots of a day of the time grid; 0, -1 when the day has none.
struct StpElMinTagStunden {
    int von = 0;
    int bis = -1;
};

StpElMinTagStunden StpElMinStundenDesTages(int tag)
{
    const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
    if (def == nullptr || def->m_nErsteStunde == 0) return {};
    return {def->m_nErsteStunde, def->m_nLetzteStunde};
}

}  // namespace

bool CStpEl::CheckMinutenSlot(const CUntStd& std, bool& gesperrt, CUnt*& unt, CUntStd*& untStd)
{
    gesperrt = false;
    unt = nullptr;
    untStd = nullptr;
    const int tag = std.m_nTag;
    const int beginn = untsatz::SchritteZuMinuten(std.m_nBeginn);
    const int ende = beginn + std.m_nLaenge * untsatz::kMinutenProSchritt;
    if (m_pZeitSpannen == nullptr) m_pZeitSpannen = std::make_unique<CZeitSpannen>();
    if (m_pZeitSpannen->Sperrt(tag, beginn, ende)) {
        gesperrt = true;
        return false;
    }
    const StpElMinTagStunden stunden = StpElMinStundenDesTages(tag);
    for (int stunde = stunden.von; stunde <= stunden.bis; ++stunde) {
        const CStpElSlot* slot = m_aSlots.GetSlot(stunde);
        if (slot == nullptr || slot->m_pUnt == nullptr) break;
        const int von = slot->GetBeginn();
        if (von < ende && von + slot->m_nLaenge > beginn) {
            unt = slot->m_pUnt;
            untStd = unt->FindStdBySlot(tag, untsatz::MinutenZuSchritten(von));
            return false;
        }
    }
    return true;
}

const CStpElSlot* CStpEl::FindMinutenStd(const CUntStd& std) const
{
    const int beginn = untsatz::SchritteZuMinuten(std.m_nBeginn);
    const StpElMinTagStunden stunden = StpElMinStundenDesTages(std.m_nTag);
    for (int stunde = stunden.von; stunde <= stunden.bis; ++stunde) {
        const CStpElSlot* slot = m_aSlots.GetSlot(stunde);
        if (slot == nullptr || slot->m_pUnt == nullptr) break;
        if (slot->GetBeginn() == beginn) return slot;
    }
    return nullptr;
}
