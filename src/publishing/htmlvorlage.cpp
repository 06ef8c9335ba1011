#include "publishing/htmlvorlage.h"

#include <cstdio>
#include <fstream>
#include <string_view>

#include "base/happ.h"
#include "base/pfade.h"
#include "base/schuljahrbasis.h"
#include "model/feld.h"
#include "model/infoeinstellungen.h"
#include "publishing/info_vorlage.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"

namespace {

// The first field of a substitution (its number).
constexpr int kVorlageFeldNummer = 12346;

}  // namespace

char VtrMaskenArt(CMask0& maske)
{
    const char art = maske.GetArt(0);
    return art == 'K' || art == 'L' || art == 'k' || art == 'l' ? art : maske.m_cArt;
}

CHtmlVorlage::CHtmlVorlage() = default;

CHtmlVorlage::CHtmlVorlage(CMask0& maske, int option) : m_pMaske(&maske), m_nOption(option)
{
    for (int byte = 1; byte <= CMask0::kOptionBytes; ++byte)
        m_aOptionenVorher[static_cast<std::size_t>(byte - 1)] = maske.GetOptionByte(byte);
    m_nDruckBVorher = maske.m_nDruckB;
    m_cMaskArtVorher = maske.m_cMaskArt;
    // The kind the pages are named by: the one the mask lists.
    m_cArt = VtrMaskenArt(maske);
    maske.m_cMaskArt = m_cArt;
    // The export works on a runtime mask of its own.
    m_pLaufMaske = std::make_unique<CMaskeVtr>(maske);
    m_pLauf = m_pLaufMaske.get();
    // Its rows are chosen per element of the listed kind, whatever the
    // definition's first sort column.
    m_pLauf->SetElementAuswahl(m_cArt);
    m_pLauf->m_bEinElement = false;
    m_pLauf->m_pAktElement = nullptr;
    m_nSortFlags = option & kTagesansicht ? kSortArtOhneVerschieben : 0;
    SetDruckOptionen();
    SortierungAnwenden();
}

CHtmlVorlage::~CHtmlVorlage()
{
    if (m_pMaske == nullptr) return;
    SortierungZurueck();
    for (int byte = 1; byte <= CMask0::kOptionBytes; ++byte)
    {
        m_pMaske->SetOptionBits(byte, 0xFF, false);
        m_pMaske->SetOptionBits(byte, m_aOptionenVorher[static_cast<std::size_t>(byte - 1)], true);
    }
    m_pMaske->m_nDruckB = m_nDruckBVorher;
    m_pMaske->m_cMaskArt = m_cMaskArtVorher;
}

void CHtmlVorlage::SetDruckOptionen()
{
    CMask0& maske = *m_pMaske;
    maske.SetOptionBits(2, CMask0::kHtmlAusgabe, true);
    maske.SetOption('U', true);
    maske.SetOption('V', true);
    // The pages are as wide as their table, not as a printed page.
    maske.m_nDruckB = 0;
}

void CHtmlVorlage::SortierungAnwenden()
{
    CMask0& maske = *m_pMaske;
    if (m_nSortFlags == kSortNachNummer) return;
    m_aSortVorher.clear();
    for (const auto& feld : maske.GetFelder()) m_aSortVorher.push_back(feld->m_nSortNr);
    m_bSortGesichert = true;
    const bool nachNummer = (m_nSortFlags & kSortNachNummer) != 0;
    const bool verschieben = nachNummer || (m_nSortFlags & kSortArtOhneVerschieben) == 0;
    const int erstes = nachNummer ? kVorlageFeldNummer : CMask0::VtrArtFeld(m_cArt);
    for (const auto& feld : maske.GetFelder()) {
        if (verschieben && feld->m_nSortNr > 0) ++feld->m_nSortNr;
        if (erstes == 0 || feld->m_nId != erstes) continue;
        feld->m_nSortNr = 1;
        feld->m_nAnzeige |= CFeld::kGezeigt;
    }
}

void CHtmlVorlage::SortierungZurueck()
{
    if (!m_bSortGesichert) return;
    const auto& felder = m_pMaske->GetFelder();
    for (std::size_t i = 0; i < felder.size() && i < m_aSortVorher.size(); ++i) felder[i]->m_nSortNr = m_aSortVorher[i];
    m_aSortVorher.clear();
    m_bSortGesichert = false;
}

void CHtmlVorlage::SetSortFlags(int wert)
{
    const int vorher = m_nSortFlags;
    if (wert > 0) m_nSortFlags |= wert;
    else m_nSortFlags &= wert;
    if (m_nSortFlags == vorher || m_pMaske == nullptr) return;
    SortierungZurueck();
    SetDruckOptionen();
    SortierungAnwenden();
}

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
