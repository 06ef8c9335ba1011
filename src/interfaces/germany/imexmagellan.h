#pragma once
// CImExMagellan: the export for the student administration program
// Magellan: three text files with a header line each, written into one
// folder: students "HoMagSchueler.txt", classes "HoMagKlassen.txt" and
// teachers "HoMagLehrer.txt". Columns are separated by ';'; texts are cut
// to the widths Magellan takes and enclosed in '"'.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "interfaces/imexdatei.h"

class CImExMagellan : public CImExFile {
public:
    CImExMagellan(char modus, std::filesystem::path pfad);

    using CImExFile::Open;
    // Opens the file and writes the header line of the record kind.
    int Open(int art) override;
    // The line of a student, class or teacher; a teacher whose short name
    // begins with '?' and other kinds write nothing. 0.
    int WriteRecord(CImExSatz& satz) override;

    // The text cut to its first `breite` characters.
    [[nodiscard]] static std::string Truncate(std::string_view text, int breite);
    // The file name of the record kind; empty for a kind without a file.
    [[nodiscard]] static std::string DateiName(int art);

private:
    void Text(const CImExSatz& satz, int feld, int breite, bool letzte = false);
    void Geschlecht(const CImExSatz& satz, int feld);
    void Datum(const CImExSatz& satz, int feld);
};

// Writes the three files into the folder (given with or without a final
// separator) and remembers it; a file that cannot be written shows its
// error and the folder, and the next file is still written. 0, or -1 when
// a file failed.
int MagellanExport(const std::string& ordner,
                   const std::function<void(int position, int von, int bis)>& fortschritt);
[[nodiscard]] std::string MagellanExportOrdner();
