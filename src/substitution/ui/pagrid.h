#pragma once
// CPaGrid: the lower pane of the break-supervision window. Weekdays and
// breaks of the current corridor (corridor view) or teacher (teacher view)
// in a grid, upright or transposed; typing into a cell assigns a teacher or
// a corridor, the Delete key takes the teacher away.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

class CPaDaten;
class CVSFlexGridEx;
struct CPaZelle;

class CPaGrid final : public QWidget {
    Q_OBJECT
public:
    explicit CPaGrid(QWidget* parent = nullptr);
    ~CPaGrid() override;
    CPaGrid(const CPaGrid&) = delete;
    CPaGrid& operator=(const CPaGrid&) = delete;

    // Lays the grid out and draws the current corridor or teacher.
    void Redraw();
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    // The selected cells as days and breaks, the current cell first.
    [[nodiscard]] std::vector<CPaZelle> Auswahl() const;
    // Told after every redraw (the form refreshes its page).
    std::function<void()> m_fnNachRedraw;

private:
    void OnZellwechsel();
    void OnPruefen(int zeile, int spalte, bool& abbrechen);
    void OnNachBearbeiten(int zeile, int spalte);
    void OnTaste(short& taste);
    void Layout(int tage, int pausen, bool quer);
    // The grid sits in the main window's active frame.
    [[nodiscard]] bool IstAktiverRahmen() const;

    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget
    CPaDaten& m_Daten;
    bool m_bFuellen = false;  // set while the grid is refilled
    std::string m_strAlt;     // the cell's text before the edit
};

// The window's commands 32045 (remove teachers), 32073 (optimise), 32042
// (weighting dialog) and 32124 (block, teacher view only): false for other
// commands. PaBefehlFrei says whether one is enabled (empty for others).
bool PaBefehl(int id, QWidget* parent);
[[nodiscard]] std::optional<bool> PaBefehlFrei(int id);
