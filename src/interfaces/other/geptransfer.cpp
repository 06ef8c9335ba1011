#include "interfaces/other/geptransfer.h"

#include <filesystem>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "base/pfade.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/geptabellen.h"
#include "interfaces/other/imexgep.h"
#include "model/daten.h"

namespace {

constexpr int kGepProfil = 1;
constexpr const char* kGepSektion = "GEP";
constexpr int kGepAliasMitglieder = kImExAlias | 0x1000;
constexpr int kGepZeilenEinzeln = 1;

std::string GepEinstellung(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kGepSektion, schluessel, "", kGepProfil) : std::string();
}

void GepEinstellungSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kGepSektion, schluessel, text, kGepProfil);
}

// The folder without a final separator.
std::filesystem::path GepOrdner(std::string ordner)
{
    if (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
    return GespeicherterPfad(ordner, KonfigOrdner());
}

void GepStatus(const GepStatusFn& status, int text)
{
    if (status) status(MeldungText(-(text * 100 + 1)));
}

// One table read into the school: a missing one imports nothing.
template <class T>
void GepTabelleLesen(const std::filesystem::path& ordner, std::string_view name, int art)
{
    T tabelle;
    CImExGep worker(CImExBase::kImport, DbfDateiSuchen(ordner, name), &tabelle);
    worker.Run(art, 1, 0);
}

// One table written; the lines of what it refused are kept.
void GepTabelleSchreiben(CGepTabelle& tabelle, const std::filesystem::path& datei, int art, int alle, int optionen,
                         std::vector<std::string>& abgelehnt)
{
    CImExGep worker(CImExBase::kExport, datei, &tabelle);
    worker.Run(art, alle, optionen);
    abgelehnt.insert(abgelehnt.end(), tabelle.Meldungen().begin(), tabelle.Meldungen().end());
}

}  // namespace

namespace gep {
std::string ImportOrdner() { return GepEinstellung("Importpath"); }
std::string ExportOrdner() { return GepEinstellung("Exportpath"); }
bool Belgisch() { return TheDaten().GetLandCode() == "BE"; }
}  // namespace gep

int GepImport(const std::string& ordner, const GepStatusFn& status)
{
    GepEinstellungSchreiben("Importpath", ordner);
    const std::filesystem::path pfad = GepOrdner(ordner);
    GepStatus(status, 31005);
    GepTabelleLesen<CGepInd>(pfad, "X_ind.dbf", kImExLehrer);
    GepStatus(status, 31006);
    GepTabelleLesen<CGepSal>(pfad, "X_sal.dbf", kImExRaum);
    GepStatus(status, 31007);
    GepTabelleLesen<CGepTmt>(pfad, "X_tmt.dbf", kImExFach);
    GepStatus(status, 31008);
    GepTabelleLesen<CGepDiv>(pfad, "X_div.dbf", kImExKlasse);
    GepStatus(status, 31009);
    GepTabelleLesen<CGepAlt>(pfad, "X_alt.dbf", kImExGruppe);

    // The class groups and the lessons share one worker: the lessons of a
    // group are spread over the classes the group step found.
    GepStatus(status, 31010);
    CGepGro gruppen;
    CImExGep worker(CImExBase::kImport, DbfDateiSuchen(pfad, "X_gro.dbf"), &gruppen);
    worker.ImportKlassengruppen();
    GepStatus(status, 31011);
    CGepMen unterricht;
    worker.Reset(CImExBase::kImport, DbfDateiSuchen(pfad, "X_men.dbf"), &unterricht);
    worker.RunUnterricht(kImExUntZeile);
    GepStatus(status, 31012);
    return 0;
}

int GepExport(const std::string& ordner, bool belgisch, const GepStatusFn& status,
              const CImExBase::FortschrittFn& fortschritt, std::vector<std::string>* abgelehnt)
{
    GepEinstellungSchreiben("Exportpath", ordner);
    const std::filesystem::path pfad = GepOrdner(ordner);
    std::vector<std::string> zeilen;

    CGepAlt gruppen;
    gruppen.DefineFelder();
    GepStatus(status, 31001);
    GepTabelleSchreiben(gruppen, pfad / "y_alt.dbf", kImExGruppe, 1, 0, zeilen);

    CGepGro klassengruppen;
    klassengruppen.DefineFelderBE(belgisch);
    GepStatus(status, 31013);
    GepTabelleSchreiben(klassengruppen, pfad / "y_gro.dbf", kImExAlias, 0, 0, zeilen);

    CGepGpd mitglieder;
    mitglieder.DefineFelderBE(belgisch);
    GepStatus(status, 31014);
    GepTabelleSchreiben(mitglieder, pfad / "y_gpd.dbf", kGepAliasMitglieder, 0, 0, zeilen);

    CGepSal raeume;
    raeume.DefineFelder();
    GepStatus(status, 31002);
    GepTabelleSchreiben(raeume, pfad / "y_sal.dbf", kImExRaum, 1, 0, zeilen);

    CGepMen unterricht;
    unterricht.DefineFelderBE(belgisch);
    GepStatus(status, 31003);
    GepTabelleSchreiben(unterricht, pfad / "y_men.dbf", kImExUntZeile, 0, kGepZeilenEinzeln, zeilen);

    GepStatus(status, 31004);
    {
        CGepCou gep;
        CGepCouBE belgien;
        CGepTabelle& stunden = belgisch ? static_cast<CGepTabelle&>(belgien) : gep;
        stunden.DefineFelder();
        CImExGep worker(CImExBase::kExport, pfad / "y_cou.dbf", &stunden);
        worker.SetFortschritt(fortschritt);
        worker.RunUnterricht(kImExStunde);
        zeilen.insert(zeilen.end(), stunden.Meldungen().begin(), stunden.Meldungen().end());
    }
    GepStatus(status, 31012);

    if (!zeilen.empty()) {
        std::string text;
        for (const std::string& zeile : zeilen) text += (text.empty() ? "" : "\n") + zeile;
        ShowMeldungText(text, MB_ICONEXCLAMATION);
    }
    if (abgelehnt != nullptr) *abgelehnt = std::move(zeilen);
    return 0;
}
