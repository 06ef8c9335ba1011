#include "settings/stpseite_html.h"

#include "base/happ.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "publishing/infoausgabe.h"

namespace {

// A live value the page changed: set, the document changed, the profile
// written.
void HtmlProfilWert(std::int32_t& live, int wert, const char* key)
{
    if (live == wert) return;
    live = wert;
    MarkDokumentGeaendert();
    if (const CHApp* app = CHApp::Get()) app->WriteSettingInt("HTML", key, wert, 1);
}

}  // namespace

namespace htmlseite {

bool AttributGueltig(std::string_view text) { return text.find_first_of("<>") == std::string_view::npos; }

CHtmlWerte CHtmlWerte::Laden()
{
    const CDaten& daten = TheDaten();
    const CInfoEinstellungen& info = TheInfoAusgabe().Einstellungen();
    return {daten.m_nHtmlSimpleNav, daten.m_nHtmlFooter, info.m_strBodyAttribute, info.m_strTabellenAttribute};
}

void CHtmlWerte::Speichern() const
{
    CInfoEinstellungen& info = TheInfoAusgabe().Einstellungen();
    info.m_strBodyAttribute = strBody;
    info.m_strTabellenAttribute = strTabelle;
    CDaten& daten = TheDaten();
    HtmlProfilWert(daten.m_nHtmlSimpleNav, nNavigation, "SimpleNav");
    HtmlProfilWert(daten.m_nHtmlFooter, nFusszeile, "Footer");
}

}  // namespace htmlseite
