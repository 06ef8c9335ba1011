// The time grid as its window edits it, without widgets: the consistency
// check of the period times, the kinds of the periods of a day, the general
// values, the lunch break and break marks, the days' own times, the
// substitution flags and the save that takes a working copy over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/happ.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "model/landregeln_hinweis.h"
#include "model/zeitraster.h"
#include "model/zeitrasterschalter.h"
#include "settings/zrallg.h"
#include "settings/zrbearbeitung.h"
#include "settings/zrpausen.h"
#include "settings/zrpruefung.h"
#include "settings/zrtage.h"
#include "settings/zrvtr.h"
#include "support/anwendung_testplattform.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"
#include "support/testenv.h"

namespace {

struct SZeit {
    int vh, vm, bh, bm;
};

// Sets the period definitions 1.. of the grid to the times.
void DefZeiten(CZeitraster& raster, const std::vector<SZeit>& zeiten)
{
    for (std::size_t i = 0; i < zeiten.size(); ++i) {
        const SZeit& z = zeiten[i];
        raster.m_aStundenDefs.at(i + 1).NormalizeZeit(z.vh, z.vm, z.bh, z.bm);
    }
}

// The kinds of a day as text: " " empty, "v" morning, "n" afternoon.
std::string Arten(const CZrAllg& allg, int tag, int perioden)
{
    std::string text;
    for (int p = 1; p <= perioden; ++p) text += " vn"[allg.Art(tag, p)];
    return text;
}

class ZeitrasterBearbeitungTest : public SchulTest {
protected:
    void TearDown() override
    {
        TheDaten().SetLandCode("");
        GetZeitrasterSchalter().bTagesZeiten = false;
        SchulTest::TearDown();
    }
    static std::string LetzteMeldung()
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return boxes.empty() ? std::string() : boxes.back().text;
    }
};

// ---- PruefeZeitraster ------------------------------------------------------

struct SPruefFall {
    const char* name;
    std::vector<SZeit> zeiten;
    const char* land;
    int ergebnis;
    std::vector<std::string> meldungen;
};

TEST_F(ZeitrasterBearbeitungTest, TheCheckReadsAfternoonTimesIn12HourFormOutsideIreland)
{
    const std::vector<SZeit> morgen{{8, 0, 8, 45}, {8, 55, 9, 40}, {9, 50, 10, 35}, {10, 45, 11, 30}, {11, 40, 12, 25}};
    auto mit = [&morgen](std::vector<SZeit> rest) {
        std::vector<SZeit> alle = morgen;
        alle.insert(alle.end(), rest.begin(), rest.end());
        return alle;
    };
    const std::vector<SPruefFall> faelle{
        {"afternoon shift", mit({{1, 30, 2, 15}}), "", 0, {}},
        {"no shift in Ireland", mit({{1, 30, 2, 15}}), "IE", -1, {"Die 6. Stunde beginnt bevor die vorhergehende Stunde endet."}},
        {"end after noon", mit({{12, 30, 1, 15}}), "", 0, {}},
        {"start not above 11", {{8, 0, 8, 45}, {11, 30, 1, 15}, {1, 20, 2, 5}, {2, 10, 2, 55}, {3, 0, 3, 45}, {3, 50, 4, 35}},
         "", -1, {"Die Endezeit der 2. Stunde liegt vor der Beginnzeit."}},
        {"same period twice", {{8, 0, 8, 45}, {10, 0, 10, 45}, {10, 0, 10, 45}, {11, 0, 11, 45}, {12, 0, 12, 45}, {13, 0, 13, 45}},
         "", -1, {"Die 3. Stunde beginnt bevor die vorhergehende Stunde endet."}},
        {"no length", {{8, 0, 8, 45}, {10, 0, 10, 0}, {10, 5, 10, 45}, {11, 0, 11, 45}, {12, 0, 12, 45}, {13, 0, 13, 45}},
         "", -1, {"Die Endezeit der 2. Stunde liegt vor der Beginnzeit."}},
    };
    for (const SPruefFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CNachfrageFake fragen;
        TheDaten().SetLandCode(fall.land);
        CZeitraster raster(TheZeitraster());
        DefZeiten(raster, fall.zeiten);
        EXPECT_EQ(PruefeZeitraster(0, raster), fall.ergebnis);
        std::vector<std::string> texte;
        for (const SGestellteFrage& frage : fragen.fragen) texte.push_back(frage.text);
        EXPECT_EQ(texte, fall.meldungen);
    }
}

// With a list the problems are collected, without a box; a ticked message
// stays away for the rest of the run; IgnoreTimeGridError lets a failure
// pass after the messages, never in Ireland.
TEST_F(ZeitrasterBearbeitungTest, TheCheckCollectsProblemsAndCanBeTold)
{
    CZeitraster raster(TheZeitraster());
    DefZeiten(raster, {{8, 0, 8, 45}, {8, 0, 8, 45}, {8, 0, 8, 45}, {9, 0, 8, 0}, {9, 5, 9, 50}, {10, 0, 10, 45}});
    CNachfrageFake fragen;
    CRegelHinweisListe liste;
    EXPECT_EQ(PruefeZeitraster(0, raster, &liste), -1);
    EXPECT_TRUE(fragen.fragen.empty());
    ASSERT_EQ(liste.size(), 3U);
    std::vector<std::pair<int, int>> codes;
    for (const auto& h : liste.Hinweise()) {
        EXPECT_EQ(h->m_nKategorie, 6);
        EXPECT_EQ(h->m_pUnt, nullptr);
        EXPECT_EQ(h->m_nTag, 0);
        codes.emplace_back(h->m_nCode, std::get<int>(h->m_Wert));
    }
    EXPECT_EQ(codes, (std::vector<std::pair<int, int>>{{33, 2}, {33, 3}, {34, 4}}));

    fragen.haken = true;  // the first 42012 is ticked off
    EXPECT_EQ(PruefeZeitraster(0, raster), -1);
    ASSERT_EQ(fragen.fragen.size(), 2U);
    EXPECT_EQ(fragen.fragen[1].text, "Die Endezeit der 4. Stunde liegt vor der Beginnzeit.");
    EXPECT_EQ(fragen.fragen[0].icon, 16);

    CHApp app(AnwendungTestPlattform(testenv::FreshDir("zrpruefung")));
    app.SetupSettingsStores(std::nullopt);
    app.WriteSettingInt("Settings", "IgnoreTimeGridError", 1, 1);
    fragen.haken = false;
    fragen.fragen.clear();
    EXPECT_EQ(PruefeZeitraster(0, raster), 0);
    EXPECT_EQ(fragen.fragen.size(), 3U);
    TheDaten().SetLandCode("IE");
    EXPECT_EQ(PruefeZeitraster(0, raster), -1);
}

// A day is checked on its own slots; a period without a slot is skipped.
TEST_F(ZeitrasterBearbeitungTest, TheCheckOfADayUsesItsSlots)
{
    CZeitraster raster(TheZeitraster());
    CNachfrageFake fragen;
    EXPECT_EQ(PruefeZeitraster(2, raster), 0);
    ZrTabellenStunde(raster, 2, 4)->NormalizeZeit(9, 0, 9, 45);  // before period 3 ends
    EXPECT_EQ(PruefeZeitraster(2, raster), -1);
    EXPECT_EQ(PruefeZeitraster(3, raster), 0);
    raster.m_aTabelle[2][4] = 0;
    EXPECT_EQ(PruefeZeitraster(2, raster), 0);
}

// ---- CZrAllg::SetStundenArt ----------------------------------------------------

struct SArtFall {
    const char* name;
    int tag;
    const char* vorher;  // "v" morning, "n" afternoon, " " empty
    int art, von, bis;
    const char* nachher;
    int meldung;  // 0, 37 or 38
};

TEST_F(ZeitrasterBearbeitungTest, PeriodKindsKeepADayInOneMorningAndOneAfternoonBlock)
{
    const std::vector<SArtFall> faelle{
        {"empty inside the day is refused", 2, "vvvvvv", 0, 3, 4, "vvvvvv", 0},
        {"empty at the end", 2, "vvvvvv", 0, 5, 6, "vvvv  ", 0},
        {"afternoon cuts the morning", 2, "vvvvvv", 2, 4, 6, "vvvnnn", 0},
        {"morning cuts the afternoon", 2, "vnnnnn", 1, 2, 2, "vvnnnn", 0},
        {"a morning period after the afternoon start", 2, "vvnnnn", 1, 5, 5, "vvvvvn", 0},
        {"a gap before the afternoon is filled", 2, "vv  nn", 1, 1, 1, "vvvvnn", 0},
        {"first period of the week", 1, "vvvvnn", 0, 1, 1, "vvvvnn", 37},
        {"a day without periods", 3, "vvvvnn", 0, 1, 6, "vvvvnn", 38},
        {"toggle the last period", 2, "vvvvvv", CZrAllg::kUmschalten, 6, 6, "vvvvv ", 0},
        {"toggle the first period", 2, "vvvvvv", CZrAllg::kUmschalten, 1, 1, " vvvvv", 0},
        {"toggle an empty first period", 2, " nnnnn", CZrAllg::kUmschalten, 1, 1, "nnnnnn", 0},
        {"toggle between two kinds", 2, "vvvnnn", CZrAllg::kUmschalten, 3, 3, "vvnnnn", 0},
    };
    for (const SArtFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CZeitraster raster(TheZeitraster());
        CZrAllg allg(raster);
        // The day as the case starts it.
        const std::string vorher = fall.vorher;
        const auto vm = vorher.find('v');
        const auto nm = vorher.find('n');
        const int vmErste = vm == std::string::npos ? 0 : static_cast<int>(vm) + 1;
        const int vmLetzte = vm == std::string::npos ? 0 : static_cast<int>(vorher.rfind('v')) + 1;
        const int nmErste = nm == std::string::npos ? 0 : static_cast<int>(nm) + 1;
        const int nmLetzte = nm == std::string::npos ? 0 : static_cast<int>(vorher.rfind('n')) + 1;
        CZrTagDef& tag = raster.m_aTage[static_cast<std::size_t>(fall.tag)];
        tag.m_nVmErste = static_cast<std::uint8_t>(vmErste);
        tag.m_nVmLetzte = static_cast<std::uint8_t>(vmLetzte);
        tag.m_nNmErste = static_cast<std::uint8_t>(nmErste);
        tag.m_nNmLetzte = static_cast<std::uint8_t>(nmLetzte);
        allg.Laden();
        ASSERT_EQ(Arten(allg, fall.tag, 6), vorher);
        testenv::Meldungen().Clear();

        allg.SetStundenArt(fall.art, fall.tag, fall.von, fall.bis);
        EXPECT_EQ(Arten(allg, fall.tag, 6), fall.nachher);
        const auto& boxes = testenv::Meldungen().boxes;
        if (fall.meldung == 0) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(boxes[0].text, MeldungText(fall.meldung));
        }
    }
}

// The day record and the slot table follow the kinds.
TEST_F(ZeitrasterBearbeitungTest, PeriodKindsUpdateTheDayAndTheSlotTable)
{
    CZeitraster raster(TheZeitraster());
    CZrAllg allg(raster);
    const int slot = raster.m_aTabelle[2][6];
    ASSERT_NE(slot, 0);
    EXPECT_TRUE(allg.SetStundenArt(CZrAllg::kLeer, 2, 5, 6));
    const CZrTagDef& tag = raster.m_aTage[2];
    EXPECT_EQ(tag.m_nVmErste, 1);
    EXPECT_EQ(tag.m_nVmLetzte, 4);
    EXPECT_EQ(tag.m_nNmErste, 0);
    EXPECT_EQ(tag.m_nStunden, 4);
    EXPECT_EQ(raster.m_aTabelle[2][6], 0);
    EXPECT_TRUE(allg.m_bModified);
    EXPECT_TRUE(allg.SetStundenArt(CZrAllg::kNachmittag, 2, 5, 6));
    EXPECT_EQ(raster.m_aTabelle[2][6], slot);
    EXPECT_EQ(tag.m_nNmErste, 5);
    EXPECT_EQ(tag.m_nNmLetzte, 6);
    EXPECT_EQ(CZrAllg::ArtZuZeichen('v'), CZrAllg::kVormittag);
    EXPECT_EQ(CZrAllg::ArtZuZeichen('N'), CZrAllg::kNachmittag);
    EXPECT_EQ(CZrAllg::ArtZuZeichen('-'), CZrAllg::kLeer);
    EXPECT_EQ(CZrAllg::ArtZuZeichen('x'), -1);
}

// ---- CZrAllg::ApplyGrunddaten ----------------------------------------------------

TEST_F(ZeitrasterBearbeitungTest, MorePeriodsContinueTheRhythmOfTheLastAndEveryDayBecomesMorning)
{
    CZeitraster raster(TheZeitraster());
    DefZeiten(raster, {{8, 0, 8, 45}, {8, 50, 9, 35}, {9, 45, 10, 30}, {10, 40, 11, 25}, {11, 35, 12, 25}, {12, 40, 13, 30}});
    CZrAllg allg(raster);
    allg.m_nStunden = 8;
    EXPECT_EQ(allg.ApplyGrunddaten(), 1);
    EXPECT_EQ(raster.m_nStundenProTag, 8);
    const CZrStundenDef* p7 = raster.GetStundenDef(7);
    const CZrStundenDef* p8 = raster.GetStundenDef(8);
    ASSERT_NE(p7, nullptr);
    ASSERT_NE(p8, nullptr);
    EXPECT_EQ(p7->m_strVon + "-" + p7->m_strBis, "13.45-14.35");  // 15 minutes before period 6, 50 long
    EXPECT_EQ(p8->m_strVon + "-" + p8->m_strBis, "14.50-15.40");
    EXPECT_EQ(p8->m_nMinuten, 50);
    for (int tag = 1; tag <= 5; ++tag) EXPECT_EQ(Arten(allg, tag, 8), "vvvvvvvv") << tag;
    EXPECT_EQ(raster.m_nNachmittag, 0);
    EXPECT_EQ(raster.m_nVormittag, 8);
}

TEST_F(ZeitrasterBearbeitungTest, FieldsOutOfTheirRangesAndTheFirstSchoolDay)
{
    CZeitraster raster(TheZeitraster());
    CZrAllg allg(raster);
    EXPECT_EQ(allg.ApplyGrunddaten(), 0);  // nothing changed
    allg.m_nTage = 8;
    EXPECT_EQ(allg.ApplyGrunddaten(), CZrAllg::kFeldTage);
    allg.m_nTage = 5;
    allg.m_nStunden = 51;
    EXPECT_EQ(allg.ApplyGrunddaten(), CZrAllg::kFeldStunden);
    allg.m_nStunden = 6;
    allg.m_nErsteNummer = 20;  // passes the field, not the grid
    EXPECT_EQ(allg.ApplyGrunddaten(), 0);
    EXPECT_EQ(allg.m_nErsteNummer, 1);
    allg.m_nErsteNummer = 0;
    EXPECT_EQ(allg.ApplyGrunddaten(), 1);
    EXPECT_EQ(raster.m_nErsteNummer, 0);
    EXPECT_EQ(raster.GetStundenDef(1)->m_strLabel, "0");

    const int erster = raster.GetErsterWochentag();
    allg.m_nErsterTag = erster == 2 ? 3 : 2;
    testenv::Meldungen().antwort = IDNO;
    allg.ApplyGrunddaten();
    EXPECT_EQ(raster.GetErsterWochentag(), erster);
    EXPECT_EQ(allg.m_nErsterTag, erster);
    EXPECT_EQ(LetzteMeldung(), MeldungText(40208));
    allg.m_nErsterTag = erster == 2 ? 3 : 2;
    testenv::Meldungen().antwort = IDYES;
    allg.ApplyGrunddaten();
    EXPECT_EQ(raster.GetErsterWochentag(), allg.m_nErsterTag);
    testenv::Meldungen().antwort = IDOK;
}

// ---- CZrPausen -------------------------------------------------------------------------

TEST_F(ZeitrasterBearbeitungTest, TheLunchBreakIsReadAsLabelsAndMustBorderEveryDay)
{
    CZeitraster raster(TheZeitraster());  // mornings 1-4, afternoons 5-6
    int von = 0;
    int bis = 0;
    CZrPausen::ParseMittagspause("5,4", 1, von, bis);
    EXPECT_EQ(std::pair(von, bis), std::pair(4, 5));
    CZrPausen::ParseMittagspause("", 1, von, bis);
    EXPECT_EQ(std::pair(von, bis), std::pair(0, 0));
    CZrPausen::ParseMittagspause("3,4", 0, von, bis);
    EXPECT_EQ(std::pair(von, bis), std::pair(4, 5));
    raster.m_nErsteNummer = 0;
    EXPECT_EQ(CZrPausen::MittagText(raster, 4, 5), "3,4");
    EXPECT_EQ(CZrPausen::MittagText(raster, 0, 0), "");
    raster.m_nErsteNummer = 1;

    CZrPausen pausen;
    pausen.Laden(raster);
    pausen.m_strMittag = "5,4";
    EXPECT_TRUE(pausen.Anwenden(raster));
    EXPECT_EQ(raster.m_nMittagVon, 4);
    EXPECT_EQ(raster.m_nMittagBis, 5);
    EXPECT_TRUE(pausen.m_bModified);

    pausen.m_strMittag = "3,5";
    EXPECT_FALSE(pausen.Anwenden(raster));
    EXPECT_EQ(LetzteMeldung(),
              "Der Mittagspausenbereich grenzt nicht an jede Vormittags/Nachmittagsgrenze.\nMöglicher Mittagspausenbereich: 4,5");
    EXPECT_EQ(raster.m_nMittagVon, 4);
    EXPECT_EQ(pausen.m_strMittag, "3,5");

    // Without a day of morning and afternoon the lunch break is not taken.
    CZrAllg allg(raster);
    for (int tag = 1; tag <= 5; ++tag) allg.SetStundenArt(CZrAllg::kVormittag, tag, 1, 6);
    EXPECT_FALSE(CZrPausen::HatMittag(raster));
    EXPECT_TRUE(pausen.Anwenden(raster));
    EXPECT_EQ(raster.m_nMittagVon, 4);
}

TEST_F(ZeitrasterBearbeitungTest, BreakMarksAreStoredPerBreakAndAtMost50ADay)
{
    CZeitraster raster(TheZeitraster());
    raster.m_aTage[1].m_aPausen[0] = CZrPause{'V', 3};
    CZrPausen pausen;
    pausen.Laden(raster);
    pausen.SetMarken(1, 2, "*x+", false);
    EXPECT_EQ(pausen.Marken(1, 2), "*+");
    pausen.SetMarken(1, 4, "+*", true);  // Light mode keeps only "*"
    EXPECT_EQ(pausen.Marken(1, 4), "*");
    EXPECT_TRUE(pausen.ApplyPausen(raster));
    const auto& marken = raster.m_aTage[1].m_aPausen;
    EXPECT_EQ(marken[0], (CZrPause{'V', 3}));  // a mark the page does not show stays
    EXPECT_EQ(marken[1], (CZrPause{'*', 3}));
    EXPECT_EQ(marken[2], (CZrPause{'+', 3}));
    EXPECT_EQ(marken[3], (CZrPause{'*', 5}));
    EXPECT_EQ(marken[4].cZeichen, 0);
    CZrPausen wieder;
    wieder.Laden(raster);
    EXPECT_EQ(wieder.Marken(1, 2), "*+");

    // 5 breaks of 12 marks are 60: the first 50 stay, the user is told.
    testenv::Meldungen().Clear();
    for (int pause = 1; pause <= 5; ++pause) pausen.SetMarken(2, pause, std::string(12, '*'), false);
    pausen.ApplyPausen(raster);
    const auto& voll = raster.m_aTage[2].m_aPausen;
    EXPECT_EQ(voll.back(), (CZrPause{'*', 6}));
    EXPECT_EQ(voll[47], (CZrPause{'*', 5}));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Mehr als 50 Pausenmarkierungen"), std::string::npos);
}

// ---- CZrTage and CZrVtr ---------------------------------------------------------------

TEST_F(ZeitrasterBearbeitungTest, DayTimesAreTypedCopiedAndChecked)
{
    CZeitraster raster(TheZeitraster());
    CZrTage tage;
    for (const auto& [text, gut] : std::vector<std::pair<const char*, bool>>{
             {"8.05", true}, {"10:30", true}, {"10.300", false}, {"8a", false}, {"", true}})
        EXPECT_EQ(CZrTage::ZeitTextGueltig(text), gut) << text;
    EXPECT_FALSE(tage.SetZeit(raster, 1, false, "8,05"));

    tage.m_nTag = 2;
    EXPECT_FALSE(tage.Einfuegen(raster));  // nothing copied
    EXPECT_FALSE(tage.m_bModified);
    EXPECT_TRUE(tage.SetZeit(raster, 1, false, "7.30"));
    EXPECT_EQ(ZrTabellenStunde(raster, 2, 1)->m_strVon, "7.30");
    EXPECT_EQ(ZrTabellenStunde(raster, 2, 1)->m_strBis, ZrTabellenStunde(raster, 1, 1)->m_strBis);
    tage.Kopieren();
    tage.m_nTag = 3;
    EXPECT_TRUE(tage.Einfuegen(raster));
    EXPECT_EQ(ZrTabellenStunde(raster, 3, 1)->m_strVon, "7.30");
    tage.ZeitenAusZeitraster(raster);
    EXPECT_EQ(ZrTabellenStunde(raster, 3, 1)->m_strVon, raster.GetStundenDef(1)->m_strVon);
    EXPECT_TRUE(tage.IsModified());
    EXPECT_FALSE(tage.IsModified());  // reading cleared it

    // The day cannot be left while its periods overlap.
    CNachfrageFake fragen;
    tage.SetZeit(raster, 2, false, "8.00");
    EXPECT_FALSE(tage.TagWaehlen(raster, 4));
    EXPECT_EQ(tage.m_nTag, 3);
    tage.ZeitenAusZeitraster(raster);
    EXPECT_TRUE(tage.TagWaehlen(raster, 4));
    EXPECT_EQ(tage.m_nTag, 4);
}

TEST_F(ZeitrasterBearbeitungTest, SubstitutionFlagsOnlyForCellsWithASlot)
{
    CZeitraster raster(TheZeitraster());
    CZrVtr vtr;
    vtr.LoadVtrFlags(raster);
    EXPECT_TRUE(vtr.Flag(1, 1));
    EXPECT_FALSE(vtr.SetVtrFlag(raster, 1, 7, 1));  // no slot: stays 0
    EXPECT_FALSE(vtr.Flag(1, 7));
    EXPECT_FALSE(vtr.IsModified());
    EXPECT_TRUE(vtr.SetVtrFlag(raster, 2, 3, CZrVtr::kUmschalten));
    EXPECT_FALSE(vtr.SetVtrFlag(raster, 2, 3, 0));
    EXPECT_TRUE(vtr.IsModified());
    vtr.StoreVtrFlags(raster);
    EXPECT_FALSE(ZrTabellenStunde(raster, 2, 3)->m_bVertretung);
    EXPECT_TRUE(ZrTabellenStunde(raster, 2, 4)->m_bVertretung);
}

// ---- CZrBearbeitung::SaveZeitraster ----------------------------------------------------

class OptimierungLaeuft final : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsOptimierungAktiv() const override { return true; }
};

TEST_F(ZeitrasterBearbeitungTest, SavingTakesTheCheckedWorkingCopyOver)
{
    CNachfrageFake fragen;
    {
        CZrBearbeitung bearbeitung;
        EXPECT_TRUE(CZrBearbeitung::MitAllgemein());
        EXPECT_FALSE(CZrBearbeitung::MitTage());
        EXPECT_EQ(bearbeitung.SaveZeitraster(), 1);  // nothing changed
        bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Beginn, 2, "8.40");  // before period 1 ends
        EXPECT_EQ(bearbeitung.SaveZeitraster(), 0);
        EXPECT_EQ(bearbeitung.FehlerSeite(), CZrBearbeitung::Seite::Allgemein);
        EXPECT_NE(TheZeitraster().GetStundenDef(2)->m_strVon, "8.40");
        bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Beginn, 2, "8.50");
        bearbeitung.m_Allg.SetStundenArt(CZrAllg::kNachmittag, 3, 3, 6);
        bearbeitung.m_Vtr.SetVtrFlag(bearbeitung.Arbeit(), 1, 2, 0);
        EXPECT_EQ(bearbeitung.SaveZeitraster(), 1);
    }
    const CZeitraster& aktiv = TheZeitraster();
    EXPECT_EQ(aktiv.GetStundenDef(2)->m_strVon, "8.50");
    EXPECT_EQ(aktiv.FindStunde(4, 2)->m_strVon, "8.50");
    EXPECT_EQ(aktiv.GetTagDef(3)->m_nNmErste, 3);
    EXPECT_FALSE(aktiv.FindStunde(1, 2)->m_bVertretung);
    EXPECT_TRUE(aktiv.FindStunde(1, 3)->m_bVertretung);

    // A grid discarded without saving leaves the model alone.
    {
        CZrBearbeitung bearbeitung;
        bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Beginn, 2, "9.00");
    }
    EXPECT_EQ(TheZeitraster().GetStundenDef(2)->m_strVon, "8.50");
}

// An end written in 12-hour form keeps its length when the grid is taken
// over.
TEST_F(ZeitrasterBearbeitungTest, ATwelveHourEndKeepsItsLength)
{
    {
        CZrBearbeitung bearbeitung;
        bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Beginn, 6, "12.30");
        bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Ende, 6, "1.15");
        EXPECT_EQ(bearbeitung.Arbeit().GetStundenDef(6)->m_nMinuten, 45);
        EXPECT_EQ(bearbeitung.SaveZeitraster(), 1);
    }
    EXPECT_EQ(TheZeitraster().GetStundenDef(6)->m_nMinuten, 45);
    EXPECT_EQ(TheZeitraster().GetStundenDef(6)->m_strBis, "13.15");
}

TEST_F(ZeitrasterBearbeitungTest, WhileAnOptimisationRunsTheWorkingCopyIsReset)
{
    CZrBearbeitung bearbeitung;
    bearbeitung.m_Allg.SetZellText(CZrAllg::Zeile::Beginn, 2, "8.50");
    OptimierungLaeuft umgebung;
    IHDocUmgebung* vorher = SetHDocUmgebung(&umgebung);
    EXPECT_EQ(bearbeitung.SaveZeitraster(), 1);
    EXPECT_EQ(LetzteMeldung(), "Optimierung läuft; Feld wird nicht geändert.");
    EXPECT_EQ(bearbeitung.Arbeit().GetStundenDef(2)->m_strVon, TheZeitraster().GetStundenDef(2)->m_strVon);
    EXPECT_FALSE(bearbeitung.FeldAenderung());
    SetHDocUmgebung(vorher);
    EXPECT_TRUE(bearbeitung.FeldAenderung());
}

// With per-day times the days page checks every day; the first failing day
// becomes the page's day.
TEST_F(ZeitrasterBearbeitungTest, AFailingDayKeepsTheDaysPageOnIt)
{
    GetZeitrasterSchalter().bTagesZeiten = true;
    EXPECT_TRUE(CZrBearbeitung::MitTage());
    CNachfrageFake fragen;
    CZrBearbeitung bearbeitung;
    CZrTage& tage = bearbeitung.TageAnlegen();
    tage.m_nTag = 3;
    tage.SetZeit(bearbeitung.Arbeit(), 3, false, "8.10");
    tage.m_nTag = 1;
    EXPECT_EQ(bearbeitung.SaveZeitraster(), 0);
    EXPECT_EQ(bearbeitung.FehlerSeite(), CZrBearbeitung::Seite::Tage);
    EXPECT_EQ(tage.m_nTag, 3);
}

}  // namespace
