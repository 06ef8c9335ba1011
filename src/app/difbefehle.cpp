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
    SDifBefehl{befehl::kDifExportKlassen, "KVU003.TXT", 16152, 'K', false, false},
    SDifBefehl{befehl::kDifExportRaeume, "KVU005.TXT", 16155, 'R', false, false},
    SDifBefehl{befehl::kDifExportFaecher, "KVU006.TXT", 16151, 'F', false, false},
    SDifBefehl{befehl::kDifExportUnterricht, "KVU002.TXT", 16158, 'U', false, false},
    SDifBefehl{befehl::kDifExportStundenplan, "KVU001.TXT", 16157, 'U', true,  false},
    SDifBefehl{befehl::kDifExportAbteilungen, "KVU007.TXT", 16150, 'M', false, false},
    SDifBefehl{befehl::kDifExportPausenaufsichten, "KVU009.TXT", 16156, 'H', false, false},
    SDifBefehl{befehl::kDifImportKlassen, "KVU003.TXT", 16152, 'K', false, true},
    SDifBefehl{befehl::kDifImportRaeume, "KVU005.TXT", 16155, 'R', false, true},
    SDifBefehl{befehl::kDifImportFaecher, "KVU006.TXT", 16151, 'F', false, true},
    SDifBefehl{befehl::kDifImportUnterricht, "KVU002.TXT", 16158, 'U', false, true},
    SDifBefehl{befehl::kDifImportAbteilungen, "KVU007.TXT", 16150, 'M', false, true},
};
// clang-format on

// clang-format off
constexpr std::array kDifArtBefehle{
    SDifArtBefehl{befehl::kDifExportLehrer, 3, 'E'},  SDifArtBefehl{befehl::kDifImportLehrer, 3, 'I'},
    SDifArtBefehl{befehl::kDifExportLehrbefaehigung, 15, 'E'}, SDifArtBefehl{befehl::kDifImportLehrbefaehigung, 15, 'I'},
    SDifArtBefehl{befehl::kDifExportStudenten, 10, 'E'}, SDifArtBefehl{befehl::kDifImportStudenten, 10, 'I'},
    SDifArtBefehl{befehl::kDifExportStundentafel, 18, 'E'}, SDifArtBefehl{befehl::kDifImportStundentafel, 18, 'I'},
    SDifArtBefehl{befehl::kDifExportAbsenzgruende, 20, 'E'}, SDifArtBefehl{befehl::kDifImportAbsenzgruende, 20, 'I'},
    SDifArtBefehl{befehl::kDifExportAbsenzen, 21, 'E'}, SDifArtBefehl{befehl::kDifExportVertretungen, 22, 'E'},
    SDifArtBefehl{befehl::kDifExportKurswahl, 24, 'E'}, SDifArtBefehl{befehl::kDifImportKurswahl, 24, 'I'},
    SDifArtBefehl{befehl::kDifExportZeitwuensche, 25, 'E'}, SDifArtBefehl{befehl::kDifImportZeitwuensche, 25, 'I'},
    SDifArtBefehl{befehl::kDifExportKlausuren, 31, 'E'}, SDifArtBefehl{befehl::kDifImportKlausuren, 31, 'I'},
    SDifArtBefehl{befehl::kDifExportFerien, 16, 'E'}, SDifArtBefehl{befehl::kDifImportFerien, 16, 'I'},
    SDifArtBefehl{befehl::kDifExportUnterrichtsfolgen, 29, 'E'}, SDifArtBefehl{befehl::kDifImportUnterrichtsfolge, 29, 'I'}, SDifArtBefehl{befehl::kDifImportUnterrichtsfolgen, 29, 'I'},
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
