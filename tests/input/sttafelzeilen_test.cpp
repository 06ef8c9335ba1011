// The curriculum view's work on lines and classes, and the blocks of its
// grid print.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/winstil.h"
#include "input/sttafeldruck.h"
#include "input/sttafelzeilen.h"
#include "model/dokumentaenderung.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/listenzeilen.h"
#include "support/testenv.h"

namespace {

int g_nSttGeaendert = 0;

class SttZeilenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        g_nSttGeaendert = 0;
        m_pVorher = SetDokumentGeaendertFn([] { ++g_nSttGeaendert; });
    }
    void TearDown() override
    {
        SetDokumentGeaendertFn(m_pVorher);
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }
    CStTafel& Tafel() { return *m_Schule.ahs; }
    std::vector<std::string> Namen()
    {
        std::vector<std::string> namen;
        for (const CSttFach& z : Tafel().m_aFaecher) namen.push_back(z.m_strFach);
        return namen;
    }
    void Zeilen(std::initializer_list<const char*> namen)
    {
        Tafel().m_aFaecher.clear();
        for (const char* name : namen) {
            CSttFach zeile;
            zeile.m_strFach = name;
            Tafel().m_aFaecher.push_back(zeile);
        }
    }
    DokumentGeaendertFn m_pVorher = nullptr;
};

TEST_F(SttZeilenTest, LineTextsAndTheirParsing)
{
    CSttFach zeile;
    CSttZeilenTexte texte;
    texte.name = "DE";
    texte.wochenstunden = "2,4";
    texte.doppelstunden = "1,2";
    texte.bloecke = "3,4";
    SttTexteInZeile(texte, zeile);
    EXPECT_EQ(zeile.m_nWochenMin, 2);
    EXPECT_EQ(zeile.m_nWochenMax, 4);
    EXPECT_EQ(zeile.m_nFlags & 0x0F, 0);
    EXPECT_EQ(zeile.m_aBloecke, (std::vector<std::uint8_t>{3, 4}));
    const CSttZeilenTexte zurueck = SttZeileTexte(zeile);
    EXPECT_EQ(zurueck.wochenstunden, "2,4");
    EXPECT_EQ(zurueck.doppelstunden, "1,2");
    EXPECT_EQ(zurueck.bloecke, "3,4");

    // Half hours, blank ranges, and an empty block text keeps the sizes.
    texte.wochenstunden = "1.5,3";
    texte.doppelstunden = "";
    texte.bloecke = "";
    SttTexteInZeile(texte, zeile);
    EXPECT_EQ(zeile.m_nWochenMin, 2);
    EXPECT_NE(zeile.m_nFlagI, 0);
    EXPECT_EQ(SttZeileTexte(zeile).wochenstunden, "1.5,3");
    EXPECT_EQ(zeile.m_nFlags & 0x0C, 0x0C);
    EXPECT_EQ(SttZeileTexte(zeile).doppelstunden, "");
    EXPECT_EQ(zeile.m_aBloecke.size(), 2u);
    texte.wochenstunden = "";
    SttTexteInZeile(texte, zeile);
    EXPECT_EQ(zeile.m_nWochenMax, 99);
    EXPECT_EQ(SttZeileTexte(zeile).wochenstunden, "");
}

TEST_F(SttZeilenTest, StatisticsCellText)
{
    struct Fall {
        std::int32_t wert, l, nummer;
        char buchstabe;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0, ""}, {5, 0, 0, 0, "?/?"}, {0, 1, 0, 'B', "L/B"}, {0, 1, 7, 0, "L/? (7)"}, {3, 0, 12, 'K', "?/K (12)"},
    };
    for (const Fall& f : faelle) {
        CSttFach zeile;
        zeile.m_aStatistik = {f.wert, f.l, f.nummer, 0};
        zeile.m_cStatistik = f.buchstabe;
        EXPECT_EQ(SttZeileTexte(zeile).estat, f.text);
    }
    Tafel().m_aFaecher.push_back(CSttFach{});
    Tafel().m_aFaecher[0].m_aStatistik = {1, 1, 2, 3};
    Tafel().m_aFaecher[0].m_cStatistik = 'X';
    EXPECT_EQ(SttEStatLeeren(Tafel(), {0, 5}), 1);
    EXPECT_EQ(SttZeileTexte(Tafel().m_aFaecher[0]).estat, "L/?");
}

TEST_F(SttZeilenTest, KindOfATypedNameAndTheBlockCheck)
{
    m_Schule.ma->m_strFachgruppe = "NAT";
    EXPECT_EQ(SttZeilenArt("DE"), 'F');
    EXPECT_EQ(SttZeilenArt("NAT"), 'G');
    EXPECT_EQ(SttZeilenArt("M*"), 'W');
    EXPECT_EQ(SttZeilenArt("QQ"), 0);
    EXPECT_EQ(SttZeileAnfuegen(Tafel(), "NAT").m_cArt, 'G');
    EXPECT_EQ(SttZeileAnfuegen(Tafel(), "QQ").m_cArt, 'F');
    EXPECT_EQ(g_nSttGeaendert, 2);

    EXPECT_TRUE(SttBlockPruefen("3"));
    EXPECT_TRUE(SttBlockPruefen("2,2"));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_FALSE(SttBlockPruefen("2"));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
}

TEST_F(SttZeilenTest, AssigningAndRemovingClassesMarksTheDocument)
{
    CStTafel* andere = static_cast<CStTafel*>(fixture::NeuesElement('S', "Andere"));
    m_Schule.k2a->m_pStTafel = andere;
    DatenbankRecorder db;
    db.ohneRecht = 232;
    EXPECT_EQ(SttKlassenZuordnen(Tafel(), {m_Schule.k1a}), 0);
    EXPECT_TRUE(SttKlassen(Tafel()).empty());
    db.ohneRecht = 0;
    EXPECT_EQ(SttKlassenZuordnen(Tafel(), {m_Schule.k1a, m_Schule.k2a}), 2);
    EXPECT_EQ(SttKlassen(Tafel()), (std::vector<CKla*>{m_Schule.k1a, m_Schule.k2a}));
    EXPECT_EQ(m_Schule.k2a->m_pStTafel, &Tafel());
    // The class rows' change is found by the session's comparison.
    EXPECT_TRUE(db.auftraege.empty());
    EXPECT_EQ(g_nSttGeaendert, 1);
    // Assigning again changes nothing.
    EXPECT_EQ(SttKlassenZuordnen(Tafel(), {m_Schule.k1a}), 0);
    EXPECT_EQ(SttKlassenEntfernen({m_Schule.k1a, m_Schule.k1b}), 1);
    EXPECT_EQ(SttKlassen(Tafel()), (std::vector<CKla*>{m_Schule.k2a}));
    EXPECT_EQ(g_nSttGeaendert, 2);
}

TEST_F(SttZeilenTest, DeletingPastingAndEditingLines)
{
    Zeilen({"DE", "MA", "SP", "EN"});
    DatenbankRecorder db;
    EXPECT_EQ(SttZeilenLoeschen(Tafel(), {3, 0, 2, 9}), 3);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"MA"}));

    const std::vector<CSttFach> puffer = Tafel().m_aFaecher;
    EXPECT_FALSE(SttEinfuegen(Tafel(), {}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1u);
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDNO;
    Zeilen({"DE", "SP"});
    EXPECT_FALSE(SttEinfuegen(Tafel(), puffer));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"DE", "SP"}));
    testenv::Meldungen().antwort = IDYES;
    EXPECT_TRUE(SttEinfuegen(Tafel(), puffer));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"MA"}));
    // Into an empty curriculum without a question.
    testenv::Meldungen().Clear();
    Tafel().m_aFaecher.clear();
    EXPECT_TRUE(SttEinfuegen(Tafel(), puffer));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    CSttZeilenTexte texte = SttZeileTexte(Tafel().m_aFaecher[0]);
    texte.wochenstunden = "3,3";
    EXPECT_TRUE(SttZeileAendern(Tafel(), 0, texte));
    EXPECT_EQ(Tafel().m_aFaecher[0].m_nWochenMax, 3);
    db.darf = 0;
    texte.wochenstunden = "4,4";
    EXPECT_FALSE(SttZeileAendern(Tafel(), 0, texte));
    EXPECT_EQ(Tafel().m_aFaecher[0].m_nWochenMax, 3);
}

TEST_F(SttZeilenTest, OrderFollowsTheRowsEvenWithEqualNames)
{
    Zeilen({"DE", "MA", "DE", "SP"});
    Tafel().m_aFaecher[2].m_nWochenMin = 7;
    EXPECT_TRUE(SttZeilenOrdnen(Tafel(), {2, 1, 0, 3}));
    EXPECT_EQ(Tafel().m_aFaecher[0].m_nWochenMin, 7);
    EXPECT_FALSE(SttZeilenOrdnen(Tafel(), {0, 0, 1, 2}));

    Zeilen({"A", "B", "C"});
    EXPECT_TRUE(SttZeileVerschieben(Tafel(), 0, 1));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(SttZeileVerschieben(Tafel(), 0, 2));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_TRUE(SttZeileVerschieben(Tafel(), 0, 3));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(SttZeilenTest, LineKindIsSetOnlyWhenTheNameFits)
{
    m_Schule.ma->m_strFachgruppe = "NAT";
    Zeilen({"DE", "NAT"});
    bool geaendert = true;
    EXPECT_FALSE(SttZeilenArtSetzen(Tafel(), 0, 'G', geaendert));
    EXPECT_FALSE(geaendert);
    EXPECT_TRUE(SttZeilenArtSetzen(Tafel(), 0, 'F', geaendert));
    EXPECT_FALSE(geaendert);
    EXPECT_TRUE(SttZeilenArtSetzen(Tafel(), 1, 'G', geaendert));
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(Tafel().m_aFaecher[1].m_cArt, 'G');
    EXPECT_EQ(g_nSttGeaendert, 1);
}

// A grid of the lines DE, MA, the group NAT and the empty row, with the
// classes 1a and 1b.
CSttDruckRaster Raster()
{
    CSttDruckRaster raster;
    raster.zellen = {{"", "Fach", "Wst", "Dopp.Std.", "Block", "E-Stat", "1a", "1b"},
                     {"", "DE", "4,4", "", "", "", "4", "3"},
                     {"", "MA", "5,5", "", "", "", "5", "5"},
                     {"", "NAT", "2,2", "", "", "", "2", "2"},
                     {"*", "", "", "", "", "", "", ""}};
    raster.versteckt = {false, false, false, false, false, true, false, false};
    raster.breite = {250, 500, 500, 500, 500, 500, 500, 500};
    return raster;
}

TEST_F(SttZeilenTest, GridPrintPlan)
{
    m_Schule.ma->m_strFachgruppe = "NAT";
    const auto alle = [](std::string_view) { return true; };
    const CSttDruckRaster raster = Raster();
    const CSttDruckBereich bereich = SttDruckBereich(5, 8, 2, 3, 2, 3);
    EXPECT_EQ(bereich.ersteSpalte, 1);
    EXPECT_EQ(bereich.letzteSpalte, 7);
    EXPECT_EQ(bereich.letzteZeile, 3);
    // Group lines never print; the hidden column is left out; all columns
    // fit one block with the dialog's maximum.
    CSttDruckPlan plan = SttDruckPlanen(raster, bereich, alle, alle, 2, 9999);
    EXPECT_EQ(plan.zeilen, (std::vector<int>{1, 2}));
    ASSERT_EQ(plan.bloecke.size(), 1u);
    EXPECT_EQ(plan.bloecke[0], (std::vector<int>{1, 2, 3, 4, 6, 7}));
    // An unselected class and a narrow column are left out.
    CSttDruckRaster schmal = raster;
    schmal.breite[3] = 10;
    plan = SttDruckPlanen(schmal, bereich, alle, [](std::string_view k) { return k != "1b"; }, 2, 9999);
    EXPECT_EQ(plan.bloecke[0], (std::vector<int>{1, 2, 4, 6}));
    // A small maximum gives several blocks, each with every printed row.
    plan = SttDruckPlanen(raster, bereich, alle, alle, 2, 5);
    EXPECT_EQ(plan.proBlock, 3);
    ASSERT_EQ(plan.bloecke.size(), 2u);
    EXPECT_EQ(plan.bloecke[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(plan.bloecke[1], (std::vector<int>{4, 6, 7}));
    // A selected range prints only that range.
    const CSttDruckBereich teil = SttDruckBereich(5, 8, 2, 1, 2, 2);
    plan = SttDruckPlanen(raster, teil, alle, alle, 2, 9999);
    EXPECT_EQ(plan.zeilen, (std::vector<int>{2}));
    EXPECT_EQ(plan.bloecke[0], (std::vector<int>{1, 2}));
    // Only chosen subjects print.
    plan = SttDruckPlanen(raster, bereich, [](std::string_view f) { return f == "MA"; }, alle, 2, 9999);
    EXPECT_EQ(plan.zeilen, (std::vector<int>{2}));

    // Both reports build on the plan and on the curricula.
    GridDruckLayout werte;
    werte.nBeschriftung = 1;
    CStTafelGridBericht grid("Druck", raster, SttDruckPlanen(raster, bereich, alle, alle, 2, 5), werte);
    grid.Erstellen();
    Zeilen({"DE", "MA"});
    m_Schule.k1a->m_pStTafel = &Tafel();
    werte.nBeschriftung = 2;
    CStTafelListeBericht liste("Druck", werte);
    liste.Erstellen();
    EXPECT_EQ(ListenZeilen(grid, 3), (std::vector<std::string>{"DE|4,4|", "MA|5,5|", "|4|3", "|5|5"}));
    EXPECT_EQ(ListenZeilen(liste, 5), (std::vector<std::string>{"Druck: AHS||||", "DE||||0", "MA||||0"}));
}

}  // namespace
