#pragma once
// The roads of the four E-Stat pages, without a window: the import of the
// value package, of a correction package and of the school administration's
// student file, and the export of the statistics package. A page hands
// over what it shows (file or folder, its switches) and the callbacks of
// its progress bar and info line; each road builds its own worker for the
// run, keeps the page's settings, copies what it reads into the E-Stat data
// folder, records the copy in "estat.ini" and logs the run in "estat.log".

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/imexbase.h"

class CDatenabgleichEintrag;

// The settings of the pages: section "BW-EStat" of the program profile.
namespace estatlauf {
inline constexpr std::string_view kSektion = "BW-EStat";
inline constexpr std::string_view kImportPfad = "Importpath";
inline constexpr std::string_view kKorrekturPfad = "Korrekturpath";
inline constexpr std::string_view kStudentenPfad = "ImportStudpath";
inline constexpr std::string_view kExportPfad = "Exportpath";
inline constexpr std::string_view kFachFilter = "FachFilter";
inline constexpr std::string_view kDebug = "debug";
inline constexpr std::string_view kKorrekturVorgabe = "svn_*.zip";
}  // namespace estatlauf

// The key word with the school number appended when there is one.
[[nodiscard]] std::string EStatSchluessel(std::string_view wort);
// A value of the section (store 1); the default without an application.
[[nodiscard]] std::string EStatEinstellung(std::string_view schluessel, std::string_view vorgabe = {});
[[nodiscard]] int EStatEinstellungInt(std::string_view schluessel, int vorgabe);

// What every road gets from its page.
struct SEStatSeitenLauf {
    CImExBase::FortschrittFn fortschritt;
    // The step being worked on, for the page's info line.
    std::function<void(const std::string&)> info;
    // The local time of the run; empty: the machine's clock.
    std::function<std::tm()> uhr;
    // The matching dialog of an import over the entries of one kind: true
    // when confirmed. Empty: the matching runs automatically.
    std::function<bool(const std::vector<CDatenabgleichEintrag*>& eintraege)> abgleich;
};

// The value-package page: the file (an "ese" or "zip" archive is unpacked
// and its XML file read instead) and the three import options.
struct SEStatWertepaketLauf : SEStatSeitenLauf {
    std::string datei;
    int stundentafelnAnlegen = 0;
    int befaehigungenAnlegen = 0;
    int nurSchulzweig = 0;
};
// 0 or the import's result; -1 when the file cannot be loaded or the
// school type names no school branch (no log line then).
int EStatWertepaketImport(SEStatWertepaketLauf lauf);

// The correction page: the result of the correction import; -1 when the
// file cannot be loaded.
int EStatKorrekturImport(std::string datei, const SEStatSeitenLauf& seite);
// The student page: classes, then students of the file; the students'
// result, -1 when the file cannot be loaded.
int EStatSchuelerImport(std::string datei, const SEStatSeitenLauf& seite);
// The correction page's button in debug mode: the teachers' permanent ids
// go.
void EStatPermanenteIdsLoeschen();

// The export page: the folder and the students switch.
struct SEStatExportLauf : SEStatSeitenLauf {
    std::string ordner;
    int mitStudenten = 1;
};
// The statistics package: the result of writing the document, or of
// creating it when that failed.
int EStatStatistikExport(const SEStatExportLauf& lauf);

// The package's base name: "svn_svsw_" + the office id filled with zeros to
// eight characters + "_" + the date as "%Y%m%d". Empty when the id holds
// anything but digits.
[[nodiscard]] std::string EStatPaketName(std::string_view dienststelle, const std::tm& datum);

// An "ese" or "zip" file (the last three characters, any case).
[[nodiscard]] bool EStatIstArchiv(std::string_view datei);
