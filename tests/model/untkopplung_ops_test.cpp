#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minuteneinstellungen.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untschueler.h"
#include "model/untstdliste.h"
#include "model/untsummen.h"
#include "studentschule.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;
using koppschule::Zeile;
using studentschule::NeuerStudent;

class UntSummenTest : public SchulTest {
protected:
    // A lesson of class 1a (group letter `gruppe`) with the periods.
    CUnt& KlassenUnt(int nummer, int stunden, char gruppe, CKla* kla = nullptr)
    {
        CUnt& unt = NeuerUnt(nummer, {Zeile{m_Schule.de, {kla != nullptr ? kla : m_Schule.k1a}, m_Schule.hugo}}, stunden);
        unt.m_aKlaZeichen.assign(unt.m_apKla.size(), static_cast<std::uint8_t>(gruppe));
        return unt;
    }
};

TEST_F(UntSummenTest, ParallelLessonsOfOneGroupCountOnceInListOrder)
{
    KlassenUnt(1, 3, 'A');
    KlassenUnt(2, 2, 'A');
    KlassenUnt(3, 4, 'B');
    KlassenUnt(4, 1, ' ');
    KlassenUnt(5, 1, ' ');
    struct Fall {
        std::vector<int> nummern;
        int summe;
    };
    const std::vector<Fall> faelle{
        {{1, 2}, 30},          // the first of the group counts
        {{2, 1}, 20},
        {{1, 2, 3}, 70},       // another group letter runs apart
        {{1, 1, 1}, 30},       // a number twice counts once
        {{4, 5}, 20},          // blank letters always count
        {{1, 99}, 30},         // a number without lesson is left out
    };
    for (const Fall& fall : faelle) EXPECT_EQ(UntStundenSumme(fall.nummern), fall.summe) << fall.nummern.size();
    EXPECT_EQ(UntListeAusNummern({2, 1, 2, 99}).size(), 2U);
}

TEST_F(UntSummenTest, HalfPeriodAndMinuteModeCountTheirOwnWay)
{
    CUnt& halb = KlassenUnt(1, 3, ' ');
    halb.m_nFlags |= CUnt::kHalbeStunde;
    EXPECT_EQ(UntStundenSumme({1}), 25);
    KlassenUnt(2, 2, ' ');
    halb.m_pMinStd = std::make_unique<CUntStdListe>();
    halb.m_pMinStd->m_nMinuten = 135;
    TheMinutenEinstellungen().m_bMinutenModus = true;
    EXPECT_EQ(UntStundenSumme({1, 2}), 135);  // lesson 2 has no minute list
    TheMinutenEinstellungen().m_bMinutenModus = false;
}

TEST_F(UntSummenTest, PairValueAddsOnlyTheLinesHoldingBothElements)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 2);
    unt.CalcWertFaktor();
    EXPECT_EQ(UntWertFuerPaar(&unt, m_Schule.hugo, m_Schule.k1b, false), 0);
    EXPECT_EQ(UntWertFuerPaar(&unt, m_Schule.hugo, m_Schule.de, false), CUnt::KoppZeileWert(&unt, m_Schule.hugo, 0, 0));
    EXPECT_EQ(UntWertFuerPaar(&unt, m_Schule.maier, m_Schule.k1b, false),
              CUnt::KoppZeileWert(&unt, m_Schule.maier, 1, CUnt::kWertJeKlasse));
    EXPECT_GT(UntWertFuerPaar(&unt, m_Schule.maier, m_Schule.k1b, false), 0);
    EXPECT_EQ(UntWertFuerPaar(nullptr, m_Schule.hugo, m_Schule.de, false), 0);
}

using ElementKopieTest = SchulTest;

TEST_F(ElementKopieTest, FreeNameSkipsTakenNumbers)
{
    fixture::NeuesElement('K', "1a1");
    fixture::NeuesElement('K', "1a2");
    EXPECT_EQ(Liste('K').GetFreeName("1a"), "1a3");
    EXPECT_EQ(Liste('K').GetFreeName("9z"), "9z1");
}

TEST_F(ElementKopieTest, CopyStandsWhereTheSourceStoodWithItsData)
{
    m_Schule.maier->m_strLangname = "Maier, Anna";
    const int vorher = Liste('L').IndexOf(m_Schule.maier);
    CElement* kopie = Liste('L').CopyElement("Maier", m_Schule.maier, 0, 2);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->m_strName, "Maier1");
    EXPECT_EQ(kopie->m_strLangname, "Maier, Anna");
    EXPECT_EQ(Liste('L').IndexOf(kopie), vorher);
    EXPECT_EQ(Liste('L').IndexOf(m_Schule.maier), vorher + 1);
    EXPECT_EQ(Liste('L').CopyElement("X", m_Schule.k1a, 0, 2), nullptr);  // another kind
}

TEST_F(ElementKopieTest, HomeRoomChangeReachesTheLessonsOfTheElement)
{
    CUnt& eigen = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr, m_Schule.r101}});
    CUnt& fremd = NeuerUnt(2, {Zeile{m_Schule.de, {m_Schule.k1b}, m_Schule.maier, nullptr, m_Schule.r101}});
    m_Schule.k1a->m_pRaum = m_Schule.r102;
    m_Schule.k1a->UpdateStammraum(m_Schule.r101, 0);
    EXPECT_EQ(eigen.m_aRaumZeilen.front().m_pWunschRaum, m_Schule.r102);
    EXPECT_EQ(fremd.m_aRaumZeilen.front().m_pWunschRaum, m_Schule.r101);
}

using SchuelerMergeTest = SchulTest;

TEST_F(SchuelerMergeTest, CheckAsksForAStudentWithTwoSubjectsAndCancelStops)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1a}, m_Schule.maier}});
    a.SetSchuelerListe(1);
    b.SetSchuelerListe(1);
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    eva->AddKursWahl(&a, m_Schule.de, 0x40);
    eva->AddKursWahl(&b, m_Schule.ma, 0x40);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_EQ(a.MergeSchueler(&b, CUnt::kMergePruefen), 0);
    testenv::Meldungen().antwort = IDOK;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes.front().text.find("zwei Fächer"), std::string::npos);
    EXPECT_EQ(a.MergeSchueler(&b, CUnt::kMergePruefen), 1);
}

TEST_F(SchuelerMergeTest, MoveTakesStudentsAndChoicesOver)
{
    CUnt& a = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUnt& b = NeuerUnt(2, {Zeile{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    b.SetSchuelerListe(1);
    CStudent* udo = NeuerStudent("Udo", m_Schule.k1b);
    udo->AddKursWahl(&b, m_Schule.ma, 0x40);
    TheUntListe().ClearAenderung(CUntListe::kKurswahlen);
    EXPECT_EQ(a.MergeSchueler(&b, CUnt::kMergeVerschieben), 1);
    ASSERT_TRUE(a.HasSchueler());
    EXPECT_EQ(a.m_pSchueler->m_apStudenten, (std::vector<CStudent*>{udo}));
    EXPECT_TRUE(b.m_pSchueler->m_apStudenten.empty());
    EXPECT_NE(udo->GetWahlFuerKurs(&a, m_Schule.ma), nullptr);
    EXPECT_EQ(udo->GetWahlFuerKurs(&b, nullptr), nullptr);
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kKurswahlen));
}

using MergeZeilenTest = SchulTest;

TEST_F(MergeZeilenTest, EqualLinesJoinTheirClassesButPlaceholderTeachersStayApart)
{
    auto* frage = static_cast<CLe*>(fixture::NeuesElement('L', "?-1"));
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k2a}, frage},
                             Zeile{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo}, Zeile{m_Schule.ma, {m_Schule.k1b}, frage},
                             Zeile{m_Schule.de, {m_Schule.k2a}, m_Schule.maier}});
    CNachfrageFake fake;
    CUntPuffer puffer(&unt);
    EXPECT_EQ(puffer.MergeGleicheZeilen(), 1);
    ASSERT_EQ(puffer.GetZeilenZahl(), 4);
    EXPECT_EQ(puffer.GetZeile(0)->m_strKlassen, "1a,1b");
    EXPECT_EQ(puffer.GetZeile(1)->m_strLehrer, "?-1");
    EXPECT_EQ(puffer.GetZeile(2)->m_strLehrer, "?-1");
    EXPECT_EQ(fake.fragen.size(), 1U);
    EXPECT_EQ(puffer.MergeGleicheZeilen(), 0);
    EXPECT_EQ(fake.fragen.size(), 1U);
}

TEST_F(MergeZeilenTest, LinesWithDifferentSecondTeachersStayApart)
{
    CUnt& unt = NeuerUnt(1, {Zeile{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, Zeile{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo},
                             Zeile{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}});
    unt.m_aKoppZeilen[0].m_pVorLe = m_Schule.maier;
    unt.m_aKoppZeilen[1].m_pVorLe = m_Schule.schmidt;
    unt.m_aKoppZeilen[2].m_pVorLe = m_Schule.maier;
    CNachfrageFake fake;
    CUntPuffer puffer(&unt);
    ASSERT_EQ(puffer.GetZeile(1)->m_pLe2, m_Schule.schmidt);
    // The lines of Maier join; Schmidt's line keeps its second teacher.
    EXPECT_EQ(puffer.MergeGleicheZeilen(), 1);
    ASSERT_EQ(puffer.GetZeilenZahl(), 2);
    EXPECT_EQ(puffer.GetZeile(0)->m_strKlassen, "1a,2a");
    EXPECT_EQ(puffer.GetZeile(0)->m_pLe2, m_Schule.maier);
    EXPECT_EQ(puffer.GetZeile(1)->m_pLe2, m_Schule.schmidt);
}

}  // namespace
