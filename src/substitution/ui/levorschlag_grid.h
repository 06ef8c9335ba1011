#pragma once
// CLeVorschlagGrid: the lower pane of the teacher-proposal window for
// stand-by duties (kind 'B') and break supervisions (kind 'P'), and the
// proposal grid of the substitution proposals (kind 'V'): one row per
// teacher with the rating and the counts of the proposal list, the best
// first; the teacher on duty at the cell (the substitute) on a green ground,
// teachers who cannot take the duty in grey. It registers with its model so
// that the stand-by or break-supervision window, or the substitution mask,
// refreshes it when the cell or the current substitution changes.

#include <functional>

#include <QWidget>

#include "substitution/levorschlag.h"

class CLe;
class CVSFlexGridEx;

class CLeVorschlagGrid final : public QWidget {
    Q_OBJECT
public:
    CLeVorschlagGrid(char art, QWidget* parent = nullptr);
    ~CLeVorschlagGrid() override;
    CLeVorschlagGrid(const CLeVorschlagGrid&) = delete;
    CLeVorschlagGrid& operator=(const CLeVorschlagGrid&) = delete;

    // Computes the proposals again and refills the grid.
    void Aktualisieren();
    [[nodiscard]] char Art() const { return m_cArt; }
    [[nodiscard]] const CLeVorschlagListe& Liste() const { return m_Liste; }
    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    // Told after every refill (the form shows the heading).
    std::function<void(const CLeVorschlagListe&)> m_fnNachAktualisieren;
    // A double click on the row of a teacher who can take the duty: the
    // teacher is chosen.
    std::function<void(CLe&)> m_fnWaehlen;
    // The row (from 1) chosen as by a double click.
    void ZeileWaehlen(int zeile);

    // The colours of the rows (0x00BBGGRR).
    static constexpr int kFarbeImDienst = 0xBEF0BE;   // on duty at the cell
    static constexpr int kFarbeUnmoeglich = 0x808080; // text of a teacher who cannot

private:
    void Fuellen();
    // The model's refresh of the open proposal grid, set and cleared here.
    std::function<void()>& ModellVerweis() const;

    char m_cArt;
    CVSFlexGridEx* m_pGrid = nullptr;  // owned by the widget
    CLeVorschlagListe m_Liste;
};
