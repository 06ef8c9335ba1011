#pragma once
// The command records of the main menus and toolbars. For every command
// number a record holds the text the item is labelled with, the conditions
// that enable it, the menu-text group its access key is unique in, the access
// right it needs, the guards its handler passes before it runs, its places
// in the main menus and on the main frame's toolbars, and its button's text.
// Each module declares the records of the commands it handles
// (`<folder>befehle.cpp`, the numbers as named constants in its header) and
// hands them over in its `Anmelden` (BefehleAnmelden); the shell's own records stand in app/shellbefehle.cpp, their numbers in
// base/standardbefehle.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/standardbefehle.h"
#include "document/leistenplatz.h"
#include "document/bildmotiv.h"
#include "document/menueplatz.h"

class CDienstRegister;

namespace befehl {

// Conditions of the enabling; each one that is set can only disable.
inline constexpr std::uint32_t kData = 0x2;         // data loaded, document sound
inline constexpr std::uint32_t kNoMin = 0x4;        // not in minute-timetable mode
inline constexpr std::uint32_t kChild = 0x20;       // a child window is active
inline constexpr std::uint32_t kNoSubst = 0x40;     // not in substitution mode
inline constexpr std::uint32_t kNoRo = 0x80;        // document not read-only
inline constexpr std::uint32_t kStud = 0x100;       // students exist
inline constexpr std::uint32_t kIdle = 0x4000;      // no optimisation running
inline constexpr std::uint32_t kLineById = 0x10000; // text line chosen per command
inline constexpr std::uint32_t kUndo = 0x80000;     // the change list is not empty
inline constexpr std::uint32_t kRedo = 0x100000;    // a change taken back waits for a redo
inline constexpr std::uint32_t kDb = 0x2000000;     // database mode
// Not a condition: a dynamic range, whose items take the text their menu gives them.
inline constexpr std::uint32_t kDynamisch = 0x4000000;
inline constexpr std::uint32_t kNoEnable = 0x80000000u;  // compute only

// Conditions outside the flags, each of which can only disable.
inline constexpr std::uint8_t kUngeteilt = 0x1;    // closed while the school year is divided into periods
inline constexpr std::uint8_t kGeteilt = 0x2;      // open only while it is divided
inline constexpr std::uint8_t kOesterreich = 0x4;  // open only where the Austrian reports apply

// Guards of the handler, tested in this order: G, M, X, H n, R n.
inline constexpr std::uint8_t kG = 0x1;  // CheckCommandAllowed (1)
inline constexpr std::uint8_t kH = 0x2;  // HatRecht (n, 0, 2) before R n
inline constexpr std::uint8_t kR = 0x4;  // CheckRecht (n, 0, 1)
inline constexpr std::uint8_t kM = 0x8;  // the document may be changed
inline constexpr std::uint8_t kX = 0x10; // the user is alone on the school

// Commands of modules above the document whose numbers the document's
// enabling needs (their records stand with the format pages and the
// settings); the formats' text depends on Light mode, the report settings'
// on the popup they stand in, which begins with the time grid.
inline constexpr int kFormate = 30077;
inline constexpr int kZeitraster = 30020;
inline constexpr int kBerichteEinstellungen = 30151;

}  // namespace befehl

// One command's record; a record may stand for a range of numbers.
struct SBefehl {
    int id = 0;
    int idBis = 0;            // last number of the range (BefehlsListe: 0 gives id)
    int textRef = 0;          // 0: text left alone; n: line 1 of n; -(n*100+line)
    std::uint32_t flags = 0;  // befehl::kData ...
    int gruppe = 0;           // menu-text group (0: text without access key)
    int recht = 0;            // access right that enables the item (0: none)
    std::uint8_t waechter = 0;  // befehl::kG ...
    int waechterRecht = 0;      // the right n of the guards H and R
    int aliasVon = 0;           // toolbar alias: the command it stands for
    // A menu item without any handler: it stays disabled, keeps the text
    // its menu gives it, and choosing it does nothing.
    bool ohneHandler = false;
    // A command that has nothing to run yet (no help file comes with the
    // program, or nothing describes what it does): its item stays disabled
    // and choosing it does nothing.
    bool offen = false;
    // The item's own label where no text number labels it.
    std::string_view titel;
    // Its places in the main menus (unused ones have menue 0).
    std::array<SMenuePlatz, 3> plaetze{};
    // Its places on the main frame's toolbars (unused ones have no bar).
    std::array<SLeistenPlatz, 2> leisten{};
    // The text of its button, written as textRef (0: none; a range's record
    // gives it to its first number only), or the tip the button shows
    // where no text number names it.
    int knopfText = 0;
    std::string_view knopfTipp;
    // The key that runs it with Ctrl ("S"), shown after its menu text.
    std::string_view taste;
    // The first item of a popup: its update empties the popup's text group
    // and fixes the access keys of these texts (sub-popups, leading items) first.
    bool popupStart = false;
    std::array<int, 5> popupTexte{};
    std::uint8_t bedingungen = 0;  // befehl::kUngeteilt ...
    // Its place in the country part of the Import/Export popup.
    SImExPlatz imex{};
    // The motif of its button's picture (a range's record gives it to its
    // first number only); Befehl: the words of the button's text choose.
    EBildMotiv bild = EBildMotiv::Befehl;
};

// A module's records as its record file writes them, ordered by number, each
// single command's idBis set to its id.
template <std::size_t N>
consteval std::array<SBefehl, N> BefehlsListe(std::array<SBefehl, N> liste)
{
    for (SBefehl& b : liste) {
        if (b.idBis == 0) b.idBis = b.id;
    }
    std::sort(liste.begin(), liste.end(), [](const SBefehl& a, const SBefehl& b) { return a.id < b.id; });
    return liste;
}

// Hands a module's records (a BefehlsListe) over to the command table; the
// module list takes them back when it unloads the module. Handing the same
// list over twice keeps it once.
void BefehleAnmelden(CDienstRegister& dienste, std::span<const SBefehl> liste);

// Every row, the shell's and the registered modules', ordered by number.
[[nodiscard]] std::vector<SBefehl> Befehlstabelle();
// The row of a command number (toolbar aliases give their own row, whose
// aliasVon names the command they run); null when the number is unknown.
[[nodiscard]] const SBefehl* FindeBefehl(int id);

// True for a command whose record says it has nothing to run yet (`offen`):
// the item stays disabled and choosing it does nothing.
[[nodiscard]] bool IstBefehlOffen(int id);
