// The department timetable module on a school of three departments: Nord
// (classes 5a, 5b, teacher Hugo), Sued (class 6a, teacher Maier) and Ost
// without classes. The files go to the working folder of the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "document/hdoc.h"
#include "interfaces/abtmodul.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/abtzustand.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/wal.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "support/dateitext.h"
#include "support/datenschule.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

void Schreibe(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen)
{
    std::ofstream datei(pfad, std::ios::binary);
    for (const std::string& zeile : zeilen) datei << zeile << "\r\n";
}

std::vector<std::string> Texte()
{
    std::vector<std::string> texte;
    for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
    return texte;
}

class AbtModulTest : public DatenDateiTest {
protected:
    void SetUp() override
    {
        DatenDateiTest::SetUp();
        m_Vorher = std::filesystem::current_path();
        m_Ordner = testenv::FreshDir("abtmodul");
        std::filesystem::current_path(m_Ordner);
        BaueSchule();
    }
    void BaueSchule()
    {
        nord = Abteilung("Nord");
        sued = Abteilung("Sued");
        Abteilung("Ost");
        k5a = Klasse("5a", nord);
        k5b = Klasse("5b", nord);
        k6a = Klasse("6a", sued);
        hugo = Lehrer("Hugo", nord);
        maier = Lehrer("Maier", sued);
        r1 = static_cast<CRaum*>(datenschule::Neu('R', "R1"));
        de = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        ma = static_cast<CFa*>(datenschule::Neu('F', "MA"));
        koppschule::NeuerUnt(1, {{de, {k5a}, hugo, r1}});
        koppschule::NeuerUnt(2, {{ma, {k5b}, hugo}});
        koppschule::NeuerUnt(17, {{de, {k6a}, maier}});
        WieGeladen();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_Vorher);
        DatenDateiTest::TearDown();
    }

    CAbt* Abteilung(const std::string& name) { return static_cast<CAbt*>(datenschule::Neu('M', name)); }
    CKla* Klasse(const std::string& name, CAbt* abt)
    {
        auto* klasse = static_cast<CKla*>(datenschule::Neu('K', name));
        klasse->SetSPAbteilung(abt->m_strName, abt);
        return klasse;
    }
    CLe* Lehrer(const std::string& name, CAbt* abt)
    {
        auto* lehrer = static_cast<CLe*>(datenschule::Neu('L', name));
        lehrer->SetSPAbteilung(abt->m_strName, abt);
        return lehrer;
    }
    std::filesystem::path Datei(const std::string& name) const { return m_Ordner / (name + ".kvn"); }
    static std::vector<int> Nummern()
    {
        std::vector<int> nummern;
        for (const CUnt* unt : koppschule::Lebende()) {
            if (unt->m_nNummer > 0) nummern.push_back(unt->m_nNummer);
        }
        return nummern;
    }

    std::filesystem::path m_Vorher;
    std::filesystem::path m_Ordner;
    CAbt* nord = nullptr;
    CAbt* sued = nullptr;
    CKla* k5a = nullptr;
    CKla* k5b = nullptr;
    CKla* k6a = nullptr;
    CLe* hugo = nullptr;
    CLe* maier = nullptr;
    CRaum* r1 = nullptr;
    CFa* de = nullptr;
    CFa* ma = nullptr;
};

TEST_F(AbtModulTest, ExportWritesOneFilePerDepartmentWithClassesAndLeavesTheModifiedFlag)
{
    CHDoc doc;
    doc.SetModifiedFlag(true);
    CAbtModul modul(doc);
    std::vector<std::string> gezeigt;
    modul.ExportAbteilungen([&gezeigt](CAbtModul& m) {
        gezeigt.push_back(m.GetAbteilung()->m_strName);
        m.Ok(false);
    });

    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Nord", "Sued"}));
    EXPECT_TRUE(std::filesystem::exists(Datei("Nord")));
    EXPECT_TRUE(std::filesystem::exists(Datei("Sued")));
    EXPECT_FALSE(std::filesystem::exists(Datei("Ost")));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_NE(Texte()[0].find("Abteilungen: 2\nGesamtzahl der Klassen: 3\nEs wurden Abteilungen exportiert"),
              std::string::npos);

    // The file holds its department's classes and lessons and names it.
    const std::string nordText = DateiText(Datei("Nord"));
    const auto klassen = datenschule::ZeilenMit(nordText, "00K");
    ASSERT_EQ(klassen.size(), 2u);
    EXPECT_NE(klassen[0].find("5a"), std::string::npos);
    EXPECT_NE(klassen[1].find("5b"), std::string::npos);
    EXPECT_EQ(datenschule::ZeilenMit(nordText, "0U").size(), 2u);
    EXPECT_NE(datenschule::ZeilenMit(nordText, "AA01").front().find("Nord"), std::string::npos);
    EXPECT_EQ(datenschule::ZeilenMit(DateiText(Datei("Sued")), "0U").size(), 1u);
    // The module leaves the writer as it found it.
    EXPECT_FALSE(IsAbtExport());
}

TEST_F(AbtModulTest, SkippingTheFirstDepartmentWritesOnlyTheSecond)
{
    CHDoc doc;
    CAbtModul modul(doc);
    modul.ExportAbteilungen([](CAbtModul& m) {
        if (m.GetAbteilung()->m_strName == "Nord") m.Uebergehen();
        m.Ok(false);
    });
    EXPECT_FALSE(std::filesystem::exists(Datei("Nord")));
    EXPECT_TRUE(std::filesystem::exists(Datei("Sued")));
}

TEST_F(AbtModulTest, AllDepartmentsAtOnceAndCancelAtOnce)
{
    {
        CHDoc doc;
        CAbtModul modul(doc);
        int dialoge = 0;
        modul.ExportAbteilungen([&dialoge](CAbtModul& m) {
            ++dialoge;
            m.Alle(false);
        });
        EXPECT_EQ(dialoge, 1);
        EXPECT_TRUE(std::filesystem::exists(Datei("Nord")));
        EXPECT_TRUE(std::filesystem::exists(Datei("Sued")));
    }
    testenv::Meldungen().Clear();
    {
        CHDoc doc;
        CAbtModul modul(doc);
        modul.ExportAbteilungen([](CAbtModul& m) { m.Abbrechen(); });
        // Cancelled before any department: no message at all.
        EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        EXPECT_EQ(modul.GetFertig(), 0);
    }
}

TEST_F(AbtModulTest, ImportReplacesTheDepartmentAndKeepsTheOthers)
{
    CHDoc doc;
    {
        CAbtModul modul(doc);
        modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    }
    // The school changes after the export: the department's file brings
    // its own state back, the other department keeps the change.
    k5a->m_strLangname = "geaendert";
    k6a->m_strLangname = "bleibt";
    hugo->m_strLangname = "Lehrer bleibt";
    std::filesystem::remove(Datei("Sued"));
    testenv::Meldungen().Clear();

    CAbtModul modul(doc);
    modul.ImportAbteilungen([](CAbtModul& m) { m.Ok(false); });

    EXPECT_TRUE(doc.IsModified());
    // "Datei nicht vorhanden" for Sued, which is passed over.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Datei nicht vorhanden"), std::string::npos);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Sued.kvn"), std::string::npos);

    // The class object is kept and takes the file's data.
    EXPECT_FALSE(k5a->IsGeloescht());
    EXPECT_EQ(k5a->m_strLangname, "");
    EXPECT_EQ(k6a->m_strLangname, "bleibt");
    // Without "Mit Lehrer-Daten" the teacher stays as he is.
    EXPECT_EQ(hugo->m_strLangname, "Lehrer bleibt");
    // The department's lessons were replaced by the file's, with their
    // numbers; the other department's lesson is untouched.
    EXPECT_EQ(Nummern(), (std::vector<int>{17, 1, 2}));
    for (const CUnt* unt : koppschule::Lebende()) {
        if (unt->m_nNummer == 1) {
            ASSERT_EQ(unt->m_apKla.size(), 1u);
            EXPECT_EQ(unt->m_apKla[0], k5a);
        }
    }
    EXPECT_FALSE(IsAbtImport());
}

TEST_F(AbtModulTest, ImportWithTeacherDataReplacesTheDepartmentsTeachers)
{
    CHDoc doc;
    {
        CAbtModul modul(doc);
        modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    }
    hugo->m_strLangname = "geaendert";
    std::filesystem::remove(Datei("Sued"));
    CAbtModul modul(doc);
    modul.ImportAbteilungen([](CAbtModul& m) { m.Ok(true); });
    EXPECT_EQ(hugo->m_strLangname, "");
    EXPECT_FALSE(hugo->IsGeloescht());
}

TEST_F(AbtModulTest, AFileOfSeveralPeriodsIsRefusedBeforeAnythingChanges)
{
    CHDoc doc;
    Schreibe(Datei("Nord"), {"AA01 kv-Horix", "0P ,P1", "0P ,P2", "0U ,1"});
    CAbtModul modul(doc);
    modul.ImportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("mehrere Perioden"), std::string::npos);
    EXPECT_EQ(Nummern(), (std::vector<int>{1, 2, 17}));
}

TEST_F(AbtModulTest, MergeAddsNewElementsAndLessonsRenumberedWithTheirSequences)
{
    // Another school's file: its lesson 17 collides with the school's.
    {
        CHDoc anderes;
        datenschule::Leeren();
        datenschule::Neu('K', "7a");
        datenschule::Neu('K', "5a", "aus der Datei");
        auto* fach = static_cast<CFa*>(datenschule::Neu('F', "DE"));
        auto* klasse = static_cast<CKla*>(TheDaten().GetListe('K')->FindByName("7a", 0));
        koppschule::NeuerUnt(17, {{fach, {klasse}, nullptr}});
        koppschule::NeuerUnt(18, {{fach, {klasse}, nullptr}});
        auto folge = std::make_unique<CUntFolg>('1');
        folge->m_strName = "F";
        for (const CUnt* unt : koppschule::Lebende()) {
            if (unt->m_nNummer >= 17) folge->m_apUnterrichte.push_back(const_cast<CUnt*>(unt));
        }
        TheDaten().m_apUntFolgen.push_back(std::move(folge));
        WieGeladen();
        std::ofstream(m_Ordner / "fremd.kvn", std::ios::binary) << Schreiben();
    }
    datenschule::Leeren();
    BaueSchule();
    testenv::Meldungen().Clear();

    CHDoc doc;
    CAbtModul modul(doc);
    modul.MergeUnterricht(m_Ordner / "fremd.kvn");

    // The existing class stays; the new one joins.
    EXPECT_EQ(k5a->m_strLangname, "");
    EXPECT_NE(TheDaten().GetListe('K')->FindByName("7a", 0), nullptr);
    // 17 is taken: the file's 17 becomes 18 + 1 ... the highest number + 1,
    // and the file's 18 keeps its number.
    const std::vector<int> nummern = Nummern();
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 17, 18, 19}));
    // The sequence names the lessons by their new numbers.
    const CUntFolg* gelesen = nullptr;
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge->m_strName == "F") gelesen = folge.get();
    }
    ASSERT_NE(gelesen, nullptr);
    ASSERT_EQ(gelesen->m_apUnterrichte.size(), 2u);
    EXPECT_EQ(gelesen->m_apUnterrichte[0]->m_nNummer, 18);
    EXPECT_EQ(gelesen->m_apUnterrichte[1]->m_nNummer, 19);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(AbtModulTest, ADepartmentNameThatLeavesTheFolderGetsNoFile)
{
    nord->m_strName = "../Nord";
    k5a->SetSPAbteilung(nord->m_strName, nord);
    CHDoc doc;
    CAbtModul modul(doc);
    modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    EXPECT_FALSE(std::filesystem::exists(m_Ordner.parent_path() / "Nord.kvn"));
    EXPECT_TRUE(std::filesystem::exists(Datei("Sued")));
    ASSERT_GE(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("../Nord"), std::string::npos);
}

TEST_F(AbtModulTest, WithoutDepartmentsOfClassesAndForAppointments)
{
    k5a->m_pAbt = nullptr;
    k5b->m_pAbt = nullptr;
    k6a->m_pAbt = nullptr;
    for (const auto& unt : TheUntListe().Unterrichte()) unt->m_apKla.clear();
    CHDoc doc;
    CAbtModul modul(doc);
    modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    CAbtModul::Verabredungen();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Es existiert keine Abteilung der Klassen zugeordnet sind",
                                                 "Diese Verarbeitung wird in Version 2003 realisiert"}));
}

TEST_F(AbtModulTest, ARenumberedLessonOfTheFileLeavesTheChoicesOfOtherDepartmentsAlone)
{
    CHDoc doc;
    {
        CAbtModul modul(doc);
        modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    }
    std::filesystem::remove(Datei("Sued"));
    // Sued's lesson takes number 2, which the Nord file's second lesson
    // has too; a student of Sued chooses it.
    CUnt* suedUnt = nullptr;
    for (const CUnt* unt : koppschule::Lebende()) {
        if (unt->m_nNummer == 17) suedUnt = const_cast<CUnt*>(unt);
    }
    ASSERT_NE(suedUnt, nullptr);
    suedUnt->m_nNummer = 2;
    auto* bert = static_cast<CStudent*>(datenschule::Neu('T', "Bert"));
    bert->m_pKlasse = k6a;
    auto wahl = std::make_shared<CWal>();
    wahl->m_nUntNummer = 2;
    wahl->m_pKurs = suedUnt;
    bert->m_apWahlen.push_back(wahl);

    CAbtModul modul(doc);
    modul.ImportAbteilungen([](CAbtModul& m) { m.Ok(false); });

    EXPECT_EQ(Nummern(), (std::vector<int>{2, 1, 3}));
    ASSERT_EQ(bert->m_apWahlen.size(), 1u);
    EXPECT_EQ(bert->m_apWahlen[0]->m_nUntNummer, 2);
    EXPECT_EQ(bert->m_apWahlen[0]->m_pKurs, suedUnt);
}

TEST_F(AbtModulTest, WithSeveralPeriodsTheExportAsksFirst)
{
    SetPeriodenZahl(2);
    CHDoc doc;
    testenv::Meldungen().antwort = IDNO;
    {
        CAbtModul modul(doc);
        modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    }
    testenv::Meldungen().antwort = IDOK;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Soll trotzdem exportiert werden ?"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Datei("Nord")));
}

TEST_F(AbtModulTest, AliasesOfTheFileAreTakenOnlyForTheDepartmentAndNotTwice)
{
    const auto alias = [](char art, const std::string& name, CElement* element) {
        auto neu = std::make_unique<CAlias>(art);
        neu->m_strName = name;
        neu->m_apElemente = {element};
        AddAlias(std::move(neu));
    };
    alias('K', "Fuenf-A", k5a);
    alias('K', "Sechs-A", k6a);
    alias('R', "Raum-1", r1);
    CHDoc doc;
    {
        CAbtModul modul(doc);
        modul.ExportAbteilungen([](CAbtModul& m) { m.Ok(false); });
    }
    ASSERT_EQ(datenschule::ZeilenMit(DateiText(Datei("Nord")), "0N").size(), 3u);
    std::filesystem::remove(Datei("Sued"));
    TheDaten().m_apAliases.front()->m_strName = "geaendert";

    CAbtModul modul(doc);
    modul.ImportAbteilungen([](CAbtModul& m) { m.Ok(false); });

    // The department's class alias takes the file's name; the other
    // department's and the room's are not read again.
    std::vector<std::string> namen;
    for (const auto& a : TheDaten().m_apAliases) namen.push_back(a->m_strName);
    EXPECT_EQ(namen, (std::vector<std::string>{"Fuenf-A", "Sechs-A", "Raum-1"}));
}

}  // namespace
