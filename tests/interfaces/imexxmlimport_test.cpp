// The import of the XML interchange document: rows into records (ids,
// lists, numbers, gender letters, terms, lesson numbers), the round trip of
// an exported school, the student assignments, the copy in the data folder
// and imports that fail part-way.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/pfade.h"
#include "exams/klausur.h"
#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "interfaces/imexxmlformat.h"
#include "interfaces/xmltransfer.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "support/dateitext.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

std::filesystem::path XmlDatei(const std::string& name, const std::string& text)
{
    const std::filesystem::path datei = testenv::FreshDir("xmlimport") / name;
    DateiSchreiben(datei, text);
    return datei;
}

// The records of one table of the document, read as the import reads them
// (after the terms, which the lessons consult).
struct GelesenerSatz {
    std::string zeile;
    std::vector<std::string> felder;
    int optionen = 0;
};

std::vector<GelesenerSatz> Lesen(CImExXmlFormat& xml, const char* pfad, int art)
{
    std::vector<GelesenerSatz> saetze;
    xml.SetTabellenPfad(pfad);
    EXPECT_EQ(xml.Open(art), 0);
    CImExSatz satz(art, 0);
    while (xml.IsImportEnd(satz) == 0) {
        EXPECT_EQ(xml.ReadXmlFormat(satz), 0);
        GelesenerSatz s;
        int zeilenArt = 0;
        s.zeile = satz.GetZeile(zeilenArt);
        for (int n = 0; n < satz.GetFeldAnzahl(); ++n) s.felder.push_back(satz.GetFeld(n));
        s.optionen = satz.GetOptions();
        saetze.push_back(std::move(s));
        xml.AfterRecord();
    }
    return saetze;
}

TEST(XmlImportZeilen, LessonRowsNameTheirLessonListsAndTerms)
{
    const auto datei = XmlDatei("stunden.xml", R"(<document>
  <terms>
    <term id="PR_1"><begindate>20240902</begindate><enddate>20250131</enddate></term>
  </terms>
  <lessons>
    <lesson id="LS_1200"><periods>2</periods><lesson_subject id="SU_DE"/><lesson_teacher id="TR_Hugo"/>
      <lesson_classes id="CL_5a CL_5b"/><lesson_students id=" ST_Anna ST_Bob"/><lesson_room id="RM_R1"/>
      <begindate>20240910</begindate><enddate>20241010</enddate><lesson_term id="PR_1"/>
      <text>Hallo</text><flags>X</flags><foreignkey>K7</foreignkey>
      <times><time><assigned_day>1</assigned_day></time></times></lesson>
    <lesson id="LS_1201"><lesson_classes id="CL_5a"/><begindate>20240910</begindate><lesson_term id="PR_9"/></lesson>
    <lesson id="LS_123401"><lesson_students id=" ST_Cem"/></lesson>
    <lesson><periods>1</periods></lesson>
  </lessons>
</document>)");
    CImExXmlFormat xml(CImExBase::kImport, datei);
    ASSERT_EQ(xml.LoadDocument(), 0);
    EXPECT_TRUE(Lesen(xml, "terms/term", kImExPeriode)[0].felder[0].empty());
    EXPECT_EQ(xml.GetTerme().at("1"), std::make_pair(std::string("20240902"), std::string("20250131")));

    const std::vector<GelesenerSatz> saetze = Lesen(xml, "lessons/lesson", kImExUntZeile);
    ASSERT_EQ(saetze.size(), 4U);
    const std::vector<std::string>& a = saetze[0].felder;
    EXPECT_EQ(saetze[0].zeile, "12");
    EXPECT_EQ(a[0], "12");
    EXPECT_EQ(a[5], "2");
    EXPECT_EQ(a[10], "DE");
    EXPECT_EQ(a[9], "Hugo");
    EXPECT_EQ(a[8], "5a,5b");
    EXPECT_EQ(a[21], "R1");
    // The known term replaces the lesson's own dates.
    EXPECT_EQ(a[13], "20240902");
    EXPECT_EQ(a[14], "20250131");
    EXPECT_EQ(a[23], "Hallo");
    EXPECT_EQ(a[29], "X");
    EXPECT_EQ(a[38], "K7");
    EXPECT_NE(saetze[0].optionen & CImExSatz::kOptSchuelerListe, 0);
    // The second coupling line of lesson 12 with an unknown term keeps its
    // dates and has no student list.
    EXPECT_EQ(saetze[1].felder[0], "12");
    EXPECT_EQ(saetze[1].felder[8], "5a");
    EXPECT_EQ(saetze[1].felder[13], "20240910");
    EXPECT_EQ(saetze[1].felder[14], "");
    EXPECT_EQ(saetze[1].optionen & CImExSatz::kOptSchuelerListe, 0);
    EXPECT_EQ(saetze[2].felder[0], "1234");
    // A row without id names nothing: it is ignored.
    EXPECT_EQ(saetze[3].zeile, "");
    EXPECT_EQ(saetze[3].felder[0], "");
    // Each student of a list is assigned to the whole lesson number.
    EXPECT_EQ(xml.GetZuweisungen(), (std::vector<std::pair<std::string, std::string>>{
                                        {"Anna", "12"}, {"Bob", "12"}, {"Cem", "1234"}}));
}

TEST(XmlImportZeilen, ElementRowsTakeIdsValuesNumbersAndGender)
{
    const auto datei = XmlDatei("elemente.xml", R"(<document>
  <general><schoolname>Nord</schoolname><SchoolNumber>4711</SchoolNumber><schoolyearbegindate>20240902</schoolyearbegindate></general>
  <classes>
    <class id="CL_5_a"><LongName>Fünf a</LongName><class_room id="R17"/><class_teacher id="TR_Hugo"/><studentsmale> </studentsmale></class>
    <class id="CL_6a"><classlevel>6</classlevel></class>
  </classes>
  <rooms><room id="RM_R1"><capacity>30</capacity></room><room id="RM_R2"/></rooms>
  <teachers>
    <teacher id="TR_A"><gender>M</gender></teacher><teacher id="TR_B"><gender>m</gender></teacher>
    <teacher id="TR_C"><gender>F</gender></teacher><teacher id="TR_D"><gender>w</gender></teacher>
    <teacher id="TR_E"><gender>x</gender></teacher><teacher id="TR_F"/>
  </teachers>
</document>)");
    CImExXmlFormat xml(CImExBase::kImport, datei);
    ASSERT_EQ(xml.LoadDocument(), 0);

    const std::vector<GelesenerSatz> schule = Lesen(xml, "general", kImExSchule);
    ASSERT_EQ(schule.size(), 1U);
    EXPECT_EQ(schule[0].felder[0], "Nord");
    EXPECT_EQ(schule[0].felder[5], "4711");
    EXPECT_EQ(schule[0].felder[8], "20240902");
    EXPECT_EQ(schule[0].felder[9], "");

    const std::vector<GelesenerSatz> klassen = Lesen(xml, "classes/class", kImExKlasse);
    ASSERT_EQ(klassen.size(), 2U);
    // Stripped up to the first underscore; an id without one stays whole.
    EXPECT_EQ(klassen[0].zeile, "5_a");
    EXPECT_EQ(klassen[0].felder[0], "5_a");
    EXPECT_EQ(klassen[0].felder[5], "Fünf a");
    EXPECT_EQ(klassen[0].felder[6], "R17");
    EXPECT_EQ(klassen[0].felder[27], "Hugo");
    // Numbers are always set: missing or blank reads as 0.
    EXPECT_EQ(klassen[0].felder[20], "0");
    EXPECT_EQ(klassen[0].felder[22], "0");
    EXPECT_EQ(klassen[1].felder[20], "6");
    EXPECT_EQ(klassen[1].felder[5], "");

    const std::vector<GelesenerSatz> raeume = Lesen(xml, "rooms/room", kImExRaum);
    ASSERT_EQ(raeume.size(), 2U);
    EXPECT_EQ(raeume[0].felder[20], "30");
    EXPECT_EQ(raeume[1].felder[20], "0");

    std::vector<std::string> geschlechter;
    for (const GelesenerSatz& s : Lesen(xml, "teachers/teacher", kImExLehrer)) geschlechter.push_back(s.felder[26]);
    EXPECT_EQ(geschlechter, (std::vector<std::string>{"2", "2", "1", "1", "0", "0"}));
}

TEST(XmlImportZeilen, GenderLetters)
{
    const std::pair<const char*, int> faelle[] = {{"M", 2}, {"m", 2}, {"F", 1}, {"f", 1}, {"W", 1}, {"w", 1},
                                                  {"", 0},  {"x", 0}, {"MF", 0}};
    for (const auto& [text, code] : faelle) EXPECT_EQ(CImExXmlFormat::GenderFromXml(text), code) << text;
}

// A worker whose lessons table cannot be selected.
class CUnterrichtFehler : public CImExXmlFormat {
public:
    using CImExXmlFormat::CImExXmlFormat;
    int Open(int art) override { return art == kImExUntZeile ? -1 : CImExXmlFormat::Open(art); }
};

class XmlImport : public ImExWalkTest {
protected:
    void TearDown() override
    {
        TheDaten().m_strSchulNummer.clear();
        TheDaten().m_strSchulart.clear();
        ImExWalkTest::TearDown();
    }

    // The school without its elements and lessons.
    static void SchuleLeeren()
    {
        TheDaten().m_apUntFolgen.clear();
        TheKlausurListe().DeleteAll();
        TheBandBedingungen().clear();
        TheDaten().m_apAliases.clear();
        TheUntListe().DeleteAll();
        fixture::Leeren();
    }

    static std::size_t Unterrichte()
    {
        return static_cast<std::size_t>(std::ranges::count_if(TheUntListe().Unterrichte(),
                                                              [](const auto& unt) { return !unt->IsGeloescht(); }));
    }

    static std::string Exportieren(const std::filesystem::path& datei)
    {
        CImExXmlFormat xml(CImExBase::kExport, datei);
        EXPECT_EQ(xml.ExportDocument(), 0);
        return DateiText(datei);
    }

    // The sections of the document from descriptions to students as text.
    static std::string Stammdaten(const std::string& text)
    {
        pugi::xml_document dokument;
        EXPECT_TRUE(dokument.load_string(text.c_str()));
        std::ostringstream aus;
        for (const char* abschnitt : {"descriptions", "departments", "rooms", "subjects", "teachers", "classes", "students"})
            dokument.document_element().child(abschnitt).print(aus);
        return aus.str();
    }
};

TEST_F(XmlImport, AnExportedSchoolImportsIntoAnEmptyOneAndExportsTheSameMasterData)
{
    m_Schule.hugo->m_nLeFlagsA |= CLe::kMaennlich;
    m_Schule.maier->m_nLeFlagsA |= CLe::kWeiblich;
    m_Zusatz.anna->m_nStudentFlags |= CStudent::kWeiblich;
    const std::filesystem::path ordner = testenv::FreshDir("xmlrundreise");
    const std::string vorher = Exportieren(ordner / "vorher.xml");
    const std::size_t unterrichte = Unterrichte();
    SchuleLeeren();

    CImExXmlFormat xml(CImExBase::kImport, ordner / "vorher.xml");
    EXPECT_EQ(xml.ImportDocument(), 0);
    EXPECT_EQ(Stammdaten(Exportieren(ordner / "nachher.xml")), Stammdaten(vorher));
    // The lessons come back without their placements.
    ASSERT_EQ(Unterrichte(), unterrichte);
    const CUnt* erster = CImExSatz::FindUnterricht("1", 0);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->m_nStunden, 3);
    ASSERT_EQ(erster->m_apKla.size(), 2U);
    EXPECT_EQ(erster->m_apKla[1]->m_strName, "1b");
    // Anna was in lesson 1's list: she is again.
    auto* anna = static_cast<CStudent*>(TheDaten().GetListe('T')->FindByName("Anna", 0));
    ASSERT_NE(anna, nullptr);
    ASSERT_EQ(anna->m_apWahlen.size(), 1U);
    EXPECT_EQ(anna->m_apWahlen[0]->m_pKurs->m_nNummer, 1);
    EXPECT_TRUE(anna->m_apWahlen[0]->m_pKurs->HasSchueler());
}

TEST_F(XmlImport, AnImportThatFailsAtTheLessonsKeepsTheMasterDataAndTheCopy)
{
    const auto datei = XmlDatei("abbruch.xml", R"(<document>
  <rooms><room id="RM_Neu"><capacity>12</capacity></room></rooms>
  <lessons><lesson id="LS_5000"><periods>1</periods></lesson></lessons>
</document>)");
    const std::filesystem::path kopie = KonfigOrdner() / "XMLImport.xml";
    DateiSchreiben(kopie, "alt");
    const std::size_t unterrichte = Unterrichte();
    testenv::Meldungen().Clear();
    CUnterrichtFehler xml(CImExBase::kImport, datei);
    EXPECT_EQ(XmlImportAusfuehren(xml), 20);
    auto* raum = dynamic_cast<CRaum*>(TheDaten().GetListe('R')->FindByName("Neu", 0));
    ASSERT_NE(raum, nullptr);
    EXPECT_EQ(raum->m_nKapazitaet, 12);
    EXPECT_EQ(Unterrichte(), unterrichte);
    EXPECT_EQ(DateiText(kopie), DateiText(datei));
    // The last box is the result's.
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "XML-Import/Export\nNicht spezifizierter Fehler (20)");
}

TEST_F(XmlImport, TheCopyIsRefreshedAlsoWhenTheFileCannotBeRead)
{
    const auto datei = XmlDatei("kaputt.xml", "<document><rooms>");
    const std::filesystem::path kopie = KonfigOrdner() / "XMLImport.xml";
    DateiSchreiben(kopie, "alt");
    testenv::Meldungen().Clear();
    CImExXmlFormat xml(CImExBase::kImport, datei);
    EXPECT_EQ(xml.ImportDocument(), -1);
    EXPECT_EQ(DateiText(kopie), "<document><rooms>");
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("\n" + datei.string()), std::string::npos);

    // A file that is not there cannot be copied: nothing is read.
    testenv::Meldungen().Clear();
    CImExXmlFormat fehlt(CImExBase::kImport, datei.parent_path() / "fehlt.xml");
    EXPECT_EQ(fehlt.ImportDocument(), -1);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Datei kann nicht angelegt werden!\n" + kopie.string());

    // The copy itself can be imported again.
    DateiSchreiben(kopie, "<document><rooms><room id=\"RM_Kopie\"/></rooms></document>");
    CImExXmlFormat selbst(CImExBase::kImport, kopie);
    EXPECT_EQ(selbst.ImportDocument(), 0);
    EXPECT_NE(TheDaten().GetListe('R')->FindByName("Kopie", 0), nullptr);
}

}  // namespace
