#pragma once
// CNrwMehrarbeitFile: the overtime accounting file of Nordrhein-Westfalen,
// comma-separated: a header line, then per teacher name, birth date,
// payroll number, hourly rate and six months of overtime, each as month,
// hours and marker.

#include <filesystem>
#include <string>

#include "interfaces/imexbase.h"
#include "interfaces/imexdatei.h"

class CNrwMehrarbeitFile : public CImExFile {
public:
    // The first exported month (1-12) and its four-digit year.
    CNrwMehrarbeitFile(std::filesystem::path pfad, int jahr, int monat);

    // A teacher's line; teachers with the attribute letter '-' write
    // nothing. Other kinds write the record's line. 0.
    int WriteRecord(CImExSatz& satz) override;
    int WriteKopf() { return WriteLine(Kopfzeile()); }

    [[nodiscard]] static std::string Kopfzeile();

private:
    int m_nJahr;
    int m_nMonat;
};

namespace nrwmehrarbeit {
// "Monat" (1-12, default 1) and "Exportpath" (the file, default "kvpnrw.txt").
[[nodiscard]] int Monat();
[[nodiscard]] std::string ExportDatei();
// The year of the chosen month within the current school year.
[[nodiscard]] int JahrDesMonats(int monat);
}  // namespace nrwmehrarbeit

// Keeps month and file and writes the file; a file that cannot be opened or
// written shows its error and the file name. 0, or the negative result.
int NrwMehrarbeitExport(const std::string& datei, int monat, const CImExBase::FortschrittFn& fortschritt = {});
