#pragma once
// CVSFlexGridEx: the grid class views and dialogs embed. Over CVSFlexGrid it
// adds guarded row and column data (a row carries its model object as a
// whole address), cell settings read as integers, visibility that treats
// columns narrower and rows lower than 16 twips as hidden, sizes of the
// visible grid in pixels, selection ranges that keep the current cell,
// scrolling rules, borders and pictures, the drag start that waits for a
// real mouse movement, and the completion of element names in cell edits.

#include <string_view>

#include "base/geometrie.h"
#include "grid/griderweiterung.h"
#include "grid/ui/vsflexgrid.h"

class CSchrift;
class CSchriftKontext;

class CVSFlexGridEx : public CVSFlexGrid {
    Q_OBJECT

public:
    explicit CVSFlexGridEx(QWidget* parent = nullptr);

    // The look most grids start from; callers then set sizes and options.
    void InitStandardStyle();
    // The font description becomes the grid font: its size in points, bold
    // from weight 700, its face; it is selected on the context first.
    void SetFontFromHelper(CSchrift& schrift, CSchriftKontext& kontext);
    // Prints the grid with the title as document name, the printer dialog
    // shown, portrait, margins of one inch.
    void PrintWithTitle(std::string_view titel);

    // Row and column data.
    void SetRowDataInt(int zeile, int wert) { CGridErweiterung::SetRowDataInt(*this, zeile, wert); }
    void SetRowDataPtr(int zeile, const void* objekt) { CGridErweiterung::SetRowDataPtr(*this, zeile, objekt); }
    [[nodiscard]] int GetRowDataInt(int zeile) const { return CGridErweiterung::GetRowDataInt(*this, zeile); }
    [[nodiscard]] const void* GetRowDataPtr(int zeile) const { return CGridErweiterung::GetRowDataPtr(*this, zeile); }
    void SetColDataInt(int spalte, int wert) { CGridErweiterung::SetColDataInt(*this, spalte, wert); }
    [[nodiscard]] int GetColDataInt(int spalte) const { return CGridErweiterung::GetColDataInt(*this, spalte); }

    // Cell settings over ranges.
    void SetCellProperty(grid::Zelle e, int z1, int s1, int z2, int s2, int wert);
    void SetCellPropertyString(grid::Zelle e, int z1, int s1, int z2, int s2, std::string_view wert);
    void SetCellPropertyVariant(grid::Zelle e, int z1, int s1, int z2, int s2, const CGridWert& wert);
    void SetCellPropertyAt(grid::Zelle e, int zeile, int spalte, int wert);
    [[nodiscard]] int GetCellProperty(grid::Zelle e, int z1, int s1, int z2, int s2) const;
    [[nodiscard]] int GetCellPropertyAt(grid::Zelle e, int zeile, int spalte) const;
    [[nodiscard]] CGridWert GetCellPropertyVariant(grid::Zelle e, int z1, int s1, int z2, int s2) const;
    [[nodiscard]] bool GetCellPropertyBool(grid::Zelle e, int zeile, int spalte) const;
    [[nodiscard]] short GetCellCheckedAt(int zeile, int spalte) const;

    // Visibility and sizes (pixels).
    [[nodiscard]] bool IsColVisible(int spalte) const { return CGridErweiterung::IsColVisible(*this, spalte); }
    [[nodiscard]] bool IsRowVisible(int zeile) const { return CGridErweiterung::IsRowVisible(*this, zeile); }
    [[nodiscard]] int GetVisibleColsWidth(bool bare) const;
    [[nodiscard]] int GetVisibleRowsHeight() const;
    [[nodiscard]] CRect GetCellRect(int zeile, int spalte) const;

    // Selection and current cell.
    void GetSelRowRange(int& erste, int& letzte) const { CGridErweiterung::GetSelRowRange(*this, erste, letzte); }
    void GetSelColRange(int& erste, int& letzte) const { CGridErweiterung::GetSelColRange(*this, erste, letzte); }
    [[nodiscard]] bool IsRowSelected(int zeile) const { return GetIsSelected(zeile); }
    void SelectRangeKeepCurrent(int z1, int s1, int z2, int s2, int flags);
    void RestoreCurrentCell(int flags);
    void SetAllColAlignment(int ausrichtung) { CGridErweiterung::SetAllColAlignment(*this, ausrichtung); }
    void AutoSizeCols(int von, int bis, bool gleich, int extra);
    void AutoSizeEx(int von, const CGridWert& bis, const CGridWert& gleich, const CGridWert& extra);

    // Scrolling.
    void EnsureRowVisible(int zeile = -1) { CGridErweiterung::EnsureRowVisible(*this, zeile); }
    void CentreCurrentCell() { CGridErweiterung::CentreCurrentCell(*this); }
    void AutoScrollOnDrag() { CGridErweiterung::AutoScrollOnDrag(*this); }

    // Borders, pictures, texts.
    void DrawRangeBorder(int z1, int s1, int z2, int s2, std::uint32_t farbe, int flags);
    void ClearPictures(int z1, int s1, int z2, int s2) { CGridErweiterung::ClearPictures(*this, z1, s1, z2, s2); }
    void SetCellBitmap(int zeile, int spalte, int bitmapId);
    void SetCellPictureObject(CGridBild bild) { SetCellPicture(bild); }
    void SetCellTextFont(int zeile, int spalte, std::string_view schrift, std::string_view text, bool fett);
    [[nodiscard]] bool IsRowEmpty(int zeile) const { return CGridErweiterung::IsRowEmpty(*this, zeile); }
    [[nodiscard]] bool IsColEmpty(int spalte) const { return CGridErweiterung::IsColEmpty(*this, spalte); }

    // The drag start, from the owning view's mouse events.
    bool OnMouseDownDrag(short taste, short shift, float x, float y, int spalte = -1);
    void OnMouseMoveDrag(short taste, short shift, float x, float y);
    void OnMouseUpDrag(short taste, short shift, float x, float y);
    void ResetDrag() { m_Erweiterung.ResetDrag(); }
    [[nodiscard]] const CGridErweiterung& Erweiterung() const { return m_Erweiterung; }

    // Completion of element names: called from the editor's key-down event
    // (tasteBearbeiten) with the kind letter of the cell, the key and the
    // period index (-1 none).
    virtual void OnKeyPressEdit(char art, short* taste, int periode);

private:
    CGridErweiterung m_Erweiterung;
};
