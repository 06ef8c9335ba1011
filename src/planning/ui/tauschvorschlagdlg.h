#pragma once
// CTauschVorschlagDlg: the modeless swap proposals dialog of a planning
// grid ("Tauschvorschläge"): the kind of ring (pairs, rings of three, both),
// the list of proposals with each move's penalties and gain, the selected
// proposal marked in the timetable views, and "Tauschen", which carries it
// out and computes the proposals for the lesson's new slot.

#include <QDialog>

#include "planning/tauschvorschlag.h"

class CPDlg;
class CVSFlexGrid;
class QPushButton;
class QRadioButton;

class CTauschVorschlagDlg final : public QDialog {
    Q_OBJECT
public:
    CTauschVorschlagDlg(CPDlg& grid, QWidget* parent = nullptr);
    ~CTauschVorschlagDlg() override;

    // Takes the lesson and start slot and computes with ring kind 4 (the
    // radio buttons keep their state).
    void Neu(CUnt* unt, int start, bool doppel);
    void Berechnen(int ringArt);
    // Grid set-up and rows.
    void Fuellen();
    void OnSelChange();
    void OnTauschen();

    [[nodiscard]] CTauschVorschlaege& Vorschlaege() { return m_Vorschlaege; }
    [[nodiscard]] CVSFlexGrid* Grid() const { return m_pGrid; }
    [[nodiscard]] QRadioButton* Zweier() const { return m_pZweier; }
    [[nodiscard]] QRadioButton* Dreier() const { return m_pDreier; }
    [[nodiscard]] QRadioButton* Beide() const { return m_pBeide; }
    [[nodiscard]] QPushButton* Tauschen() const { return m_pTauschen; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Schliessen();

    CPDlg& m_Grid;
    CTauschVorschlaege m_Vorschlaege;
    CVSFlexGrid* m_pGrid = nullptr;
    QRadioButton* m_pZweier = nullptr;
    QRadioButton* m_pDreier = nullptr;
    QRadioButton* m_pBeide = nullptr;
    QPushButton* m_pTauschen = nullptr;
    bool m_bFuellen = false;
    bool m_bGeschlossen = false;
};

// Command 31016: opens the grid's dialog for the lesson at the current cell
// (asking "Doppelstunden-Tausch ?" on a double hour), or refills the open one.
CTauschVorschlagDlg* OpenTauschVorschlaege(CPDlg& grid, QWidget* parent);
// The grid's open dialog, or null.
CTauschVorschlagDlg* FindTauschVorschlaege(const CPDlg& grid);
// Closes the grid's dialog (the grid closes).
void CloseTauschVorschlaege(const CPDlg& grid);
