#include "publishing/vtrhtmlliste.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "base/meldung.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "model/wochentagtext.h"
#include "publishing/htmlfusszeile.h"
#include "publishing/htmlvorlage.h"
#include "report/listehtml.h"

namespace {

// "Too many lines of the day's information for every page."
constexpr int kMeldungInfoZuLang = -(40097 * 100 + 1);

constexpr const char* kMonitorTabelle = "<table class='mon_list' rules=\"all\" cellpadding=\"1\" cellspacing=\"1\">\n";

}  // namespace

CVtrHtmlListe::CVtrHtmlListe(CMask0* maske, int zeilenProSeite) : CMaskListe(maske), m_nZeilenProSeite(zeilenProSeite) {}

std::string CVtrHtmlListe::MonitorTitel(const CTagInfo& tag, int seite) const
{
    std::string titel = "<div class='mon_title'>" + std::to_string(tag.m_nMonatsTag) + "." +
                        std::to_string(tag.m_nMonat) + "." + std::to_string(tag.m_nJahr) + " " +
                        HtmlMaskiert(WochentagText(tag.m_nWochentag, 2));
    if (m_pVorlage != nullptr && m_pVorlage->m_bWocheZeigen)
        titel += ", " + TabellenText(6048, 1) + " " + std::string(1, tag.m_cWochenTyp);
    if (m_nSeitenZahl > 1)
        titel += " (" + TabellenText(1654, 1) + " " + std::to_string(seite) + " / " + std::to_string(m_nSeitenZahl) +
                 ")";
    return titel + "</div><p>\n";
}

int CVtrHtmlListe::SubstSeiteOeffnen()
{
    ++m_pVorlage->m_nSeitenZaehler;
    ++m_nSeitenGeschrieben;
    const int zaehler = m_pVorlage->m_nSeitenZaehler;
    const int naechste = m_nSchleife != 0 && m_nSeitenGeschrieben >= m_nSeitenZahl ? 1 : zaehler + 1;
    std::string kopf;
    // A head without the place of the next page's number cannot turn pages.
    if (!m_pVorlage->KopfMitNummer(naechste, kopf))
        return -1;
    char name[32];
    std::snprintf(name, sizeof name, "subst_%03d.htm", zaehler);
    if (!HtmlSeitenDateiOeffnen(*this, name))
        return -1;
    WriteHtml(*this, kopf);
    return 0;
}

bool CVtrHtmlListe::SubstSeiteSchliessen()
{
    WriteHtmlFusszeile(*this);
    WriteHtml(*this, m_pVorlage->m_strEnde);
    return HtmlSeitenDateiSchliessen(*this);
}

int CVtrHtmlListe::WriteMonitor(CHtmlVorlage& vorlage, const CTagInfo& tag, bool schleife)
{
    m_pVorlage = &vorlage;
    m_nSchleife = schleife ? 1 : 0;
    m_nSeitenGeschrieben = 0;
    // A page holds at least one row, so that counting pages never divides by zero.
    const int zeilenProSeite = std::max(m_nZeilenProSeite, 1);
    const int spalten = SpaltenZahl();
    const int gefunden = DatenZeilen();
    const bool hatZeilen = gefunden > 0;
    const int datenZeilen = hatZeilen ? gefunden : 1;
    int info = HtmlTagesInfo(tag, true, true);
    if (info > 0)
        info += 3;

    bool wiederholen = vorlage.m_bInfoJedeSeite;
    if (wiederholen && zeilenProSeite - info - 3 < 0) {
        ShowMeldung(kMeldungInfoZuLang);
        wiederholen = false;
    }
    const int kapazitaet = wiederholen ? zeilenProSeite - info : zeilenProSeite;
    const int summe = wiederholen ? datenZeilen
                                  : (hatZeilen ? datenZeilen + std::min(zeilenProSeite, info) : zeilenProSeite);
    m_nSeitenZahl = std::max(1, (summe + kapazitaet - 1) / kapazitaet);

    if (SubstSeiteOeffnen() < 0)
        return -1;
    int seite = 1;
    WriteHtml(*this, MonitorTitel(tag, seite));
    HtmlTagesInfo(tag, false, true);
    WriteHtml(*this, kMonitorTabelle);
    if (hatZeilen && info < zeilenProSeite)
        HtmlKopfZeilen(spalten);

    int aufSeite = info;
    int geschrieben = 0;
    if (hatZeilen) {
        for (const auto& zeile : m_zeilen) {
            if (zeile->nTeil != kTeilZeilen)
                continue;
            if (aufSeite >= zeilenProSeite) {
                if (geschrieben >= datenZeilen)
                    break;
                WriteHtml(*this, "</table>\n<p>\n");
                if (!SubstSeiteSchliessen() || SubstSeiteOeffnen() < 0)
                    return -1;
                WriteHtml(*this, MonitorTitel(tag, ++seite));
                aufSeite = 0;
                if (wiederholen) {
                    HtmlTagesInfo(tag, false, true);
                    aufSeite = info;
                }
                WriteHtml(*this, kMonitorTabelle);
                HtmlKopfZeilen(spalten);
            }
            if (HtmlZeile(spalten, false, zeile.get(), nullptr) != 0) {
                ++aufSeite;
                ++geschrieben;
            }
        }
    }
    if (geschrieben == 0)
        WriteHtml(*this, "<tr class='list'><td class='list' align=center colspan=\"" + std::to_string(spalten) +
                             "\">" + TabellenText(40363, 1) + "</td></tr>\n");
    WriteHtml(*this, "</table>\n<p>\n");
    return SubstSeiteSchliessen() ? 0 : -1;
}

void CVtrHtmlListe::WriteText(std::ostream& aus, const CTagInfo& /*tag*/)
{
    const int spalten = SpaltenZahl();
    const CListeTeil* teil = SpaltenTeil();
    if (teil == nullptr)
        return;
    for (const auto& gruppe : teil->zeilenGruppen) {
        std::string text;
        for (int s = 0; s < spalten; ++s) {
            const auto index = static_cast<std::size_t>(s);
            if (index < gruppe->zellen.size())
                text += gruppe->zellen[index]->strText;
            text += '\t';
        }
        text.erase(0, text.find_first_not_of('\t'));
        if (!text.empty())
            aus << "VTH\t" << text << '\n';
    }
    for (const auto& zeile : m_zeilen) {
        if (zeile->nTeil != kTeilZeilen)
            continue;
        std::string text;
        bool inhalt = false;
        for (int s = 0; s < spalten; ++s) {
            if (const CListeZellText* t = MaskListeInhalt(*zeile, s)) {
                text += t->strText;
                inhalt = inhalt || !t->strText.empty();
            }
            text += '\t';
        }
        // A row without contents writes no line.
        if (inhalt)
            aus << "VTD\t" << text << '\n';
    }
}
