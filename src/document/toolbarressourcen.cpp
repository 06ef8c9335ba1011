// The skeleton of the main frame's bars: for each its layout number, the
// bar the records name as their place, and the entries at their ranks that
// are no record's (separators, the places of the period and department
// combo boxes, the user bars' values-in-periods button). The buttons come
// from the command records, which name their places (leistenplatz.h).
#include "document/toolbarressourcen.h"

#include <algorithm>
#include <span>
#include <utility>

#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/hauptleisten.h"

namespace {

// An entry of the skeleton at its rank: a separator (0) or a button that has
// no record, with its text as a record's textRef writes it.
struct SFest {
    int rang = 0;
    int befehl = 0;
    int text = 0;
};

// The values-in-periods button of the masks, on the user bars.
constexpr int kWerteInPerioden = 35185;

constexpr SFest kHauptFest[] = {{3}, {6}, {7, leiste::kPeriodenCombo, 16302}, {8}, {12}, {17}, {22}};
constexpr SFest kKursplanungFest[] = {{3}};
constexpr SFest kVertretungFest[] = {{5}};
constexpr SFest kBenutzerFest[] = {{14, kWerteInPerioden}};
// The Info display's bar: the element buttons, the screen set restored,
// print, preview and about.
constexpr SFest kInfoAnzeigeFest[] = {{4}, {6}, {9}};
constexpr SFest kAbteilungenFest[] = {{0, leiste::kAbteilungsCombo, -4017104}};

struct SGeruest {
    int ressource;
    leiste::Bar bar;
    std::span<const SFest> fest;
};

constexpr SGeruest kGerueste[] = {
    {toolbarressource::kHaupt, leiste::Bar::Haupt, kHauptFest},
    {toolbarressource::kKursplanung, leiste::Bar::Kursplanung, kKursplanungFest},
    {toolbarressource::kVertretung, leiste::Bar::Vertretung, kVertretungFest},
    {toolbarressource::kInfomodul, leiste::Bar::Infomodul, {}},
    // The template of the user toolbars.
    {toolbarressource::kBenutzer, leiste::Bar::Benutzer, kBenutzerFest},
    {toolbarressource::kInfoAnzeige, leiste::Bar::InfoAnzeige, kInfoAnzeigeFest},
    {toolbarressource::kAbteilungen, leiste::Bar::Abteilungen, kAbteilungenFest},
};

std::vector<int> Aufbauen(const SGeruest& geruest)
{
    std::vector<std::pair<int, int>> knoepfe;  // rank, command
    for (const SFest& f : geruest.fest) knoepfe.emplace_back(f.rang, f.befehl);
    for (const SBefehl& b : Befehlstabelle()) {
        for (const SLeistenPlatz& platz : b.leisten) {
            if (platz.bar == geruest.bar) knoepfe.emplace_back(platz.rang, b.id);
        }
    }
    std::ranges::stable_sort(knoepfe, {}, &std::pair<int, int>::first);
    std::vector<int> ids;
    ids.reserve(knoepfe.size());
    for (const auto& [rang, id] : knoepfe) ids.push_back(id);
    return ids;
}

}  // namespace

std::optional<std::vector<int>> ToolbarRessource(int id)
{
    for (const SGeruest& geruest : kGerueste) {
        if (geruest.ressource == id) return Aufbauen(geruest);
    }
    const auto fenster = FensterLeiste(id);
    if (!fenster) return std::nullopt;
    return std::vector<int>(fenster->begin(), fenster->end());
}

int HauptleistenKnopfText(int befehl)
{
    for (const SGeruest& geruest : kGerueste) {
        for (const SFest& f : geruest.fest) {
            if (f.befehl == befehl && befehl != 0) return f.text;
        }
    }
    return 0;
}
