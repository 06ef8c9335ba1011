#pragma once
// CFlexGridBhLogik: the layout state that the grid panes of the course and
// diagnosis windows keep beside their grid - sizes, the tracked current
// cell, a status-text table per column, a sort column, a fill flag and the
// objects shown in the rows - with the standard course list (subject,
// students, teacher, lesson, weekly periods, class, bands, errors). It
// works on the grid store it is given; the pane's grid widget derives from it.

#include <cstdint>
#include <vector>

class CElement;
class CGridKern;

class CFlexGridBhLogik {
public:
    // Flag bits.
    static constexpr std::uint8_t kSpalteGewechselt = 0x01;
    static constexpr std::uint8_t kZeileGewechselt = 0x02;
    static constexpr std::uint8_t kEreignisFilter = 0x04;
    // InitGrid options.
    static constexpr int kOptionOhneKursliste = 4;
    static constexpr int kOptionNurLesen = 8;
    // FillFromRowList flags and the course flag bits they test.
    static constexpr int kOhneMarkierte = 1;   // skips courses with bit 0x20
    static constexpr int kOhneFehler = 2;      // skips courses with bit 0 or 1
    static constexpr int kKursMarke = 0x10;
    // SetNumberCell flags.
    static constexpr int kZahlLeerBeiNull = 1;
    static constexpr int kZahlGruppiert = 2;

    explicit CFlexGridBhLogik(CGridKern& grid) : m_Grid(grid) {}
    virtual ~CFlexGridBhLogik() = default;
    CFlexGridBhLogik(const CFlexGridBhLogik&) = delete;
    CFlexGridBhLogik& operator=(const CFlexGridBhLogik&) = delete;

    // `statusTexte`: zero-terminated, one text number per column (a negative
    // entry -(n*100+line) names one line); may be null.
    void InitGrid(const int* statusTexte, const CElement* element, int festeSpalten, int festeZeilen, int spalten,
                  int optionen);
    void SetSize(int spalten, int zeilen);
    void ColourDataCells();
    void ClearDataCells();
    void AutoSizeAll();
    void ShowStatusText(int spalte);
    void TrackCurrentCell();
    [[nodiscard]] const void* GetRowObject(int zeile) const;
    int SelectedRowsToList(std::vector<const void*>& liste) const;
    int MarkSelectedRows();
    void SelectCells(int spalte, int zeile, int endSpalte, int endZeile);
    // A heading click: sorts by the clicked column, or by column 0 when it
    // already is the sort column; nothing with sort column -1.
    void OnHeadingClick();
    void SetHeadingTexts(int spalte, int textNr);
    void SetNumberCell(int zeile, int spalte, int wert, int flags);
    void FillCourseRow(int zeile, const void* kurs);
    void FillFromRowList(int flags);
    void FillFromArray(const std::vector<const void*>& kurse);
    // The text shown last in the status bar, shared by all grids.
    static int& LetzterStatusText();

    [[nodiscard]] CGridKern& Grid() const { return m_Grid; }

    std::uint8_t m_nFlags = 0;
    const std::vector<const void*>* m_pZeilen = nullptr;
    int m_nGefuellt = 0;
    const int* m_pStatusTexte = nullptr;
    int m_nLetzteSpalte = 0;
    int m_nSpalten = 0;
    int m_nFesteSpalten = 1;
    int m_nZeilen = 0;
    int m_nFesteZeilen = 1;
    int m_nOptionen = 0;
    int m_nLetzteZeile = 0;
    int m_nDruckTitel = 0;
    const CElement* m_pElement = nullptr;
    int m_nSortSpalte = -1;
    int m_nSortOrdnung = 0;
    int m_bFuellen = 0;

private:
    CGridKern& m_Grid;
};
