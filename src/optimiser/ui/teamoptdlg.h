#pragma once
// CDlgTeamOpt: the dialog of the teacher-team optimisation ("Teamoptimierung"):
// Start runs it, the grid lists the replacements in pairs (moving lesson,
// partner lesson) and the closing count, the labels give the number of
// teams before and after. OK keeps every replacement; every other way out
// (Cancel, the close box, a refused right) takes them all back.

#include <QDialog>

#include "optimiser/teamopt.h"

class CVSFlexGrid;
class QLabel;
class QPushButton;

class CDlgTeamOpt final : public QDialog, public ITeamOptAnzeige {
    Q_OBJECT
public:
    CDlgTeamOpt(CTeamOpt& zustand, QWidget* parent = nullptr);
    ~CDlgTeamOpt() override;

    void OnActivate();
    void OnStart();
    void OnDruck();
    void reject() override;

    void SetRow(int zeile, const std::string& a, const std::string& b, const std::string& c) override;
    void AddTauschRow(int zeile, const CUnt* unt, const CLe* alt, const CLe* neu) override;
    void ShowNachher() override;

    // Command befehl::kTeamoptimierung: the right 232, then the dialog over a fresh state.
    static void Befehl(QWidget* parent);

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton* StartKnopf() const { return m_pStart; }
    [[nodiscard]] QLabel* Vorher() const { return m_pVorher; }
    [[nodiscard]] QLabel* Nachher() const { return m_pNachher; }

protected:
    bool event(QEvent* ereignis) override;

private:
    CTeamOpt& m_Zustand;
    CVSFlexGrid* m_pGrid = nullptr;
    QLabel* m_pVorher = nullptr;
    QLabel* m_pNachher = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pDruck = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
};
