#include "app/vorlagen_dateiablage.h"

#include <array>

#include "base/happ.h"
#include "base/pfade.h"

namespace {

constexpr std::array<std::string_view, 8> kSchluessel{"kvn", "kvu", "sav", "wrk", "dif", "htm", "abt", "att"};

}  // namespace

std::string GetDateiablagePfad(int art)
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr || art < 0 || art >= static_cast<int>(kSchluessel.size())) return {};
    return app->GetSettingString(kAblageSektion, kSchluessel[static_cast<std::size_t>(art)], "", 1);
}

std::filesystem::path AblageOrdner(std::string_view gespeichert)
{
    const CHApp* app = CHApp::Get();
    return GespeicherterPfad(gespeichert, app != nullptr ? app->Plattform().konfigOrdner : KonfigOrdner());
}
