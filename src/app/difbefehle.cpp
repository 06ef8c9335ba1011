#include "app/difbefehle.h"

#include <algorithm>
#include <array>

#include "app/vorlagen.h"
#include "base/dateiablage.h"
#include "base/texttabelle.h"
#include "interfaces/diffile.h"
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

constexpr int kTextExport = 16145;
constexpr int kTextImport = 16146;
constexpr int kTextAlleDateien = 8048;

}  // namespace

std::span<const SDifBefehl> DifBefehle() { return kDifBefehle; }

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
