#pragma once
// CInfoStpAusgabe: the writer of many elements' timetable pages for an Info
// export. While it is the Info output context's target, the HTML writers
// put their pages into its folder under its current file name. A run
// saves the working mode and the planning day, writes per format the pages
// of one element after the other through an invisible timetable view, and
// leaves format, mode and planning day as it found them.

#include <memory>
#include <string>

#include "base/datum.h"

class CDateiStapel;
class CStp;
class CStpDis;
class CStpEl;
class CStpLayout;

// Dispatches the window messages waiting, so that the interface stays
// alive during a long Info output.
void InfoNachrichtenPumpen();

class CInfoStpAusgabe {
public:
    // Begin flags: keep the timetable mode (no substitutions in the pages).
    static constexpr int kOhneVertretungen = 1;
    // SetFormat flags: the date range is the period's.
    static constexpr int kPeriode = 2;

    CInfoStpAusgabe();
    ~CInfoStpAusgabe();
    CInfoStpAusgabe(const CInfoStpAusgabe&) = delete;
    CInfoStpAusgabe& operator=(const CInfoStpAusgabe&) = delete;

    // Saves mode and planning day; without kOhneVertretungen, outside the
    // database mode, switches substitution mode on for the run.
    void Begin(int flags);
    // Prepares the layout and the invisible view of the format for the
    // pages in `ordner` from `von` (a week, or with kPeriode the period with
    // the 1-based number `periode`).
    void SetFormat(CStp& format, const std::string& ordner, const CDatum& von, int periode, int flags);
    // The pages of one element as `datei`: 0 when written, 1 when the
    // format shows nothing for it.
    int WriteElement(CStpEl& element, const std::string& datei);
    // The page number of the last element's pages: one more for every
    // element written in the program.
    [[nodiscard]] int GetSeitenNummer() const;
    // Deletes view and layout and gives the format its settings back.
    void EndFormat();
    // Planning day and mode back as they were.
    void End();

    std::string m_strOrdner;  // the output folder of the format being written
    std::string m_strText2;   // a second text the HTML writer does not use
    std::string m_strDatei;   // the file name of the current element's pages
    CDatum m_Von;             // the range of the pages
    CDatum m_Bis;
    CDateiStapel* m_pStapel = nullptr;  // the run's page files (not owned); null: each page on its own

private:
    std::unique_ptr<CStp> m_pKopie;  // the format as it came
    CStp* m_pStp = nullptr;          // the format being written; not owned
    std::unique_ptr<CStpLayout> m_pLayout;
    std::unique_ptr<CStpDis> m_pDis;
    bool m_bVertretungsModus = false;
    CDatum m_Planungstag;
    bool m_bBegonnen = false;
};
