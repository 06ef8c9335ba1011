#include "base/tagelaeufe.h"

#include <cstdint>

#include "base/schuljahrbasis.h"

namespace {
// Calendar flag of a day that is not a school day.
constexpr std::uint8_t kKeinSchultag = 0x04;
}  // namespace

std::string TageBitsText(const CTageBits& tage)
{
    const CSchuljahrBasis& sj = AktuellesSchuljahr();
    std::string text;
    const int beginn = sj.m_Beginn.GetTag();
    const int ende = sj.m_Ende.GetTag();
    if (beginn == 0) return text;
    for (int tag = beginn; tag <= ende; ++tag) {
        const CSjTag* kalender = sj.GetTagRecord(tag);
        if (kalender != nullptr && (kalender->m_nFlags & kKeinSchultag) != 0) {
            text += 'F';
        } else {
            text += HasTagBit(tage, tag) ? '1' : '0';
        }
    }
    return text;
}

int CTageLaeufe::NextRun(int& erster, int& letzter)
{
    const std::size_t anfang = m_strText.find('1', m_nPos);
    if (anfang == std::string::npos) {
        m_nPos = m_strText.size();
        return 0;
    }
    std::size_t ende = m_strText.find('0', anfang);
    if (ende == std::string::npos) ende = m_strText.size();
    erster = static_cast<int>(anfang);
    letzter = static_cast<int>(ende) - 1;
    m_nPos = ende;
    return 1;
}
