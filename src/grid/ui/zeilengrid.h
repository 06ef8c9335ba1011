#pragma once
// CZeilenGrid: the base of the grid views whose rows are fixed items and
// whose columns show values per item (values per period, minute time
// requests). The rules live in CZeilenGridBasis; this class adds the
// window: the grid's events, the plain window keys and printing.

#include "grid/ui/gridsicht.h"
#include "grid/zeilengridbasis.h"

class CZeilenGrid : public CGridSicht, public CZeilenGridBasis {
    Q_OBJECT

public:
    explicit CZeilenGrid(QWidget* parent = nullptr);
    ~CZeilenGrid() override;

    // The opening steps: fields, column keys, grid, window.
    void OnInitialUpdate();
    // The frame's rectangle into the plain window keys.
    void SaveWindowLayout();
    void OnNormalSize();
    void ElementeGewaehlt(char art) override;
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

protected:
    CGridSichtBasis& Basis() override { return *this; }
    bool RunPrintDialog(CSeitenLayout* seite, CSchrift* schrift, char art, GridDruckLayout& layout) override;
    [[nodiscard]] std::unique_ptr<CBericht> NeuerBericht(const CSeitenLayout* seite, const CSchrift* schrift) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    bool m_bEingerichtet = false;
};
