#include "interfaces/imexhilfen.h"

#include <fnmatch.h>

#include <cstdio>
#include <filesystem>

#include "model/beschreibung.h"
#include "model/element.h"

namespace {

constexpr int kImExBeschreibung = 0x20000;

}  // namespace

bool FileExists(std::string_view muster)
{
    const std::filesystem::path pfad{std::string(muster)};
    const std::string name = pfad.filename().string();
    std::error_code fehler;
    if (name.find_first_of("*?") == std::string::npos) return !name.empty() && std::filesystem::exists(pfad, fehler);
    const std::filesystem::path ordner = pfad.has_parent_path() ? pfad.parent_path() : ".";
    std::filesystem::directory_iterator it(ordner, fehler);
    if (fehler) return false;
    for (const std::filesystem::directory_entry& eintrag : it) {
        if (eintrag.is_directory(fehler)) continue;
        if (fnmatch(name.c_str(), eintrag.path().filename().c_str(), FNM_PERIOD) == 0) return true;
    }
    return false;
}

std::string GetImExName(const CElement* element)
{
    if (element == nullptr) return {};
    std::string text = BeschreibungText(element, kImExBeschreibung);
    return text.empty() ? element->m_strName : text;
}

std::string ImExFixed5(int wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0.5f", static_cast<double>(wert) / 100000.0);
    return text;
}
