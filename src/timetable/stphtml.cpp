// The HTML pages of a timetable: one page per element for the single
// timetables and the week overview, one page for the other overviews, each
// with the element's heading and the grid as one table that the drawing
// fills; an index page links the element pages.
#include "timetable/stphtml.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "model/stpel.h"
#include "report/htmltabelle.h"
#include "report/infoausgabe.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "report/zeichenflaeche.h"
#include "timetable/stp.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stpzeichenoptionen.h"
#include "timetable/stpzeichnen.h"
#include "timetable/stpzelle.h"

namespace {

// Drawing into the HTML table: nothing is painted, texts are measured on
// the process's measuring context.
class CStpHtmlFlaeche final : public CZeichenflaeche {
public:
    CStpHtmlFlaeche() : m_pMessen(NeuerMessKontext()) {}

    bool HatSchriftart(std::string_view face) const override { return m_pMessen->HatSchriftart(face); }
    SchriftMetrik Messen(const CSchrift& schrift) const override { return m_pMessen->Messen(schrift); }
    int TextBreite(const CSchrift& schrift, std::string_view text) const override
    {
        return m_pMessen->TextBreite(schrift, text);
    }
    void Text(const CSchrift&, CPoint, bool, const CRect&, std::uint32_t, std::string_view) override {}
    void Fuellen(const CRect&, std::uint32_t) override {}
    void Rahmen(const CRect&, int) override {}
    void Linie(CPoint, CPoint, const CStift&) override {}
    void Rechteck(const CRect&, const CStift&) override {}
    void SetUrsprung(CPoint ursprung) override { m_Ursprung = ursprung; }
    [[nodiscard]] CPoint GetUrsprung() const override { return m_Ursprung; }

private:
    std::unique_ptr<CSchriftKontext> m_pMessen;
    CPoint m_Ursprung;
};

std::string StpHtmlSeitenDatei(const CListeHtml& html, const std::string& schluessel)
{
    return schluessel.empty() ? html.strBasis + ".htm" : html.strBasis + "_" + SicherDateiName(schluessel) + ".htm";
}

// One heading item in the base font scaled by its percentage.
std::string StpHtmlKopfStueck(const CStp& stp, int prozent, const std::string& text, bool fett)
{
    CSchrift schrift;
    schrift.CopyScaled(stp.m_aSchriften[CStp::kBasisSchrift], prozent);
    std::string tag = "<font";
    if (!schrift.m_sFaceName.empty()) tag += " face=\"" + HtmlMaskiert(schrift.m_sFaceName) + "\"";
    if (schrift.m_nGroesse > 0) tag += " size=\"" + std::to_string(std::max(1, schrift.m_nGroesse / 30)) + "\"";
    const std::string inhalt = fett ? "<B>" + HtmlMaskiert(text) + "</B>" : HtmlMaskiert(text);
    return tag + ">" + inhalt + "</font>";
}

// The element's heading above its table: the format's title fields from
// left to right, or the heading fields line by line from the top, each
// line left to right; the first item bold.
std::string StpHtmlKopf(const CStp& stp, const CStpLayout& layout)
{
    struct Stueck {
        int zeile;  // larger stands higher
        int x;
        int prozent;
        std::string text;
    };
    std::vector<Stueck> stuecke;
    for (const auto& feld : stp.m_aTitelFelder) stuecke.push_back({0, feld->m_nX, feld->m_nProzent, feld->GetUeberschriftText(layout)});
    if (stp.m_aTitelFelder.empty()) {
        for (const CStpKopfFeld& feld : stp.m_aKopfFelder) {
            stuecke.push_back({feld.position.y, feld.position.x, feld.prozent, layout.KopfFeldText(feld.text)});
        }
    }
    if (stuecke.empty() && layout.m_pElement != nullptr) stuecke.push_back({0, 0, 100, layout.m_pElement->m_strName});
    std::stable_sort(stuecke.begin(), stuecke.end(),
                     [](const Stueck& a, const Stueck& b) { return a.zeile != b.zeile ? a.zeile > b.zeile : a.x < b.x; });
    std::string aus;
    const Stueck* vorher = nullptr;
    for (const Stueck& stueck : stuecke) {
        if (stueck.text.empty()) continue;
        if (vorher != nullptr) aus += stueck.zeile == vorher->zeile ? "&nbsp;" : "<BR>";
        aus += StpHtmlKopfStueck(stp, stueck.prozent, stueck.text, vorher == nullptr);
        vorher = &stueck;
    }
    return aus.empty() ? aus : aus + "\n<BR>\n";
}

// The index page: c = floor(sqrt(n)) + 1 columns, cut by 3/4 above six
// (once more below 150 entries).
std::string StpHtmlIndex(const CListeHtml& html)
{
    const std::size_t n = html.indexNamen.size();
    int spalten = static_cast<int>(std::floor(std::sqrt(static_cast<double>(n)))) + 1;
    if (spalten > 6) {
        spalten = spalten * 3 / 4;
        if (n < 150 && spalten > 6) spalten = spalten * 3 / 4;
    }
    std::string aus = "<TABLE border=\"3\" cellpadding=\"1\" cellspacing=\"1\" rules=\"all\" bgcolor=\"#E7E7E7\">\n";
    for (std::size_t i = 0; i < n; ++i) {
        if (i % static_cast<std::size_t>(spalten) == 0) aus += "<TR>";
        const std::string& titel = html.indexLangnamen[i].empty() ? html.indexNamen[i] : html.indexLangnamen[i];
        aus += "<TD><A HREF=\"" + HtmlMaskiert(StpHtmlSeitenDatei(html, html.indexNamen[i])) + "\">" +
               HtmlMaskiert(titel) + "</A></TD>";
        if ((i + 1) % static_cast<std::size_t>(spalten) == 0 || i + 1 == n) aus += "</TR>\n";
    }
    return aus + "</TABLE>\n";
}

}  // namespace

bool HtmlAusgabeLaeuft() { return TheHtmlTabelle().IsAktiv(); }

void HtmlZelle(int zeile, int spalte) { HtmlSetZelle(zeile, spalte); }

void HtmlSpan(int anzahl, int art)
{
    if (anzahl > 1) HtmlSetSpan(anzahl, art == 1 ? CHtmlTabelle::kSpalten : 0);
}

void HtmlTeil(int teil, int teile) { TheHtmlTabelle().SetTeil(teil, teile); }

void HtmlZelleSchreiben(const CSchrift& schrift, std::string_view text, int htmlZeile, int htmlSpalte,
                        const CStpZelle* zelle, int optionen)
{
    CHtmlTabelle& tabelle = TheHtmlTabelle();
    if (!tabelle.IsAktiv() || text.empty()) return;
    std::optional<std::uint32_t> farbe;
    if (zelle != nullptr) {
        if (zelle->m_nSplitAnzahl > 0) tabelle.SetTeil(zelle->m_nSplitIndex, zelle->m_nSplitAnzahl);
        if (zelle->m_bEigeneFarbe) farbe = zelle->m_nHintergrund;
    }
    int flags = 0;
    if ((optionen & kHtmlNeueZeile) != 0) flags |= CHtmlTabelle::kNeueZeile;
    if ((optionen & kHtmlLeerUmbruch) != 0) flags |= CHtmlTabelle::kLeerUmbruch;
    tabelle.AddText(&schrift, text, htmlZeile, htmlSpalte, farbe, flags);
}

int CStpLayout::GetKopfZeilen(int /*item*/) const
{
    const int code = m_nLayoutCode;
    const bool zweiZeilen = (code == 20 && m_pStp->HatFlag(stpopt::kWochentagZeile)) ||
                            (code == 11 && m_pStp->HatFlag(stpopt::kWochenKopf));
    return zweiZeilen ? 2 : 1;
}

int CStpLayout::GetZeilenFaktor(int /*flags*/) const { return 1; }

bool CStpLayout::WriteHtml(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (liste.m_nHtmlModus == 0 || html == nullptr) return false;
    const std::vector<CStpEl*> elemente = m_apAuswahl;
    const int code = m_nLayoutCode;
    const bool jeElement = code == 1 || code == 10 || code == 11;
    const std::size_t seiten = jeElement ? elemente.size() : 1;
    const bool ziel = InfoAusgabeZiel().has_value();
    CStpHtmlFlaeche flaeche;
    const int flagsVorher = m_nFlags;
    m_nFlags |= kHtml;
    bool alle = true;
    for (std::size_t i = 0; i < seiten; ++i) {
        CStpEl* element = jeElement ? elemente[i] : m_pElement;
        if (jeElement) {
            m_pElement = element;
            m_pLetztesElement = nullptr;
            ElementAufbauen();
        }
        const std::string schluessel = jeElement && element != nullptr ? element->m_strName : std::string();
        if (!schluessel.empty()) liste.AddHtmlIndex(schluessel, element->m_strLangname, 0);
        if (!HtmlSeitenDateiOeffnen(liste, StpHtmlSeitenDatei(*html, schluessel))) {
            alle = false;
            continue;
        }
        BeginHtmlPage(liste, 1);
        if (code <= 11) ::WriteHtml(liste, StpHtmlKopf(*m_pStp, *this));

        // The whole grid in one table: the heading row and column and a
        // heading row (column) before every row (column) block.
        m_nErsteZeile = m_nErsteSpalte = 1;
        m_nZeilenProSeite = m_nZeilenTeil = m_nZeilen;
        m_nSpaltenProSeite = m_nSpaltenTeil = m_nSpalten;
        int zeilen = GetKopfZeilen(0) + m_nZeilen;
        for (int r = 2; r <= m_nZeilen; ++r) zeilen += StartsBlock(CStpZelle::kRichtung1, r) ? GetKopfZeilen(1) : 0;
        int spalten = GetZeilenFaktor(0) + m_nSpalten;
        for (int s = 2; s <= m_nSpalten; ++s) spalten += StartsBlock(CStpZelle::kRichtung2, s) ? 1 : 0;
        CHtmlTabellenFormat format;
        format.bStundenplan = true;
        format.nKopfZeilen = GetKopfZeilen(0);
        format.nKopfSpalten = GetZeilenFaktor(0);
        TheHtmlTabelle().Init(&liste, zeilen, spalten, format);
        CStpZeichner(*m_pStp, *this, flaeche).DrawStp();
        ::WriteHtml(liste, TheHtmlTabelle().Write());
        ::WriteHtml(liste, HtmlFussText(&liste));
        EndHtmlPage(liste);
        alle = HtmlSeitenDateiSchliessen(liste) && alle;
    }
    // The index page is the chosen file itself.
    html->bSeiten = false;
    html->strAusgabe.clear();
    if (jeElement && !ziel && !html->bImSpeicher && !html->indexNamen.empty()) {
        BeginHtmlPage(liste, 1);
        ::WriteHtml(liste, StpHtmlIndex(*html));
        EndHtmlPage(liste);
    }
    m_nFlags = flagsVorher;
    return alle;
}

int CStpLayout::ExportHtml(CListe& liste)
{
    const bool alleZeilen = m_pStp->HatFlag(CStp::kLeereZeilenWeg);
    m_pStp->SetFlag(CStp::kLeereZeilenWeg, false);
    int ergebnis = 1;
    if (m_pStp->m_nFormat != 94 &&
        liste.BeginHtml(m_pStp->m_strName, &m_pStp->m_aSchriften[CStp::kBasisSchrift]) != 0) {
        const bool geschrieben = WriteHtml(liste);
        ergebnis = EndListeHtml(liste) && geschrieben ? 0 : 1;
    }
    m_pStp->SetFlag(CStp::kLeereZeilenWeg, alleZeilen);
    return ergebnis;
}
