// Focus periods: their stored text, the kinds of a lesson's copies, the
// marked slice of a row, the check of the slices, the copies they make and
// remove, the rows' check before a rebuild and the distribution run over
// the current focus period.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datum.h"
#include "calendar/fensterperfin.h"
#include "calendar/perfinschwerpunkt.h"
#include "model/gru.h"
#include "model/periodenverw.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

class SchwerpunktTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250630);
        ThePerFin(1).Reset();
        m_pN = Gruppe("SP1_N");
        m_pA = Gruppe("SP1_A");
        m_pB = Gruppe("SP1_B");
    }
    void TearDown() override
    {
        ThePerFin(1).Reset();
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    static CGru* Gruppe(const std::string& name) { return static_cast<CGru*>(fixture::NeuesElement('G', name)); }
    // Focus period 1 with the groups of SetUp.
    CPerFinSchwerpunkt& Schwerpunkt()
    {
        CPerFinSchwerpunkt& sp = *m_Fenster.GetSchwerpunkt(1, true);
        sp.m_pGruppe = m_pN;
        sp.m_apZeitraeume = {m_pA, m_pB};
        return sp;
    }
    // A lesson of the hours with its row in focus period 1 (focus hours e).
    CPerFinZeile& ZeileMit(int nummer, int stunden, int e)
    {
        CUnt& unt = untlisteschule::Neu(nummer, {m_Schule.k1a}, {m_Schule.hugo}, {m_Schule.ma});
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        CPerFinZeile& zeile = m_Fenster.NeueZeile(&unt);
        zeile.m_nGesamt = stunden;
        Schwerpunkt().SetZeile(zeile, e, 0);
        return zeile;
    }

    CFensterPerFin& m_Fenster = ThePerFin(1);
    CGru* m_pN = nullptr;
    CGru* m_pA = nullptr;
    CGru* m_pB = nullptr;
};

TEST_F(SchwerpunktTest, TheTextNamesNumberSlicesAndGroupsAndDropsUnknownNames)
{
    struct Fall {
        std::string text;
        bool gelesen;
        std::string zurueck;  // the text written again
    };
    const std::vector<Fall> faelle = {
        {"1;2;SP;SP1_N;SP1_A~SP1_B;", true, "1;2;SP;SP1_N;SP1_A~SP1_B;"},
        {"3;2;Fokus;;SP1_B~XX~SP1_A;", true, "3;2;Fokus;;SP1_B~SP1_A;"},
        {"8;3;SP;NIX;;", true, "8;3;SP;;;"},
        {"9;2;SP;SP1_N;SP1_A;", false, ""},
        {"0;2;SP;;;", false, ""},
    };
    for (const Fall& fall : faelle) {
        const auto sp = CPerFinSchwerpunkt::FromText(fall.text);
        ASSERT_EQ(sp != nullptr, fall.gelesen) << fall.text;
        if (sp != nullptr) {
            EXPECT_EQ(sp->GetText(), fall.zurueck) << fall.text;
        }
    }
    // A deleted slice group is left out of the text.
    CPerFinSchwerpunkt& sp = Schwerpunkt();
    m_pB->SetGeloescht(true);
    EXPECT_EQ(sp.GetText(), "1;2;SP;SP1_N;SP1_A;");
    // A new focus period is named "SP" and shown with its number.
    CPerFinSchwerpunkt& neu = *m_Fenster.GetSchwerpunkt(4, true);
    EXPECT_EQ(neu.m_strName, "SP");
    EXPECT_EQ(neu.GetAnzeigeName(), "SP4");
    EXPECT_EQ(neu.m_nZeitraeume, 2);
    EXPECT_EQ(m_Fenster.GetSchwerpunkt(9, true), nullptr);
}

TEST_F(SchwerpunktTest, FocusPeriodsTravelAsSettingsLinesByNumber)
{
    Schwerpunkt();
    m_Fenster.GetSchwerpunkt(5, true)->m_strName = "Proj";
    CAsciZeilen zeilen;
    m_Fenster.WriteRecords(zeilen);
    std::vector<std::string> texte;
    for (const auto& zeile : zeilen.Zeilen()) texte.push_back(zeilen.Dekodieren(zeile));

    m_Fenster.Reset();
    ASSERT_TRUE(m_Fenster.Schwerpunkte().empty());
    for (const std::string& text : texte) m_Fenster.ReadLine(text);
    ASSERT_EQ(m_Fenster.Schwerpunkte().size(), 2U);
    EXPECT_EQ(m_Fenster.GetSchwerpunktText(1), "1;2;SP;SP1_N;SP1_A~SP1_B;");
    EXPECT_EQ(m_Fenster.GetSchwerpunktText(5), "5;2;Proj;;;");
    // A line of number 9 is dropped; a second line of a number replaces it.
    m_Fenster.ReadLine("0Dxx ,\"9;2;SP;;;\",");
    m_Fenster.ReadLine("0Dxx ,\"5;3;Neu;;;\",");
    EXPECT_EQ(m_Fenster.Schwerpunkte().size(), 2U);
    EXPECT_EQ(m_Fenster.GetSchwerpunktText(5), "5;3;Neu;;;");
    // The database texts are the eight numbers in order.
    const std::vector<std::string> db = m_Fenster.GetDbEinstellungTexte();
    ASSERT_EQ(db.size(), 8U);
    EXPECT_EQ(db[0], "1;2;SP;SP1_N;SP1_A~SP1_B;");
    EXPECT_TRUE(db[1].empty());
    m_Fenster.SetDbEinstellungTexte(db);
    EXPECT_EQ(m_Fenster.GetSchwerpunktText(5), "5;3;Neu;;;");
}

TEST_F(SchwerpunktTest, KindOfALessonsCopy)
{
    const CPerFinSchwerpunkt& sp = Schwerpunkt();
    CGru* fremd = Gruppe("Fremd");
    CGru* weg = Gruppe("Weg");
    weg->SetGeloescht(true);
    struct Fall {
        const char* name;
        CGru* gruppe;
        std::vector<CGru*> karte;
        bool geloescht;
        int art;
    };
    const std::vector<Fall> faelle = {
        {"the focus group", m_pN, {}, false, CPerFinSchwerpunkt::kStundenKopie},
        {"a slice", m_pB, {}, false, CPerFinSchwerpunkt::kZeitraumKopie},
        {"a deleted lesson", m_pN, {}, true, CPerFinSchwerpunkt::kKeineKopie},
        {"another group", fremd, {}, false, CPerFinSchwerpunkt::kKeineKopie},
        {"no group", nullptr, {}, false, CPerFinSchwerpunkt::kKeineKopie},
        {"a map of both slices", nullptr, {m_pA, m_pB}, false, CPerFinSchwerpunkt::kZeitraumKopie},
        {"a map with a deleted group", nullptr, {m_pA, weg}, false, CPerFinSchwerpunkt::kZeitraumKopie},
        {"a map with another group", nullptr, {m_pA, fremd}, false, CPerFinSchwerpunkt::kKeineKopie},
        {"a map of one slice", nullptr, {m_pA}, false, CPerFinSchwerpunkt::kKeineKopie},
    };
    for (const Fall& fall : faelle) {
        CUnt unt;
        unt.m_pGru = fall.gruppe;
        if (!fall.karte.empty()) {
            unt.m_GruBereiche.emplace();
            for (CGru* gru : fall.karte) unt.m_GruBereiche->emplace(gru, nullptr);
        }
        if (fall.geloescht) untlisteschule::Loeschen(unt);
        EXPECT_EQ(sp.GetKopieArt(&unt), fall.art) << fall.name;
    }
    EXPECT_EQ(sp.GetKopieArt(nullptr), CPerFinSchwerpunkt::kKeineKopie);
}

TEST_F(SchwerpunktTest, MarkingTheSliceOfARow)
{
    const CPerFinSchwerpunkt& sp = Schwerpunkt();
    CPerFinZeile zeile;
    zeile.SetPeriodenAnzahl(2);
    zeile.m_nGesamt = 4;
    // Rows of another focus period are left alone.
    zeile.m_cGruppe = '2';
    sp.SetZeile(zeile, 2, 0);
    EXPECT_EQ(zeile.m_nMin, 0);
    zeile.m_cGruppe = ' ';
    sp.SetZeile(zeile, 2, 0);
    EXPECT_EQ(zeile.m_cGruppe, '1');
    EXPECT_EQ(zeile.m_nMax, 2);
    EXPECT_TRUE(zeile.IstImSchwerpunkt(1, 0));
    EXPECT_FALSE(zeile.IstImSchwerpunkt(2, 1));

    sp.SetPeriode(0, zeile, 1);
    EXPECT_EQ(sp.GetPeriode(zeile), 1);
    EXPECT_EQ(zeile.GetStunden(1), 1);
    sp.SetPeriode(0, zeile, 0);  // another slice moves the mark
    EXPECT_EQ(sp.GetPeriode(zeile), 0);
    EXPECT_EQ(zeile.GetStunden(1), 0);
    sp.SetPeriode(0, zeile, 0);  // the same slice takes the choice back
    EXPECT_EQ(sp.GetPeriode(zeile), -1);
    // A blocked slice is not marked.
    zeile.m_aEintraege[1].m_nFlags = CPerFinEintrag::kGesperrt;
    sp.SetPeriode(0, zeile, 1);
    EXPECT_EQ(sp.GetPeriode(zeile), -1);
    // Flag 1 clears only the marked slice (or any with -1); flag 2 keeps a
    // fixed mark.
    zeile.m_aEintraege[1].m_nFlags = 0;
    sp.SetPeriode(0, zeile, 1);
    sp.SetPeriode(CPerFinSchwerpunkt::kLoeschen, zeile, 0);
    EXPECT_EQ(sp.GetPeriode(zeile), 1);
    zeile.m_aEintraege[1].m_nFlags = CPerFinEintrag::kFixiert;
    sp.SetPeriode(CPerFinSchwerpunkt::kLoeschen | CPerFinSchwerpunkt::kFixierteLassen, zeile, -1);
    EXPECT_EQ(sp.GetPeriode(zeile), 1);
    sp.SetPeriode(CPerFinSchwerpunkt::kLoeschen, zeile, -1);
    EXPECT_EQ(sp.GetPeriode(zeile), -1);
    EXPECT_FALSE(zeile.m_aEintraege[1].IstFixiert());

    // Taking the row out: with copies the letter stays, the marks go.
    sp.SetPeriode(0, zeile, 0);
    zeile.m_aSchwerpunktNr = {7};
    sp.SetZeile(zeile, 0, 0);
    EXPECT_EQ(zeile.m_cGruppe, '1');
    EXPECT_EQ(sp.GetPeriode(zeile), -1);
    sp.SetZeile(zeile, 0, 1);
    EXPECT_EQ(zeile.m_cGruppe, ' ');
}

TEST_F(SchwerpunktTest, CheckingTheSlices)
{
    CPerFinSchwerpunkt& sp = Schwerpunkt();
    const auto zeitraum = [](CGru* gru, int von, int bis) {
        gru->m_Von = testenv::Datum(von);
        gru->m_Bis = testenv::Datum(bis);
        gru->m_nDatumFlags = 0;
    };
    zeitraum(m_pA, 20240902, 20241011);  // 6 weeks
    zeitraum(m_pB, 20241014, 20241122);  // 6 weeks
    std::string text = "x";
    EXPECT_EQ(sp.PruefeZeitraeume(text), 1);
    EXPECT_TRUE(text.empty());
    zeitraum(m_pB, 20241014, 20241129);  // 7 weeks
    EXPECT_EQ(sp.PruefeZeitraeume(text), 1);
    EXPECT_EQ(text, "Nicht alle Schwerpunktszeiträume haben die selbe Länge (unterschiedliche Wochenzahl)!");
    const std::string fehlt = "Nicht allen Schwerpunktszeiträumen wurde im Kalender ein Zeitbereich zugeordnet!";
    m_pB->SetGeloescht(true);
    EXPECT_EQ(sp.PruefeZeitraeume(text), 0);
    EXPECT_EQ(text, fehlt);
    m_pB->SetGeloescht(false);
    m_pN->SetGeloescht(true);
    EXPECT_EQ(sp.PruefeZeitraeume(text), 0);
    m_pN->SetGeloescht(false);
    // Read with N = 2 but three slice names: three slices, not usable.
    Gruppe("SP1_C");
    const auto gelesen = CPerFinSchwerpunkt::FromText("1;2;SP;SP1_N;SP1_A~SP1_B~SP1_C;");
    ASSERT_EQ(gelesen->m_apZeitraeume.size(), 3U);
    EXPECT_EQ(gelesen->PruefeZeitraeume(text), 0);
    EXPECT_EQ(text, fehlt);
    // Shortening marks the slices beyond N deleted.
    gelesen->KuerzeZeitraeume();
    EXPECT_EQ(gelesen->m_apZeitraeume.size(), 2U);
    EXPECT_TRUE(TheDaten().GetListe('G')->FindByName("SP1_C", CElListe::kNameGeloeschte | CElListe::kNameStill)->IsGeloescht());
}

TEST_F(SchwerpunktTest, ApplyingMakesTheHoursAndSliceCopiesAndRemovingRestoresTheLesson)
{
    CPerFinSchwerpunkt& sp = Schwerpunkt();
    CPerFinZeile& zeile = ZeileMit(10, 4, 2);
    CUnt* unt = zeile.m_pUnt;

    m_Fenster.SchwerpunktAnwenden(sp, false);
    ASSERT_EQ(zeile.m_apSchwerpunkt.size(), 2U);
    CUnt* stunden = zeile.m_apSchwerpunkt[0];
    CUnt* zeitraum = zeile.m_apSchwerpunkt[1];
    EXPECT_EQ(unt->m_nStunden, 2);
    EXPECT_EQ(stunden->m_nStunden, 2);
    EXPECT_EQ(stunden->m_pGru, m_pN);
    EXPECT_EQ(zeitraum->m_nStunden, 4);
    EXPECT_EQ(sp.GetKopieArt(zeitraum), CPerFinSchwerpunkt::kZeitraumKopie);
    ASSERT_TRUE(zeitraum->m_GruBereiche.has_value()) << "no slice chosen: the map of every slice";
    EXPECT_EQ(zeitraum->m_GruBereiche->size(), 2U);
    EXPECT_NE(stunden->m_nFlags & CPerFinSchwerpunkt::kKopieFlag, 0U);
    EXPECT_EQ(zeile.m_aSchwerpunktNr, (std::vector<int>{stunden->m_nNummer, zeitraum->m_nNummer}));
    EXPECT_NE(stunden->m_nNummer, unt->m_nNummer);
    // The copies stand right after the lesson.
    const int position = TheUntListe().IndexOf(unt);
    EXPECT_EQ(TheUntListe().IndexOf(zeitraum), position + 1);
    EXPECT_EQ(TheUntListe().IndexOf(stunden), position + 2);

    // Applying again with slice B chosen keeps the copies and binds the
    // slice copy to B.
    sp.SetPeriode(0, zeile, 1);
    m_Fenster.SchwerpunktAnwenden(sp, false);
    ASSERT_EQ(zeile.m_apSchwerpunkt.size(), 2U);
    EXPECT_EQ(zeile.m_apSchwerpunkt[0], stunden);
    EXPECT_EQ(zeile.m_apSchwerpunkt[1], zeitraum);
    EXPECT_EQ(zeitraum->m_pGru, m_pB);
    EXPECT_FALSE(zeitraum->m_GruBereiche.has_value());
    EXPECT_EQ(unt->m_nStunden, 2);

    m_Fenster.SchwerpunktAnwenden(sp, true);
    EXPECT_EQ(unt->m_nStunden, 4);
    EXPECT_TRUE(stunden->IsGeloescht());
    EXPECT_TRUE(zeitraum->IsGeloescht());
    EXPECT_TRUE(zeile.m_apSchwerpunkt.empty());
    EXPECT_EQ(zeile.m_cGruppe, ' ');
    EXPECT_EQ(zeile.m_nMin, 0);
}

TEST_F(SchwerpunktTest, FocusHoursAboveTheTotalOrWithoutFocusGroupMakeFewerCopies)
{
    CPerFinSchwerpunkt& sp = Schwerpunkt();
    CPerFinZeile& zuViel = ZeileMit(20, 2, 3);
    CPerFinZeile& ohneGruppe = ZeileMit(21, 3, 1);
    sp.m_pGruppe = nullptr;
    m_Fenster.SchwerpunktAnwenden(sp, false);
    EXPECT_TRUE(zuViel.m_apSchwerpunkt.empty());
    EXPECT_EQ(zuViel.m_pUnt->m_nStunden, 2);
    ASSERT_EQ(ohneGruppe.m_apSchwerpunkt.size(), 1U) << "only the slice copy";
    EXPECT_EQ(ohneGruppe.m_apSchwerpunkt[0]->m_nStunden, 2);
    EXPECT_EQ(ohneGruppe.m_pUnt->m_nStunden, 2);
}

TEST_F(SchwerpunktTest, RebuildDetachesRowsWhoseCopiesWentAndMarksTheSliceOfTheSliceCopy)
{
    CPerFinSchwerpunkt& sp = Schwerpunkt();
    m_Fenster.m_nAktSchwerpunkt = 1;
    CPerFinZeile& zeile = ZeileMit(30, 4, 1);
    sp.SetPeriode(0, zeile, 1);
    m_Fenster.SchwerpunktAnwenden(sp, false);
    CUnt& andere = untlisteschule::Neu(131, {m_Schule.k1b});
    andere.m_nStunden = 3;

    m_Fenster.Aufbau();
    // The focus copies get no rows; the focus row keeps its copies and the
    // mark of its slice copy's slice.
    ASSERT_EQ(m_Fenster.Zeilen().size(), 2U);
    const CPerFinZeile& behalten = *m_Fenster.Zeilen()[0];
    EXPECT_EQ(behalten.GetUntNr(), 30);
    EXPECT_EQ(behalten.m_apSchwerpunkt.size(), 2U);
    EXPECT_EQ(sp.GetPeriode(behalten), 1);
    EXPECT_EQ(m_Fenster.Zeilen()[1]->m_nGesamt, 3);
    EXPECT_EQ(m_Fenster.Zeilen()[1]->m_cGruppe, ' ');

    // A deleted copy detaches the row: the rebuild gives the lesson a new
    // row with its weekly hours.
    untlisteschule::Loeschen(*behalten.m_apSchwerpunkt[0]);
    m_Fenster.Aufbau();
    ASSERT_EQ(m_Fenster.Zeilen().size(), 2U);
    EXPECT_TRUE(m_Fenster.Zeilen()[0]->m_apSchwerpunkt.empty());
    EXPECT_EQ(m_Fenster.Zeilen()[0]->m_nGesamt, 3);
    EXPECT_EQ(m_Fenster.Zeilen()[0]->m_cGruppe, ' ');
    // A row without copies whose total differs from its lesson's hours is
    // detached too.
    andere.m_nStunden = 5;
    m_Fenster.Aufbau();
    EXPECT_EQ(m_Fenster.Zeilen()[1]->m_nGesamt, 5);
}

TEST_F(SchwerpunktTest, TheDistributionMarksASliceForTheRowsOfTheCurrentFocusPeriodOnly)
{
    Schwerpunkt();
    m_Fenster.m_nAktSchwerpunkt = 1;
    m_Fenster.m_nPerioden = 2;
    CPerFinZeile& frei = ZeileMit(40, 4, 2);
    CPerFinZeile& gesperrt = ZeileMit(41, 4, 1);
    gesperrt.m_aEintraege[0].m_nFlags = CPerFinEintrag::kGesperrt;
    CPerFinZeile& fixiert = ZeileMit(42, 3, 1);
    m_Fenster.GetSchwerpunkt(1, false)->SetPeriode(0, fixiert, 0);
    fixiert.m_aEintraege[0].m_nFlags = CPerFinEintrag::kFixiert;
    CPerFinZeile& draussen = ZeileMit(43, 5, 0);
    CPerFinZeile& anderer = ZeileMit(44, 2, 0);
    anderer.m_cGruppe = '2';
    anderer.m_nMin = anderer.m_nMax = 1;

    m_Fenster.Verteilen();
    const CPerFinSchwerpunkt& sp = *m_Fenster.GetSchwerpunkt(1, false);
    EXPECT_NE(sp.GetPeriode(frei), -1);
    EXPECT_EQ(frei.m_cGruppe, '1');
    EXPECT_EQ(frei.m_nGesamt, 4) << "the row itself is given back";
    EXPECT_EQ(frei.m_nMin, 2);
    EXPECT_EQ(sp.GetPeriode(gesperrt), 1) << "the blocked slice stays free";
    EXPECT_EQ(sp.GetPeriode(fixiert), 0) << "a fixed mark stays";
    EXPECT_EQ(draussen.m_cGruppe, ' ');
    EXPECT_EQ(draussen.GetStunden(0) + draussen.GetStunden(1), 0);
    EXPECT_EQ(anderer.m_cGruppe, '2');
    EXPECT_EQ(anderer.GetStunden(0) + anderer.GetStunden(1), 0);
    EXPECT_EQ(anderer.m_nGesamt, 2);
}

}  // namespace
