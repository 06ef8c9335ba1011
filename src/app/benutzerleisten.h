#pragma once
// The user toolbars' records in the toolbar file. The file keeps their
// count ("Toolbars", "AnzUserBars") and, for toolbar n (0 to 9), the
// section "TB_USER" n with its name and its buttons, and its visibility
// under the same key in "Toolbars". Toolbar n has the command and control
// id 59476 + n. The start-up makes toolbars 0 to count - 1, so the numbers
// always run from 0 without a hole: deleting one moves the later ones down.

#include <string>
#include <string_view>
#include <vector>

class CIniDatei;

// The id of user toolbar n, and whether a bar id is a user toolbar's.
[[nodiscard]] int BenutzerleisteId(int n);
[[nodiscard]] bool IstBenutzerleiste(int barId);

// The stored count, 0 to 10.
[[nodiscard]] int BenutzerleistenZahl(const CIniDatei& datei);
void SetBenutzerleistenZahl(const CIniDatei& datei, int anzahl);

// The stored name of toolbar n; its section's name when none is stored.
[[nodiscard]] std::string BenutzerleisteName(const CIniDatei& datei, int n);
void SetBenutzerleisteName(const CIniDatei& datei, int n, std::string_view name);

// The name the name dialog proposes for new toolbar n ("Benutzerdefiniert"
// and n).
[[nodiscard]] std::string NeueBenutzerleisteName(int n);

// Whether one of the user toolbars' names is exactly this name (standard
// toolbars do not count; an empty name is never taken).
[[nodiscard]] bool BenutzerleisteNameVergeben(const std::vector<std::string>& namen, std::string_view name);

// Deletes the records of toolbar n of `anzahl`: every later toolbar's name,
// buttons and visibility move down one number, the last number's records
// go and the count becomes anzahl - 1.
void BenutzerleisteEntfernen(const CIniDatei& datei, int n, int anzahl);
