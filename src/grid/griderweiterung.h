#pragma once
// What the extended grid adds over the plain grid, without the screen:
// guarded row and column data, cell settings read as integers, visibility
// that treats very narrow columns and very low rows as hidden, selection
// ranges that keep the current cell, scrolling rules, borders, pictures,
// empty rows and columns, and the drag start that waits for a real mouse
// movement. The extended grid widget holds one of these per grid.

#include <string>
#include <string_view>

#include "grid/gridkern.h"

class CGridErweiterung {
public:
    // ---- row and column data ----
    static void SetRowDataInt(CGridKern& g, int zeile, int wert);
    // Object addresses are kept whole (a 64-bit value), not cut to 32 bits.
    static void SetRowDataPtr(CGridKern& g, int zeile, const void* objekt);
    // -1 for a row outside the grid; an object address gives 1.
    [[nodiscard]] static int GetRowDataInt(const CGridKern& g, int zeile);
    // Null for a row outside the grid or without an object.
    [[nodiscard]] static const void* GetRowDataPtr(const CGridKern& g, int zeile);
    static void SetColDataInt(CGridKern& g, int spalte, int wert);
    // 0 for a column outside the grid.
    [[nodiscard]] static int GetColDataInt(const CGridKern& g, int spalte);

    // ---- cell settings as integers ----
    [[nodiscard]] static int GetCellProperty(const CGridKern& g, grid::Zelle e, int z1, int s1, int z2, int s2);
    [[nodiscard]] static bool GetCellPropertyBool(const CGridKern& g, grid::Zelle e, int zeile, int spalte);
    [[nodiscard]] static short GetCellCheckedAt(const CGridKern& g, int zeile, int spalte);

    // ---- visibility ----
    [[nodiscard]] static bool IsColVisible(const CGridKern& g, int spalte);
    [[nodiscard]] static bool IsRowVisible(const CGridKern& g, int zeile);
    // Sums in twips of the widths (heights) of the visible columns (rows).
    [[nodiscard]] static int VisibleColsTwips(const CGridKern& g);
    [[nodiscard]] static int VisibleRowsTwips(const CGridKern& g);

    // ---- selection ----
    static void GetSelRowRange(const CGridKern& g, int& erste, int& letzte);
    static void GetSelColRange(const CGridKern& g, int& erste, int& letzte);
    void SelectRangeKeepCurrent(CGridKern& g, int z1, int s1, int z2, int s2, int flags);
    void RestoreCurrentCell(CGridKern& g, int flags);
    static void SetAllColAlignment(CGridKern& g, int ausrichtung);
    static void AutoSizeCols(CGridKern& g, int von, int bis, bool gleich, int extra);

    // ---- scrolling ----
    static void EnsureRowVisible(CGridKern& g, int zeile);
    static void CentreCurrentCell(CGridKern& g);
    static void AutoScrollOnDrag(CGridKern& g);

    // ---- borders, pictures, texts ----
    static void DrawRangeBorder(CGridKern& g, int z1, int s1, int z2, int s2, std::uint32_t farbe, int flags);
    static void ClearPictures(CGridKern& g, int z1, int s1, int z2, int s2);
    static void SetCellBitmap(CGridKern& g, int zeile, int spalte, int bitmapId);
    static void SetCellTextFont(CGridKern& g, int zeile, int spalte, std::string_view schrift, std::string_view text,
                                bool fett);
    [[nodiscard]] static bool IsRowEmpty(const CGridKern& g, int zeile);
    [[nodiscard]] static bool IsColEmpty(const CGridKern& g, int spalte);

    // ---- drag start ----
    // A press of the left button without shift over a row (and over
    // `spalte`, when one is given) arms a drag.
    bool OnMouseDownDrag(const CGridKern& g, short taste, short shift, float x, float y, int spalte);
    // True when the movement starts the drag now (more than 15 in x plus y).
    bool OnMouseMoveDrag(short taste, float x, float y);
    // A release that never became a drag makes the row under the mouse current.
    void OnMouseUpDrag(CGridKern& g, short taste, float x, float y);
    void ResetDrag();
    [[nodiscard]] bool IsDragPending() const { return m_bZiehenBereit; }
    [[nodiscard]] bool IsDragStarted() const { return m_bZiehenBegonnen; }
    [[nodiscard]] int GetDragStartRow() const { return m_nZiehZeile; }
    [[nodiscard]] int GetDragStartCol() const { return m_nZiehSpalte; }

private:
    [[nodiscard]] float Bewegung(float x, float y) const;

    int m_nZiehX = 0;
    int m_nZiehY = 0;
    bool m_bZiehenBereit = false;
    int m_nGemerkteZeile = -1;
    int m_nGemerkteSpalte = -1;
    int m_nGemerkteFuellung = 0;
    bool m_bZiehenBegonnen = false;
    int m_nZiehSpalte = -1;
    int m_nZiehZeile = -1;
};
