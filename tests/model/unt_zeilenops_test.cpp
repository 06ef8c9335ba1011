// The lesson editors' operations on a lesson: lines and room rows added,
// wanted rooms, an element removed from the lines, placing and unplacing
// all periods, the lesson group texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/zeigermenge.h"
#include "model/gru.h"
#include "model/untpuffer.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class UntZeilenOpsTest : public SchulTest {};

TEST_F(UntZeilenOpsTest, RemovingTheSecondClassKeepsTheThirdAsSecond)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a}, m_Schule.hugo}});
    unt.m_aKoppZeilen[0].m_aKlaIndex = {2, 3};
    unt.RemoveKoppElement(m_Schule.k1b);
    EXPECT_EQ(unt.m_apKla, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k2a}));
    // Normalising puts the class no line holds (1a) into the first line.
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(std::count(m_Schule.k1b->m_apUnterrichte.begin(), m_Schule.k1b->m_apUnterrichte.end(), &unt), 0);
    // A subject leaves its line without deleting the line.
    unt.RemoveKoppElement(m_Schule.de);
    EXPECT_TRUE(unt.m_apFa.empty());
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nFaIndex, 0);
    EXPECT_FALSE(unt.IsGeloescht());
}

TEST_F(UntZeilenOpsTest, RemovingARoomDropsItsRowsAndMergesTheRest)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo, m_Schule.r101, m_Schule.r101},
                             {m_Schule.ma, {m_Schule.k1b}, m_Schule.maier, m_Schule.r102, m_Schule.turnhalle},
                             {m_Schule.sp, {m_Schule.k2a}, m_Schule.schmidt, m_Schule.turnhalle, m_Schule.turnhalle}});
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 3U);
    unt.RemoveKoppElement(m_Schule.r101);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 0);
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 2U);
    // R102 planned for the wanted Turnhalle: the planned room goes, and the
    // row becomes equal to the Turnhalle row, which it replaces.
    unt.RemoveKoppElement(m_Schule.r102);
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, m_Schule.turnhalle);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aKoppZeilen[2].m_nRaumIndex, 1);
}

TEST_F(UntZeilenOpsTest, WantedRoomsOfClassesAndTeachers)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    // A single empty room row is reused.
    unt.m_aRaumZeilen.resize(1);
    unt.SetStammraum(m_Schule.r102, m_Schule.k1a, false);
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pWunschRaum, m_Schule.r102);
    // Replacing it: a planned room equal to the wanted one follows.
    unt.m_aRaumZeilen[0].m_pRaum = m_Schule.r102;
    unt.ReplaceStammraum(m_Schule.turnhalle, m_Schule.r102, m_Schule.hugo, 0);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, m_Schule.turnhalle);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pWunschRaum, m_Schule.turnhalle);
    // A null new room detaches the row from the line.
    unt.ReplaceStammraum(nullptr, m_Schule.turnhalle, m_Schule.hugo, CUnt::kStammAlleZeilen);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 0);
}

TEST_F(UntZeilenOpsTest, AWantedRoomForEveryLineOfTheTeacher)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}});
    unt.SetStammraum(m_Schule.r101, m_Schule.hugo, true);
    ASSERT_EQ(unt.m_aRaumZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pWunschRaum, m_Schule.r101);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nRaumIndex, 1);
}

TEST_F(UntZeilenOpsTest, AddingLines)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    EXPECT_EQ(unt.AddKoppZeile(m_Schule.k1b), 0);
    EXPECT_EQ(unt.AddKoppZeile(m_Schule.hugo), 1);
    EXPECT_EQ(unt.m_aKoppZeilen.back().m_nLeIndex, 1);
    EXPECT_EQ(unt.AddKoppZeileKlassen({nullptr, m_Schule.k2a, m_Schule.k1a}), 1);
    EXPECT_EQ(unt.m_aKoppZeilen.back().m_aKlaIndex, (std::vector<std::uint8_t>{2, 1}));
    EXPECT_EQ(unt.AddKoppZeileRaum(nullptr, nullptr), 0);
    EXPECT_EQ(unt.AddKoppZeileRaum(m_Schule.r101, nullptr), 1);
    EXPECT_EQ(unt.AddKoppZeileRaum(m_Schule.r102, m_Schule.r101), 1);
    EXPECT_EQ(unt.m_aRaumZeilen.size(), 2U);
    EXPECT_EQ(unt.AddKoppZeileRaum(m_Schule.r101, nullptr), 1);  // the row planning R101 again
    EXPECT_EQ(unt.m_aKoppZeilen.back().m_nRaumIndex, 1);
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 6U);
    EXPECT_TRUE(unt.HatLeereZeile('L'));
    EXPECT_FALSE(unt.HatLeereZeile('X'));
    std::vector<CKla*> klassen{m_Schule.k1a};
    EXPECT_EQ(PtrArrayPosOrAppend(klassen, m_Schule.k2a), 2);
    EXPECT_EQ(PtrArrayPosOrAppend<CKla>(klassen, nullptr), 0);
}

TEST_F(UntZeilenOpsTest, ALineCannotAddressMoreThan249Teachers)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    for (int i = 1; i < 249; ++i) unt.m_apLe.push_back(static_cast<CLe*>(fixture::NeuesElement('L', "T" + std::to_string(i))));
    testenv::Meldungen().Clear();
    EXPECT_EQ(unt.AddKoppZeile(m_Schule.hugo), 1);  // already in the lesson
    EXPECT_EQ(unt.AddKoppZeile(m_Schule.maier), 0);
    EXPECT_EQ(unt.m_apLe.size(), 249U);
    EXPECT_EQ(unt.m_aKoppZeilen.size(), 2U);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(CUntPuffer::kMeldungZuVieleElemente));
}

TEST_F(UntZeilenOpsTest, PlacingAndUnplacingEveryPeriod)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 3);
    EXPECT_EQ(unt.DeleteAllStd(), 1);
    EXPECT_EQ(unt.PlaceStunden(5, 6, 2), 2);  // past the last slot
    EXPECT_FALSE(unt.IstVerplant());
    EXPECT_EQ(unt.PlaceStunden(2, 1, 2), 0);
    EXPECT_TRUE(unt.IstVerplant());
    EXPECT_EQ(m_Schule.hugo->m_aSlots.GetUnt(7), &unt);
    unt.SetFix(unt.m_aStd[0], true);
    EXPECT_TRUE(unt.HatFixeStd());
    unt.ClearFix();
    EXPECT_FALSE(unt.HatFixeStd());
    EXPECT_EQ(unt.DeleteAllStd(), 0);
    EXPECT_FALSE(unt.IstVerplant());
    EXPECT_EQ(m_Schule.hugo->m_aSlots.GetUnt(7), nullptr);
}

// A day of the school year on the weekday.
int TagAmWochentag(int wochentag)
{
    int tag = AktuellesSchuljahr().m_Beginn.GetTag();
    while (CTagInfo(tag).m_nWochentag != wochentag) ++tag;
    return tag;
}

TEST_F(UntZeilenOpsTest, FirstAndLastLabelOfTheRunOnTheDaysWeekday)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}}, 4);
    std::string von = "x";
    std::string bis = "x";
    EXPECT_EQ(unt.GetStdVonBis(TagAmWochentag(2), von, bis), 0);
    EXPECT_EQ(von + bis, "");
    ASSERT_EQ(unt.PlaceStunden(2, 3, 2), 0);
    ASSERT_EQ(unt.PlaceStunden(4, 1, 1), 0);
    unt.RecountOffen();
    const CZeitraster& raster = TheZeitraster();
    EXPECT_EQ(unt.GetStdVonBis(TagAmWochentag(2), von, bis), 2);
    EXPECT_EQ(von, raster.GetStunde(9)->m_strLabel);
    EXPECT_EQ(bis, raster.GetStunde(10)->m_strLabel);
    EXPECT_NE(von, bis);
    EXPECT_EQ(unt.GetStdVonBis(TagAmWochentag(4), von, bis), 1);
    EXPECT_EQ(von, raster.GetStunde(19)->m_strLabel);
    EXPECT_EQ(bis, von);
    EXPECT_EQ(unt.GetStdVonBis(TagAmWochentag(3), von, bis), 0);
    EXPECT_EQ(von + bis, "");
}

TEST_F(UntZeilenOpsTest, LessonGroupTexts)
{
    CUnt& unt = NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    auto* zweite = static_cast<CGru*>(fixture::NeuesElement('G', "REL"));
    unt.SetGruppenText("WPF", ',', false);
    EXPECT_EQ(unt.m_pGru, m_Schule.wpf);
    EXPECT_FALSE(unt.m_GruBereiche.has_value());
    unt.SetGruppenText("", ',', true);
    EXPECT_EQ(unt.m_pGru, m_Schule.wpf);
    unt.SetGruppenText("REL,WPF", ',', false);
    ASSERT_TRUE(unt.m_GruBereiche.has_value());
    EXPECT_EQ(unt.m_pGru, m_Schule.wpf);  // the chosen group is kept when named
    const std::string text = unt.GetGruppenText(',');
    EXPECT_TRUE(text == "REL,WPF" || text == "WPF,REL") << text;
    unt.m_pGru = nullptr;
    unt.SetGruppenText("", ',', false);
    EXPECT_EQ(unt.m_pGru, nullptr);
    EXPECT_EQ(unt.GetGruppenText(','), "");
    unt.m_pGru = zweite;
    unt.m_GruBereiche.emplace();
    unt.m_GruBereiche->emplace(m_Schule.wpf, nullptr);
    unt.CheckGruppenMap();
    EXPECT_FALSE(unt.m_GruBereiche.has_value());
    EXPECT_EQ(unt.GetGruppenText(';'), "REL");
}

}  // namespace
