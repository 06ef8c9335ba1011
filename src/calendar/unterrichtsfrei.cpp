#include "calendar/unterrichtsfrei.h"

#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "calendar/kalender.h"

namespace {

// Bit 0 of a school-year day: a weekday beyond the school days of the week.
constexpr std::uint8_t kUfAusserhalbWoche = 0x01;

}  // namespace

std::string UnterrichtsfreiText(int erster, int letzter)
{
    std::string text;
    const CKalender& kalender = TheKalender();
    for (int tag = erster; tag <= letzter; ++tag) {
        if (!kalender.HatTag(tag)) continue;
        const CTagInfo info(tag);
        if (info.m_pKalTag == nullptr || (info.m_pKalTag->m_nFlags & kUfAusserhalbWoche) != 0) continue;
        if (!kalender.IstUnterrichtsfrei(tag, 0, 0)) continue;
        if (!text.empty()) text += ", ";
        text += info.m_strWochentagKurz + " " + std::to_string(info.m_nMonatsTag) + "." +
                std::to_string(info.m_nMonat) + ".";
    }
    return text;
}
