// The coupling-line pane's rules without a window: the warnings when it is
// left, the column layout the mask keeps and the drop-down lists.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/landregeln.h"
#include "model/le.h"
#include "support/fixture.h"
#include "views/untlupezeilen.h"

namespace {

CLupeZeile TestZeile(const char* lehrer, const char* fach, const char* klassen, const char* raum, const char* stammraum = "")
{
    CLupeZeile z;
    z[kLupeLehrer] = lehrer;
    z[kLupeFach] = fach;
    z[kLupeKlassen] = klassen;
    z[kLupeRaum] = raum;
    z[kLupeStammraum] = stammraum;
    return z;
}

class UntLupeZeilenTest : public SchulTest {};

TEST_F(UntLupeZeilenTest, LeavingWarnsOfMissingRoomsEqualLinesAndSharedRooms)
{
    struct Fall {
        std::vector<CLupeZeile> zeilen;
        std::vector<int> warnungen;
    };
    ASSERT_NE(fixture::NeuesElement('L', "?"), nullptr);
    ASSERT_NE(fixture::NeuesElement('L', "?-Ma"), nullptr);
    auto* nn = static_cast<CLe*>(fixture::NeuesElement('L', "NN"));
    ASSERT_NE(nn, nullptr);
    nn->m_nLeFlagsA |= CLe::kPlatzhalter;
    const std::vector<Fall> faelle{
        {{TestZeile("Hugo", "DE", "1a", "R101"), TestZeile("Maier", "MA", "1a", "", "R102")}, {}},
        // A teacher without any room; a line without teacher needs none.
        {{TestZeile("Hugo", "DE", "1a", ""), TestZeile("", "MA", "1a", "")}, {61361}},
        // Equal teacher, subject and class.
        {{TestZeile("Hugo", "DE", "1a", "R101"), TestZeile("Hugo(i)", "DE", "1a", "R101")}, {61142}},
        // Placeholders "?" and "?-..." may stand twice.
        {{TestZeile("?", "DE", "1a", "R101"), TestZeile("?", "DE", "1a", "R101")}, {}},
        {{TestZeile("?-Ma", "DE", "1a", "R101"), TestZeile("?-Ma", "DE", "1a", "R101")}, {}},
        {{TestZeile("NN", "DE", "1a", "R101"), TestZeile("NN", "DE", "1a", "R101")}, {}},
        // Two teachers in one room; an empty room is no room.
        {{TestZeile("Hugo", "DE", "1a", "R101"), TestZeile("Maier", "MA", "1b", "R101")}, {61143}},
        {{TestZeile("Hugo", "DE", "1a", "", "R101"), TestZeile("Maier", "MA", "1b", "", "R101")}, {}},
        {{TestZeile("Hugo", "DE", "1a", ""), TestZeile("Hugo", "DE", "1a", ""), TestZeile("Maier", "MA", "1a", "")},
         {61361, 61142}},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(LupeZeilenWarnungen(faelle[i].zeilen), faelle[i].warnungen) << "case " << i;
    }
}

TEST_F(UntLupeZeilenTest, TheLayoutTextsGoBackAndForthAndBadEntriesKeepTheDefaults)
{
    const CLupeLayout leer = LupeLayoutLesen({});
    EXPECT_TRUE(leer.NieGesetzt());
    EXPECT_EQ(leer.position[5], 5);
    EXPECT_TRUE(leer.sichtbar[16]);

    CLupeLayout layout;
    layout.sichtbar[9] = false;
    layout.breite[2] = 1234;
    layout.breite[16] = 9999;  // the widest a text holds
    const std::array<std::string, 3> texte = LupeLayoutTexte(layout);
    EXPECT_EQ(texte[0], "11111111101111111");
    EXPECT_EQ(texte[1].substr(0, 8), "00010203");
    EXPECT_EQ(texte[2].size(), 68U);
    const CLupeLayout gelesen = LupeLayoutLesen(texte);
    EXPECT_FALSE(gelesen.sichtbar[9]);
    EXPECT_EQ(gelesen.breite[2], 1234);
    EXPECT_EQ(gelesen.breite[16], 9999);
    EXPECT_FALSE(gelesen.NieGesetzt());

    // Column 0 stays visible at position 0; letters, short texts and
    // positions outside the columns keep the defaults.
    const CLupeLayout kaputt = LupeLayoutLesen({"0000", "0017xx", "0000xxxx12ab"});
    EXPECT_TRUE(kaputt.sichtbar[0]);
    EXPECT_FALSE(kaputt.sichtbar[3]);
    EXPECT_TRUE(kaputt.sichtbar[4]);
    EXPECT_EQ(kaputt.position[0], 0);
    EXPECT_EQ(kaputt.position[1], 1);  // 17 is no column
    EXPECT_EQ(kaputt.position[2], 2);
    EXPECT_EQ(kaputt.breite[1], 600);
    EXPECT_EQ(kaputt.breite[2], 600);
}

TEST_F(UntLupeZeilenTest, DropDownListsAndChosenNames)
{
    EXPECT_TRUE(LupeAuswahlListe(kLupeLehrer, 'n').empty());
    // A normal lesson has no reasons to choose from.
    EXPECT_TRUE(LupeAuswahlListe(kLupeGrund, 'n').empty());
    EXPECT_EQ(LupeAuswahlName("R101\tRaum 101"), "R101");
    EXPECT_EQ(LupeAuswahlName(" k "), "k");
    // The default rooms: a subject's into the room column, a class's (the
    // first name) and a teacher's into the home-room column.
    EXPECT_EQ(LupeVorgabeRaum(kLupeFach, "SP"), (std::pair<int, std::string>{kLupeRaum, "Turnhalle"}));
    EXPECT_EQ(LupeVorgabeRaum(kLupeKlassen, "1a,1b"), (std::pair<int, std::string>{kLupeStammraum, "R101"}));
    EXPECT_EQ(LupeVorgabeRaum(kLupeLehrer, "Hugo(i)"), (std::pair<int, std::string>{kLupeStammraum, "R102"}));
    EXPECT_EQ(LupeVorgabeRaum(kLupeFach, "MA").first, -1);
    EXPECT_EQ(LupeVorgabeRaum(kLupeRaum, "R101").first, -1);
}

// The lesson code lists of the region's rules: types with their texts, the
// reasons of a line type's category only; fields without codes have none.
TEST_F(UntLupeZeilenTest, LessonCodeListsOfTheRegionsRules)
{
    CreateLandRegeln("DE", "BAY");
    const struct {
        int feld;
        const char* kategorie;
        std::string liste;
    } faelle[] = {
        {18438, " ", "|n\tNormaler Unterricht|k\tK\xc3\xbcrzung|z\tzus\xc3\xa4tzlicher Unterricht"},
        {18439, "z", "|A\tAusgleich anderes Fach|S\tsonstiger Grund|P\tPlusprogramm|T\tTeilung wegen Gruppengr\xc3\xb6\xc3\x9f" "e"},
        {18439, "n", ""},
        {12118, " ", ""},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(UntCodeListe(fall.feld, fall.kategorie), fall.liste) << fall.feld << fall.kategorie;
    EXPECT_EQ(UntCodeListe(18439, "k").substr(0, 29), "|L\tKeine Lehrkraft vorhanden|");
    EXPECT_FALSE(UntCodeListe(18437, " ").empty());
    // The pane's reason column takes the same list.
    EXPECT_EQ(LupeAuswahlListe(kLupeGrund, 'z'), UntCodeListe(18439, "z"));
    CreateLandRegeln("", "");
    EXPECT_TRUE(UntCodeListe(18437, " ").empty());
}

}  // namespace
