#pragma once
// The interactive transfer of one kind of the generic DIF/ASCII files
// (CImExDif), without widgets: each kind's default file and caption, the
// path the file dialog starts with, and the transfer once separator, quote
// character and file are chosen. The commands that run it show the
// delimiter dialog and the file dialog (app/ui/difbefehle_ui.cpp).

#include <filesystem>
#include <string>

struct SDifArt {
    int art = 0;             // record kind
    const char* datei = "";  // default file
    int text = 0;            // caption text and line
    int zeile = 1;
};

// The kind's row; null for a kind the commands do not serve.
[[nodiscard]] const SDifArt* FindDifArt(int art);
// "Export DIF-Datei Lehrer", "Import DIF-Datei Ferien" ...
[[nodiscard]] std::string DifArtBeschriftung(const SDifArt& art, char modus);
// The default file in the folder of "Dateiablage"/"dif", or alone when
// that setting is empty.
[[nodiscard]] std::filesystem::path DifArtVorgabe(const SDifArt& art);

// The outcome of a transfer: the worker's result (0, or negative) and, for
// a failure, the file error's text.
struct SDifErgebnis {
    int ergebnis = 0;
    std::string fehler;
};

// Writes or reads the file with the separator and quote character: time
// requests are written as teachers, classes, rooms and subjects into one
// file; every other kind runs the worker for its kind.
SDifErgebnis DifArtAusfuehren(int art, char modus, const std::filesystem::path& datei, char trenner,
                              char begrenzer);
