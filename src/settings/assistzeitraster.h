#pragma once
// The time-grid page of the set-up wizard without widgets: the days per
// week, periods per day and afternoon periods the user chose, kept pending
// until the page is left or the wizard finished, then applied to the time
// grid.

class CAssistZeitraster {
public:
    // -1: unchanged.
    int m_nTage = -1;
    int m_nPerioden = -1;
    int m_nNachmittag = -1;
    bool m_bPending = false;

    // Each takes the chosen entry; false when it was not taken. A refused
    // afternoon count shows 61579; the box then shows the grid's value.
    bool OnDaysChange(int wert);
    bool OnPeriodsChange(int wert);
    bool OnAfternoonChange(int wert);
    // Leaving the page and "Beenden": applies the pending values. True when
    // the time grid was changed.
    bool CommitZeitraster();
    // Takes the dimensions over into the model's time grid.
    static void ApplyDimensions(int tage, int perioden, int nachmittag);

private:
    void Zuruecksetzen();
};
