// The year-period planning model: the row operations, the records of the
// planning descriptors through the window section of the data file, the
// rebuild of the rows from the lessons and the element rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/periodenzahl.h"
#include "calendar/fensterperfin.h"
#include "document/fensterliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "perfintestbasis.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

CPerFinZeile Zeile(std::vector<int> stunden, int gesamt, std::vector<int> bloecke = {})
{
    CPerFinZeile zeile;
    zeile.SetPeriodenAnzahl(static_cast<int>(stunden.size()));
    for (std::size_t i = 0; i < stunden.size(); ++i) zeile.m_aEintraege[i].m_nStunden = static_cast<std::int16_t>(stunden[i]);
    zeile.m_nGesamt = gesamt;
    zeile.m_nRest = gesamt;
    for (const int groesse : bloecke) zeile.InsertBlock(groesse);
    return zeile;
}

std::vector<int> Stunden(const CPerFinZeile& zeile)
{
    std::vector<int> stunden;
    for (const CPerFinEintrag& eintrag : zeile.m_aEintraege) stunden.push_back(eintrag.m_nStunden);
    return stunden;
}

// Every line of the window section.
std::vector<std::string> FensterSchreiben()
{
    std::vector<std::string> alle;
    int position = 0;
    for (;;) {
        CAsciZeilen zeilen;
        const bool weiter = WriteFensterRecords(position, zeilen);
        for (const auto& zeile : zeilen.Zeilen()) {
            std::string text = zeilen.Dekodieren(zeile);
            text.erase(text.find_last_not_of(' ') + 1);
            alle.push_back(text);
        }
        if (!weiter) break;
    }
    return alle;
}

std::vector<std::string> Mit(const std::vector<std::string>& zeilen, std::string_view anfang)
{
    std::vector<std::string> gefunden;
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with(anfang)) gefunden.push_back(zeile);
    }
    return gefunden;
}

}  // namespace

TEST(PerFinZeileTest, BlockChoiceAndDecomposition)
{
    const CPerFinZeile zeile = Zeile({0, 0, 0}, 7, {3, 2, 3});
    EXPECT_EQ(zeile.m_aBloecke, (std::vector<int>{2, 3}));
    EXPECT_EQ(zeile.GetBlock(7, 3), 3);  // 7 - 3 = 2 + 2
    EXPECT_EQ(zeile.GetBlock(1, 2), 1);  // no size fits
    EXPECT_EQ(zeile.GetBlock(4, 2), 2);  // 4 - 3 = 1 cannot be made
    EXPECT_TRUE(zeile.IstZerlegbar(0, 0));
    EXPECT_TRUE(zeile.IstZerlegbar(6, 2));
    EXPECT_FALSE(zeile.IstZerlegbar(7, 2));
    EXPECT_EQ(zeile.FindBlock(3), 1);
    EXPECT_EQ(zeile.FindBlock(1), -1);
    EXPECT_EQ(Zeile({0, 0}, 3, {2}).GetBlock(3, 2), 1);
}

TEST(PerFinZeileTest, NormalisingCutsToTheTotalAndClearsMarksOfEmptyEntries)
{
    CPerFinZeile zeile = Zeile({4, 4, 4}, 10);
    zeile.m_nRest = 0;
    zeile.m_aEintraege[2].m_nFlags = CPerFinEintrag::kFixiert;
    EXPECT_TRUE(zeile.Normalisieren());
    EXPECT_EQ(Stunden(zeile), (std::vector<int>{4, 4, 2}));
    EXPECT_EQ(zeile.m_nRest, 0);
    EXPECT_FALSE(zeile.Normalisieren());  // nothing left to change

    CPerFinZeile gesperrt = Zeile({3, 1, 0}, 6);
    gesperrt.m_aEintraege[0].m_nFlags = CPerFinEintrag::kGesperrt | CPerFinEintrag::kFixiert;
    gesperrt.m_aEintraege[2].m_nFlags = CPerFinEintrag::kFixiert;
    EXPECT_TRUE(gesperrt.Normalisieren());
    EXPECT_EQ(Stunden(gesperrt), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(gesperrt.m_nRest, 5);
    EXPECT_EQ(gesperrt.m_aEintraege[0].m_nFlags, CPerFinEintrag::kGesperrt);
    EXPECT_EQ(gesperrt.m_aEintraege[2].m_nFlags, 0);

    CPerFinZeile nichtGeplant = Zeile({9, 9}, 2);
    nichtGeplant.m_nFlags = CPerFinZeile::kNichtGeplant;
    EXPECT_FALSE(nichtGeplant.Normalisieren());
    EXPECT_EQ(Stunden(nichtGeplant), (std::vector<int>{9, 9}));
}

TEST(PerFinZeileTest, SettingHoursResettingAndFreePeriods)
{
    CPerFinZeile zeile = Zeile({2, 3, 1, 4}, 5);
    zeile.m_aEintraege[0].m_nFlags = CPerFinEintrag::kGesperrt;
    zeile.m_aEintraege[1].m_nFlags = CPerFinEintrag::kFixiert;
    zeile.m_aEintraege[3].m_nFlags = CPerFinEintrag::kFixiert;
    zeile.SetStunden(0, 5);  // blocked: unchanged
    EXPECT_EQ(zeile.GetStunden(0), 2);
    EXPECT_EQ(zeile.GetStunden(9), 0);

    // Only the fixed hours stay, the later one cut to what the total leaves.
    zeile.ResetFrei();
    EXPECT_EQ(Stunden(zeile), (std::vector<int>{0, 3, 0, 2}));
    EXPECT_EQ(zeile.m_nRest, 0);

    zeile.m_nMax = 3;
    zeile.m_nBlock = 2;
    zeile.SetStunden(3, 0);  // loses the fixed mark
    EXPECT_EQ(zeile.m_aEintraege[3].m_nFlags, 0);
    EXPECT_EQ(zeile.FreiePerioden(), 2);  // periods 3 and 4; 1 blocked, 2 fixed
    zeile.m_aEintraege[2].m_nStunden = 1;
    EXPECT_EQ(zeile.FreiePerioden(), 1);  // period 3 has hours and the block is not 1
    zeile.m_nBlock = 1;
    EXPECT_EQ(zeile.FreiePerioden(), 2);

    zeile.m_nRest = 1;
    zeile.AddStunden(2, 3);
    EXPECT_EQ(zeile.GetStunden(2), 4);
    EXPECT_EQ(zeile.m_nRest, 0);
}

TEST(PerFinZeileTest, BlockSizeAndPeriodsToUse)
{
    struct Fall {
        int rest, min, max, perioden, anzahl, block;
    };
    // rest, min, max, free periods -> periods to use, block size
    for (const Fall& f : {Fall{10, 2, 4, 6, 4, 2}, Fall{10, 3, 4, 6, 3, 3}, Fall{7, 2, 4, 6, 3, 2},
                          Fall{10, 1, 2, 3, 3, 2}, Fall{11, 2, 4, 3, 3, 3}, Fall{6, 0, 0, 6, 3, 1}}) {
        CPerFinZeile zeile = Zeile(std::vector<int>(static_cast<std::size_t>(f.perioden), 0), f.rest);
        zeile.m_nMin = f.min;
        zeile.m_nMax = f.max;
        zeile.BerechneBlock();
        EXPECT_EQ(zeile.m_nAnzPerioden, f.anzahl) << f.rest << "/" << f.min << "/" << f.max;
        EXPECT_EQ(zeile.m_nBlock, f.block) << f.rest << "/" << f.min << "/" << f.max;
    }
    // Limits corrected and kept: minimum at least 1, maximum at most the total.
    CPerFinZeile zeile = Zeile({0, 0}, 3);
    zeile.m_nMin = 5;
    zeile.m_nMax = 9;
    zeile.BerechneBlock();
    EXPECT_EQ(zeile.m_nMin, 3);
    EXPECT_EQ(zeile.m_nMax, 3);
    // Every period blocked: block 0, the periods to use stay.
    CPerFinZeile voll = Zeile({0, 0}, 4);
    voll.m_aEintraege[0].m_nFlags = voll.m_aEintraege[1].m_nFlags = CPerFinEintrag::kGesperrt;
    voll.m_nAnzPerioden = 2;
    voll.BerechneBlock();
    EXPECT_EQ(voll.m_nBlock, 0);
    EXPECT_EQ(voll.m_nAnzPerioden, 2);
}


TEST_F(PerFinTest, RowsSettingsAndWindowRecordTravelThroughTheDataFile)
{
    CFensterPerFin& jahr = ThePerFin(0);
    EXPECT_TRUE(Mit(FensterSchreiben(), "Fp").empty());  // a fresh descriptor writes nothing

    jahr.m_nPerioden = 4;
    jahr.m_nKurswahlenIgnorieren = 1;
    jahr.m_nAnzeigeModus = 2;
    CPerFinZeile& b = jahr.NeueZeile();
    b.m_nUntNr = 12;
    b.m_nGesamt = 10;
    b.m_nMin = 1;
    b.m_nMax = 3;
    b.m_cGruppe = 'A';
    b.InsertBlock(3);
    b.InsertBlock(2);
    b.m_nFlags = CPerFinZeile::kAufeinander;
    b.m_aEintraege[0] = {CPerFinEintrag::kGesperrt, 3};
    b.m_aEintraege[1] = {CPerFinEintrag::kFixiert, 3};
    b.m_aEintraege[2] = {CPerFinEintrag::kGesperrt | CPerFinEintrag::kFixiert, 3};
    b.m_aEintraege[3] = {CPerFinEintrag::kGesperrt, 0};
    CPerFinZeile& a = jahr.NeueZeile();
    a.m_nUntNr = 5;
    a.m_nGesamt = 2;
    CPerFinOptSettings lehrer;
    lehrer.m_cArt = 'L';
    lehrer.m_nGleichmaessig = 3;
    lehrer.m_nMax = 24;
    lehrer.m_nIndividuell = 1;
    jahr.SetOptSettings(lehrer);
    jahr.GetOptSettings('R', true)->m_nSoll = 5;
    CPerFinOptSettings fremd;
    fremd.m_cArt = 'F';
    jahr.SetOptSettings(fremd);  // no settings for subjects
    EXPECT_EQ(jahr.GetOptSettings('F', false), nullptr);

    const std::vector<std::string> datei = FensterSchreiben();
    const std::vector<std::string> zeilen = Mit(datei, "Fp");
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0], "Fp,5,2,,,,,,,,,,,");  // sorted by lesson number
    EXPECT_EQ(zeilen[1], "Fp,12,10,1,3,A,2~3,1,,3~1,3~~1,3~1~1,~1,");
    const std::vector<std::string> settings = Mit(datei, "0DFF");
    ASSERT_EQ(settings.size(), 2U);
    EXPECT_EQ(settings[0], "0DFF ,\"L;3;0;0;24;1\",");
    EXPECT_EQ(settings[1], "0DFF ,\"R;0;5;0;0;0\",");
    ASSERT_EQ(Mit(datei, "0DF ").size(), 1U);

    ResetFensterRecords();
    EXPECT_TRUE(jahr.Zeilen().empty());
    for (const std::string& zeile : datei) ReadFensterRecord(zeile);
    EXPECT_EQ(jahr.m_nPerioden, 4);
    EXPECT_EQ(jahr.m_nKurswahlenIgnorieren, 1);
    EXPECT_EQ(jahr.m_nAnzeigeModus, 2);
    ASSERT_EQ(jahr.Zeilen().size(), 2U);
    const CPerFinZeile& gelesen = *jahr.Zeilen()[1];
    EXPECT_EQ(gelesen.m_nUntNr, 12);
    EXPECT_EQ(gelesen.m_nRest, 10);  // the total; the next normalisation subtracts
    EXPECT_EQ(gelesen.m_cGruppe, 'A');
    EXPECT_EQ(gelesen.m_aBloecke, (std::vector<int>{2, 3}));
    EXPECT_EQ(gelesen.m_nFlags, CPerFinZeile::kAufeinander);
    EXPECT_EQ(gelesen.m_aEintraege[3].m_nFlags, CPerFinEintrag::kGesperrt);  // "~1": blocked, no hours
    EXPECT_EQ(gelesen.m_aEintraege[2].m_nFlags, CPerFinEintrag::kGesperrt | CPerFinEintrag::kFixiert);
    EXPECT_EQ(jahr.GetOptSettingsText('L'), "L;3;0;0;24;1");
    EXPECT_EQ(FensterSchreiben(), datei);
}

TEST_F(PerFinTest, ReadingSkipsRowsWithoutNumberOrTotalAndMarksFullyFixedRows)
{
    CFensterPerFin& jahr = ThePerFin(0);
    for (const char* zeile : {"0DF ", "Fp,7,,,,,,,,3,", "Fp,,4,,,,,,,", "Fp,8,12,,,,,,,2~~1,2~~1,2~~1,2~~1,2~~1,2~~1,",
                              "Fp,9,12,,,,,,,2~~1,2~~1,2~~1,2~~1,2~~1,2,", "0DFX ,\"K;1;1;1;1;1\","}) {
        ReadFensterRecord(zeile);
    }
    EXPECT_EQ(jahr.m_nPerioden, 6);  // below 2 becomes the default
    ASSERT_EQ(jahr.Zeilen().size(), 2U);
    EXPECT_EQ(jahr.Zeilen()[0]->m_nFlags, CPerFinZeile::kNichtGeplant);
    EXPECT_EQ(jahr.Zeilen()[1]->m_nFlags, 0);
    EXPECT_EQ(jahr.GetOptSettings('K', false), nullptr);

    // The focus planning's rows and settings lines stay its own.
    CFensterPerFin& schwerpunkt = ThePerFin(1);
    for (const char* zeile : {"0Dx ", "0Dxx ,\"1;2;Herbst;;;\",", "Ex,3~41~42,4,,,1,,,,2,2,"}) ReadFensterRecord(zeile);
    ASSERT_EQ(schwerpunkt.Zeilen().size(), 1U);
    EXPECT_EQ(schwerpunkt.Zeilen()[0]->m_aSchwerpunktNr, (std::vector<int>{41, 42}));
    EXPECT_EQ(schwerpunkt.m_nPerioden, 2);
    EXPECT_EQ(jahr.Zeilen().size(), 2U);
    const std::vector<std::string> datei = FensterSchreiben();
    EXPECT_EQ(Mit(datei, "Ex,"), (std::vector<std::string>{"Ex,3~41~42,4,,,1,,,,2,2,"}));
    EXPECT_EQ(Mit(datei, "0Dxx"), (std::vector<std::string>{"0Dxx ,\"1;2;Herbst;;;\","}));
}

TEST_F(PerFinTest, DatabaseTextsOfALessonAndOfTheSettings)
{
    CFensterPerFin& jahr = ThePerFin(0);
    CUnt& unt = untlisteschule::Neu(4);
    jahr.ReadZeileFuerUnt(unt, "4,6,,,,,,,3,3,");
    ASSERT_EQ(jahr.Zeilen().size(), 1U);
    EXPECT_EQ(jahr.Zeilen()[0]->m_pUnt, &unt);
    EXPECT_EQ(jahr.GetZeilenText(unt), "4,6,,,,,,,3,3,,,,,");
    jahr.ReadZeileFuerUnt(unt, "4,8,,,,,,,,8,");
    ASSERT_EQ(jahr.Zeilen().size(), 1U);  // the same row again
    EXPECT_EQ(jahr.Zeilen()[0]->m_nGesamt, 8);

    jahr.SetDbEinstellungTexte(std::vector<std::string>{"X;1;0;0;0;0", "", "R;2;2;2;2;0", ""});
    EXPECT_EQ(jahr.GetDbEinstellungTexte(), (std::vector<std::string>{"L;1;0;0;0;0", "", "R;2;2;2;2;0", ""}));
}

TEST_F(PerFinTest, RebuildFromTheLessonsKeepsOldRowsAndFollowsRenumbering)
{
    CFensterPerFin& jahr = ThePerFin(0);
    CUnt& u1 = untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo});
    CUnt& u2 = untlisteschule::Neu(3, {m_Schule.k1a});
    CUnt& geloescht = untlisteschule::Neu(4);
    untlisteschule::Loeschen(geloescht);
    CPerFinZeile& alt = jahr.NeueZeile();
    alt.m_nUntNr = 3;
    alt.m_nGesamt = 9;
    alt.m_cGruppe = 'B';
    jahr.NeueZeile().m_nUntNr = 77;  // its lesson is gone

    jahr.Aufbau();
    ASSERT_EQ(jahr.Zeilen().size(), 2U);
    EXPECT_EQ(jahr.Zeilen()[0]->m_pUnt, &u1);
    EXPECT_EQ(jahr.Zeilen()[0]->m_nGesamt, 0);
    EXPECT_EQ(jahr.Zeilen()[1]->m_pUnt, &u2);
    EXPECT_EQ(jahr.Zeilen()[1]->m_nGesamt, 9);
    EXPECT_EQ(jahr.Zeilen()[1]->m_cGruppe, 'B');
    EXPECT_EQ(static_cast<int>(jahr.Zeilen()[1]->m_aEintraege.size()), 6);

    TheUntListe().NeuNummerieren();
    EXPECT_EQ(u2.m_nNummer, 2);
    EXPECT_EQ(jahr.Zeilen()[1]->m_nUntNr, 2);
    EXPECT_EQ(jahr.FindZeile(u2), jahr.Zeilen()[1].get());

    // Only while the first period is active are the rows linked anew.
    CPerFinZeile& neu = jahr.NeueZeile();
    neu.m_nUntNr = 1;
    ThePeriodenVerw().m_nAktivIndex = 1;
    jahr.LinkUnt();
    EXPECT_EQ(neu.m_pUnt, nullptr);
    ThePeriodenVerw().m_nAktivIndex = 0;
    jahr.LinkUnt();
    EXPECT_EQ(neu.m_pUnt, &u1);

    // Focus planning: the lesson's weekly hours become a new row's total.
    u1.m_nStunden = 4;
    CFensterPerFin& schwerpunkt = ThePerFin(1);
    schwerpunkt.Aufbau();
    ASSERT_EQ(schwerpunkt.Zeilen().size(), 2U);
    EXPECT_EQ(schwerpunkt.Zeilen()[0]->m_nGesamt, 4);
}

TEST_F(PerFinTest, ElementRowsLeaveOutExcludedElementsAndCountParallelLessonsOnce)
{
    CFensterPerFin& jahr = ThePerFin(0);
    CUnt& a = untlisteschule::Neu(1, {m_Schule.k1a, m_Schule.k1b});
    CUnt& b = untlisteschule::Neu(2, {m_Schule.k1a});
    CUnt& c = untlisteschule::Neu(3, {m_Schule.k1a});
    untlisteschule::Neu(4, {m_Schule.k1b});
    a.m_aKlaZeichen = {'1', ' '};
    b.m_aKlaZeichen = {'1'};
    c.m_aKlaZeichen = {' '};
    m_Schule.k2a->m_nFlags1 |= CElement::kIgnoriert;
    jahr.Aufbau();
    jahr.Zeilen()[0]->m_nGesamt = 4;
    jahr.Zeilen()[0]->m_aEintraege[1].m_nStunden = 2;
    jahr.AnzeigeAufbauen();

    ASSERT_EQ(jahr.Elemente().size(), 2U);  // 2a is excluded
    const CPerFinElement& k1a = *jahr.Elemente()[0];
    EXPECT_EQ(k1a.m_pElement, m_Schule.k1a);
    ASSERT_EQ(k1a.m_apZeilen.size(), 2U);  // lesson 2 is parallel to lesson 1
    EXPECT_EQ(k1a.m_apZeilen[1]->m_pUnt, &c);
    EXPECT_EQ(k1a.m_nGesamt, 4);
    EXPECT_EQ(k1a.GetStunden(1), 2);
    EXPECT_EQ(jahr.Elemente()[1]->m_apZeilen.size(), 2U);
    EXPECT_EQ(k1a.GetSollText(), "(W0/m0/M0)");
}

TEST_F(PerFinTest, WithPeriodsTheRowsTakeTheHoursOfTheLessonsPeriodCopies)
{
    SetPeriodenZahl(3);
    CFensterPerFin& jahr = ThePerFin(0);
    jahr.m_nPerioden = 3;
    CUnt& unt = untlisteschule::Neu(5);
    unt.m_nStunden = 2;
    auto& tabellen = ThePeriodenVerw().m_apUntPerioden;
    tabellen.push_back(std::make_unique<CUntPerioden>(3));
    CUntPerioden& tabelle = *tabellen.back();
    ASSERT_TRUE(tabelle.SetUnt(&unt, 0));
    CUnt* zweite = TheUntListe().AddKopie(CUnt::Clone(unt, 0));
    zweite->m_nStunden = 3;
    ASSERT_TRUE(tabelle.SetUnt(zweite, 1));
    CUnt* dritte = TheUntListe().AddKopie(CUnt::Clone(unt, 0));
    untlisteschule::Loeschen(*dritte);
    ASSERT_TRUE(tabelle.SetUnt(dritte, 2));
    CPerFinZeile& alt = jahr.NeueZeile();
    alt.m_nUntNr = 5;
    alt.m_nGesamt = 9;

    jahr.Aufbau();
    ASSERT_EQ(jahr.Zeilen().size(), 1U);
    const CPerFinZeile& zeile = *jahr.Zeilen()[0];
    EXPECT_EQ(zeile.GetStunden(0), 2);
    EXPECT_EQ(zeile.GetStunden(1), 3);
    EXPECT_EQ(zeile.GetStunden(2), 0);  // deleted in the third period
    EXPECT_EQ(zeile.m_nGesamt, 9);      // kept: above the sum
    jahr.Zeilen()[0]->m_nGesamt = 1;
    jahr.Aufbau();
    EXPECT_EQ(jahr.Zeilen()[0]->m_nGesamt, 5);  // raised to the sum
}
