#pragma once
// CDiagItemImpVtr: one finding of an import of substitution data with
// diagnosis: an absence (or an event's absence) of the file that overlaps
// an absence already held and was therefore not imported.

#include <string>

#include "planning/diagitem.h"

class CDiagItemImpVtr : public CDiagItem {
public:
    // The kinds and problems.
    static constexpr int kAbsenz = 1;
    static constexpr int kVeranstaltung = 2;
    static constexpr int kUeberlappt = 1;

    // "Absenz", "Veranstaltung", otherwise the kind as a number.
    [[nodiscard]] std::string GetKindText() const override;
    // "überlappt", otherwise the problem as a number.
    [[nodiscard]] std::string GetValueText() const override;

    // m_nArt is the kind, m_nWert the problem, m_pElement the absent
    // element; no lesson.
    int m_nNummer = 0;  // the absence's number, or the event's
    int m_nTag = 0;     // the absence's first day (day number)
};
