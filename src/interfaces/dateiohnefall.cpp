#include "interfaces/dateiohnefall.h"

#include <algorithm>
#include <system_error>

namespace dateiohnefall {

char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::filesystem::path Ordner(const std::filesystem::path& ordner) { return ordner.empty() ? "." : ordner; }

}  // namespace dateiohnefall

bool NamePasstOhneFall(std::string_view name, std::string_view muster)
{
    // Greedy match with one step back to the last "*".
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t sternMuster = std::string_view::npos;
    std::size_t sternName = 0;
    while (n < name.size()) {
        if (m < muster.size() && muster[m] == '*') {
            sternMuster = m++;
            sternName = n;
        } else if (m < muster.size() &&
                   (muster[m] == '?' || dateiohnefall::Klein(muster[m]) == dateiohnefall::Klein(name[n]))) {
            ++m;
            ++n;
        } else if (sternMuster != std::string_view::npos) {
            m = sternMuster + 1;
            n = ++sternName;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == '*') ++m;
    return m == muster.size();
}

std::vector<std::filesystem::path> DateienOhneFall(const std::filesystem::path& ordner, std::string_view muster)
{
    std::vector<std::filesystem::path> treffer;
    std::error_code fehler;
    std::filesystem::directory_iterator eintraege(dateiohnefall::Ordner(ordner), fehler);
    if (fehler) return treffer;
    for (const auto& eintrag : eintraege) {
        if (!eintrag.is_regular_file(fehler)) continue;
        if (NamePasstOhneFall(eintrag.path().filename().string(), muster)) treffer.push_back(eintrag.path());
    }
    std::sort(treffer.begin(), treffer.end());
    return treffer;
}

std::filesystem::path DateiOhneFall(const std::filesystem::path& ordner, std::string_view name)
{
    if (name.find_first_of("?*") != std::string_view::npos) return {};
    const std::filesystem::path genau = dateiohnefall::Ordner(ordner) / name;
    std::error_code fehler;
    if (std::filesystem::is_regular_file(genau, fehler)) return genau;
    const std::vector<std::filesystem::path> treffer = DateienOhneFall(ordner, name);
    return treffer.empty() ? std::filesystem::path{} : treffer.front();
}
