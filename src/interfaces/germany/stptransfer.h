#pragma once
// The transfers of the school-data transfer sheet (command befehl::kSchuldatentransfer): the
// import of "STFHO.TXT" in the main or the curriculum-program layout and the
// export of "HOSTF.TXT", with the files and options they remember in section
// "StpTransfer", and where Magellan's synchronisation program lies. The
// pages call them; they need no window.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class IImportStatus;

namespace stptransfer {
// Progress of a transfer: the position within the range von..bis.
using FortschrittFn = std::function<void(int position, int von, int bis)>;

[[nodiscard]] std::string ImportPfad();
[[nodiscard]] std::string ExportPfad();
// "FachPos": the column of the subject in "U1" lines; 7 outside 0..50.
[[nodiscard]] int FachSpalte();
// Teacher values are summed into the teacher: always for a school of
// Bremen, otherwise when "WertImport" is 1.
[[nodiscard]] bool WertImport();

// Magellan's program folder: the setting "BinFolder" of section "MAGELLAN"
// of the program profile, which the program only reads. 0 with the folder,
// -1 (and an empty text) while it is not set.
int GetMagellanBinFolder(std::string& ordner);
// Magellan's synchronisation program "MagSDTFSync" in that folder; none
// while the folder is not set.
[[nodiscard]] std::optional<std::filesystem::path> MagellanProgramm();
}  // namespace stptransfer

// Imports the file (`curriculum`: the layout of the curriculum program).
// A file that cannot be read shows its error and the file's name. 0, or
// the failed run's value.
int StpTransferImport(const std::string& pfad, bool curriculum, IImportStatus* status,
                      const stptransfer::FortschrittFn& fortschritt);
// Writes the file; 0, or -1 after the file's error was shown.
int StpTransferExport(const std::string& pfad, IImportStatus* status, const stptransfer::FortschrittFn& fortschritt);
