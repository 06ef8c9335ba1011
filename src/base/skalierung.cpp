#include "base/skalierung.h"

#include <cstdint>

#include "base/programm.h"

namespace {

int Skaliert(int v, int zaehler, int nenner)
{
    if (nenner == 0) return v;
    const std::int64_t t = std::int64_t{v} * zaehler * 10 / nenner;
    return static_cast<int>(t >= 0 ? (t + 5) / 10 : (t - 5) / 10);
}

// v scaled horizontally or vertically; `rand` is taken off before and put
// back after (the frame the framed forms keep out of the scaling).
int Skaliere(int v, bool horizontal, int rand = 0)
{
    const Skalierung& f = GetSkalierung();
    return Skaliert(v - rand, horizontal ? f.hZaehler : f.vZaehler, horizontal ? f.hNenner : f.vNenner) + rand;
}

int Rand(int flags) { return (flags & kSkalRahmen) ? 2 * AnzeigeRahmenBreite() : 0; }

}  // namespace

void SetSkalierung(const Skalierung& faktoren) { TheProgramm().Skalierungsfaktoren() = faktoren; }

const Skalierung& GetSkalierung() { return TheProgramm().Skalierungsfaktoren(); }

void SetAnzeigeRahmenBreite(int breite) { TheProgramm().RahmenBreite() = breite; }

int AnzeigeRahmenBreite() { return TheProgramm().RahmenBreite(); }

int ScaleValue(int value, int flag) { return Skaliere(value, (flag & kSkalHorizontal) != 0); }

int ScaleValue(int* value, int flag)
{
    *value = ScaleValue(*value, flag);
    return *value;
}

void ScalePoint(CPoint& point) { ScalePointFramed(point, 0); }

void ScalePointFramed(CPoint& point, int flags)
{
    const int rand = Rand(flags);
    point.x = Skaliere(point.x, true, rand);
    point.y = Skaliere(point.y, false, rand);
}

void ScaleRect(CRect& rect, int flags)
{
    const int rand = Rand(flags);
    rect.left = Skaliere(rect.left, true);
    rect.top = Skaliere(rect.top, false);
    rect.right = Skaliere(rect.right, true, rand);
    rect.bottom = Skaliere(rect.bottom, false, rand);
}
