#pragma once
// The file storage folders of the settings: the user may name a default
// folder for each kind of file, stored in the program profile, section
// "Dateiablage", one key per kind. Every call reads the profile again.
// The settings page "Dateiablage" edits them.

#include <filesystem>
#include <string>
#include <string_view>

// The kinds of file (the number is the kind the callers pass).
inline constexpr int kAblageDaten = 0;        // data files (.kvn)
inline constexpr int kAblageAltFormat = 1;    // old-format files (.kvu)
inline constexpr int kAblageSicherung = 2;    // backup files
inline constexpr int kAblageArbeit = 3;       // work files of the optimisation
inline constexpr int kAblageImEx = 4;         // import and export
inline constexpr int kAblageHtml = 5;         // HTML files
inline constexpr int kAblageAbteilung = 6;    // department files
inline constexpr int kAblageAnhang = 7;       // mail attachments

inline constexpr std::string_view kAblageSektion = "Dateiablage";
inline constexpr int kAblageArten = 8;

// The key of the kind in section "Dateiablage" ("kvn" ... "att"); "" for a
// kind outside 0 to 7.
std::string_view DateiablageSchluessel(int art);

// The folder stored for the kind, as stored ("" when none is set or the kind
// is not 0 to 7); no check that it exists, no separator added or removed.
std::string GetDateiablagePfad(int art);

// A folder text of the settings as a folder of this system: backslashes are
// separators and a drive root stands for the config folder.
std::filesystem::path AblageOrdner(std::string_view gespeichert);
