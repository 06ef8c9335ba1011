// The page skeleton of HTML output: the line writer with its font rule,
// font tags, the page head, footer, navigation bar, page files and the
// index page.

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <utility>

#include "base/happ.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "model/druckkopffuss.h"
#include "model/infoeinstellungen.h"
#include "report/liste.h"
#include "report/listehtml.h"

namespace {

// "The file %s cannot be created!"
constexpr int kMeldungNichtErzeugt = 40038;

bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

std::string ErsteZeile(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// The product title "kv-Horix 2007" and its two halves.
std::string ProduktTitel() { return CHApp::ProgramTitle(); }
std::string ProduktName()
{
    const std::string titel = ProduktTitel();
    return titel.substr(0, titel.rfind(' '));
}
std::string VersionsJahr()
{
    const std::string titel = ProduktTitel();
    const std::size_t blank = titel.rfind(' ');
    return blank == std::string::npos ? std::string() : titel.substr(blank + 1);
}

std::string Ersetzt(std::string text, std::string_view alt, std::string_view neu)
{
    for (std::size_t pos = text.find(alt); pos != std::string::npos; pos = text.find(alt, pos + neu.size()))
        text.replace(pos, alt.size(), neu);
    return text;
}

std::string StartZeit(std::chrono::system_clock::time_point zeit)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(zeit);
    std::tm teile{};
    localtime_r(&t, &teile);
    char text[32];
    std::strftime(text, sizeof text, "  %d.%m.%y  %H:%M", &teile);
    return text;
}

void KopfDateiSchreiben(CListe& liste)
{
    std::ifstream datei(ListeHtmlDienste().KopfVorlage(), std::ios::binary);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n'))
            zeile.pop_back();
        if (!zeile.empty())
            WriteHtml(liste, zeile);
    }
}

// A page file that cannot be created ends the output; the user learns
// which one.
void SeiteNichtErzeugt(CListeHtml& html, const std::string& datei)
{
    html.bFehler = true;
    html.bSeiten = false;
    const std::string pfad = html.strOrdner.empty() ? datei : html.strOrdner + "\\" + datei;
    ShowMeldungText(FormatLinguaText(kMeldungNichtErzeugt, 1, pfad.c_str()));
}

// A navigation cell with a link and its image.
std::string NavigationsBild(const std::string& ziel, const char* bild, const char* masse, const std::string& alt)
{
    return "<TD valign=bottom><A HREF=\"" + HtmlMaskiert(ziel) + "\"><img src=\"" + bild + "\" " + masse +
           "alt=\"" + HtmlMaskiert(alt) + "\"></A></TD>";
}

}  // namespace

std::string HtmlZeile(CListeHtml& html, std::string_view zeile)
{
    std::string aus;
    if (BeginntMit(zeile, "<font")) {
        html.bSchriftOffen = true;
    } else if (BeginntMit(zeile, "</font") || BeginntMit(zeile, "<TD>")) {
        html.bSchriftOffen = false;
    } else if (BeginntMit(zeile, "</TD>") && html.bSchriftOffen) {
        aus = "</font> ";
        html.bSchriftOffen = false;
    }
    aus += zeile;
    aus += '\n';
    return aus;
}

void WriteHtmlLine(CListe& liste, std::string_view zeile)
{
    if (CListeHtml* html = liste.m_pHtml.get(); html != nullptr)
        WriteHtml(liste, HtmlZeile(*html, zeile));
}

std::string HtmlFontTag(CListeHtml& html, const CSchrift& schrift, int flags)
{
    CSchrift neu = schrift;
    if (neu.m_sFaceName.empty())
        neu.m_sFaceName = CZeichenMittel::Get().DefaultFace();
    const CSchrift& alt = html.aktSchrift;
    const bool gleich = neu.m_sFaceName == alt.m_sFaceName && neu.m_nGroesse == alt.m_nGroesse &&
                        neu.m_nGewicht == alt.m_nGewicht &&
                        neu.HasFlag(CSchrift::kKursiv) == alt.HasFlag(CSchrift::kKursiv);
    if (flags == html.nAktFlags && (flags & htmlfont::kErzwingen) == 0 && gleich)
        return {};
    const bool ohneFace = alt.m_sFaceName.empty();
    const bool groesseAnders = neu.m_nGroesse != alt.m_nGroesse;
    const int vorher = html.nAktFlags;
    html.aktSchrift = neu;
    html.nAktFlags = flags;

    std::string tag = (flags & htmlfont::kSchliessen) != 0 && (flags & htmlfont::kNeu) == 0 && html.bSchriftGeschrieben
                          ? "</font> <font "
                          : "<font ";
    if (ohneFace || (flags & htmlfont::kErzwingen) != 0 || groesseAnders)
        tag += "size=\"" + std::to_string(neu.m_nGroesse / 30) + "\" ";
    tag += "face=\"" + HtmlMaskiert(neu.m_sFaceName) + "\" ";
    if (neu.HasFlag(CSchrift::kFarbe)) {
        if ((flags & htmlfont::kOhneStandardFarbe) == 0 || neu.m_TextFarbe != 0)
            tag += "color=\"#" + HtmlFarbe(neu.m_TextFarbe) + "\" ";
    } else if ((flags & htmlfont::kBlau) != 0 && (vorher & htmlfont::kBlau) == 0) {
        tag += "color=\"#0000FF\" ";
    } else if ((flags & htmlfont::kSchwarz) != 0 && (vorher & htmlfont::kSchwarz) == 0) {
        tag += " color=\"#000000\"";
    }
    while (!tag.empty() && tag.back() == ' ')
        tag.pop_back();
    html.bSchriftGeschrieben = true;
    return tag + ">";
}

void SetHtmlFont(CListe& liste, const CSchrift& schrift, int flags)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr)
        return;
    if (const std::string tag = HtmlFontTag(*html, schrift, flags); !tag.empty())
        WriteHtmlLine(liste, tag);
}

void WriteHtmlText(CListe& liste, std::string_view text, int flags)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr || text.empty())
        return;
    const bool fett = (flags & 1) != 0 && html->aktSchrift.m_nGewicht > 400;
    const bool durch = html->aktSchrift.HasFlag(CSchrift::kDurchgestrichen);
    std::string zeile = fett ? "<B>" : "";
    zeile += durch ? "<strike>" : "";
    zeile += HtmlMaskiert(text);
    zeile += durch ? "</strike>" : "";
    zeile += fett ? "</B>" : "";
    WriteHtmlLine(liste, zeile);
}

void WriteHtmlHeader(CListe& liste, int seite)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr)
        return;
    // Output to memory stays UTF-8; a page file is written in the charset
    // its head names.
    if (!html->bImSpeicher)
        html->bZeichensatzKopf = true;
    const std::string zeichensatz = ListeHtmlZeichensatz(html->bImSpeicher);
    const auto zeile = [&](std::string text) { WriteHtml(liste, Ersetzt(std::move(text), "iso-8859-1", zeichensatz)); };

    // The heading line is the print title, which printing takes from the
    // list; the header's title line stands in for a list without one.
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    const std::string& ueberschrift = liste.m_strTitel.empty() ? kopf.m_strTitel : liste.m_strTitel;
    html->strTitelText = ProduktTitel() + "  " + ErsteZeile(ueberschrift) + "  " + ErsteZeile(kopf.m_strSchule);
    zeile("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n");
    zeile("<html>\n");
    zeile("<head>\n");
    zeile("<meta http-equiv=\"Content-Type\"");
    zeile(" content=\"text/html; charset=iso-8859-1\">");
    zeile("<meta http-equiv=\"expires\" content=\"0\">");
    zeile("<meta name=\"keywords\" content=\"");
    zeile(HtmlMaskiert(LinguaText(1504, 2)) + ", timetable\">\n");
    zeile("<meta name=\"GENERATOR\" content=\"" + HtmlMaskiert(ProduktTitel()) + "\">\n");
    zeile("<title>" + HtmlMaskiert(html->strTitelText) + "  " + std::to_string(seite) + "</title>\n");
    html->strTitelText += StartZeit(html->start);
    liste.WriteHtmlStyle();
    KopfDateiSchreiben(liste);
    zeile("</head>\n");
    if (html->bStundenplan) {
        const std::string& attribute = TheInfoEinstellungen().m_strBodyAttribute;
        zeile("<body class=tt" + (attribute.empty() ? std::string() : " " + attribute) + ">\n");
    } else {
        zeile("<body bgcolor=\"#FFFFFF\">\n");
    }
    zeile("<CENTER>");
    SetHtmlFont(liste, html->schrift, htmlfont::kErzwingen | htmlfont::kSchwarz);
    html->bKopfSchrift = true;
    if (!html->bZiel)
        WriteHtmlLine(liste, HtmlMaskiert(html->strTitelText));
    WriteHtmlLine(liste, "<BR>");
}

void WriteHtmlFooter(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr || html->bImSpeicher)
        return;
    SetHtmlFont(liste, html->schrift, htmlfont::kErzwingen | htmlfont::kSchwarz);
    WriteHtmlLine(liste, HtmlMaskiert(ListeHtmlDienste().FussZeile()));
    WriteHtmlLine(liste, "</font>");
}

void WriteHtmlNavigation(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr || html->bImSpeicher)
        return;
    const std::string blau4 = "<font  size=\"4\" face=\"Arial\" color=\"#0000FF\">";
    WriteHtml(liste, "<TABLE cellspacing=\"1\" cellpadding=\"1\">");
    WriteHtml(liste, "<TR>");
    WriteHtml(liste, "<TD valign=bottom> " + blau4);
    if (html->bZiel) {
        WriteHtml(liste, " </font></TD>");
    } else {
        WriteHtml(liste, ProduktName() + " </font></TD>");
        WriteHtml(liste, "<TD valign=bottom> <font  size=\"2\" face=\"Arial\" color=\"#0000FF\"> " + VersionsJahr() +
                             " &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</font></TD>");
        if (!html->strVoriger.empty())
            WriteHtml(liste, NavigationsBild(html->strBasis + "_" + html->strVoriger + ".htm", "KvPrev.gif",
                                             "width=\"40\" height=\"28\" border=\"0\" ", LinguaText(8020, 3)));
        WriteHtml(liste, NavigationsBild(html->strBasis + ".htm", "KvIndex.gif",
                                         "width=\"35\" height=\"50\" border=\"0\" ", LinguaText(8020, 5)));
        if (!html->strNaechster.empty())
            WriteHtml(liste, NavigationsBild(html->strBasis + "_" + html->strNaechster + ".htm", "KvNext.gif",
                                             "width=\"40\" height=\"28\" border=\"0\" ", LinguaText(8020, 4)));
        WriteHtml(liste, "<TD valign=bottom> " + blau4 + "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" +
                             "<A HREF=\"https://www.horix.example.org\" title=\"Horix im Netz\">Horix</A></font></TD>");
    }
    WriteHtml(liste, "</TR>");
    WriteHtml(liste, "</TABLE>");
}

void HtmlTabellenEnde(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr)
        return;
    IListeHtmlDienste& dienste = ListeHtmlDienste();
    if (dienste.FussModus() == 2 && !html->bOhneFuss)
        WriteHtmlFooter(liste);
    if ((dienste.NavModus() & 1) != 0)
        WriteHtmlNavigation(liste);
}

std::string HtmlSeitenName(const CListeHtml& html, std::string_view schluessel)
{
    const std::string key = SicherDateiName(schluessel);
    if (html.bZiel)
        return html.strBasis + (ListeHtmlDienste().VertretungsAusgabe() ? key : std::string()) + ".htm";
    return key.empty() ? html.strBasis + ".htm" : html.strBasis + "_" + key + ".htm";
}

bool NewHtmlPage(CListe& liste, std::string_view schluessel, std::string_view titel, std::string_view naechster,
                 int seitenIndex, int flags)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (liste.m_nHtmlModus == 0 || html == nullptr || html->bFehler)
        return false;
    liste.AddHtmlIndex(schluessel, titel, flags | 1);
    html->strVoriger = std::exchange(html->strAktuell, SicherDateiName(schluessel));
    html->strNaechster = SicherDateiName(naechster);
    // The next font tag is written in full.
    html->aktSchrift.m_nGroesse = 0;
    html->nAktFlags = 0;
    html->bSchriftOffen = false;
    const std::string datei = HtmlSeitenName(*html, schluessel);
    if (!HtmlSeitenDateiOeffnen(liste, datei)) {
        SeiteNichtErzeugt(*html, datei);
        return false;
    }
    html->bNeueSeite = true;
    WriteHtmlHeader(liste, seitenIndex + 1);
    if ((ListeHtmlDienste().NavModus() & 2) != 0)
        WriteHtmlNavigation(liste);
    return true;
}

void EndHtmlPage(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (html == nullptr)
        return;
    if (ListeHtmlDienste().FussModus() == 3)
        WriteHtmlFooter(liste);
    // The head's page font ends with the page.
    if (std::exchange(html->bKopfSchrift, false))
        WriteHtmlLine(liste, "</font>");
    WriteHtmlLine(liste, "</CENTER>");
    WriteHtmlLine(liste, "</body>");
    WriteHtmlLine(liste, "</html>");
    if (!std::exchange(html->bNeueSeite, false))
        return;
    const std::string datei = html->strSeite;
    if (!HtmlSeitenDateiSchliessen(liste, false))
        SeiteNichtErzeugt(*html, datei);
    html->bSeiten = false;
}

int HtmlIndexSpalten(std::size_t n)
{
    int spalten = static_cast<int>(std::floor(std::sqrt(static_cast<double>(n)))) + 1;
    if (spalten > 6) {
        spalten = spalten * 3 / 4;
        if (n < 150 && spalten > 6)
            spalten = spalten * 3 / 4;
    }
    return spalten;
}

void WriteHtmlIndex(CListe& liste)
{
    CListeHtml* html = liste.m_pHtml.get();
    if (liste.m_nHtmlModus == 0 || html == nullptr || html->bFehler)
        return;
    const std::size_t n = html->indexNamen.size();
    // Pages that all stayed out of the index, or a single page without a
    // key (the chosen file itself): no index page.
    if (n == 0 || (n == 1 && html->indexNamen.front().empty()))
        return;
    const std::string datei = html->strBasis + ".htm";
    if (!HtmlSeitenDateiOeffnen(liste, datei)) {
        SeiteNichtErzeugt(*html, datei);
        return;
    }
    html->bNeueSeite = true;
    html->aktSchrift.m_nGroesse = 0;
    html->nAktFlags = 0;
    html->bSchriftOffen = false;
    WriteHtmlHeader(liste, 1);
    WriteHtmlLine(liste, "<font  size=\"6\" face=\"Arial\" color=\"#FF0000\">");
    WriteHtmlLine(liste, HtmlMaskiert(LinguaText(8020, 6)));
    WriteHtmlLine(liste, "</font>");
    WriteHtmlLine(liste, "<BR><BR>");
    WriteHtmlLine(liste, "<font  size=\"5\" face=\"Arial\">");
    WriteHtmlLine(liste, "</font>");
    WriteHtmlLine(liste, "<TABLE border=\"3\" cellpadding=\"1\" cellspacing=\"1\" rules=\"all\" bgcolor=\"#E7E7E7\">");
    const auto spalten = static_cast<std::size_t>(HtmlIndexSpalten(n));
    for (std::size_t i = 0; i < n; ++i) {
        if (i % spalten == 0)
            WriteHtmlLine(liste, "<TR>");
        const std::string& titel = html->indexLangnamen[i].empty() ? html->indexNamen[i] : html->indexLangnamen[i];
        WriteHtmlLine(liste, "<TD><A HREF=\"" + HtmlMaskiert(html->strBasis + "_" + html->indexNamen[i] + ".htm") +
                                 "\">" + HtmlMaskiert(titel) + "</A></TD>");
        if ((i + 1) % spalten == 0 || i + 1 == n)
            WriteHtmlLine(liste, "</TR>");
    }
    WriteHtmlLine(liste, "</TABLE>");
    EndHtmlPage(liste);
}
