#pragma once
// The numbers of the school-year calendar's value sheet: the label texts,
// the time factor of the value calculation (weeks of the lesson / weeks of
// the school year), the holiday counts of the holidays pane and the days and
// weeks of a focus period.

#include <string>
#include <vector>

#include "base/datum.h"

class CFerien;

// "<text>: n" with a text of the text table.
std::string SchuljKalZaehlText(int textNr, int anzahl);
// "Dauer (<qualifier text>): n".
std::string SchuljKalDauerText(int qualifierNr, int anzahl);

// The time factor f = U / W; a school year without weeks gives 0.
struct CWertrechFaktor {
    int m_nUnterricht = 0;  // U
    int m_nSchuljahr = 0;   // W
    double m_fFaktor = 0.0;

    // f as "%#5.4f".
    [[nodiscard]] std::string FaktorText() const;
    // "U / W = f", the tooltip of the factor.
    [[nodiscard]] std::string Rechnung() const;
};
CWertrechFaktor SchuljKalFaktor(int unterricht, int schuljahr);

// Holidays, their days (weekends included) and public holidays of a list.
struct CFerienZahlen {
    int m_nFerien = 0;
    int m_nFerientage = 0;
    int m_nFeiertage = 0;
};
CFerienZahlen SchuljKalFerienZaehlen(const std::vector<const CFerien*>& ferien);

// The days of focus period `index` that do not lie in a wholly free week,
// and those days / 7 as weeks. `fokusTage` holds one index per day from
// `von` on; free are Sundays and the days of the holidays that are not
// deleted, both within [von, bis].
struct CSchwerpunktZahlen {
    int m_nTage = 0;
    int m_nWochen = 0;
};
CSchwerpunktZahlen SchuljKalSchwerpunktZaehlen(const std::vector<int>& fokusTage, const CDatum& von,
                                               const CDatum& bis, const std::vector<const CFerien*>& ferien,
                                               int index);

class CGru;
class CSchuljKalenderBereiche;
class CZeitbereich;
struct CPeriodenSpanne;

// The texts of the general page; empty where the mode shows nothing.
struct CSchuljKalWerteAllgTexte {
    std::string m_sTageSchuljahr;      // calendar days of the school year
    std::string m_sTageMitUnterricht;  // school days of the school year
    std::string m_sUnterbrechungen;    // holidays, or the group's interruptions
    std::string m_sUntWochenSchuljahr;  // weeks with lessons of the school year
    std::string m_sWochenSchuljahr;     // weeks of the school year
    std::string m_sDauer;               // holiday days, or the lesson's or group's duration
    std::string m_sWochenPeriode;       // weeks of the active period
    std::string m_sFeiertage;           // public holidays
};

// Holidays mode without lesson and group; a lesson's range; or a group (its
// week types) with the period and interruptions of the calendar's working
// copy, which is counted in a temporary range and never written into the
// group. `schuljahr` is the counted range of the school year.
CSchuljKalWerteAllgTexte SchuljKalWerteAllg(const CZeitbereich& schuljahr, const CZeitbereich* unterricht,
                                            const CGru* gru, const CSchuljKalenderBereiche* kalender,
                                            const std::vector<const CFerien*>& ferien,
                                            const CPeriodenSpanne* periode);

// The texts of the value-calculation pages: over all weeks (holiday weeks
// included) or, with `nurSchultage`, over school days and weeks with lessons.
struct CSchuljKalWertrechTexte {
    std::string m_sTageSchuljahr;
    std::string m_sTageUnterricht;
    std::string m_sWochenSchuljahr;    // W
    std::string m_sWochenUnterricht;   // U
    std::string m_sFaktor;             // U / W
    std::string m_sRechnung;           // tooltip of the factor
};
CSchuljKalWertrechTexte SchuljKalWertrech(const CZeitbereich& schuljahr, const CZeitbereich& unterricht,
                                          bool nurSchultage);
