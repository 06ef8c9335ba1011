// The all-master-data grid's element columns, set-up and row fill.

#include "input/stammdatspalten.h"

#include <algorithm>
#include <array>
#include <string>

#include "grid/elementcombotext.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "grid/spaltengridbasis.h"
#include "input/spalteninfo.h"
#include "input/stammkatalog.h"
#include "input/stammwerte.h"
#include "model/element.h"

namespace {

// One catalogue column that names elements: the kind its editor completes,
// the kind looked up on storing, the kind it takes when dropped (' ' none).
struct ElementSpalte {
    char fenster;
    int spalte;
    char ergaenzen;
    char verweis;
    char ablage;
};

constexpr std::array kElementSpalten{
    ElementSpalte{'K', 3, 'R', 'R', 'R'},  ElementSpalte{'K', 5, '=', '=', ' '},  ElementSpalte{'K', 11, 'S', ' ', ' '},
    ElementSpalte{'K', 12, 'M', 'M', ' '}, ElementSpalte{'K', 17, ' ', 'K', ' '}, ElementSpalte{'K', 36, 'L', 'L', 'L'},
    ElementSpalte{'L', 3, 'R', 'R', 'R'},  ElementSpalte{'L', 5, '=', '=', ' '},  ElementSpalte{'L', 15, 'M', 'M', ' '},
    ElementSpalte{'R', 3, 'R', 'R', 'R'},  ElementSpalte{'R', 5, '=', '=', ' '},  ElementSpalte{'R', 10, 'M', 'M', ' '},
    ElementSpalte{'R', 14, 'H', 'H', ' '}, ElementSpalte{'R', 15, 'H', 'H', ' '}, ElementSpalte{'F', 3, 'R', 'R', 'R'},
    ElementSpalte{'F', 5, '=', '=', ' '},  ElementSpalte{'T', 5, 'K', 'K', 'K'},  ElementSpalte{'T', 10, '=', '=', ' '},
    ElementSpalte{'T', 15, 'K', ' ', ' '},
};

// The drop-down lists of the set-up: column and listed kind.
struct ListenSpalte {
    char fenster;
    int spalte;
    char liste;
};

constexpr std::array kListenSpalten{
    ListenSpalte{'K', 3, 'R'},  ListenSpalte{'K', 5, '='},  ListenSpalte{'K', 11, 'S'}, ListenSpalte{'K', 12, 'M'},
    ListenSpalte{'K', 17, 'K'}, ListenSpalte{'K', 36, 'L'}, ListenSpalte{'L', 3, 'R'},  ListenSpalte{'L', 5, '='},
    ListenSpalte{'L', 15, 'M'}, ListenSpalte{'R', 3, 'R'},  ListenSpalte{'R', 5, '='},  ListenSpalte{'R', 10, 'M'},
    ListenSpalte{'R', 14, 'H'}, ListenSpalte{'R', 15, 'H'}, ListenSpalte{'F', 3, 'R'},  ListenSpalte{'F', 5, '='},
    ListenSpalte{'T', 5, 'K'},  ListenSpalte{'T', 10, '='},
};

const ElementSpalte* FindeSpalte(char art, int spalte)
{
    const auto* it = std::find_if(kElementSpalten.begin(), kElementSpalten.end(),
                                  [&](const ElementSpalte& e) { return e.fenster == art && e.spalte == spalte; });
    return it != kElementSpalten.end() ? &*it : nullptr;
}

bool IstAufbauArt(char art) { return StammdatArt(art) || art == 'H' || art == 'M' || art == '=' || art == 'W'; }

}  // namespace

char StammSpaltenArt(char art, int spalte)
{
    const ElementSpalte* e = FindeSpalte(art, spalte);
    return e != nullptr ? e->ergaenzen : ' ';
}

char StammVerweisArt(char art, int spalte)
{
    const ElementSpalte* e = FindeSpalte(art, spalte);
    return e != nullptr ? e->verweis : ' ';
}

int StammAblageSpalte(char art, char abgelegt)
{
    if (abgelegt == ' ') return -1;
    const auto* it = std::find_if(kElementSpalten.begin(), kElementSpalten.end(),
                                  [&](const ElementSpalte& e) { return e.fenster == art && e.ablage == abgelegt; });
    return it != kElementSpalten.end() ? it->spalte : -1;
}

bool StammdatArt(char art) { return art == 'K' || art == 'L' || art == 'R' || art == 'F' || art == 'T'; }

void StammArtAufbauen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n)
{
    if (!IstAufbauArt(art)) return;
    StammGridEinrichten(grid, art, CStammBedingungen::Aktuell());
    const int spalten = StammSpaltenAnzahl(art);
    CGridKern& g = grid.Grid();
    g.SetCols(spalten);
    grid.ApplyColWidths();
    g.SetColDataType(-1, 0);
    const auto katalog = StammSpalten(art);
    for (std::size_t i = 0; i < katalog.size(); ++i) {
        if (katalog[i].nZelle == kZelleHaken) g.SetColDataType(grid.m_aSpalte[i + 1], kZelleHaken);
    }
    g.SetColComboList(-1, {});
    for (const ListenSpalte& l : kListenSpalten) {
        if (l.fenster == art && l.spalte < spalten)
            g.SetColComboList(grid.m_aSpalte[static_cast<std::size_t>(l.spalte)], ElementComboListText(l.liste, 1));
    }
    StammArtFuellen(grid, art, zeilen, n);
}

void StammArtFuellen(CSpaltenGridBasis& grid, char art, std::span<CElement* const> zeilen, int n)
{
    if (!IstAufbauArt(art)) return;
    const auto katalog = StammSpalten(art);
    const int anzahl = std::min({n, static_cast<int>(zeilen.size()), static_cast<int>(grid.m_aZeileVonSatz.size())});
    CSpaltenInfoArray werte;
    for (int i = 0; i < anzahl; ++i) {
        CElement* element = zeilen[static_cast<std::size_t>(i)];
        if (element == nullptr) continue;
        GetStammWerte(element, &werte);
        const int zeile = grid.m_aZeileVonSatz[static_cast<std::size_t>(i)];
        for (int c = 1; c < werte.GetSize() && c <= static_cast<int>(katalog.size()); ++c) {
            const int spalte = grid.m_aSpalte[static_cast<std::size_t>(c)];
            const std::string& text = werte[c].m_strText;
            if (katalog[static_cast<std::size_t>(c - 1)].nZelle == kZelleHaken) {
                grid.Grid().SetCell(grid::Zelle::Haken, zeile, spalte, zeile, spalte, CGridWert(text.empty() ? 2 : 1));
            } else {
                grid.Grid().SetTextMatrix(zeile, spalte, text);
            }
        }
    }
}
