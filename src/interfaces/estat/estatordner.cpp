#include "interfaces/estat/estatordner.h"

#include <string>
#include <system_error>

#include "base/happ.h"
#include "base/pfade.h"
#include "model/daten.h"

namespace {

// The school number as "~u" takes it: a number that would name another
// folder (a path separator, "..", a lone ".") counts as none.
std::string EStatOrdnerSchulNummer(std::string_view nummer)
{
    const bool pfad = nummer.find_first_of("/\\") != std::string_view::npos ||
                      nummer.find("..") != std::string_view::npos || nummer == ".";
    return nummer.empty() || pfad ? std::string("test") : std::string(nummer);
}

}  // namespace

std::filesystem::path EStatDatenOrdner(std::string_view datapath, std::string_view schulNummer,
                                       const std::filesystem::path& datenOrdner,
                                       const std::filesystem::path& konfigOrdner)
{
    std::filesystem::path ordner;
    if (datapath.empty()) {
        ordner = datenOrdner / "estat";
    } else {
        std::string pfad(datapath);
        const std::string nummer = EStatOrdnerSchulNummer(schulNummer);
        for (std::size_t pos = pfad.find("~u"); pos != std::string::npos; pos = pfad.find("~u", pos + nummer.size())) {
            pfad.replace(pos, 2, nummer);
        }
        ordner = GespeicherterPfad(pfad, konfigOrdner);
    }
    std::error_code fehler;
    if (std::filesystem::exists(ordner, fehler)) return ordner;
    if (!std::filesystem::create_directory(ordner, fehler) || fehler) return datenOrdner;
    return ordner;
}

std::filesystem::path GetEStatDatenOrdner()
{
    const CHApp* app = CHApp::Get();
    const std::filesystem::path datenOrdner = app != nullptr ? app->DatenOrdner() : KonfigOrdner();
    const std::filesystem::path konfigOrdner = app != nullptr ? app->Plattform().konfigOrdner : KonfigOrdner();
    const std::string datapath = app != nullptr ? app->GetSettingString("BW-EStat", "datapath", "", 1) : std::string();
    return EStatDatenOrdner(datapath, TheDaten().m_strSchulNummer, datenOrdner, konfigOrdner);
}
