#pragma once
// CFlexGridBh and CGridBh: the grid form view on which the panes of the
// course and diagnosis windows are built. CFlexGridBh is the grid with the
// panes' layout state (CFlexGridBhLogik); CGridBh is the view that fills
// its client with it and routes the grid's events to the pane's virtual
// operations (CGridBhBasis).

#include <optional>

#include <QWidget>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"
#include "grid/flexgridbh.h"
#include "grid/gridbhbasis.h"
#include "grid/ui/vsflexgrid.h"

class CFlexGridBh : public CVSFlexGrid, public CFlexGridBhLogik {
    Q_OBJECT

public:
    explicit CFlexGridBh(QWidget* parent = nullptr) : CVSFlexGrid(parent), CFlexGridBhLogik(static_cast<CGridKern&>(*this)) {}
    // Prints the grid under line 1 of the print-title text (a blank without one).
    void Print();
};

class CGridBh : public QWidget, public CGridBhBasis, public IBefehlsZiel {
    Q_OBJECT

public:
    static constexpr int kIdAusschneiden = befehl::kAusschneiden;
    static constexpr int kIdDrucken = befehl::kDrucken;

    explicit CGridBh(QWidget* parent = nullptr);

    [[nodiscard]] CFlexGridBh& Grid() const { return *m_pGrid; }
    // The initial update: the grid set up and filled once.
    void OnInitialUpdate();

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    CFlexGridBh* m_pGrid;  // owned by the widget tree
};
