#include "model/zrzeiten.h"

#include "base/textformat.h"

std::string ZrZeitText(int stunde, int minute)
{
    // The common case "h.mm" is written digit by digit: the grid sets the
    // times of every period on each load.
    if (stunde >= 0 && stunde < 100 && minute >= 0 && minute < 100) {
        std::string text;
        if (stunde >= 10) text += static_cast<char>('0' + stunde / 10);
        text += static_cast<char>('0' + stunde % 10);
        text += '.';
        text += static_cast<char>('0' + minute / 10);
        text += static_cast<char>('0' + minute % 10);
        return text;
    }
    return FormatText("%d.%.2d", stunde, minute);
}

namespace {

// Carries minutes of 60 or more into the hours.
void Uebertrag(int& stunde, int& minute)
{
    if (minute >= 60) {
        stunde += minute / 60;
        minute %= 60;
    }
}

}  // namespace

void CZrZeiten::NormalizeZeit(int vonStunde, int vonMinute, int bisStunde, int bisMinute)
{
    Uebertrag(vonStunde, vonMinute);
    Uebertrag(bisStunde, bisMinute);
    m_nVonStunde = static_cast<std::uint16_t>(vonStunde);
    m_nVonMinute = static_cast<std::uint16_t>(vonMinute);
    m_nBisStunde = static_cast<std::uint16_t>(bisStunde);
    m_nBisMinute = static_cast<std::uint16_t>(bisMinute);
    m_nVon = vonStunde * 60 + vonMinute;
    m_nBis = bisStunde * 60 + bisMinute;
    m_strVon = ZrZeitText(vonStunde, vonMinute);
    m_strBis = ZrZeitText(bisStunde, bisMinute);
    m_nMinuten = m_nBis - m_nVon;
    if (m_nMinuten < 0) m_nMinuten += 720;
}
