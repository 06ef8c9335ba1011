#include "publishing/webserver_einstellungen.h"

#include <array>
#include <cstdio>

#include <unistd.h>

#include "base/happ.h"
#include "base/md5.h"
#include "base/urlescape.h"
#include "substitution/mail_konto.h"

namespace {
// The key-store account of a profile section.
std::string WebPwKonto(std::string_view section) { return "horix-web:" + std::string(section); }

std::string WebYmd(int ymd)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%08d", ymd);
    return text.data();
}

std::string WebRechnername()
{
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == 0) return "localhost";
    return name.data();
}
}  // namespace

std::string WebPasswortDigest(std::string_view boxText, std::string_view bisher)
{
    if (boxText.empty() || boxText == kWebPasswortMaske) return std::string(bisher);
    return Md5Hex(boxText);
}

void CWebServerSettings::Load(const CHApp& app, CMailPasswoerter& pw, const CWebSchule& schule)
{
    if (m_Section.empty()) m_Section = kWebSektion;
    m_Server = app.GetSettingString(m_Section, "ServerName", WebRechnername(), 1);
    m_nPort = app.GetSettingInt(m_Section, "ServerPort", 8080, 1);
    m_Mandant = app.GetSettingString(m_Section, "Mandant", "", 1);
    m_User = app.GetSettingString(m_Section, "User", "admin", 1);
    m_AppName = app.GetSettingString(m_Section, "AppName", "Borvalo", 1);
    // A digest left in the profile by an older version moves to the store.
    const std::string alt = app.GetSettingString(m_Section, "pw", "", 1);
    if (!alt.empty()) {
        const bool speichern = app.GetSettingInt(kWebSektion, "pwsave", 0, 1) != 0;
        if (speichern) pw.Setzen(WebPwKonto(m_Section), m_User, alt);
        else pw.Merken(WebPwKonto(m_Section), m_User, alt);
        app.WriteSettingString(m_Section, "pw", "", 1);
    }
    m_Pw = pw.Holen(WebPwKonto(m_Section), m_User).value_or("");
    m_Query = BuildQuery(schule);
}

void CWebServerSettings::Save(const CHApp& app, CMailPasswoerter& pw, bool speichern) const
{
    const std::string_view section = m_Section.empty() ? kWebSektion : std::string_view(m_Section);
    app.WriteSettingString(section, "Servername", m_Server, 1);
    app.WriteSettingInt(section, "ServerPort", m_nPort, 1);
    app.WriteSettingString(section, "Mandant", m_Mandant, 1);
    app.WriteSettingString(section, "User", m_User, 1);
    app.WriteSettingString(section, "pw", "", 1);
    app.WriteSettingString(section, "AppName", m_AppName, 1);
    const std::string konto = WebPwKonto(section);
    if (speichern) {
        pw.Setzen(konto, m_User, m_Pw);
    } else {
        pw.Entfernen(konto, m_User);
        pw.Merken(konto, m_User, m_Pw);
    }
}

std::string CWebServerSettings::BuildQuery(const CWebSchule& schule) const
{
    std::string q = "mandant=" + UrlEscape(m_Mandant);
    q += "&sy1=" + WebYmd(schule.sy1);
    q += "&sy2=" + WebYmd(schule.sy2);
    q += "&user=" + UrlEscape(m_User);
    q += "&pw=" + m_Pw;
    q += "&sn=" + UrlEscape(schule.name);
    return q;
}

std::string CWebServerSettings::Url(std::string_view pfad, std::string_view parameter) const
{
    std::string url = "/" + m_AppName;
    url += pfad;
    url += m_Query;
    url += parameter;
    return url;
}
