// The page rules of the static Info site: placeholders, warning-page
// parameters, the navigation's directive lines with their option lists and
// script arrays, and the warning pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/datum.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/student.h"
#include "publishing/info_export.h"
#include "publishing/info_vorlage.h"
#include "publishing/infoausgabe.h"
#include "support/htmlleser.h"
#include "support/testenv.h"

namespace {

std::string Lesen(const std::filesystem::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream text;
    text << ein.rdbuf();
    return text.str();
}

class InfoExportTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (char art : {'K', 'L', 'R'}) TheDaten().GetListe(art)->DeleteAll();
        TheDruckKopfFuss() = CDruckKopfFuss();
        TheInfoAusgabe().Reset();
        std::filesystem::remove_all(ordner);
    }

    static CElement* Element(char art, const std::string& name, const std::string& lang = {})
    {
        CElement* element = TheDaten().GetListe(art)->FindByName(name, CElListe::kNameAnlegen | CElListe::kNameStill);
        element->m_strLangname = lang;
        return element;
    }

    std::string Navigation(CInfoExport& export_, const std::string& vorlage)
    {
        std::istringstream ein(vorlage);
        std::ostringstream aus;
        export_.SchreibeNavigationsZeilen(ein, aus);
        return aus.str();
    }

    CInfoStatischSettings profil;
    std::filesystem::path ordner = std::filesystem::temp_directory_path() /
                                   ("horix_info_" + std::to_string(::getpid()) + "_" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(InfoExportTest, PlaceholdersAreReplacedAndUnknownKeysRemoved)
{
    profil.m_nNaviBreite = 150;
    TheDruckKopfFuss().m_strSchule = "Gymnasium Nord";
    TheDruckKopfFuss().m_strTitel = "Stundenplan";
    struct Fall {
        const char* zeile;
        const char* erwartet;
    } faelle[] = {
        {"<td><LIN=@naw></td>", "<td>150</td>"},
        {"<td><LIN=@naw2></td>", "<td>140</td>"},
        {"<b><LIN=6030></b> und <LIN=6031>", "<b>Klassen</b> und Lehrer"},
        {"a<LIN=@xyz>b<LIN=0>c", "abc"},
        {"<LIN=@sn1> - <LIN=@he1>", "Gymnasium Nord - Stundenplan"},
        {"<LIN=@prg> <LIN=@ver>", "kv-Horix 2007"},
        {"<LIN=@ltr>", "Kalenderwoche"},
        {"ohne Platzhalter <LIN", "ohne Platzhalter <LIN"},
        // Without ">" the key runs to the last character, which is dropped.
        {"x<LIN=6030)", "xKlassen"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(ErsetzePlatzhalter(&profil, fall.zeile), fall.erwartet) << fall.zeile;
    EXPECT_EQ(ErsetzePlatzhalter(nullptr, "<LIN=@naw>/<LIN=@naw2>"), "130/120");
    profil.m_bPerioden = 1;
    EXPECT_EQ(ErsetzePlatzhalter(&profil, "<LIN=@ltr>"), "Periode");
}

TEST_F(InfoExportTest, WarningParametersAndPeriodText)
{
    CDatum erster = testenv::Datum(20230904);
    const std::vector<std::string> parameter{InfoWochenText(erster), "1a", "Klasse 1a"};
    EXPECT_EQ(parameter[0], "4.9. - 10.9.");
    struct Fall {
        const char* zeile;
        const char* erwartet;
    } faelle[] = {
        {"<p>^2 in ^1</p>", "<p>1a in 4.9. - 10.9.</p>"},
        {"^3^^x", "Klasse 1a^x"},
        {"a^xb", "ab"},
        {"nur am Ende^", "nur am Ende^"},
        {"^9", ""},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(ErsetzeParameter(fall.zeile, parameter), fall.erwartet) << fall.zeile;
}

TEST_F(InfoExportTest, DirectiveLinesOfTheNavigation)
{
    CInfoExport export_(&profil, 0);
    export_.m_abArten[CInfoExport::kKlassen] = 1;
    export_.m_aListen[CInfoExport::kKlassen] = {Element('K', "1a"), Element('K', "1b")};
    const std::string text = Navigation(export_, "<html>\n@@X\n@@\n@@E\r\n@@1\n<LIN=6030>\n");
    EXPECT_EQ(text,
              "<html>\n@@\n"
              " var classes = [\"1a\",\"1b\"];\n var flcl = 1; var flte = 1;"
              " parent.main.location = \"../\" + week + \"/\" + type + \"/\" + FileName + \".htm\";\n"
              "Klassen\n");

    profil.m_bWochenOben = 0;
    profil.m_bVtrJeKlasse = 1;
    profil.m_bVtrAlleLehrer = 0;
    EXPECT_EQ(Navigation(export_, "@@1\n@@E\n"),
              " parent.main.location = \"../\" + type + \"/\" + week + \"/\" + FileName + \".htm\";\n"
              " var classes = [\"1a\",\"1b\"];\n var flcl = 3; var flte = 0;");
}

TEST_F(InfoExportTest, NamesAreEscapedForScriptStringsAndOptionLists)
{
    CInfoExport export_(&profil, 0);
    export_.m_abArten[CInfoExport::kRaeume] = 1;
    export_.m_abArten[CInfoExport::kKlassen] = 1;
    export_.m_aListen[CInfoExport::kRaeume] = {Element('R', "R\"1"), Element('R', "a\\b</script>")};
    std::ostringstream aus;
    export_.SchreibeElementListen(aus);
    EXPECT_EQ(aus.str(), " var classes = [];\n var rooms = [\"R\\\"1\",\"a\\\\b\\x3C/script>\"];\n"
                         " var flcl = 1; var flte = 1;");
    // The longest name counts the name itself, not its escapes.
    EXPECT_EQ(export_.MaxNamenLaenge(), 12);
    std::ostringstream arten;
    export_.SchreibeArtOptionen(arten);
    EXPECT_EQ(arten.str(), "<option value=\"c\">Klassen</option>\n<option value=\"r\">Räume</option>\n");
}

TEST_F(InfoExportTest, LongNamesAndTheLongestName)
{
    profil.m_abLangnamen[0] = 1;
    CInfoExport export_(&profil, 0);
    export_.m_abArten[CInfoExport::kKlassen] = 1;
    export_.m_aListen[CInfoExport::kKlassen] = {Element('K', "1a", "Klasse 1a"), Element('K', "1b")};
    EXPECT_EQ(Navigation(export_, "@@P\n"), std::string(9, '_') + "\n");
    export_.m_aListen[CInfoExport::kKlassen][1]->m_strLangname = std::string(20, 'x');
    EXPECT_EQ(Navigation(export_, "@@P\n"), std::string(20, '_') + "\n");
    export_.m_aListen[CInfoExport::kKlassen][1]->m_strLangname = std::string(21, 'x');
    EXPECT_EQ(Navigation(export_, "@@P\n"), std::string(20, '_') + "\n");
    EXPECT_EQ(Navigation(export_, "@@E\n").substr(0, 30), " var classes = [\"Klasse 1a\",\"x");
}

TEST_F(InfoExportTest, StudentArraysAndWeekOptions)
{
    CInfoExport export_(&profil, 0);
    std::ostringstream ohne;
    export_.SchreibeStudentenListen(ohne);
    EXPECT_EQ(ohne.str(), "var students = [];var studtable = [];\n");

    testenv::SetSchuljahr(20230904, 20240731);
    export_.m_StartDatum = testenv::Datum(20230904);
    export_.m_EndDatum = testenv::Datum(20230918);
    std::ostringstream wochen;
    export_.SchreibeWochenOptionen(wochen);
    EXPECT_EQ(wochen.str(), "<option value=\"36\">4.9.</option>\n<option value=\"37\">11.9.</option>\n"
                            "<option value=\"38\">18.9.</option>\n");
    testenv::SetSchuljahr(0, 0);
}

TEST_F(InfoExportTest, WarningPagesFromTheTemplateOrBuiltIn)
{
    std::filesystem::create_directories(ordner / "vorlagen");
    CInfoExport export_(&profil, 0);
    export_.m_strVorlagenOrdner = (ordner / "vorlagen").string() + "/";
    CElement* klasse = Element('K', "1a", "Klasse 1a");
    const CDatum erster = testenv::Datum(20230904);
    const std::string ziel = (ordner / "w.htm").string();

    ASSERT_EQ(export_.SchreibeWarnung(ziel, *klasse, erster, 1), 0);
    EXPECT_EQ(Lesen(ziel), "<html>\n<head>\n<meta name=\"GENERATOR\" content=\"kv-Horix 2007\">\n"
                           "<meta http-equiv=\"expires\" content=\"0\">\n<title>Information</title>\n</head>\n"
                           "<body>\n<center>\n<H4>Für 1a gibt es für den Zeitraum 4.9. - 10.9. keine "
                           "Vertretungsdaten.</H4>\n</center>\n</body>\n</html>\n");
    EXPECT_TRUE(HtmlLesen(Lesen(ziel)).fehler.empty());

    std::ofstream(ordner / "vorlagen" / "warn02.thtm") << "<p>^2 (^3): <LIN=6030> ^1</p>\r\n";
    ASSERT_EQ(export_.SchreibeWarnung(ziel, *klasse, erster, 2), 0);
    EXPECT_EQ(Lesen(ziel), "<p>1a (Klasse 1a): Klassen 4.9. - 10.9.</p>\n");
    EXPECT_EQ(export_.SchreibeWarnung((ordner / "fehlt" / "w.htm").string(), *klasse, erster, 2), -1);
}

TEST_F(InfoExportTest, CopyingATemplate)
{
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "a.thtm") << "<title><LIN=6031></title>\nzwei";
    const CInfoExport export_(&profil, 0);
    EXPECT_EQ(export_.KopiereVorlage((ordner / "a.thtm").string(), (ordner / "a.htm").string()), 0);
    EXPECT_EQ(Lesen(ordner / "a.htm"), "<title>Lehrer</title>\nzwei\n");
    EXPECT_EQ(export_.KopiereVorlage((ordner / "fehlt.thtm").string(), (ordner / "b.htm").string()), -1);
    EXPECT_EQ(export_.KopiereVorlage((ordner / "a.thtm").string(), (ordner / "x" / "b.htm").string()), -2);
}

}  // namespace
