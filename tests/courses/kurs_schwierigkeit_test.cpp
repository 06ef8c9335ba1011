#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/modulliste.h"
#include "base/programm.h"
#include "courses/coursesmodul.h"
#include "courses/kurs_schwierigkeit.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/zeitraster.h"
#include "optimiser/bewertung.h"
#include "optimiser/kleinlauf.h"
#include "optimiser/untschwierigkeit.h"
#include "support/fixture.h"

namespace {

TEST(FreiplatzTerm, CostClassesCountCumulativelyAgainstTheHoursToPlace)
{
    // Slot 0 is not read; 15000 and more counts in no class.
    const std::vector<int> kosten = {0, 10, 10, 50, 500, 15000, 20000};
    struct Fall {
        int block;
        int stunden;
        int term;
    };
    for (const Fall fall : {
             // n per class 0, 1, 1, 1, 2, 2: 5 + 10 + 20 + 40 + 100 + 250
             Fall{1, 2, 425},
             // n -1, 0, 0, 0, 1, 1: 8 * 5 + 10 + 20 + 40 + 200 + 500
             Fall{1, 3, 810},
             // a double period needs one slot less: as two hours of singles
             Fall{2, 3, 425},
             // every class n -2 or less: eight times every weight
             Fall{1, 7, 8 * 775},
         }) {
        EXPECT_EQ(FreiplatzTerm(kosten, fall.block, fall.stunden), fall.term) << fall.block << "/" << fall.stunden;
    }
    // A week of free slots leaves little to add.
    const std::vector<int> frei(31, 0);
    EXPECT_EQ(FreiplatzTerm(frei, 1, 3), 40 / 27 + 200 / 27 + 500 / 27);
}

// Rates slot s at the cost the table gives it.
class CFesteBewertung final : public IBewertung {
public:
    explicit CFesteBewertung(std::vector<int> kosten) : m_aKosten(std::move(kosten)) {}
    void SetUnt(CUnt& /*unt*/, int /*flags*/) override { ++m_nAufrufe; }
    [[nodiscard]] int Wert(int stunde) const override { return m_aKosten.at(static_cast<std::size_t>(stunde)); }
    int m_nAufrufe = 0;

private:
    std::vector<int> m_aKosten;
};

class KursSchwierigkeitTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        // Three cheap slots, two middling, the rest impossible.
        std::vector<int> kosten(static_cast<std::size_t>(TheZeitraster().GetStunden()) + 1, 15000);
        for (const int s : {1, 8, 15}) kosten[static_cast<std::size_t>(s)] = 20;
        for (const int s : {3, 22}) kosten[static_cast<std::size_t>(s)] = 700;
        m_Bewertung = std::make_unique<CFesteBewertung>(kosten);
        m_pVorher = SetBewertung(m_Bewertung.get());
        m_nErwartet = FreiplatzTerm(kosten, 1, 3);
        m_Kurs.m_nStunden = 3;
        m_Kurs.m_pSchueler = std::make_unique<CUntSchueler>();
        m_Plain.m_nStunden = 3;
        TheSchwierigkeitsSatz().m_nMultiplikator = 1;
    }
    void TearDown() override
    {
        SetBewertung(m_pVorher);
        SchulTest::TearDown();
    }

    std::unique_ptr<CFesteBewertung> m_Bewertung;
    IBewertung* m_pVorher = nullptr;
    int m_nErwartet = 0;
    CUnt m_Kurs;
    CUnt m_Plain;
};

TEST_F(KursSchwierigkeitTest, ACourseLessonCarriesTheFreeSlotTermAndAPlainOneDoesNot)
{
    // Three hours on three cheap slots: n 0 up to the class below 200, then 2.
    ASSERT_EQ(m_nErwartet, 5 + 10 + 20 + 40 + 200 / 2 + 500 / 2);
    CModulListe liste(TheDienste());
    liste.Laden(std::make_unique<CCoursesModul>());
    EXPECT_EQ(GetSchwierigkeit(m_Plain), 0);
    EXPECT_EQ(m_Bewertung->m_nAufrufe, 0) << "a plain lesson is not rated for it";
    EXPECT_EQ(GetSchwierigkeit(m_Kurs), m_nErwartet);
    EXPECT_EQ(TheSchwierigkeitsSatz().m_nSlot, m_nErwartet);
    // The multiplier scales it as the other parts.
    TheSchwierigkeitsSatz().m_nMultiplikator = 2;
    EXPECT_EQ(GetSchwierigkeit(m_Kurs), 2 * m_nErwartet);
    // Without an evaluation there are no slot costs to read.
    SetBewertung(nullptr);
    TheSchwierigkeitsSatz().m_nMultiplikator = 1;
    EXPECT_EQ(GetSchwierigkeit(m_Kurs), 0);
}

TEST_F(KursSchwierigkeitTest, TheTermComesWithTheCoursesModuleAndGoesWithIt)
{
    EXPECT_EQ(GetSchwierigkeit(m_Kurs), 0);
    for (int runde = 0; runde < 2; ++runde) {
        {
            CModulListe liste(TheDienste());
            liste.Laden(std::make_unique<CCoursesModul>());
            EXPECT_EQ(GetSchwierigkeit(m_Kurs), m_nErwartet) << runde;
        }
        EXPECT_EQ(GetSchwierigkeit(m_Kurs), 0) << runde;
    }
}

}  // namespace

// Whole runs of the optimiser on the small generated school with the
// courses module loaded.
class KursLaufTest : public KleinLaufTest {
protected:
    void Neu()
    {
        TearDown();
        SetUp();
    }
};

TEST_F(KursLaufTest, APlanWithoutCoursesStaysAsItWasAndCourseLessonsAreWeighedOnTheRealEvaluation)
{
    Lauf('A');
    const std::uint64_t ohneModul = PlanFingerabdruck();
    const int kollisionen = LehrerKollisionen();
    Neu();
    {
        CModulListe liste(TheDienste());
        liste.Laden(std::make_unique<CCoursesModul>());
        Lauf('A');
        EXPECT_EQ(PlanFingerabdruck(), ohneModul);

        // Three lessons become courses: their difficulty takes the term, the
        // run still ends with no more teacher clashes than before.
        Neu();
        std::vector<CUnt*> kurse;
        auto* student = static_cast<CStudent*>(fixture::NeuesElement('T', "Ada"));
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (kurse.size() == 3) break;
            if (unt->m_nStunden < 2) continue;
            unt->m_pSchueler = std::make_unique<CUntSchueler>();
            unt->m_pSchueler->m_apStudenten.push_back(student);
            kurse.push_back(unt.get());
        }
        ASSERT_EQ(kurse.size(), 3u);
        Lauf('A');
        EXPECT_LE(LehrerKollisionen(), kollisionen);
    }
}
