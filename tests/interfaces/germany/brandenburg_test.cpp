#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "deutschschule.h"
#include "interfaces/elementsatz.h"
#include "interfaces/germany/brandenburgproblem.h"
#include "interfaces/germany/brandenburgtransfer.h"
#include "interfaces/germany/imexbrandenburg.h"
#include "interfaces/imexsatz.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/koppzeile.h"
#include "model/landregeln.h"
#include "model/landregeln_bran.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/wal.h"
#include "planning/diagitem.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

using koppschule::NeuerUnt;
using koppschule::Zeile;

namespace {

void BranSchreibe(const std::filesystem::path& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << text;
}

void BranSchluessel(const char* name, const char* kategorie) { SetElementMerkmale(fixture::NeuesElement('=', name), kategorie); }

void BranAlias(CElement* element, const char* name) { FindAliasEl(element, name, -1, kAliasAnlegen); }

// One problem as "category/message/lesson/element".
std::string ProblemText(const CDiagItem& problem)
{
    return std::to_string(problem.m_nArt) + "/" + std::to_string(problem.m_nWert) + "/" +
           (problem.m_pUnt != nullptr ? std::to_string(problem.m_pUnt->m_nNummer) : std::string("-")) + "/" +
           (problem.m_pElement != nullptr ? problem.m_pElement->m_strName : std::string("-"));
}

class BrandenburgTest : public DeutschSchulTest {
protected:
    void SetUp() override
    {
        DeutschSchulTest::SetUp();
        TheDaten().m_strSchulNummer = "123456";
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        CreateLandRegeln("", "");
        DeutschSchulTest::TearDown();
    }

    // The school of the statistics: the key lists, aliases, payroll
    // numbers, departments, class texts and the lessons of the fixture
    // school with the Brandenburg cases added.
    void Statistikschule()
    {
        const fixture::Schule& s = m_Schule;
        BranSchluessel("LK", "3");
        BranSchluessel("AG", "6");
        BranSchluessel("EN", "4");
        BranAlias(s.ma, "MA");
        BranAlias(s.de, "DE");
        s.hugo->m_strPersonalNr = "11111111";
        s.maier->m_strPersonalNr = "22222222";
        s.schmidt->m_strPersonalNr = "33333333";
        auto* abt = static_cast<CAbt*>(fixture::NeuesElement('M', "GYM"));
        s.hugo->m_apAbt = {abt};
        s.k1a->m_pAbt = abt;
        s.k1a->m_strFremddaten = "BRAN{BG1{VZ";
        Unterrichte();
        m_pErm = static_cast<CFa*>(fixture::NeuesElement('F', "ERM"));
        SetElementMerkmale(m_pErm, "E");
        BranAlias(m_pErm, "SL");
        auto* lang = static_cast<CFa*>(fixture::NeuesElement('F', "ERL"));
        SetElementMerkmale(lang, "EA");
        BranAlias(lang, "SLX");
        CUnt& kurs = NeuerUnt(7, {Zeile{s.ma, {s.k1a}, s.maier}}, 4);
        kurs.m_aKoppZeilen[0].m_strText2 = "LK,ma1";
        kurs.m_aKoppZeilen[0].m_strText1 = "EN";
        CUnt& zuLang = NeuerUnt(8, {Zeile{s.ma, {s.k1b}, s.maier}}, 2);
        zuLang.m_aKoppZeilen[0].m_strText2 = "LK;abcdefghijk";
        CUnt& erm1 = NeuerUnt(9, {Zeile{m_pErm, {}, s.hugo}}, 1);
        CUnt& erm2 = NeuerUnt(10, {Zeile{m_pErm, {s.k1a}, s.hugo}}, 1);
        NeuerUnt(11, {Zeile{lang, {}, s.hugo}}, 1);
        NeuerUnt(12, {Zeile{s.sp, {s.k1a}, s.schmidt}}, 1).m_aKoppZeilen[0].m_strText2 = "AG";
        CUnt& halb = NeuerUnt(13, {Zeile{s.de, {s.k2a}, s.hugo}}, 3);
        halb.m_nFlags |= CUnt::kHalbeStunde;
        // Summed with MA of 1b in lesson 3.
        NeuerUnt(16, {Zeile{s.ma, {s.k1b}, s.maier}}, 1);
        NeuerUnt(0, {Zeile{s.de, {s.k1a}, s.maier}}, 5);
        NeuerUnt(14, {Zeile{s.de, {s.k1a}, s.maier}}, 5).m_nFlags2 |= CUnt::kGeloescht;
        for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
        halb.m_nWertFaktor = 0;
        erm1.m_nWertFaktor = 133300;
        erm2.m_nWertFaktor = 250000;
    }

    // The file the worker writes for the teachers' records of the kind,
    // walked as the export walks them.
    std::string LehrerDatei(CImExBrandenburg& worker, int art, const char* name)
    {
        const auto datei = testenv::FreshDir("brandenburg_lehrer") / name;
        worker.SetFileName(datei);
        EXPECT_EQ(worker.Open(art), 0);
        for (const auto& element : Liste('L').Elemente()) {
            CImExSatz satz(art, 0);
            satz.m_pAktuell = element.get();
            WriteImEx(*element, satz);
            worker.WriteRecord(satz);
        }
        EXPECT_EQ(worker.Close(), 0);
        return Lesen(datei);
    }

    std::vector<std::string> Probleme(const CImExBrandenburg& worker) const
    {
        std::vector<std::string> texte;
        const CDiagItemList& liste = *worker.GetDiagListe();
        for (std::size_t i = 0; i < liste.size(); ++i) texte.push_back(ProblemText(*liste.At(i)));
        return texte;
    }

    CFa* m_pErm = nullptr;
};

TEST_F(BrandenburgTest, LessonsAreSummedPerTeacherFlagClassesAndKey)
{
    Statistikschule();
    CImExBrandenburg worker(CImExBase::kExport, "x.txt");
    worker.CollectLessons();
    // A placeholder teacher, a line without subject, lesson number 0 and a
    // deleted lesson contribute nothing.
    EXPECT_EQ(worker.FindGruppe("?1"), nullptr);
    const CImExBrandenburgGruppe* maier = worker.FindGruppe("Maier");
    ASSERT_NE(maier, nullptr);
    std::vector<std::string> posten;
    for (const CImExBrandenburgPosten& p : maier->m_aPosten) {
        posten.push_back(std::to_string(p.m_pUnt->m_nNummer) + ":" + p.m_strSchluessel + ":" + p.m_strKlasse + ":" +
                         std::to_string(p.m_dWert));
    }
    // MA of 1a in lessons 2 and 7 differ by their "Art,Bez" texts; MA of 1b
    // in lessons 3 and 16 is one entry, named by the first lesson.
    EXPECT_EQ(posten, (std::vector<std::string>{"2:MA;:1a:2.000000", "3:MA;:1b:4.000000", "7:MA;LK,ma1:1a:4.000000",
                                                "8:MA;LK;abcdefghijk:1b:2.000000"}));
    const CImExBrandenburgGruppe* hugo = worker.FindGruppe("Hugo");
    ASSERT_NE(hugo, nullptr);
    // The reduction lessons of ERM differ by their classes; ERL (alias of
    // three characters and attribute A) is skipped; the half period of a
    // lesson without value counts 2.5.
    std::vector<std::string> hugoPosten;
    for (const CImExBrandenburgPosten& p : hugo->m_aPosten) {
        hugoPosten.push_back(std::to_string(p.m_pUnt->m_nNummer) + ":" + std::to_string(p.m_bErmaessigung) + ":" +
                             std::to_string(p.m_dWert));
    }
    EXPECT_EQ(hugoPosten, (std::vector<std::string>{"1:0:4.000000", "3:0:3.000000", "9:1:1.333000", "10:1:2.500000", "13:0:2.500000"}));
}

TEST_F(BrandenburgTest, TheTeacherFilesOfTheFixtureSchool)
{
    Statistikschule();
    CImExBrandenburg worker(CImExBase::kExport, "x.txt");
    worker.CollectLessons();
    EXPECT_EQ(LehrerDatei(worker, kBrandenburgLA, "LA123456.TXT"), Golden("brandenburg_la.txt"));
    EXPECT_EQ(LehrerDatei(worker, kBrandenburgLU, "LU123456.TXT"), Golden("brandenburg_lu.txt"));
    // Each fault once: the language of lesson 1, the grade of 1b, the long
    // designation of lesson 8, the two classes without "Art,Bez" of lesson
    // 2 and the subject SP without alias (on three lines).
    EXPECT_EQ(Probleme(worker), (std::vector<std::string>{"2/6/1/-", "1/2/-/1b", "2/8/8/-", "2/1/2/-", "1/5/-/SP"}));
}

// The export command writes the same teacher files on the record's walks.
TEST_F(BrandenburgTest, TheExportWalksTheTeachersIntoTheSameFiles)
{
    Statistikschule();
    TheDaten().m_strSchulNummer = "123456";
    const auto ordner = testenv::FreshDir("brandenburg_walk");
    ASSERT_EQ(BrandenburgExport(ordner.string()), 0);
    EXPECT_EQ(Lesen(ordner / "LA123456.TXT"), Golden("brandenburg_la.txt"));
    EXPECT_EQ(Lesen(ordner / "LU123456.TXT"), Golden("brandenburg_lu.txt"));
}

TEST_F(BrandenburgTest, AnOszSchoolWritesTheTimeFormAndMissesItWhereAClassHasNone)
{
    Statistikschule();
    CreateLandRegeln("DE", "BRAN");
    TheDaten().m_strSchulart = "OSZ";
    NeuerUnt(15, {Zeile{m_Schule.sp, {m_Schule.k1b}, m_Schule.schmidt}}, 1).m_aKoppZeilen[0].m_strText2 = "AG";
    CImExBrandenburg worker(CImExBase::kExport, "x.txt");
    worker.CollectLessons();
    const std::string lu = LehrerDatei(worker, kBrandenburgLU, "LU123456.TXT");
    // The course line leaves time form and course of education empty.
    EXPECT_NE(lu.find("123456;GY;33333333;05;VZ;BG1;AG;SP;;1,00;\r\n"), std::string::npos) << lu;
    EXPECT_NE(lu.find("123456;00;33333333;00;;;AG;SP;;1,00;\r\n"), std::string::npos) << lu;
    EXPECT_NE(lu.find("123456;GY;22222222;05;;;LK;MA;ma1;4,00;EN\r\n"), std::string::npos) << lu;
    const std::vector<std::string> probleme = Probleme(worker);
    EXPECT_NE(std::find(probleme.begin(), probleme.end(), "1/3/-/1b"), probleme.end());
    EXPECT_NE(std::find(probleme.begin(), probleme.end(), "1/4/-/1b"), probleme.end());
}

TEST_F(BrandenburgTest, CourseChoicesBuildTheCourseCode)
{
    Statistikschule();
    const fixture::Schule& s = m_Schule;
    s.k1a->m_nJahrgang = 11;
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    anna->m_pKlasse = s.k1a;
    anna->m_strIdNummer = "S-1";
    auto* ben = static_cast<CStudent*>(fixture::NeuesElement('T', "Ben"));
    ben->m_strIdNummer = "S-2";
    const auto wahl = [](CStudent* student, CFa* fa, CUnt* kurs) {
        auto neu = std::make_shared<CWal>();
        neu->m_pFa = fa;
        neu->m_pKurs = kurs;
        student->m_apWahlen.push_back(neu);
    };
    CUnt* kurs = TheUntListe().FindByNr(7, 0);
    CUnt* gruppe = TheUntListe().FindByNr(12, 0);
    wahl(anna, s.ma, kurs);      // the course line of 1a: MA11LKma1
    wahl(anna, s.sp, gruppe);    // a group type: no line
    wahl(anna, s.de, nullptr);   // no lesson: no line
    wahl(ben, s.ma, kurs);       // no line with the student's class: the subject alone
    const auto datei = testenv::FreshDir("brandenburg_sk") / "SK123456.TXT";
    CImExBrandenburg worker(CImExBase::kExport, datei);
    ASSERT_EQ(worker.Open(kImExKurswahlSatz), 0);
    for (CStudent* student : {anna, ben}) {
        for (std::size_t i = 0; i < student->m_apWahlen.size(); ++i) {
            CImExSatz satz(kImExKurswahlSatz, 0);
            satz.SetSubPositionen(static_cast<int>(i), -1, -1);
            WriteImEx(*student, satz);
            worker.WriteRecord(satz);
        }
    }
    ASSERT_EQ(worker.Close(), 0);
    EXPECT_EQ(Lesen(datei), "123456;GY;S-1;MA11LKma1\r\n123456;00;S-2;MA\r\n");
}

TEST_F(BrandenburgTest, ProblemTextsByCategoryAndMessage)
{
    EXPECT_EQ(CBrandenburgProblem(1, 2, nullptr, nullptr).GetKindText(), "Stammdaten");
    EXPECT_EQ(CBrandenburgProblem(2, 1, nullptr, nullptr).GetKindText(), "Unterricht");
    EXPECT_EQ(CBrandenburgProblem(3, 1, nullptr, nullptr).GetKindText(), "");
    EXPECT_EQ(CBrandenburgProblem(2, 1, nullptr, nullptr).GetValueText(),
              "Der Unterricht hat mehrere Klassen aber keine Eintragung im Feld Art,Bez.");
    EXPECT_EQ(CBrandenburgProblem(2, 10, nullptr, nullptr).GetValueText(), "Die Bezeichnung fehlt !");
    EXPECT_EQ(CBrandenburgProblem(2, 11, nullptr, nullptr).GetValueText(), "");
    EXPECT_EQ(CBrandenburgProblem(2, 0, nullptr, nullptr).GetValueText(), "");
}

TEST_F(BrandenburgTest, TheImportReadsKeysAndTeachersByNameAndTakesAnEmptySchoolNumber)
{
    const fixture::Schule& s = m_Schule;
    TheDaten().m_strSchulNummer.clear();
    s.hugo->m_strLangname = "Hugo";
    s.hugo->m_strVorname = "Victor";
    s.hugo->m_strFremdschluessel = "H-7";
    const auto ordner = testenv::FreshDir("brandenburg_import");
    BranSchreibe(ordner / "schluessel.txt", "LK;Leistungskurs;3\r\n\r\nEN;Englisch;4\r\n");
    BranSchreibe(ordner / "lehrkstd.txt",
             "654321;12345678;Hugo;Victor;25,5\r\n"
             "999999;87654321;Falsch;Nummer;1\r\n"
             "654321;23456789;Neu;Anna;12\r\n"
             "999999;87654321;Falsch;Wieder;1\r\n");
    CNachfrageFake fake;
    fake.haken = true;
    EXPECT_EQ(BrandenburgImport(ordner.string(), true, true), 0);
    EXPECT_EQ(TheDaten().m_strSchulNummer, "654321");
    const CElement* lk = Liste('=').FindByName("LK", CElListe::kNameStill);
    ASSERT_NE(lk, nullptr);
    EXPECT_EQ(lk->m_strLangname, "Leistungskurs");
    EXPECT_NE(FindSchluessel("en", '4'), nullptr);
    // Found by long name and forename; the own foreign key stays.
    EXPECT_EQ(s.hugo->m_strPersonalNr, "12345678");
    EXPECT_EQ(s.hugo->m_nWochenSoll, 25500);
    EXPECT_EQ(s.hugo->m_strFremdschluessel, "H-7");
    auto* neu = dynamic_cast<CLe*>(Liste('L').FindByName("Neu_Anna", CElListe::kNameStill));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_strLangname, "Neu");
    EXPECT_EQ(neu->m_strVorname, "Anna");
    EXPECT_EQ(neu->m_strFremdschluessel, "");
    EXPECT_EQ(Liste('L').FindByName("Falsch_Nummer", CElListe::kNameStill), nullptr);
    // The wrong number was reported once: the user switched the message off.
    ASSERT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(fake.fragen[0].text,
              "Falsche Schulnummer (999999) in der Datei " + (ordner / "lehrkstd.txt").string() + ".");
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(brandenburg::ImportOrdner(), ordner.string());
}

TEST_F(BrandenburgTest, AMissingImportFileIsReportedAndTheOtherStillRead)
{
    const auto ordner = testenv::FreshDir("brandenburg_fehlt");
    BranSchreibe(ordner / "lehrkstd.txt", "123456;12345678;Neu;Anna;12\r\n");
    EXPECT_EQ(BrandenburgImport(ordner.string(), true, true), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Die Datei " + (ordner / "schluessel.txt").string() +
                                                      " wurde nicht gefunden !"),
              std::string::npos);
    EXPECT_EQ(testenv::Meldungen().boxes[0].style, MB_OK | MB_ICONINFORMATION);
    EXPECT_NE(Liste('L').FindByName("Neu_Anna", CElListe::kNameStill), nullptr);
    // The last file decides the result; none chosen reads nothing.
    testenv::Meldungen().Clear();
    EXPECT_LT(BrandenburgImport((ordner / "nicht").string(), false, true), 0);
    EXPECT_EQ(BrandenburgImport((ordner / "nicht").string(), false, false), 0);
}

TEST_F(BrandenburgTest, TheExportRefusesASchoolNumberThatNamesNoFileOfTheFolder)
{
    const auto ordner = testenv::FreshDir("brandenburg_nummer");
    struct Fall {
        const char* nummer;
        bool bran;
        bool gut;
    };
    const std::vector<Fall> faelle{
        {"", false, false},       {"12/456", false, false}, {"12\\456", false, false}, {"..", false, false},
        {"1234", false, true},    {"123459", true, false},  {"123456", true, true},
    };
    for (const Fall& fall : faelle) {
        CreateLandRegeln("DE", fall.bran ? "BRAN" : "");
        TheDaten().m_strSchulNummer = fall.nummer;
        testenv::Meldungen().Clear();
        EXPECT_EQ(BrandenburgExport(ordner.string()) == 1, !fall.gut) << fall.nummer;
        const auto& boxen = testenv::Meldungen().boxes;
        const bool abgelehnt = !boxen.empty() && boxen.back().text.find("Bitte geben Sie im Fenster Schuldaten") != std::string::npos;
        EXPECT_EQ(abgelehnt, !fall.gut) << fall.nummer;
        EXPECT_EQ(std::filesystem::exists(ordner / ("LA" + std::string(fall.nummer) + ".TXT")), fall.gut) << fall.nummer;
    }
    EXPECT_TRUE(std::filesystem::exists(ordner / "LU123456.TXT"));
    EXPECT_TRUE(std::filesystem::exists(ordner / "SK123456.TXT"));
    EXPECT_EQ(brandenburg::ExportOrdner(), ordner.string());
}

TEST_F(BrandenburgTest, FilesThatCannotBeWrittenAreReportedWithTheirName)
{
    // No folder: the LA file fails and nothing else is tried.
    const auto ordner = testenv::FreshDir("brandenburg_schreiben");
    EXPECT_LT(BrandenburgExport((ordner / "fehlt").string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("LA123456.TXT"), std::string::npos);
    // An LU file that cannot replace what stands there is skipped; SK is
    // still written.
    testenv::Meldungen().Clear();
    std::filesystem::create_directory(ordner / "LU123456.TXT");
    EXPECT_EQ(BrandenburgExport(ordner.string()), 0);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("LU123456.TXT"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ordner / "SK123456.TXT"));
}

}  // namespace
