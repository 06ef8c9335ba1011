#pragma once
// CUntLupe: the coupling-line pane below the lesson grid of a lesson
// window. One row per coupling line of the mask's current lesson and an
// empty last row for a new line; every edit goes through the mask's edit
// buffer and is written back at once (WriteBack). While two periods are
// compared the lines are shown read-only, each followed by its line in the
// other period ("*n").

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "views/untlupezeilen.h"

class CElement;
class CMaskeUnt;
class CUnt;
class QMenu;
class CUntZeileText;
class CVSFlexGridEx;
struct CUntLupeFragen;

class CUntLupe final : public QWidget, public IUntLupe {
    Q_OBJECT
public:
    // The pane of the mask (not owned); it registers itself as the mask's
    // pane and shows the mask's current lesson.
    CUntLupe(CMaskeUnt& maske, QWidget* parent = nullptr);
    ~CUntLupe() override;
    CUntLupe(const CUntLupe&) = delete;
    CUntLupe& operator=(const CUntLupe&) = delete;

    void SetUnt(CUnt* unt, int force) override;
    void Reload(int vergleich, int nurEigene) override;
    void HideZeilen() override;
    bool ZeileAusschneiden() override;
    // The grid's rows become the buffer's lines and are stored into the
    // lesson (art 4 after a row move: the moved row is no cell to carry
    // into the following periods).
    void WriteBack(int art);
    // The edited cell (the grid's AfterEdit).
    void OnAfterEdit(int zeile, int spalte);
    // 32068: the current line goes after question 61435; the only line
    // goes with its lesson through the mask's delete.
    void DeleteZeile();
    // Copy and paste of a line: the copy is inserted before the current row.
    void Kopieren();
    void Einfuegen();
    // A row moved to another position.
    void OnZeileVerschoben(int zeile, int position);

    // Elements dropped at the cell (the program's drag): on a line the
    // cell takes them as an edit, on the empty last row each element of
    // the column's kind makes a line of its own, and without a lesson the
    // first one (no room, no class) makes a new lesson of the window. With
    // following periods the period question is asked once first.
    void OnDrop(int zeile, int spalte);
    // Puts the element's short name (for the class column `klassenText`
    // when given) into a cell of its kind; with `jedeSpalte` into its
    // kind's column when the cell's column is of another kind. False when
    // nothing was put (no lesson shown). The caller stores it as an edit.
    bool SetElementInZelle(const CElement* element, int zeile, int spalte, bool jedeSpalte,
                           std::string_view klassenText);
    // 32039: the teacher proposals for the teacher of the current line
    // (not while comparing, not without the right); false when refused.
    bool LehrerVorschlag();
    // The column menu over the heading: 35048 + column toggles its
    // visibility (columns 1 to 16; other ids do nothing).
    static constexpr int kMenueBasis = 35048;
    void SpalteUmschalten(int befehl);
    void OnKontextMenue(const QPoint& punkt);
    // Opens the menu and returns the chosen id (0 none); tests answer it.
    std::function<int(QMenu&, const QPoint&)> m_fnMenue;
    // Fits the splitter row of the pane to its lines ("DynamicLoupe").
    void AdjustPaneHeight();
    // The pane lost the focus: pending edits are written back and the
    // lines' warnings shown (61361, 61142, 61143).
    void OnDeaktiviert();
    [[nodiscard]] const CLupeLayout& Layout() const { return m_Layout; }

    [[nodiscard]] CVSFlexGridEx& Gitter() const { return *m_pGitter; }
    [[nodiscard]] CUnt* GetUnt() const { return m_pUnt; }
    // The height of all rows (pixels), for the window's layout.
    [[nodiscard]] int ZeilenHoehe() const;
    // A few lines high.
    [[nodiscard]] QSize sizeHint() const override { return {600, 110}; }

private:
    [[nodiscard]] CMaskeUnt* Maske() const;
    // The grid holds the columns in the user's order: GS gives the grid
    // column of a pane column, LS the pane column of a grid column.
    [[nodiscard]] int GS(int spalte) const;
    [[nodiscard]] int LS(int gitterSpalte) const;
    // Moves the grid's columns into the layout's order.
    void SpaltenOrdnen();
    // The lesson may be changed: the edit guard and the lesson's right.
    [[nodiscard]] bool DarfAendern() const;
    void Fuellen();
    void Vergleichen();
    void VglZelleMarkieren(int zeile, int spalte, std::uint32_t farbe);
    void Kopfzeile();
    void SchreibeZeile(int zeile, const CLupeZeile& texte);
    [[nodiscard]] CLupeZeile LiesZeile(int zeile) const;
    // A cell's text; the check-box column gives "x" or " " by its check.
    [[nodiscard]] std::string ZellText(int zeile, int spalte) const;
    void SetZellText(int zeile, int spalte, const std::string& text);
    // The element check of an element column; false after a refusal.
    bool PruefeElement(int spalte, std::string& text);
    // After an accepted element cell: the default room, the teacher
    // warning 61362 and the second-teacher cell, the site warning 61364.
    void ElementFolgen(int zeile, int spalte, const std::string& neu);
    // Widths and visibility of the columns from the layout.
    void SpaltenAnwenden();
    void ZeilenFuellen(int zeile, int erste, const std::vector<const CElement*>& elemente);
    [[nodiscard]] std::vector<CLupeZeile> Zeilen() const;

    CMaskeUnt* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    CVSFlexGridEx* m_pGitter = nullptr;
    CUnt* m_pUnt = nullptr;
    std::string m_strAlt;  // the cell's text before the edit
    bool m_bFuellt = false;
    std::optional<CLupeZeile> m_Kopie;
    CLupeLayout m_Layout;
    bool m_bGeaendert = false;  // edits not yet written back
    bool m_bDroppt = false;     // a drop is being processed
    bool m_bAktiv = false;      // the focus is in the pane
    std::unique_ptr<CUntLupeFragen> m_pFragen;
};
