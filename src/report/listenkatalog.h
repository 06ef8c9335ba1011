#pragma once
// The report catalogue: the printable lists and statistics of the program
// that have no window of their own, as an outline of headings and entries.
// An entry is either a report chosen by its number or a list that prints
// through a timetable format (kind letter and format number).
//
// The reports and lists belong to the subsystems that compute them. Each
// registers here what makes it: for a report its options dialog and its
// report object, for the timetable-format lists the function that lets the
// user choose and builds the list. The catalogue offers what is registered;
// a heading with no entry left under it is not offered either.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "model/elementptrliste.h"

class CBericht;

struct CListenEintrag {
    // Kinds.
    static constexpr int kUeberschrift = 0;
    static constexpr int kBericht = 1;
    static constexpr int kFormatListe = 2;

    int nArt = kUeberschrift;
    std::string strText;
    // The report number (kind 1), the timetable format's number (kind 2),
    // 0 for headings.
    int nWert = 0;
    // The kind letter of the timetable format (kind 2).
    char cFormatArt = ' ';

    [[nodiscard]] bool IstUeberschrift() const { return nArt == kUeberschrift; }
};

// What decides which entries the catalogue holds.
struct SKatalogLage {
    // The data file's working mode is the minute timetable ("AA30" column 5
    // is '1'): no free-periods lists.
    bool bMinutenModus = false;
    // The setting "Reports"/"Erzieher" (program profile; 3 when missing).
    int nErzieher = 3;
    // The value option "Jahreswerte" (bit 0x20 of the value options).
    bool bJahreswerte = false;
};

// The situation of the open document and the program profile.
[[nodiscard]] SKatalogLage AktuelleKatalogLage();

// The catalogue in its order for the situation; `vorhanden` says whether an
// entry's report or list can be made (all can without one).
[[nodiscard]] std::vector<CListenEintrag> BuildKatalog(
    const SKatalogLage& lage, const std::function<bool(const CListenEintrag&)>& vorhanden = {});
// Whether the catalogue's report or list is registered (headings: true).
[[nodiscard]] bool KatalogEintragVorhanden(const CListenEintrag& eintrag);

// ---- Reports by number -----------------------------------------------------

// The options dialog's answer that asks for HTML output instead of a print.
constexpr int kKatalogHtml = 16325;

// What the options dialog of a catalogue report edits and the report is made
// from: the element choice (its kind letter set), a default page layout, the
// font (10 points), the dialog's caption and the dialog's option values.
struct CKatalogAuftrag {
    CElementPtrListe& liste;
    CSeitenLayout layout;
    CSchrift schrift;
    std::string strTitel;
    std::array<int, 3> optionen{};
};

// Runs the options dialog: 0 cancelled, 1 OK, kKatalogHtml for HTML.
using KatalogDialogFn = std::function<int(CKatalogAuftrag& auftrag)>;
// Makes the report of the dialog's choice.
using KatalogBerichtFn = std::function<std::unique_ptr<CBericht>(const CKatalogAuftrag& auftrag)>;

// The fixed part of a catalogue report: its element kind letter and its
// dialog caption (text number and line, or a text of its own).
struct SKatalogBericht {
    int nNummer;
    char cArt;
    int nText;
    int nZeile;
    std::string_view eigenerTitel;
    [[nodiscard]] std::string Titel() const;
};
// The report of the number; null outside 1 to 15.
[[nodiscard]] const SKatalogBericht* KatalogBericht(int nummer);

// Registers (or with empty functions removes) the dialog and the report of
// a number.
void SetKatalogBericht(int nummer, KatalogDialogFn dialog, KatalogBerichtFn bericht);
[[nodiscard]] bool HatKatalogBericht(int nummer);

// The options dialog and then the report of the number: 0 (no report)
// outside 1 to 15, when nothing is registered or the dialog was cancelled;
// otherwise the dialog's answer, with the report made.
struct SKatalogErgebnis {
    int nAntwort = 0;
    std::unique_ptr<CBericht> bericht;
};
[[nodiscard]] SKatalogErgebnis KatalogBerichtErstellen(int nummer, CElementPtrListe& liste);

// ---- Lists through a timetable format ----------------------------------------

// Lets the user choose the elements and options of a timetable-format list
// (91 occupancy, 92 free periods, 94 subject hours) and builds it on the
// format's layout; null when cancelled. `html` tells whether the user chose
// HTML output (the list was then started as HTML).
using KatalogFormatFn =
    std::function<std::unique_ptr<CBericht>(const CListenEintrag& eintrag, CElementPtrListe& liste, bool& html)>;
void SetKatalogFormatListe(KatalogFormatFn fn);
[[nodiscard]] bool HatKatalogFormatListe();
// Empty when no element of the format's kind exists (message 40086.1 shown)
// or nothing is registered; otherwise the registered function's report.
[[nodiscard]] std::unique_ptr<CBericht> KatalogFormatListeErstellen(const CListenEintrag& eintrag,
                                                                     CElementPtrListe& liste, bool& html);
