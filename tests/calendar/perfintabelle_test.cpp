// The lesson and element tables of the year-period planning without
// widgets: typed cells, the row commands, the drawn texts and colours, the
// element filters, the element sums and the deviation colours.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/anzeigefarben.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinelementtabelle.h"
#include "calendar/perfinschwerpunkt.h"
#include "calendar/perfintabelle.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "perfintestbasis.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

using PerFinTab = CPerFinTabelle;

std::vector<int> PerFinStundenListe(const CPerFinZeile& zeile)
{
    std::vector<int> stunden;
    for (const CPerFinEintrag& e : zeile.m_aEintraege) stunden.push_back(e.m_nStunden);
    return stunden;
}

class PerFinTabelleTest : public PerFinTest {
protected:
    void SetUp() override
    {
        PerFinTest::SetUp();
        Jahr().m_nPerioden = 6;
    }
    static CFensterPerFin& Jahr() { return ThePerFin(CFensterPerFin::kJahr); }
    // Rows of the year planning for lessons of the given weekly hours and
    // teachers.
    std::vector<CPerFinZeile*> Zeilen(std::initializer_list<std::pair<int, CLe*>> unterrichte)
    {
        int nummer = 0;
        for (const auto& [stunden, lehrer] : unterrichte) {
            CUnt& unt = untlisteschule::Neu(++nummer, {m_Schule.k1a}, {lehrer});
            unt.m_nStunden = stunden;
        }
        Jahr().Aufbau();
        Jahr().SetPeriodenAnzahl();
        std::vector<CPerFinZeile*> zeilen;
        for (const auto& zeile : Jahr().Zeilen()) zeilen.push_back(zeile.get());
        return zeilen;
    }
};

}  // namespace

TEST_F(PerFinTabelleTest, TypedCellsSetTotalLimitsBlockSizesAndLetter)
{
    struct Fall {
        int spalte;
        const char* text;
        int gesamt, min, max;
        std::vector<int> bloecke;
        char gruppe;
    };
    // Lesson of 3 weekly hours, 6 periods, total 10 before the edit.
    const Fall faelle[] = {
        {PerFinTab::kSpalteGesamt, "*", 18, 0, 0, {}, ' '},
        {PerFinTab::kSpalteGesamt, "?", 3, 0, 0, {}, ' '},
        {PerFinTab::kSpalteGesamt, "-4", -4, 0, 0, {}, ' '},
        {PerFinTab::kSpalteGesamt, "x", 0, 0, 0, {}, ' '},
        {PerFinTab::kSpalteGrenzen, "4,2", 10, 2, 4, {}, ' '},
        {PerFinTab::kSpalteGrenzen, "3,", 10, 1, 3, {}, ' '},
        {PerFinTab::kSpalteGrenzen, "2/3/2", 10, 2, 3, {2, 3}, ' '},
        {PerFinTab::kSpalteGrenzen, "*", 10, 1, 10, {}, ' '},
        {PerFinTab::kSpalteGrenzen, "?", 10, 10, 10, {}, ' '},
        {PerFinTab::kSpalteGrenzen, "260,1", 10, 1, 4, {}, ' '},  // taken modulo 256
        {PerFinTab::kSpalteGrenzen, "", 10, 0, 0, {}, ' '},
        {PerFinTab::kSpalteKennz, "ab", 10, 0, 0, {}, 'a'},
        {PerFinTab::kSpalteKennz, "a*", 10, 0, 0, {}, ' '},
    };
    CPerFinZeile& zeile = *Zeilen({{3, m_Schule.hugo}}).front();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.text) + " in column " + std::to_string(fall.spalte));
        zeile.m_aBloecke.clear();
        zeile.m_nGesamt = 10;
        zeile.m_cGruppe = 'z';
        zeile.InsertBlock(5);
        zeile.m_nMin = zeile.m_nMax = 5;
        if (fall.spalte == PerFinTab::kSpalteKennz) {
            zeile.m_aBloecke.clear();
            zeile.m_nMin = zeile.m_nMax = 0;
        }
        PerFinTab tabelle(Jahr());
        ASSERT_FALSE(tabelle.BearbeitungAbgelehnt(zeile, fall.spalte));
        EXPECT_TRUE(tabelle.ZelleSetzen(zeile, fall.spalte, fall.text));
        EXPECT_EQ(zeile.m_nGesamt, fall.gesamt);
        if (fall.spalte != PerFinTab::kSpalteGesamt) {
            EXPECT_EQ(zeile.m_nMin, fall.min);
            EXPECT_EQ(zeile.m_nMax, fall.max);
        }
        if (fall.spalte == PerFinTab::kSpalteGrenzen) {
            EXPECT_EQ(zeile.m_aBloecke, fall.bloecke);
        }
        if (fall.spalte == PerFinTab::kSpalteKennz) {
            EXPECT_EQ(zeile.m_cGruppe, fall.gruppe);
        }
    }
}

TEST_F(PerFinTabelleTest, BlockedAndInfoCellsAreRefusedAndSkippedInARange)
{
    CPerFinZeile& zeile = *Zeilen({{3, m_Schule.hugo}}).front();
    zeile.m_nGesamt = 30;
    zeile.m_aEintraege[2].m_nFlags = CPerFinEintrag::kGesperrt;
    PerFinTab tabelle(Jahr());
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kInfoSpalten + 2));
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kSpalteRest));
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kSpalteStudenten));
    EXPECT_FALSE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kInfoSpalten + 5));  // the last period
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kInfoSpalten + 6));   // beyond it

    CPerFinZeile* zeilen[] = {&zeile};
    const int spalten[] = {10, 11, 12, 13};
    EXPECT_TRUE(tabelle.Bearbeiten(zeilen, spalten, "5"));
    EXPECT_EQ(PerFinStundenListe(zeile), (std::vector<int>{5, 5, 0, 5, 0, 0}));
    EXPECT_EQ(zeile.m_nRest, 15);

    // A row out of the planning takes no edits right of the info columns.
    zeile.m_nFlags = CPerFinZeile::kNichtGeplant;
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kSpalteGesamt));
}

TEST_F(PerFinTabelleTest, MarkedPeriodsAndMissingMarks)
{
    PerFinTab tabelle(Jahr());
    int von = -1;
    int bis = -1;
    EXPECT_TRUE(tabelle.PeriodenBereich(3, 11, von, bis));
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 1);
    EXPECT_TRUE(tabelle.PeriodenBereich(15, 15, von, bis));
    EXPECT_EQ(von, 5);
    EXPECT_FALSE(tabelle.PeriodenBereich(3, 9, von, bis));   // no period column marked
    EXPECT_FALSE(tabelle.PeriodenBereich(3, 16, von, bis));  // beyond the last period
    const std::vector<CPerFinZeile*> keine;
    EXPECT_EQ(tabelle.Fixieren(keine, 0, 1), PerFinTab::kKeinUnt);
    EXPECT_EQ(tabelle.Sperren(keine, 0, 1), PerFinTab::kKeinUnt);
    EXPECT_EQ(tabelle.AusPlanung(keine), PerFinTab::kKeinUnt);
    EXPECT_EQ(tabelle.Aufeinander(keine), PerFinTab::kKeinUnt);
}

TEST_F(PerFinTabelleTest, FixBlockAndClearFollowTheFirstEntry)
{
    CPerFinZeile& zeile = *Zeilen({{3, m_Schule.hugo}}).front();
    zeile.m_nGesamt = 18;
    zeile.m_aEintraege[1] = {CPerFinEintrag::kFixiert, 2};
    zeile.m_aEintraege[2] = {0, 3};
    CPerFinZeile* zeilen[] = {&zeile};
    PerFinTab tabelle(Jahr());

    // The first non-empty entry is fixed: every non-empty entry is unfixed.
    ASSERT_EQ(tabelle.Fixieren(zeilen, 0, 3), 0);
    EXPECT_FALSE(zeile.m_aEintraege[1].IstFixiert());
    EXPECT_FALSE(zeile.m_aEintraege[2].IstFixiert());
    tabelle.Fixieren(zeilen, 0, 3);
    EXPECT_TRUE(zeile.m_aEintraege[1].IstFixiert());
    EXPECT_TRUE(zeile.m_aEintraege[2].IstFixiert());
    EXPECT_FALSE(zeile.m_aEintraege[0].IstFixiert());  // empty entries are left alone

    // Block: the fixed mark and the hours go; again: the block goes.
    tabelle.Sperren(zeilen, 2, 3);
    EXPECT_TRUE(zeile.m_aEintraege[2].IstGesperrt());
    EXPECT_FALSE(zeile.m_aEintraege[2].IstFixiert());
    EXPECT_EQ(zeile.m_aEintraege[2].m_nStunden, 0);
    EXPECT_TRUE(zeile.m_aEintraege[3].IstGesperrt());
    tabelle.Sperren(zeilen, 2, 3);
    EXPECT_FALSE(zeile.m_aEintraege[2].IstGesperrt());
    EXPECT_FALSE(zeile.m_aEintraege[3].IstGesperrt());

    // Clear keeps only the fixed hours.
    zeile.m_aEintraege[4].m_nStunden = 4;
    tabelle.Loeschen();
    EXPECT_EQ(PerFinStundenListe(zeile), (std::vector<int>{0, 2, 0, 0, 0, 0}));
}

TEST_F(PerFinTabelleTest, OutOfPlanningAndBackAndConsecutive)
{
    const std::vector<CPerFinZeile*> zeilen = Zeilen({{2, m_Schule.hugo}, {3, m_Schule.maier}});
    zeilen[0]->m_aEintraege[0] = {CPerFinEintrag::kGesperrt, 0};
    PerFinTab tabelle(Jahr());
    ASSERT_EQ(tabelle.AusPlanung(zeilen), 0);
    EXPECT_EQ(zeilen[0]->m_nGesamt, 12);
    EXPECT_EQ(zeilen[1]->m_nGesamt, 18);
    EXPECT_EQ(PerFinStundenListe(*zeilen[0]), std::vector<int>(6, 2));
    for (const CPerFinEintrag& e : zeilen[0]->m_aEintraege) EXPECT_EQ(e.m_nFlags, CPerFinEintrag::kFixiert);

    const CPerFinZeilenBild bild = tabelle.Zeichnen(*zeilen[0], false);
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteGesamt].m_strText, "*");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteGrenzen].m_strText, "*");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kInfoSpalten + 3].m_strText, "2");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kInfoSpalten + 3].m_nHinten, CPerFinZelle::kKnopfFarbe);

    tabelle.AusPlanung(zeilen);
    EXPECT_EQ(zeilen[0]->m_nGesamt, 12);
    EXPECT_EQ(PerFinStundenListe(*zeilen[0]), std::vector<int>(6, 0));
    EXPECT_EQ(zeilen[0]->m_aEintraege[3].m_nFlags, 0);
    EXPECT_EQ(zeilen[0]->m_nRest, 12);

    zeilen[1]->m_nFlags = CPerFinZeile::kAufeinander;
    tabelle.Aufeinander(zeilen);  // the first row decides
    EXPECT_NE(zeilen[0]->m_nFlags & CPerFinZeile::kAufeinander, 0);
    EXPECT_NE(zeilen[1]->m_nFlags & CPerFinZeile::kAufeinander, 0);
    EXPECT_TRUE(tabelle.Zeichnen(*zeilen[0], false).m_bAufeinander);
    tabelle.Aufeinander(zeilen);
    EXPECT_EQ(zeilen[1]->m_nFlags & CPerFinZeile::kAufeinander, 0);
}

TEST_F(PerFinTabelleTest, DrawnRowShowsMarksAndColours)
{
    CPerFinZeile& zeile = *Zeilen({{3, m_Schule.hugo}}).front();
    zeile.m_nGesamt = 7;
    zeile.InsertBlock(2);
    zeile.InsertBlock(4);
    zeile.m_nMin = 2;
    zeile.m_nMax = 4;
    zeile.m_aEintraege[0] = {CPerFinEintrag::kFixiert, 2};
    zeile.m_aEintraege[1] = {0, 3};  // no block size
    zeile.m_aEintraege[2] = {CPerFinEintrag::kGesperrt, 0};
    const CAnzeigeFarben& farben = AnzeigeFarben();
    const CPerFinZeilenBild bild = PerFinTab(Jahr()).Zeichnen(zeile, false);
    ASSERT_EQ(bild.m_aZellen.size(), 16U);
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteUnt].m_strText, "1");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteLe].m_strText, m_Schule.hugo->m_strName);
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteStudenten].m_strText, "-");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteGrenzen].m_strText, "2/4!!");  // 7 is no sum of 2 and 4
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteRest].m_strText, "2");
    EXPECT_EQ(bild.m_aZellen[10].m_strText, "2*");
    EXPECT_EQ(bild.m_aZellen[10].m_nHinten, farben.m_nFixiert);
    EXPECT_EQ(bild.m_aZellen[11].m_strText, "3!!");
    EXPECT_EQ(bild.m_aZellen[11].m_nVorne, farben.m_nWarnText);
    EXPECT_EQ(bild.m_aZellen[12].m_strText, "-");
    EXPECT_EQ(bild.m_aZellen[12].m_nHinten, farben.m_nGesperrt);
    EXPECT_EQ(bild.m_aZellen[13].m_strText, "");
    EXPECT_FALSE(bild.m_bVerborgen);

    // A course over its maximum of students.
    CUnt& unt = *zeile.m_pUnt;
    unt.m_pSchueler = std::make_unique<CUntSchueler>();
    unt.m_pSchueler->m_apStudenten.resize(3);
    unt.m_pSchueler->m_nMaximum = 2;
    unt.m_pSchueler->m_nLeer = CUntSchueler::kMinimumLeer;
    const CPerFinZeilenBild kurs = PerFinTab(Jahr()).Zeichnen(zeile, false);
    EXPECT_EQ(kurs.m_aZellen[PerFinTab::kSpalteStudenten].m_strText, "3!!");
    EXPECT_EQ(kurs.m_aZellen[PerFinTab::kSpalteStudenten].m_nVorne, farben.m_nWarnText);
    unt.m_pSchueler->m_nMaximum = 3;
    EXPECT_EQ(PerFinTab(Jahr()).Zeichnen(zeile, false).m_aZellen[PerFinTab::kSpalteStudenten].m_strText, "3");
}

TEST_F(PerFinTabelleTest, RightSelectionMarksShowsOnlyOrHidesByDisplayMode)
{
    const std::vector<CPerFinZeile*> zeilen = Zeilen({{2, m_Schule.hugo}, {2, m_Schule.maier}, {2, m_Schule.schmidt}});
    Jahr().m_cArt = 'L';
    Jahr().AnzeigeAufbauen();
    std::vector<const CPerFinElement*> gewaehlt;
    for (const auto& element : Jahr().Elemente()) {
        if (element->m_pElement == m_Schule.hugo || element->m_pElement == m_Schule.maier) gewaehlt.push_back(element.get());
    }
    ASSERT_EQ(gewaehlt.size(), 2U);
    PerFinAuswahlSetzen(Jahr(), gewaehlt);
    PerFinTab tabelle(Jahr());
    struct Fall {
        int modus;
        bool auswahl;
        std::vector<bool> verborgen;
    };
    const Fall faelle[] = {
        {1, true, {false, false, true}},
        {2, true, {true, true, false}},
        {0, true, {false, false, false}},
        {1, false, {false, false, false}},  // the check box is off
    };
    for (const Fall& fall : faelle) {
        Jahr().m_nAnzeigeModus = fall.modus;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_EQ(tabelle.Zeichnen(*zeilen[i], fall.auswahl).m_bVerborgen, fall.verborgen[i]) << fall.modus << " row " << i;
        }
    }
    Jahr().m_nAnzeigeModus = 0;
    EXPECT_EQ(tabelle.Zeichnen(*zeilen[0], true).m_aZellen[3].m_nHinten, AnzeigeFarben().m_nAuswahl);
    EXPECT_NE(tabelle.Zeichnen(*zeilen[2], true).m_aZellen[3].m_nHinten, AnzeigeFarben().m_nAuswahl);
}

TEST_F(PerFinTabelleTest, FiltersHideRowsWithoutChosenElements)
{
    const std::vector<CPerFinZeile*> zeilen = Zeilen({{2, m_Schule.hugo}, {2, m_Schule.maier}, {2, m_Schule.hugo}});
    PerFinTab tabelle(Jahr());
    const auto lehrer = tabelle.FilterElemente('L');
    ASSERT_TRUE(lehrer.has_value());
    EXPECT_EQ(*lehrer, (std::vector<CElement*>{m_Schule.hugo, m_Schule.maier}));

    CElement* hugo[] = {m_Schule.hugo};
    EXPECT_EQ(tabelle.FilterAnwenden('L', hugo), 1);
    EXPECT_EQ(zeilen[1]->m_nFilter, PerFinTab::kFilterLe);
    EXPECT_TRUE(tabelle.Zeichnen(*zeilen[1], false).m_bVerborgen);
    EXPECT_EQ(tabelle.FilterElemente('L').value(), (std::vector<CElement*>{m_Schule.hugo}));
    CElement* k1a[] = {m_Schule.k1a};
    EXPECT_EQ(tabelle.FilterAnwenden('K', k1a), 0);
    EXPECT_EQ(zeilen[1]->m_nFilter, PerFinTab::kFilterLe);

    // Students: a lesson without a student list ends the command.
    EXPECT_FALSE(tabelle.FilterElemente('T').has_value());
    EXPECT_FALSE(tabelle.FilterElemente('X').has_value());
    tabelle.FilterLoeschen();
    EXPECT_EQ(zeilen[1]->m_nFilter, 0);
}

TEST(PerFinTabelleZahlTest, NumberOfPeriodsIsClamped)
{
    const std::pair<const char*, int> faelle[] = {{"1", 2}, {"2", 2}, {"52", 52}, {"53", 52}, {"99", 52}, {"abc", 2}, {" 7x", 7}};
    for (const auto& [text, erwartet] : faelle) EXPECT_EQ(PerFinTab::PeriodenZahl(text), erwartet) << text;
}

TEST(PerFinTabelleZahlTest, IdealAndDeviationColours)
{
    EXPECT_EQ(PerFinIdeal(12, 5, CFensterPerFin::kJahr), 2);
    EXPECT_EQ(PerFinIdeal(12, 6, CFensterPerFin::kJahr), 2);
    EXPECT_EQ(PerFinIdeal(13, 2, CFensterPerFin::kJahr), 7);
    EXPECT_EQ(PerFinIdeal(12, 6, CFensterPerFin::kSchwerpunkt), 12);
    using F = CAnzeigeFarben;
    const std::pair<int, std::uint32_t> faelle[] = {
        {7, F::Rgb(255, 160, 160)},  {6, F::Rgb(255, 192, 192)},  {5, F::Rgb(255, 192, 192)}, {4, F::Rgb(255, 224, 224)},
        {3, F::Rgb(255, 224, 224)},  {2, CPerFinZelle::kKeineFarbe}, {-2, CPerFinZelle::kKeineFarbe},
        {-3, F::Rgb(224, 255, 224)}, {-5, F::Rgb(192, 255, 192)}, {-6, F::Rgb(192, 255, 192)}, {-7, F::Rgb(160, 255, 160)},
    };
    for (const auto& [d, farbe] : faelle) EXPECT_EQ(PerFinAbweichungsFarbe(d), farbe) << d;
}

TEST_F(PerFinTabelleTest, ElementRowSumsItsLessonsAndColoursTheDeviation)
{
    const std::vector<CPerFinZeile*> zeilen = Zeilen({{2, m_Schule.hugo}, {2, m_Schule.hugo}, {3, m_Schule.maier}});
    for (CPerFinZeile* zeile : {zeilen[0], zeilen[1]}) {
        zeile->m_nGesamt = 6;
        zeile->m_aEintraege[0].m_nStunden = 2;
    }
    zeilen[2]->m_nGesamt = 18;
    zeilen[2]->m_aEintraege[1].m_nStunden = 10;
    for (CPerFinZeile* zeile : zeilen) zeile->Normalisieren();
    Jahr().m_cArt = 'L';
    Jahr().AnzeigeAufbauen();
    std::vector<CPerFinElementBild> bilder;
    for (const auto& element : Jahr().Elemente()) {
        if (element->m_pElement == m_Schule.hugo || element->m_pElement == m_Schule.maier) {
            bilder.push_back(PerFinElementZeichnen(Jahr(), *element));
        }
    }
    ASSERT_EQ(bilder.size(), 2U);
    const CPerFinElementBild& hugo = bilder[0];
    EXPECT_EQ(hugo.m_aZellen[0].m_strText, m_Schule.hugo->m_strName);
    EXPECT_EQ(hugo.m_aZellen[CPerFinElementBild::kSpalteGesamt].m_strText, "12");
    EXPECT_EQ(hugo.m_aZellen[CPerFinElementBild::kSpalteRest].m_strText, "8");
    EXPECT_EQ(hugo.m_aZellen[CPerFinElementBild::kSpalteIdeal].m_strText, "2");
    EXPECT_EQ(hugo.m_aZellen[4].m_strText, "4");
    EXPECT_EQ(hugo.m_aZellen[4].m_nHinten, AnzeigeFarben().m_nZelle);  // d = 2
    EXPECT_EQ(hugo.m_aZellen[5].m_strText, "");

    const CPerFinElementBild& maier = bilder[1];
    EXPECT_EQ(maier.m_nIdeal, 3);
    EXPECT_EQ(maier.m_aZellen[5].m_strText, "10");
    EXPECT_EQ(maier.m_aZellen[5].m_nHinten, CAnzeigeFarben::Rgb(255, 160, 160));
    EXPECT_EQ(maier.m_aZellen[4].m_nHinten, AnzeigeFarben().m_nZelle);  // empty, uncoloured
}

TEST_F(PerFinTabelleTest, FocusPlanningEditsOnlyTheFocusHours)
{
    untlisteschule::Neu(1, {m_Schule.k1a}, {m_Schule.hugo}).m_nStunden = 4;
    CFensterPerFin& schwerpunkt = ThePerFin(CFensterPerFin::kSchwerpunkt);
    schwerpunkt.m_nPerioden = 3;
    ASSERT_NE(schwerpunkt.GetSchwerpunkt(1, true), nullptr);
    schwerpunkt.m_nAktSchwerpunkt = 1;
    schwerpunkt.Aufbau();
    schwerpunkt.SetPeriodenAnzahl();
    CPerFinZeile& zeile = *schwerpunkt.Zeilen().front();
    zeile.m_nGesamt = 4;
    PerFinTab tabelle(schwerpunkt);
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kSpalteGesamt));
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kInfoSpalten));
    ASSERT_FALSE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kSpalteGrenzen));
    EXPECT_FALSE(tabelle.ZelleSetzen(zeile, PerFinTab::kSpalteGrenzen, "x"));  // no number: skipped
    EXPECT_TRUE(tabelle.ZelleSetzen(zeile, PerFinTab::kSpalteGrenzen, "1"));
    EXPECT_EQ(zeile.m_cGruppe, '1');
    EXPECT_EQ(zeile.m_nMin, 1);

    // A double click marks period 2: it counts total + 1·2, the others 4 - 1.
    tabelle.SchwerpunktPeriodeWechseln(zeile, 1);
    const CPerFinZeilenBild bild = tabelle.Zeichnen(zeile, false);
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kSpalteGrenzen].m_strText, "+1");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kInfoSpalten].m_strText, "3");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kInfoSpalten + 1].m_strText, "6");
    EXPECT_EQ(bild.m_aZellen[PerFinTab::kInfoSpalten + 1].m_nHinten, AnzeigeFarben().m_nFixiert);
    tabelle.SchwerpunktPeriodeWechseln(zeile, 1);  // again: cleared
    EXPECT_EQ(tabelle.Zeichnen(zeile, false).m_aZellen[PerFinTab::kInfoSpalten + 1].m_strText, "4");

    // A row of another focus period is not planned here.
    zeile.m_cGruppe = '2';
    EXPECT_TRUE(tabelle.BearbeitungAbgelehnt(zeile, PerFinTab::kSpalteGrenzen));
    EXPECT_EQ(tabelle.Zeichnen(zeile, false).m_aZellen[PerFinTab::kSpalteGrenzen].m_strText, "*");
}

TEST_F(PerFinTabelleTest, TransferListsEveryFocusPeriodWithTheCurrentCheckedAndFailingOnesDisabled)
{
    CFensterPerFin& schwerpunkt = ThePerFin(CFensterPerFin::kSchwerpunkt);
    CPerFinSchwerpunkt* eins = schwerpunkt.GetSchwerpunkt(1, true);
    CPerFinSchwerpunkt* zwei = schwerpunkt.GetSchwerpunkt(2, true);
    CPerFinSchwerpunkt* drei = schwerpunkt.GetSchwerpunkt(3, true);
    ASSERT_TRUE(eins != nullptr && zwei != nullptr && drei != nullptr);
    eins->m_nZeitraeume = 0;  // nothing to check: usable
    drei->m_nZeitraeume = 0;
    schwerpunkt.m_nAktSchwerpunkt = 1;
    const std::vector<CAuswahlZeile> zeilen = PerFinUebertragZeilen(schwerpunkt);
    ASSERT_EQ(zeilen.size(), 3U);
    EXPECT_EQ(zeilen[0].m_aTexte[0], eins->GetAnzeigeName());
    EXPECT_TRUE(zeilen[0].IsChecked());
    EXPECT_EQ(zeilen[1].m_nDisabled, 1U);  // its slices are missing
    EXPECT_FALSE(zeilen[1].IsChecked());
    EXPECT_FALSE(zeilen[1].m_aTexte[1].empty());
    EXPECT_EQ(zeilen[2].m_nDisabled, 0U);
    EXPECT_FALSE(zeilen[2].IsChecked());  // not the current one
}

TEST_F(PerFinTabelleTest, NewAndDeletedFocusPeriods)
{
    CFensterPerFin& schwerpunkt = ThePerFin(CFensterPerFin::kSchwerpunkt);
    PerFinTab tabelle(schwerpunkt);
    ASSERT_NE(schwerpunkt.GetSchwerpunkt(2, true), nullptr);
    schwerpunkt.m_nAktSchwerpunkt = 2;
    EXPECT_EQ(tabelle.SchwerpunktLoeschbar(), PerFinTab::kSchwerpunktEinzig);
    ASSERT_EQ(tabelle.NeuerSchwerpunkt(), 0);
    EXPECT_EQ(schwerpunkt.m_nAktSchwerpunkt, 1);  // the smallest free number
    for (int i = 3; i <= 8; ++i) ASSERT_EQ(tabelle.NeuerSchwerpunkt(), 0);
    EXPECT_EQ(schwerpunkt.m_nAktSchwerpunkt, 8);  // the eighth is the last allowed
    EXPECT_EQ(tabelle.NeuerSchwerpunkt(), PerFinTab::kSchwerpunktVoll);
    EXPECT_EQ(schwerpunkt.Schwerpunkte().size(), 8U);

    schwerpunkt.m_nAktSchwerpunkt = 1;
    ASSERT_EQ(tabelle.SchwerpunktLoeschbar(), 0);
    tabelle.SchwerpunktLoeschen();
    EXPECT_EQ(schwerpunkt.GetSchwerpunkt(1, false), nullptr);
    EXPECT_EQ(schwerpunkt.m_nAktSchwerpunkt, schwerpunkt.Schwerpunkte().back()->m_nNummer);
    EXPECT_EQ(tabelle.NeuerSchwerpunkt(), 0);
    EXPECT_EQ(schwerpunkt.m_nAktSchwerpunkt, 1);
}
