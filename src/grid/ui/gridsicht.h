#pragma once
// CGridSicht: the window side shared by the column-grid and row-grid views:
// a report view whose client is one extended grid. It fits the grid to the
// view, takes the element navigation and cell clipboard commands, puts
// elements chosen in the element window into the grid, and prints through
// the grid print dialog and a grid report.

#include <memory>

#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "grid/griddrucklayout.h"
#include "model/elementptrliste.h"
#include "report/ui/reportview.h"

class CBericht;
class CGridSichtBasis;
class CSchrift;
class CSeitenLayout;
class CVSFlexGridEx;
class QMimeData;

class CGridSicht : public CReportView {
    Q_OBJECT

public:
    static constexpr int kIdErstes = befehl::kErstesElement;
    static constexpr int kIdLetztes = befehl::kLetztesElement;
    static constexpr int kIdNaechstes = befehl::kNaechstesElement;
    static constexpr int kIdVorheriges = befehl::kVorherigesElement;
    static constexpr int kIdFenstergroesse = 32090;
    static constexpr int kIdKopieren = befehl::kKopieren;
    static constexpr int kIdAusschneiden = befehl::kAusschneiden;
    static constexpr int kIdEinfuegen = befehl::kEinfuegen;

    explicit CGridSicht(QWidget* parent = nullptr);

    [[nodiscard]] CVSFlexGridEx& GetGrid() const { return *m_pGrid; }
    // A release of the mouse button over one selected cell starts editing
    // when the program setting "EditCell" allows it (check boxes excepted).
    void OnMouseUpEdit();
    void FitGridToClient();
    // The frame window that holds the view; the subclass sets it.
    void SetRahmen(QWidget* rahmen) { m_pRahmen = rahmen; }
    [[nodiscard]] QWidget* GetRahmen() const { return m_pRahmen; }

    // Elements of a kind were chosen in the element window.
    virtual void ElementeGewaehlt(char art) = 0;

    // The print and preview of the view: the print dialog, then the report.
    void Print(const CSeitenLayout* seite, const CSchrift* schrift, char art);
    void Preview(const CSeitenLayout* seite, const CSchrift* schrift, char art);
    // The grid report of the layout becomes the view's report; with
    // `filtern` the first element list chooses the rows.
    CBericht* BerichtAnlegen(const GridDruckLayout& layout, const CSeitenLayout* seite, const CSchrift* schrift,
                             bool filtern);

    // Prints (or previews) the view's report as it stands, without the dialog.
    void BerichtDrucken(bool vorschau);

    void FilePrint() override;
    void FilePrintPreview() override;
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    CElementPtrListe m_Liste1{' ', -1};
    CElementPtrListe m_Liste2{' ', -1};

protected:
    [[nodiscard]] virtual CGridSichtBasis& Basis() = 0;
    [[nodiscard]] const CGridSichtBasis& Basis() const { return const_cast<CGridSicht*>(this)->Basis(); }
    // The grid print dialog for this view; false when cancelled.
    virtual bool RunPrintDialog(CSeitenLayout* seite, CSchrift* schrift, char art, GridDruckLayout& layout) = 0;
    [[nodiscard]] virtual std::unique_ptr<CBericht> NeuerBericht(const CSeitenLayout* seite,
                                                                 const CSchrift* schrift) = 0;
    void resizeEvent(QResizeEvent* ereignis) override;
    // The grid print dialog with both element lists, the second list hidden
    // and the details without multi-line cells; on OK the layout comes back
    // cleaned. `art` is the dialog's kind letter.
    bool DruckDialogZeigen(char art, CSeitenLayout* seite, CSchrift* schrift, GridDruckLayout& layout,
                           bool ohneAuswahl1, bool ohneAuswahl1Knopf);

private:
    void DruckLauf(const CSeitenLayout* seite, const CSchrift* schrift, char art, bool vorschau);

    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget tree
    QWidget* m_pRahmen = nullptr;
    std::unique_ptr<CSeitenLayout> m_pSeite;
    std::unique_ptr<CSchrift> m_pSchrift;
};
