#pragma once
// COptStatus: the view of the optimised-plans window. During a run it shows
// strategy, series, plan and stage, the result grid (current result, best
// result, one row per plan of the series) and the buttons that pause,
// schedule a pause or cancel; after the run, or opened from the menu, it
// lists the stored best plans and lets the user take one of them.

#include <cstdint>

#include <QWidget>

#include "optimiser/optstatus.h"

class CFarbButton;
class CVSFlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class COptStatus final : public QWidget, public IOptStatus {
    Q_OBJECT
public:
    explicit COptStatus(QWidget* parent = nullptr);
    ~COptStatus() override;

    // Registers the view with the controller and shows the run's state or
    // the stored plans.
    void OnInitialUpdate();

    void UpdateProgress() override;
    void UpdateCounters() override;
    void SetResultRow(int zeile, int index) override;
    void ShowResultRows() override;
    void SetStageText() override;
    void SetStatusText(int text, int sekunden) override;
    void ShowFinished() override;
    void OnStopNow() override;

    void OnStopLater();
    void OnCancel();
    void OnPlanApply();
    void OnPlanOk();
    void OnPlanAbort();
    // The window closes: a plan chosen but not confirmed is taken back.
    void OnDestroy();

    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPushButton* PauseKnopf() const { return m_pPause; }
    [[nodiscard]] QCheckBox* NachPlan() const { return m_pNachPlan; }
    [[nodiscard]] QCheckBox* NachSerie() const { return m_pNachSerie; }
    [[nodiscard]] QPushButton* AbbrechenKnopf() const { return m_pAbbrechen; }
    [[nodiscard]] CFarbButton* OkKnopf() const { return m_pOk; }
    [[nodiscard]] QPushButton* UebernehmenKnopf() const { return m_pUebernehmen; }
    [[nodiscard]] QLabel* Statuszeile() const { return m_pStatus; }
    [[nodiscard]] QLabel* StufenText() const { return m_pStufe; }
    [[nodiscard]] bool ListenModus() const { return m_bListe; }

signals:
    // The frame is to close.
    void schliessen();

private:
    void InitResultGrid();
    void ShowPlanList();
    void KnopfTexte();
    void Anzeigen(const COptStatusAnzeige& anzeige);
    void ZeileFaerben(int zeile, bool hervor);
    // The controller forgets the view.
    void Abmelden();

    QLabel* m_pStrategie = nullptr;
    QLabel* m_pSerie = nullptr;
    QLabel* m_pPlan = nullptr;
    QLabel* m_pStufe = nullptr;
    QLabel* m_pStatus = nullptr;
    QGroupBox* m_pAnhalten = nullptr;
    QPushButton* m_pPause = nullptr;
    QCheckBox* m_pNachPlan = nullptr;
    QCheckBox* m_pNachSerie = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pHilfe = nullptr;
    CFarbButton* m_pOk = nullptr;
    QPushButton* m_pUebernehmen = nullptr;
    QPushButton* m_pSchliessen = nullptr;
    CVSFlexGrid* m_pGrid = nullptr;
    COptZaehlerTakt m_Takt;
    int m_nPlanBeiStart = 0;   // the plan loaded when the view opened
    int m_nTimerStart = 0;     // first second of the status time
    std::string m_strZeit;     // the time text shown last
    bool m_bListe = false;     // the stored plans are listed
    bool m_bAbgemeldet = false;
};
