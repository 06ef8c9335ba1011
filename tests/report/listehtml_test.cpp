#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/schrift.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "report/liste.h"
#include "report/listehtml.h"
#include "support/htmlleser.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// The publishing side and the file dialog as the test sets them.
class TestDienste : public IListeHtmlDienste {
public:
    std::optional<CHtmlZiel> GetZiel() override { return ziel; }
    bool ImSpeicher() override { return speicher; }
    bool MitStylesheet() override { return stylesheet; }
    void SpeicherAusgabe(const std::string& datei, std::string inhalt) override
    {
        gespeichert = datei;
        speicherInhalt = std::move(inhalt);
    }
    std::string DateiablagePfad() override { return ablage; }
    std::optional<std::string> DateiWaehlen(const std::string& t, const std::string& f,
                                            const std::string& v) override
    {
        titel = t;
        filter = f;
        vorschlag = v;
        return antwort;
    }
    fs::path ProgrammOrdner() override { return programm; }
    int FussModus() override { return fussAusDokument ? IListeHtmlDienste::FussModus() : fussModus; }
    std::string FussZeile() override { return fussAusDokument ? IListeHtmlDienste::FussZeile() : fuss; }
    // No navigation bar: the cells read back are the list's own.
    int NavModus() override { return 0; }

    std::optional<CHtmlZiel> ziel;
    bool speicher = false;
    bool stylesheet = false;
    std::string ablage;
    std::optional<std::string> antwort;
    fs::path programm;
    int fussModus = 0;
    std::string fuss;
    bool fussAusDokument = false;
    std::string titel, filter, vorschlag, gespeichert, speicherInhalt;
};

std::string Lesen(const fs::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using GeleseneSeite = GeleseneHtmlSeite;

GeleseneSeite Parsen(const std::string& html) { return HtmlLesen(html); }

class ListeHtmlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = testenv::FreshDir("listehtml");
        dienste.programm = ordner / "programm";
        fs::create_directories(dienste.programm);
        for (const char* name : {"KvPrev.gif", "KvIndex.gif", "KvNext.gif"})
            std::ofstream(dienste.programm / name) << "GIF89a";
        SetListeHtmlDienste(&dienste);
        schrift.m_sFaceName = "Arial";
        liste.m_pSchrift = &schrift;
    }
    void TearDown() override { SetListeHtmlDienste(nullptr); }

    // A list whose texts carry markup characters in every place data goes.
    void Fuellen()
    {
        liste.Beginn(0);
        liste.m_strTitel = "Klasse <1a> & \"Freunde\"";
        const int ueb = liste.Teil(0, 4);
        const int titel = liste.NeueZelle(ueb);
        const int zeilenGruppe = liste.Teil(1, 8);
        const int rumpf = liste.Teil(1, 1);
        const int kopf1 = liste.NeueZelle(zeilenGruppe);
        const int kopf2 = liste.NeueZelle(zeilenGruppe);
        const int name = liste.NeueZelle(rumpf);
        const int text = liste.NeueZelle(rumpf);
        liste.SetText(titel, "Tagesmeldung: <b>frei</b> & 'heute'");
        liste.SetText(kopf1, "Name<");
        liste.SetText(kopf2, "Text&amp;");
        liste.SetText(name, "Müller & Söhne");
        liste.SetText(text, "<script>alert(1)</script>");
        liste.SetZellWerte(text, 0x0000FF, 0x00FF00);
        liste.NeueZeile(rumpf, 1);
        liste.SetText(name, "O'Brien \"Jr.\"");
        liste.SetText(text, "~");
        liste.NeueZeile(rumpf, 1);
    }

    fs::path ordner;
    TestDienste dienste;
    CSchrift schrift;
    CListe liste;
};

}  // namespace

TEST_F(ListeHtmlTest, SeiteParstUndZeigtDatenUnveraendert)
{
    dienste.antwort = (ordner / "liste.htm").string();
    dienste.fussModus = 2;
    dienste.fuss = "Horix & Co <Schule>";
    Fuellen();
    ASSERT_EQ(liste.BeginHtml("liste", &schrift), 1);
    EXPECT_EQ(liste.m_nHtmlModus, 1);
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    EXPECT_EQ(liste.m_nHtmlModus, 0);
    EXPECT_TRUE(liste.m_bKeinDruck);

    const std::string html = Lesen(ordner / "liste.htm");
    const GeleseneSeite seite = Parsen(html);
    EXPECT_TRUE(seite.fehler.empty()) << seite.fehler.front() << "\n" << html;
    // The data texts come back exactly as they were put.
    EXPECT_EQ(seite.ZellTexte(), (std::vector<std::string>{"Name<", "Text&amp;", "Müller & Söhne",
                                                      "<script>alert(1)</script>", "O'Brien \"Jr.\"", " "}));
    EXPECT_NE(seite.text.find("Tagesmeldung: <b>frei</b> & 'heute'"), std::string::npos);
    EXPECT_NE(seite.text.find("Klasse <1a> & \"Freunde\""), std::string::npos);
    // The footer is escaped once: its text reads back unchanged.
    EXPECT_NE(seite.text.find("Horix & Co <Schule>"), std::string::npos);
    // No markup of the data became an element; the program's own is there.
    for (const std::string& element : seite.elemente) {
        EXPECT_NE(element, "script");
        EXPECT_NE(element, "b");
    }
    // A cell's own text colour goes into its font tag.
    EXPECT_NE(html.find("color=\"#FF0000\""), std::string::npos);
    EXPECT_NE(html.find("<TABLE"), std::string::npos);
    EXPECT_NE(html.find("</font>\n<BR>"), std::string::npos);
}

TEST_F(ListeHtmlTest, DateiwahlSchlaegtSichereNamenVorUndKopiertBilder)
{
    dienste.ablage = (ordner / "ablage").string();
    fs::create_directories(ordner / "ziel");
    std::ofstream(ordner / "ziel" / "KvNext.gif") << "eigen";
    dienste.antwort = (ordner / "ziel" / "Klasse 5a.htm").string();
    ASSERT_EQ(liste.BeginHtml("Klasse 5/a", nullptr), 1);
    EXPECT_EQ(dienste.vorschlag, dienste.ablage + "\\Klasse_5_a");
    EXPECT_EQ(dienste.titel, "Druck auf HTML-Datei");
    EXPECT_EQ(dienste.filter, "Druck auf HTML-Datei (*.htm)");
    EXPECT_EQ(liste.m_pHtml->strBasis, "Klasse 5a");
    EXPECT_EQ(liste.m_strText2, (ordner / "ziel" / "Klasse 5a").string());
    EXPECT_TRUE(fs::exists(ordner / "ziel" / "KvPrev.gif"));
    EXPECT_TRUE(fs::exists(ordner / "ziel" / "KvIndex.gif"));
    EXPECT_EQ(Lesen(ordner / "ziel" / "KvNext.gif"), "eigen");
}

TEST_F(ListeHtmlTest, DateiNamenZaehlenZeichenDerCodepage)
{
    const std::string vorher = GetLandKz();
    struct Fall {
        const char* land;
        const char* text;
        const char* name;
    };
    const Fall faelle[] = {
        {"DE", "Ä b/c", "c4_b_c"},
        {"DE", "Müller 5a", "Mfcller_5a"},
        {"DE", "ä", "e4"},
        {"DE", "\xE2\x82\xAC", "80"},      // the euro sign, byte 0x80 of 1252
        {"DE", "Łódź", "_f3d_"},             // no byte in 1252: '?' as any other sign
        {"PL", "Łódź", "a3f3d9f"},          // 1250 has all four
        {"CZ", "Šebek", "8aebek"},
    };
    for (const Fall& fall : faelle) {
        SetLandKz(fall.land);
        EXPECT_EQ(SicherDateiName(fall.text), fall.name) << fall.land << " " << fall.text;
    }
    SetLandKz(vorher);
}

TEST_F(ListeHtmlTest, AbbruchBeendetDieAusgabe)
{
    Fuellen();
    EXPECT_EQ(liste.BeginHtml("x", nullptr), 0);
    EXPECT_EQ(liste.m_nHtmlModus, 0);
    EXPECT_EQ(liste.m_pHtml, nullptr);
    EXPECT_FALSE(liste.m_bKeinDruck);
}

TEST_F(ListeHtmlTest, VeroeffentlichungMitStylesheetImSpeicher)
{
    dienste.ziel = CHtmlZiel{"c:\\info", "k00001.htm"};
    dienste.stylesheet = true;
    dienste.speicher = true;
    const std::string link = "<link rel=\"stylesheet\" href=\"../../horixinfo.css\" type=\"text/css\">\n";
    // Only a timetable's pages link the publication's stylesheet.
    for (const bool stundenplan : {false, true}) {
        Fuellen();
        ASSERT_EQ(liste.BeginHtml("egal", nullptr), 1);
        EXPECT_EQ(liste.m_strText2, "c:\\info\\k00001");
        liste.m_pHtml->bStundenplan = stundenplan;
        WriteListeHtml(liste);
        EXPECT_EQ(liste.m_pHtml->bStyleGeschrieben, stundenplan);
        ASSERT_TRUE(EndListeHtml(liste));
        EXPECT_EQ(dienste.gespeichert, "k00001.htm");
        EXPECT_EQ(dienste.speicherInhalt.find(link) != std::string::npos, stundenplan);
        EXPECT_TRUE(Parsen(dienste.speicherInhalt).fehler.empty());
    }
}

TEST_F(ListeHtmlTest, FusszeileNachDerEinstellungDesDokuments)
{
    dienste.fussAusDokument = true;
    TheDruckKopfFuss().SetFusszeile("Gedruckt & <geprüft>");
    struct Fall {
        int modus;
        bool speicher;
        bool fuss;
    };
    for (const Fall fall : {Fall{1, false, false}, Fall{2, false, true}, Fall{3, false, true}, Fall{3, true, false}}) {
        TheDaten().m_nHtmlFooter = fall.modus;
        dienste.speicher = fall.speicher;
        dienste.ziel = fall.speicher ? std::optional<CHtmlZiel>(CHtmlZiel{"c:\\info", "k.htm"}) : std::nullopt;
        dienste.speicherInhalt.clear();
        dienste.antwort = (ordner / "fuss.htm").string();
        Fuellen();
        ASSERT_EQ(liste.BeginHtml("fuss", nullptr), 1);
        WriteListeHtml(liste);
        ASSERT_TRUE(EndListeHtml(liste));
        const std::string html = fall.speicher ? dienste.speicherInhalt : Lesen(ordner / "fuss.htm");
        const GeleseneSeite seite = Parsen(html);
        EXPECT_TRUE(seite.fehler.empty()) << html;
        EXPECT_EQ(seite.text.find("Gedruckt & <geprüft>") != std::string::npos, fall.fuss)
            << fall.modus << " " << fall.speicher << "\n" << html;
    }
    TheDaten().m_nHtmlFooter = 3;
    TheDruckKopfFuss().SetFusszeile("");
}

// The interface's texts as they are, in another language.
class SpracheTexte : public ITextTabelle {
public:
    SpracheTexte(ITextTabelle* vorher, std::string sprache) : m_pVorher(vorher), m_strSprache(std::move(sprache)) {}
    std::string GetText(int nr, int zeile) override { return m_pVorher ? m_pVorher->GetText(nr, zeile) : ""; }
    [[nodiscard]] bool IsGefunden() const override { return m_pVorher && m_pVorher->IsGefunden(); }
    [[nodiscard]] std::string GetSprache() const override { return m_strSprache; }

private:
    ITextTabelle* m_pVorher;
    std::string m_strSprache;
};

TEST_F(ListeHtmlTest, SeitenDateiInDemZeichensatzIhresKopfes)
{
    ITextTabelle* const vorher = GetTextTabelle();
    struct Fall {
        const char* sprache;
        const char* charset;
        const char* bytes;  // "Łódź Müller" in that charset
    };
    const Fall faelle[] = {
        {"DE", "iso-8859-1", "?\xF3" "d? M\xFCller"},
        {"PL", "windows-1250", "\xA3\xF3" "d\x9F M\xFCller"},
        {"CZ", "iso-8859-2", "\xA3\xF3" "d\xBC M\xFCller"},
        {"HR", "iso-8859-2", "\xA3\xF3" "d\xBC M\xFCller"},
    };
    for (const Fall& fall : faelle) {
        SpracheTexte texte(vorher, fall.sprache);
        SetTextTabelle(&texte);
        dienste.antwort = (ordner / "zs.htm").string();
        Fuellen();
        liste.m_strTitel = "Łódź Müller";
        ASSERT_EQ(liste.BeginHtml("zs", nullptr), 1);
        WriteListeHtml(liste);
        ASSERT_TRUE(EndListeHtml(liste));
        SetTextTabelle(vorher);
        const std::string html = Lesen(ordner / "zs.htm");
        EXPECT_NE(html.find(std::string("charset=") + fall.charset + "\""), std::string::npos) << html;
        EXPECT_NE(html.find(fall.bytes), std::string::npos) << fall.sprache << "\n" << html;
    }
    // In memory the page stays UTF-8 and says so.
    dienste.ziel = CHtmlZiel{"c:\\info", "k.htm"};
    dienste.speicher = true;
    Fuellen();
    liste.m_strTitel = "Łódź Müller";
    ASSERT_EQ(liste.BeginHtml("zs", nullptr), 1);
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    EXPECT_NE(dienste.speicherInhalt.find("charset=utf-8\""), std::string::npos);
    EXPECT_NE(dienste.speicherInhalt.find("Łódź Müller"), std::string::npos);
}

TEST_F(ListeHtmlTest, Testliste1001AlsHtml)
{
    dienste.antwort = (ordner / "test.htm").string();
    ASSERT_TRUE(liste.TestListe(1001));
    ASSERT_EQ(liste.BeginHtml("test", nullptr), 1);
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    // More than a sheet: a page per sheet and the index page.
    const GeleseneSeite index = Parsen(Lesen(ordner / "test.htm"));
    EXPECT_TRUE(index.fehler.empty());
    const std::vector<std::string> links = index.Attribute("a", "href");
    ASSERT_GE(links.size(), 2U);
    EXPECT_EQ(links.front(), "test_1.htm");
    std::string text;
    for (const std::string& link : links) {
        const GeleseneSeite seite = Parsen(Lesen(ordner / link));
        EXPECT_TRUE(seite.fehler.empty()) << link;
        text += seite.text;
    }
    EXPECT_NE(text.find("Testliste 1001"), std::string::npos);
    EXPECT_NE(text.find("0036"), std::string::npos);
}

TEST_F(ListeHtmlTest, ZeitungsspaltenStehenAusgeglichenNebeneinander)
{
    dienste.antwort = (ordner / "spalten.htm").string();
    liste.Beginn(0);
    const int rumpf = liste.Teil(0, 1);
    liste.SetTeilFormat(rumpf, 3, 0, 0xF7000080);  // three newspaper columns
    const int a = liste.NeueZelle(rumpf);
    const int b = liste.NeueZelle(rumpf);
    for (int i = 1; i <= 7; ++i) {
        liste.SetText(a, "a" + std::to_string(i));
        liste.SetText(b, "b" + std::to_string(i));
        liste.NeueZeile(rumpf, 1);
    }
    ASSERT_EQ(liste.BeginHtml("spalten", nullptr), 1);
    WriteListeHtml(liste);
    ASSERT_TRUE(EndListeHtml(liste));
    const GeleseneSeite seite = Parsen(Lesen(ordner / "spalten.htm"));
    EXPECT_TRUE(seite.fehler.empty());
    // Balanced to 2, 3 and 2 lines; each column's cells beside the last.
    const std::string leer = "\u00a0";
    EXPECT_EQ(seite.ZellTexte(), (std::vector<std::string>{"a1", "b1", "a3", "b3", "a6", "b6",  //
                                                      "a2", "b2", "a4", "b4", "a7", "b7",  //
                                                      leer, leer, "a5", "b5", leer, leer}));
}

TEST_F(ListeHtmlTest, IndexNimmtSeitenNurBeiHtmlAusgabeAuf)
{
    Fuellen();
    liste.AddHtmlIndex("5a Klasse", "Klasse 5a", 0);  // not written as HTML: nothing
    dienste.antwort = (ordner / "index.htm").string();
    ASSERT_EQ(liste.BeginHtml("index", nullptr), 1);
    liste.AddHtmlIndex("5a Klasse", "Klasse 5a", 0);
    liste.AddHtmlIndex("6b", "Klasse 6b", 1);  // no page number
    liste.AddHtmlIndex("7c", "Klasse 7c", 2);  // only the page number
    liste.m_nFlags |= liste::kIndexMitTiteln;
    liste.AddHtmlIndex("8d", "Klasse 8d", 0);
    const CListeHtml& html = *liste.m_pHtml;
    EXPECT_EQ(html.indexNamen, (std::vector<std::string>{"5a_Klasse", "6b", "8d"}));
    EXPECT_EQ(html.indexLangnamen, (std::vector<std::string>{"5a Klasse", "6b", "Klasse 8d"}));
    EXPECT_EQ(html.indexSeiten, (std::vector<int>{1, 1, 1}));
}
