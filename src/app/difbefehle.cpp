#include "app/difbefehle.h"

#include <algorithm>
#include <array>

#include "document/vorlagen.h"
#include "base/dateiablage.h"
#include "base/texttabelle.h"
#include "interfaces/diffile.h"
#include "interfaces/difschnittstelle.h"
#include "model/daten.h"
#include "model/untliste.h"

namespace {

// clang-format off
constexpr std::array kDifBefehle{
    SDifBefehl{30041, "KVU003.TXT", 16152, 'K', false, false},
    SDifBefehl{30043, "KVU005.TXT", 16155, 'R', false, false},
    SDifBefehl{30044, "KVU006.TXT", 16151, 'F', false, false},
    SDifBefehl{30045, "KVU002.TXT", 16158, 'U', false, false},
    SDifBefehl{30046, "KVU001.TXT", 16157, 'U', true,  false},
    SDifBefehl{30047, "KVU007.TXT", 16150, 'M', false, false},
    SDifBefehl{30049, "KVU009.TXT", 16156, 'H', false, false},
    SDifBefehl{30050, "KVU003.TXT", 16152, 'K', false, true},
    SDifBefehl{30052, "KVU005.TXT", 16155, 'R', false, true},
    SDifBefehl{30053, "KVU006.TXT", 16151, 'F', false, true},
    SDifBefehl{30054, "KVU002.TXT", 16158, 'U', false, true},
    SDifBefehl{30055, "KVU007.TXT", 16150, 'M', false, true},
};
// clang-format on

// clang-format off
constexpr std::array kDifArtBefehle{
    SDifArtBefehl{30042, 3, 'E'},  SDifArtBefehl{30051, 3, 'I'},
    SDifArtBefehl{30048, 15, 'E'}, SDifArtBefehl{30223, 15, 'I'},
    SDifArtBefehl{30087, 10, 'E'}, SDifArtBefehl{30088, 10, 'I'},
    SDifArtBefehl{30098, 18, 'E'}, SDifArtBefehl{30099, 18, 'I'},
    SDifArtBefehl{30114, 20, 'E'}, SDifArtBefehl{30116, 20, 'I'},
    SDifArtBefehl{30115, 21, 'E'}, SDifArtBefehl{30132, 22, 'E'},
    SDifArtBefehl{30128, 24, 'E'}, SDifArtBefehl{30129, 24, 'I'},
    SDifArtBefehl{30142, 25, 'E'}, SDifArtBefehl{30141, 25, 'I'},
    SDifArtBefehl{30181, 31, 'E'}, SDifArtBefehl{30230, 31, 'I'},
    SDifArtBefehl{30226, 16, 'E'}, SDifArtBefehl{30225, 16, 'I'},
    SDifArtBefehl{30228, 29, 'E'}, SDifArtBefehl{30193, 29, 'I'}, SDifArtBefehl{30229, 29, 'I'},
};
// clang-format on

constexpr int kTextExport = 16145;
constexpr int kTextImport = 16146;
constexpr int kTextAlleDateien = 8048;
constexpr int kTextTextdateien = 9077;

}  // namespace

std::span<const SDifBefehl> DifBefehle() { return kDifBefehle; }

std::span<const SDifArtBefehl> DifArtBefehle() { return kDifArtBefehle; }

CDateiAuswahl DifArtDateiAuswahl(const SDifArt& art, char modus)
{
    const bool import = modus != 'E';
    CDateiAuswahl auswahl;
    auswahl.oeffnen = import;
    auswahl.flags =
        kOfnPfadMussExistieren | kOfnNurLesenVerbergen | (import ? kOfnDateiMussExistieren : kOfnUeberschreibenFragen);
    auswahl.titel = DifArtBeschriftung(art, modus);
    auswahl.filter = {CDateiFilter{LinguaText(kTextTextdateien, 1), "*.TXT"},
                      CDateiFilter{LinguaText(kTextAlleDateien, 2), "*.*"}};
    auswahl.standardEndung = "TXT";
    const std::filesystem::path vorgabe = DifArtVorgabe(art);
    auswahl.dateiName = vorgabe.filename().string();
    if (vorgabe.has_parent_path()) auswahl.startOrdner = vorgabe.parent_path();
    return auswahl;
}

const SDifBefehl* FindDifBefehl(int befehl)
{
    const auto* it = std::find_if(kDifBefehle.begin(), kDifBefehle.end(),
                                  [befehl](const SDifBefehl& b) { return b.befehl == befehl; });
    return it != kDifBefehle.end() ? &*it : nullptr;
}

std::string DifBeschriftung(const SDifBefehl& befehl)
{
    return LinguaText(befehl.import ? kTextImport : kTextExport, 1) + " " + LinguaText(befehl.titel, 1);
}

CDateiAuswahl DifDateiAuswahl(const SDifBefehl& befehl)
{
    CDateiAuswahl auswahl;
    auswahl.oeffnen = befehl.import;
    auswahl.flags = kOfnPfadMussExistieren | kOfnNurLesenVerbergen |
                    (befehl.import ? kOfnDateiMussExistieren : kOfnUeberschreibenFragen);
    auswahl.titel = DifBeschriftung(befehl);
    auswahl.filter = {CDateiFilter{auswahl.titel + " (*.TXT)", "*.TXT"},
                      CDateiFilter{LinguaText(kTextAlleDateien, 2), "*.*"}};
    auswahl.standardEndung = "TXT";
    auswahl.dateiName = befehl.datei;
    if (const std::string ordner = GetDateiablagePfad(kAblageImEx); !ordner.empty())
        auswahl.startOrdner = AblageOrdner(ordner);
    return auswahl;
}

int DifBefehlAusfuehren(const SDifBefehl& befehl, const std::filesystem::path& pfad, char trenner, char begrenzer)
{
    CDifFile datei(befehl.import ? CImExFile::kImport : CImExFile::kExport, pfad);
    datei.SetTrennzeichen(trenner, begrenzer);
    if (befehl.art == 'U') {
        datei.SetUntListe(&TheUntListe(), befehl.stundenplan ? CDifFile::kStundenplan : 0);
    } else {
        datei.SetElListe(TheDaten().GetListe(befehl.art));
    }
    return befehl.import ? datei.Import() : datei.Export();
}
