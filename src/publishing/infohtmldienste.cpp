#include "publishing/infohtmldienste.h"

#include "publishing/infoausgabe.h"

bool CInfoHtmlDienste::ImSpeicher() { return TheInfoAusgabe().IsSpeicherAusgabe() != 0; }

bool CInfoHtmlDienste::ZwischenablageKopie() { return TheInfoAusgabe().IsSpeicherAusgabe() != 0; }

bool CInfoHtmlDienste::MitStylesheet() { return TheInfoAusgabe().GetZiel() != nullptr; }

std::string CInfoHtmlDienste::HtmlDateiName(char art, std::string_view name)
{
    return TheInfoAusgabe().HtmlDateiName(art, name);
}
