// The document name of a database session: "DB~" school "~" school year
// "~" version.

#include <algorithm>

#include "base/fixfeld.h"
#include "base/texttabelle.h"
#include "database/dbsitzung.h"

namespace {

constexpr std::string_view kPrafix = "DB~";

// The text up to the next '~' from `stelle` on (the rest when there is
// none); `stelle` moves past that '~'.
std::string NaechsterTeil(std::string_view name, std::size_t& stelle, bool rest)
{
    if (stelle >= name.size()) return {};
    const std::size_t ende = rest ? std::string_view::npos : name.find('~', stelle);
    std::string teil(name.substr(stelle, ende == std::string_view::npos ? std::string_view::npos : ende - stelle));
    stelle = ende == std::string_view::npos ? name.size() : ende + 1;
    return teil;
}

std::string MitSchraegstrich(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace

bool CDbSitzung::ParseDbName(std::string_view name)
{
    if (name.find(kPrafix) == std::string_view::npos || name.find('.') != std::string_view::npos) return false;
    // A name with fewer parts (never built by the program) gives the
    // missing ones empty: the login dialog then asks for them.
    std::size_t stelle = name.find('~') + 1;
    const std::string schule = NaechsterTeil(name, stelle, false);
    const std::string jahr = NaechsterTeil(name, stelle, false);
    const std::string version = NaechsterTeil(name, stelle, true);
    m_strSchoolNo = MitSchraegstrich(schule);
    m_strSchoolYearNo = MitSchraegstrich(jahr);
    m_strVersion = version;
    m_Version = TextToInt(version);
    return true;
}

std::string CDbSitzung::GetDbName() const
{
    std::string name = std::string(kPrafix) + m_strSchoolNo + "~" + m_strSchoolYearNo + "~" + m_strVersion;
    std::replace(name.begin(), name.end(), '\\', '-');
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

std::string CDbSitzung::GetVersionText(int flags) const
{
    if ((flags & 1) == 0) return m_strVersion;
    return LinguaText(11619, 1) + ": " + m_strVersion;
}
