#pragma once
// CSchuljKalenderSchwerp: the school-year calendar in focus mode. The
// planner assigns the days of the school year to the time slices of one
// focus period (each slice in the colour of its button); the days outside
// every slice belong to the focus period's own group. The take-over turns
// the slices and the rest of the year into lesson groups named after the
// focus period.

#include "calendar/ui/schuljkalender.h"

class CPerFinSchwerpunkt;

class CSchuljKalenderSchwerp : public CSchuljKalender {
    Q_OBJECT
public:
    static constexpr int kHilfeKontextSchwerp = 149351;

    explicit CSchuljKalenderSchwerp(QWidget* parent = nullptr);
    ~CSchuljKalenderSchwerp() override;

    // The focus period the window was opened for (before OnInitialUpdate).
    void SetSchwerpunkt(CPerFinSchwerpunkt* schwerpunkt) { m_pSchwerpunkt = schwerpunkt; }
    [[nodiscard]] CPerFinSchwerpunkt* Schwerpunkt() const { return m_pSchwerpunkt; }

    void OnInitialUpdate(CGru* gru, CMaske* oeffner) override;
    // The take-over; then, even after a refusal, the document is marked
    // modified and the window closes.
    void OkUebernahme() override;
    void NeuLaden() override;
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    bool BefehlAusfuehren(int id) override;

    // Each slice's days (its group's dates less its interruptions) get the
    // slice's index where they have none.
    void FokusBereicheLaden();
    // The groups of the focus period from the days; false after message
    // 71182.1 when a slice has no day.
    bool GruppenBilden();
    // Button 18130: the groups formed and named, the group list flagged
    // changed and the lessons recomputed; false when refused.
    bool SchwerpunktUebernahme();

private:
    CPerFinSchwerpunkt* m_pSchwerpunkt = nullptr;  // not owned
    bool m_bZerstoert = false;
};
