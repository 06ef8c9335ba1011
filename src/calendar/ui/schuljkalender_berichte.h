#pragma once
// The three printouts of a school-year calendar view: the calendar grid
// itself in blocks of day columns (list 0), and the runs of marked days
// ("Schultage", list 1) or of unmarked days ("Freie Tage", list 2) with
// their first and last date. The view's print settings decide the layout.

#include <string>
#include <vector>

#include "report/bericht.h"

class CSchuljKalender;

class CSjKalenderGitterBericht : public CBericht {
public:
    explicit CSjKalenderGitterBericht(const CSchuljKalender& kalender);
    ~CSjKalenderGitterBericht() override;

    void Aufbauen() override;
    void Abschliessen() override;

    // Cells per line after the first: min(columns per page - 1, column
    // bound), at least 2.
    [[nodiscard]] int Zellen() const { return m_nZellen; }

private:
    const CSchuljKalender& m_Kalender;
    int m_nZellen = 2;
    int m_nKopf = 0;
    int m_nRumpf = 0;
    std::vector<int> m_aKopf;
    std::vector<int> m_aRumpf;
};

// Lists 1 and 2: one line per run of marked (or unmarked) days.
class CSjKalenderTageBericht : public CBericht {
public:
    explicit CSjKalenderTageBericht(const CSchuljKalender& kalender, bool freieTage = false);

    void Aufbauen() override;
    void Abschliessen() override;

private:
    const CSchuljKalender& m_Kalender;
    bool m_bFreieTage;
    int m_nRumpf = 0;
    int m_aZellen[3]{};
};

class CSjKalenderFreieTageBericht : public CSjKalenderTageBericht {
public:
    explicit CSjKalenderFreieTageBericht(const CSchuljKalender& kalender) : CSjKalenderTageBericht(kalender, true) {}
};
