#include "interfaces/austria/pdakdatei.h"

#include <string_view>

#include "base/happ.h"
#include "base/textrand.h"
#include "interfaces/dateifehler.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/spaltenlesen.h"

namespace {

constexpr int kPdakProfil = 1;
constexpr std::string_view kPdakSektion = "AT-PDAK";
constexpr std::string_view kPdakVorgabe = "PDAK.TXT";

}  // namespace

int CPdakDatei::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    const std::string tag = Spalte(1);
    const std::string schluessel = Spalte(2);
    if (tag == "LE") {
        // One line per teacher, named by its key.
        if (ElementSchluesselPruefen(kImExLehrer, 2, schluessel) < 0) return -1;
        satz.SetSatzArt(kImExLehrer);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        SpaltenInFelder(*this, satz, {{CElFeld::Name, 2}, {CElFeld::Langname, 3}, {CLeFeld::Vorname, 4},
                                      {CLeFeld::Titel, 5}});
    } else if (tag == "UN") {
        // The lesson is found by its foreign key.
        satz.SetSatzArt(kImExUntZeile);
        satz.SetZeile(1, schluessel, CImExSatz::kFeldErsetzen);
        satz.SetFeld(CUntFeld::Alias, Getrimmt(schluessel));
        SpaltenInFelder(*this, satz, {{CUntFeld::Nummer, 2}, {CUntFeld::Klasse, 3}, {CUntFeld::Lehrer, 4},
                                      {CUntFeld::Fach, 5}, {CUntFeld::Wochenstunden, 6}, {CUntFeld::WunschRaum, 7},
                                      {CUntFeld::Text, 8}});
    } else {
        satz.Reset();
    }
    return 0;
}

namespace pdak {
std::string ImportDatei()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kPdakSektion, "Importpath", kPdakVorgabe, kPdakProfil)
                          : std::string(kPdakVorgabe);
}
}  // namespace pdak

int PdakImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kPdakSektion, "Importpath", datei, kPdakProfil);
    CPdakDatei worker(CImExBase::kImport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.InitProgress(0, 100, 1);
    if (worker.Run(0, 1, 0) < 0) {
        // Refused lines are named in the message list.
        if (worker.GetAblehnungen() == 0) ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    return 0;
}
