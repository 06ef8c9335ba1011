#pragma once
// The set-up wizard's core-time page without widgets. A core time is a
// range of periods in which a class should have lessons every day; the
// page writes it as the time request "+3" (AssistKernwert) at every slot of
// the week whose period of the day lies in the range, and shows each
// class's range found in its requests.
//
// The boxes and the shown ranges use period labels (from the time grid's
// first period number on); requests are written and cleared at period
// indexes (from 1): index = label - first period number + 1.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CElement;
class CZeitraster;

// A range of period indexes; -1 while not known.
struct SKernBereich {
    int nVon = -1;
    int nBis = -1;
    [[nodiscard]] bool Gesetzt() const { return nVon != -1 && nBis != -1; }
};

// The core range of the class's requests by the walk over the week's
// slots, when at least ten slots hold the core value; unset otherwise.
SKernBereich KernzeitBereich(const CElement& klasse, const CZeitraster& raster);
// "%d - %d" of the range in labels; empty when unset.
std::string KernzeitText(const SKernBereich& bereich, const CZeitraster& raster);
// The range (indexes) of a shown text; unset for an empty text.
SKernBereich ParseKernzeit(std::string_view text, const CZeitraster& raster);
// The core value at every slot whose period index lies in von .. bis.
void SetKernzeit(CElement& klasse, const CZeitraster& raster, int von, int bis);
// No request at every slot whose period index lies in von .. bis.
void ClearKernzeit(CElement& klasse, const CZeitraster& raster, int von, int bis);

// The page's values and its two commands.
class CAssistKernzeiten {
public:
    // Box entry `eintrag` (from 0) chosen: its period index.
    void OnFromChange(int eintrag) { m_nVon = eintrag < 0 ? -1 : eintrag + 1; }
    void OnToChange(int eintrag) { m_nBis = eintrag < 0 ? -1 : eintrag + 1; }

    // The range for the classes with their shown ranges: 61576 without a
    // range, 61577 (only `ausgewaehlt`) without classes, question 61575;
    // a shown range is cleared first. True when requests were written.
    bool Eintragen(const std::vector<std::pair<CElement*, std::string>>& klassen, bool ausgewaehlt) const;
    // Delete in the grid: the shown range is cleared and the document
    // marked modified. True when it was.
    static bool Entfernen(CElement& klasse, std::string_view gezeigt);

    int m_nVon = -1;  // period indexes chosen; -1 none
    int m_nBis = -1;
};
