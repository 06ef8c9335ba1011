#include "interfaces/other/tlrlauf.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "base/happ.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "interfaces/dateifehler.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imextlr.h"
#include "model/daten.h"
#include "model/landregeln_hinweis.h"
#include "model/schuljahr.h"

namespace {

constexpr int kTlrLaufProfil = 1;
constexpr const char* kTlrLaufSektion = "TLR";
constexpr int kTlrLaufMax = 999;
constexpr int kTlrLaufTexte = 901861;  // line 1 "Preparing TL1", line 2 "Preparing TL3"

// One of the five files: its letter and the kind word of its walk.
struct STlrDatei {
    char cBuchstabe;
    int nArt;
};
constexpr std::array kTlrDateien{
    STlrDatei{'A', kImExSchule},
    STlrDatei{'B', kImExLehrer},
    STlrDatei{'C', kImExLehrer | CImExTLR::kOptT3},
    STlrDatei{'D', kImExLehrer | CImExTLR::kOptT4},
    STlrDatei{'E', kImExZeitraster},
};

// The number of entities of the kind word's walk.
int TlrLaufAnzahl(int art)
{
    CImExSatz satz(art & 0xFFF, 0);
    return satz.Count();
}

}  // namespace

namespace tlr {

int LaufNummer()
{
    const CHApp* app = CHApp::Get();
    const int nummer = app != nullptr ? app->GetSettingInt(kTlrLaufSektion, "Runnumber", 1, kTlrLaufProfil) : 1;
    return nummer < 0 || nummer > kTlrLaufMax ? 1 : nummer;
}

void LaufNummerSpeichern(int nummer)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt(kTlrLaufSektion, "Runnumber", nummer, kTlrLaufProfil);
}

std::string ExportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kTlrLaufSektion, "Exportpath", "", kTlrLaufProfil) : std::string();
}

}  // namespace tlr

std::unique_ptr<CRegelHinweisListe> TlrPruefen()
{
    CImExTLR worker(CImExBase::kExport, {});
    auto liste = std::make_unique<CRegelHinweisListe>();
    worker.CollectEintraege(liste.get());
    return liste;
}

int TlrExportLauf(const std::string& ordner, tlr::Ausgabe ausgabe, int& laufNummer, ITlrLaufUmgebung& umgebung)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kTlrLaufSektion, "Exportpath", ordner, kTlrLaufProfil);
    const bool dateien = ausgabe == tlr::Ausgabe::kAlles || ausgabe == tlr::Ausgabe::kNurDateien;
    const bool tl1 = ausgabe == tlr::Ausgabe::kAlles || ausgabe == tlr::Ausgabe::kNurTL1;
    const bool tl3 = ausgabe == tlr::Ausgabe::kAlles || ausgabe == tlr::Ausgabe::kNurTL3;

    const CTagInfo beginn(TheSchuljahr().GetBeginn().GetTag());
    const int jahr = beginn.m_nJahr;
    const std::string basis = CImExTLR::BasisName(TheDaten().m_strSchulNummer, jahr);

    CImExTLR worker(CImExBase::kExport, {});
    char jahrText[16];
    std::snprintf(jahrText, sizeof jahrText, "%04d", jahr);
    worker.m_strJahr = jahrText;
    worker.m_nLauf = laufNummer;
    worker.SetFortschritt([&umgebung](int position, int /*von*/, int bis) { umgebung.Fortschritt(position, bis); });
    worker.InitProgress(0, TlrLaufAnzahl(kImExUntZeile), 1);

    auto liste = std::make_unique<CRegelHinweisListe>();
    worker.CollectEintraege(liste.get());
    if (liste->size() > 0) {
        umgebung.DiagnoseZeigen(std::move(liste));
        return 0;
    }
    liste.reset();

    int ergebnis = 0;
    if (dateien) {
        for (const STlrDatei& datei : kTlrDateien) {
            const std::string name = basis + datei.cBuchstabe;
            worker.SetFileName(std::filesystem::path(ordner) / name);
            umgebung.Text(name);
            if (datei.cBuchstabe != 'A') worker.InitProgress(0, TlrLaufAnzahl(datei.nArt), 1);
            ergebnis = worker.Run(datei.nArt, 1, 0);
            if (ergebnis < 0) DateiFehlerZeigen(worker);
        }
    }
    if (tl1) {
        umgebung.Text(LinguaText(kTlrLaufTexte, 1));
        umgebung.FormDrucken(tlr::kFormTL1, worker);
    }
    if (tl3) {
        umgebung.Text(LinguaText(kTlrLaufTexte, 2));
        umgebung.FormDrucken(tlr::kFormTL3, worker);
    }
    if (!dateien || ergebnis >= 0) {
        ++laufNummer;
        tlr::LaufNummerSpeichern(laufNummer);
    }
    return ergebnis;
}
