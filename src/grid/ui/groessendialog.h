#pragma once
// CDialogEx: the base of dialogs that remember where the user placed them
// and how large he made them, and, when the dialog shows a grid, the order
// and widths of its columns. Both are kept in the views settings file under
// a section that the derived dialog names ("DIALOG_EX" otherwise): the
// window edges under "WIN_LEFT" .. "WIN_BOTTOM", the columns under
// "ColOrder" and "ColWidths". They are read when the dialog first shows and
// written on OK and on the close box, not on Escape.

#include <array>
#include <string>
#include <string_view>

#include <QDialog>

#include "base/geometrie.h"
#include "grid/spaltenlayout.h"

class CVSFlexGrid;

class CDialogEx : public QDialog {
    Q_OBJECT

public:
    static constexpr std::string_view kStandardAbschnitt = "DIALOG_EX";
    static constexpr int kStandardBreite = 500;  // twips
    // Size changes to a lower client height are not kept.
    static constexpr int kMinHoehe = 200;

    explicit CDialogEx(QWidget* parent = nullptr);

    // Derived dialogs call it in their constructor.
    void SetSection(std::string_view abschnitt, CVSFlexGrid* grid);
    [[nodiscard]] const std::string& GetSection() const { return m_strAbschnitt; }

    // The normal rectangle becomes `normal` with each stored non-empty edge
    // replacing its edge; `normal` takes the result.
    void LoadPlacement(CRect& normal);
    void SavePlacement() const;
    // Only with a grid.
    void LoadColumns();
    void SaveColumns();

    // Derived dialogs connect these to the grid's column-moved and
    // column-resized events.
    void OnColumnMoved(int spalte, int position);
    void OnColumnResized(int zeile, int spalte);

    // Moves the control so that its right edge lies at x, keeping its width,
    // height and top.
    static void AlignRight(QWidget& control, int x);

    [[nodiscard]] const CRect& GetNormal() const { return m_Normal; }
    [[nodiscard]] int GetAnzahl() const { return m_nAnzahl; }
    [[nodiscard]] int GetReihenfolge(int position) const { return m_aReihenfolge.at(static_cast<std::size_t>(position)); }
    [[nodiscard]] int GetBreite(int position) const { return m_aBreiten.at(static_cast<std::size_t>(position)); }

public slots:
    void accept() override;

protected:
    // The opening steps: caption, placement, columns, position, widths.
    // Runs once, when the dialog is first shown.
    virtual void OnInitDialog();

    void showEvent(QShowEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Speichern();
    void NormalMerken();

    std::string m_strAbschnitt{kStandardAbschnitt};
    CRect m_Normal;
    CVSFlexGrid* m_pGrid = nullptr;  // not owned
    int m_nAnzahl = 0;
    std::array<int, CSpaltenLayout::kMaxSpalten> m_aBreiten{};
    std::array<int, CSpaltenLayout::kMaxSpalten> m_aReihenfolge{};
    bool m_bInitialisiert = false;
};
