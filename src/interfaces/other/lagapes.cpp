#include "interfaces/other/lagapes.h"

#include <array>
#include <string_view>

#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/kvudateien.h"

namespace {

constexpr int kLagapesProfil = 1;
constexpr std::string_view kLagapesSektion = "Lagapes";
constexpr int kLagapesHinweis = 40042;

struct SLagapesDatei {
    std::string_view name;
    int nummer;
};
constexpr std::array kLagapesImport{
    SLagapesDatei{"\\classe_lagapes.txt", 3}, SLagapesDatei{"\\prof_lagapes.txt", 4},
    SLagapesDatei{"\\salle_lagapes.txt", 5},  SLagapesDatei{"\\matiere_lagapes.txt", 6},
    SLagapesDatei{"\\cours_lagapes.txt", 2},
};
constexpr std::array kLagapesExport{SLagapesDatei{"\\cours.txt", 2}, SLagapesDatei{"\\horaire.txt", 1}};

std::string LagapesEinstellung(std::string_view schluessel)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kLagapesSektion, schluessel, {}, kLagapesProfil) : std::string();
}

// Writes the folder back and returns it without one trailing backslash.
std::string LagapesOrdnerMerken(std::string_view schluessel, const std::string& ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kLagapesSektion, schluessel, ordner, kLagapesProfil);
    std::string ohne = ordner;
    if (!ohne.empty() && ohne.back() == '\\') ohne.pop_back();
    return ohne;
}

// The folder and the file as a path of this system.
std::string LagapesPfad(const std::string& ordner, std::string_view name)
{
    return InterfaceDatei(ordner + std::string(name)).string();
}

}  // namespace

namespace lagapes {
std::string ImportOrdner() { return LagapesEinstellung("Importpath"); }
std::string ExportOrdner() { return LagapesEinstellung("Exportpath"); }
}  // namespace lagapes

int LagapesImport(const std::string& ordnerText)
{
    const std::string ordner = LagapesOrdnerMerken("Importpath", ordnerText);
    for (const SLagapesDatei& datei : kLagapesImport) ImportKvuFiles(datei.nummer, LagapesPfad(ordner, datei.name), ',');
    return 0;
}

int LagapesExport(const std::string& ordnerText)
{
    const std::string ordner = LagapesOrdnerMerken("Exportpath", ordnerText);
    ShowMeldung(kLagapesHinweis);
    for (const SLagapesDatei& datei : kLagapesExport) ExportKvuFiles(datei.nummer, LagapesPfad(ordner, datei.name), 0);
    return 0;
}
