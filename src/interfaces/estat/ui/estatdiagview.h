#pragma once
// The two E-Stat diagnosis windows: CEstatDiagView lists the corrections,
// errors and hints of a correction package; CEstatDiagViewExp the problems
// the export found, and a click on one makes its lesson, element or
// curriculum current. Both keep their column order in their own section.

#include <memory>

#include "planning/ui/diagview.h"

class CEstatDiagView final : public CDiagView {
    Q_OBJECT
public:
    static constexpr int kSpalten = 7;

    explicit CEstatDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);

    // Nr, Kategorie, Fehler, Tabelle, Feld, Element, Bemerkung; fatal
    // errors and errors below 5000 coloured, student tables in blue.
    void FillGrid() override;
};

class CEstatDiagViewExp final : public CDiagView {
    Q_OBJECT
public:
    static constexpr int kSpalten = 6;

    explicit CEstatDiagViewExp(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);

    // Nr, Kategorie, Fehler, Unt. (hidden), Element and the further object;
    // errors coloured, students in blue.
    void FillGrid() override;
    // The click on a row: its lesson and element become current, then its
    // further object, or for checks 8, 9 and 45 and curriculum lines the
    // curriculum holding the line (check 22: nothing more).
    bool ZeileWaehlen() override;
};

// Registers the opener of both windows (key 25971).
void EStatDiagAnmelden();
