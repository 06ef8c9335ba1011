#pragma once
// The rules of the three print detail dialogs of a timetable format: the
// position lists of the single-plan dialog and how its three positions
// exclude each other, the lesson view of the lesson list, and what each
// dialog writes into the format on OK (numbers clamped, never refused).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CMask0;
class CStp;

// ---- Single plans (01/10) --------------------------------------------------

// The four lists of the single-plan dialog.
enum class StpLage { kLegende, kUnterricht, kKuerzel, kKuerzelArt };

// One list item: its text as a packed text code -(number * 100 + line), or
// -1 for the item whose text is built; the value is the byte stored.
struct CLageEintrag {
    int text = 0;
    std::uint8_t wert = 0;
};

[[nodiscard]] const std::vector<CLageEintrag>& LageEintraege(StpLage lage);
// The shown text: the item's text, for the three positions with the block
// letters of its value (" (B)", " (A+C)", ...).
[[nodiscard]] std::string LageEintragText(StpLage lage, const CLageEintrag& eintrag);
// The block letters of a position value; empty for 0 and 8.
[[nodiscard]] std::string LageSuffix(int wert);
// The index of the item with the value; 0 when none has it.
[[nodiscard]] int LageIndex(StpLage lage, int wert);

// The format's byte of a list.
[[nodiscard]] std::uint8_t& LageWert(CStp& stp, StpLage lage);
// A position chosen: it goes into its setting and its bits are cleared from
// the other two positions. Returns the positions whose value changed
// besides the chosen one (bit 1 << StpLage), so that their lists are set
// again.
int LageAendern(CStp& stp, StpLage lage, std::uint8_t wert);

// The week mode needs a date range of at least two weeks.
[[nodiscard]] bool WochenModusMoeglich(const CStp& stp);

// The lesson views of a kind, in list order.
[[nodiscard]] std::vector<CMask0*> UntAnsichten(char art);
// What the single-plan dialog does to the format when it opens (kept on
// Cancel): a K or L format finds its lesson view by name, else the first of
// two or more; other kinds and a format without view get no lesson list;
// the three positions keep their low four bits. Returns the view.
CMask0* DruckDetailsOeffnen(CStp& stp, const std::vector<CMask0*>& ansichten);
// The lesson view chosen: its name goes into the format.
void UntAnsichtSetzen(CStp& stp, const CMask0* ansicht);

// The controls of the single-plan dialog on OK.
struct CDruckDetailsEingabe {
    std::string nebeneinander;
    std::string untereinander;
    std::string legendenSpalten;
    std::string kuerzelSpalten;
    bool alias = true;
    bool legendeRahmen = false;
    bool kuerzelRahmen = false;
    bool woche = false;
    bool neueSeite = false;
    std::uint8_t kuerzelArt = 0;
};
void DruckDetailsSpeichern(CStp& stp, const CDruckDetailsEingabe& eingabe);

// ---- Overviews (11, 20, 30) ------------------------------------------------

// What the overview dialog shows for a layout: the title, the label and
// value of the columns and rows edits (in minute mode one of them holds the
// weekdays per sheet) and, in minute mode, the label and value of the one
// intermediate-heading edit.
struct CUebersichtAnzeige {
    int titel = 0;          // packed text codes
    int spaltenText = 0;
    int zeilenText = 0;
    int spalten = 0;
    int zeilen = 0;
    int nachText = 0;       // minute mode
    int nachWert = 0;
};
[[nodiscard]] CUebersichtAnzeige UebersichtAnzeige(const CStp& stp, bool minuten);

// The controls of the overview dialog on OK (the two intermediate-heading
// values already read).
struct CUebersichtEingabe {
    std::string spalten;
    std::string zeilen;
    std::string legendenSpalten;
    bool legende = false;
    int nachZeilen = 0;     // edit 10235 (in minute mode the one value)
    int nachSpalten = 0;    // edit 10237
    bool tageswechsel = false;
};
// `tage` is the number of days of the time grid.
void UebersichtDetailsSpeichern(CStp& stp, const CUebersichtEingabe& eingabe, bool minuten, int tage);

// ---- Report lists (91, 92, 94) ---------------------------------------------

struct CStatistikEingabe {
    int stil = 1;            // 2 slanted, 3 vertical, else horizontal
    bool jahr = false;       // check 10236
    std::string zahl;        // edit 10234
    std::string plaene;      // edit 10640
};
void StatistikDetailsSpeichern(CStp& stp, const CStatistikEingabe& eingabe);

// The text of a packed text code -(number * 100 + line).
[[nodiscard]] std::string StpCodeText(int code);
