#pragma once
// CFpaLDlg: the left pane of the Finnish period planning window. A grid of
// every time of the source timetable (the school's time grid) with the
// number of the period it stands for and the target times assigned to it;
// choosing a row makes that time the current source time.

#include <functional>
#include <optional>

#include <QWidget>

#include "base/befehlsziel.h"
#include "base/standardbefehle.h"

class CFensterFpa;
class CFlexGridBh;
class QLabel;

class CFpaLDlg final : public QWidget, public IBefehlsZiel {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1099;
    static constexpr int kTextId = 10713;
    static constexpr int kGridId = 10714;
    static constexpr int kHilfe = 0x20000 + kDialogId;
    static constexpr int kDrucken = befehl::kDrucken;

    explicit CFpaLDlg(CFensterFpa& fpa, QWidget* parent = nullptr);

    // Texts, headings, rows; the grid read-only and fitted.
    void OnInitialUpdate();
    // The rows anew from the grid's times and their assignments.
    void Fuellen();
    // The row was chosen: row 2 is the first time of the grid.
    void ZeileGewaehlt(int zeile);
    // Called when the current source time changed (the right pane refills).
    void SetAuswahlGeaendert(std::function<void()> fn) { m_fnAuswahl = std::move(fn); }

    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

    [[nodiscard]] CFlexGridBh& Grid() const { return *m_pGrid; }
    [[nodiscard]] QLabel* Text() const { return m_pText; }

protected:
    void focusInEvent(QFocusEvent* ereignis) override;

private:
    CFensterFpa& m_Fpa;
    CFlexGridBh* m_pGrid = nullptr;
    QLabel* m_pText = nullptr;
    std::function<void()> m_fnAuswahl;
};
