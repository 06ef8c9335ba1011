#include "base/kalender.h"

namespace {
constexpr int kMonatsLaengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kZyklus = 1461;  // days of four years
}  // namespace

int MonatsLaenge(int monat, int jahr)
{
    if (monat < 1 || monat > 12) return 0;
    if (monat == 2 && jahr % 4 == 0) return 29;
    return kMonatsLaengen[monat - 1];
}

int TagAusTeilen(int jahr, int monat, int tag)
{
    int n = jahr > 1900 ? (jahr - 1900) * 365 : 0;
    n += (jahr - 1897) / 4;
    for (int m = 1; m < monat && m <= 12; ++m) n += MonatsLaenge(m, jahr);
    return n + tag;
}

TagZerlegung ZerlegeTag(int n)
{
    TagZerlegung z;
    if (n <= 0) return z;
    int q = n / kZyklus;
    int r = n - kZyklus * q;
    if (r == 0) {
        q -= 1;
        r = kZyklus;
    }
    if (r <= 366) {
        z.jahr = 1900 + 4 * q;
        z.jahresTag = r;
        z.jahresLaenge = 366;
        z.vorjahresLaenge = 365;
    } else if (r - 366 <= 365) {
        z.jahr = 1900 + 4 * q + 1;
        z.jahresTag = r - 366;
        z.jahresLaenge = 365;
        z.vorjahresLaenge = 366;
    } else {
        const int j = (r - 732) / 365 + 1;
        z.jahr = 1900 + 4 * q + 1 + j;
        z.jahresTag = (r - 732) % 365 + 1;
        z.jahresLaenge = 365;
        z.vorjahresLaenge = 365;
    }
    int rest = z.jahresTag;
    int monat = 1;
    while (monat < 12 && rest > MonatsLaenge(monat, z.jahr)) {
        rest -= MonatsLaenge(monat, z.jahr);
        ++monat;
    }
    z.monat = monat;
    z.tag = rest;
    z.monatsLaenge = MonatsLaenge(monat, z.jahr);
    return z;
}

int WochentagVon(int n, int k)
{
    const int r = ((n % 7) + 7) % 7;
    return (((r - k - 1) % 7) + 7) % 7 + 1;
}
