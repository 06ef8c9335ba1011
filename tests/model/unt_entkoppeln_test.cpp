#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/zeigermenge.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "studentschule.h"
#include "support/fixture.h"
#include "support/koppschule.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using studentschule::NeuerStudent;

class UntEntkoppelnTest : public SchulTest {
protected:
    // Lesson 10 of three lines: DE for 1a and 1b with Hugo in R101, MA for
    // 2a with Maier (12 and 3 students), SP without classes with Schmidt in
    // the Turnhalle; two weekly periods, the first placed at slot 3.
    CUnt& Kopplung()
    {
        CUnt& unt = NeuerUnt(10,
                             {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo, m_Schule.r101},
                              Zeile{m_Schule.ma, {m_Schule.k2a}, m_Schule.maier},
                              Zeile{m_Schule.sp, {}, m_Schule.schmidt, m_Schule.turnhalle}},
                             2);
        CKoppZeile& ma = unt.m_aKoppZeilen[1];
        ma.m_nSchueler1 = 12;
        ma.m_nSchueler2 = 3;
        ma.m_nFlags = 0;
        unt.m_strText1 = "Kopplung";
        koppschule::Platziere(unt, 0, 3);
        return unt;
    }

    static std::vector<CUnt*> Unterrichte()
    {
        std::vector<CUnt*> result;
        for (const auto& unt : TheUntListe().Unterrichte()) result.push_back(unt.get());
        return result;
    }
};

TEST_F(UntEntkoppelnTest, LineElementsByKind)
{
    CUnt& unt = Kopplung();
    EXPECT_EQ(unt.GetZeilenElement('F', 0), m_Schule.de);
    EXPECT_EQ(unt.GetZeilenElement('K', 0), m_Schule.k1a);
    EXPECT_EQ(unt.GetZeilenElement('L', 1), m_Schule.maier);
    EXPECT_EQ(unt.GetZeilenElement('K', 2), nullptr);  // no class
    EXPECT_EQ(unt.GetZeilenElement('R', 0), nullptr);  // other kind
    EXPECT_EQ(unt.GetZeilenElement('F', 3), nullptr);  // beyond the lines
    EXPECT_EQ(unt.GetZeilenElement('F', -1), nullptr);
}

TEST_F(UntEntkoppelnTest, NewLessonGetsANumberOneLineAndItsPlace)
{
    CUnt& alt = Kopplung();
    CUnt& zweiter = NeuerUnt(11, {Zeile{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}});
    CUnt* vorne = CUnt::InsertNew(alt.CloneBasis(), 0, m_Schule.maier, m_Schule.ma, m_Schule.k1b);
    ASSERT_NE(vorne, nullptr);
    CUnt* hinten = CUnt::InsertNew(std::make_unique<CUnt>(), 99, nullptr, m_Schule.sp, nullptr);
    EXPECT_EQ(Unterrichte(), (std::vector<CUnt*>{vorne, &alt, &zweiter, hinten}));
    EXPECT_EQ(vorne->m_nNummer, 12);
    EXPECT_EQ(hinten->m_nNummer, 13);
    ASSERT_EQ(vorne->m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(vorne->GetZeilenElement('L', 0), m_Schule.maier);
    EXPECT_EQ(vorne->GetZeilenElement('F', 0), m_Schule.ma);
    EXPECT_EQ(vorne->GetZeilenElement('K', 0), m_Schule.k1b);
    EXPECT_EQ(vorne->m_strText1, "Kopplung");
    EXPECT_TRUE(PtrArrayContains(m_Schule.k1b->m_apUnterrichte, vorne));
    EXPECT_TRUE(hinten->m_apLe.empty());
    EXPECT_TRUE(hinten->m_apKla.empty());
    EXPECT_EQ(hinten->GetZeilenElement('F', 0), m_Schule.sp);
}

TEST_F(UntEntkoppelnTest, EachClassOfEachLineBecomesASingleLessonOfTheSequence)
{
    CUnt& alt = Kopplung();
    CUntFolg folge;
    std::vector<CUnt*> ergebnisse;
    for (int zeile = 0; zeile < 3; ++zeile) ergebnisse.push_back(alt.EntkoppelnZeile(zeile, m_Schule.k1b, &folge));
    EXPECT_EQ(alt.EntkoppelnZeile(3, nullptr, &folge), nullptr);

    const std::vector<CUnt*> alle = Unterrichte();
    ASSERT_EQ(alle.size(), 5U);
    EXPECT_EQ(folge.m_apUnterrichte, (std::vector<CUnt*>(alle.begin() + 1, alle.end())));
    // Only the second lesson of the first line holds 1b.
    EXPECT_EQ(ergebnisse, (std::vector<CUnt*>{alle[2], nullptr, nullptr}));

    struct Erwartet {
        CFa* fa;
        CKla* kla;
        CLe* le;
        CRaum* raum;
    };
    const Erwartet erwartet[] = {
        {m_Schule.de, m_Schule.k1a, m_Schule.hugo, m_Schule.r101},
        {m_Schule.de, m_Schule.k1b, m_Schule.hugo, m_Schule.r101},
        {m_Schule.ma, m_Schule.k2a, m_Schule.maier, nullptr},
        {m_Schule.sp, nullptr, m_Schule.schmidt, m_Schule.turnhalle},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CUnt& neu = *alle[i + 1];
        EXPECT_EQ(neu.m_nNummer, static_cast<int>(11 + i));
        ASSERT_EQ(neu.m_aKoppZeilen.size(), 1U);
        EXPECT_EQ(neu.GetZeilenElement('F', 0), erwartet[i].fa);
        EXPECT_EQ(neu.GetZeilenElement('K', 0), erwartet[i].kla);
        EXPECT_EQ(neu.GetZeilenElement('L', 0), erwartet[i].le);
        EXPECT_EQ(neu.GetRaumOfZeile(0), erwartet[i].raum);
        EXPECT_EQ(neu.m_apKla.size(), erwartet[i].kla == nullptr ? 0U : 1U);
        // Settings and placements of the old lesson, without rooms.
        EXPECT_EQ(neu.m_nStunden, 2);
        EXPECT_EQ(neu.m_strText1, "Kopplung");
        EXPECT_EQ(neu.m_aStd[0].m_nStunde, 3);
    }
    // Only a line of one class hands on its student counts.
    const CKoppZeile& ma = alle[3]->m_aKoppZeilen[0];
    EXPECT_EQ(ma.m_nSchueler1, 12);
    EXPECT_EQ(ma.m_nSchueler2, 3);
    EXPECT_EQ(ma.m_nFlags & (CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer), 0);
    EXPECT_EQ(alle[1]->m_aKoppZeilen[0].GetSchueler(), 0);
    // The old lesson itself is left as it was.
    EXPECT_EQ(alt.m_aKoppZeilen.size(), 3U);
    EXPECT_FALSE(alt.IsGeloescht());
}

TEST_F(UntEntkoppelnTest, SplitLessonTakesTheFittingCourseChoices)
{
    CUnt& alt = Kopplung();
    alt.SetSchuelerListe(1);
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    CStudent* udo = NeuerStudent("Udo", m_Schule.k1b);
    eva->AddKursWahl(&alt, m_Schule.de, 0x40);
    udo->AddKursWahl(&alt, m_Schule.de, 0x40);

    alt.EntkoppelnZeile(0, nullptr, nullptr);
    const std::vector<CUnt*> alle = Unterrichte();
    ASSERT_EQ(alle.size(), 3U);
    ASSERT_TRUE(alle[1]->HasSchueler());
    EXPECT_EQ(alle[1]->m_pSchueler->m_apStudenten, (std::vector<CStudent*>{eva}));
    EXPECT_EQ(alle[2]->m_pSchueler->m_apStudenten, (std::vector<CStudent*>{udo}));
    EXPECT_NE(eva->GetWahlFuerKurs(alle[1], m_Schule.de), nullptr);
}

// ---- student counts of the lines ----

class SchuelerzahlenTest : public UntEntkoppelnTest {
protected:
    void SetUp() override
    {
        UntEntkoppelnTest::SetUp();
        m_Schule.k1a->m_nMaennlich = 10;
        m_Schule.k1a->m_nWeiblich = 11;
        m_Schule.k1b->m_nMaennlich = 20;
        m_Schule.k1b->m_nWeiblich = 7;
        m_Schule.k1a->m_nKlaFlagsA = 0;
        // 1b has not given its number of male students.
        m_Schule.k1b->m_nKlaFlagsA = CKla::kMaennlichLeer;
    }
};

TEST_F(SchuelerzahlenTest, CourseCountsComeFromTheChoicesSplitByTheStudentsFlag)
{
    CUnt& kurs = Kopplung();
    kurs.SetSchuelerListe(1);
    NeuerStudent("Eva", m_Schule.k1a, CStudent::kWeiblich)->AddKursWahl(&kurs, m_Schule.de, 0x40);
    NeuerStudent("Ina", m_Schule.k1b, CStudent::kWeiblich)->AddKursWahl(&kurs, m_Schule.de, 0x40);
    NeuerStudent("Udo", m_Schule.k1b)->AddKursWahl(&kurs, m_Schule.de, 0x40);
    NeuerStudent("Max", m_Schule.k2a)->AddKursWahl(&kurs, m_Schule.ma, 0x40);
    kurs.m_aKoppZeilen.push_back(CKoppZeile());  // a line without subject stays
    kurs.m_aKoppZeilen.back().m_nSchueler1 = 5;

    EXPECT_EQ(kurs.SchuelerzahlenEintragen(), 3);
    const auto& zeilen = kurs.m_aKoppZeilen;
    EXPECT_EQ(zeilen[0].m_nSchueler1, 1);
    EXPECT_EQ(zeilen[0].m_nSchueler2, 2);
    EXPECT_EQ(zeilen[1].m_nSchueler1, 1);  // the 12 given before are replaced
    EXPECT_EQ(zeilen[1].m_nSchueler2, 0);
    EXPECT_EQ(zeilen[2].GetSchueler(), 0);  // SP: nobody chose it
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(zeilen[i].m_nFlags & 0x06, 0) << i;
    EXPECT_EQ(zeilen[3].m_nSchueler1, 5);
    EXPECT_EQ(zeilen[3].m_nFlags & 0x06, 0x06);
}

TEST_F(SchuelerzahlenTest, WithoutStudentListASingleLineTakesTheClassesCounts)
{
    struct Fall {
        const char* name;
        std::uint8_t flags;  // blank bits of the line before
        int gefuellt;
        int erste;
        int zweite;
    };
    // 1a 10 + 11, 1b (20 not given) + 7.
    const Fall faelle[] = {
        {"both not given", CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer, 1, 10, 18},
        {"one given", CKoppZeile::kAnzahl2Leer, 1, 10, 18},
        {"both given", 0, 0, 4, 5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CUnt& unt = NeuerUnt(20, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
        CKoppZeile& zeile = unt.m_aKoppZeilen[0];
        zeile.m_nFlags = fall.flags;
        zeile.m_nSchueler1 = 4;
        zeile.m_nSchueler2 = 5;
        EXPECT_EQ(unt.SchuelerzahlenEintragen(), fall.gefuellt);
        EXPECT_EQ(zeile.m_nSchueler1, fall.erste);
        EXPECT_EQ(zeile.m_nSchueler2, fall.zweite);
        if (fall.gefuellt != 0) {
            EXPECT_EQ(zeile.m_nFlags, 0);
        }
    }
    // A coupling without student list keeps its counts.
    CUnt& kopplung = Kopplung();
    EXPECT_EQ(kopplung.SchuelerzahlenEintragen(), 0);
    EXPECT_EQ(kopplung.m_aKoppZeilen[0].GetSchueler(), 0);
    EXPECT_EQ(kopplung.m_aKoppZeilen[1].m_nSchueler1, 12);
}

TEST_F(SchuelerzahlenTest, ALineHoldsAtMost999StudentsPerCount)
{
    m_Schule.k1a->m_nMaennlich = 999;
    m_Schule.k1b->m_nKlaFlagsA = 0;
    CUnt& unt = NeuerUnt(20, {Zeile{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo}});
    unt.SchuelerzahlenEintragen();
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nSchueler1, 999);
    m_Schule.k1a->m_nMaennlich = 979;
    unt.m_aKoppZeilen[0].m_nFlags = CKoppZeile::kAnzahl1Leer;
    unt.SchuelerzahlenEintragen();
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nSchueler1, 999);  // exactly 979 + 20
}

}  // namespace
