#include "interfaces/dateifehler.h"
#include "interfaces/germany/brandenburgtransfer.h"
#include "interfaces/exportanzahl.h"

#include <string_view>
#include <utility>

#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "base/programm.h"
#include "base/winstil.h"
#include "interfaces/germany/imexbrandenburg.h"
#include "interfaces/imexsatz.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/landregeln.h"
#include "model/untliste.h"
#include "planning/diagitem.h"

namespace {

constexpr int kBranProfil = 1;
constexpr int kSchulNrPruefung = 16175;
constexpr int kOhneSchulNr = 40029;
constexpr int kDateiFehlt = 40037;
constexpr int kBranSchluesselDatei = 7;

struct CBrandenburgDiagHaken {
    using Typ = BrandenburgDiagOeffner;
};

std::string BranText(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(brandenburg::kSektion, schluessel, {}, kBranProfil) : std::string();
}

void BranSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(brandenburg::kSektion, schluessel, text, kBranProfil);
}

// A school number that the rules accept and that names a file of the
// folder.
bool SchulNrGueltig(const std::string& nummer)
{
    if (nummer.empty() || nummer.find_first_of("/\\") != std::string::npos || nummer.find("..") != std::string::npos) {
        return false;
    }
    return CheckRegionalRule(kSchulNrPruefung, nummer) != 0;
}


}  // namespace

namespace brandenburg {
std::string ImportOrdner() { return BranText("Importpath"); }
std::string ExportOrdner() { return BranText("Exportpath"); }
}  // namespace brandenburg

void SetBrandenburgDiagOeffner(BrandenburgDiagOeffner oeffner)
{
    TheDienste().Wert<CBrandenburgDiagHaken>() = std::move(oeffner);
}

int BrandenburgImport(const std::string& ordner, bool schluesselDatei, bool lehrerDatei,
                       const CImExBase::FortschrittFn& fortschritt)
{
    BranSchreiben("Importpath", ordner);
    const std::filesystem::path folder = GespeicherterPfad(ordner, KonfigOrdner());
    CImExBrandenburg datei(CImExBase::kImport, folder / "schluessel.txt");
    datei.SetFortschritt(fortschritt);
    int ergebnis = 0;
    const auto lauf = [&](const char* name, int art) {
        datei.SetFileName(folder / name);
        const int abgelehnt = datei.GetAblehnungen();
        ergebnis = datei.Run(art, 1, 0);
        // Refused lines are named in the message list.
        if (ergebnis != 0 && datei.GetAblehnungen() == abgelehnt) {
            ShowMeldungText(FormatLinguaText(kDateiFehlt, 1, datei.GetPfad().string().c_str()), MB_OK | MB_ICONINFORMATION);
        }
    };
    if (schluesselDatei) lauf("schluessel.txt", kBranSchluesselDatei);
    if (lehrerDatei) lauf("lehrkstd.txt", kImExLehrer);
    return ergebnis;
}

int BrandenburgExport(const std::string& ordner, const CImExBase::FortschrittFn& fortschritt)
{
    BranSchreiben("Exportpath", ordner);
    const std::string nummer = TheDaten().m_strSchulNummer;
    if (!SchulNrGueltig(nummer)) {
        ShowMeldung(kOhneSchulNr, {}, 0, {}, 0, MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
    const std::filesystem::path folder = GespeicherterPfad(ordner, KonfigOrdner());
    const auto datei = [&](const char* art) { return folder / (art + nummer + ".TXT"); };
    CImExBrandenburg worker(CImExBase::kExport, datei("LA"));
    worker.SetFortschritt(fortschritt);

    int ergebnis = worker.Open(kBrandenburgLA);
    if (ergebnis != 0) {
        DateiFehlerZeigen(worker);
        return ergebnis;
    }
    worker.InitProgress(0, static_cast<int>(TheUntListe().Unterrichte().size()), 1);
    worker.CollectLessons();
    worker.InitProgress(0, ExportAnzahl(kBrandenburgLA, 0), 1);
    worker.ExportLoop(kBrandenburgLA, 1, 0);
    if (worker.Close() != 0) {
        DateiFehlerZeigen(worker);
        return -1;
    }

    worker.SetFileName(datei("LU"));
    if (worker.Open(kBrandenburgLU) == 0) {
        worker.InitProgress(0, ExportAnzahl(kBrandenburgLU, 0), 1);
        worker.ExportLoop(kBrandenburgLU, 1, 0);
        if (worker.Close() != 0) DateiFehlerZeigen(worker);
    } else {
        DateiFehlerZeigen(worker);
    }

    worker.SetFileName(datei("SK"));
    ergebnis = worker.Open(kImExKurswahlSatz);
    if (ergebnis == 0) {
        worker.InitProgress(0, ExportAnzahl(kImExKurswahlSatz, 0), 1);
        worker.ExportLoop(kImExKurswahlSatz, 1, 0);
        if (worker.Close() != 0) DateiFehlerZeigen(worker);
    } else {
        DateiFehlerZeigen(worker);
    }

    if (worker.GetDiagListe() != nullptr && !worker.GetDiagListe()->empty()) {
        std::unique_ptr<CDiagItemList> liste = worker.TakeDiagListe();
        if (const BrandenburgDiagOeffner& oeffner = TheDienste().Wert<CBrandenburgDiagHaken>()) oeffner(liste);
    }
    return ergebnis;
}
