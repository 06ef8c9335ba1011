#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "grid/untnrwahl.h"
#include "model/untfolg.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

TEST(UntNrSchritt, KeysAndShiftOrCtrl)
{
    struct Fall {
        int taste;
        bool umschalt;
        std::optional<int> schritt;
    };
    const Fall faelle[] = {
        {33, false, -10}, {33, true, std::nullopt}, {34, false, 10}, {34, true, 999},
        {38, false, -1},  {38, true, -10},          {40, false, 1},  {40, true, 10},
        {9, false, std::nullopt}, {13, false, std::nullopt}, {65, true, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(UntNrSchritt(fall.taste, fall.umschalt), fall.schritt) << fall.taste << " " << fall.umschalt;
    }
}

class UntNrWahlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        for (int nr = 1; nr <= 5; ++nr) m_apUnt[nr] = &untlisteschule::Neu(nr * 10, {m_Schule.k1a});
        untlisteschule::Inaktiv(*m_apUnt[3]);
    }
    CUntFolg& Gruppe(char art, const std::string& name, std::initializer_list<CUnt*> unterrichte)
    {
        auto gruppe = std::make_unique<CUntFolg>(art);
        gruppe->m_strName = name;
        gruppe->m_apUnterrichte = unterrichte;
        TheDaten().m_apUntFolgen.push_back(std::move(gruppe));
        return *TheDaten().m_apUntFolgen.back();
    }

    CUnt* m_apUnt[6] = {};
};

TEST_F(UntNrWahlTest, StepsSkipSuspendedLessonsAndStopAtTheEnds)
{
    CUntNrWahl wahl;
    wahl.m_pUnt = m_apUnt[2];
    EXPECT_TRUE(wahl.Schritt(1));
    EXPECT_EQ(wahl.m_pUnt, m_apUnt[4]);
    EXPECT_EQ(wahl.Text(), "40");
    EXPECT_TRUE(wahl.Schritt(999));
    EXPECT_EQ(wahl.m_pUnt, m_apUnt[5]);
    EXPECT_FALSE(wahl.Schritt(10));
    EXPECT_TRUE(wahl.Schritt(-10));
    EXPECT_EQ(wahl.m_pUnt, m_apUnt[1]);
    EXPECT_FALSE(wahl.Schritt(-1));
}

TEST_F(UntNrWahlTest, StepsMoveTheGroupWhileOneIsCurrent)
{
    CUntFolg& a = Gruppe('2', "BandA", {m_apUnt[1]});
    CUntFolg& b = Gruppe('2', "BandB", {m_apUnt[2]});
    CUntFolg& c = Gruppe('1', "Folge", {m_apUnt[4]});
    CUntNrWahl wahl;
    wahl.m_pUnt = m_apUnt[1];
    wahl.m_pGruppe = &a;
    EXPECT_TRUE(wahl.Schritt(1));
    EXPECT_EQ(wahl.m_pGruppe, &b);
    EXPECT_EQ(wahl.Text(), "BandB");
    EXPECT_TRUE(wahl.Schritt(999));
    EXPECT_EQ(wahl.m_pGruppe, &c);
    EXPECT_FALSE(wahl.Schritt(1));
    EXPECT_TRUE(wahl.Schritt(0));
    EXPECT_EQ(wahl.m_pGruppe, &a);
    // The lesson is not stepped meanwhile.
    EXPECT_EQ(wahl.m_pUnt, m_apUnt[1]);
}

TEST_F(UntNrWahlTest, ParseTakesANumberOrABandWithLessons)
{
    Gruppe('2', "Band A", {m_apUnt[4], m_apUnt[5]});
    Gruppe('2', "Leer", {});
    Gruppe('1', "Folge", {m_apUnt[2]});

    CUntNrWahl wahl;
    wahl.m_pUnt = m_apUnt[1];
    wahl.Parse(" 20 ");
    EXPECT_EQ(wahl.m_pUnt, m_apUnt[2]);
    for (const char* unbekannt : {"99", "Band A", "", "12345678901234567890"}) {
        wahl.Parse(unbekannt);
        EXPECT_EQ(wahl.m_pUnt, m_apUnt[2]) << unbekannt;
        EXPECT_EQ(wahl.m_pGruppe, nullptr) << unbekannt;
    }

    wahl.m_nFlags = CUntNrWahl::kKursband;
    wahl.Parse("bandA");
    ASSERT_NE(wahl.m_pGruppe, nullptr);
    EXPECT_EQ(wahl.m_pUnt, m_apUnt[4]);
    EXPECT_EQ(wahl.Text(), "Band A");
    // No lessons, or no band: the group goes and the lesson stays.
    for (const char* keinBand : {"Leer", "Folge"}) {
        wahl.Parse(keinBand);
        EXPECT_EQ(wahl.m_pGruppe, nullptr) << keinBand;
        EXPECT_EQ(wahl.m_pUnt, m_apUnt[4]) << keinBand;
    }
    wahl.m_pUnt = nullptr;
    EXPECT_EQ(wahl.Text(), "");
}

}  // namespace
