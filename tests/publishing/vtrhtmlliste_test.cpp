#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/taginfo.h"
#include "calendar/kalender.h"
#include "publishing/htmlvorlage.h"
#include "publishing/vtrhtmlliste.h"
#include "support/fixture.h"
#include "support/htmldienste.h"
#include "support/htmlleser.h"
#include "support/testenv.h"
#include "views/mask0.h"

namespace fs = std::filesystem;

namespace {

std::string DateiText(const fs::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class VtrHtmlListeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        testenv::SetZeitraster(5, 6);
        TheKalender().Build();
        tag = CTagInfo(DatumFromText("20250203", 0).GetTag());
        ordner = testenv::FreshDir("vtrhtmlliste");
        dienste.ziel = CHtmlZiel{ordner.string(), "monitor.htm"};
        vorlage.m_strKopf = "<html><head><meta http-equiv=\"refresh\" content=\"10; URL=subst_000.htm\">\n"
                            "<title>Monitor</title></head><body>\n";
        vorlage.m_nNummerPos = static_cast<int>(vorlage.m_strKopf.find("000"));
        vorlage.m_strEnde = "</body></html>\n";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheKalender().DeleteTage();
        testenv::SetZeitraster(0, 0);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    // A list of three columns under a heading row with `zeilen` rows.
    std::unique_ptr<CVtrHtmlListe> Liste(int zeilenProSeite, int zeilen)
    {
        auto l = std::make_unique<CVtrHtmlListe>(&maske, zeilenProSeite);
        const int band = l->Teil(1, 1);
        for (int i = 0; i < 3; ++i)
            l->NeueZelle(band);
        const int kopf = l->Teil(1, 8);
        for (const char* text : {"Std", "Klasse", "Vertreter"})
            l->SetText(l->NeueZelle(kopf), text);
        for (int i = 1; i <= zeilen; ++i) {
            l->SetText(liste::ZellKennung(band, 0), std::to_string(i));
            l->SetText(liste::ZellKennung(band, 1), "1a");
            l->SetText(liste::ZellKennung(band, 2), "Hugo");
            l->NeueZeile(band, liste::kNzTexteLeeren);
        }
        EXPECT_EQ(l->BeginHtml("", nullptr), 1);
        return l;
    }
    GeleseneHtmlSeite Seite(int nummer)
    {
        char name[32];
        std::snprintf(name, sizeof name, "subst_%03d.htm", nummer);
        const std::string text = DateiText(ordner / name);
        GeleseneHtmlSeite seite = HtmlLesen(text);
        EXPECT_TRUE(seite.fehler.empty()) << name << ": " << (seite.fehler.empty() ? "" : seite.fehler.front());
        return seite;
    }
    std::string Titel(int nummer)
    {
        const GeleseneHtmlSeite seite = Seite(nummer);
        for (const HtmlKnoten& k : seite.knoten)
            if (k.name == "div")
                return k.text;
        return {};
    }
    std::string Kopf(int nummer)
    {
        const std::string text = DateiText(ordner / ("subst_00" + std::to_string(nummer) + ".htm"));
        return text.substr(0, vorlage.m_strKopf.size());
    }

    HtmlTestDienste dienste;
    CMask0 maske{'L', masktyp::kVt};
    CHtmlVorlage vorlage;
    CTagInfo tag;
    fs::path ordner;
};

// 60 rows at 25 a page: three pages counted in their titles; the heads
// name the next page, with the loop flag the last one page 1; the
// template's counter runs on into the next list.
TEST_F(VtrHtmlListeTest, MonitorPagesAndTheirNumbers)
{
    auto liste = Liste(25, 60);
    ASSERT_EQ(liste->WriteMonitor(vorlage, tag, true), 0);
    EXPECT_EQ(liste->GetSeitenZahl(), 3);
    EXPECT_EQ(vorlage.GetSeitenZahl(), 3);
    EXPECT_EQ(Titel(1), "3.2.2025 Montag (Seite 1 / 3)");
    EXPECT_EQ(Titel(3), "3.2.2025 Montag (Seite 3 / 3)");
    EXPECT_NE(Kopf(1).find("URL=subst_002.htm"), std::string::npos);
    EXPECT_NE(Kopf(3).find("URL=subst_001.htm"), std::string::npos);
    // Every page has its heading row; the rows go 25, 25, 10.
    EXPECT_EQ(Seite(1).Texte("th"), (std::vector<std::string>{"Std", "Klasse", "Vertreter"}));
    EXPECT_EQ(Seite(2).Texte("td").size(), 75U);
    EXPECT_EQ(Seite(3).Texte("td").size(), 30U);
    EXPECT_EQ(Seite(3).Texte("td").front(), "51");

    auto zweite = Liste(25, 2);
    ASSERT_EQ(zweite->WriteMonitor(vorlage, tag, false), 0);
    EXPECT_EQ(Titel(4), "3.2.2025 Montag");
    EXPECT_NE(Kopf(4).find("URL=subst_005.htm"), std::string::npos);
    EXPECT_FALSE(fs::exists(ordner / "subst_005.htm"));
}

// The day's information on every page, or only on the first when it is
// too long for every page; the week in the title.
TEST_F(VtrHtmlListeTest, DayInformationOnEveryPage)
{
    TheKalender().GetTag(tag.m_Datum.GetTag())->m_Texte.push_back({' ', "Konferenz\num 14 Uhr", {}});  // 2 lines
    vorlage.m_bInfoJedeSeite = true;
    vorlage.m_bWocheZeigen = true;
    auto liste = Liste(10, 12);  // 5 information lines, 5 rows a page
    ASSERT_EQ(liste->WriteMonitor(vorlage, tag, false), 0);
    EXPECT_EQ(liste->GetSeitenZahl(), 3);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    for (int seite = 1; seite <= 3; ++seite)
        EXPECT_EQ(Seite(seite).Texte("th").front(), "Nachrichten zum Tag") << seite;
    EXPECT_EQ(Titel(1), "3.2.2025 Montag, Woche   (Seite 1 / 3)");

    // 6 rows a page leave no room for it: message, only the first page has it.
    auto lang = Liste(6, 12);
    ASSERT_EQ(lang->WriteMonitor(vorlage, tag, false), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("zuviele Zeilen"), std::string::npos);
    EXPECT_EQ(lang->GetSeitenZahl(), 3);  // 12 rows and 5 lines of information at 6 a page
    EXPECT_EQ(Seite(4).Texte("th").front(), "Nachrichten zum Tag");
    EXPECT_EQ(Seite(5).Texte("th").front(), "Std");
}

// A day without substitutions: one page with one row; no rows per page at
// all still gives pages.
TEST_F(VtrHtmlListeTest, EmptyDayAndNoRowsPerPage)
{
    auto leer = Liste(25, 0);
    ASSERT_EQ(leer->WriteMonitor(vorlage, tag, false), 0);
    EXPECT_EQ(leer->GetSeitenZahl(), 1);
    const GeleseneHtmlSeite seite = Seite(1);
    EXPECT_EQ(seite.Texte("td"), (std::vector<std::string>{"Keine Vertretungen"}));
    EXPECT_EQ(seite.Attribute("td", "colspan"), (std::vector<std::string>{"3"}));
    EXPECT_TRUE(seite.Texte("th").empty());

    auto null = Liste(0, 3);
    ASSERT_EQ(null->WriteMonitor(vorlage, tag, false), 0);
    EXPECT_EQ(null->GetSeitenZahl(), 3);
    EXPECT_EQ(vorlage.GetSeitenZahl(), 4);
    EXPECT_EQ(Seite(4).Texte("td"), (std::vector<std::string>{"3", "1a", "Hugo"}));
}

// The footer goes on every page, escaped once.
TEST_F(VtrHtmlListeTest, FooterEscapedOnce)
{
    dienste.fussModus = 2;
    dienste.fuss = "Müller & Söhne <Schule>";
    auto liste = Liste(25, 1);
    ASSERT_EQ(liste->WriteMonitor(vorlage, tag, false), 0);
    const std::string text = DateiText(ordner / "subst_001.htm");
    EXPECT_NE(text.find("<p>Müller &amp; Söhne &lt;Schule&gt;</p>\n</body></html>\n"), std::string::npos) << text;
    EXPECT_EQ(Seite(1).Texte("p").back(), "Müller & Söhne <Schule>");
}

// A page that cannot be opened stops the run with a failure.
TEST_F(VtrHtmlListeTest, PageThatCannotBeOpenedStopsTheRun)
{
    auto liste = Liste(25, 30);
    fs::remove_all(ordner);
    EXPECT_EQ(liste->WriteMonitor(vorlage, tag, false), -1);
    EXPECT_FALSE(fs::exists(ordner));

    // A head without the place of the page number cannot turn pages.
    fs::create_directories(ordner);
    vorlage.m_nNummerPos = -1;
    EXPECT_EQ(liste->WriteMonitor(vorlage, tag, false), -1);
    EXPECT_TRUE(fs::is_empty(ordner));
}

// The text export: heading and rows tab-separated, texts as stored, no
// line for a row without contents.
TEST_F(VtrHtmlListeTest, TextLines)
{
    auto liste = Liste(25, 1);
    const int band = CMaskListe::kSpaltenBand;
    liste->SetText(liste::ZellKennung(band, 1), "<1a & 1b>");
    liste->NeueZeile(band, liste::kNzTexteLeeren);
    liste->NeueZeile(band, liste::kNzTexteLeeren);  // no contents
    std::ostringstream aus;
    liste->WriteText(aus, tag);
    EXPECT_EQ(aus.str(), "VTH\tStd\tKlasse\tVertreter\t\n"
                         "VTD\t1\t1a\tHugo\t\n"
                         "VTD\t\t<1a & 1b>\t\t\n");
}

}  // namespace
