#pragma once
// The room bookings made on the web timetable server, as its booking reply
// lists them: "BK0" heads and "BK1" bookings under the current head. Names
// stay short names here; the periods come from the time grid through
// CWebPeriodenSuche.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/datum.h"

// Error states of a booking.
inline constexpr int kBuchungOk = 0;
inline constexpr int kBuchungTagFehlt = 1;     // the weekday lies outside the time grid
inline constexpr int kBuchungZeitFehlt = 2;    // a time lies in no period of that day

struct CRaumBuchung {
    int m_nNummer = 0;
    char m_cArt = 0;  // 'R' room substitution, any other letter special duty
    CDatum m_Datum;
    int m_nVonStunde = 0;
    int m_nBisStunde = 0;
    int m_nUnt = 0;        // lesson number
    int m_nKoppZeile = 0;  // coupling-line index
    std::string m_Lehrer;
    std::string m_Fach;
    std::string m_Raum;
    std::string m_Text;
    int m_nFehler = kBuchungOk;
};

// The time grid as the booking import asks it.
struct CWebPeriodenSuche {
    // The period of the day that holds the time hhmm: -1 when the weekday
    // lies outside the grid, -2 when no period holds it.
    std::function<int(const CDatum& tag, int hhmm)> stunde;
    // The day's last period.
    std::function<int(const CDatum& tag)> letzte;
};

// The bookings of the reply's data lines (after the result code).
std::vector<CRaumBuchung> WebBuchungenLesen(const std::vector<std::string>& zeilen, const CWebPeriodenSuche& suche);

// The booking result's text for a message box: the five codes of the
// server's own, else "Fehler " and the code.
std::string WebBuchungFehlerText(int code);

// Time keys of the room queries: weekday, start and length.
// The minute timetable: start and length in 5-minute steps from 3:00.
std::string WebZeitSchluesselMinuten(int wochentag, int startSchritte, int laengeSchritte);
// The period timetable: start hour and minute, length in minutes.
std::string WebZeitSchluessel(int wochentag, int stunde, int minute, int laenge);

// The room query's own parameters: "&date1=", "&date2=", one "&time=" per
// key, "&lesson=" (lesson number and coupling-line index, -1 when the line
// is not the lesson's) and, for a reservation (`raum` not empty),
// "&room=" and "&action=ins" or "&action=del".
std::string WebRaumParameter(int von, int bis, const std::vector<std::string>& zeiten, int unt, int koppZeile,
                             std::string_view raum, bool reservieren);
