#include "interfaces/difschnittstelle.h"

#include <algorithm>
#include <array>

#include "base/dateiablage.h"
#include "base/texttabelle.h"
#include "interfaces/imexdif.h"
#include "interfaces/imexsatz.h"

namespace difschnittstelle {

// clang-format off
constexpr std::array kArten{
    SDifArt{kImExLehrer,          "KVU004.TXT", 1052,  2},
    SDifArt{kImExStudent,         "KVU010.TXT", 6019,  3},
    SDifArt{kImExStunde,          "KVU001.TXT", 8002,  1},
    SDifArt{kImExLehrbefaehigung, "KVU008.TXT", 40170, 7},
    SDifArt{kImExFerien,          "KVU018.TXT", 6026,  1},
    SDifArt{kImExStTafel,         "KVU011.TXT", 11208, 1},
    SDifArt{20,                   "KVU012.TXT", 22102, 1},
    SDifArt{kImExAbsenz,          "KVU013.TXT", 22101, 1},
    SDifArt{kImExVertretung,      "KVU014.TXT", 22103, 1},
    SDifArt{kImExKurswahl,        "KVU015.TXT", 40630, 1},
    SDifArt{kImExZeitwunschLehrer,"KVU016.TXT", 6600,  1},
    SDifArt{kImExUntFolg,         "KVU019.TXT", 11503, 1},
    SDifArt{kImExKlausur,         "KVU017.TXT", 49546, 1},
};
// clang-format on

constexpr int kTextExport = 16145;
constexpr int kTextImport = 16146;

}  // namespace difschnittstelle

const SDifArt* FindDifArt(int art)
{
    const auto& arten = difschnittstelle::kArten;
    const auto* it = std::find_if(arten.begin(), arten.end(), [art](const SDifArt& a) { return a.art == art; });
    return it != arten.end() ? &*it : nullptr;
}

std::string DifArtBeschriftung(const SDifArt& art, char modus)
{
    const int text = modus == CImExDif::kExport ? difschnittstelle::kTextExport : difschnittstelle::kTextImport;
    return LinguaText(text, 1) + " " + LinguaText(art.text, art.zeile);
}

std::filesystem::path DifArtVorgabe(const SDifArt& art)
{
    const std::string ordner = GetDateiablagePfad(kAblageImEx);
    if (ordner.empty()) return art.datei;
    return AblageOrdner(ordner) / art.datei;
}

SDifErgebnis DifArtAusfuehren(int art, char modus, const std::filesystem::path& datei, char trenner, char begrenzer)
{
    CImExDif worker(art, modus, datei);
    worker.SetTrennzeichen(trenner, begrenzer);
    SDifErgebnis ergebnis;
    if (modus == CImExDif::kExport && art == kImExZeitwunschLehrer) {
        ergebnis.ergebnis = worker.Open(art);
        if (ergebnis.ergebnis >= 0) {
            for (int zeitwunsch = kImExZeitwunschLehrer; zeitwunsch <= kImExZeitwunschFach; ++zeitwunsch) {
                ergebnis.ergebnis = worker.ExportLoop(zeitwunsch, 1, 0);
                if (ergebnis.ergebnis < 0) break;
            }
            // A file that cannot be written is no success either.
            const int geschlossen = worker.Close();
            if (ergebnis.ergebnis >= 0) ergebnis.ergebnis = geschlossen;
        }
    } else {
        ergebnis.ergebnis = worker.Run(art, 1, 0);
    }
    if (ergebnis.ergebnis < 0) ergebnis.fehler = worker.GetFehlerText();
    return ergebnis;
}
