#pragma once
// CWertSummeBasis: the totals of one element that the lesson values add to
// (the value, the open value, the annual value and hours, the weekly
// periods). The element totals (values/wertsumme.h) compute them over an
// element's lessons; the lessons add each value through AddWert and
// AddJahresWert.

#include <string_view>

class CZeitbereich;

class CWertSummeBasis {
public:
    CWertSummeBasis() = default;
    virtual ~CWertSummeBasis() = default;
    CWertSummeBasis(const CWertSummeBasis&) = default;
    CWertSummeBasis& operator=(const CWertSummeBasis&) = default;

    // Every total 0.
    void Leeren();
    // m_nWert grows by the value rounded to tens; an element whose short
    // name begins with '?' also adds the value to m_nOffen. Returns the
    // value, or the annual value with the setting "Jahreswerte".
    int AddWert(int wert, std::string_view name, const CZeitbereich* bereich);
    // The annual value of a weekly value over the range (the school year
    // without one), added to m_nJahresWert; 0 while the value is fixed.
    int AddJahresWert(int wert, std::string_view name, const CZeitbereich* bereich);
    // The annual value in value units (1/100000 of a period), as the value
    // texts show it; m_nJahresWert counts tenths of a period.
    [[nodiscard]] int JahresWertEinheiten() const;

    int m_nWert = 0;          // value, each addition rounded to tens; 1/100000 units
    int m_nOffen = 0;         // value of the "?" lines (for a teacher: open lines it could take)
    int m_nJahresStunden = 0;  // annual hours of inactive lessons
    int m_nStunden = 0;       // weekly periods in tenths
    int m_nJahresWert = 0;    // annual value in tenths of a period
};
