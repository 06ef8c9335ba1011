#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/fixture.h"
#include "support/folgschule.h"
#include "model/student.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "studentschule.h"

namespace {

using folgschule::NeuerUnt;
using studentschule::NeuerStudent;

class KurswahlPflegeTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pEva = NeuerStudent("Eva", m_Schule.k1a);
        m_pUdo = NeuerStudent("Udo", m_Schule.k1b);
        TheUntListe().ClearAenderung(CUntListe::kKurswahlen);
    }

    // A course of the classes with the subjects, each subject in a line of
    // all classes.
    static CUnt& Kurs(int nummer, std::initializer_list<CKla*> klassen, std::vector<CFa*> faecher)
    {
        CUnt& kurs = NeuerUnt(nummer, 2, klassen);
        kurs.m_apFa = std::move(faecher);
        const CKoppZeile vorlage = kurs.m_aKoppZeilen[0];
        kurs.m_aKoppZeilen.clear();
        for (std::size_t s = 1; s <= kurs.m_apFa.size(); ++s) {
            CKoppZeile zeile = vorlage;
            zeile.m_nFaIndex = static_cast<std::uint8_t>(s);
            kurs.m_aKoppZeilen.push_back(zeile);
        }
        kurs.SetSchuelerListe(1);
        return kurs;
    }

    static CWalEintrag Eintrag(CUnt* kurs, CFa* fa) { return CWalEintrag{{}, kurs->m_nNummer, fa, kurs, 0, 1}; }

    static bool InListe(const CUnt& kurs, const CStudent* student)
    {
        const auto& liste = kurs.m_pSchueler->m_apStudenten;
        return std::find(liste.begin(), liste.end(), student) != liste.end();
    }

    static bool KurswahlenGeaendert() { return (TheUntListe().GetAenderungen() & CUntListe::kKurswahlen) != 0; }

    CStudent* m_pEva = nullptr;
    CStudent* m_pUdo = nullptr;
};

class ReplaceFaTest : public KurswahlPflegeTest {
protected:
    // Course 30 of MA and DE. Eva's choice is the course with DE, entries
    // (30 DE) and (30 MA); Udo's choice is course 31 with the entry (30 DE),
    // Udo stands in the student lists of both.
    void SetUp() override
    {
        KurswahlPflegeTest::SetUp();
        m_pKurs = &Kurs(30, {m_Schule.k1a, m_Schule.k1b}, {m_Schule.ma, m_Schule.de});
        CUnt& anderer = Kurs(31, {m_Schule.k1b}, {m_Schule.ma});
        m_pEvaWahl = m_pEva->AddKursWahl(m_pKurs, m_Schule.de, 0x40);
        m_pEvaWahl->m_aEintraege.push_back(Eintrag(m_pKurs, m_Schule.ma));
        m_pUdoWahl = m_pUdo->AddKursWahl(&anderer, m_Schule.ma, 0x40);
        m_pUdoWahl->m_aEintraege = {Eintrag(m_pKurs, m_Schule.de)};
        m_pKurs->m_pSchueler->m_apStudenten.push_back(m_pUdo);
    }

    CUnt* m_pKurs = nullptr;
    CWal* m_pEvaWahl = nullptr;
    CWal* m_pUdoWahl = nullptr;
};

TEST_F(ReplaceFaTest, ChoicesAndEntriesOfTheRemovedSubjectMoveToTheAddedOne)
{
    m_pKurs->ReplaceFaInKurswahlen({m_Schule.ma, m_Schule.de}, {m_Schule.ma, m_Schule.sp});
    EXPECT_EQ(m_pEvaWahl->m_pFa, m_Schule.sp);
    ASSERT_EQ(m_pEvaWahl->m_aEintraege.size(), 2U);
    EXPECT_EQ(m_pEvaWahl->m_aEintraege[0].m_pFa, m_Schule.sp);
    EXPECT_EQ(m_pEvaWahl->m_aEintraege[1].m_pFa, m_Schule.ma);
    EXPECT_EQ(m_pUdoWahl->m_aEintraege[0].m_pFa, m_Schule.sp);
    EXPECT_TRUE(KurswahlenGeaendert());
}

TEST_F(ReplaceFaTest, WithoutAnAddedSubjectTheyAreDeleted)
{
    m_pKurs->ReplaceFaInKurswahlen({m_Schule.ma, m_Schule.de}, {m_Schule.ma});
    EXPECT_TRUE(m_pEva->m_apWahlen.empty());
    EXPECT_FALSE(InListe(*m_pKurs, m_pEva));
    EXPECT_TRUE(m_pUdo->m_apWahlen.empty());  // its only entry went
    EXPECT_TRUE(KurswahlenGeaendert());
}

TEST_F(ReplaceFaTest, NothingHappensWhenNoSubjectWasRemoved)
{
    m_pKurs->ReplaceFaInKurswahlen({m_Schule.ma}, {m_Schule.ma, m_Schule.sp});
    EXPECT_EQ(m_pEvaWahl->m_pFa, m_Schule.de);
    EXPECT_EQ(m_pUdoWahl->m_aEintraege[0].m_pFa, m_Schule.de);
    EXPECT_FALSE(KurswahlenGeaendert());
}

TEST_F(KurswahlPflegeTest, ChoicesOfASubjectTheCourseLostAreDeleted)
{
    CUnt& kurs = Kurs(30, {m_Schule.k1a, m_Schule.k1b}, {m_Schule.ma, m_Schule.de});
    m_pEva->AddKursWahl(&kurs, m_Schule.de, 0x40);
    m_pUdo->AddKursWahl(&kurs, m_Schule.ma, 0x40);
    kurs.m_apFa = {m_Schule.ma};
    kurs.SetZeilenAnzahl(1, 1);  // flag 1: the choices stay
    EXPECT_EQ(m_pEva->m_apWahlen.size(), 1U);
    kurs.SetZeilenAnzahl(1, 0);
    EXPECT_TRUE(m_pEva->m_apWahlen.empty());
    EXPECT_EQ(kurs.m_pSchueler->m_apStudenten, (std::vector<CStudent*>{m_pUdo}));
    EXPECT_EQ(m_pUdo->m_apWahlen.size(), 1U);
}

TEST_F(KurswahlPflegeTest, ASplitOffLessonTakesTheMatchingChoices)
{
    // Course 30 of 1a and 1b in MA; Eva (1a) chose it with an entry for
    // MA, Udo is in 1b, Max (1a) has no MA entry of the course.
    CStudent* max = NeuerStudent("Max", m_Schule.k1a);
    CUnt& kurs = Kurs(30, {m_Schule.k1a, m_Schule.k1b}, {m_Schule.ma});
    CWal* evaWahl = m_pEva->AddKursWahl(&kurs, m_Schule.ma, 0x40);
    m_pUdo->AddKursWahl(&kurs, m_Schule.ma, 0x40);
    max->AddKursWahl(&kurs, m_Schule.ma, 0x40)->m_aEintraege = {Eintrag(&kurs, m_Schule.de)};
    CUnt& teil = Kurs(40, {m_Schule.k1a}, {m_Schule.ma});

    kurs.CopyKurswahlen(teil);
    EXPECT_EQ(teil.m_pSchueler->m_apStudenten, (std::vector<CStudent*>{m_pEva}));
    ASSERT_EQ(m_pEva->m_apWahlen.size(), 2U);
    const CWal& kopie = *m_pEva->m_apWahlen[1];
    EXPECT_EQ(kopie.m_pKurs, &teil);
    EXPECT_EQ(kopie.m_nUntNummer, 40);
    ASSERT_EQ(kopie.m_aEintraege.size(), 1U);
    EXPECT_EQ(kopie.m_aEintraege[0].m_pKurs, &teil);
    EXPECT_EQ(evaWahl->m_pKurs, &kurs);  // the original stays
    EXPECT_EQ(m_pUdo->m_apWahlen.size(), 1U);
    EXPECT_EQ(max->m_apWahlen.size(), 1U);
}

}  // namespace
