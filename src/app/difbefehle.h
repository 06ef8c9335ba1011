#pragma once
// The commands of Import/Export that write and read the DIF/ASCII files of
// the KVU series, without widgets: which file each command handles, the
// caption of its dialogs, the file dialog's set-up and the transfer itself.
// The classic files have a row of SDifBefehl each; the files of the generic
// interface (interfaces/difschnittstelle.h) a row of SDifArtBefehl.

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

// A command of the generic interface: the record kind and the direction.
struct SDifArtBefehl {
    int befehl = 0;
    int art = 0;
    char modus = 0;  // 'E' export, 'I' import
};
// The twenty-three commands (the timetable's generic export is 30046 with
// the Ctrl key held, kDifStundenplanStrg).
[[nodiscard]] std::span<const SDifArtBefehl> DifArtBefehle();
inline constexpr SDifArtBefehl kDifStundenplanStrg{30046, 11, 'E'};
// The save or open dialog of a kind: its caption as title, filters "Text
// files (*.TXT)" and all files, preset with the kind's default path.
struct SDifArt;
[[nodiscard]] CDateiAuswahl DifArtDateiAuswahl(const SDifArt& art, char modus);
