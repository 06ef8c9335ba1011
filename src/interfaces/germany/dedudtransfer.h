#pragma once
// The transfers of the DedUD sheet (command befehl::kBayernDedUD): the import of DedUD's
// four files from one folder and the export of "STDPLAN.TXT", with the
// folders and options they remember in section "DedUD". The pages call
// them; they need no window.

#include <string>

namespace dedud {
[[nodiscard]] std::string ImportOrdner();
[[nodiscard]] bool Ueberschreiben();
[[nodiscard]] std::string ExportOrdner();
[[nodiscard]] bool AutoKopplung();
[[nodiscard]] bool Atlantis();
// The export page's prefix of the coupling codes: empty, or a letter A-Z
// or a-z first; otherwise warning 40306.1 and false.
[[nodiscard]] bool PrefixPruefen(const std::string& prefix);
}  // namespace dedud

// Reads "STDLEHR.TXT", "STDFACH.TXT", "STDKLAS.TXT" and "STDPLAN.TXT" of the
// folder in this order; a file that fails shows its error and the next one
// is read. Afterwards no lesson keeps a foreign key or an alias of its own.
// 0, or the value of the last run that failed.
int DedUDImport(const std::string& ordner, bool ueberschreiben);
// Writes "STDPLAN.TXT" into the folder; 0, or -1 after the file's error
// was shown.
int DedUDExport(const std::string& ordner, bool autoKopplung, const std::string& prefix, bool atlantis);
// The same without remembering anything (the Atlantis statistics page).
int StdplanExport(const std::string& ordner, bool autoKopplung, const std::string& prefix, bool atlantis);
