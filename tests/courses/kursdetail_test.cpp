// The rows of the course detail form: the course row, one row per
// collision kind in a fixed order, and the rows shown without a course.
#include <gtest/gtest.h>

#include "courses/kursbestand.h"
#include "courses/kursdetail_zeilen.h"
#include "model/kursdaten.h"
#include "model/untfolg.h"
#include "wahlschule.h"

namespace {

class KursDetailTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        TheKursBestand().Clear();
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        TheKursBestand().Clear();
        WahlSchulTest::TearDown();
    }
    static CUntFolg& Band(const char* name, std::initializer_list<CUnt*> unterrichte)
    {
        auto& band = TheDaten().m_apUntFolgen.emplace_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
        band->m_strName = name;
        band->m_apUnterrichte = unterrichte;
        return *band;
    }
    static std::vector<std::string> Spalte(const std::vector<CKursDetailZeile>& zeilen, std::size_t spalte)
    {
        std::vector<std::string> texte;
        for (const CKursDetailZeile& zeile : zeilen) texte.push_back(zeile[spalte]);
        return texte;
    }
};

TEST_F(KursDetailTest, ACourseRowShowsItsLessonTeacherClassesStudentsAndBands)
{
    CUnt& unt = Kurs(7, m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo);
    unt.m_nStunden = 3;
    CUnt& ohne = Kurs(8, nullptr, {m_Schule.k1a});
    Band("B1", {&unt});
    Band("B2", {&unt});
    CStudent& a = Student("a", m_Schule.k1a);
    Waehle(a, {{&unt, m_Schule.ma}}, &unt, m_Schule.ma);
    Waehle(Student("b", m_Schule.k1a), {{&unt, m_Schule.ma}});  // offered, not assigned
    TheKursBestand().RebuildKurse();

    const CKurs* kurs = TheKursBestand().FindKurs(&unt, m_Schule.ma);
    ASSERT_NE(kurs, nullptr);
    const CKursDetailZeile zeile = KursDetailZeile(*kurs);
    EXPECT_EQ(zeile, (CKursDetailZeile{"MA", "7", m_Schule.hugo->m_strName, kurs->m_strName, "3", "1", "B1, B2", ""}));

    const CKurs leer(&ohne, nullptr);  // neither subject nor teacher
    const CKursDetailZeile ohneFach = KursDetailZeile(leer);
    EXPECT_EQ(ohneFach[0], "");
    EXPECT_EQ(ohneFach[1], "8");
    EXPECT_EQ(ohneFach[2], "");
    EXPECT_EQ(KursDetailKoepfe(),
              (CKursDetailZeile{"Fa.", "Unt.", "Le.", "Kla.", "Wst", "Studt", "Bänder", "Fehler"}));
}

TEST_F(KursDetailTest, CollisionRowsFollowTheCourseInKindOrderAndOnlyForCoursesThatExist)
{
    CUnt& gezeigt = Kurs(1, m_Schule.ma, {m_Schule.k1a});
    CUnt& imBand = Kurs(2, m_Schule.sp, {m_Schule.k1a});
    CUnt& teilung = Kurs(3, m_Schule.de, {m_Schule.k1a});
    gezeigt.m_aKlaZeichen = {'1'};
    teilung.m_aKlaZeichen = {'1'};
    Band("B", {&gezeigt, &imBand});

    CStudent& s = Student("s", m_Schule.k1a);
    // Listed in the reverse of the kinds' order: the rows follow the kinds.
    Waehle(s, {{&teilung, m_Schule.de}}, &teilung, m_Schule.de);
    Waehle(s, {{&imBand, m_Schule.sp}}, &imBand, m_Schule.sp);
    Waehle(s, {{&gezeigt, m_Schule.ma}}, &gezeigt, m_Schule.ma);
    CWal& wal = Waehle(s, {{&gezeigt, m_Schule.ma}});
    TheKursBestand().RebuildKurse();
    const CKurs* kurs = TheKursBestand().FindKurs(&gezeigt, m_Schule.ma);
    ASSERT_NE(kurs, nullptr);

    CKursDetailAnfrage anfrage{&s, kurs, &wal, nullptr, {}};
    std::vector<CKursDetailZeile> zeilen = KursDetailZeilen(anfrage);
    EXPECT_EQ(Spalte(zeilen, 1), (std::vector<std::string>{"1", "1", "2", "3"}));
    EXPECT_EQ(Spalte(zeilen, 7),
              (std::vector<std::string>{"", "Student hat diesen Unterricht bereits gewählt",
                                        "2 Kurse eines Schülers liegen im selben Band",
                                        "Student kann nicht 2 Unterrichte mit selber Teilungsnummer haben"}));
    EXPECT_EQ(zeilen[2][6], "B");

    // Without the choice or the student only the course row is shown.
    for (const CKursDetailAnfrage& ohne :
         {CKursDetailAnfrage{nullptr, kurs, &wal, nullptr, {}}, CKursDetailAnfrage{&s, kurs, nullptr, nullptr, {}}}) {
        EXPECT_EQ(KursDetailZeilen(ohne).size(), 1U);
    }
    // A colliding choice whose course is not in the course list adds no row.
    CUnt& spaet = Kurs(4, m_Schule.de, {m_Schule.k1a});
    spaet.m_aKlaZeichen = {'1'};
    CStudent& t = Student("t", m_Schule.k1a);
    Waehle(t, {{&spaet, m_Schule.de}}, &spaet, m_Schule.de);
    CWal& offen = Waehle(t, {{&gezeigt, m_Schule.ma}});
    EXPECT_EQ(KursDetailZeilen(CKursDetailAnfrage{&t, kurs, &offen, nullptr, {}}).size(), 1U);
    ASSERT_NE(t.GetKollision(&offen, &offen.m_aEintraege[0], nullptr, CStudent::kKonfliktTeilung), nullptr);
}

TEST_F(KursDetailTest, WithoutACourseAnIgnoredLessonSaysSoAndAnyOtherGivesOneEmptyRow)
{
    CUnt& unt = Kurs(12, m_Schule.ma, {m_Schule.k1a});
    const CKursDetailAnfrage anfrage{nullptr, nullptr, nullptr, &unt, "MA 1a"};
    EXPECT_EQ(KursDetailZeilen(anfrage), (std::vector<CKursDetailZeile>{CKursDetailZeile{}}));
    unt.m_nFlags |= CUnt::kIgnoriert;
    EXPECT_EQ(KursDetailZeilen(anfrage),
              (std::vector<CKursDetailZeile>{CKursDetailZeile{"MA 1a", "12", "", "", "", "", "", "Ignore (i)"}}));
    EXPECT_EQ(KursDetailZeilen(CKursDetailAnfrage{}), (std::vector<CKursDetailZeile>{CKursDetailZeile{}}));
}

}  // namespace
