#include "interfaces/germany/imexnrwmehrarbeit.h"

#include <cstdio>
#include <string_view>

#include "base/happ.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "model/element.h"
#include "model/le.h"
#include "model/schuljahr.h"
#include "views/nrwmehrarbeit.h"

namespace {

constexpr int kNrwProfil = 1;
constexpr std::string_view kNrwSektion = "NRW_Mehrarbeit";
constexpr int kNrwMonate = 6;

std::string NrwFormat(const char* format, int a, int b = 0)
{
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// yyyymmdd as dd.mm.yyyy; empty stays empty.
std::string NrwGeburtsdatum(const std::string& ymd)
{
    if (ymd.size() != 8) return ymd;
    return ymd.substr(6, 2) + "." + ymd.substr(4, 2) + "." + ymd.substr(0, 4);
}

}  // namespace

CNrwMehrarbeitFile::CNrwMehrarbeitFile(std::filesystem::path pfad, int jahr, int monat)
    : CImExFile(kExport, std::move(pfad)), m_nJahr(jahr), m_nMonat(monat)
{
    SetTrennzeichen(',', '"');
}

std::string CNrwMehrarbeitFile::Kopfzeile()
{
    std::string kopf = "Langname,Vorname,Geburtsdatum,Personalnummer,Stundensatz,";
    for (int n = 1; n <= kNrwMonate; ++n) {
        const std::string nr = std::to_string(n);
        kopf += "Monat_" + nr + ",Stunden_" + nr + ",Merkmal_" + nr;
        if (n < kNrwMonate) kopf += ',';
    }
    return kopf;
}

int CNrwMehrarbeitFile::WriteRecord(CImExSatz& satz)
{
    if (satz.GetSatzArt(0) != kImExLehrer) return CImExFile::WriteRecord(satz);
    const auto* lehrer = static_cast<const CLe*>(static_cast<CElement*>(satz.m_pAktuell));
    m_strZeile.clear();
    if (lehrer == nullptr || HatElementMerkmal(lehrer, "-")) return 0;
    AppendFeld(m_strZeile, satz.GetFeld(CElFeld::Langname), 0, 0);
    AppendFeld(m_strZeile, satz.GetFeld(CLeFeld::Vorname), 0, 0);
    AppendFeld(m_strZeile, NrwGeburtsdatum(satz.GetFeld(CLeFeld::Geburtsdatum)), 0, 0);
    AppendFeld(m_strZeile, satz.GetFeld(CLeFeld::PersonalNr), 0, 0);
    const bool ohneSatz = (lehrer->m_nLeFlagsC & CLe::kStundensatzLeer) != 0;
    AppendFeld(m_strZeile, NrwFormat("%04d", ohneSatz ? 0 : lehrer->m_nStundensatz / 10), 0, 0);
    int monat = m_nMonat;
    int jahr = m_nJahr;
    for (int n = 1; n <= kNrwMonate; ++n) {
        int stunden = 0;
        char merkmal = ' ';
        NrwMonatsMehrarbeit(lehrer, monat, stunden, merkmal);
        AppendFeld(m_strZeile, NrwFormat("%02d%04d", monat, jahr), 0, 0);
        AppendFeld(m_strZeile, NrwFormat("%03d", stunden), 0, 0);
        AppendFeld(m_strZeile, merkmal == 'v' ? "v" : "", 0, n == kNrwMonate ? 1 : 0);
        if (++monat > 12) {
            monat = 1;
            ++jahr;
        }
    }
    return CImExFile::WriteRecord(satz);
}

namespace nrwmehrarbeit {
int Monat()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(kNrwSektion, "Monat", 1, kNrwProfil) : 1;
}

std::string ExportDatei()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kNrwSektion, "Exportpath", "kvpnrw.txt", kNrwProfil)
                          : std::string("kvpnrw.txt");
}

int JahrDesMonats(int monat)
{
    const int beginn = TheSchuljahr().GetBeginn().GetYmd();
    const int jahr = beginn / 10000;
    return monat < (beginn / 100) % 100 ? jahr + 1 : jahr;
}
}  // namespace nrwmehrarbeit

int NrwMehrarbeitExport(const std::string& datei, int monat, const CImExBase::FortschrittFn& fortschritt)
{
    if (const CHApp* app = CHApp::Get()) {
        app->WriteSettingInt(kNrwSektion, "Monat", monat, kNrwProfil);
        app->WriteSettingString(kNrwSektion, "Exportpath", datei, kNrwProfil);
    }
    CNrwMehrarbeitFile worker(datei, nrwmehrarbeit::JahrDesMonats(monat), monat);
    worker.SetFortschritt(fortschritt);
    const int geoeffnet = worker.Open(0);
    if (geoeffnet < 0) {
        DateiFehlerZeigen(worker);
        return geoeffnet;
    }
    worker.WriteKopf();
    worker.InitProgress(0, ExportAnzahl(kImExLehrer, 0), 1);
    const int ergebnis = worker.ExportLoop(kImExLehrer, 1, 0);
    const int geschlossen = worker.Close();
    if (geschlossen < 0) {
        DateiFehlerZeigen(worker);
        return geschlossen;
    }
    return ergebnis < 0 ? ergebnis : 0;
}
