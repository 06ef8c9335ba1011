#include "base/dateiablage.h"

#include <array>

#include "base/happ.h"
#include "base/pfade.h"

namespace {

constexpr std::array<std::string_view, kAblageArten> kSchluessel{"kvn", "kvu", "sav", "wrk", "dif", "htm", "abt", "att"};

}  // namespace

std::string_view DateiablageSchluessel(int art)
{
    if (art < 0 || art >= static_cast<int>(kSchluessel.size())) return {};
    return kSchluessel[static_cast<std::size_t>(art)];
}

std::string GetDateiablagePfad(int art)
{
    const CHApp* app = CHApp::Get();
    const std::string_view schluessel = DateiablageSchluessel(art);
    if (app == nullptr || schluessel.empty()) return {};
    return app->GetSettingString(kAblageSektion, schluessel, "", 1);
}

std::filesystem::path AblageOrdner(std::string_view gespeichert)
{
    const CHApp* app = CHApp::Get();
    return GespeicherterPfad(gespeichert, app != nullptr ? app->Plattform().konfigOrdner : KonfigOrdner());
}
