#pragma once
// The curriculum print: the curriculum grid as shown (restricted to chosen
// subjects, classes and a cell range, printed in blocks of columns) or,
// with Ctrl held, the list of all curricula with their lines and the hours
// of their classes.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/griddrucklayout.h"
#include "report/bericht.h"

// The grid as the print reads it: the cell texts by row (row 0 the
// headings) and column, each column's hidden flag and width.
struct CSttDruckRaster {
    std::vector<std::vector<std::string>> zellen;
    std::vector<bool> versteckt;
    std::vector<int> breite;
    [[nodiscard]] std::string Text(int zeile, int spalte) const;
};

struct CSttDruckBereich {
    int ersteSpalte = 1;
    int letzteSpalte = 0;
    int ersteZeile = 1;
    int letzteZeile = 0;
};
// The print range: with a single selected cell every column from 1 and
// every line row (not the empty last row); otherwise the selection.
[[nodiscard]] CSttDruckBereich SttDruckBereich(int zeilen, int spalten, int selZeile1, int selSpalte1, int selZeile2,
                                               int selSpalte2);

// Which subjects (by short name) and classes (by the column heading) are
// chosen; a subject's name is asked only when it is a subject.
using SttDruckAuswahl = std::function<bool(std::string_view name)>;

struct CSttDruckPlan {
    std::vector<int> zeilen;                 // the printed grid rows
    std::vector<std::vector<int>> bloecke;   // the columns of each block
    int maxProBlock = 0;                     // M
    int proBlock = 0;                        // B
};
// The rows and column blocks of the grid print for `klassen` classes and
// the print settings' maximum number of columns.
[[nodiscard]] CSttDruckPlan SttDruckPlanen(const CSttDruckRaster& raster, const CSttDruckBereich& bereich,
                                           const SttDruckAuswahl& fach, const SttDruckAuswahl& klasse, int klassen,
                                           int maxSpalten);

// The grid print. Both reports read of the print values the frame style
// (nBeschriftung: 1 slanted, 2 upright captions), the column width, the
// number of fixed columns (bBeschriftungJedeSeite), which the list repeats
// on every page.
class CStTafelGridBericht final : public CBericht {
public:
    CStTafelGridBericht(std::string titel, CSttDruckRaster raster, CSttDruckPlan plan, const GridDruckLayout& werte,
                        const CSeitenLayout* layout = nullptr, const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::string m_strTitelText;
    CSttDruckRaster m_Raster;
    CSttDruckPlan m_Plan;
    GridDruckLayout m_Werte;
    int m_nKopf = 0;
    int m_nRumpf = 0;
    std::vector<int> m_aKopf;
    std::vector<int> m_aRumpf;
};

// The list of all curricula (not deleted), each under its title line with
// the columns "Fach", "Wst", "Dopp.Std.", "Block" and one per class.
class CStTafelListeBericht final : public CBericht {
public:
    CStTafelListeBericht(std::string name, const GridDruckLayout& werte, const CSeitenLayout* layout = nullptr,
                         const CSchrift* schrift = nullptr);
    void Aufbauen() override;
    void Abschliessen() override;

private:
    std::string m_strName;
    GridDruckLayout m_Werte;
    int m_nTitel = 0;
    int m_nTitelZelle = 0;
    int m_nKopf = 0;
    int m_nRumpf = 0;
    std::vector<int> m_aKopf;
    std::vector<int> m_aRumpf;
};
