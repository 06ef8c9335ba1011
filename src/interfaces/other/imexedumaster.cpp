#include "interfaces/other/imexedumaster.h"

#include <array>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"

namespace {

constexpr int kEduMasterProfil = 1;
constexpr std::string_view kEduMasterSektion = "EduMaster";

}  // namespace

int CEduMasterExport::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) == kImExLehrer) {
        m_strZeile.clear();
        for (const std::string_view feld : {std::string_view("TE"), std::string_view("1")}) AppendFeld(m_strZeile, feld, 0, 0);
        constexpr std::array<CImExFeld, 3> kFelder{CElFeld::Langname, CLeFeld::Vorname, CLeFeld::PersonalNr};
        for (const CImExFeld n : kFelder) AppendFeld(m_strZeile, satz.GetFeld(n), 0, 0);
        AppendFeld(m_strZeile, satz.GetFeld(CElFeld::Text), 0, 1);
    }
    return CImExFile::WriteRecord(satz);
}

namespace edumaster {
std::string ExportDatei()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kEduMasterSektion, "Exportpath", "ho_em.txt", kEduMasterProfil)
                          : std::string("ho_em.txt");
}
}  // namespace edumaster

int EduMasterExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kEduMasterSektion, "Exportpath", datei, kEduMasterProfil);
    CEduMasterExport worker(InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    if (worker.Open() < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return 0;
    }
    CImExSatz satz(kImExLehrer);
    worker.InitProgress(0, satz.Count(), 1);
    const int ergebnis = worker.ExportLoop(kImExLehrer, 0, 1);
    if (worker.Close() < 0) {
        ShowMeldung(0, worker.GetFehlerText(), 0, datei);
        return 0;
    }
    return ergebnis;
}
