// The kv-Lekt reader over byte-exact course files of our own (DOS code page,
// 30 columns, CR LF).

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "courses/lekt_import.h"
#include "kursschule.h"
#include "model/element.h"
#include "model/koppzeile.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "support/testenv.h"

namespace {

// Subjects D1 (two placements, limits 5..20), M1 (limits 0 and blank) and
// SPK (no room: its class's home room), band 1, two students; the first
// long name holds the DOS letter 0x81 (u umlaut) and has no short name.
const std::string kLektDatei =
    "K0D1   Deutsch LK             \r\n"
    "K1  4  5 20                   \r\n"
    "K2Hugo R102 1a                \r\n"
    "KA 1 2      3 4               \r\n"
    "K0M1   Mathe                1 \r\n"
    "K1  3  0                      \r\n"
    "K2Maier     1b                \r\n"
    "K0SPK  Sport                  \r\n"
    "K2          1a                \r\n"
    "N0  1     2                   \r\n"
    "N1xx                          \r\n"
    "N5D1     M1                   \r\n"
    "S0M\x81ller Anna             W   \r\n"
    "S1        1a                  \r\n"
    "S2Anna                        \r\n"
    "S5 D1   xM*                   \r\n"
    "S0Berg Bob          BB    M   \r\n"
    "S1  A     2a   4711           \r\n"
    "S5 M1                         \r\n";

class LektImportTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        KursSchulTest::TearDown();
    }
    // Writes the file and runs the import; its result.
    int Import(const std::string& inhalt, bool loeschen = true)
    {
        const auto pfad = testenv::FreshDir("lekt") / "Lekt.KVC";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        CLektImportOptionen optionen;
        optionen.m_Pfad = pfad;
        optionen.m_bLoeschen = loeschen;
        m_pImport = std::make_unique<CLektImport>(optionen);
        testenv::Meldungen().Clear();
        return m_pImport->ImportLekt();
    }
    static CElement* Finde(char art, const char* name) { return Liste(art).FindByName(name, CElListe::kNameStill); }
    static CStudent* Student(const char* name) { return dynamic_cast<CStudent*>(Finde('T', name)); }
    CUnt* Kurs(const char* fach) const
    {
        const CFachImport* import = m_pImport->GetFachImport(dynamic_cast<CFa*>(Finde('F', fach)));
        return import != nullptr ? import->m_pUnt : nullptr;
    }
    // Exactly one box was shown, the message of the number.
    static bool NurMeldung(int nr)
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return boxes.size() == 1 && boxes.front().text.rfind(MeldungText(nr), 0) == 0;
    }

    std::unique_ptr<CLektImport> m_pImport;
};

TEST_F(LektImportTest, WholeFileLessonByLesson)
{
    ASSERT_EQ(Import(kLektDatei), 1);
    for (const MeldungBox& box : testenv::Meldungen().boxes) ADD_FAILURE() << box.text;

    CUnt* d1 = Kurs("D1");
    CUnt* m1 = Kurs("M1");
    CUnt* spk = Kurs("SPK");
    ASSERT_TRUE(d1 && m1 && spk);
    EXPECT_EQ(Finde('F', "D1")->m_strLangname, "Deutsch LK");
    // Numbered in subject-list order from 101.
    EXPECT_EQ(d1->m_nNummer, 101);
    EXPECT_EQ(m1->m_nNummer, 102);
    EXPECT_EQ(spk->m_nNummer, 103);

    // D1: teacher, room, class, hours, limits and two placements in its room.
    EXPECT_EQ(d1->m_apLe, std::vector<CLe*>{m_Schule.hugo});
    EXPECT_EQ(d1->m_apKla, std::vector<CKla*>{m_Schule.k1a});
    ASSERT_EQ(d1->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(d1->m_aKoppZeilen[0].m_nLeIndex, 1);
    EXPECT_EQ(d1->m_aKoppZeilen[0].m_nFaIndex, 1);
    EXPECT_EQ(d1->m_aKoppZeilen[0].m_nRaumIndex, 1);
    ASSERT_EQ(d1->m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(d1->m_aRaumZeilen[0].m_pRaum, m_Schule.r102);
    EXPECT_EQ(d1->m_aRaumZeilen[0].m_pWunschRaum, nullptr);  // 1a's home room R101 differs
    EXPECT_EQ(d1->m_nStunden, 4);
    ASSERT_TRUE(d1->m_pSchueler);
    EXPECT_EQ(d1->m_pSchueler->m_nMinimum, 5);
    EXPECT_EQ(d1->m_pSchueler->m_nMaximum, 20);
    EXPECT_EQ(d1->m_pSchueler->m_nLeer, 0);
    std::vector<int> slots;
    for (const CUntStd& std : d1->m_aStd) {
        if (std.m_nStunde == 0) continue;
        slots.push_back(std.m_nStunde);
        EXPECT_EQ(std.m_apRaeume, std::vector<CRaum*>{m_Schule.r102});
    }
    EXPECT_EQ(slots, (std::vector<int>{TheZeitraster().GetStundenNr(1, 2), TheZeitraster().GetStundenNr(3, 4)}));

    // M1: minimum 0 and maximum blank give 1 and 1; its classes are 1b (K2),
    // 2a (Bob's choice) and 1a (Anna's pattern M*); no room.
    EXPECT_EQ(m1->m_nStunden, 3);
    EXPECT_EQ(m1->m_pSchueler->m_nMinimum, 1);
    EXPECT_EQ(m1->m_pSchueler->m_nMaximum, 1);
    EXPECT_EQ(m1->m_pSchueler->m_nLeer, CUntSchueler::kMaximumLeer);
    EXPECT_EQ(m1->m_apKla, (std::vector<CKla*>{m_Schule.k1b, m_Schule.k2a, m_Schule.k1a}));
    EXPECT_EQ(m1->m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(m1->m_aRaumZeilen.empty());
    EXPECT_NE(Finde('F', "M1")->m_nFlags1 & CElement::kEigeneFarben, 0);

    // SPK has no room of its own: 1a's home room is planned and wanted.
    ASSERT_EQ(spk->m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(spk->m_aRaumZeilen[0].m_pRaum, m_Schule.r101);
    EXPECT_EQ(spk->m_aRaumZeilen[0].m_pWunschRaum, m_Schule.r101);

    // Band 1 is C101 with both courses.
    const CUntFolg& band = *TheDaten().m_apUntFolgen.back();
    EXPECT_EQ(band.m_strName, "C101");
    EXPECT_EQ(band.m_cArt, CUntFolg::kKursband);
    EXPECT_EQ(band.m_nGleichzeitig, 2);
    EXPECT_EQ(band.m_apUnterrichte, (std::vector<CUnt*>{d1, m1}));

    // The students: key from the long name's first three letters.
    CStudent* anna = Student("M\xC3\xBCl");
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->m_strLangname, "M\xC3\xBCller Anna");
    EXPECT_EQ(anna->m_strVorname, "Anna");
    EXPECT_EQ(anna->m_nStudentFlags & (CStudent::kWeiblich | CStudent::kMaennlich), CStudent::kWeiblich);
    EXPECT_EQ(anna->m_pKlasse, m_Schule.k1a);
    ASSERT_EQ(anna->m_apWahlen.size(), 1U);
    const CWal& wahl = *anna->m_apWahlen[0];
    EXPECT_EQ(wahl.m_pFa, Finde('F', "D1"));
    EXPECT_EQ(wahl.m_strText, "x");
    EXPECT_EQ(wahl.m_astrTexte, std::vector<std::string>{"M*"});
    EXPECT_EQ(wahl.m_aBytes, std::vector<std::uint8_t>{1});
    EXPECT_EQ(wahl.m_pKurs, d1);
    EXPECT_EQ(d1->m_pSchueler->m_apStudenten, std::vector<CStudent*>{anna});

    CStudent* bob = Student("BB");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->m_nStudentFlags & (CStudent::kWeiblich | CStudent::kMaennlich), CStudent::kMaennlich);
    EXPECT_EQ(bob->m_aMerkmale, std::vector<std::uint8_t>{'A'});
    EXPECT_EQ(bob->m_strIdNummer, "4711");
    EXPECT_EQ(m1->m_pSchueler->m_apStudenten, std::vector<CStudent*>{bob});
    EXPECT_NE(TheUntListe().GetAenderungen() & CUntListe::kKurswahlen, 0);
}

// The student key rule: each case gives the existing students (short name,
// long name) and the long names of records without short name (or with
// the short name after '|'); the keys taken in order.
TEST_F(LektImportTest, StudentKeys)
{
    struct Fall {
        std::vector<std::pair<std::string, std::string>> vorhanden;
        std::vector<std::string> saetze;  // columns 2-24 of each S0 record
        std::vector<std::string> keys;
    };
    const std::vector<std::string> ab9 = {"Ab", "Ab1", "Ab2", "Ab3", "Ab4", "Ab5", "Ab6", "Ab7", "Ab8", "Ab9"};
    std::vector<std::pair<std::string, std::string>> alleAb;
    for (const std::string& name : ab9) alleAb.emplace_back(name, "Andere");
    const std::vector<Fall> faelle = {
        {{}, {"Abcde                 ", "Abcdf                 "}, {"Abc", "Abcd"}},
        {{{"Abc", "Abcde"}}, {"Abcde                 ", "Abcdf                 "}, {"Abc", "Abcd"}},
        {{{"Ab", "Andere"}}, {"Xaver             Ab   "}, {"Ab1"}},
        {alleAb, {"Xaver             Ab   "}, {"Ab91"}},
        {{{"Abc", "A"}, {"Abcd", "B"}, {"Abcde", "C"}}, {"Abcdef                "}, {"Abcde1"}},
    };
    for (const Fall& fall : faelle) {
        fixture::Leeren();
        m_Schule = fixture::BaueSchule();
        std::vector<CStudent*> vorhanden;
        for (const auto& [name, lang] : fall.vorhanden) vorhanden.push_back(&NeuerStudent(name.c_str(), m_Schule.k1a, lang.c_str()));
        std::string datei;
        for (const std::string& satz : fall.saetze) datei += "S0" + satz + "     \r\nS1        1a                  \r\n";
        ASSERT_EQ(Import(datei), 1) << fall.saetze.front();
        std::vector<std::string> keys;
        for (const CStudent* s : m_pImport->GetStudenten()) keys.push_back(s->m_strName);
        EXPECT_EQ(keys, fall.keys) << fall.saetze.front();
        if (!vorhanden.empty() && fall.keys.front() == vorhanden.front()->m_strName) {
            EXPECT_EQ(m_pImport->GetStudenten().front(), vorhanden.front());  // reused
        }
    }
}

TEST_F(LektImportTest, EdgesOfTheFile)
{
    // A blank line ends the file in both passes.
    ASSERT_EQ(Import("K0X1                           \r\nK2          1a                \n\r\nK0Y1                           \r\n"), 1);
    EXPECT_NE(Kurs("X1"), nullptr);
    EXPECT_EQ(Finde('F', "Y1"), nullptr);

    // Band 3 next to a sequence named C103 becomes C203.
    auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
    folge->m_strName = "C103";
    TheDaten().m_apUntFolgen.push_back(std::move(folge));
    ASSERT_EQ(Import("N0  3     1                   \r\n"), 1);
    EXPECT_EQ(TheDaten().m_apUntFolgen.back()->m_strName, "C203");

    // "D*" as subject: no subject, the patterns alone.
    ASSERT_EQ(Import("S0Zora               Zo       \r\nS1        1a                  \r\nS5 D*    D?          E*       \r\n"), 1);
    const CWal& wahl = *Student("Zo")->m_apWahlen.back();
    EXPECT_EQ(wahl.m_pFa, nullptr);
    EXPECT_EQ(wahl.m_astrTexte, (std::vector<std::string>{"D?", "E*"}));
    EXPECT_EQ(wahl.m_aBytes, (std::vector<std::uint8_t>{1, 3}));

    // Highest lesson number 1200: the import starts at 1301.
    KursUnt(1200, {{m_Schule.ma, {m_Schule.k2a}}});
    ASSERT_EQ(Import("K0Z1                           \r\nK2          1a                \r\n"), 1);
    EXPECT_EQ(Kurs("Z1")->m_nNummer, 1301);
}

TEST_F(LektImportTest, EarlierCoursesOfTheSubjectAndChoicesGo)
{
    CUnt& alt = KursUnt(7, {{m_Schule.de, {m_Schule.k1a}}});
    CUnt& fremd = KursUnt(8, {{m_Schule.de, {m_Schule.k2a}}});
    CStudent& eva = NeuerStudent("Eva", m_Schule.k1a, "Eva Lang");
    eva.AddWahl(-1)->m_pFa = m_Schule.ma;
    const std::string datei = "K0DE                           \r\nK2          1a                \r\n"
                              "S0Eva Lang          Eva        \r\nS1        1a                  \r\n";
    ASSERT_EQ(Import(datei, false), 1);
    EXPECT_FALSE(alt.IsGeloescht());
    EXPECT_TRUE(eva.m_apWahlen.empty());  // no course, no lesson group: deleted

    ASSERT_EQ(Import(datei), 1);
    EXPECT_TRUE(alt.IsGeloescht());
    EXPECT_FALSE(fremd.IsGeloescht());  // another class
}

TEST_F(LektImportTest, ErrorsEndTheImport)
{
    // A course without class: 10132 in pass 1, no course lessons.
    const int vorher = TheUntListe().GetCount();
    EXPECT_EQ(Import("K0Q1                           \r\nK2Hugo                        \r\n"), 0);
    EXPECT_TRUE(NurMeldung(10132));
    EXPECT_EQ(TheUntListe().GetCount(), vorher);

    // A student without class after a choice: 10131.
    EXPECT_EQ(Import("S0Ohne Klasse        Ok         \r\nS5 DE                         \r\n"), 0);
    EXPECT_TRUE(NurMeldung(10131));

    // A file that cannot be read is reported.
    CLektImportOptionen optionen;
    optionen.m_Pfad = testenv::FreshDir("lekt-fehlt") / "Lekt.KVC";
    CLektImport import(optionen);
    testenv::Meldungen().Clear();
    EXPECT_EQ(import.ImportLekt(), 0);
    EXPECT_TRUE(NurMeldung(34));
}

}  // namespace

namespace {

TEST_F(LektImportTest, TheCommandEndsWithItsMessageOnlyOnSuccess)
{
    CLektImportOptionen optionen;
    optionen.m_Pfad = testenv::FreshDir("lekt-befehl") / "Lekt.KVC";
    std::ofstream(optionen.m_Pfad, std::ios::binary) << kLektDatei;
    testenv::Meldungen().Clear();
    EXPECT_EQ(LektImportAusfuehren(optionen), 1);
    EXPECT_TRUE(NurMeldung(10502));

    std::ofstream(optionen.m_Pfad, std::ios::binary) << "K0Q1                           \r\nK2                            \r\n";
    testenv::Meldungen().Clear();
    EXPECT_EQ(LektImportAusfuehren(optionen), 0);
    EXPECT_TRUE(NurMeldung(10132));
}

TEST(LektImportAuswahl, AsksForAnExistingKvLektFile)
{
    const CDateiAuswahl a = LektImportAuswahl();
    EXPECT_TRUE(a.oeffnen);
    EXPECT_EQ(a.titel, "Import kv-Lekt Daten (Lekt.kvc)");
    EXPECT_EQ(a.dateiName, "Lekt.KVC");
    EXPECT_EQ(a.standardEndung, "KVC");
    EXPECT_EQ(a.filter, (std::vector<CDateiFilter>{{"kv-Lekt (*.KVC)", "*.KVC"}}));
    EXPECT_EQ(a.flags, kOfnDateiMussExistieren | kOfnPfadMussExistieren);
    EXPECT_TRUE(a.startOrdner.empty());
}

}  // namespace
