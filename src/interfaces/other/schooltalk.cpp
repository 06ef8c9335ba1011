#include "interfaces/other/schooltalk.h"

#include <cstdio>
#include <string_view>

#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/helfertexte.h"
#include "base/programm.h"
#include "base/schuljahrbasis.h"
#include "base/statusleiste.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "model/modellglobale.h"
#include "views/griddruck.h"

namespace {

constexpr int kSchoolTalkProfil = 1;
constexpr std::string_view kSchoolTalkSektion = "SchoolTalk";
constexpr std::string_view kSchoolTalkVorgabe = "c:\\schooltalk\\kvu014.txt";
constexpr int kSchoolTalkStatusText = 16163;

std::string SchoolTalkHeute()
{
    const CDatum& heute = AktuellesSchuljahr().m_Heute;
    if (heute.IsEmpty()) return std::string(8, ' ');
    char text[16];
    std::snprintf(text, sizeof text, "%.8d", heute.GetYmd());
    return text;
}

std::string SchoolTalkGross(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void SchoolTalkLauf(CImExSchoolTalk& worker, const std::string& datei)
{
    worker.SetFileName(InterfaceDatei(datei));
    // A file that cannot be opened is passed over without a message.
    worker.Run(kImExVertretung, 1, 0);
}

}  // namespace

CImExSchoolTalk::CImExSchoolTalk(std::filesystem::path pfad, bool nurAktuelle)
    : CImExDif(kImExVertretung, kExport, std::move(pfad)), m_bNurAktuelle(nurAktuelle), m_strHeute(SchoolTalkHeute())
{
    SetTrennzeichen(',', '"');
}

int CImExSchoolTalk::WriteRecord(CImExSatz& satz)
{
    if (m_bNurAktuelle && satz.GetFeld(CVertretungFeld::Datum) < m_strHeute) return 0;
    return CImExDif::WriteRecord(satz);
}

int SchoolTalkExport(const std::string& ansicht)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return 0;
    const std::string format = app->GetSettingString(kSchoolTalkSektion, "Format", {}, kSchoolTalkProfil);
    if (format.empty() || SchoolTalkGross(format) != SchoolTalkGross(ansicht)) return 0;
    std::string pfad = app->GetSettingString(kSchoolTalkSektion, "exportpath", kSchoolTalkVorgabe, kSchoolTalkProfil);
    const bool mehrere = !pfad.empty() && pfad.find(',') != std::string::npos;
    if (pfad.empty()) {
        pfad = GetDateiablagePfad(kAblageImEx);
        if (!pfad.empty()) {
            if (pfad.back() != '\\') pfad += '\\';
            pfad += "KVU014.TXT";
        }
    }
    const bool nurAktuelle = app->GetSettingInt(kSchoolTalkSektion, "aktuell", 1, kSchoolTalkProfil) == 1;
    CStatusLeiste* leiste = GetModellStatusLeiste();
    if (leiste != nullptr) leiste->SetPaneTextId(kSchoolTalkStatusText, 2, 0);
    CImExSchoolTalk worker(InterfaceDatei(pfad), nurAktuelle);
    if (mehrere) {
        for (int n = 1;; ++n) {
            const std::string datei = GetField(pfad, n, ',');
            if (datei.empty()) break;
            SchoolTalkLauf(worker, datei);
        }
    } else {
        SchoolTalkLauf(worker, pfad);
    }
    ShowAlert(leiste, {}, 0);
    return 0;
}

void SchoolTalkAnmelden() { TheDienste().SetFn<GridDruckExportHaken>(&SchoolTalkExport); }
