// The student course-choice window's descriptor: its settings line behind
// the window record, the reading of older lines, and its reset.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/ascizeilen.h"
#include "courses/skw_fenster.h"
#include "document/fensterliste.h"

namespace {

std::vector<std::string> Schreiben(CFensterSkw& fenster)
{
    CAsciZeilen zeilen;
    fenster.WriteRecords(zeilen);
    return zeilen.Zeilen();
}

// A settings line: the head from column 1, the fields from column 25.
std::string Satz(std::string_view kopf, std::string_view felder)
{
    std::string z(24, ' ');
    z.replace(0, kopf.size(), kopf);
    return z + std::string(felder);
}

TEST(SkwFensterSaetze, AFreshDescriptorWritesNothingAndPlacesTheWindowAsDesigned)
{
    CFensterSkw fenster;
    EXPECT_TRUE(Schreiben(fenster).empty());
    EXPECT_EQ(fenster.m_nX, 5);
    EXPECT_EQ(fenster.m_nBreite, 540);
    EXPECT_EQ(fenster.m_nHoehe, 600);
    EXPECT_EQ(fenster.m_aPane[CFensterSkw::kPaneOben], 475);
    EXPECT_EQ(fenster.m_aPane[CFensterSkw::kPaneGrid], 100);
}

TEST(SkwFensterSaetze, TheSettingsLineFollowsTheWindowRecordAndReadsBackWhole)
{
    CFensterSkw fenster;
    fenster.m_nDruckNr = 7;
    fenster.m_bUntNr = true;
    fenster.m_bPrio = true;
    fenster.m_aPaare = {{10, 40}, {0, 5}, {12, 100}};  // a pair without a first number is not written
    fenster.m_nP1 = 1;
    fenster.m_nP2 = 2;
    fenster.m_nP3 = 3;
    const std::vector<std::string> zeilen = Schreiben(fenster);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_TRUE(zeilen[0].starts_with("0DW "));
    const std::string& z = zeilen[1];
    EXPECT_EQ(z.substr(0, 13), "0DW3 007   UP");
    EXPECT_EQ(z.substr(24), ",10/40,12/100,2,1,3,");

    // Two pairs only: the numbers still come from the last three fields.
    CFensterSkw gelesen;
    gelesen.ReadNebenSatz(z);
    EXPECT_EQ(gelesen.m_nDruckNr, 7);
    EXPECT_TRUE(gelesen.m_bUntNr);
    EXPECT_TRUE(gelesen.m_bPrio);
    EXPECT_EQ(gelesen.m_aPaare, (std::vector<std::pair<int, int>>{{10, 40}, {12, 100}}));
    EXPECT_EQ(gelesen.m_nP1, 1);
    EXPECT_EQ(gelesen.m_nP2, 2);
    EXPECT_EQ(gelesen.m_nP3, 3);
    EXPECT_EQ(Schreiben(gelesen).back(), z);
}

TEST(SkwFensterSaetze, StoredLinesWithSixPairsAndOddFieldsRead)
{
    struct Fall {
        std::string zeile;
        int druckNr;
        std::size_t paare;
        int p1, p2, p3;
    };
    const std::vector<Fall> faelle{
        // six pairs (the widest line), print number 0 read as 1
        {Satz("0DW3 000", ",1/1,2/2,3/3,4/4,5/5,6/6,8,9,4,"), 1, 6, 9, 8, 4},
        // no pair, numbers 0 written as empty fields
        {Satz("0DW3 002", ",,,,"), 2, 0, 0, 0, 0},
        // fields without "/" or with a first number of 0 are ignored
        {Satz("0DW3 003", ",x,0/4,5/6,1,2,3,"), 3, 1, 2, 1, 3},
    };
    for (const Fall& fall : faelle) {
        CFensterSkw f;
        f.ReadNebenSatz(fall.zeile);
        EXPECT_EQ(f.m_nDruckNr, fall.druckNr) << fall.zeile;
        EXPECT_EQ(f.m_aPaare.size(), fall.paare) << fall.zeile;
        EXPECT_EQ(f.m_nP1, fall.p1) << fall.zeile;
        EXPECT_EQ(f.m_nP2, fall.p2) << fall.zeile;
        EXPECT_EQ(f.m_nP3, fall.p3) << fall.zeile;
    }
}

TEST(SkwFensterSaetze, ClosingTheDocumentResetsWorkingStateUndoAndPrintFlags)
{
    CFensterSkw fenster;
    fenster.m_bStudentFixiert = true;
    fenster.m_bPrio = true;
    fenster.m_strKopie = "anna";
    fenster.m_Zustand.bReserve = true;
    fenster.m_Zustand.nPending = 4;
    fenster.m_Undo.BeginStep();
    fenster.Grundstellung();
    EXPECT_FALSE(fenster.m_bStudentFixiert);
    EXPECT_FALSE(fenster.m_bPrio);
    EXPECT_TRUE(fenster.m_strKopie.empty());
    EXPECT_FALSE(fenster.m_Zustand.bReserve);
    EXPECT_EQ(fenster.m_Zustand.nPending, 0U);
    EXPECT_TRUE(Schreiben(fenster).empty());
}

TEST(SkwFensterSaetze, TheDescriptorIsTheWindowListsSk)
{
    CFensterSkw& fenster = TheFensterSkw();
    EXPECT_EQ(FindStatischesFenster(fenster.m_nTyp), &fenster);
    EXPECT_EQ(fenster.GetBuchstabe(), 'W');
}

}  // namespace
