#pragma once
// The queries of the web timetable server (free rooms, reservations, the
// booking import): one GET for the profile's URL, with the progress texts
// and the message boxes of a failed exchange. The booking import fills a
// booking list with periods from the school's time grid.

#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "interfaces/webwarten.h"

class CWebServerSettings;
class CZeitraster;
struct CRaumBuchung;
struct CWebPeriodenSuche;

// The progress window of a query or upload: each step's text; Fertig when
// the request's work is over. With it the exchanges run off the calling
// thread, which waits through WebWarten (by default nothing to stop).
class IWebFortschritt : public IWebWarten {
public:
    virtual void Text(std::string_view text) = 0;
    virtual void Fertig() {}
    bool WebWarten(int /*prozent*/) override { return false; }
};

struct CWebAbfrageErgebnis {
    int code = -1;                   // the reply's first-line number; -1 when the query failed
    bool internetFehler = false;     // the exchange failed and its text was shown
    std::vector<std::string> zeilen;  // the reply's data lines
};

// GET of "/" + application name + path + base query + parameters. A status
// other than 200 shows "Page not found!", an exchange error its text; both
// give -1.
CWebAbfrageErgebnis WebAbfrage(const CWebServerSettings& profil, std::string_view pfad, std::string_view parameter,
                               Codepage cp, IWebFortschritt* fortschritt);

// The time grid's periods for the booking import: the weekday of a date is
// its grid day.
CWebPeriodenSuche WebPeriodenSuche(const CZeitraster& raster);

// The booking import: fetches the bookings for the profile's stored base
// query into `buchungen` (names of teachers, subjects and rooms the school
// does not know are left empty) and returns the result code; a non-zero
// code shows its text unless the exchange already showed its error.
int WebGetBookings(const CWebServerSettings& profil, std::vector<CRaumBuchung>& buchungen, Codepage cp,
                   IWebFortschritt* fortschritt);
