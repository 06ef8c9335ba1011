#pragma once
// The commands of Import/Export that write and read the classic DIF/ASCII
// files of the KVU series, without widgets: which file each command
// handles, the caption of its dialogs, the file dialog's set-up and the
// transfer itself.

#include <filesystem>
#include <span>
#include <string>

struct CDateiAuswahl;

struct SDifBefehl {
    int befehl = 0;
    const char* datei = "";  // default file name
    int titel = 0;           // title text (line 1) after "Export DIF-Datei" / "Import DIF-Datei"
    char art = 0;            // kind letter of the element list; 'U' the lesson list
    bool stundenplan = false;  // the lesson list as timetable
    bool import = false;
};

// The twelve commands, exports first.
[[nodiscard]] std::span<const SDifBefehl> DifBefehle();
// The command's row; null for another number.
[[nodiscard]] const SDifBefehl* FindDifBefehl(int befehl);
// "Export DIF-Datei Klassen", "Import DIF-Datei Räume" ...
[[nodiscard]] std::string DifBeschriftung(const SDifBefehl& befehl);
// The save or open dialog: caption as above, filters "<caption> (*.TXT)"
// and all files, preset with the folder of "Dateiablage"/"dif" (when set)
// and the default file name.
[[nodiscard]] CDateiAuswahl DifDateiAuswahl(const SDifBefehl& befehl);
// Writes or reads the file with the separator and quote character given:
// 0, or -1 after message 42.1 when the file could not be reached.
int DifBefehlAusfuehren(const SDifBefehl& befehl, const std::filesystem::path& pfad, char trenner, char begrenzer);
