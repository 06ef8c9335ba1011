#pragma once
// CZeilenGridBasis: what the row-grid views (fixed items as rows, values
// per item in columns, both reorderable and resizable) share, without the
// screen. Their layout is kept under one setting name the subclass chooses:
// "ColOrder", "ColWidths", "ColsActive", "RowOrder", "RowHeights" and the
// print layout keys, each followed by that name; the window rectangle
// under the plain keys "WIN_LEFT" .. "WIN_BOTTOM". The view widget derives
// from it and adds the window side.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"
#include "grid/ansichtseinstellungen.h"
#include "grid/griddrucklayout.h"
#include "grid/gridkern.h"
#include "grid/gridsichtbasis.h"

class CZeilenGridBasis : public CGridSichtBasis {
public:
    static constexpr int kMaxFelder = 80;
    static constexpr int kStandardBreite = 1000;  // twips
    static constexpr int kStandardHoehe = 500;    // twips

    CZeilenGridBasis();
    virtual ~CZeilenGridBasis();

    [[nodiscard]] CGridEinstellungen& Speicher() const { return *m_pSpeicher; }

    virtual void InitFields() = 0;
    [[nodiscard]] virtual char GetRowKind(int zeile) const = 0;
    virtual void AssignElements(int zeile, int spalte) = 0;
    [[nodiscard]] virtual int GetKindRow(char art) const = 0;

    // InitFields, the column keys, the grid built and the mark set.
    void Aufbauen();
    // The column and row layout, as when the view closes.
    void LayoutSpeichern();

    void SaveColSettings();
    void LoadColSettings();
    void SaveRowSettings();
    void LoadRowSettings();
    void SavePrintLayout();
    void LoadPrintLayout();
    // The plain window keys; `fenster` is the frame's current rectangle.
    void SaveWindowLayout(const CRect& fenster);
    [[nodiscard]] CRect LoadWindowLayout(const CRect& fenster);

    void AttachRowData();
    [[nodiscard]] int FieldOfColumn(int spalte) const;
    [[nodiscard]] int RowFieldOfRow(int zeile) const;
    // Refuses fixed columns, heading rows and shaded cells.
    void CanEditCell(int zeile, int spalte, bool& abbrechen);

    void HandleCellKey(short taste, short shift);
    void OnAfterUserResize(int zeile, int spalte);
    void OnAfterMoveColumn(int spalte, int position);
    void OnAfterMoveRow(int zeile, int position);
    void OnAfterSort();
    bool OnBeforeMouseDown(int mausZeile, int mausSpalte);
    void OnHeadingDblClick(int mausZeile, int mausSpalte);
    void OnCurrentCellChanged(int alteZeile, int neueZeile);

    // One selected cell: columns 0 .. last, rows 1 .. last.
    [[nodiscard]] GridDruckLayout DruckLayoutVorbereiten();
    void DruckLayoutUebernehmen(GridDruckLayout layout);

    CSchrift m_Schrift;
    std::string m_strAbschnitt;
    int m_nSpaltenFelder = 0;
    std::array<int, kMaxFelder> m_aHoehe{};
    std::array<int, kMaxFelder> m_aBreite{};
    std::array<int, kMaxFelder> m_aSpalte{};
    std::array<CSchrift, kMaxFelder> m_aFormat{};
    std::vector<int> m_aZeileVonFeld;
    std::array<int, kMaxFelder> m_aGezeigt{};
    std::array<int, kMaxFelder> m_aVerfuegbar{};
    CRect m_Fenster;
    int m_nZeilenFelder = 0;
    GridDruckLayout m_DruckLayout;
    std::string m_strName;

protected:
    [[nodiscard]] const CSchrift* BerichtFormat(int spalte) const override
    {
        return spalte >= 0 && spalte < m_nSpaltenFelder ? &m_aFormat[static_cast<std::size_t>(spalte)] : nullptr;
    }

private:
    void SpeicherAufName();

    std::unique_ptr<CGridEinstellungen> m_pSpeicher;
};
