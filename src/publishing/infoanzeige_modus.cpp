#include "publishing/infoanzeige_modus.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "base/happ.h"

void CInfoModus::Einrichten(bool info, std::string abschnitt, std::string session)
{
    m_bInfo = info;
    m_strAbschnitt = std::move(abschnitt);
    m_strSession = std::move(session);
}

bool CInfoModus::CheckFile(const std::filesystem::path& datei)
{
    std::error_code fehler;
    const auto zeit = std::filesystem::last_write_time(datei, fehler);
    if (fehler) return CheckZeit(0, false);
    const auto system = std::chrono::file_clock::to_sys(zeit);
    return CheckZeit(std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count(), true);
}

bool CInfoModus::CheckZeit(std::int64_t zeit, bool lesbar)
{
    if (!lesbar || zeit == m_nZuletzt) return false;
    m_nZuletzt = zeit;
    m_strZeit = ZeitText(zeit);
    if (m_nDateiZeit == 0) {
        m_nDateiZeit = zeit;
        return false;
    }
    return m_nDateiZeit != zeit;
}

void CInfoModus::Stop()
{
    m_bInfo = false;
    m_nDateiZeit = 0;
}

int CInfoModus::ReloadSekunden()
{
    const CHApp* app = CHApp::Get();
    const int sekunden = app != nullptr ? app->GetSettingInt("info", "ReloadTime", 10, 1) : 10;
    return std::max(sekunden, 1);
}

std::string CInfoModus::ZeitText(std::int64_t zeit)
{
    const auto sekunden = static_cast<std::time_t>(zeit);
    std::tm teile{};
    if (localtime_r(&sekunden, &teile) == nullptr) return {};
    char text[64] = {};
    std::snprintf(text, sizeof text, "%d.%d.%d %d:%d", teile.tm_mday, teile.tm_mon + 1, teile.tm_year + 1900,
                  teile.tm_hour, teile.tm_min);
    return text;
}
