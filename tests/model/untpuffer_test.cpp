// The lesson edit buffer on the model: series changes, positions, the
// element limit, joining elements that collide, and Light mode's deletion.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/progmodus.h"
#include "model/elliste.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class UntPufferTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    // Places the lesson at (day, period) and registers it in its cells.
    static void Setze(CUnt& unt, int tag, int periode)
    {
        bool neu = false;
        if (CUntStd* std = unt.PlaceAt(tag, periode, 0, neu)) unt.RegisterStd(*std, 0);
    }
    static int Platziert(const CUnt& unt) { return unt.GetPlaziertAnzahl(0); }
};

TEST_F(UntPufferTest, ASeriesChangeThatMatchesNoLineKeepsTheChangedMark)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUntPuffer puffer(&unt);
    for (const bool vorher : {true, false}) {
        puffer.SetGeaendert(vorher);
        EXPECT_EQ(puffer.ReplaceFeldText(12118, "Maier", "Schmidt", nullptr, false), 0);
        EXPECT_EQ(puffer.IsGeaendert(), vorher);
    }
    int zeile = -1;
    EXPECT_EQ(puffer.ReplaceFeldText(12118, "Hugo", "Maier", &zeile, false), 1);
    EXPECT_TRUE(puffer.IsGeaendert());
    EXPECT_EQ(zeile, 0);
}

TEST_F(UntPufferTest, ASeriesChangeStoresStudentCountsUpTo999)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CUntPuffer puffer(&unt);
    ASSERT_EQ(puffer.ReplaceFeldText(12166, "*", "250", nullptr, true), 1);
    ASSERT_EQ(puffer.ReplaceFeldText(12335, "*", "999", nullptr, true), 1);
    EXPECT_EQ(puffer.GetZeile(0)->m_nSchueler1, 250);
    EXPECT_EQ(puffer.GetZeile(0)->m_nSchueler2, 999);
    EXPECT_FALSE(puffer.GetZeile(0)->m_bSchueler1Leer);
}

TEST_F(UntPufferTest, ReplaceIndexRenumbersOneKindInEveryLine)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b}, m_Schule.hugo},
                             {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    CUntPuffer puffer(&unt);
    puffer.ReplaceIndex('K', 2, 1);
    puffer.ReplaceIndex('L', 2, 1);
    EXPECT_EQ(puffer.GetZeile(0)->m_aKlaIndex, (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(puffer.GetZeile(1)->m_aKlaIndex, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(puffer.GetZeile(1)->m_nLeIndex, 1);
    EXPECT_EQ(puffer.GetZeile(1)->m_nFaIndex, 2);  // other kinds stay
}

TEST_F(UntPufferTest, MoreThan249ClassesAreRefusedWithOneMessage)
{
    // Three lines of 90 classes each name 270 classes.
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo},
                             {m_Schule.de, {m_Schule.k1b}, m_Schule.maier},
                             {m_Schule.de, {m_Schule.k2a}, m_Schule.schmidt}});
    CUntPuffer puffer(&unt);
    for (int z = 0; z < 3; ++z) {
        std::string klassen;
        for (int i = 0; i < 90; ++i) {
            const std::string name = "X" + std::to_string(z * 90 + i);
            fixture::NeuesElement('K', name);
            klassen += (i > 0 ? "," : "") + name;
        }
        puffer.GetZeile(z)->m_strKlassen = klassen;
    }
    puffer.ParseTexts();
    EXPECT_EQ(puffer.m_apKla.size(), 249U);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(CUntPuffer::kMeldungZuVieleElemente));
    for (int z = 0; z < 3; ++z) {
        for (const std::uint8_t index : puffer.GetZeile(z)->m_aKlaIndex) EXPECT_LE(index, 249);
    }
}

TEST_F(UntPufferTest, ATeacherJoiningAPlacedLessonAsksAboutTheCollision)
{
    CUnt& belegt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Setze(belegt, 1, 2);
    for (const int antwort : {IDNO, IDYES}) {
        CUnt& unt = NeuerUnt(2 + antwort, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}}, 2);
        Setze(unt, 1, 2);
        Setze(unt, 1, 3);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = antwort;
        CUntPuffer puffer(&unt);
        puffer.GetZeile(0)->m_strLehrer = "Hugo";
        puffer.ParseTexts();
        puffer.Apply(0);
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U) << antwort;
        EXPECT_NE(testenv::Meldungen().boxes[0].text.find("1(DE),"), std::string::npos);
        // Yes unplaces the colliding period only; the teacher joins either way.
        EXPECT_EQ(Platziert(unt), antwort == IDYES ? 1 : 2);
        EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{m_Schule.hugo});
        unt.UnregisterAll(0);
        unt.m_nFlags2 |= CUnt::kGeloescht;
    }
}

TEST_F(UntPufferTest, TheApplyOptionLinksNewTeachersWithoutTheQuestion)
{
    CUnt& belegt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    Setze(belegt, 1, 2);
    CUnt& unt = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    Setze(unt, 1, 2);
    CUntPuffer puffer(&unt);
    puffer.GetZeile(0)->m_strLehrer = "Hugo";
    puffer.ParseTexts();
    puffer.Apply(CUntPuffer::kOhneKollisionsfrage);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(Platziert(unt), 1);
    EXPECT_EQ(unt.m_apLe, std::vector<CLe*>{m_Schule.hugo});
}

TEST_F(UntPufferTest, LightModeDeletesALessonWithoutClassesAndTeachersUnlessRefused)
{
    CProgModus::SetLightModus(true);
    CUnt& einzige = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    const auto leeren = [](CUnt& unt) {
        CUntPuffer puffer(&unt);
        puffer.GetZeile(0)->m_strLehrer.clear();
        puffer.GetZeile(0)->m_strKlassen.clear();
        puffer.ParseTexts();
        puffer.Apply(0);
    };
    // The only lesson of the list cannot be deleted: it stays.
    leeren(einzige);
    EXPECT_FALSE(einzige.IsGeloescht());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);

    CUnt& zweite = NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1b}, m_Schule.maier}});
    testenv::Meldungen().Clear();
    leeren(zweite);
    EXPECT_TRUE(zweite.IsGeloescht());
    EXPECT_NE(zweite.m_nZustand3 & CUnt::kZ3Entfernt, 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

}  // namespace
