#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/taginfo.h"
#include "calendar/absenztag.h"
#include "calendar/kalender.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/testenv.h"
#include "views/mask0.h"
#include "views/maskliste.h"

namespace fs = std::filesystem;

namespace {

CListeZellText MaskInhalt(int spalte, const std::string& text, std::uint8_t flags = 0)
{
    CListeZellText t;
    t.nZelle = static_cast<std::int16_t>(spalte);
    t.strText = text;
    t.nFlags = flags;
    return t;
}

CListeZellText MaskFarbig(int spalte, const std::string& text)
{
    CListeZellText t = MaskInhalt(spalte, text);
    t.nFlags2 = liste::kText2Farbe;
    t.nTextFarbe = 0x0000FF;     // red
    t.nHinterFarbe = 0xFF0000;   // blue
    return t;
}

void MaskZeile(CListe& l, int teil, std::vector<CListeZellText> texte)
{
    auto zeile = std::make_unique<CListeZeile>();
    zeile->nTeil = static_cast<std::int16_t>(teil);
    zeile->texte = std::move(texte);
    l.m_zeilen.push_back(std::move(zeile));
}

// The columns "Std", "Klasse", "Vertreter" (the last bold, the first 40
// wide) under one heading row.
void MaskSpalten(CMaskListe& l)
{
    const int band = l.Teil(1, 1);
    ASSERT_EQ(band, CMaskListe::kSpaltenBand);
    for (int i = 0; i < 3; ++i)
        l.NeueZelle(band);
    l.TeilAt(1).pRumpf->zellen[0]->nBreite = 40;
    l.TeilAt(1).pRumpf->zellen[2]->nExtra |= liste::kExtraFettSpalte;
    const int kopf = l.Teil(1, 8);
    const char* texte[] = {"Std", "Klasse", "Vertreter"};
    for (const char* text : texte)
        l.SetText(l.NeueZelle(kopf), text);
}

class MaskListeHtmlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        montag = CTagInfo(DatumFromText("20250203", 0).GetTag());
        dienste.speicher = true;
        dienste.ziel = CHtmlZiel{"ausgabe", "vertretung.htm"};
        liste = std::make_unique<CMaskListe>(&maske);
        MaskSpalten(*liste);
        ASSERT_EQ(liste->BeginHtml("", nullptr), 1);
    }
    void TearDown() override
    {
        liste.reset();
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    std::string Ausgabe() { return std::exchange(liste->m_pHtml->strAusgabe, {}); }

    HtmlTestDienste dienste;
    CMask0 maske{'L', masktyp::kVt};
    std::unique_ptr<CMaskListe> liste;
    CTagInfo montag;
};

// The cells of a row: skipped columns, colour, bold column, strike-out,
// empty texts, escaping, heading widths.
TEST_F(MaskListeHtmlTest, RowsWriteTheirCells)
{
    struct Fall {
        const char* name;
        std::vector<CListeZellText> texte;
        std::string erwartet;
    };
    const std::vector<Fall> faelle{
        {"skipped columns", {MaskInhalt(1, "1a")},
         "<tr class='list'><td class='list'>&nbsp;</td><td class='list' align=center>1a</td>"
         "<td class='list'>&nbsp;</td></tr>\n"},
        {"colour, bold, strike-out and escaping",
         {MaskFarbig(0, "3"), MaskInhalt(1, "<1a & 1b>", liste::kTextDurchgestrichen), MaskInhalt(2, "Hugo")},
         "<tr class='list'><td class='list' align=center bgcolor=\"#0000FF\" ><font color=\"#FF0000\">3</font></td>"
         "<td class='list' align=center><strike>&lt;1a &amp; 1b&gt;</strike></td>"
         "<td class='list' align=center><b>Hugo</b></td></tr>\n"},
        {"an empty coloured text", {MaskFarbig(0, ""), MaskInhalt(1, "1a")},
         "<tr class='list'><td class='list' align=center bgcolor=\"#0000FF\" >&nbsp;</td>"
         "<td class='list' align=center>1a</td><td class='list'>&nbsp;</td></tr>\n"},
    };
    for (const Fall& fall : faelle) {
        CListeZeile zeile;
        zeile.texte = fall.texte;
        EXPECT_EQ(liste->HtmlZeile(3, false, &zeile, nullptr), 1) << fall.name;
        EXPECT_EQ(Ausgabe(), fall.erwartet) << fall.name;
    }
    // A row without text writes nothing.
    CListeZeile leer;
    leer.texte = {MaskInhalt(0, ""), MaskInhalt(2, "")};
    EXPECT_EQ(liste->HtmlZeile(3, false, &leer, nullptr), 0);
    EXPECT_EQ(liste->HtmlZeile(3, false, nullptr, nullptr), 0);
    EXPECT_EQ(Ausgabe(), "");

    // Heading cells: width where set, empty past the row's last cell, never bold.
    liste->HtmlKopfZeilen(4);
    EXPECT_EQ(Ausgabe(),
              "<tr class='list'><th class='list' align=center width='40'>Std</th>"
              "<th class='list' align=center>Klasse</th><th class='list' align=center>Vertreter</th>"
              "<th class='list' align=center>&nbsp;</th></tr>\n");
}

// The messages of the day: line breaks as "<br>", texts escaped, each
// message counting its lines; free periods; count only writes nothing.
TEST_F(MaskListeHtmlTest, DayInformationCountsItsLines)
{
    CKalTag& tag = *TheKalender().GetTag(montag.m_Datum.GetTag());
    tag.m_FreieStunden = {5, 6};
    tag.m_Texte.push_back({' ', "Konferenz <Aula>\nab 14 Uhr\r\nalle & alles", {}});

    EXPECT_EQ(liste->HtmlTagesInfo(montag, true, true), 1 + 3);
    EXPECT_EQ(Ausgabe(), "");
    EXPECT_EQ(liste->HtmlTagesInfo(montag, false, false), 4);
    const std::string html = Ausgabe();
    EXPECT_NE(html.find("<td colspan=\"2\">Konferenz &lt;Aula&gt;<br>ab 14 Uhr<br>alle &amp; alles</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<tr><td>Unterrichtsfrei&nbsp;</td><td>5-6 Std.</td></tr>"), std::string::npos) << html;
    const GeleseneHtmlSeite seite = HtmlLesen(html);
    EXPECT_TRUE(seite.fehler.empty());
    EXPECT_EQ(seite.Texte("th"), (std::vector<std::string>{"Nachrichten zum Tag"}));
    EXPECT_EQ(seite.Texte("br").size(), 2U);

    // A day without anything has no table, also beside a day with messages.
    EXPECT_EQ(liste->HtmlTagesInfo(CTagInfo(montag.m_Datum.GetTag() + 1), true, true), 0);
    TheKalender().Build();
    EXPECT_EQ(liste->HtmlTagesInfo(montag, false, true), 0);
    EXPECT_EQ(Ausgabe(), "");
}

// The printed header of a day starts with the messages the list shows, a
// row per line, before the lesson-free periods.
TEST_F(MaskListeHtmlTest, PrintedDayHeaderShowsTheDaysMessages)
{
    maske.m_cMaskArt = 'L';
    CKalTag& tag = *TheKalender().GetTag(montag.m_Datum.GetTag());
    tag.m_FreieStunden = {5, 6};
    tag.m_Texte = {{' ', "Konferenz\r\nab 14 Uhr", {}}, {'K', "nur Klassen", {}}};
    liste->AbsenzKopfTag(montag.m_Datum.GetTag());
    std::vector<std::vector<std::string>> zeilen;
    for (const auto& zeile : liste->m_zeilen) {
        std::vector<std::string> texte;
        for (const auto& text : zeile->texte) texte.push_back(text.strText);
        zeilen.push_back(texte);
    }
    // (Blank cells and trailing blanks are not kept in the rows.)
    EXPECT_EQ(zeilen, (std::vector<std::vector<std::string>>{
                          {"Konferenz"}, {"ab 14 Uhr"}, {"Unterrichtsfrei:", "5-6 Std."}}));
}

// Which messages a page shows: for everyone, for the mask's kind, for the
// elements named.
TEST_F(MaskListeHtmlTest, MessagesShownByKindAndElement)
{
    maske.m_cMaskArt = 'L';
    const char art = maske.GetArt(2);
    ASSERT_EQ(art, 'L');
    const char andere = 'K';
    CElement* hugo = m_Schule.hugo;
    CElement* maier = m_Schule.maier;
    CKalTag& tag = *TheKalender().GetTag(montag.m_Datum.GetTag());
    tag.m_Texte = {
        {' ', "alle", {}},         {art, "art", {}},           {andere, "andere", {}},
        {art, "hugo", {hugo}},     {art, "maier", {maier}},
    };
    const auto gezeigt = [&] {
        liste->HtmlTagesInfo(montag, false, false);
        return HtmlLesen(Ausgabe()).Texte("td");
    };
    EXPECT_EQ(gezeigt(), (std::vector<std::string>{"alle", "art"}));
    // The page of an element shows the messages for it too. In memory output
    // the page is handed over under its name; outside an export an element
    // has no number yet.
    ASSERT_EQ(liste->HtmlSeiteOeffnen(hugo), 0);
    liste->HtmlTagesInfo(montag, false, false);
    ASSERT_TRUE(liste->HtmlSeiteSchliessen());
    ASSERT_EQ(dienste.seiten.count("______.htm"), 1U);
    const GeleseneHtmlSeite seite = HtmlLesen(dienste.seiten["______.htm"]);
    EXPECT_TRUE(seite.fehler.empty());
    EXPECT_EQ(seite.Texte("td"), (std::vector<std::string>{"alle", "art", "hugo"}));
    EXPECT_EQ(seite.Texte("h2"), (std::vector<std::string>{m_Schule.hugo->GetText(1)}));
}

// Absence rows of part 3, or the one row that says there are none.
TEST_F(MaskListeHtmlTest, AbsenceRows)
{
    maske.SetOption('x', true);  // the absence heading shows teachers
    MaskZeile(*liste, CMaskListe::kTeilAbsenzen, {MaskInhalt(0, "Hugo"), MaskInhalt(1, "krank & weg")});
    MaskZeile(*liste, CMaskListe::kTeilAbsenzen, {MaskInhalt(0, "Maier"), MaskInhalt(1, "")});  // last content empty
    EXPECT_EQ(liste->HtmlTagesInfo(montag, false, true), 1);
    const std::string html = Ausgabe();
    EXPECT_NE(html.find("<tr class='info'><td class='info' align=left>Hugo&nbsp;</td>"
                        "<td class='info' align=left>krank &amp; weg</td></tr>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("Maier"), std::string::npos);

    liste->m_zeilen.clear();
    MaskZeile(*liste, CMaskListe::kTeilAbsenzen, {MaskInhalt(0, "Maier"), MaskInhalt(1, "")});
    EXPECT_EQ(liste->HtmlTagesInfo(montag, false, true), 1);
    EXPECT_NE(Ausgabe().find("Keine Abwesenheiten oder Sperrungen"), std::string::npos);
    // Counted absences of the day leave the row out.
    CAbsenzTag absenzTag;
    TheKalender().GetTag(montag.m_Datum.GetTag())->m_AbsenzTage.push_back(&absenzTag);
    EXPECT_EQ(liste->HtmlTagesInfo(montag, false, true), 0);
    // Without the option the part 3 rows are not shown.
    maske.SetOption('x', false);
    EXPECT_EQ(liste->HtmlTagesInfo(montag, true, true), 0);
    // The day lets go of the absence day before it leaves the stack.
    std::erase(TheKalender().GetTag(montag.m_Datum.GetTag())->m_AbsenzTage, &absenzTag);
}

// An element page: named by the export, the element's print name, one
// section per day with its navigation, "Keine Vertretungen" for a day
// without rows; a real file that parses.
TEST_F(MaskListeHtmlTest, ElementPageWithDays)
{
    dienste.speicher = false;
    const fs::path ordner = testenv::FreshDir("masklistehtml");
    dienste.ziel = CHtmlZiel{ordner.string(), "w.htm"};
    ASSERT_EQ(liste->BeginHtml("", nullptr), 1);

    ASSERT_EQ(liste->HtmlSeiteOeffnen(nullptr), 0);
    liste->HtmlTag(montag);
    MaskZeile(*liste, CMaskListe::kTeilZeilen, {MaskInhalt(0, "2"), MaskInhalt(1, "1a"), MaskInhalt(2, "Hugo")});
    const CTagInfo dienstag(montag.m_Datum.GetTag() + 1);
    liste->HtmlTag(dienstag);
    ASSERT_TRUE(liste->HtmlSeiteSchliessen());

    // Without a running export the page of no element is "w" and "nnnnn".
    std::ifstream in(ordner / "wnnnnn.htm");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const GeleseneHtmlSeite seite = HtmlLesen(text.str());
    EXPECT_TRUE(seite.fehler.empty()) << seite.fehler.front();
    EXPECT_EQ(seite.Attribute("a", "name"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(seite.Attribute("a", "href"), (std::vector<std::string>{"#2", "#3", "#4", "#5", "#1", "#3", "#4", "#5"}));
    EXPECT_EQ(seite.Texte("big"), (std::vector<std::string>{"3.2. Montag", "4.2. Dienstag"}));
    EXPECT_EQ(seite.Texte("td"), (std::vector<std::string>{"Keine Vertretungen", "2", "1a", "Hugo"}));
    EXPECT_EQ(seite.Texte("th"), (std::vector<std::string>{"Std", "Klasse", "Vertreter"}));

    // A page whose folder is gone is not opened and gets nothing.
    fs::remove_all(ordner);
    EXPECT_EQ(liste->HtmlSeiteOeffnen(m_Schule.hugo), -1);
    liste->HtmlTag(montag);
    EXPECT_FALSE(liste->HtmlSeiteSchliessen());
    EXPECT_FALSE(fs::exists(ordner));
}

}  // namespace
