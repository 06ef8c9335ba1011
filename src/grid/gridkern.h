#pragma once
// The grid's state and its operations under the names the program calls:
// the cell store (texts, formatting, row and column data), sizes in twips,
// fixed rows and columns, the current cell and the selection, merging,
// hidden rows and columns, check boxes, combo lists, sorting, moves and the
// editing steps with their events. Rows and columns count from 0 with the
// fixed ones first; index -1 in a per-row or per-column operation means all.
// Indexes are the caller's to guard, as with the control this replaces: an
// index outside the grid is ignored on writes and reads give an empty value.
//
// The widget derives from this class and is told of every change through
// Geaendert; what depends on the screen (the window's last visible row, the
// text widths of AutoSize) it answers through the virtual functions below.

#include <cstdint>
#include <functional>
#include <utility>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/gridbereich.h"
#include "grid/gridcodes.h"
#include "grid/gridereignisse.h"
#include "grid/gridverbundindex.h"
#include "grid/gridwert.h"
#include "grid/gridzelle.h"

// A rectangle of cells, first and last row and column included.

class CGridKern {
public:
    // What changed, so that the screen can follow.
    enum class Aenderung {
        Zelle,      // one cell's text or format (row and column given)
        Inhalt,     // texts and formats of many cells
        Struktur,   // row or column count, order, fixed rows and columns
        Layout,     // widths, heights, hidden rows and columns, merging
        Aussehen,   // grid colours, font, options
        Auswahl,    // current cell, selection, scroll position
        Editor,     // the cell editor opened, closed, or its text changed
    };

    CGridKern();
    virtual ~CGridKern() = default;
    CGridKern(const CGridKern&) = delete;
    CGridKern& operator=(const CGridKern&) = delete;

    void SetEreignisse(IGridEreignisse* ereignisse) { m_pEreignisse = ereignisse; }
    // The compare of sort code 9: (column, text 1, text 2) -> negative, 0 or
    // positive. Without one, code 9 sorts like code 1.
    using EigenerVergleich = std::function<int(int, std::string_view, std::string_view)>;
    void SetEigenerVergleich(EigenerVergleich vergleich) { m_fnEigenerVergleich = std::move(vergleich); }

    // Grid font.
    void SetFontName(std::string_view name);
    [[nodiscard]] const std::string& GetFontName() const { return m_strSchrift; }
    [[nodiscard]] float GetFontSize() const { return m_fSchriftGroesse; }
    void SetFontSize(float punkte);
    void SetFontBold(bool fett);
    [[nodiscard]] bool GetFontBold() const { return m_bSchriftFett; }

    // Size.
    [[nodiscard]] int GetRows() const { return static_cast<int>(m_Zeilen.size()); }
    void SetRows(int zeilen);
    [[nodiscard]] int GetCols() const { return static_cast<int>(m_Spalten.size()); }
    void SetCols(int spalten);
    [[nodiscard]] int GetFixedRows() const { return m_nFesteZeilen; }
    void SetFixedRows(int zeilen);
    [[nodiscard]] int GetFixedCols() const { return m_nFesteSpalten; }
    void SetFixedCols(int spalten);
    [[nodiscard]] int GetFrozenCols() const { return m_nGefroren; }
    void SetFrozenCols(int spalten);

    // Position and scrolling.
    [[nodiscard]] int GetTopRow() const { return m_nObersteZeile; }
    void SetTopRow(int zeile);
    [[nodiscard]] int GetLeftCol() const { return m_nLinkeSpalte; }
    void SetLeftCol(int spalte);
    // The last row and column at least partly in the window. Without a
    // screen the window is the size SetFenster gave (6 by 4 inches first).
    [[nodiscard]] virtual int GetBottomRow() const;
    [[nodiscard]] virtual int GetRightCol() const;
    void SetFenster(int breiteTwips, int hoeheTwips);
    [[nodiscard]] int GetRow() const { return m_nZeile; }
    void SetRow(int zeile);
    [[nodiscard]] int GetCol() const { return m_nSpalte; }
    void SetCol(int spalte);
    [[nodiscard]] int GetRowSel() const { return m_nZeileSel; }
    void SetRowSel(int zeile);
    [[nodiscard]] int GetColSel() const { return m_nSpalteSel; }
    void SetColSel(int spalte);
    [[nodiscard]] int GetMouseRow() const { return m_nMausZeile; }
    [[nodiscard]] int GetMouseCol() const { return m_nMausSpalte; }
    void SetMausZelle(int zeile, int spalte);  // the widget reports the cell under the pointer
    [[nodiscard]] bool GetRowIsVisible(int zeile) const;
    [[nodiscard]] int GetRowPos(int zeile) const;  // twips from the top of the grid's first row
    [[nodiscard]] int GetColPos(int spalte) const;
    virtual void ShowCell(int zeile, int spalte);

    // Cell contents.
    [[nodiscard]] std::string GetText() const { return GetTextMatrix(m_nZeile, m_nSpalte); }
    void SetText(std::string_view text);
    [[nodiscard]] std::string GetTextMatrix(int zeile, int spalte) const;
    [[nodiscard]] const std::string& TextRef(int zeile, int spalte) const;
    void SetTextMatrix(int zeile, int spalte, std::string_view text);
    [[nodiscard]] CGridWert GetRowData(int zeile) const;
    void SetRowData(int zeile, CGridWert wert);
    [[nodiscard]] CGridWert GetColData(int spalte) const;
    void SetColData(int spalte, CGridWert wert);
    // Appends a row (or inserts it before `index`); tabs in `zeile` separate its cells.
    void AddItem(std::string_view zeile, int index = -1);
    // Removes the row `index`, the last row without one.
    void RemoveItem(int index = -1);
    void Clear(int wo = grid::kLoeschenAlles, int was = grid::kLoeschenAlles);
    // The first row from `ab` (the first data row for -1) whose text in
    // `spalte`, or whose row data for column -1, matches; -1 when none does.
    [[nodiscard]] int FindRow(const CGridWert& wert, int ab = -1, int spalte = -1, bool gross = true,
                              bool ganz = true) const;
    [[nodiscard]] std::string GetColKey(int spalte) const;
    void SetColKey(int spalte, std::string_view schluessel);
    [[nodiscard]] int GetColIndex(std::string_view schluessel) const;

    // Grid appearance.
    void SetBackColorFixed(std::uint32_t farbe);
    [[nodiscard]] std::uint32_t GetBackColorFixed() const { return m_nFarbeFest; }
    [[nodiscard]] std::uint32_t GetBackColorSel() const { return m_nFarbeAuswahl; }
    void SetBackColorSel(std::uint32_t farbe);
    void SetForeColorSel(std::uint32_t farbe);
    [[nodiscard]] std::uint32_t GetForeColorSel() const { return m_nSchriftAuswahl; }
    void SetGridColor(std::uint32_t farbe);
    [[nodiscard]] std::uint32_t GetGridColor() const { return m_nGitterFarbe; }
    void SetBackColorFrozen(std::uint32_t farbe);
    [[nodiscard]] std::uint32_t GetBackColorFrozen() const { return m_nFarbeGefroren; }
    void SetScrollTrack(bool an);
    void SetFocusRect(int art);
    void SetHighLight(int art);
    [[nodiscard]] bool GetRedraw() const { return m_bNeuZeichnen; }
    void SetRedraw(int an);
    [[nodiscard]] int GetScrollBars() const { return m_nBalken; }
    void SetScrollBars(int balken);
    [[nodiscard]] int GetMergeCells() const { return m_nVerbinden; }
    void SetMergeCells(int art);
    [[nodiscard]] bool GetMergeRow(int zeile) const;
    void SetMergeRow(int zeile, bool an);
    [[nodiscard]] bool GetMergeCol(int spalte) const;
    void SetMergeCol(int spalte, bool an);

    // Formatting of the current cell, or of the selected block with fill style 1.
    [[nodiscard]] int GetFillStyle() const { return m_nFuellen; }
    void SetFillStyle(int art);
    void SetCellBackColor(std::uint32_t farbe);
    void SetCellForeColor(std::uint32_t farbe);
    void SetCellAlignment(int ausrichtung);
    void SetCellPicture(CGridBild bild);
    void SetCellPictureAlignment(int ausrichtung);
    [[nodiscard]] std::string GetCellFontName() const;
    void SetCellFontName(std::string_view name);
    [[nodiscard]] float GetCellFontSize() const;
    void SetCellFontSize(float punkte);
    [[nodiscard]] bool GetCellFontBold() const;
    void SetCellFontBold(bool fett);
    void SetProp57(bool an);
    [[nodiscard]] int GetCellChecked() const;
    void SetCellChecked(int haken);
    // Border lines of the selected block in `farbe`: the four outer sides and
    // the inner vertical and horizontal lines, each a width (-1 leaves it).
    void CellBorder(std::uint32_t farbe, short links, short oben, short rechts, short unten, short innenSenkrecht,
                    short innenWaagrecht);
    // A cell setting over a block; a row or column of -1 on both ends of
    // the block stands for the current cell.
    [[nodiscard]] CGridWert GetCell(grid::Zelle einstellung, int zeile1, int spalte1, int zeile2, int spalte2) const;
    void SetCell(grid::Zelle einstellung, int zeile1, int spalte1, int zeile2, int spalte2, const CGridWert& wert);
    [[nodiscard]] const CGridZelle& ZelleRef(int zeile, int spalte) const;

    // Columns and rows.
    void SetColAlignment(int spalte, int ausrichtung);
    [[nodiscard]] int GetColAlignment(int spalte) const;
    [[nodiscard]] int GetColWidth(int spalte) const;
    void SetColWidth(int spalte, int twips);
    [[nodiscard]] int GetRowHeight(int zeile) const;
    void SetRowHeight(int zeile, int twips);
    void SetRowPosition(int zeile, int position);
    void SetColPosition(int spalte, int position);
    [[nodiscard]] int GetColDataType(int spalte) const;
    void SetColDataType(int spalte, int typ);
    [[nodiscard]] std::string GetColComboList(int spalte) const;
    void SetColComboList(int spalte, std::string_view liste);
    [[nodiscard]] bool GetRowHidden(int zeile) const;
    void SetRowHidden(int zeile, bool versteckt);
    [[nodiscard]] bool GetColHidden(int spalte) const;
    void SetColHidden(int spalte, bool versteckt);
    void SetProp138(int spalte, int wert);
    void SetFixedAlignment(int spalte, int ausrichtung);
    [[nodiscard]] int GetFixedAlignment(int spalte) const;
    // Fits the widths of the columns `von` .. `bis` (-1: only `von`) to their
    // texts; with `gleich` every one gets the widest; `extra` twips added.
    void AutoSize(int von, int bis = -1, bool gleich = false, int extra = 0);

    // Selection.
    [[nodiscard]] int GetSelectionMode() const { return m_nAuswahlArt; }
    void SetSelectionMode(int art);
    void SetAllowBigSelection(bool an);
    [[nodiscard]] bool GetAllowSelection() const { return m_bAuswahlErlaubt; }
    void SetAllowSelection(bool an);
    [[nodiscard]] bool GetIsSelected(int zeile) const;
    void SetIsSelected(int zeile, bool an);
    [[nodiscard]] int GetSelectedRows() const;
    [[nodiscard]] int GetSelectedRow(int index) const;
    // Makes (zeile1, spalte1) current and (zeile2, spalte2) the other corner
    // of the selection; -1 for both of the second pair selects the one cell.
    void Select(int zeile1, int spalte1, int zeile2 = -1, int spalte2 = -1);
    void GetSelection(int& zeile1, int& spalte1, int& zeile2, int& spalte2) const;
    // The selected block, smaller row and column first.
    [[nodiscard]] CGridBereich Auswahl() const;

    // Editing.
    [[nodiscard]] int GetEditable() const { return m_nEditierbar; }
    void SetEditable(int art);
    void SetComboList(std::string_view liste);
    [[nodiscard]] const std::string& GetComboList() const { return m_strAuswahlListe; }
    [[nodiscard]] std::string GetEditText() const { return m_strEditText; }
    void SetEditText(std::string_view text);
    [[nodiscard]] int GetEditSelStart() const { return m_nEditSelStart; }
    void SetEditSelStart(int start);
    [[nodiscard]] int GetEditSelLength() const { return m_nEditSelLaenge; }
    void SetEditSelLength(int laenge);
    void SetProp116(int wert);
    [[nodiscard]] int GetComboIndex() const { return m_nAuswahlIndex; }
    [[nodiscard]] std::string GetComboItem(int index) const;
    // The list offered in a cell: its own, else its column's ("" none).
    [[nodiscard]] std::string AuswahlListe(int zeile, int spalte) const;

    // Sorting, moving, dragging.
    void SetSort(int code);
    [[nodiscard]] int GetAllowUserResizing() const { return m_nGroesseAendern; }
    void SetAllowUserResizing(int art);
    [[nodiscard]] int GetExplorerBar() const { return m_nKopfKlick; }
    void SetExplorerBar(int art);

    // The outline: group rows (SetProp134) head the rows below them up to
    // the next group row; a collapsed group row (SetProp145 2, expanded 0)
    // hides those rows (GetRowHidden says so), the group row stays. Outline
    // (-1) expands every group row; Outline (n) collapses the group rows
    // whose level is n or more and expands the others (every group row
    // has level 0: Outline (0) collapses all, from 1 on all are expanded).
    void SetProp134(int zeile, bool gruppe);
    [[nodiscard]] bool GetProp134(int zeile) const;
    [[nodiscard]] int GetProp145(int zeile) const;
    void SetProp145(int zeile, int wert);
    void Outline(short stufe);
    static constexpr int kGliederungOffen = 0;
    static constexpr int kGliederungZu = 2;

    // Further options, kept for the views that set them.
    void SetProp77(int wert) { SetOption(77, wert); }
    void SetProp82(int wert) { SetOption(82, wert); }
    void SetProp95(bool wert) { SetOption(95, wert); }
    [[nodiscard]] short GetProp84() const { return static_cast<short>(GetOption(84)); }
    void SetProp41(int wert) { SetOption(41, wert); }
    void SetProp85(bool wert) { SetOption(85, wert); }
    void SetProp88(bool wert) { SetOption(88, wert); }
    void SetProp93(int wert) { SetOption(93, wert); }
    void SetProp97(int wert) { SetOption(97, wert); }
    void SetProp99(int wert) { SetOption(99, wert); }
    void SetProp100(int wert) { SetOption(100, wert); }
    void SetProp101(int wert) { SetOption(101, wert); }
    void SetProp174(int wert) { SetOption(174, wert); }
    void SetProp180(bool wert) { SetOption(180, wert); }
    void SetProp188(int wert) { SetOption(188, wert); }
    void SetProp190(int wert) { SetOption(190, wert); }
    [[nodiscard]] int GetOption(int nummer) const;

    // The user's actions, with their events in order. Each returns whether
    // it took place (false when a handler cancelled it).
    bool ZelleWaehlen(int zeile, int spalte);               // events 6, 7
    bool BearbeitungBeginnen();                              // EditCell: events 21, 22
    [[nodiscard]] bool IsBearbeitung() const { return m_bBearbeitung; }
    [[nodiscard]] int GetBearbeitungZeile() const { return m_nEditZeile; }
    [[nodiscard]] int GetBearbeitungSpalte() const { return m_nEditSpalte; }
    // The cell is drawn as selected: in the selected block (not the current
    // cell), a selected list row, or the current row of a row-selection grid.
    [[nodiscard]] bool IstMarkiert(int zeile, int spalte) const;
    // A key goes down in the cell editor (event 27); returns the key as the
    // handler left it (0 swallows it).
    short BearbeitungTaste(short taste, short shift);
    bool BearbeitungBeenden(bool uebernehmen);              // events 23, 24
    void AuswahlIndexSetzen(int index) { m_nAuswahlIndex = index; }
    bool KopfKlick(int spalte);                              // events 13, 14
    bool SpalteZiehen(int spalte, int position);             // events 15, 16
    bool ZeileZiehen(int zeile, int position);               // events 44, 45
    // Sets the check box of a cell as a click does: 1 becomes 2, else 1.
    bool HakenUmschalten(int zeile, int spalte);
    // A click on a row of a list-box grid: alone it selects only that row,
    // with the control key it toggles the row.
    void ListenKlick(int zeile, bool strg);
    // The column and order of the last sort by a heading click (-1, 0: none).
    [[nodiscard]] int GetSortSpalte() const { return m_nSortSpalte; }
    [[nodiscard]] int GetSortOrdnung() const { return m_nSortOrdnung; }

    // The merged rectangle a cell belongs to (the cell alone when none).
    [[nodiscard]] CGridBereich VerbundBereich(int zeile, int spalte) const;
    // Every merged rectangle of more than one cell.
    [[nodiscard]] std::vector<CGridBereich> VerbundBereiche() const;

protected:
    // The widget reports what the user did to the editor and the scroll
    // position; nothing is told back to it. A changed editor text raises
    // event 28.
    void EditorStand(std::string_view text, int selStart, int selLaenge);
    void SichtStand(int obersteZeile, int linkeSpalte);

    virtual void Geaendert(Aenderung /*was*/, int /*zeile*/ = -1, int /*spalte*/ = -1) {}
    // The width of a text in twips in the cell's font, for AutoSize.
    [[nodiscard]] virtual int TextBreite(std::string_view text, const CGridZelle& zelle) const;
    [[nodiscard]] IGridEreignisse* Ereignisse() const { return m_pEreignisse; }

private:
    [[nodiscard]] bool ZeileGueltig(int zeile) const { return zeile >= 0 && zeile < GetRows(); }
    [[nodiscard]] bool SpalteGueltig(int spalte) const { return spalte >= 0 && spalte < GetCols(); }
    CGridZelle* Zelle(int zeile, int spalte);
    // Calls f on every cell current-cell formatting reaches.
    template <class F>
    void FuerFormatZellen(F f);
    // Calls f on every row (or column) the index names; -1 names all.
    template <class F>
    void FuerZeilen(int zeile, F f);
    template <class F>
    void FuerSpalten(int spalte, F f);
    void SetOption(int nummer, int wert);
    void Melden(Aenderung was, int zeile = -1, int spalte = -1);
    void AuswahlBegrenzen();
    void Sortieren(int code, int spalte1, int spalte2, int zeile1 = -1, int zeile2 = -1);
    // Works out which rows lie under a collapsed group row, when a change
    // may have moved them.
    void GliederungPruefen() const;
    // The merged ranges, worked out at the first look-up after a change.
    [[nodiscard]] const CGridVerbundIndex& Verbund() const;
    [[nodiscard]] std::vector<CGridBereich> VerbundBerechnen() const;

    std::vector<CGridZeile> m_Zeilen;
    std::vector<CGridSpalte> m_Spalten;
    int m_nFesteZeilen = 1;
    int m_nFesteSpalten = 1;
    int m_nGefroren = 0;
    int m_nZeile = 1;
    int m_nSpalte = 1;
    int m_nZeileSel = 1;
    int m_nSpalteSel = 1;
    int m_nObersteZeile = 1;
    int m_nLinkeSpalte = 1;
    int m_nMausZeile = -1;
    int m_nMausSpalte = -1;
    int m_nFensterBreite = 8640;  // twips
    int m_nFensterHoehe = 5760;
    int m_nStandardHoehe = 285;   // twips
    int m_nStandardBreite = 960;  // twips

    std::string m_strSchrift = "MS Sans Serif";
    float m_fSchriftGroesse = 8.25f;
    bool m_bSchriftFett = false;

    std::uint32_t m_nFarbeFest = grid::kKnopfFlaeche;
    std::uint32_t m_nFarbeAuswahl = 0x6A240A;
    std::uint32_t m_nSchriftAuswahl = grid::kWeiss;
    std::uint32_t m_nGitterFarbe = grid::kGitterGrau;
    std::uint32_t m_nFarbeGefroren = grid::kKnopfFlaeche;
    bool m_bNeuZeichnen = true;
    int m_nBalken = grid::kBalkenBeide;
    int m_nVerbinden = grid::kVerbindenNie;
    int m_nFuellen = grid::kFuellenZelle;
    int m_nAuswahlArt = grid::kAuswahlFrei;
    bool m_bAuswahlErlaubt = true;
    int m_nEditierbar = 0;
    int m_nGroesseAendern = 0;
    int m_nKopfKlick = 0;
    std::map<int, int> m_Optionen;
    mutable bool m_bGliederungAlt = false;  // rows or group states changed since the last check
    mutable std::optional<CGridVerbundIndex> m_Verbund;  // none: to be worked out again
    int m_nSortSpalte = -1;
    int m_nSortOrdnung = 0;

    std::string m_strAuswahlListe;  // the list of the current cell's editor
    bool m_bBearbeitung = false;
    int m_nEditZeile = -1;
    int m_nEditSpalte = -1;
    std::string m_strEditText;
    int m_nEditSelStart = 0;
    int m_nEditSelLaenge = 0;
    int m_nAuswahlIndex = -1;

    IGridEreignisse* m_pEreignisse = nullptr;
    EigenerVergleich m_fnEigenerVergleich;
};
