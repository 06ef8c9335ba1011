#pragma once
// CHtmlVorlage: the template of the substitution monitor pages: the page
// head and end texts around the list, where in the head the number of the
// next page stands (page turning), and the settings of the monitor. Its
// page counter runs on over every list written with it, so the pages of
// several days are numbered one after the other ("subst_%03d.htm").
//
// ReadTemplate fills head and end from a ".thtm" file split at its one
// "@@SUBST" line, with the generator, maker and refresh lines put before
// "</head>".
//
// Gap: the binding to a substitution mask and its static, monitor and text
// pages (WriteTagesSeiten, WriteMonitorSeiten, WriteText, SetSortFlags)
// come with the substitution pages of the Info site; until then the
// monitor export sets the fields.

#include <string>

struct CInfoMonitorSettings;

class CHtmlVorlage {
public:
    // Puts the three-digit number `naechste` into the head at the number
    // position. False, with `kopf` unchanged, when the head has no number
    // position.
    [[nodiscard]] bool KopfMitNummer(int naechste, std::string& kopf) const;
    // Result codes of ReadTemplate.
    static constexpr int kVorlageFehlt = -101;
    static constexpr int kVorlageFormat = -102;

    // Keeps the monitor profile (refresh time); not owned.
    void SetMonitor(const CInfoMonitorSettings* monitor) { m_pMonitor = monitor; }
    // Reads the template: 0; -101 when the file cannot be opened; -102
    // without exactly one "@@SUBST" line or without a "</head>" line (no
    // page could turn to the next).
    int ReadTemplate(const std::string& datei);
    // The number of monitor pages written with the template.
    [[nodiscard]] int GetSeitenZahl() const { return m_nSeitenZaehler; }

    int m_nSeitenZaehler = 0;     // the last page number given out
    int m_nNummerPos = -1;        // first of the three page-number digits in the head; -1 none
    std::string m_strKopf;        // page head
    std::string m_strEnde;        // page end
    int m_nZeilenProSeite = 0;    // rows per monitor page
    bool m_bInfoJedeSeite = false;  // the day's information on every page
    bool m_bWocheZeigen = false;    // the title names the week
    const CInfoMonitorSettings* m_pMonitor = nullptr;  // not owned
};
