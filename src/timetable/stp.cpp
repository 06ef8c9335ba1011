#include "timetable/stp.h"

#include <algorithm>

#include "base/schriftkontext.h"
#include "timetable/stplayout.h"

int CStp::GetLegendenLage() const
{
    if (m_nFormat <= 10) return m_nLegendenLage;
    return HatFlag(kLegendenBlatt) ? kLageEigeneSeite : kLageKeine;
}

namespace {

CSchrift StpKopfFeldSchrift(const CSchrift& basis, const CStpKopfFeld& feld)
{
    CSchrift schrift;
    schrift.CopyScaled(basis, feld.prozent);
    return schrift;
}

}  // namespace

int CStp::GetKopfFelderHoehe(CSchriftKontext& kontext) const
{
    if (GetLayoutCode() >= 20) return 0;
    int hoehe = 0;
    for (const CStpKopfFeld& feld : m_aKopfFelder) {
        CSchrift schrift = StpKopfFeldSchrift(m_aSchriften[kBasisSchrift], feld);
        schrift.Select(kontext, 0);
        hoehe = std::max(hoehe, schrift.m_nZeilenHoehe);
    }
    return hoehe;
}

void CStp::DrawKopfFelder(CSchriftKontext& kontext, const CStpLayout& layout) const
{
    for (const CStpKopfFeld& feld : m_aKopfFelder) {
        CSchrift schrift = StpKopfFeldSchrift(m_aSchriften[kBasisSchrift], feld);
        schrift.Select(kontext, 0);
        const std::string text = layout.KopfFeldText(feld.text);
        if (text.empty()) continue;
        // The field's bottom stands at its place.
        const int breite = kontext.TextBreite(schrift, text);
        const int oben = feld.position.y + schrift.m_nZeilenHoehe;
        const CRect rechteck{feld.position.x, oben, feld.position.x + breite, feld.position.y};
        kontext.Text(schrift, {feld.position.x, oben}, false, rechteck, schrift.m_TextFarbe, text);
    }
}
