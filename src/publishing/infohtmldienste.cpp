#include "publishing/infohtmldienste.h"

#include "publishing/infoausgabe.h"
#include "publishing/infostpausgabe.h"

#include "base/pfade.h"

std::optional<CHtmlZiel> CInfoHtmlDienste::GetZiel()
{
    const CInfoStpAusgabe* ziel = TheInfoAusgabe().GetZiel();
    if (ziel == nullptr)
        return std::nullopt;
    return CHtmlZiel{ziel->m_strOrdner, ziel->m_strDatei};
}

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

CDateiStapel* CInfoHtmlDienste::DateiStapel()
{
    const CInfoStpAusgabe* ziel = TheInfoAusgabe().GetZiel();
    return ziel != nullptr ? ziel->m_pStapel : nullptr;
}
