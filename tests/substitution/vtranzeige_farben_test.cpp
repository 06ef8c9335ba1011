// The colours of the substitution kinds: the default list, the "0v"
// records written and read, and their step in the window section.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "document/fensterliste.h"
#include "model/vertretungsdatei.h"
#include "substitution/vertretungsdatei.h"
#include "substitution/vtranzeige_farben.h"
#include "support/fixture.h"

namespace {

TEST(VtrFarbenTest, DefaultListHoldsTheKindsInOrderWithoutColours)
{
    const CVtrFarbListe liste = vtranzeige::Standard();
    std::vector<int> arten;
    for (const VtrFarbe& f : liste) {
        arten.push_back(f.nArt);
        EXPECT_FALSE(f.HatFarbe());
    }
    EXPECT_EQ(arten, (std::vector<int>{14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}));
    EXPECT_EQ(vtranzeige::ArtName(14), "Neue Vertretung");
    EXPECT_EQ(vtranzeige::ArtName(5), "Sondereins.");
    EXPECT_EQ(vtranzeige::ArtName(16), "?");
}

TEST(VtrFarbenTest, ChosenBlackIsKeptApartFromNoColour)
{
    EXPECT_EQ(vtranzeige::GewaehlteFarbe(0), 0x010101U);
    EXPECT_EQ(vtranzeige::GewaehlteFarbe(0x0000FF), 0x0000FFU);
}

TEST(VtrFarbenTest, RecordsOfColouredKindsOnly)
{
    struct Fall {
        VtrFarbe farbe;
        std::string satz;
    };
    const std::vector<Fall> faelle{
        {{14, 0x0000FF, 0}, "0v          14,0000FF,000000"},  // red text (COLORREF 0x00BBGGRR)
        {{6, 0, 0x010101}, "0v          6,000000,010101"},    // black background
        {{16, 0xFFFFFF, 0xABCDEF}, "0v          16,FFFFFF,ABCDEF"},
        {{3, 0, 0}, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(vtranzeige::Satz(f.farbe), f.satz) << f.farbe.nArt;
}

TEST(VtrFarbenTest, ReadingTakesColoursOfKnownKindsAndIgnoresOthers)
{
    CVtrFarbListe liste = vtranzeige::Standard();
    vtranzeige::SatzLesen(liste, "0v          14,0000FF,000000");
    vtranzeige::SatzLesen(liste, "0v          6,000000,010101");
    vtranzeige::SatzLesen(liste, "0v          99,123456,654321");  // no such kind
    vtranzeige::SatzLesen(liste, "0v");                               // no kind: 0
    vtranzeige::SatzLesen(liste, "0v          2,00FF00");             // background missing
    CVtrFarbListe erwartet = vtranzeige::Standard();
    erwartet[0] = {14, 0x0000FF, 0};
    erwartet[2] = {2, 0x00FF00, 0};
    erwartet[6] = {6, 0, 0x010101};
    EXPECT_EQ(liste, erwartet);
    // What was read is written again as it stood.
    EXPECT_EQ(vtranzeige::Satz(liste[6]), "0v          6,000000,010101");
}

class VtrFarbenDateiTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pVorher = GetVertretungsDatei();
        VertretungsDateiAnmelden();
    }
    void TearDown() override
    {
        SetVertretungsDatei(m_pVorher);
        SchulTest::TearDown();
    }
    IVertretungsDatei* m_pVorher = nullptr;
};

TEST_F(VtrFarbenDateiTest, WindowSectionWritesTheColoursBeforeTheExamsStepAndReadsThemBack)
{
    TheVtrAnzeige().m_aFarben[1] = {1, 0x0000FF, 0};
    TheVtrAnzeige().m_aFarben[4] = {4, 0, 0x010101};
    std::vector<std::string> farbSaetze;
    int position = 0;
    int farbSchritt = -1;
    CAsciZeilen zeilen;
    while (WriteFensterRecords(position, zeilen)) {
        zeilen.FinishLines();
        for (const std::string& z : zeilen.Zeilen()) {
            if (z.starts_with("0v")) {
                farbSaetze.push_back(z);
                farbSchritt = position;
            }
        }
        zeilen.Zeilen().clear();
    }
    EXPECT_EQ(farbSchritt, 31);
    ASSERT_EQ(farbSaetze, (std::vector<std::string>{"0v          1,0000FF,000000", "0v          4,000000,010101"}));

    TheVtrAnzeige().m_aFarben = vtranzeige::Standard();
    for (const std::string& z : farbSaetze) GetVertretungsDatei()->ReadVtrFarbe(z);
    EXPECT_EQ(TheVtrAnzeige().m_aFarben[1], (VtrFarbe{1, 0x0000FF, 0}));
    EXPECT_EQ(TheVtrAnzeige().m_aFarben[4], (VtrFarbe{4, 0, 0x010101}));
}

}  // namespace
