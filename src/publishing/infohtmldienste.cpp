#include "publishing/infohtmldienste.h"

#include "publishing/infoausgabe.h"

#include "base/pfade.h"

bool CInfoHtmlDienste::ImSpeicher() { return TheInfoAusgabe().IsSpeicherAusgabe() != 0; }

bool CInfoHtmlDienste::ZwischenablageKopie() { return TheInfoAusgabe().IsSpeicherAusgabe() != 0; }

bool CInfoHtmlDienste::MitStylesheet() { return TheInfoAusgabe().GetZiel() != nullptr; }

std::string CInfoHtmlDienste::HtmlDateiName(char art, std::string_view name)
{
    return TheInfoAusgabe().HtmlDateiName(art, name);
}

bool CInfoHtmlDienste::VertretungsAusgabe() { return TheInfoAusgabe().IsVertretungsAusgabe() != 0; }

std::filesystem::path CInfoHtmlDienste::KopfVorlage()
{
    return GespeicherterPfad(CInfoAusgabe::GetInfoVorlagenPfad() + "HORIX_HTML_HEADER.txt", KonfigOrdner());
}
