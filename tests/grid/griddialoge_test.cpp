#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/einstellungsliste.h"
#include "grid/einstellungsname.h"
#include "grid/farbtabelle.h"
#include "grid/griddrucklayout.h"
#include "support/ansichtseinstellungen_umgebung.h"

namespace {

TEST(EinstellungsName, EveryCharacterIsCheckedNotOnlyTheLast)
{
    struct Fall {
        std::string eingabe;
        std::string ergebnis;
        bool entfernt;
    };
    const std::vector<Fall> faelle = {
        {"Klasse_1-b", "Klasse_1-b", false},
        {"ÄÖÜäöü", "ÄÖÜäöü", false},
        {"Mein Name", "MeinName", true},
        {"a.b", "ab", true},
        {"Straße", "Strae", true},
        {"a/../b", "ab", true},  // nothing that could leave the key
        {"x=y", "xy", true},
        {"", "", false},
    };
    for (const Fall& fall : faelle) {
        bool entfernt = false;
        EXPECT_EQ(EinstellungsNameBereinigen(fall.eingabe, entfernt), fall.ergebnis) << fall.eingabe;
        EXPECT_EQ(entfernt, fall.entfernt) << fall.eingabe;
    }
}

TEST(EinstellungsName, ANameDifferingOnlyInCaseIsTheStoredOne)
{
    const std::vector<std::string> namen = {"Default", "Übersicht", "Kurz"};
    EXPECT_EQ(EinstellungsNameSuchen(namen, "default"), 0);
    EXPECT_EQ(EinstellungsNameSuchen(namen, "üBERSICHT"), 1);
    EXPECT_EQ(EinstellungsNameSuchen(namen, "Kurz2"), -1);
    EXPECT_EQ(EinstellungsNameSuchen(namen, "Kur"), -1);
}

class EinstellungsListeTest : public AnsichtsTest {
protected:
    void Namen(const std::vector<std::string>& namen) const
    {
        for (std::size_t i = 0; i < namen.size(); ++i)
            Ansichten().WriteString("LISTE", "Setting" + std::to_string(i + 1), namen[i]);
    }
};

TEST_F(EinstellungsListeTest, EmptyNamesGiveNoEntryAndTheDefaultsAreProtected)
{
    Namen({"Default", "", "Breit", "DefaultAnfaenger"});
    CEinstellungsListe liste;
    liste.m_strAktName = "Breit";
    liste.LoadList("LISTE", 4);
    ASSERT_EQ(liste.m_nAnzahl, 3);
    EXPECT_TRUE(liste.m_aEintraege[0].bGeschuetzt);
    EXPECT_FALSE(liste.m_aEintraege[1].bGeschuetzt);
    EXPECT_TRUE(liste.m_aEintraege[2].bGeschuetzt);
    EXPECT_EQ(liste.m_aEintraege[1].nNummer, 3);
    EXPECT_EQ(liste.FillGrid(), 1);
    EXPECT_EQ(liste.m_nAnfangsNr, 3);
    EXPECT_FALSE(liste.AnwendenNoetig());
}

TEST_F(EinstellungsListeTest, DeletingPicksTheNextSettingOrThePreviousForTheLast)
{
    Namen({"Default", "A", "B"});
    CEinstellungsListe liste;
    liste.LoadList("LISTE", 3);
    std::string name;
    int nr = 0;
    liste.ZeileWaehlen(0);
    EXPECT_EQ(liste.LoeschPlan(name, nr), CEinstellungsListe::Loeschen::Geschuetzt);
    liste.ZeileWaehlen(1);
    EXPECT_EQ(liste.LoeschPlan(name, nr), CEinstellungsListe::Loeschen::Fragen);
    EXPECT_EQ(name, "B");
    EXPECT_EQ(nr, 2);
    liste.ZeileWaehlen(2);
    EXPECT_EQ(liste.LoeschPlan(name, nr), CEinstellungsListe::Loeschen::Fragen);
    EXPECT_EQ(name, "A");
    EXPECT_EQ(nr, 2);
    EXPECT_FALSE(liste.ZeileWaehlen(3));
    EXPECT_EQ(liste.EintragSuchen("a"), 1);  // saving as "a" saves into "A"
    liste.NeuerEintrag("Neu1");
    liste.NeuerEintrag("Neu2");
    EXPECT_EQ(liste.m_aEintraege[4].nNummer, 5);
    EXPECT_EQ(liste.m_strAktName, "Neu2");
}

TEST(KnopfOrdnung, StoredOrdersAreReadAppliedAndWritten)
{
    const std::vector<int> knoepfe = {32068, 35305, 35307, 35304};
    EXPECT_EQ(KnopfOrdnungAnwenden(knoepfe, KnopfOrdnungLesen("")), knoepfe);
    EXPECT_EQ(KnopfOrdnungAnwenden(knoepfe, KnopfOrdnungLesen("35304,0,32068,")),
              (std::vector<int>{35304, 0, 32068}));
    EXPECT_EQ(KnopfOrdnungLesen("1,2,3"), (std::vector<int>{1, 2}));  // a rest without comma is ignored
    std::string lang;
    for (int i = 0; i < 60; ++i) lang += std::to_string(i) + ",";
    EXPECT_EQ(KnopfOrdnungLesen(lang).size(), 50u);
    EXPECT_EQ(KnopfOrdnungText({35304, 0, 32068}), "35304,0,32068,");
}

TEST(GridDruckLayout, ColumnsThatFitTheWidthAndAZeroCharacterWidth)
{
    EXPECT_EQ(GridDruckMaxSpalten(2000, 20, 0, 10), 6);
    EXPECT_EQ(GridDruckMaxSpalten(2000, 20, 7, 10), 9);
    EXPECT_EQ(GridDruckMaxSpalten(2000, 0, 0, 10), 0);
    EXPECT_EQ(GridDruckMaxSpalten(2000, 20, -3, 10), 0);
    GridDruckLayout layout;
    layout.nAnzahlSpalten = 0;
    layout.nSpaltenBreite = -1;
    DruckLayoutBereinigen(layout, 1);
    EXPECT_EQ(layout.nAnzahlSpalten, 10);
    EXPECT_EQ(layout.nSpaltenBreite, 0);
}

class FarbTabelleTest : public AnsichtsTest {};

TEST_F(FarbTabelleTest, PresetsStoredColoursAndTheirLimits)
{
    {
        const CFarbTabelle tabelle = CFarbTabelle::Zeitwunsch(25);
        EXPECT_EQ(tabelle.GetAnzahl(), 20);
    }
    CFarbTabelle zeitwunsch = CFarbTabelle::Zeitwunsch();
    EXPECT_EQ(zeitwunsch.GetFarbe(0), 0x2E2EFFu);
    EXPECT_EQ(zeitwunsch.GetFarbe(6), 0xC3FFC3u);
    zeitwunsch.Save();
    EXPECT_EQ(Ansichten().GetString("FarbenDerZeitwuensche", "Color6", ""), std::to_string(0xC3FFC3));
    EXPECT_EQ(Ansichten().GetString("FarbenDerZeitwuensche", "Color7", "<fehlt>"), "<fehlt>");

    Ansichten().WriteString("FarbenDesSjKalenders", "Color1", "255");
    CFarbTabelle kalender = CFarbTabelle::Kalender();
    EXPECT_EQ(kalender.GetFarbe(1), 0xFFu);
    EXPECT_EQ(kalender.GetFarbe(19), 0x4B7F4Bu);
    kalender.SetDefaults();
    kalender.Verwerfen();
    EXPECT_EQ(kalender.GetFarbe(1), 0xFFu);
    kalender.SetDefaults();
    kalender.Uebernehmen();
    EXPECT_EQ(kalender.GetFarbe(1), 0x0080FFu);
}

}  // namespace
