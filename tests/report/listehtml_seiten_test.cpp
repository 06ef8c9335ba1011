// The pages of a list's HTML output pinned byte for byte against pages of
// our own (tests/report/muster), and the rules of the page writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/schrift.h"
#include "model/druckkopffuss.h"
#include "report/druckkopffussdruck.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "support/htmlleser.h"
#include "support/htmlmuster.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

class SeitenDienste : public IListeHtmlDienste {
public:
    SeitenDienste() : m_pVorher(SetListeHtmlDienste(this)) {}
    ~SeitenDienste() override { SetListeHtmlDienste(m_pVorher); }
    SeitenDienste(const SeitenDienste&) = delete;
    SeitenDienste& operator=(const SeitenDienste&) = delete;

    std::optional<CHtmlZiel> GetZiel() override { return ziel; }
    bool ImSpeicher() override { return speicher; }
    void SpeicherAusgabe(const std::string& datei, std::string inhalt) override { seiten[datei] = std::move(inhalt); }
    std::optional<std::string> DateiWaehlen(const std::string&, const std::string&, const std::string&) override
    {
        return antwort;
    }
    int FussModus() override { return fussModus; }
    std::string FussZeile() override { return fuss; }
    int NavModus() override { return navModus; }
    bool VertretungsAusgabe() override { return vertretung; }
    fs::path KopfVorlage() override { return kopfVorlage; }

    std::optional<CHtmlZiel> ziel;
    bool speicher = false;
    std::optional<std::string> antwort;
    int fussModus = 1;
    std::string fuss;
    int navModus = 0;
    bool vertretung = false;
    fs::path kopfVorlage;
    std::map<std::string, std::string> seiten;

private:
    IListeHtmlDienste* m_pVorher;
};

// The cells of a page that hold list lines (the navigation bar has cells too).
std::vector<std::string> ZeilenZellen(const std::string& html)
{
    std::vector<std::string> zellen;
    for (const std::string& zelle : HtmlLesen(html).ZellTexte())
        if (zelle.rfind("Zeile", 0) == 0)
            zellen.push_back(zelle);
    return zellen;
}

std::string SeiteLesen(const fs::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void MitMusterVergleichen(const std::string& html, const std::string& name)
{
    HtmlMitMusterVergleichen(fs::path(HORIX_HTML_MUSTER) / name, html);
}

class ListeHtmlSeitenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = testenv::FreshDir("listehtml_seiten");
        schrift.m_sFaceName = "Arial";
        schrift.m_nGroesse = 90;
        liste.m_pSchrift = &schrift;
        CDruckKopfFuss& kopf = TheDruckKopfFuss();
        alterTitel = kopf.m_strTitel;
        alteSchule = kopf.m_strSchule;
        kopf.m_strTitel = "Klassenliste\nzweite Zeile";
        kopf.m_strSchule = "Gymnasium <Am Berg>";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheDruckKopfFuss().m_strTitel = alterTitel;
        TheDruckKopfFuss().m_strSchule = alteSchule;
        testenv::Meldungen().Clear();
    }

    // A list of one column with `zeilen` lines "Zeile 1", "Zeile 2", ...
    void Fuellen(int zeilen)
    {
        liste.Beginn(0);
        const int rumpf = liste.Teil(0, 1);
        const int zelle = liste.NeueZelle(rumpf);
        for (int i = 1; i <= zeilen; ++i) {
            liste.SetText(zelle, "Zeile " + std::to_string(i));
            liste.NeueZeile(rumpf, 1);
        }
    }

    void Schreiben(const std::string& datei)
    {
        dienste.antwort = (ordner / datei).string();
        ASSERT_EQ(liste.BeginHtml("liste", &schrift), 1);
        WriteListeHtml(liste);
        ergebnis = EndListeHtml(liste);
    }

    fs::path ordner;
    SeitenDienste dienste;
    CSchrift schrift;
    CListe liste;
    bool ergebnis = false;
    std::string alterTitel, alteSchule;
};

}  // namespace

TEST_F(ListeHtmlSeitenTest, EineSeiteMitKopfNavigationUndFussAmEnde)
{
    dienste.fussModus = 3;
    dienste.fuss = "Horix & Co";
    dienste.navModus = 2;
    dienste.kopfVorlage = ordner / "HORIX_HTML_HEADER.txt";
    std::ofstream(dienste.kopfVorlage, std::ios::binary) << "<meta name=\"a\" content=\"1\">\r\n\r\n<!-- b -->\r\n";
    Fuellen(2);
    Schreiben("liste.htm");
    ASSERT_TRUE(ergebnis);
    const std::string html = SeiteLesen(ordner / "liste.htm");
    MitMusterVergleichen(html, "liste_eine_seite.htm");
    EXPECT_TRUE(HtmlLesen(html).fehler.empty()) << HtmlLesen(html).fehler.front();
    EXPECT_EQ(ZeilenZellen(html), (std::vector<std::string>{"Zeile 1", "Zeile 2"}));
    // One page without a key: no index page beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 2);
}

TEST_F(ListeHtmlSeitenTest, KapitelGebenJeEineSeiteUndDenIndex)
{
    dienste.fussModus = 2;
    dienste.fuss = "Fuss";
    dienste.navModus = 1;
    Fuellen(5);
    liste.m_strTitel = "Kapitel & Co";
    liste.m_kapitel.titel = {"5a", "Müller 5b", "6c"};
    liste.m_kapitel.anfaenge = {0, 2, 4};
    liste.m_kapitel.texte = {"Klasse 5a", "", "Klasse <6c>"};
    Schreiben("kap.htm");
    ASSERT_TRUE(ergebnis);
    for (const char* datei : {"kap.htm", "kap_5a.htm", "kap_Mfcller_5b.htm", "kap_6c.htm"}) {
        ASSERT_TRUE(fs::exists(ordner / datei)) << datei;
        MitMusterVergleichen(SeiteLesen(ordner / datei), std::string("liste_") + datei);
    }
    EXPECT_EQ(ZeilenZellen(SeiteLesen(ordner / "kap_Mfcller_5b.htm")),
              (std::vector<std::string>{"Zeile 3", "Zeile 4"}));
    const GeleseneHtmlSeite index = HtmlLesen(SeiteLesen(ordner / "kap.htm"));
    EXPECT_TRUE(index.fehler.empty()) << index.fehler.front();
    EXPECT_EQ(index.Attribute("a", "href"),
              (std::vector<std::string>{"kap_5a.htm", "kap_Mfcller_5b.htm", "kap_6c.htm"}));
}

TEST_F(ListeHtmlSeitenTest, KapitelNummernNachDenAnfaengen)
{
    struct Fall {
        const char* name;
        int zeilen;
        std::vector<std::string> titel;
        std::vector<std::uint16_t> anfaenge;
        int kapitel;
        std::vector<int> nummern;      // of the lines, in order
        std::vector<int> anfangsZeilen;  // the lines marked as chapter starts
    };
    const std::vector<Fall> faelle = {
        {"drei", 30, {"a", "b", "c"}, {0, 10, 25}, 3, {}, {0, 10, 25}},
        {"vor dem ersten", 6, {"a", "b"}, {2, 4}, 2, {0, 0, 1, 1, 2, 2}, {2, 4}},
        {"hinter dem Ende", 4, {"a", "b", "c"}, {0, 3, 9}, 2, {1, 1, 1, 2}, {0, 3}},
        {"keiner erreicht", 3, {"a"}, {7}, 0, {0, 0, 0}, {}},
    };
    for (const Fall& fall : faelle) {
        Fuellen(fall.zeilen);
        liste.m_kapitel.titel = fall.titel;
        liste.m_kapitel.anfaenge = fall.anfaenge;
        EXPECT_EQ(NumberHtmlKapitel(liste), fall.kapitel) << fall.name;
        std::vector<int> nummern;
        std::vector<int> anfaenge;
        for (std::size_t i = 0; i < liste.m_zeilen.size(); ++i) {
            nummern.push_back(liste.m_zeilen[i]->nKapitel);
            if (liste.m_zeilen[i]->nFlags2 & liste::kZeileKapitelAnfang) {
                anfaenge.push_back(static_cast<int>(i));
            }
        }
        if (!fall.nummern.empty()) {
            EXPECT_EQ(nummern, fall.nummern) << fall.name;
        }
        EXPECT_EQ(anfaenge, fall.anfangsZeilen) << fall.name;
    }
    // The three-chapter case in full: 0-9, 10-24, 25-29.
    Fuellen(30);
    liste.m_kapitel.titel = {"a", "b", "c"};
    liste.m_kapitel.anfaenge = {0, 10, 25};
    NumberHtmlKapitel(liste);
    EXPECT_EQ(liste.m_zeilen[9]->nKapitel, 1);
    EXPECT_EQ(liste.m_zeilen[10]->nKapitel, 2);
    EXPECT_EQ(liste.m_zeilen[24]->nKapitel, 2);
    EXPECT_EQ(liste.m_zeilen[29]->nKapitel, 3);
    // Without titles the marks stay as they were.
    liste.m_kapitel.titel.clear();
    liste.m_zeilen[3]->nKapitel = 7;
    EXPECT_EQ(NumberHtmlKapitel(liste), 0);
    EXPECT_EQ(liste.m_zeilen[3]->nKapitel, 7);
}

TEST_F(ListeHtmlSeitenTest, KapitelOhneErreichtenAnfangSchreibenNichts)
{
    Fuellen(3);
    liste.m_kapitel.titel = {"a"};
    liste.m_kapitel.anfaenge = {7};
    Schreiben("leer.htm");
    EXPECT_TRUE(ergebnis);
    // No chapter page and, with no entry, no index page either.
    EXPECT_TRUE(fs::is_empty(ordner));
}

TEST_F(ListeHtmlSeitenTest, IndexSpaltenNachDerZahlDerSeiten)
{
    const std::pair<std::size_t, int> faelle[] = {{1, 2}, {10, 4}, {35, 6}, {48, 5}, {100, 6},
                                                  {149, 6}, {150, 9}, {300, 13}};
    for (const auto& [n, spalten] : faelle)
        EXPECT_EQ(HtmlIndexSpalten(n), spalten) << n;
}

TEST_F(ListeHtmlSeitenTest, SchriftTagsNurBeiAenderung)
{
    dienste.antwort = (ordner / "f.htm").string();
    ASSERT_EQ(liste.BeginHtml("f", &schrift), 1);
    CListeHtml& html = *liste.m_pHtml;
    html.strAusgabe.clear();
    SetHtmlFont(liste, schrift, htmlfont::kSchwarz);
    SetHtmlFont(liste, schrift, htmlfont::kSchwarz);  // equal: nothing
    // A cell end while the font line is open closes the font first.
    WriteHtmlLine(liste, "</TD>");
    WriteHtmlLine(liste, "</TD>");
    CSchrift gross = schrift;
    gross.m_nGroesse = 120;
    gross.m_nGewicht = 700;
    SetHtmlFont(liste, gross, htmlfont::kSchwarz | htmlfont::kSchliessen);
    WriteHtmlText(liste, "fett & klar", 1);
    WriteHtmlText(liste, "", 1);  // nothing
    CSchrift farbig = schrift;
    farbig.m_nFlags |= CSchrift::kFarbe;
    farbig.m_TextFarbe = 0x336699;
    SetHtmlFont(liste, farbig, htmlfont::kErzwingen | htmlfont::kNeu | htmlfont::kSchliessen);
    farbig.m_TextFarbe = 0;
    SetHtmlFont(liste, farbig, htmlfont::kErzwingen | htmlfont::kOhneStandardFarbe);
    SetHtmlFont(liste, schrift, htmlfont::kBlau);
    EXPECT_EQ(html.strAusgabe, "<font size=\"3\" face=\"Arial\"  color=\"#000000\">\n"
                               "</font> </TD>\n"
                               "</TD>\n"
                               "</font> <font size=\"4\" face=\"Arial\">\n"
                               "<B>fett &amp; klar</B>\n"
                               "<font size=\"3\" face=\"Arial\" color=\"#996633\">\n"
                               "<font size=\"3\" face=\"Arial\">\n"
                               "<font face=\"Arial\" color=\"#0000FF\">\n");
    EndListeHtml(liste);
}

TEST_F(ListeHtmlSeitenTest, SeitenNamenEinerVeroeffentlichung)
{
    struct Fall {
        bool vertretung;
        const char* datei;
    };
    for (const Fall fall : {Fall{false, "k00001.htm"}, Fall{true, "k000015a.htm"}}) {
        SeitenDienste eigene;
        eigene.ziel = CHtmlZiel{"c:\\info", "k00001.htm"};
        eigene.speicher = true;
        eigene.vertretung = fall.vertretung;
        eigene.navModus = 3;
        eigene.fussModus = 3;
        eigene.fuss = "nie";
        Fuellen(1);
        ASSERT_EQ(liste.BeginHtml("x", &schrift), 1);
        ASSERT_TRUE(NewHtmlPage(liste, "5a", "Klasse 5a", "", 0, 0));
        EndHtmlPage(liste);
        EXPECT_TRUE(EndListeHtml(liste));
        ASSERT_EQ(eigene.seiten.size(), 1U);
        EXPECT_EQ(eigene.seiten.begin()->first, fall.datei);
        // In memory: no navigation bar, no footer, the charset is UTF-8.
        const std::string& html = eigene.seiten.begin()->second;
        EXPECT_EQ(html.find("KvIndex.gif"), std::string::npos);
        EXPECT_EQ(html.find("nie"), std::string::npos);
        EXPECT_NE(html.find("charset=utf-8"), std::string::npos);
    }
}

TEST_F(ListeHtmlSeitenTest, EineSeiteDieNichtEntstehtBeendetDieAusgabeMitMeldung)
{
    Fuellen(2);
    dienste.antwort = (ordner / "fehlt" / "liste.htm").string();
    ASSERT_EQ(liste.BeginHtml("liste", &schrift), 1);
    WriteListeHtml(liste);
    EXPECT_FALSE(EndListeHtml(liste));
    EXPECT_EQ(liste.m_nHtmlModus, 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("liste.htm kann nicht erzeugt werden"), std::string::npos)
        << testenv::Meldungen().boxes.front().text;
}

TEST_F(ListeHtmlSeitenTest, LangeListeGibtJeBlattEineSeiteUndDenIndex)
{
    dienste.navModus = 1;
    Fuellen(80);
    Schreiben("lang.htm");
    ASSERT_TRUE(ergebnis);
    // The lines go over the sheets in order, each sheet its own page.
    const GeleseneHtmlSeite index = HtmlLesen(SeiteLesen(ordner / "lang.htm"));
    EXPECT_TRUE(index.fehler.empty()) << index.fehler.front();
    const std::vector<std::string> seiten = index.Attribute("a", "href");
    ASSERT_GE(seiten.size(), 2U);
    std::vector<std::string> zellen;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        EXPECT_EQ(seiten[i], "lang_" + std::to_string(i + 1) + ".htm");
        const std::vector<std::string> auf = ZeilenZellen(SeiteLesen(ordner / seiten[i]));
        EXPECT_FALSE(auf.empty()) << seiten[i];
        zellen.insert(zellen.end(), auf.begin(), auf.end());
    }
    ASSERT_EQ(zellen.size(), 80U);
    EXPECT_EQ(zellen.front(), "Zeile 1");
    EXPECT_EQ(zellen.back(), "Zeile 80");
    // The last page: the previous page's link, none to a next one.
    MitMusterVergleichen(SeiteLesen(ordner / seiten.back()), "liste_lang_letzte.htm");
    // The index lists the pages by their numbers.
    EXPECT_EQ(index.Texte("a").front(), "1");
}

// A report records an index entry per element while it is filled; the
// pages are written per sheet, so an element's entry leads to the sheet its
// first line stands on, and every link of the index to a written page.
TEST_F(ListeHtmlSeitenTest, IndexEintraegeDerElementeFuehrenZuIhremBlatt)
{
    dienste.antwort = (ordner / "elemente.htm").string();
    ASSERT_EQ(liste.BeginHtml("liste", &schrift), 1);
    liste.Beginn(0);
    const int rumpf = liste.Teil(0, 1);
    const int zelle = liste.NeueZelle(rumpf);
    for (int i = 1; i <= 80; ++i) {
        if (i == 1 || i == 70) liste.AddHtmlIndex(i == 1 ? "5a" : "10b", "", 0);
        liste.SetText(zelle, "Zeile " + std::to_string(i));
        liste.NeueZeile(rumpf, 1);
    }
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    const GeleseneHtmlSeite index = HtmlLesen(SeiteLesen(ordner / "elemente.htm"));
    const std::vector<std::string> ziele = index.Attribute("a", "href");
    const std::vector<std::string> texte = index.Texte("a");
    ASSERT_GE(texte.size(), 4U);
    EXPECT_EQ(texte[0], "5a");
    EXPECT_EQ(texte[1], "10b");
    for (const std::string& ziel : ziele) EXPECT_TRUE(fs::exists(ordner / ziel)) << ziel;
    EXPECT_EQ(ziele[0], "elemente_1.htm");
    const std::vector<std::string> blatt = ZeilenZellen(SeiteLesen(ordner / ziele[1]));
    EXPECT_NE(std::find(blatt.begin(), blatt.end(), "Zeile 70"), blatt.end()) << ziele[1];
}

TEST_F(ListeHtmlSeitenTest, EndeLeertDenDrucktitelUndBehaeltDieUeberschrift)
{
    CDruckKopfFussDruck& druck = TheDruckKopfFussDruck();
    druck.m_strTitel = "Klassenliste 5a";
    druck.m_bDruckAktiv = 1;
    Fuellen(1);
    Schreiben("ende.htm");
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(druck.m_strTitel, "");
    EXPECT_EQ(druck.m_bDruckAktiv, 0);
    // The school's stored heading lines are the user's.
    EXPECT_EQ(TheDruckKopfFuss().m_strTitel, "Klassenliste\nzweite Zeile");
    EXPECT_EQ(TheDruckKopfFuss().m_strSchule, "Gymnasium <Am Berg>");
}
