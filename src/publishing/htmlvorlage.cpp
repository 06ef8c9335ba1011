#include "publishing/htmlvorlage.h"

#include <cstdio>
#include <fstream>
#include <string_view>

#include "base/happ.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "model/infoeinstellungen.h"
#include "publishing/info_vorlage.h"

bool CHtmlVorlage::KopfMitNummer(int naechste, std::string& kopf) const
{
    if (m_nNummerPos < 0 || static_cast<std::size_t>(m_nNummerPos) + 3 > m_strKopf.size())
        return false;
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%03d", naechste);
    kopf = m_strKopf;
    kopf.replace(static_cast<std::size_t>(m_nNummerPos), 3, nummer);
    return true;
}

namespace {

// The refresh time when no monitor profile is set.
constexpr int kRefreshStandard = 4;

int HtmlVorlageEinstellung(std::string_view abschnitt, std::string_view schluessel, int vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(abschnitt, schluessel, vorgabe, 1) : vorgabe;
}

}  // namespace

int CHtmlVorlage::ReadTemplate(const std::string& datei)
{
    const int poweredBy = HtmlVorlageEinstellung("Info", "poweredby", 1);
    if (AktuellesSchuljahr().m_nWochenTypen > 1) m_bWocheZeigen = HtmlVorlageEinstellung("InfoMonitor", "week", 0) == 1;
    std::ifstream ein(GespeicherterPfad(datei, KonfigOrdner()), std::ios::binary);
    if (!ein) return kVorlageFehlt;

    char refresh[160] = {};
    std::snprintf(refresh, sizeof refresh, "\n<meta http-equiv=\"refresh\" content=\"%d; URL=%s",
                  m_pMonitor != nullptr ? m_pMonitor->m_nRefresh : kRefreshStandard, "subst_");
    m_nNummerPos = -1;
    m_strKopf.clear();
    m_strEnde.clear();
    std::string* teil = &m_strKopf;
    int platzhalter = 0;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeile = ErsetzePlatzhalter(nullptr, zeile);
        if (const std::size_t kopfEnde = zeile.find("</head>"); kopfEnde != std::string::npos) {
            teil->append(zeile, 0, kopfEnde);
            *teil += "<meta name=\"generator\" content=\"";
            *teil += CHApp::ProgramTitle();
            *teil += "\">\n";
            *teil += "<meta name=\"company\" content=\"Horix Software, Schulstrasse 1, Wien\">\n";
            *teil += refresh;
            if (teil == &m_strKopf) m_nNummerPos = static_cast<int>(teil->size());
            *teil += "000.htm\">\n";
            teil->append(zeile, kopfEnde);
            *teil += '\n';
        } else if (zeile.compare(0, 7, "@@SUBST") == 0) {
            teil = &m_strEnde;
            ++platzhalter;
        } else if (const std::size_t rumpfEnde = zeile.find("</body>");
                   poweredBy != 0 && rumpfEnde != std::string::npos) {
            teil->append(zeile, 0, rumpfEnde);
            *teil += "<p><center><font face=\"Arial\" size=\"2\">Powered by kv-Horix, "
                     "<a href=\"https://www.horix.example\" target=\"_blank\">www.horix.example</a>"
                     "</font></center>\n";
            teil->append(zeile, rumpfEnde);
            *teil += '\n';
        } else {
            *teil += zeile;
            *teil += '\n';
        }
    }
    if (platzhalter != 1) return kVorlageFormat;
    // A head that cannot take the next page's number would stop the
    // monitor export on its first page.
    if (m_nNummerPos < 0) return kVorlageFormat;
    return 0;
}
