// The course-choice combinations of a student: enumeration with the choice
// test, fixed choices, the collision lists, the order (collision-free and
// balanced first), the selections restored, and the bound of the
// enumeration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/student.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "optimiser/kurskombination.h"
#include "optimiser/teamschule.h"
#include "support/testenv.h"

namespace {

class KursKombinationTest : public TeamSchuleTest {
protected:
    void SetUp() override
    {
        TeamSchuleTest::SetUp();
        testenv::SetZeitraster(5, 6, 0);
        m_pStudent = static_cast<CStudent*>(fixture::NeuesElement('T', "S1"));
        m_pE = static_cast<CFa*>(fixture::NeuesElement('F', "E"));
    }
    CUnt& Kurs(int nummer, CFa* fa, int slot)
    {
        CUnt& kurs = koppschule::NeuerUnt(nummer, {{fa, {m_pKla}, A()}}, 1);
        kurs.m_aStd[0].m_nStunde = static_cast<std::int16_t>(slot);
        return kurs;
    }
    CWal& Wahl(CFa* fa, std::initializer_list<CUnt*> kurse, CUnt* gewaehlt, bool fest = false)
    {
        CWal& wal = *m_pStudent->AddWahl(-1);
        wal.m_pFa = fa;
        wal.m_pKurs = gewaehlt;
        if (fest) wal.m_nFlags |= CWal::kNurKurs;
        for (CUnt* kurs : kurse) {
            CWalEintrag eintrag;
            eintrag.m_pFa = fa;
            eintrag.m_pKurs = kurs;
            wal.m_aEintraege.push_back(eintrag);
        }
        return wal;
    }
    static std::string Nummern(const CWahlKombination& kombination)
    {
        std::string text;
        for (const CWalEintrag& e : kombination) text += std::to_string(e.m_pKurs->m_nNummer) + (e.m_aWerte.empty() ? "" : "!") + " ";
        return text;
    }

    CStudent* m_pStudent = nullptr;
    CFa* m_pE = nullptr;
};

TEST_F(KursKombinationTest, EveryCombinationWithCollisionsMarkedAndLastAndSelectionsKept)
{
    CUnt& k21 = Kurs(21, m_pFa, 1);
    CUnt& k22 = Kurs(22, m_pFa, 2);
    CUnt& k31 = Kurs(31, m_pE, 1);
    CUnt& k32 = Kurs(32, m_pE, 3);
    Wahl(m_pFa, {&k21, &k22}, &k22);
    Wahl(m_pE, {&k31, &k32}, &k32);
    std::vector<CWahlKombination> kombinationen;
    ASSERT_EQ(MoeglicheWahlen(*m_pStudent, kombinationen), 4);
    // 21 and 31 share slot 1: each names the other; that combination is last.
    std::vector<std::string> texte;
    for (const auto& k : kombinationen) texte.push_back(Nummern(k));
    EXPECT_EQ(texte.back(), "21! 31! ");
    EXPECT_EQ(kombinationen.back()[0].m_aWerte, std::vector<std::uint32_t>{31});
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(), [](const std::string& t) { return t.find('!') != std::string::npos; }), 1);
    EXPECT_EQ(m_pStudent->m_apWahlen[0]->m_pKurs, &k22);
    EXPECT_EQ(m_pStudent->m_apWahlen[1]->m_pKurs, &k32);
}

TEST_F(KursKombinationTest, FixedChoicesYieldOnlyTheCurrentOneAndTheTestRefusesTheSameCourseTwice)
{
    CUnt& k21 = Kurs(21, m_pFa, 1);
    CUnt& k22 = Kurs(22, m_pFa, 2);
    Wahl(m_pFa, {&k21, &k22}, &k21, true);
    Wahl(m_pE, {&k21, &k22}, &k22, true);
    std::vector<CWahlKombination> kombinationen;
    ASSERT_EQ(MoeglicheWahlen(*m_pStudent, kombinationen), 1);
    EXPECT_EQ(Nummern(kombinationen[0]), "21 22 ");

    // Both choices free: the combinations naming one course twice fail.
    m_pStudent->m_apWahlen[0]->m_nFlags = 0;
    m_pStudent->m_apWahlen[1]->m_nFlags = 0;
    kombinationen.clear();
    EXPECT_EQ(MoeglicheWahlen(*m_pStudent, kombinationen), 2);
    for (const auto& k : kombinationen) EXPECT_NE(k[0].m_pKurs, k[1].m_pKurs);
}

TEST_F(KursKombinationTest, BalancedCombinationsComeFirst)
{
    // Course 22 is crowded: three other students chose it.
    CUnt& k21 = Kurs(21, m_pFa, 1);
    CUnt& k22 = Kurs(22, m_pFa, 2);
    k22.SetSchuelerListe(1);
    for (const char* name : {"S2", "S3", "S4"}) {
        auto* anderer = static_cast<CStudent*>(fixture::NeuesElement('T', name));
        CWal& wal = *anderer->AddWahl(-1);
        wal.m_pFa = m_pFa;
        wal.m_pKurs = &k22;
        k22.m_pSchueler->m_apStudenten.push_back(anderer);
    }
    Wahl(m_pFa, {&k21, &k22}, &k21);
    std::vector<CWahlKombination> kombinationen;
    ASSERT_EQ(MoeglicheWahlen(*m_pStudent, kombinationen), 2);
    EXPECT_EQ(KursAnzahl(kombinationen.back()[0]), 3);
    EXPECT_EQ(kombinationen.front()[0].m_pKurs, &k21);
}

TEST_F(KursKombinationTest, TheEnumerationStopsAtItsBoundAndKeepsWhatItFound)
{
    // Eight choices of five options each: 390,625 combinations.
    std::vector<CUnt*> kurse;
    for (int n = 0; n < 40; ++n) kurse.push_back(&Kurs(100 + n, m_pFa, 0));
    for (int w = 0; w < 8; ++w) {
        CWal& wal = Wahl(m_pFa, {}, kurse[static_cast<std::size_t>(5 * w)]);
        for (int o = 0; o < 5; ++o) {
            CWalEintrag eintrag;
            eintrag.m_pFa = m_pFa;
            eintrag.m_pKurs = kurse[static_cast<std::size_t>(5 * w + o)];
            wal.m_aEintraege.push_back(eintrag);
        }
    }
    testenv::Meldungen().Clear();
    std::vector<CWahlKombination> kombinationen;
    EXPECT_EQ(MoeglicheWahlen(*m_pStudent, kombinationen), kurskombination::kMaxVersuche);
    EXPECT_EQ(static_cast<long long>(kombinationen.size()), kurskombination::kMaxVersuche);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(m_pStudent->m_apWahlen[3]->m_pKurs, kurse[15]);
}

}  // namespace
