// Writing a list's lines as HTML pages: part headings as text lines, each
// block of lines of a part as a table of the program's HTML table whose
// first rows hold the row-group lines. A list is paginated as it would be
// printed and each page becomes a file (with the index page when there are
// several); a list with chapters gives one page per chapter and the index
// page. No rules or frames are drawn.

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "base/schrift.h"
#include "base/schriftkontext.h"
#include "base/seitenlayout.h"
#include "base/texttabelle.h"
#include "report/htmltabelle.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "report/listendruck.h"
#include "report/listendruck_zeichnen.h"
#include "report/infoausgabe.h"

using namespace liste;

namespace {

std::string FontTag(const CListeZelle* zelle, const CListeZellText& text)
{
    std::string tag = "<font";
    if (zelle != nullptr && zelle->pSchrift && !zelle->pSchrift->m_sFaceName.empty())
        tag += " face=\"" + HtmlMaskiert(text.strFace.empty() ? zelle->pSchrift->m_sFaceName : text.strFace) + "\"";
    else if (!text.strFace.empty())
        tag += " face=\"" + HtmlMaskiert(text.strFace) + "\"";
    if (text.nFlags2 & kText2Farbe)
        tag += " color=\"#" + HtmlFarbe(text.nTextFarbe) + "\"";
    return tag + ">";
}

// The text of a cell as shown: "~" is a blank, an empty carry-forward text
// shows the carried one on the first line of a block.
std::string Anzeige(const CListeZellText& text, bool ersteZeile)
{
    if (text.strText == "~")
        return " ";
    if (text.strText.empty() && ersteZeile)
        return text.strUebertrag;
    return text.strText;
}

// The styled, escaped content of one cell text.
std::string Inhalt(const CListeZelle* zelle, const CListeZellText& text, bool ersteZeile)
{
    const bool fett = (text.nFlags & kTextFett) || (zelle && (zelle->nExtra & kExtraFettSpalte));
    const bool kursiv = (text.nFlags & kTextKursiv) || (zelle && (zelle->nStil & kStilKursivSpalte));
    const bool unter = (text.nFlags & kTextUnterstrichen) || (zelle && (zelle->nExtra & kExtraUnterstrichenSpalte));
    const bool durch = (text.nFlags & kTextDurchgestrichen) != 0;
    std::string aus = FontTag(zelle, text);
    aus += fett ? "<B>" : "";
    aus += kursiv ? "<I>" : "";
    aus += unter ? "<U>" : "";
    aus += durch ? "<S>" : "";
    aus += HtmlMaskiert(Anzeige(text, ersteZeile));
    aus += durch ? "</S>" : "";
    aus += unter ? "</U>" : "";
    aus += kursiv ? "</I>" : "";
    aus += fett ? "</B>" : "";
    return aus + "</font>";
}

const CListeZelle* ZelleVon(const CListeGruppe* gruppe, int index)
{
    if (gruppe == nullptr || index < 0 || index >= static_cast<int>(gruppe->zellen.size()))
        return nullptr;
    return gruppe->zellen[static_cast<std::size_t>(index)].get();
}

class CHtmlSeite {
public:
    // The lines of `liste` go into the page open in the HTML output of
    // `ziel` (the list itself, or the list whose page they join).
    CHtmlSeite(CListe& liste, CListe& ziel) : m_liste(liste), m_ziel(ziel) {}

    // The lines von..bis-1 into the open page; the heading lines that the
    // lines before them brought into force stay in force.
    void Zeilen(std::size_t von, std::size_t bis)
    {
        const auto& zeilen = m_liste.m_zeilen;
        for (std::size_t i = 0; i < von && i < zeilen.size(); ++i)
            if (zeilen[i]->nFlags & kZeileKopfWechsel)
                KopfWaehlen(zeilen[i]->nNummer);
        std::size_t anfang = von;
        int vorigerTeil = -1;
        for (std::size_t i = von; i < bis && i < zeilen.size(); ++i) {
            const CListeZeile& zeile = *zeilen[i];
            if (zeile.nFlags & kZeileKopfWechsel)
                KopfWaehlen(zeile.nNummer);
            const bool neuerTeil = zeile.nTeil != vorigerTeil;
            if (i == von || neuerTeil || (zeile.nFlags & (kZeileUmbruchVor | kZeileTeilKopfVerlangt))) {
                if (i > anfang)
                    Block(anfang, i);
                anfang = i;
                if (i == von && zeile.nTeil != 0 && m_liste.AnzahlTeile() > 0)
                    TeilKopf(m_liste.TeilAt(0));
                TeilKopf(m_liste.TeilAt(zeile.nTeil));
                vorigerTeil = zeile.nTeil;
            }
        }
        if (std::min(bis, zeilen.size()) > anfang)
            Block(anfang, std::min(bis, zeilen.size()));
    }

private:

    // The heading lines made for the line with this number come into force.
    void KopfWaehlen(int nummer)
    {
        for (const auto& teil : m_liste.m_teile)
            for (const auto& kopf : teil->kopfZeilen)
                if (kopf->nNummer == nummer)
                    m_kopf[kopf->pGruppe] = kopf.get();
    }

    [[nodiscard]] const CListeZeile* KopfVon(const CListeGruppe* gruppe) const
    {
        const auto it = m_kopf.find(gruppe);
        return it == m_kopf.end() ? nullptr : it->second;
    }

    void TeilKopf(const CListeTeil& teil)
    {
        for (const auto& gruppe : teil.spaltenGruppen)
            TextZeile(KopfVon(gruppe.get()));
        TextZeile(KopfVon(teil.pTitel.get()));
    }

    // A heading line outside a table: each text after as many blanks as its
    // cell's column offset, in the cell's font.
    void TextZeile(const CListeZeile* zeile)
    {
        if (zeile == nullptr || zeile->texte.empty())
            return;
        for (const CListeZellText& text : zeile->texte) {
            const CListeZelle* zelle = ZelleVon(zeile->pGruppe, text.nZelle);
            const int einzug = zelle != nullptr ? zelle->nX1 : 0;
            std::string inhalt = Inhalt(zelle, text, true);
            WriteHtml(m_ziel, std::string(static_cast<std::size_t>(std::max(einzug, 0)), ' ') + inhalt + "\n");
        }
        WriteHtml(m_ziel, "<BR>\n");
    }

    // The line's texts into row `reihe` of the program's HTML table from
    // column `versatz` on (`spalten` body cells), each text a piece of its
    // cell in the cell's font.
    void Zeile(const CListeZeile& zeile, const CListeGruppe* gruppe, int spalten, int versatz, bool erste,
               int reihe) const
    {
        CHtmlTabelle& tabelle = TheHtmlTabelle();
        for (const CListeZellText& text : zeile.texte) {
            if (text.nZelle < 0 || text.nZelle >= spalten)
                continue;
            const CListeZelle* zelle = ZelleVon(gruppe, text.nZelle);
            if (tabelle.SetZelle(reihe, versatz + text.nZelle + 1) == nullptr)
                continue;
            const CSchrift schrift = zelle != nullptr ? ListenTextSchrift(*zelle, text, m_liste.m_pSchrift)
                                                      : m_liste.m_pSchrift != nullptr ? *m_liste.m_pSchrift
                                                                                      : CSchrift();
            tabelle.AddText(&schrift, Anzeige(text, erste), 0, 1, std::nullopt, 0);
        }
    }

    // The lines anfang..ende-1 of one part as one table: the row-group lines
    // first, then the lines; a newspaper part is balanced into its columns,
    // side by side, each line's cells at its column's offset.
    void Block(std::size_t anfang, std::size_t ende)
    {
        const CListeTeil& teil = m_liste.TeilAt(m_liste.m_zeilen[anfang]->nTeil);
        int spalten = static_cast<int>(teil.pRumpf->zellen.size());
        for (std::size_t i = anfang; i < ende; ++i)
            for (const CListeZellText& text : m_liste.m_zeilen[i]->texte)
                spalten = std::max(spalten, text.nZelle + 1);
        if (spalten == 0)
            return;
        const int zeitungsSpalten = std::max<int>(teil.nSpalten, 1);
        if (zeitungsSpalten > 1) {
            CListenDruck::SpaltenAusgleichen(m_liste, static_cast<int>(anfang), static_cast<int>(ende) - 1);
        } else {
            for (std::size_t i = anfang; i < ende; ++i)
                m_liste.m_zeilen[i]->nSpalte = 0;
        }
        std::vector<std::pair<const CListeZeile*, const CListeGruppe*>> kopf;
        for (const auto& gruppe : teil.zeilenGruppen)
            if (const CListeZeile* zeile = KopfVon(gruppe.get()); zeile != nullptr)
                kopf.emplace_back(zeile, gruppe.get());
        // The row of each line in its newspaper column.
        std::vector<int> reiheVon;
        std::vector<int> belegt(static_cast<std::size_t>(zeitungsSpalten), 0);
        int reihen = 0;
        for (std::size_t i = anfang; i < ende; ++i) {
            const int k = std::clamp<int>(m_liste.m_zeilen[i]->nSpalte, 0, zeitungsSpalten - 1);
            reiheVon.push_back(belegt[static_cast<std::size_t>(k)]++);
            reihen = std::max(reihen, reiheVon.back() + 1);
        }

        const int kopfReihen = static_cast<int>(kopf.size());
        CHtmlTabelle& tabelle = TheHtmlTabelle();
        tabelle.Init(&m_ziel, kopfReihen + reihen, spalten * zeitungsSpalten);
        for (int r = 0; r < kopfReihen; ++r)
            for (int k = 0; k < zeitungsSpalten; ++k)
                Zeile(*kopf[static_cast<std::size_t>(r)].first, kopf[static_cast<std::size_t>(r)].second, spalten,
                      k * spalten, true, r + 1);
        for (std::size_t i = anfang; i < ende; ++i) {
            const CListeZeile& zeile = *m_liste.m_zeilen[i];
            const int k = std::clamp<int>(zeile.nSpalte, 0, zeitungsSpalten - 1);
            const int reihe = reiheVon[i - anfang];
            Zeile(zeile, zeile.pGruppe, spalten, k * spalten, reihe == 0, kopfReihen + reihe + 1);
        }
        WriteHtml(m_ziel, tabelle.Write());
        HtmlTabellenEnde(m_ziel);
    }

    CListe& m_liste;
    CListe& m_ziel;
    std::map<const CListeGruppe*, const CListeZeile*> m_kopf;
};

// An A4 sheet as a device of 300 dots per inch.
constexpr CGeraetMasse kHtmlBlatt{210, 297, 2480, 3508, 0};

// Paginates the list as it would be printed on an A4 sheet with its page
// layout's margins and orientation (the list's own layout is left as it
// is); returns the pages.
int HtmlSeitenumbruch(CListe& liste)
{
    if (liste.m_zeilen.empty() || liste.m_teile.empty())
        return 0;
    CSeitenLayout blatt = liste.m_pLayout != nullptr ? *liste.m_pLayout : CSeitenLayout();
    blatt.CalcPage(kHtmlBlatt);
    struct CLayoutZurueck {
        CListe& liste;
        CSeitenLayout* vorher;
        ~CLayoutZurueck() { liste.m_pLayout = vorher; }
    } zurueck{liste, std::exchange(liste.m_pLayout, &blatt)};
    CSchrift schrift = liste.m_pSchrift != nullptr ? *liste.m_pSchrift : CSchrift();
    const std::unique_ptr<CSchriftKontext> kontext = schrift.CreateInfoDC();
    return CListenDruck(liste, *kontext).Seitenumbruch(0);
}

}  // namespace

int NumberHtmlKapitel(CListe& liste)
{
    const CListeKapitel& kapitel = liste.m_kapitel;
    if (kapitel.titel.empty())
        return 0;
    int n = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < liste.m_zeilen.size(); ++i) {
        CListeZeile& zeile = *liste.m_zeilen[i];
        zeile.nFlags2 &= static_cast<std::uint8_t>(~kZeileKapitelAnfang);
        if (k < kapitel.anfaenge.size() && kapitel.anfaenge[k] <= i) {
            ++n;
            ++k;
            zeile.nFlags2 |= kZeileKapitelAnfang;
        }
        zeile.nKapitel = static_cast<std::uint16_t>(n);
    }
    return n;
}

bool BeginHtmlKapitel(CListe& liste, std::string_view titel, std::string_view text, std::string_view /*extraText*/,
                      int kapitel, int /*art*/)
{
    const CListeKapitel& tabellen = liste.m_kapitel;
    const auto naechstes = static_cast<std::size_t>(kapitel);
    int letztes = 0;
    for (const auto& zeile : liste.m_zeilen)
        letztes = std::max<int>(letztes, zeile->nKapitel);
    const std::string naechster =
        kapitel < letztes && naechstes < tabellen.titel.size() ? tabellen.titel[naechstes] : std::string();
    if (!NewHtmlPage(liste, titel, titel, naechster, kapitel, 0))
        return false;
    if (!text.empty()) {
        WriteHtmlText(liste, text, 1);
        WriteHtmlLine(liste, "<BR>");
    }
    return true;
}

void WriteHtmlKapitel(CListe& liste)
{
    if (!liste.m_pHtml || liste.m_kapitel.titel.empty())
        return;
    CListeKapitel& kapitel = liste.m_kapitel;
    const int n = NumberHtmlKapitel(liste);
    kapitel.nSeite = kapitel.nSeite2 = 0;
    CHtmlSeite seite(liste, liste);
    std::size_t von = 0;
    for (int c = 1; c <= n; ++c) {
        const auto index = static_cast<std::size_t>(c - 1);
        const std::string titel = index < kapitel.titel.size() ? kapitel.titel[index] : std::string();
        const std::string text = index < kapitel.texte.size() ? kapitel.texte[index] : std::string();
        if (c != 1)
            EndHtmlPage(liste);
        while (von < liste.m_zeilen.size() && liste.m_zeilen[von]->nKapitel < c)
            ++von;
        std::size_t bis = von;
        while (bis < liste.m_zeilen.size() && liste.m_zeilen[bis]->nKapitel == c)
            ++bis;
        if (!BeginHtmlKapitel(liste, titel, text, "", c, 2))
            return;
        seite.Zeilen(von, bis);
    }
    if (n > 0)
        EndHtmlPage(liste);
    if (!InfoAusgabeZiel())
        WriteHtmlIndex(liste);
}

void WriteListeHtml(CListe& liste)
{
    if (!liste.m_pHtml)
        return;
    if (!liste.m_kapitel.titel.empty()) {
        WriteHtmlKapitel(liste);
        return;
    }
    CListeHtml& html = *liste.m_pHtml;
    CHtmlSeite seite(liste, liste);
    // A publication and the output to memory name their page themselves:
    // the list stays one page there.
    const bool eigeneSeiten = !html.bZiel && !html.bImSpeicher;
    const int seiten = eigeneSeiten ? HtmlSeitenumbruch(liste) : 0;
    if (seiten <= 1) {
        if (!NewHtmlPage(liste, "", "", "", 0, 0))
            return;
        seite.Zeilen(0, liste.m_zeilen.size());
        EndHtmlPage(liste);
        return;
    }
    // Each printed page a file of its own named by its number, then the
    // index page. The entries the list recorded while it was filled (an
    // element's block) lead to the page their first line stands on: no page
    // of their own is written.
    for (std::size_t i = 0; i < html.indexNamen.size(); ++i) {
        const std::size_t zeile = html.indexZeilen[i];
        const int nummer = zeile < liste.m_zeilen.size() ? std::max<int>(liste.m_zeilen[zeile]->nSeite, 1) : seiten;
        html.indexNamen[i] = std::to_string(nummer);
    }
    std::size_t von = 0;
    for (int n = 1; n <= seiten; ++n) {
        std::size_t bis = von;
        while (bis < liste.m_zeilen.size() && liste.m_zeilen[bis]->nSeite <= n)
            ++bis;
        const std::string naechster = n < seiten ? std::to_string(n + 1) : std::string();
        if (!NewHtmlPage(liste, std::to_string(n), LinguaText(1654, 1) + " " + std::to_string(n), naechster, n, 0))
            return;
        seite.Zeilen(von, bis);
        EndHtmlPage(liste);
        if (html.bFehler)
            return;
        von = bis;
    }
    WriteHtmlIndex(liste);
}

void WriteHtmlZeilen(CListe& ziel, CListe& quelle)
{
    if (!ziel.m_pHtml || quelle.m_zeilen.empty() || quelle.m_teile.empty())
        return;
    CHtmlSeite(quelle, ziel).Zeilen(0, quelle.m_zeilen.size());
}
