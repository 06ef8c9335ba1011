#pragma once
// The layout of the school-year calendar grid: one row per month of the view
// range below one heading row, two fixed columns (year, month) and 42 day
// columns, each day column always holding the same weekday.

#include "base/datum.h"

class CSchuljKalRaster {
public:
    static constexpr int kFesteZeilen = 1;
    static constexpr int kFesteSpalten = 2;
    static constexpr int kTagSpalten = 42;
    static constexpr int kSpalten = kFesteSpalten + kTagSpalten;

    void SetBereich(const CDatum& von, const CDatum& bis);

    // Grid rows including the heading row.
    [[nodiscard]] int Zeilen() const { return m_nMonate + 1 + kFesteZeilen; }
    // Months of the view range minus one.
    [[nodiscard]] int Monate() const { return m_nMonate; }
    [[nodiscard]] int ZeileVonDatum(const CDatum& datum) const;
    [[nodiscard]] static int SpalteVonDatum(const CDatum& datum);
    // The date shown in the cell; empty for heading cells, cells without a
    // day and days outside the view range.
    [[nodiscard]] CDatum DatumVonZelle(int zeile, int spalte) const;
    // Year and month (1-12) of a month row.
    void MonatVonZeile(int zeile, int& jahr, int& monat) const;

    [[nodiscard]] const CDatum& Von() const { return m_Von; }
    [[nodiscard]] const CDatum& Bis() const { return m_Bis; }

private:
    CDatum m_Von;
    CDatum m_Bis;
    int m_nErstesJahr = 0;
    int m_nErsterMonat = 0;
    int m_nMonate = 0;
};
