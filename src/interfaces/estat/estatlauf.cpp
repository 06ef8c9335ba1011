// What the roads of the E-Stat pages share: the settings of the pages, the
// archive test and the package's name.

#include "interfaces/estat/estatlauf.h"

#include <array>
#include <cctype>
#include <ctime>

#include "base/happ.h"
#include "model/daten.h"

std::string EStatSchluessel(std::string_view wort)
{
    return std::string(wort) + TheDaten().m_strSchulNummer;
}

std::string EStatEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(estatlauf::kSektion, schluessel, vorgabe, 1) : std::string(vorgabe);
}

int EStatEinstellungInt(std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(estatlauf::kSektion, schluessel, vorgabe, 1) : vorgabe;
}

bool EStatIstArchiv(std::string_view datei)
{
    if (datei.size() < 3) return false;
    std::string ende(datei.substr(datei.size() - 3));
    for (char& c : ende) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ende == "ese" || ende == "zip";
}

std::string EStatPaketName(std::string_view dienststelle, const std::tm& datum)
{
    for (const char c : dienststelle) {
        if (c < '0' || c > '9') return {};
    }
    constexpr std::size_t kStellen = 8;
    std::string name = "svn_svsw_";
    if (dienststelle.size() < kStellen) name.append(kStellen - dienststelle.size(), '0');
    name += dienststelle;
    std::array<char, 16> tag{};
    std::strftime(tag.data(), tag.size(), "%Y%m%d", &datum);
    name += '_';
    name += tag.data();
    return name;
}
