#pragma once
// CTLRDiagView: the TLR diagnosis window, the problems the checks of the
// Irish returns found in six columns (number, category, error, lesson,
// first and second element) whose order [TLR] DiagColOrder keeps. A click
// makes the problem's lesson and element current, Refresh runs the checks
// again, Copy puts the heading and the selected rows on the clipboard. One
// such window exists at a time.

#include <memory>
#include <string>

#include "planning/ui/diagview.h"

class CRegelHinweisListe;

class CTLRDiagView final : public CDiagView {
    Q_OBJECT
public:
    // The key of the window: a new one replaces the open one.
    static constexpr int kSchluessel = 4043;

    explicit CTLRDiagView(std::unique_ptr<CDiagItemList> liste = nullptr, QWidget* parent = nullptr);
    // Writes the column order to [TLR] DiagColOrder.
    ~CTLRDiagView() override;

    // The six cells of every problem; after the first filling the checks
    // run again first (Refresh).
    void FillGrid() override;
    // The heading and the rows from the current to the selection's end,
    // every cell followed by a tab, every line by a line feed.
    [[nodiscard]] std::string KopierText() const override;
    // The problem's lesson becomes current (hint 1) and, unless it is a
    // problem of the time grid, its element (hint 4); then the views are
    // refreshed with the hint.
    bool ZeileWaehlen() override;

private:
    bool m_bGefuellt = false;
};

// Opens the window with the problems (it takes them); null when it could
// not be opened.
QWidget* OpenTLRDiagWnd(std::unique_ptr<CRegelHinweisListe> liste);
