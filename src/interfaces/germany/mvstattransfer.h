#pragma once
// The transfers of the MV statistics sheet (command befehl::kMvStatistik): the import of
// the teacher, class, student and catalogue files of a folder with the
// matching of their entries, and the export of the lesson units and of the
// students' units into a folder, with the choices they remember in section
// "MVStat". The pages call them; they need no window.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/germany/imexmvstat.h"
#include "interfaces/imexbase.h"

class CDiagItemList;

namespace mvstat {

// The import's four parts in their order: teachers, classes, students,
// subjects.
inline constexpr int kTeile = 4;

struct ImportAuswahl {
    std::string ordner;
    std::array<bool, kTeile> an{true, true, true, true};
    std::array<std::string, kTeile> dateien;  // names in the folder; empty: the part is skipped
};

struct ExportAuswahl {
    std::string ordner;
    bool einheiten = true;
    bool schueler = true;
    std::string dateiEinheiten = "Unterrichtseinheiten.xml";
    std::string dateiSchueler = "Unterrichtseinheiten.Schueler.xml";
};

// The remembered choices ("Importpath", "ImpLe", "ImpKl", "ImpSt", "ImpFa";
// "Exportpath", "FilenameExpUE", "FilenameExpUEStud", "ExpUE",
// "ExpUEStud"); the import's file names are left empty.
[[nodiscard]] ImportAuswahl ImportGespeichert();
[[nodiscard]] ExportAuswahl ExportGespeichert();

// The file patterns of the four parts.
[[nodiscard]] std::string_view DateiMuster(int teil);
// For each part the name of the first file of the folder that matches its
// pattern ("*Lehrer.xml", "*Klassen.xml", "*Schueler.xml", "*kataloge.xml",
// letters of either case), the folder listed in the order of the names;
// empty where none matches.
[[nodiscard]] std::array<std::string, kTeile> OrdnerDateien(const std::string& ordner);

// The text of a result code.
[[nodiscard]] std::string ErgebnisText(int code);

}  // namespace mvstat

// Saves the choices and imports the chosen parts in their order; a part
// that fails shows its heading and the code's text and the others still
// run. The matching shows each file's entries (without it nothing is taken
// over). 0, or the code of the last part that failed.
int MVStatImport(const mvstat::ImportAuswahl& auswahl, const MVStatAbgleichFn& abgleich,
                 const CImExBase::FortschrittFn& fortschritt = {}, const CImExBase::SanduhrFn& sanduhr = {});

// Opens the diagnosis window (key 77) with the problems, which it takes;
// an empty list closes the windows of that key instead.
using MVStatDiagFn = std::function<void(std::unique_ptr<CDiagItemList>& liste)>;

// Saves the choices, builds the units and writes the chosen files; a file
// that fails shows its heading and the code's text and the other is still
// written. With both files off nothing happens. 0, or the code of the last
// file that failed.
int MVStatExport(const mvstat::ExportAuswahl& auswahl, const MVStatDiagFn& diagnose,
                 const CImExBase::FortschrittFn& fortschritt = {}, const CImExBase::SanduhrFn& sanduhr = {});
