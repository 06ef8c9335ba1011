// Coupling lines: the elements a line names, repairing class positions,
// changing and restoring the teacher of a line, rooms at slots, the room
// rows' new order and the short description of the lines.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/land.h"
#include "base/texttabelle.h"
#include "support/fixture.h"
#include "model/bundesland.h"
#include "model/unt.h"
#include "support/stpelschule.h"

namespace {

using stpelschule::Unterrichte;
using Positionen = std::vector<std::uint8_t>;

// Slot of weekday `tag` and period `periode` on the fixture's grid.
int Slot(int tag, int periode) { return (tag - 1) * 6 + periode; }

CKoppZeile KoppZeileAus(int le, int fa, int raum, Positionen klassen)
{
    CKoppZeile zeile;
    zeile.m_nLeIndex = static_cast<std::uint8_t>(le);
    zeile.m_nFaIndex = static_cast<std::uint8_t>(fa);
    zeile.m_nRaumIndex = static_cast<std::uint8_t>(raum);
    zeile.m_aKlaIndex = std::move(klassen);
    return zeile;
}

class KoppZeileTest : public SchulTest {
protected:
    void TearDown() override
    {
        SetLandKz("  ");
        SetBundeslandKz("");
        SchulTest::TearDown();
    }

    // Two weekly periods of 1a with Hugo (line 1) and Maier (line 2), rows
    // R101 and R102, placed on Monday periods 2 and 3.
    CUnt& Kopplung()
    {
        CUnt& unt = m_Unt.Neu(2, {m_Schule.k1a}, {m_Schule.hugo, m_Schule.maier}, {m_Schule.r101, m_Schule.r102});
        unt.m_apFa = {m_Schule.de, m_Schule.ma};
        unt.m_aKoppZeilen = {KoppZeileAus(1, 1, 1, {1}), KoppZeileAus(2, 2, 2, {1})};
        for (int n = 0; n < 2; ++n) {
            Unterrichte::Platziere(unt, n, Slot(1, 2 + n),
                                   {m_Schule.k1a, m_Schule.hugo, m_Schule.maier, m_Schule.r101, m_Schule.r102});
        }
        return unt;
    }

    Unterrichte m_Unt;
};

TEST_F(KoppZeileTest, GetElementNamesTheElementsAtTheLinesPositions)
{
    CUnt& unt = Kopplung();
    unt.m_aRaumZeilen[1].m_pWunschRaum = m_Schule.turnhalle;
    const CKoppZeile& zweite = unt.m_aKoppZeilen[1];
    EXPECT_EQ(zweite.GetElement(unt, 'F'), m_Schule.ma);
    EXPECT_EQ(zweite.GetElement(unt, 'L'), m_Schule.maier);
    EXPECT_EQ(zweite.GetElement(unt, 'R'), m_Schule.r102);
    EXPECT_EQ(zweite.GetElement(unt, 'S'), m_Schule.turnhalle);
    EXPECT_EQ(zweite.GetElement(unt, 'K'), nullptr);
    const CKoppZeile jenseits = KoppZeileAus(3, 0, 3, {});
    for (const char art : {'F', 'L', 'R', 'S'}) EXPECT_EQ(jenseits.GetElement(unt, art), nullptr) << art;
    EXPECT_EQ(zweite.GetElementPer(unt, 'L'), m_Schule.maier->GetNummer());
    EXPECT_EQ(jenseits.GetElementPer(unt, 'L'), 0);
    std::vector<CKla*> klassen;
    EXPECT_EQ(KoppZeileAus(0, 0, 0, {1, 0, 4}).GetKlassen(unt, klassen), 2);
    EXPECT_EQ(klassen, (std::vector<CKla*>{m_Schule.k1a, nullptr}));
}

TEST_F(KoppZeileTest, CopyAndCompareOfLines)
{
    CKoppZeile a = KoppZeileAus(1, 1, 1, {1, 2});
    a.m_nNummer = 12;
    CKoppZeile b;
    b.CopyFrom(a);
    EXPECT_EQ(b.m_nNummer, 0);
    EXPECT_FALSE(b.IsEqual(a, 0));
    b.CopyFrom(a, true);
    EXPECT_TRUE(b.IsEqual(a, 1));
    b.m_aKlaIndex = {2, 1};
    EXPECT_TRUE(b.IsEqual(a, 0));
    EXPECT_FALSE(b.IsEqual(a, 1));
    b.m_nFlags |= CKoppZeile::kFlagF;  // only the lock counts among the flags
    EXPECT_TRUE(b.IsEqual(a, 0));
    b.m_nFlags |= CKoppZeile::kLeFix;
    EXPECT_FALSE(b.IsEqual(a, 0));

    std::string text;
    b.WriteFlagLetters(text);
    EXPECT_EQ(text, "lf");
    b.ReadFlagLetters("f");
    EXPECT_EQ(b.m_nFlags, CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer | CKoppZeile::kFlagF);
}

TEST_F(KoppZeileTest, NormalizeExpandsRangesAndCompletesTheClasses)
{
    CUnt unt;
    unt.m_apKla = {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a, m_Schule.k1a};
    CKoppZeile bereich = KoppZeileAus(0, 0, 0, {2, 99});
    bereich.m_nFlags |= CKoppZeile::kKlaBereich;
    unt.m_aKoppZeilen = {KoppZeileAus(0, 0, 0, {1}), bereich};
    unt.NormalizeKoppZeilen();
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, Positionen{1});
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_aKlaIndex, (Positionen{2, 3, 4}));
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nFlags & CKoppZeile::kKlaBereich, 0);

    // Positions 0, beyond the classes and repeated ones go; the rest is
    // sorted; a range from 0 is empty.
    CKoppZeile leer = KoppZeileAus(0, 0, 0, {0, 3});
    leer.m_nFlags |= CKoppZeile::kKlaBereich;
    unt.m_aKoppZeilen = {KoppZeileAus(0, 0, 0, {4, 0, 9, 2, 2, 1}), leer};
    unt.NormalizeKoppZeilen();
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (Positionen{1, 2, 3, 4}));
    EXPECT_TRUE(unt.m_aKoppZeilen[1].m_aKlaIndex.empty());

    // Classes without a line get a first line.
    unt.m_aKoppZeilen.clear();
    unt.NormalizeKoppZeilen();
    ASSERT_EQ(unt.m_aKoppZeilen.size(), 1U);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (Positionen{1, 2, 3, 4}));
}

TEST_F(KoppZeileTest, NormalizeKeepsTheEnteredOrderInBrandenburg)
{
    CUnt unt;
    unt.m_apKla = {m_Schule.k1a, m_Schule.k1b};
    unt.m_aKoppZeilen = {KoppZeileAus(0, 0, 0, {2})};
    unt.NormalizeKoppZeilen();
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (Positionen{1, 2}));

    SetLandKz("DE");
    SetBundeslandKz("BRAN");
    unt.m_aKoppZeilen = {KoppZeileAus(0, 0, 0, {2})};
    unt.NormalizeKoppZeilen();
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_aKlaIndex, (Positionen{2, 1}));
}

TEST_F(KoppZeileTest, ReplaceLeMovesTheSlotsAndTheLessonLists)
{
    CUnt& unt = Kopplung();
    unt.ReplaceLeInZeile(0, m_Schule.hugo, m_Schule.hugo);
    EXPECT_EQ(unt.m_apLe, (std::vector<CLe*>{m_Schule.hugo, m_Schule.maier}));

    unt.ReplaceLeInZeile(0, m_Schule.hugo, m_Schule.schmidt);
    EXPECT_EQ(unt.m_apLe, (std::vector<CLe*>{m_Schule.schmidt, m_Schule.maier}));
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_nLeIndex, 1);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_nLeIndex, 2);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_pVorLe, m_Schule.hugo);
    for (const int stunde : {Slot(1, 2), Slot(1, 3)}) {
        EXPECT_EQ(m_Schule.hugo->m_aSlots.GetUnt(stunde), nullptr) << stunde;
        EXPECT_EQ(m_Schule.schmidt->m_aSlots.GetUnt(stunde), &unt) << stunde;
    }
    EXPECT_TRUE(m_Schule.hugo->m_apUnterrichte.empty());
    EXPECT_EQ(m_Schule.schmidt->m_apUnterrichte, std::vector<CUnt*>{&unt});

    // Restoring puts the first teacher back and forgets it.
    EXPECT_EQ(unt.RestoreLe(1 | 4), 0);
    EXPECT_EQ(unt.m_apLe[0], m_Schule.schmidt);
    unt.RestoreLe(1);
    EXPECT_EQ(unt.m_apLe[0], m_Schule.hugo);
    EXPECT_EQ(unt.m_aKoppZeilen[0].m_pVorLe, nullptr);
    EXPECT_EQ(m_Schule.hugo->m_aSlots.GetUnt(Slot(1, 2)), &unt);
    EXPECT_EQ(m_Schule.schmidt->m_aSlots.GetUnt(Slot(1, 2)), nullptr);
}

TEST_F(KoppZeileTest, APlaceholderTeacherIsNeverRememberedAsPreviousTeacher)
{
    CUnt& unt = Kopplung();
    auto* fragezeichen = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    unt.ReplaceLeInZeile(1, m_Schule.maier, fragezeichen);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_pVorLe, m_Schule.maier);
    unt.ReplaceLeInZeile(1, fragezeichen, m_Schule.maier);
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_pVorLe, nullptr);
    unt.ReplaceLeInZeile(1, m_Schule.maier, fragezeichen);
    unt.m_aKoppZeilen[1].m_pZielLe = m_Schule.schmidt;
    unt.RestoreLe(2);
    EXPECT_EQ(unt.m_apLe[1], m_Schule.schmidt);
    // The previous teacher stays the first one replaced.
    EXPECT_EQ(unt.m_aKoppZeilen[1].m_pVorLe, m_Schule.maier);
}

TEST_F(KoppZeileTest, SetRaumAnStdPutsTheRoomIntoConsecutivePlacements)
{
    CUnt& unt = Kopplung();
    const CKoppZeile& zweite = unt.m_aKoppZeilen[1];
    EXPECT_EQ(zweite.SetRaumAnStd(unt, 5, 6, m_Schule.turnhalle, 2), 2);  // passes the last slot
    EXPECT_EQ(zweite.SetRaumAnStd(unt, 1, 7, m_Schule.turnhalle, 1), 2);  // no such slot
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume[1], m_Schule.r102);
    EXPECT_EQ(zweite.SetRaumAnStd(unt, 1, 2, m_Schule.turnhalle, 3), 1);  // period 4 is not placed
    EXPECT_EQ(zweite.GetRaumAnStd(unt, Slot(1, 2)), m_Schule.turnhalle);
    EXPECT_EQ(zweite.GetRaumAnStd(unt, Slot(1, 3)), m_Schule.turnhalle);
    EXPECT_EQ(unt.GetRaumLeAnStd(Slot(1, 3), m_Schule.maier), m_Schule.turnhalle);
    EXPECT_EQ(unt.GetRaumLe(m_Schule.maier), m_Schule.r102);
    EXPECT_EQ(KoppZeileAus(1, 1, 0, {1}).SetRaumAnStd(unt, 1, 2, m_Schule.turnhalle, 1), 3);
}

TEST_F(KoppZeileTest, ReorderRaumZeilenReleasesTheRoomsOfRowsThatAreGone)
{
    CUnt& unt = Kopplung();
    std::vector<CUntRaumZeile> neu(1);
    neu[0].m_pRaum = m_Schule.r102;
    std::vector<int> map;
    EXPECT_EQ(unt.ReorderRaumZeilen(neu, map), 1);
    EXPECT_EQ(map, (std::vector<int>{-1, 0}));
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_pRaum, m_Schule.r102);
    EXPECT_EQ(unt.m_aStd[0].m_apRaeume, std::vector<CRaum*>{m_Schule.r102});
    EXPECT_EQ(m_Schule.r101->m_aSlots.GetUnt(Slot(1, 2)), nullptr);
    EXPECT_EQ(m_Schule.r102->m_aSlots.GetUnt(Slot(1, 2)), &unt);
}

TEST_F(KoppZeileTest, FindingLinesAndCountingTheirStudents)
{
    CUnt& unt = Kopplung();
    EXPECT_EQ(unt.FindKoppZeileIdx(1, CUnt::kZeileLe), &unt.m_aKoppZeilen[1]);
    EXPECT_EQ(unt.FindKoppZeileIdx(0, CUnt::kZeileKla), &unt.m_aKoppZeilen[0]);
    EXPECT_EQ(unt.FindKoppZeileIdx(-1, CUnt::kZeileFa), nullptr);
    EXPECT_EQ(unt.GetKoppZeileLe(m_Schule.schmidt), nullptr);

    unt.m_aKoppZeilen[0].m_nSchueler1 = 12;
    unt.m_aKoppZeilen[0].m_nSchueler2 = 3;
    unt.m_aKoppZeilen[1].m_nSchueler1 = 7;
    int anzahl = 0;
    int fix = 0;
    unt.ZaehleZeilenSchueler(-1, m_Schule.ma, anzahl, fix);
    EXPECT_EQ(anzahl, 7);
    EXPECT_EQ(fix, 0);
    unt.SummeZeilenSchueler(anzahl, fix);
    EXPECT_EQ(anzahl, 22);
}

TEST_F(KoppZeileTest, RoomRowsTakeTheirStudentsFromLinesListOrClass)
{
    CUnt& unt = Kopplung();
    unt.m_aKoppZeilen.push_back(KoppZeileAus(1, 1, 1, {1}));
    unt.m_aKoppZeilen[0].m_nSchueler1 = 12;
    unt.m_aKoppZeilen[2].m_nSchueler1 = 9;  // the last line of the row counts
    unt.SetRaumZeilenSchueler();
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_nSchueler, 9);
    EXPECT_EQ(unt.m_aRaumZeilen[1].m_nSchueler, 0);

    // One row and one class: the class's students.
    m_Schule.k1a->m_nMaennlich = 11;
    m_Schule.k1a->m_nWeiblich = 13;
    unt.m_aRaumZeilen.resize(1);
    unt.m_aKoppZeilen.resize(2);
    unt.m_aKoppZeilen[0].m_nSchueler1 = 0;
    unt.SetRaumZeilenSchueler();
    EXPECT_EQ(unt.m_aRaumZeilen[0].m_nSchueler, 24);
}

TEST_F(KoppZeileTest, KoppTextShowsThreeLinesAtMost)
{
    CUnt& unt = Kopplung();
    unt.m_nNummer = 17;
    const std::string kopf = LinguaText(6024, 2) + ": 17";  // "Unt.: 17"
    EXPECT_EQ(unt.GetKoppText(), kopf + "\nHugo/DE  1a\nMaier/MA  1a");
    unt.m_aKoppZeilen.push_back(KoppZeileAus(0, 1, 0, {}));
    unt.m_aKoppZeilen.push_back(KoppZeileAus(1, 0, 0, {1}));
    EXPECT_EQ(unt.GetKoppText(), kopf + "\nHugo/DE  1a\nMaier/MA  1a\n/DE  \n...");
}

}  // namespace
