#include "base/schriftschaetzkontext.h"

#include <cmath>

#include "base/schrift.h"
#include "base/utf8.h"

namespace {

// One em in logical units (0.01 inch) for a size in tenths of a point.
double Em(const CSchrift& schrift) { return schrift.m_nGroesse * 100.0 / 720.0; }

double Zeichenbreite(const CSchrift& schrift)
{
    return Em(schrift) * (schrift.IsBold() ? 0.495 : 0.45);
}

int Runden(double wert) { return static_cast<int>(std::lround(wert)); }

// The device units of the estimate: a 600-dpi printer.
constexpr double kGeraetProEinheit = 6.0;

}  // namespace

bool CSchaetzKontext::HatSchriftart(std::string_view /*face*/) const { return true; }

SchriftMetrik CSchaetzKontext::Messen(const CSchrift& schrift) const
{
    const double em = Em(schrift);
    SchriftMetrik metrik;
    metrik.zeichenBreite = Runden(Zeichenbreite(schrift));
    metrik.zeilenHoehe = Runden(em * 1.15);
    metrik.unterlaenge = Runden(em * 0.21);
    metrik.abstand = Runden(em * 0.03);
    metrik.geraetBreite = Runden(Zeichenbreite(schrift) * kGeraetProEinheit);
    metrik.geraetHoehe = Runden(em * 1.15 * kGeraetProEinheit);
    return metrik;
}

int CSchaetzKontext::TextBreite(const CSchrift& schrift, std::string_view text) const
{
    return Runden(static_cast<double>(Utf8Zeichenzahl(text)) * Zeichenbreite(schrift));
}
