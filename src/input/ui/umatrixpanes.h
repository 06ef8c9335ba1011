#pragma once
// The top and bottom panes of the lesson matrix window. The form pane is
// the control strip of the matrix: which kind forms the rows, the columns
// and the cells (always a permutation of subject, class and teacher), the
// three filters of the grid pane, the week the matrix counts, the element
// selections of the rows and the columns, the names of the current cell's
// lines and the list of the cell's lessons. The detail pane shows the
// lesson of the current cell. The form pane also switches the comparison
// with a second copy of the program on and off.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "model/elementptrliste.h"

class CDatumEdit;
class CElement;
class CSpinButtonEx;
class CUMatrixDetailView;
class CUMatrixGridView;
class CUnt;
class CUntPuffer;
class CVSFlexGridEx;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CUMatrixFormView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHilfeThema = 0x20000 + 5004;

    explicit CUMatrixFormView(QWidget* parent = nullptr);
    ~CUMatrixFormView() override;
    CUMatrixFormView(const CUMatrixFormView&) = delete;
    CUMatrixFormView& operator=(const CUMatrixFormView&) = delete;

    // The grid and detail panes of the same window.
    void SetPanes(CUMatrixGridView* grid, CUMatrixDetailView* detail);
    // The kind boxes from the matrix's kinds, the week, the matrix built,
    // the first cell's lessons and names, the element selections.
    void OnInitialUpdate();

    // The lessons of the cell (data row and column, own or partner table)
    // become the list; the position the matrix remembered stays chosen.
    void FillUntListe(int zeile, int spalte, int partner);
    void ClearUntListe();
    // The row, column and cell names of the cell in the name fields.
    void ShowKoepfe(int zeile, int spalte);
    // Shows the week field enabled exactly when the matrix counts one week.
    void UpdateWoche();
    // The element selections follow the row and column kinds.
    void UpdateAuswahl();
    // After a named setting was applied.
    void ResetAnzeige();
    // The position of the chosen lesson in the cell's lessons; -1 when none.
    [[nodiscard]] int GetUntIndex() const;
    // The filters of the window: only columns with an entry in the current
    // row, only rows with an entry in the current column, only the lessons
    // of the current cell's element.
    [[nodiscard]] int GetZeilenFilter() const;
    [[nodiscard]] int GetSpaltenFilter() const;
    [[nodiscard]] int GetZellFilter() const;
    // Whether data row (column) n, from 1, is shown by the element
    // selection: subject-group lines always, elements when chosen, class
    // groups when their curriculum or department is chosen.
    [[nodiscard]] bool IstGewaehlt(bool zeilen, int n) const;
    [[nodiscard]] const std::string& GetAktLehrer() const { return m_strAktLehrer; }

    // ---- the controls' handlers ----
    // Box 0 rows, 1 columns, 2 cells changed: the box that held the same
    // kind takes the kind left over; the matrix is built again.
    void OnArtChange(int box);
    void OnZeilenFilter();
    void OnSpaltenFilter();
    void OnZellFilter();
    void OnSelchangeUntListe();
    void OnWoche();
    // The element selection dialog of the rows (true) or the columns.
    void OnAuswahl(bool zeilen);
    // ---- comparison with a second copy ----
    // Command 35012: switches the comparison on (the detail pane folds
    // away, the filters are parked and off, the grid is read-only and shows
    // both copies' lines) or off again.
    void OnVergleich();
    // The normal layout after the comparison ended, here or by the partner.
    void LeaveVergleich();
    // Parks the three filter switches and switches them off; the check
    // boxes are disabled. RestoreFilter brings back what was parked.
    void SaveFilter();
    void RestoreFilter();
    // The names of the cell at the row header's data index and the data
    // column; the cell name from the own (0) or partner (1) table.
    void ShowVglKoepfe(int kopf, int spalte, int partner);
    // Whether the pane shows the comparison layout.
    [[nodiscard]] bool IsVergleichAnsicht() const { return m_bVglAnsicht; }

    // Runs the pane's modal dialogs (exec unless a test replaces it).
    std::function<int(QDialog&)> m_fnDialog;

    [[nodiscard]] QComboBox& ArtBox(int box) const { return *m_apArt[box]; }
    [[nodiscard]] QLineEdit& NamenFeld(int box) const { return *m_apName[box]; }
    [[nodiscard]] QCheckBox& FilterBox(int box) const { return *m_apFilter[box]; }
    [[nodiscard]] QListWidget& UntListe() const { return *m_pUntListe; }
    [[nodiscard]] CDatumEdit& WochenFeld() const { return *m_pWoche; }
    [[nodiscard]] CSpinButtonEx& WochenSpin() const { return *m_pSpin; }
    [[nodiscard]] QGroupBox& AuswahlRahmen(bool zeilen) const { return *m_apRahmen[zeilen ? 0 : 1]; }
    [[nodiscard]] QPushButton& AuswahlKnopf(bool zeilen) const { return *m_apKnopf[zeilen ? 0 : 1]; }
    [[nodiscard]] const CElementPtrListe& Auswahl(bool zeilen) const { return zeilen ? m_ZeilenAuswahl : m_SpaltenAuswahl; }

private:
    void Aufbauen();
    // The filter check boxes show the switches.
    void FilterZeigen();
    // Toggles the row (mode 0) or column (mode 1) filter switch.
    void FilterUmschalten(int& schalter, int modus);
    // Each kind box selects the entry of the matrix's kind.
    void ArtenZeigen();
    void ArtWaehlen(int box, char art);
    // The grid's first data cell (0/0 for an empty matrix) as current cell,
    // without its cell-change handling.
    void ErsteZelle();
    void AuswahlFuellen(bool zeilen, bool behalten);
    // While comparing: both matrices built again with the current kinds
    // and week, the partner's headers and cells fetched anew.
    void VergleichNeuBauen();
    // The lesson list's choice while comparing: the partner's and the own
    // line of the grid row.
    void VergleichWahl(int gridZeile, int gridSpalte, int spalte, int position);

    CUMatrixGridView* m_pGrid = nullptr;
    CUMatrixDetailView* m_pDetail = nullptr;
    QComboBox* m_apArt[3] = {};  // children: rows, columns, cells
    QLineEdit* m_apName[3] = {};
    QCheckBox* m_apFilter[3] = {};
    QListWidget* m_pUntListe = nullptr;
    CDatumEdit* m_pWoche = nullptr;
    CSpinButtonEx* m_pSpin = nullptr;
    QGroupBox* m_apRahmen[2] = {};
    QPushButton* m_apKnopf[2] = {};
    std::string m_strAktLehrer;
    CElementPtrListe m_ZeilenAuswahl{' ', -1};
    CElementPtrListe m_SpaltenAuswahl{' ', -1};
    bool m_bFuellen = false;  // controls being set from the model
    std::array<int, 3> m_aFilterGemerkt{};  // filter switches parked while comparing
    bool m_bFilterGemerkt = false;
    bool m_bVglAnsicht = false;
};

// The coupling lines of the chosen lesson in a grid of eleven logical
// columns (teacher, subject, classes, room, wanted room, students male and
// female, line text, code letter, line value, line text 2), one row per
// line. The user may move and size the columns; every handler works on
// the logical column standing at a grid column.
class CUMatrixDetailView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpalten = 11;
    // Logical columns.
    static constexpr int kLehrer = 0;
    static constexpr int kFach = 1;
    static constexpr int kKlassen = 2;
    static constexpr int kRaum = 3;
    static constexpr int kStammraum = 4;

    explicit CUMatrixDetailView(QWidget* parent = nullptr);
    ~CUMatrixDetailView() override;
    CUMatrixDetailView(const CUMatrixDetailView&) = delete;
    CUMatrixDetailView& operator=(const CUMatrixDetailView&) = delete;

    void SetPanes(CUMatrixFormView* form, CUMatrixGridView* grid);

    // Shows the lesson: filled again when it is another lesson, when bit 0
    // of the flags is set, or when there is none; the current row becomes
    // the line of the form pane's current teacher. The cell text is kept
    // for callers that name it and not used.
    void ShowUnt(CUnt* unt, int neu, const std::string& zellText);
    // The grid row of the first line whose teacher is the name (case
    // ignored); 0 for none and for an empty name.
    [[nodiscard]] int FindLehrerZeile(const std::string& name) const;
    // A click on a line while the cells show teachers: the cell's entry
    // names that line's teacher.
    void OnClickGrid();
    void SaveAktZelle();
    void NextZeile();

    // ---- editing the lines ----
    void OnBeforeEdit(int zeile, int spalte, bool& abbrechen);
    void OnValidateEdit(int zeile, int spalte, bool& abbrechen);
    // A line of a new matrix cell takes the cell's class and subject; the
    // grid is written back into the lesson (or a new lesson made for an
    // empty cell from its teacher or subject).
    void OnAfterEdit(int zeile, int spalte);
    // The Delete key empties the cell, but not the class or subject the
    // matrix cell stands for (61450).
    void OnKeyUp(int taste);
    // A room of the program's drag dropped on a room or wanted-room cell
    // is entered there and written back.
    void OnDragDrop(int zeile, int spalte);
    // Writes every row with an element name back as the lesson's lines.
    void SaveZeilen();
    // Command 32068: the current line after question 61435; the lesson's
    // only line deletes the lesson through the grid pane.
    void OnDeleteZeile();
    [[nodiscard]] bool IsModified() const { return m_bModified; }

    // The grid column of a logical column, and the logical column at a
    // grid column (-1 for none).
    [[nodiscard]] int GS(int logisch) const;
    [[nodiscard]] int LS(int gridSpalte) const;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }

private:
    void SetKoepfe();
    void FillGrid();
    void LayoutSpeichern() const;

    CVSFlexGridEx* m_pGrid = nullptr;  // child widget
    CUMatrixFormView* m_pForm = nullptr;
    CUMatrixGridView* m_pMatrix = nullptr;
    CUnt* m_pUnt = nullptr;  // the lesson shown; not owned
    std::unique_ptr<CUntPuffer> m_pPuffer;
    int m_nMerkZeile = 0;
    int m_nMerkSpalte = 0;
    bool m_bModified = false;
    std::string m_strGeprueft;  // the element name the check returned
    std::array<int, kSpalten> m_aPosition{};
    std::array<int, kSpalten> m_aBreite{};
};
