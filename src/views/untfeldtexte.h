#pragma once
// The texts of single lesson fields as the lesson grids, the lesson form and
// the lesson value rows show them. Each reads the lesson only.

#include <cstdint>
#include <string>

class CElement;
class CUnt;

// CellNumberText without decimals; empty while `leer`.
std::string UntZahlText(int wert, bool leer);
// The letter as a one-character text; empty for the letter 0.
std::string UntZeichenText(char c);
// The element's factor text without blanks; empty without element.
std::string UntFaktorText(const CElement* element);
// The weekly hours: "%d", with the half-hour flag hours minus 1 and ".5"
// (a stored 0 reads "0.5").
std::string UntStundenText(const CUnt& unt);
// "%d,%d" of the double-period minimum and maximum; empty when both are unset.
std::string UntDoppelText(const CUnt& unt);
// The block sizes as a comma list; empty while unset.
std::string UntBlockText(const CUnt& unt);
// The statistics letters joined by ",".
std::string UntStatistikText(const CUnt& unt);
// The value code's text; a code beginning with "+" shows "+" in front.
std::string UntWertCodeAnzeige(const CUnt& unt);
// Ignored by the own flag or through one of its elements.
bool UntIstIgnoriert(const CUnt& unt);
// Fixed by the own flag or through one of its elements.
bool UntIstFixiert(const CUnt& unt);
// The open hours: in the minute timetable the open minutes as "h.mm";
// otherwise empty when none are open or the lesson is ignored, else "%d" or
// "%d.5".
std::string UntOffenText(const CUnt& unt);
// The tick fields of the lesson's own flags: (m), (X) and the lesson flags
// (B) to (M); (2) lives in the second flag byte.
inline constexpr int kUntTickFelder[] = {12165, 12902, 12131, 12133, 12132, 12125, 12126, 12127, 12128,
                                         12129, 12134, 12130, 12714, 12993, 13002, 13067, 13074, 12135};
// The flag of a tick field in the lesson's flag word; 0 for other fields and
// for (2).
std::uint32_t UntTickFlag(int feldId);
// "x" when the tick field's flag is set, else one blank; empty for a field
// that is no tick of the lesson's own flags.
std::string UntTickText(const CUnt& unt, int feldId);
// The lesson's mark letters in the order of the marks field (m, X, i, B ...
// M, then Z for time requests), each the letter of its heading text,
// joined by ","; with `geerbt` X and i also when an element fixes or
// ignores the lesson.
std::string UntKennzeichenText(const CUnt& unt, bool geerbt = false);

// The minute fields of a lesson with a minute record in the minute
// timetable, all as "h.mm" (empty for 0): weekly and yearly target minutes,
// the minutes planned in the year (every period's copy), their difference
// to the target, the planned weekly minutes and their difference, and the
// minutes planned in the lesson's own period. Computing them leaves the
// lesson as it was.
struct CUntMinutenTexte {
    std::string woche;
    std::string jahrSoll;
    std::string jahrVerplant;
    std::string jahrDifferenz;
    std::string wocheVerplant;
    std::string wocheDifferenz;
    std::string periodeVerplant;
};
// False (texts empty) outside the minute timetable or without a minute record.
bool UntMinutenTexte(CUnt& unt, CUntMinutenTexte& texte);
