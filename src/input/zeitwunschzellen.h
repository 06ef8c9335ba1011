#pragma once
// CZwZellen: the cells of the time-request grid as values. Row 0 is the
// heading, rows 1 .. D the days; column 0 the day name, columns 1 .. W the
// periods of the day and, with day columns, W + 1 the whole-day, W + 2 the
// morning and W + 3 the afternoon request. Every cell holds its text and
// its weight; a period that does not exist on its day is grey. Filling
// shows a day request as the colour of the period cells it covers (without
// a number) unless a period holds a stronger value of its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/zeitwunschregeln.h"

class CZwZellen {
public:
    struct SZelle {
        std::string text;
        int gewicht = 0;
        bool grau = false;
    };

    CZwZellen() = default;
    // An empty grid of the time grid's days and periods.
    CZwZellen(const CZwRaster& raster, bool tagesSpalten);

    [[nodiscard]] int Zeilen() const { return m_nZeilen; }
    [[nodiscard]] int Spalten() const { return m_nSpalten; }
    [[nodiscard]] bool TagesSpalten() const { return m_bTagesSpalten; }
    [[nodiscard]] const SZelle& Zelle(int zeile, int spalte) const;
    [[nodiscard]] SZelle& Zelle(int zeile, int spalte);

    // Rows 1 .. D from the per-period array (and the day requests when the
    // grid has day columns and `tage` is given).
    void Fuellen(const CZwRaster& raster, const CZeitwunschArray* werte, const CTagesWerte* tage);
    // The cells of rows 1 .. D go into the array and, with day columns and
    // a record, into the day requests (both the stored codes and their copy
    // in force). Grey cells store nothing. True when an afternoon request
    // was stored although the time grid defines no afternoon.
    bool Speichern(const CZwRaster& raster, CZeitwunschArray& werte, CTagesWerte* tage) const;

    // A typed or painted value: "%+d" of the weight (empty for 0).
    void SetWert(int zeile, int spalte, int gewicht);
    // Paints the weight into the cells of the rectangle that are neither
    // grey nor headings; the number of cells painted.
    int Malen(int zeile1, int spalte1, int zeile2, int spalte2, int gewicht);

private:
    int m_nZeilen = 0;
    int m_nSpalten = 0;
    bool m_bTagesSpalten = false;
    std::vector<SZelle> m_aZellen;
};

// The code of a cell text: its integer reading -3..-1 and 1..3 as codes,
// anything else 0.
[[nodiscard]] std::uint8_t ZwZellCode(std::string_view text);
// "%+d" of a weight, empty for 0.
[[nodiscard]] std::string ZwWertText(int gewicht);

// A typed value checked: 0 accepted, otherwise the refusal's text number
// (10065 a +3 on a lesson, 61220 outside -3..+3).
[[nodiscard]] int ZwPruefeEingabe(std::string_view text, bool unterricht);
