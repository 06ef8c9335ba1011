#include "interfaces/austria/pdakdatei.h"

#include <string_view>

#include "base/happ.h"
#include "base/textrand.h"
#include "interfaces/dateifehler.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"

namespace {

constexpr int kPdakProfil = 1;
constexpr std::string_view kPdakSektion = "AT-PDAK";
constexpr std::string_view kPdakVorgabe = "PDAK.TXT";

}  // namespace

int CPdakDatei::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    const auto spalte = [this](int n) {
        std::string text;
        GetFeld(n, text);
        return text;
    };
    const std::string tag = spalte(1);
    const std::string schluessel = spalte(2);
    if (tag == "LE") {
        satz.SetSatzArt(kImExLehrer);
        satz.SetZeile(0, schluessel, CImExSatz::kFeldErsetzen);
        satz.SetFeld(0, schluessel);
        satz.SetFeld(5, spalte(3));
        satz.SetFeld(20, spalte(4));
        satz.SetFeld(21, spalte(5));
    } else if (tag == "UN") {
        satz.SetSatzArt(kImExUntZeile);
        satz.SetZeile(1, schluessel, CImExSatz::kFeldErsetzen);
        satz.SetFeld(0, schluessel);
        satz.SetFeld(3, Getrimmt(schluessel));
        satz.SetFeld(8, spalte(3));
        satz.SetFeld(9, spalte(4));
        satz.SetFeld(10, spalte(5));
        satz.SetFeld(5, spalte(6));
        satz.SetFeld(21, spalte(7));
        satz.SetFeld(23, spalte(8));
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
        ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    return 0;
}
