#include "interfaces/germany/splan.h"

#include <cstdio>
#include <string_view>

#include "base/dateiablage.h"
#include "base/happ.h"
#include "base/meldung.h"
#include "interfaces/kvudateien.h"

namespace splan {

constexpr int kProfil = 1;
constexpr std::string_view kSektion = "S-Plan";
constexpr int kDateien = 6;

std::string ExportOrdner()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kSektion, "Exportpath", "", kProfil) : std::string();
}

std::filesystem::path Datei(const std::string& ordner, int nummer)
{
    char name[16];
    std::snprintf(name, sizeof name, "KVU%03d.txt", nummer);
    std::string ohneTrenner = ordner;
    if (ohneTrenner.size() > 1 && (ohneTrenner.back() == '/' || ohneTrenner.back() == '\\')) ohneTrenner.pop_back();
    if (!ohneTrenner.empty()) return std::filesystem::path(ohneTrenner) / name;
    const std::string ablage = GetDateiablagePfad(kAblageImEx);
    return ablage.empty() ? std::filesystem::path(name) : AblageOrdner(ablage) / name;
}

}  // namespace splan

int SPlanExport(const std::string& ordner)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(splan::kSektion, "Exportpath", ordner, splan::kProfil);
    int ergebnis = 0;
    for (int nummer = 1; nummer <= splan::kDateien; ++nummer) {
        const SKvuErgebnis datei = ExportKvuDatei(nummer, splan::Datei(ordner, nummer).string(), ',');
        if (datei.ergebnis < 0) {
            ShowMeldung(0, datei.fehler, 0, datei.datei.string());
            ergebnis = datei.ergebnis;
        }
    }
    return ergebnis;
}
