#pragma once
// The commands of Import/Export that write and read the DIF/ASCII files of
// the KVU series, without widgets: their numbers and records, which file
// each command handles, the caption of its dialogs, the file dialog's set-up
// and the transfer itself.
// The classic files have a row of SDifBefehl each; the files of the generic
// interface (interfaces/difschnittstelle.h) a row of SDifArtBefehl.

#include <filesystem>
#include <span>
#include <string>

struct CDateiAuswahl;
struct SBefehl;

// The commands' numbers (the menu items of DIF-Export and DIF-Import).
namespace befehl {
inline constexpr int kDifExportKlassen = 30041;
inline constexpr int kDifExportLehrer = 30042;
inline constexpr int kDifExportRaeume = 30043;
inline constexpr int kDifExportFaecher = 30044;
inline constexpr int kDifExportUnterricht = 30045;
inline constexpr int kDifExportStundenplan = 30046;
inline constexpr int kDifExportAbteilungen = 30047;
inline constexpr int kDifExportLehrbefaehigung = 30048;
inline constexpr int kDifExportPausenaufsichten = 30049;
inline constexpr int kDifImportKlassen = 30050;
inline constexpr int kDifImportLehrer = 30051;
inline constexpr int kDifImportRaeume = 30052;
inline constexpr int kDifImportFaecher = 30053;
inline constexpr int kDifImportUnterricht = 30054;
inline constexpr int kDifImportAbteilungen = 30055;
inline constexpr int kDifExportStudenten = 30087;
inline constexpr int kDifImportStudenten = 30088;
inline constexpr int kDifExportStundentafel = 30098;
inline constexpr int kDifImportStundentafel = 30099;
inline constexpr int kDifExportAbsenzgruende = 30114;
inline constexpr int kDifExportAbsenzen = 30115;
inline constexpr int kDifImportAbsenzgruende = 30116;
inline constexpr int kDifExportKurswahl = 30128;
inline constexpr int kDifImportKurswahl = 30129;
inline constexpr int kDifExportVertretungen = 30132;
inline constexpr int kDifImportZeitwuensche = 30141;
inline constexpr int kDifExportZeitwuensche = 30142;
inline constexpr int kDifExportKlausuren = 30181;
inline constexpr int kDifImportUnterrichtsfolge = 30193;
inline constexpr int kDifImportLehrbefaehigung = 30223;
inline constexpr int kDifImportFerien = 30225;
inline constexpr int kDifExportFerien = 30226;
inline constexpr int kDifExportUnterrichtsfolgen = 30228;
inline constexpr int kDifImportUnterrichtsfolgen = 30229;
inline constexpr int kDifImportKlausuren = 30230;
}  // namespace befehl

// The commands' records, which CAppModul hands over.
[[nodiscard]] std::span<const SBefehl> DifMenueBefehle();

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
// The twenty-three commands (the timetable's generic export is the
// timetable's command with the Ctrl key held, kDifStundenplanStrg).
[[nodiscard]] std::span<const SDifArtBefehl> DifArtBefehle();
inline constexpr SDifArtBefehl kDifStundenplanStrg{befehl::kDifExportStundenplan, 11, 'E'};
// The save or open dialog of a kind: its caption as title, filters "Text
// files (*.TXT)" and all files, preset with the kind's default path.
struct SDifArt;
[[nodiscard]] CDateiAuswahl DifArtDateiAuswahl(const SDifArt& art, char modus);
