#include "timetable/stpkopfgruppen.h"

#include <tuple>
#include <utility>

namespace {

bool KopfFrei(const CStpKopfEintrag& e) { return e.nGruppe == 0 && !e.bAusgeschlossen; }

// The item that starts the next line: the first free 'B', else the highest
// free item ('E' only when nothing else is left); -1 when none is free.
int KopfWaehlen(const std::vector<CStpKopfEintrag>& eintraege)
{
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (KopfFrei(eintraege[i]) && eintraege[i].cArt == 'B')
            return static_cast<int>(i);
    int wahl = -1;
    for (const bool mitE : {false, true}) {
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const CStpKopfEintrag& e = eintraege[i];
            if (!KopfFrei(e) || (e.cArt == 'E') != mitE)
                continue;
            if (wahl < 0 || e.nY > eintraege[static_cast<std::size_t>(wahl)].nY)
                wahl = static_cast<int>(i);
        }
        if (wahl >= 0)
            return wahl;
    }
    return -1;
}

auto KopfRang(const CStpKopfEintrag& e) { return std::make_tuple(e.bAusgeschlossen, e.cArt == 'E', e.nGruppe, e.nX); }

// Neighbour passes until nothing moves; the second of two neighbouring 'B'
// (or 'E') items is dropped.
void KopfSortieren(std::vector<CStpKopfEintrag>& eintraege)
{
    for (bool bewegt = true; bewegt;) {
        bewegt = false;
        for (std::size_t i = 0; i + 1 < eintraege.size(); ++i) {
            CStpKopfEintrag& a = eintraege[i];
            CStpKopfEintrag& b = eintraege[i + 1];
            if (a.cArt == b.cArt && (a.cArt == 'B' || a.cArt == 'E')) {
                eintraege.erase(eintraege.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                bewegt = true;
                break;
            }
            if (KopfRang(b) < KopfRang(a)) {
                std::swap(a, b);
                bewegt = true;
            }
        }
    }
}

}  // namespace

void GruppiereKopfEintraege(std::vector<CStpKopfEintrag>& eintraege)
{
    for (CStpKopfEintrag& e : eintraege)
        e.nGruppe = e.nPosition = 0;
    int gruppe = 0;
    for (int wahl = KopfWaehlen(eintraege); wahl >= 0; wahl = KopfWaehlen(eintraege)) {
        const CStpKopfEintrag kopf = eintraege[static_cast<std::size_t>(wahl)];
        ++gruppe;
        eintraege[static_cast<std::size_t>(wahl)].nGruppe = gruppe;
        if (kopf.cArt != 'B' && kopf.cArt != 'E') {
            for (CStpKopfEintrag& e : eintraege)
                if (KopfFrei(e) && e.nY >= kopf.nY - kopf.nHoehe / 2 && e.nY <= kopf.nY)
                    e.nGruppe = gruppe;
        }
        KopfSortieren(eintraege);
        int position = 0;
        for (CStpKopfEintrag& e : eintraege)
            if (e.nGruppe == gruppe)
                e.nPosition = ++position;
    }
}
