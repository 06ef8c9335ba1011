// The export of the XML interchange document: the test school byte for
// byte, the sections, ids, left-out entities, lessons with their
// placements, and exports that fail.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <regex>
#include <string>
#include <vector>

#include "interfaces/difdateien.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "interfaces/imexxmlformat.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "support/dateitext.h"
#include "support/prozessausgabe.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

// The export's date and time attributes, which change with the clock.
std::string OhneZeitstempel(const std::string& text)
{
    static const std::regex kStempel("<document date=\"[0-9]{8}\" time=\"[0-9]{6}\">");
    return std::regex_replace(text, kStempel, "<document date=\"JJJJMMTT\" time=\"HHMMSS\">");
}

class XmlExport : public ImExWalkTest {
protected:
    void SetUp() override
    {
        ImExWalkTest::SetUp();
        m_nErsteNummer = TheZeitraster().m_nErsteNummer;
        TheZeitraster().m_nErsteNummer = 1;
        m_Datei = testenv::FreshDir("xmlexport") / "horix.xml";
    }
    void TearDown() override
    {
        TheZeitraster().m_nErsteNummer = m_nErsteNummer;
        TheDruckKopfFuss() = CDruckKopfFuss();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().m_strSchulart.clear();
        ImExWalkTest::TearDown();
    }

    // Exports the school and reads the file back.
    pugi::xml_node Exportieren()
    {
        CImExXmlFormat xml(CImExBase::kExport, m_Datei);
        EXPECT_EQ(xml.ExportDocument(), 0);
        EXPECT_TRUE(m_Dokument.load_file(m_Datei.c_str()));
        return m_Dokument.document_element();
    }

    // The ids of the rows of a section.
    std::vector<std::string> Ids(const char* abschnitt)
    {
        std::vector<std::string> ids;
        for (pugi::xml_node zeile : Exportieren().child(abschnitt).children()) ids.emplace_back(zeile.attribute("id").value());
        return ids;
    }

    std::filesystem::path m_Datei;
    pugi::xml_document m_Dokument;
    int m_nErsteNummer = 0;
};

// Written once, checked by eye against the element lists of the document
// and frozen in tests/interfaces/xml/.
TEST_F(XmlExport, TheTestSchoolIsWrittenByteForByteAndXmllintAcceptsIt)
{
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.m_strSchule = "Gymnasium Nord";
    kopf.m_strSchule2 = "Zweigstelle – Süd";  // the dash is no ISO-8859-1 character
    kopf.SetFusszeile("Fuss");
    TheDaten().m_strSchulNummer = "4711";
    TheDaten().m_strSchulart = "GY";
    m_Schule.hugo->m_nLeFlagsA |= CLe::kMaennlich;
    m_Schule.hugo->m_strText = "A & B <C>";
    m_Schule.maier->m_nLeFlagsA |= CLe::kWeiblich;
    m_Zusatz.anna->m_nStudentFlags |= CStudent::kWeiblich;
    CImExXmlFormat xml(CImExBase::kExport, m_Datei);
    ASSERT_EQ(xml.ExportDocument(), 0);
    const std::string text = DateiText(m_Datei);
    EXPECT_EQ(OhneZeitstempel(text), DateiText(XmlTestDatei("schule.xml")));
    const std::string pruefung = ProzessAusgabe("xmllint --noout '" + m_Datei.string() + "' 2>&1; echo $?");
    EXPECT_EQ(pruefung, "0\n");
}

TEST_F(XmlExport, TheTenSectionsStandInTheirOrderAlsoWhenEmpty)
{
    m_Zusatz.anna->SetGeloescht(true);
    std::vector<std::string> namen;
    for (pugi::xml_node abschnitt : Exportieren().children()) namen.emplace_back(abschnitt.name());
    EXPECT_EQ(namen, (std::vector<std::string>{"general", "timeperiods", "descriptions", "departments", "rooms",
                                               "subjects", "teachers", "classes", "students", "lessons"}));
    EXPECT_FALSE(m_Dokument.document_element().child("students").first_child());
    EXPECT_NE(DateiText(m_Datei).find("\r\n  <students/>\r\n"), std::string::npos);
}

TEST_F(XmlExport, TimePeriodsAreNumberedInTheirOrder)
{
    const std::vector<std::string> ids = Ids("timeperiods");
    ASSERT_EQ(ids.size(), 30U);
    EXPECT_EQ(ids[0], "TP_1");
    EXPECT_EQ(ids[1], "TP_2");
    EXPECT_EQ(ids[29], "TP_30");
}

TEST_F(XmlExport, EntitiesMarkedMinusAndPlaceholderTeachersAreLeftOut)
{
    m_Schule.de->m_aMerkmale = {'K', '-'};
    m_Schule.turnhalle->m_aMerkmale = {'-'};
    m_Schule.schmidt->m_aMerkmale = {'-'};
    fixture::NeuesElement('L', "?-1");
    static_cast<CLe*>(fixture::NeuesElement('L', "Platz"))->m_nLeFlagsA |= CLe::kPlatzhalter;
    m_Zusatz.unt2->m_strCodes = "-";
    EXPECT_EQ(Ids("subjects"), (std::vector<std::string>{"SU_MA", "SU_SP"}));
    EXPECT_EQ(Ids("rooms"), (std::vector<std::string>{"RM_R101", "RM_R102"}));
    EXPECT_EQ(Ids("teachers"), (std::vector<std::string>{"TR_Hugo", "TR_Maier"}));
    // Lesson 2 is marked '-'; lesson 1 stays, without its subject DE.
    EXPECT_EQ(Ids("lessons"), (std::vector<std::string>{"LS_100", "LS_300"}));
    const pugi::xml_node lesson1 = m_Dokument.document_element().child("lessons").first_child();
    EXPECT_FALSE(lesson1.child("lesson_subject"));
    EXPECT_STREQ(lesson1.child("lesson_teacher").attribute("id").value(), "TR_Hugo");
    // The class of lesson 3 is kept; its teacher Schmidt is marked '-'.
    const pugi::xml_node lesson3 = lesson1.next_sibling();
    EXPECT_FALSE(lesson3.child("lesson_teacher"));
    EXPECT_STREQ(lesson3.child("lesson_subject").attribute("id").value(), "SU_SP");
}

TEST_F(XmlExport, EachCouplingLineIsALessonWithItsPlacements)
{
    // Lesson 12: class 2a, Hugo with DE and Maier with MA in two lines,
    // 2 periods placed on Monday 1st and Tuesday 2nd period.
    CUnt& unt = untlisteschule::Neu(12, {m_Schule.k2a}, {m_Schule.hugo, m_Schule.maier}, {m_Schule.de, m_Schule.ma});
    unt.m_nStunden = 2;
    for (std::uint8_t i = 1; i <= 2; ++i) {
        CKoppZeile zeile;
        zeile.m_nLeIndex = i;
        zeile.m_nFaIndex = i;
        zeile.m_aKlaIndex = {1};
        unt.m_aKoppZeilen.push_back(zeile);
    }
    unt.ResetStd();
    unt.m_aStd[0].m_nStunde = 1;
    unt.m_aStd[1].m_nStunde = 8;
    const pugi::xml_node lessons = Exportieren().child("lessons");
    struct Fall {
        const char* id;
        const char* fach;
        const char* lehrer;
    };
    const Fall faelle[] = {{"LS_1200", "SU_DE", "TR_Hugo"}, {"LS_1201", "SU_MA", "TR_Maier"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        const pugi::xml_node lesson = lessons.find_child_by_attribute("lesson", "id", f.id);
        ASSERT_TRUE(lesson);
        EXPECT_STREQ(lesson.child_value("periods"), "2");
        EXPECT_STREQ(lesson.child("lesson_subject").attribute("id").value(), f.fach);
        EXPECT_STREQ(lesson.child("lesson_teacher").attribute("id").value(), f.lehrer);
        EXPECT_STREQ(lesson.child("lesson_classes").attribute("id").value(), "CL_2a");
        std::vector<std::string> zeiten;
        for (pugi::xml_node zeit : lesson.child("times").children("time")) {
            zeiten.push_back(std::string(zeit.child_value("assigned_day")) + "/" + zeit.child_value("assigned_period"));
        }
        EXPECT_EQ(zeiten, (std::vector<std::string>{"1/1", "2/2"}));
    }
    // Lesson 1's line of classes 1a and 1b: both classes, each placement once.
    const pugi::xml_node lesson1 = lessons.find_child_by_attribute("lesson", "id", "LS_100");
    EXPECT_STREQ(lesson1.child("lesson_classes").attribute("id").value(), "CL_1a CL_1b");
    EXPECT_STREQ(lesson1.child("lesson_students").attribute("id").value(), " ST_Anna");
    EXPECT_EQ(std::distance(lesson1.child("times").begin(), lesson1.child("times").end()), 2);
}

TEST_F(XmlExport, PeriodsAndPeriodNumbersAreWrittenOnlyWhenNotZero)
{
    struct Fall {
        int stunden;
        bool halb;
        int ersteNummer;
        const char* periods;  // "" for no element
        const char* periode;  // of the placement in period 1
    };
    const Fall faelle[] = {
        {2, false, 1, "2", "1"},
        {1, true, 1, "", "1"},  // 6 twelfths print as 0
        {3, true, 0, "2", ""},  // 30 twelfths print as 2; period 1 is labelled 0
        {1, false, 0, "1", ""},
    };
    CUnt& unt = *m_Zusatz.unt2;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stunden * 12 - (f.halb ? 6 : 0));
        unt.m_nStunden = static_cast<std::uint8_t>(f.stunden);
        unt.m_nFlags = f.halb ? unt.m_nFlags | CUnt::kHalbeStunde : unt.m_nFlags & ~CUnt::kHalbeStunde;
        unt.ResetStd();
        unt.m_aStd[0].m_nStunde = 7;  // Tuesday, period 1
        TheZeitraster().m_nErsteNummer = f.ersteNummer;
        const pugi::xml_node lesson =
            Exportieren().child("lessons").find_child_by_attribute("lesson", "id", "LS_200");
        ASSERT_TRUE(lesson);
        EXPECT_STREQ(lesson.child_value("periods"), f.periods);
        EXPECT_EQ(lesson.child("periods").empty(), *f.periods == '\0');
        const pugi::xml_node zeit = lesson.child("times").child("time");
        EXPECT_STREQ(zeit.child_value("assigned_day"), "2");
        EXPECT_STREQ(zeit.child_value("assigned_period"), f.periode);
        EXPECT_EQ(zeit.child("assigned_period").empty(), *f.periode == '\0');
    }
}

TEST(XmlFormatHelfer, ValuesReferencesAndGender)
{
    pugi::xml_document dokument;
    const pugi::xml_node r = dokument.append_child("r");
    EXPECT_EQ(CImExXmlFormat::AddTextChild(r, "a", "0"), r);
    EXPECT_EQ(CImExXmlFormat::AddTextChild(r, "a", ""), r);
    EXPECT_STREQ(CImExXmlFormat::AddTextChild(r, "a", "00").child_value(), "00");
    EXPECT_EQ(CImExXmlFormat::AddRefChild(r, "b", "0"), r);
    EXPECT_STREQ(CImExXmlFormat::AddRefChild(r, "b", "RM_0").attribute("id").value(), "RM_0");
    EXPECT_EQ(CImExXmlFormat::MakeRefId("CL_", ""), "");
    EXPECT_EQ(CImExXmlFormat::MakeRefId("CL_", "1a"), "CL_1a");
    // "2" is the male code, "1" the female one.
    EXPECT_EQ(CImExXmlFormat::GenderToXml("2"), "M");
    EXPECT_EQ(CImExXmlFormat::GenderToXml("1"), "F");
    EXPECT_EQ(CImExXmlFormat::GenderToXml("0"), "");
    EXPECT_EQ(CImExXmlFormat::GenderToXml(""), "");
}

TEST(XmlFormatImport, OpenSelectsTheTableOfThePathOrShowsWhyNot)
{
    const std::filesystem::path datei = testenv::FreshDir("xmlformat") / "import.xml";
    DateiSchreiben(datei, "<document><rooms><room id=\"RM_A\"/><room id=\"RM_B\"/></rooms></document>");
    CImExXmlFormat xml(CImExBase::kImport, datei);
    ASSERT_EQ(xml.LoadDocument(), 0);
    xml.SetTabellenPfad("rooms/room");
    EXPECT_EQ(xml.Open(kImExRaum), 0);
    EXPECT_EQ(xml.GetRowCount(), 2);
    testenv::Meldungen().Clear();
    xml.SetTabellenPfad("rooms/[");
    EXPECT_EQ(xml.Open(kImExRaum), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "\nTable not found\n" + datei.string());
}

// Teachers cannot be written: the export stops there.
class CLehrerFehler : public CImExXmlFormat {
public:
    using CImExXmlFormat::CImExXmlFormat;
    int WriteRecord(CImExSatz& satz) override
    {
        return satz.GetSatzArt(0) == kImExLehrer ? -6 : CImExXmlFormat::WriteRecord(satz);
    }
};

TEST_F(XmlExport, AnExportThatStopsSavesNothing)
{
    DateiSchreiben(m_Datei, "alt");
    CLehrerFehler xml(CImExBase::kExport, m_Datei);
    EXPECT_EQ(xml.ExportDocument(), 6);
    EXPECT_EQ(DateiText(m_Datei), "alt");

    testenv::Meldungen().Clear();
    const std::filesystem::path fehlt = m_Datei.parent_path() / "fehlt" / "horix.xml";
    CImExXmlFormat ohneOrdner(CImExBase::kExport, fehlt);
    EXPECT_EQ(ohneOrdner.ExportDocument(), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "\nNicht spezifizierter Fehler\n" + fehlt.string());
    EXPECT_FALSE(std::filesystem::exists(fehlt.parent_path()));
}

}  // namespace
