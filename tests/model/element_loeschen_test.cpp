// Deleting elements: refusals, questions, the lessons that lose the element
// and the links other elements forget.

#include <gtest/gtest.h>

#include "base/progmodus.h"
#include "support/fixture.h"
#include "model/absenzgrund.h"
#include "model/ansichtenmarke.h"
#include "model/elementloeschtest.h"
#include "support/testenv.h"
#include "support/koppschule.h"
#include "support/vertretungaktiv.h"

namespace {

using koppschule::NeuerUnt;

// A lesson of one weekly period; the rooms of its lines list it.
CUnt& Neu(int nummer, std::initializer_list<koppschule::Zeile> zeilen)
{
    CUnt& unt = NeuerUnt(nummer, zeilen);
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        if (zeile.m_pRaum != nullptr) zeile.m_pRaum->m_apUnterrichte.push_back(&unt);
    }
    return unt;
}

// Deleting recalculates the lessons, which need the school year's days.
class ElementLoeschenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
    }
    void TearDown() override
    {
        testenv::Meldungen().antwort = IDOK;
        SetAnsichtenUpdate(0);
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    static const std::vector<MeldungBox>& Boxen() { return testenv::Meldungen().boxes; }
    static void Antwort(int antwort) { testenv::Meldungen().antwort = antwort; }
};

TEST_F(ElementLoeschenTest, TheOnlyElementOfAKindStays)
{
    CElement* einzige = fixture::NeuesElement('M', "Abt1");
    EXPECT_EQ(einzige->Delete(0), -1);
    EXPECT_FALSE(einzige->IsGeloescht());
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Nur ein Element - dieses kann nicht gelöscht werden");

    // The import deletes it without refusal.
    EXPECT_EQ(einzige->Delete(CElement::kLoeschenStill), 0);
    EXPECT_TRUE(einzige->IsGeloescht());
}

TEST_F(ElementLoeschenTest, DeletingOneOfTwoMarksItAndLeavesItInItsList)
{
    CElement* zweite = fixture::NeuesElement('M', "Abt2");
    fixture::NeuesElement('M', "Abt1");
    EXPECT_EQ(zweite->Delete(0), 0);
    EXPECT_TRUE(zweite->IsGeloescht());
    EXPECT_EQ(zweite->m_nFlags1 & 0xEC, 0xEC);  // ignored, not printed, changed marks
    EXPECT_EQ(Liste('M').IndexOf(zweite), 0);
    EXPECT_EQ(GetAnsichtenUpdate(), 1);
    EXPECT_TRUE(Boxen().empty());
    // Now it is the last active one.
    EXPECT_EQ(Liste('M').GetAt(1)->Delete(0), -1);
}

TEST_F(ElementLoeschenTest, TheQuestionMarkTeacherCannotBeDeleted)
{
    CElement* fragezeichen = Liste('L').GetOrCreate("?", 0, nullptr);
    EXPECT_EQ(fragezeichen->Delete(0), -1);
    EXPECT_FALSE(fragezeichen->IsGeloescht());
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Lehrer ? kann nicht gelöscht werden");
}

TEST_F(ElementLoeschenTest, ATeachersLessonsGoToTheQuestionMarkTeacherWithoutAQuestion)
{
    CUnt& u1 = Neu(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    CUnt& u2 = Neu(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo, nullptr},
                       {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, nullptr}});
    EXPECT_EQ(m_Schule.hugo->Delete(0), 0);
    EXPECT_TRUE(m_Schule.hugo->IsGeloescht());
    EXPECT_TRUE(Boxen().empty());
    CElement* fragezeichen = TheDaten().FindElement("?", "L", 0);
    ASSERT_NE(fragezeichen, nullptr);
    EXPECT_EQ(u1.m_apLe, std::vector<CLe*>{static_cast<CLe*>(fragezeichen)});
    EXPECT_EQ(u2.m_apLe[0], fragezeichen);
    EXPECT_EQ(u2.m_apLe[1], m_Schule.maier);
    EXPECT_FALSE(u1.IsGeloescht());
}

TEST_F(ElementLoeschenTest, DeletingTheQuestionMarkTeacherOnImportEnds)
{
    CElement* fragezeichen = Liste('L').GetOrCreate("?", 0, nullptr);
    CUnt& u1 = Neu(1, {{m_Schule.de, {m_Schule.k1a}, static_cast<CLe*>(fragezeichen), nullptr},
                       {m_Schule.de, {m_Schule.k1b}, m_Schule.maier, nullptr}});
    Neu(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, nullptr}});
    EXPECT_EQ(fragezeichen->Delete(CElement::kLoeschenStill), 0);
    EXPECT_TRUE(fragezeichen->IsGeloescht());
    EXPECT_EQ(u1.m_apLe, std::vector<CLe*>{m_Schule.maier});
    ASSERT_EQ(u1.m_aKoppZeilen.size(), 1U);
    EXPECT_TRUE(Boxen().empty());
}

TEST_F(ElementLoeschenTest, AClassWithLessonsIsDeletedOnlyOnYes)
{
    CUnt& u1 = Neu(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr},
                       {m_Schule.de, {m_Schule.k1b}, m_Schule.maier, nullptr}});
    Neu(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, nullptr}});
    Antwort(IDNO);
    EXPECT_EQ(m_Schule.k1a->Delete(0), -1);
    EXPECT_FALSE(m_Schule.k1a->IsGeloescht());
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Unterricht zum Element löschen ?\n1a");
    EXPECT_EQ(u1.m_apKla.size(), 2U);

    Antwort(IDYES);
    EXPECT_EQ(m_Schule.k1a->Delete(0), 0);
    EXPECT_EQ(Boxen().size(), 2U);  // asked once
    EXPECT_EQ(u1.m_apKla, std::vector<CKla*>{m_Schule.k1b});
    // The line of 1a went with its teacher.
    ASSERT_EQ(u1.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(u1.m_apLe, std::vector<CLe*>{m_Schule.maier});
    EXPECT_EQ(u1.m_aKoppZeilen[0].m_nLeIndex, 1);
    EXPECT_TRUE(m_Schule.k1a->m_apUnterrichte.empty() || !u1.HasElement(m_Schule.k1a, 0));
}

TEST_F(ElementLoeschenTest, RemovingTheSecondOfThreeClassesRenumbersTheLines)
{
    CUnt& unt = Neu(7, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}, m_Schule.hugo, m_Schule.r101},
                        {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, m_Schule.r102},
                        {m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt, m_Schule.turnhalle}});
    Neu(8, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    unt.RemoveElement(m_Schule.k1b);
    EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k2a}));
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 2U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_aKlaIndex, (std::vector<std::uint8_t>{2}));
    // The line's subject, teacher and room row went with it.
    EXPECT_EQ(unt.m_apFa, (std::vector<CFa*>{m_Schule.de, m_Schule.sp}));
    EXPECT_EQ(unt.m_apLe, (std::vector<CLe*>{m_Schule.hugo, m_Schule.schmidt}));
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 2U);
    EXPECT_EQ(unt.m_aRaumZeilen[1].m_pRaum, m_Schule.turnhalle);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nFaIndex, 2);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nLeIndex, 2);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 2);
    EXPECT_FALSE(unt.IsGeloescht());
}

TEST_F(ElementLoeschenTest, ASubjectThatIsTheOnlySubjectDeletesTheLesson)
{
    CUnt& u1 = Neu(1, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    CUnt& u2 = Neu(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    Antwort(IDYES);
    EXPECT_EQ(m_Schule.sp->Delete(0), 0);
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "Unterricht zum Element in allen Perioden löschen ?\nSP");
    EXPECT_TRUE(u1.IsGeloescht());
    EXPECT_NE(u1.m_nZustand3 & CUnt::kZ3Entfernt, 0);
    EXPECT_FALSE(u2.IsGeloescht());
}

TEST_F(ElementLoeschenTest, TheOnlyLessonKeepsItsOnlySubject)
{
    CUnt& u1 = Neu(1, {{m_Schule.sp, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    Antwort(IDYES);
    m_Schule.sp->Delete(0);
    ASSERT_EQ(Boxen().size(), 2U);
    EXPECT_EQ(Boxen()[1].text, "Nur ein Unterricht - dieser kann nicht gelöscht werden");
    EXPECT_FALSE(u1.IsGeloescht());
    EXPECT_EQ(u1.m_apFa, std::vector<CFa*>{m_Schule.sp});
}

TEST_F(ElementLoeschenTest, ASubjectLeavesTheTeachersQualifications)
{
    Neu(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}, {m_Schule.sp, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    Neu(2, {{m_Schule.de, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    CLbef lbef;
    lbef.m_strFach = "SP";
    m_Schule.maier->m_aLbef.push_back(lbef);
    Antwort(IDYES);
    EXPECT_EQ(m_Schule.sp->Delete(0), 0);
    EXPECT_TRUE(m_Schule.maier->m_aLbef.empty());
}

TEST_F(ElementLoeschenTest, ARoomOfTwelveLessonsNamesNineOfThem)
{
    for (int nummer = 1; nummer <= 12; ++nummer) {
        Neu(nummer, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r102}});
    }
    Antwort(IDNO);
    EXPECT_EQ(m_Schule.r102->Delete(0), -1);
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text, "\nDer Raum wird im Unterricht (1, 2, 3, 4, 5, 6, 7, 8, 9,...) verwendet.\n"
                               "Wollen Sie den Raum aus dem betreffenden Unterricht löschen?");
    EXPECT_FALSE(m_Schule.r102->IsGeloescht());

    // The import never deletes a room with lessons.
    EXPECT_EQ(m_Schule.r102->Delete(CElement::kLoeschenStill), -1);
    EXPECT_EQ(Boxen().size(), 1U);

    Antwort(IDYES);
    EXPECT_EQ(m_Schule.r102->Delete(0), 0);
    EXPECT_TRUE(m_Schule.r102->IsGeloescht());
    for (const auto& unt : TheUntListe().Unterrichte()) EXPECT_EQ(unt->m_aRaumZeilen[0].m_pRaum, nullptr);
    // R101 named R102 as its alternative room; Hugo as his home room.
    EXPECT_EQ(m_Schule.r101->m_pRaum, nullptr);
    EXPECT_EQ(m_Schule.hugo->m_pRaum, nullptr);
}

TEST_F(ElementLoeschenTest, TheLinksOfOtherElementsAreCleared)
{
    m_Schule.k1a->m_pStTafel = m_Schule.ahs;
    m_Schule.r101->m_strGang1 = "Aula";
    m_Schule.r102->m_strGang2 = "Aula";
    m_Schule.de->m_pBeschreibung = m_Schule.text1;
    fixture::NeuesElement('S', "BHS");
    fixture::NeuesElement('H', "Hof");
    fixture::NeuesElement('=', "Text2");

    EXPECT_EQ(m_Schule.ahs->Delete(0), 0);
    EXPECT_EQ(m_Schule.k1a->m_pStTafel, nullptr);
    EXPECT_EQ(m_Schule.aula->Delete(0), 0);
    EXPECT_EQ(m_Schule.r101->m_strGang1, "");
    EXPECT_EQ(m_Schule.r102->m_strGang2, "");
    EXPECT_EQ(m_Schule.text1->Delete(0), 0);
    EXPECT_EQ(m_Schule.de->m_pBeschreibung, nullptr);
    EXPECT_TRUE(Boxen().empty());
}

TEST_F(ElementLoeschenTest, SubstitutionPlanningRefusesExceptAbsenceReasonsInLightMode)
{
    const CVertretungAktiv vertretung;
    fixture::NeuesElement('W', "Krank");
    CElement* grund = fixture::NeuesElement('W', "Kur");
    EXPECT_EQ(m_Schule.k2a->Delete(0), 0);
    EXPECT_FALSE(m_Schule.k2a->IsGeloescht());
    EXPECT_EQ(grund->Delete(0), 0);
    EXPECT_FALSE(grund->IsGeloescht());
    ASSERT_EQ(Boxen().size(), 2U);
    EXPECT_EQ(Boxen()[0].text, "bei Vertretungsplanung ist Löschen nicht möglich.");

    CProgModus::SetLightModus(true);
    EXPECT_EQ(grund->Delete(0), 0);
    CProgModus::SetLightModus(false);
    EXPECT_TRUE(grund->IsGeloescht());
    // The import is not refused.
    EXPECT_EQ(m_Schule.k2a->Delete(CElement::kLoeschenStill), 0);
    EXPECT_TRUE(m_Schule.k2a->IsGeloescht());
}

TEST_F(ElementLoeschenTest, AReductionReasonAsksItsOwnTest)
{
    fixture::NeuesElement('E', "E1");
    CElement* grund = fixture::NeuesElement('E', "E2");
    const auto vorher = SetAnrechnungsGrundLoeschTest([](const CElement&) { return 0; });
    EXPECT_EQ(grund->Delete(0), -1);
    EXPECT_FALSE(grund->IsGeloescht());
    SetAnrechnungsGrundLoeschTest(vorher);
    EXPECT_EQ(grund->Delete(0), 0);
    EXPECT_TRUE(grund->IsGeloescht());
}

TEST_F(ElementLoeschenTest, TheIgnoredFlagQuestion)
{
    EXPECT_TRUE(m_Schule.k1a->FrageIgnorieren(0));
    EXPECT_TRUE(Boxen().empty());
    Antwort(IDNO);
    EXPECT_FALSE(m_Schule.k1a->FrageIgnorieren(CElement::kFrageIgnorieren));
    ASSERT_EQ(Boxen().size(), 1U);
    EXPECT_EQ(Boxen()[0].text,
              "ACHTUNG: Unterricht mit diesem Element wird aus dem Stundenplan genommen.\n"
              "Vertretungen zu solchem Unterricht gehen verloren !\nTrotzdem ändern ?");
    Antwort(IDYES);
    EXPECT_TRUE(m_Schule.k1a->FrageIgnorieren(CElement::kFrageIgnorieren));
}

TEST_F(ElementLoeschenTest, ALessonIsNotDeletedDuringSubstitutionPlanning)
{
    CUnt& u1 = Neu(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    Neu(2, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    const CVertretungAktiv vertretung;
    EXPECT_EQ(u1.Delete(0), 0);
    EXPECT_FALSE(u1.IsGeloescht());
    EXPECT_EQ(u1.Delete(CUnt::kLoeschenStill), 1);
    EXPECT_TRUE(u1.IsGeloescht());
}

TEST_F(ElementLoeschenTest, CleaningAListRemovesEntriesNoLineNames)
{
    CUnt& unt = Neu(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101},
                        {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, m_Schule.r102}});
    unt.m_apFa.push_back(m_Schule.sp);
    unt.m_apFa.insert(unt.m_apFa.begin(), m_Schule.sp);
    for (CKoppZeile& zeile : unt.m_aKoppZeilen) ++zeile.m_nFaIndex;
    EXPECT_EQ(unt.BereinigeListe('F'), 2);
    EXPECT_EQ(unt.m_apFa, (std::vector<CFa*>{m_Schule.de, m_Schule.ma}));
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nFaIndex, 1);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nFaIndex, 2);

    // A room row that a line still uses stays; a free one goes, and its
    // room leaves the placements.
    koppschule::Platziere(unt, 0, 3);
    unt.EntferneRaumZeile(0);
    EXPECT_EQ(unt.m_aRaumZeilen.size(), 2U);
    unt.m_aKoppZeilen[0].m_nRaumIndex = 2;
    unt.EntferneRaumZeile(0);
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, m_Schule.r102);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume, std::vector<CRaum*>{m_Schule.r102});
}

TEST_F(ElementLoeschenTest, TheRoomGoesToTheLessonsOfTheElement)
{
    CUnt& unt = Neu(1, {{m_Schule.de, {m_Schule.k1b}, m_Schule.maier, nullptr},
                        {m_Schule.ma, {m_Schule.k2a}, m_Schule.hugo, nullptr}});
    m_Schule.hugo->RaumInUnterrichte(0);
    ASSERT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, m_Schule.r102);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 0);
}

TEST_F(ElementLoeschenTest, WeeklyPeriodsOfATeacherBySubjectPattern)
{
    m_Schule.ma->m_strFachgruppe = "NAT";
    CUnt& u1 = Neu(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, nullptr}});
    CUnt& u2 = Neu(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    CUnt& u3 = Neu(3, {{m_Schule.sp, {m_Schule.k1b}, m_Schule.maier, nullptr}, {m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo, nullptr}});
    u1.m_nStunden = 4;
    u2.m_nStunden = 3;
    u3.m_nStunden = 2;
    EXPECT_EQ(m_Schule.hugo->SummeStundenFach("*"), 90);
    EXPECT_EQ(m_Schule.hugo->SummeStundenFach("DE"), 40);
    EXPECT_EQ(m_Schule.hugo->SummeStundenFach("NAT"), 50);
    EXPECT_EQ(m_Schule.hugo->SummeStundenFach("M?"), 50);
    EXPECT_EQ(m_Schule.maier->SummeStundenFach("*"), 20);
}

}  // namespace
