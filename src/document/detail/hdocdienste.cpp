#include "document/detail/hdocdienste.h"

#include <system_error>

#include "base/happ.h"

namespace hdoc_detail {

bool IstBatch()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr && app->m_bBatch != 0;
}

int Einstellung(std::string_view key, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt("Settings", key, vorgabe, 1) : vorgabe;
}

bool GleicheDatei(const std::filesystem::path& a, const std::filesystem::path& b)
{
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    const bool gleich = std::filesystem::equivalent(a, b, ec);
    if (!ec) return gleich;
    const std::filesystem::path absA = std::filesystem::absolute(a, ec).lexically_normal();
    const std::filesystem::path absB = std::filesystem::absolute(b, ec).lexically_normal();
    return absA == absB;
}

}  // namespace hdoc_detail
