#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/meldung.h"
#include "model/unt.h"
#include "planning/pdlgeinstellwerte.h"
#include "planning/planbefehlstatus.h"
#include "planning/speicherfragen.h"
#include "support/fixture.h"

namespace {

TEST(BlockSpeichern, CollisionFlagsAndTexts)
{
    struct Fall {
        bool kla, le, raum;
        int flags;
    };
    for (const Fall& f : {Fall{false, true, false, 0x200}, Fall{true, false, false, 0x2},
                          Fall{true, true, true, 0x602}, Fall{false, false, false, 0}}) {
        CBlockSpeichernWerte werte;
        werte.bKlaKollision = f.kla;
        werte.bLeKollision = f.le;
        werte.bRaumKollision = f.raum;
        EXPECT_EQ(werte.CollisionFlags(), f.flags);
    }
    CBlockSpeichernWerte werte;
    werte.nHindernd = 2;
    EXPECT_EQ(werte.HinderndText(), "Anderer Unterricht behindert Verplanung\nAnzahl hindernde Unterrichte: 2");
    EXPECT_EQ(werte.PartnerText(), "");
}

class HalbeStundeTest : public SchulTest {
protected:
    void TearDown() override
    {
        SetHalbeStundeDialog({});
        SchulTest::TearDown();
    }
};

TEST_F(HalbeStundeTest, TheQuestionIsAskedOnlyForAnOpenHalfPeriod)
{
    CUnt unt;
    unt.m_nStunden = 3;
    unt.m_nOffen = 3;
    int gefragt = 0;
    int wahl = 2;
    bool ok = true;
    CHalbeStundeWerte gesehen;
    SetHalbeStundeDialog([&](CHalbeStundeWerte& werte) {
        ++gefragt;
        gesehen = werte;
        if (ok) werte.Waehle(wahl);
        return ok;
    });
    EXPECT_EQ(AskHalfPeriod(unt, 3, 1), 2);  // no half period
    unt.m_nFlags |= CUnt::kHalbeStunde;
    unt.m_nZustand1 |= 0x04;  // its half already fixed
    EXPECT_EQ(AskHalfPeriod(unt, 3, 1), 2);
    EXPECT_EQ(gefragt, 0);

    unt.m_nZustand1 = 0;
    EXPECT_EQ(AskHalfPeriod(unt, 3, 3), 8);
    EXPECT_EQ(gesehen.nGanz, 0);  // the whole period preselected
    EXPECT_EQ(gesehen.KnopfText(1), "Halb-Stunde vor Block");
    EXPECT_EQ(gesehen.KnopfText(2), "Halb-Stunde nach Block");
    wahl = 1;
    EXPECT_EQ(AskHalfPeriod(unt, 3, 1), 4);
    EXPECT_EQ(gesehen.KnopfText(1), "1. Halb-Stunde");
    ok = false;
    EXPECT_EQ(AskHalfPeriod(unt, 3, 1), 1);
}

TEST(HalbeStundeWerte, OneOpenPeriodHidesTheWholePeriod)
{
    CUnt unt;
    unt.m_nStunden = 1;
    unt.m_nOffen = 1;
    CHalbeStundeWerte werte;
    werte.pUnt = &unt;
    werte.Vorbelegen();
    EXPECT_TRUE(werte.OhneGanz());
    EXPECT_EQ(werte.Antwort(), 4);
}

TEST(PDlgEinstellungen, RangeZoomAndCellContents)
{
    struct Bereich {
        int von, bis, gespeichertVon, gespeichertBis;
    };
    for (const Bereich& b : {Bereich{5, 3, 3, 5}, Bereich{1, 8, 0, 0}, Bereich{8, 1, 0, 0}, Bereich{2, 7, 2, 7}}) {
        int von = b.von;
        int bis = b.bis;
        PDlgBereichSpeichern(von, bis, 1, 8);
        EXPECT_EQ(von, b.gespeichertVon);
        EXPECT_EQ(bis, b.gespeichertBis);
    }
    int von = 0;
    int bis = 0;
    PDlgBereichOeffnen(von, bis, 1, 8);
    EXPECT_EQ(von, 1);
    EXPECT_EQ(bis, 8);
    von = 6;
    bis = 6;
    PDlgBereichOeffnen(von, bis, 1, 8);
    EXPECT_EQ(von, 1);

    EXPECT_EQ(PDlgZoom(500), 200);
    EXPECT_EQ(PDlgZoom(200), 200);
    EXPECT_EQ(PDlgZoom(10), 20);
    EXPECT_EQ(PDlgZoom(20), 20);

    EXPECT_EQ(PDlgInhaltIndex('K', 'L'), 2);
    EXPECT_EQ(PDlgInhaltIndex('L', 'L'), 0);  // a teacher row offers no teacher
    EXPECT_EQ(PDlgInhaltArt(PDlgInhaltText(PDlgInhaltEintraege('R')[2])), 'K');
    EXPECT_EQ(PDlgInhaltArt(PDlgInhaltText(PDlgInhaltEintraege('K')[0])), 0);  // the marks entry
}

// The dialog's values come from the descriptor and go back to it: the zoom
// clamped to the one range, the minute range only in minute mode, and only
// the switches the dialog edits.
TEST(PDlgEinstellungen, ValuesComeFromTheDescriptorAndGoBack)
{
    CFensterPlanung fenster("Pd", 'P');
    fenster.SetDefaults(CFensterPlanung::kPlanungsDialog);
    fenster.m_Einstellungen.nErstePeriode = 2;
    fenster.m_Einstellungen.nLetztePeriode = 5;
    fenster.m_Einstellungen.aZeilenBuchstaben[CFensterPlanung::kZeileRaum] = 'K';
    fenster.SetFlag(CFensterPlanung::kZeilenKuerzen, true);
    CPDlgEinstellWerte werte = PDlgEinstellWerteAus(fenster, false);
    EXPECT_EQ(werte.nVon, 2);
    EXPECT_EQ(werte.nBis, 5);
    EXPECT_EQ(werte.cRaum, 'K');

    werte.nBreite = CFensterPlanung::kZoomMax + 1;
    werte.nHoehe = CFensterPlanung::kZoomMin;
    werte.nVon = 1;
    werte.nBis = 3;
    // The dialog turns band mode on and the kind bit and the row cut off.
    werte.nBits = CFensterPlanung::kBandHalten;
    PDlgEinstellWerteNach(werte, fenster, false);
    EXPECT_EQ(fenster.m_Einstellungen.nSpaltenZoom, CFensterPlanung::kZoomMax);
    EXPECT_EQ(fenster.m_Einstellungen.nZeilenZoom, CFensterPlanung::kZoomMin);
    EXPECT_EQ(fenster.m_Einstellungen.nErstePeriode, 1);
    EXPECT_EQ(fenster.m_Einstellungen.nLetztePeriode, 3);
    EXPECT_TRUE(fenster.HatFlag(CFensterPlanung::kBandHalten));
    EXPECT_TRUE(fenster.IstDialogArt());
    EXPECT_TRUE(fenster.HatFlag(CFensterPlanung::kZeilenKuerzen));

    // Minute mode edits the minute range and leaves the periods.
    werte.nVon = 480;
    werte.nBis = 720;
    PDlgEinstellWerteNach(werte, fenster, true);
    EXPECT_EQ(fenster.m_Einstellungen.nErsteMinute, 480);
    EXPECT_EQ(fenster.m_Einstellungen.nLetzteMinute, 720);
    EXPECT_EQ(fenster.m_Einstellungen.nLetztePeriode, 3);
    EXPECT_EQ(PDlgEinstellWerteAus(fenster, true).nVon, 480);
}

TEST(PDlgBefehlStatus, RemovedItemsPerWindowKindAndMode)
{
    auto entfernt = [](const CPDlgBefehlsLage& lage) {
        std::vector<int> befehle;
        for (int befehl : PDlgPopupBefehle()) {
            if (befehl != 0 && PDlgBefehlStatus(befehl, lage).bEntfernt) befehle.push_back(befehl);
        }
        return befehle;
    };
    CPDlgBefehlsLage lage;
    lage.bBandDa = true;
    EXPECT_TRUE(entfernt(lage).empty());
    lage.bDialog = false;
    EXPECT_EQ(entfernt(lage), (std::vector<int>{31021, 31016, 31010, 31013, 31015, 31012, 31019}));
    lage.bDialog = true;
    lage.bMinuten = true;
    EXPECT_EQ(entfernt(lage), (std::vector<int>{31016, 31018, 31088}));
    lage.bMinuten = false;
    lage.bLight = true;
    EXPECT_EQ(entfernt(lage), std::vector<int>{31088});
    lage.bLight = false;
    lage.bBandDa = false;
    EXPECT_EQ(entfernt(lage), std::vector<int>{31088});

    EXPECT_EQ(PDlgBefehlStatus(31009, lage).nText, 16105);
    EXPECT_EQ(MeldungText(-1610501), "Aktiven Unterricht beibehalten");
}

TEST(PDlgBefehlStatus, PlacingNeedsAFreeCellAndOpenHours)
{
    CPDlgBefehlsLage lage;
    lage.bAendern = true;
    lage.bZelle = true;
    EXPECT_TRUE(PDlgBefehlStatus(31006, lage).bAktiv);
    lage.bZelleUnt = true;
    EXPECT_FALSE(PDlgBefehlStatus(31006, lage).bAktiv);
    lage.bMehrfach = true;
    EXPECT_TRUE(PDlgBefehlStatus(31006, lage).bAktiv);
    lage.bAendern = false;
    EXPECT_FALSE(PDlgBefehlStatus(31006, lage).bAktiv);
    lage.bMinuten = true;
    EXPECT_TRUE(PDlgBefehlStatus(31006, lage).bAktiv);
}

}  // namespace
