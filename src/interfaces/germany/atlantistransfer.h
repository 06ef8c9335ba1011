#pragma once
// The transfers of the Atlantis sheet (command befehl::kAtlantis): the import of
// "ATLANHO.TXT", the export of "HOATLAN.TXT" and the statistics file
// "STDPLAN.TXT" in its Atlantis variant, with the paths they remember in
// section "Atlantis". The pages call them; they need no window.

#include <functional>
#include <string>

class IImportStatus;

namespace atlantis {
// Progress of a transfer: the position within the range von..bis.
using FortschrittFn = std::function<void(int position, int von, int bis)>;

[[nodiscard]] std::string ImportPfad();
[[nodiscard]] std::string ExportPfad();
[[nodiscard]] std::string StatistikOrdner();
}  // namespace atlantis

// Imports the file; 0, or the failed run's value.
int AtlantisImport(const std::string& pfad, IImportStatus* status, const atlantis::FortschrittFn& fortschritt);
// Writes the file; 0, or -1 after the file's error was shown.
int AtlantisExport(const std::string& pfad, IImportStatus* status, const atlantis::FortschrittFn& fortschritt);
// Writes "STDPLAN.TXT" with the Atlantis columns into the folder; 0, or -1
// after the file's error was shown.
int AtlantisStatistik(const std::string& ordner);
