#pragma once
// CGrid: the universal grid view of an open mask. It holds the grid control,
// lets the runtime mask fill it, and turns the control's events into calls
// on the mask: a cell that becomes current shows its row's element, a cell
// edit is stored through the column list, and the element column of a
// master-data mask is edited only on the new-entry row.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "document/hdocansicht.h"
#include "base/nachfrage.h"
#include "base/winstil.h"
#include "grid/griderweiterung.h"
#include "views/griddruck.h"

class CBericht;
class CFeld;
class CReportView;
class CHDoc;
class CSchrift;
class CMask0;
class CMaske;
class CMaskeUnt;
class CMaskeVtr;
class CMaskeZeitraum;
class CVSFlexGrid;
class QDialog;
class QMenu;
class QPoint;

class CGrid : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // The view of the runtime mask; the mask is not owned.
    explicit CGrid(CMaske& maske, QWidget* parent = nullptr);
    ~CGrid() override;

    [[nodiscard]] CVSFlexGrid& Gitter() const { return *m_pGitter; }
    // The mask shown; null once it was deleted.
    [[nodiscard]] CMaske* GetMaske() const { return m_pLebt.expired() ? nullptr : m_pMaske; }
    // The field of a grid column; null beyond the column list.
    [[nodiscard]] CFeld* GetSpaltenFeld(int spalte) const;
    // Fills the rows anew.
    void RefillRows(int flags);
    // Stores the edited cell.
    void OnCellEdited(int zeile, int spalte);
    // The document's update hints reach the mask.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The view's commands.
    void OnNeu();                // 32021: a name typed into the new-entry row
    void OnSerienAenderung();    // 32037: the field of the current column in many rows
    void OnSortieren();          // 32038: the rows by the current column
    void OnLoeschen();           // 32068: the selected rows' elements
    void OnSonderfarbe();        // 32071: the special colour of the selected rows
    void OnFelderMitInhalt();    // 32092: only the columns with values
    void OnFilter();             // 32082: the rows by the current cell's text
    void OnUmbenennen();         // the current element through the short-name dialog
    // Double click: in a master-data mask on an element's name renames it;
    // in a lesson mask on the lesson number of a row makes that lesson the
    // program's current one and tells the other views (kHintUntGewaehlt).
    void OnDblClick();
    static constexpr std::uint32_t kHintUntGewaehlt = 0x400000;
    void OnEinstellungen();      // 32042: the mask's settings (other masks: their grid font)
    // 32088 in a lesson mask: ends a running comparison of two periods, or
    // asks for the period and the marking (the comparison dialog) and
    // starts one.
    void OnUnterrichtsVergleich();
    // 32045 in a lesson mask: the teacher of the rows becomes "?".
    void OnLehrerLoeschen();
    // 32040 in a lesson mask: the coupling dialog for the current lesson.
    void OnKoppeln();
    // 32041: the current lesson split into one lesson per line and class.
    void OnEntkoppeln();
    // 32080: single lines split off through the decoupling dialog (with
    // Ctrl, or with fewer than two lines, the plain split).
    void OnErweitertEntkoppeln(bool strg);
    // 32097: the lessons proposed for the window's teacher.
    void OnUnterrichtVorschlag();
    // The definition's grid font goes to the grid control.
    void SchriftAnwenden();
    // The column-width commands (grid/spaltenbefehle.h): the current
    // column fitted to its texts, every column, every column without regard
    // to its heading; the widths are kept as the mask's. False for other ids.
    bool SpaltenEinpassen(int befehl);
    // Chooses a font in the font dialog (tests choose themselves).
    std::function<bool(CSchrift&)> m_fnSchriftWahl;
    // Runs a modal dialog of the view (tests answer it themselves).
    std::function<int(QDialog&)> m_fnDialog;
    // The context menu at the screen point: on the heading row of a
    // master-data mask the column widths, elsewhere the views manager's
    // menu, whose command goes to m_fnBefehl.
    void OnContextMenu(const QPoint& punkt);
    // Shows a popup menu and returns the command chosen (0 none).
    std::function<int(QMenu&, const QPoint&)> m_fnMenue;
    // Runs a command of the main window.
    std::function<void(int)> m_fnBefehl;
    // A press on the current data cell arms a cell drag; a movement of more
    // than 15 pixels then starts it when the mask lets the cell go.
    void OnZellZugDruck(short taste, short shift, float x, float y);
    void OnZellZugBewegung(short taste, short shift, float x, float y);
    // Runs the drag of the grid's selection (tests drag themselves).
    std::function<void()> m_fnZiehen;
    // befehl::kDrucken and befehl::kSeitenansicht: the mask's pre-dialog builds its print list, which
    // is printed or previewed (a list marked for HTML is written as HTML
    // instead). False when the pre-dialog was cancelled.
    bool FilePrint();
    bool FilePrintPreview();
    // Prints or previews the report of a printout (tests take it
    // themselves); without one the view's hidden report view runs it.
    std::function<void(CBericht& bericht, bool vorschau)> m_fnBerichtAusgabe;
    // The tool tip of a heading cell: the description of the column's
    // field; empty for none.
    [[nodiscard]] std::string KopfTipp(int spalte) const;

private:
    // The settings dialog of a lesson mask.
    void UntEinstellungen(CMaskeUnt& maske, CMask0& def);
    // The settings dialog of an absence or event mask.
    // Runs a span mask's settings dialog: "Schrift" chooses the grid font,
    // the mask fills nothing while it is open. True on OK.
    bool ZeitraumDialog(CMaskeZeitraum& maske, CMask0& def, QDialog& dialog, std::function<void()>& schrift);
    void AbsEinstellungen(CMaskeZeitraum& maske, CMask0& def);
    // The substitution mask's settings dialog.
    void VtrEinstellungen(CMaskeVtr& maske, CMask0& def);
    void OnEnterCell(int zeile);
    void OnStartEdit(int zeile, int spalte, bool& abbrechen);
    // The steps of printing and what they ask of the view.
    [[nodiscard]] CGridDruckDienste DruckDienste();
    // Prints or previews the mask's print list.
    void DruckAusgeben(bool vorschau);
    // The hidden report view the printouts run through.
    CReportView& DruckSicht();
    // The element column (the short name) of the grid; -1 when none.
    [[nodiscard]] int ElementSpalte() const;

    CMaske* m_pMaske;
    std::weak_ptr<const int> m_pLebt;  // the mask's sign of life
    CHDoc* m_pDoc = nullptr;           // the document the view is registered with
    CVSFlexGrid* m_pGitter = nullptr;  // a child of the view
    bool m_bBeschaeftigt = true;
    CGridErweiterung m_ZellZug;  // the drag detection of cell drags
    std::string m_strEditText;
    CGridDruckZustand m_DruckZustand;
    CReportView* m_pDruckSicht = nullptr;  // a child of the view
    // The view's message the user can switch off (the short name refused
    // by the serial change).
    CNachfrage m_Nachfrage{MB_OK, MB_ICONEXCLAMATION};
};
