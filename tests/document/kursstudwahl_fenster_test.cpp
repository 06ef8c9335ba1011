// The course-student choice window's descriptor: its settings line, reset
// and its place in the window section of the data file.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascizeilen.h"
#include "document/fensterliste.h"
#include "document/kursstudwahl_fenster.h"
#include "model/kla.h"

namespace {

std::vector<std::string> Schreiben(CFensterKursStudWahl& fenster)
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

// The lines of the whole window section whose tag starts with `tag`.
std::vector<std::string> AbschnittZeilen(std::string_view tag)
{
    std::vector<std::string> zeilen;
    int position = 0;
    for (;;) {
        CAsciZeilen teil;
        if (!WriteFensterRecords(position, teil)) break;
        for (const std::string& z : teil.Zeilen()) {
            if (z.starts_with(tag)) zeilen.push_back(z);
        }
    }
    return zeilen;
}

TEST(KursStudWahlSaetze, AFreshDescriptorWritesNothingAndPlacesTheWindowAsDesigned)
{
    CFensterKursStudWahl fenster;
    EXPECT_TRUE(Schreiben(fenster).empty());
    EXPECT_EQ(fenster.m_nX, 50);
    EXPECT_EQ(fenster.m_nBreite, 800);
    EXPECT_EQ(fenster.m_nHoehe, 600);
    EXPECT_EQ(fenster.m_aPane[0], 450);
    EXPECT_EQ(fenster.m_aPane[1], 150);
}

TEST(KursStudWahlSaetze, TheSettingsLineFollowsTheWindowRecordAndReadsBackWhole)
{
    CFensterKursStudWahl fenster;
    fenster.m_bFlag1 = true;
    fenster.m_nListenProSeite = 7;
    fenster.m_bFlag2 = true;
    fenster.m_nLayoutNummer = 12;
    fenster.m_Layout.SetOrientierung(CSeitenLayout::kQuerformat);
    fenster.m_Schrift.m_nGroesse = 120;
    fenster.m_aUeberschrift = {{3, 40}, {0, 5}, {7, 100}};  // a pair without kind is not written

    const std::vector<std::string> zeilen = Schreiben(fenster);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_TRUE(zeilen[0].starts_with("0Dw "));
    const std::string& z = zeilen[1];
    EXPECT_EQ(z.substr(0, 8), "0Dw11007");
    EXPECT_EQ(z[18], '1');
    EXPECT_EQ(z.substr(24, 1), ",");
    EXPECT_TRUE(z.ends_with(",12,3/40,7/100,")) << z;

    CFensterKursStudWahl gelesen;
    gelesen.ReadNebenSatz(z);
    EXPECT_TRUE(gelesen.Kept().empty());
    EXPECT_TRUE(gelesen.m_bFlag1);
    EXPECT_TRUE(gelesen.m_bFlag2);
    EXPECT_EQ(gelesen.m_nListenProSeite, 7);
    EXPECT_EQ(gelesen.m_nLayoutNummer, 12);
    EXPECT_TRUE(gelesen.m_Layout.IsQuerformat());
    EXPECT_EQ(gelesen.m_Schrift.m_nGroesse, 120);
    EXPECT_EQ(gelesen.m_aUeberschrift, (std::vector<std::pair<int, int>>{{3, 40}, {7, 100}}));
    EXPECT_EQ(gelesen.WriteSettingsRecord(), z);
}

TEST(KursStudWahlSaetze, EmptyFieldsKeepValuesAndAtMostSixHeadingFieldsAreRead)
{
    struct Fall {
        std::string zeile;
        int listen;
        int nummer;
        std::size_t felder;
    };
    const Fall faelle[] = {
        // Nothing after the flags: the numbers stay, no heading fields.
        {"0Dw10003", 3, 10, 0},
        {Satz("0Dw1", ",,,"), 1, 10, 0},
        // Digits that are no number keep the lists per page.
        {Satz("0Dw10x3", ",,,,1/50"), 1, 10, 1},
        {Satz("0Dw10099", ",,,15,1/1,2/2,3/3,4/4,5/5,6/6,7/7"), 99, 15, 6},
        // Zero lists per page keep the value; pieces without a kind above 0
        // are dropped.
        {Satz("0Dw10000", ",,,,0/5,x,/9,2/-4"), 1, 10, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        CFensterKursStudWahl fenster;
        fenster.ReadSettingsRecord(f.zeile);
        EXPECT_EQ(fenster.m_nListenProSeite, f.listen);
        EXPECT_EQ(fenster.m_nLayoutNummer, f.nummer);
        EXPECT_EQ(fenster.m_aUeberschrift.size(), f.felder);
    }
    CFensterKursStudWahl fenster;
    fenster.ReadSettingsRecord(Satz("0Dw10000", ",,,,2/-4"));
    EXPECT_EQ(fenster.m_aUeberschrift.front(), (std::pair<int, int>{2, 0}));
}

TEST(KursStudWahlSaetze, ResetForgetsClassUndoAndListsButKeepsTheFlags)
{
    CKla klasse;
    CFensterKursStudWahl fenster;
    fenster.m_pKlasse = &klasse;
    fenster.m_nJahrgang = 11;
    fenster.m_nListenProSeite = 4;
    fenster.m_nLayoutNummer = 3;
    fenster.m_bFlag1 = true;
    fenster.m_aUeberschrift = {{1, 100}};
    fenster.m_DruckListe.m_apElemente.push_back(&klasse);
    fenster.m_Undo.BeginStep();
    fenster.Grundstellung();
    EXPECT_EQ(fenster.m_pKlasse, nullptr);
    EXPECT_EQ(fenster.m_nJahrgang, 0);
    EXPECT_EQ(fenster.m_nListenProSeite, 1);
    EXPECT_EQ(fenster.m_nLayoutNummer, 10);
    EXPECT_TRUE(fenster.m_aUeberschrift.empty());
    EXPECT_TRUE(fenster.m_DruckListe.m_apElemente.empty());
    EXPECT_TRUE(fenster.m_bFlag1);
}

TEST(KursStudWahlSaetze, TheWindowSectionWritesTheLinesAfterTheStudentChoiceWindowAndReadsThemBack)
{
    ResetFensterRecords();
    CFensterKursStudWahl& fenster = TheFensterKursStudWahl();
    CStatischesFenster& skw = *FindStatischesFenster(FensterTyp("Sk"));
    skw.m_nBreite += 10;
    fenster.m_nListenProSeite = 5;
    fenster.m_nBreite = 900;

    std::vector<std::string> alle;
    for (const std::string& z : AbschnittZeilen("0D")) alle.push_back(z.substr(0, 4));
    // The student choice window's lines follow the whole group of the
    // Skw window (its main record and the records behind it).
    auto sk = std::ranges::find(alle, "0DW ");
    ASSERT_NE(sk, alle.end());
    while (sk + 1 != alle.end() && (sk + 1)->starts_with("0DW")) ++sk;
    ASSERT_GE(alle.end() - sk, 3);
    EXPECT_EQ(*(sk + 1), "0Dw ");
    EXPECT_EQ(*(sk + 2), "0Dw1");

    const std::vector<std::string> zeilen = AbschnittZeilen("0Dw");
    ASSERT_EQ(zeilen.size(), 2U);
    ResetFensterRecords();
    EXPECT_EQ(fenster.m_nListenProSeite, 1);
    // A file with the window record alone still reads.
    ReadFensterRecord(zeilen[0]);
    EXPECT_EQ(fenster.m_nBreite, 900);
    EXPECT_EQ(fenster.m_nListenProSeite, 1);
    ReadFensterRecord(zeilen[1]);
    EXPECT_EQ(fenster.m_nListenProSeite, 5);
    EXPECT_TRUE(fenster.Kept().empty());
    skw.m_nBreite -= 10;
    ResetFensterRecords();
}

}  // namespace
