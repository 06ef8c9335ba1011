#pragma once
// CFelderDlg: the field design dialog of a mask: which fields are active,
// in which column and how wide, long names, sort order and the selection
// expression of a query (tab "Allgemeines"), and which fields print, bold,
// summed, their two heading lines, print width and line wrap (tab "Druck").
// It works on the views manager's current mask; it copies the mask under a
// new name and turns a mask into a query.

#include <array>

#include <QDialog>

#include "grid/spaltenlayout.h"
#include "views/felderentwurf.h"

class CFeld;
class CMask0;
class CVSFlexGrid;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabBar;

class CFelderDlg final : public QDialog {
    Q_OBJECT
public:
    // The logical columns of the two tabs.
    enum Spalte : int { kFeld, kAktiv, kSpalte, kBreit, kLangname, kSort, kAuswahl, kBeschreibung, kAbsteigend };
    enum DruckSpalte : int {
        kDFeld,
        kDrucken,
        kSumme,
        kFett,
        kDBreit,
        kKopf1,
        kKopf2,
        kUmbruch,
        kDBeschreibung
    };

    // On the views manager's current mask.
    explicit CFelderDlg(CMask0& maske, QWidget* parent = nullptr);
    // The column layouts of both tabs and the window size go to the
    // settings.
    ~CFelderDlg() override;
    CFelderDlg(const CFelderDlg&) = delete;
    CFelderDlg& operator=(const CFelderDlg&) = delete;

    // Sorts the rows by the logical column of the shown tab (kFeld by the
    // field names), toggling its direction between ascending and
    // descending; the rows keep their fields.
    void SortiereSpalte(int spalte);
    // The Delete key on the current cell: the selection expression and the
    // heading lines are emptied, the widths and the sort number set to 0.
    void TasteEntfernen();
    // The width of a logical column of the shown tab, as the layout keeps it.
    [[nodiscard]] int GetSpaltenBreite(int spalte) const;

    // Entering a cell: row 0 gives way to row 1, the status bar shows the
    // field's heading and the help context follows the column.
    void ZelleBetreten(int zeile, int spalte);
    // The grid position of a logical column of the shown tab, and back; the
    // user may move the columns, the layout keeps their positions.
    [[nodiscard]] int GridSpalte(int spalte) const;
    [[nodiscard]] int LogischeSpalte(int gridSpalte) const;
    // The help id (without the dialog offset) of a logical column of the shown tab.
    [[nodiscard]] int SpaltenHilfe(int spalte) const;

    // The field whose row becomes current.
    void SetFeld(const CFeld* feld);
    // Fills the grid for the tab shown.
    void Fill();
    // Takes the grid into the mask and applies it to the open window.
    void Apply();
    // Shows the tab (0 general, 1 print), applying the one shown.
    void TabWechseln(int tab);
    // "Aktiv" / "Inaktiv": the check box of the current column in every
    // selected row.
    void SetzeAuswahl(bool an);
    // "Neue Ansicht" with the names given.
    void NeueAnsicht(const std::string& name, const std::string& langName);

    [[nodiscard]] CVSFlexGrid& Gitter() const { return *m_pGitter; }
    [[nodiscard]] CFelderEntwurf& Entwurf() { return m_Entwurf; }
    [[nodiscard]] bool IstDruck() const { return m_nTab == 1; }
    [[nodiscard]] QCheckBox* AbfrageBox() const { return m_pAbfrage; }

    void accept() override;

private:
    [[nodiscard]] CFeld* ZeilenFeld(int zeile) const;
    // A column's width changed in the grid: the tab's layout keeps it.
    void NachGroesse(int spalte);
    // Sorts by the remembered column and direction again (after a fill).
    void SortierungWiederholen();
    [[nodiscard]] bool Haken(int zeile, int spalte) const;
    void SetHaken(int zeile, int spalte, bool an);
    void VorBearbeiten(int zeile, int spalte, bool& abbrechen);
    void NachBearbeiten(int zeile, int spalte);
    void NachBearbeitenAllgemein(CFeld& feld, int zeile, int spalte);
    void NachBearbeitenDruck(CFeld& feld, int zeile, int spalte);
    // A check box state to every selected row (to the edited row `zeile`
    // alone when it lies outside the selection; 0: the selection).
    void AufAuswahl(int zeile, int spalte, bool an);
    // The text into the column of every selected row.
    void TextAufAuswahl(int spalte, const std::string& text);
    // The field's flag of a check-box column.
    void FlagSetzen(CFeld& feld, int spalte, bool an);
    // The grid's values into the fields of the mask.
    void UebernehmeGitter();
    void Uebernahme();
    void AbfrageGeklickt();
    void NeueAnsichtFragen();

    CFelderEntwurf m_Entwurf;
    // Per tab: the layout in the settings, display order and widths of the
    // nine logical columns.
    std::array<CSpaltenLayout, 2> m_aLayouts{CSpaltenLayout("GridAdjustment"), CSpaltenLayout("PrintGridAdjustment")};
    std::array<std::array<int, 9>, 2> m_aReihenfolge{};
    std::array<std::array<int, 9>, 2> m_aBreiten{};
    // The column sorted last (-1 none) and the direction per column
    // (grid::kSortAuf or grid::kSortAb).
    int m_nSortSpalte = -1;
    std::array<int, 9> m_aSortRichtung{};
    const CFeld* m_pVorwahl = nullptr;
    int m_nTab = 0;
    bool m_bFuellt = false;
    bool m_bAbfrageGeaendert = false;
    CVSFlexGrid* m_pGitter = nullptr;
    QTabBar* m_pTabs = nullptr;
    QCheckBox* m_pAbfrage = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pLangName = nullptr;
};
