// The heading measures of a format: the fonts made current on a drawing
// context once, and the heading height and row height raised to the line
// heights of the fonts that the layout code shows.

#include <algorithm>

#include "base/schriftkontext.h"
#include "base/zeichenmittel.h"
#include "model/minutenstundenplan.h"
#include "timetable/stp.h"

namespace {

// A font whose line height is not below the measure: the measure takes
// it; true then.
bool StpMassAnheben(int& mass, const CSchrift& schrift)
{
    if (schrift.m_nZeilenHoehe < mass) return false;
    mass = schrift.m_nZeilenHoehe;
    return true;
}

}  // namespace

void CStp::SelectFonts(CSchriftKontext& kontext)
{
    for (CSchrift& schrift : m_aSchriften) schrift.Select(kontext, 0);
}

void CStp::MeasureKopf(CSchriftKontext& kontext)
{
    const auto teil = [this, &kontext](int index) -> const CSchrift& {
        CSchrift& schrift = m_aSchriften[static_cast<std::size_t>(kSchriftA + index)];
        if (schrift.m_nZeilenHoehe == 0) schrift.Select(kontext, 0);
        return schrift;
    };
    const auto anheben = [this](int& mass, const CSchrift& schrift) {
        if (StpMassAnheben(mass, schrift)) SetFlag(kKopfVergroessert, true);
    };
    constexpr int kA = 0, kB = 1, kC = 2, kD = 3, kE = 4, kF = 5, kG = 6, kH = 7, kI = 8;
    const CZeichenMittel* mittel = CZeichenMittel::Vorhanden();
    const int g = 4 * (mittel != nullptr ? mittel->W1() : 1);
    // A second heading line (option 'W' for layout 11, 'T' for layout 20)
    // above the main line of the heading.
    const auto zweiZeilen = [&](bool zweite, int& zeilenHoehe, const CSchrift& haupt, const CSchrift& oben) {
        if (zweite) {
            zeilenHoehe = std::max(zeilenHoehe + g, oben.m_nZeilenHoehe) - g;
        } else {
            zeilenHoehe = 0;
        }
        m_nKopfHoehe = std::max(m_nKopfHoehe - zeilenHoehe - g, haupt.m_nZeilenHoehe) + zeilenHoehe + g;
    };
    switch (GetLayoutCode()) {
    case 1:
        anheben(m_nKopfHoehe, teil(kE));
        anheben(m_nZeilenHoehe, teil(kC));
        anheben(m_nZeilenHoehe, teil(kD));
        break;
    case 10:
        anheben(m_nKopfHoehe, teil(kC));
        anheben(m_nKopfHoehe, teil(kD));
        anheben(m_nZeilenHoehe, teil(kE));
        break;
    case 11:
        zweiZeilen(HatFlag(StpFlagBit(5, 1)), m_nZeilenHoeheH, teil(kG), teil(kH));
        anheben(m_nZeilenHoehe, teil(kI));
        break;
    case 20:
        zweiZeilen(HatFlag(StpFlagBit(4, 3)), m_nZeilenHoeheF, teil(kI), teil(kF));
        anheben(m_nZeilenHoehe, teil(kI));
        break;
    case 30:
        anheben(m_nKopfHoehe, teil(kA));
        anheben(m_nKopfHoehe, teil(kB));
        anheben(m_nZeilenHoehe, teil(kI));
        break;
    default:
        break;
    }
}

void CStpFeld::UpdateHidden(const CStp& stp)
{
    m_nOptionen = static_cast<std::uint8_t>(m_nOptionen & ~kVersteckt);
    if (IsMinutenStundenplan()) return;
    if ((m_cArt == 'B' || m_cArt == 'E') && !stp.HatFlag(CStp::kBeginnEnde)) m_nOptionen |= kVersteckt;
}
