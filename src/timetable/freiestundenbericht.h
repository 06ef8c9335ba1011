#pragma once
// CFreieStundenBericht: timetable format 92, the free periods. One entry
// per period of the week with the chosen elements that have no lesson then;
// an element that is unavailable then or has no further lesson that day is
// marked with "*" and listed after the others. The names run over N name
// columns and continue in further lines.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "timetable/stpbericht.h"

// One period of the week with the names collected for it.
struct CFreieStunde {
    int nStunde = 0;  // slot of the time grid
    int nSpalte = 0;
    int nZeile = 0;
    std::vector<std::string> namen;
};

class CFreieStundenBericht : public CStpListenBericht {
public:
    // The most name columns a line holds; a larger stored count is cut to it.
    static constexpr int kMaxNamen = 51;

    CFreieStundenBericht(CStpLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift);

    void Aufbauen() override;
    void Abschliessen() override;
    void Reset() override;

    // Collects the free elements of every period, then writes the lines.
    void Sammeln();
    void Schreiben();

    [[nodiscard]] const std::vector<std::unique_ptr<CFreieStunde>>& Stunden() const { return m_apStunden; }
    // The name columns per line: the format's count within 1 .. kMaxNamen.
    [[nodiscard]] int NamenProZeile() const;

private:
    // The element's name for a free cell; empty for a placeholder teacher.
    [[nodiscard]] std::string FreierName(const CStpEl& element, const CFreieStunde& stunde);
    [[nodiscard]] bool HatSpaeterUnterricht(int stunde);

    std::vector<std::unique_ptr<CFreieStunde>> m_apStunden;
    int m_nRumpf = 0;
    int m_nStunde = 0;
    int m_nZeit = 0;
    int m_nAnzahl = 0;
    std::array<int, kMaxNamen> m_aNamen{};
    int m_nNamen = 0;
};
