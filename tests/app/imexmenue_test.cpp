// The composition of the Import/Export popup's interfaces per menu mode,
// Light mode and school country, and the text line each item shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/befehle.h"
#include "app/imexmenue.h"
#include "app/menues.h"
#include "base/texttabelle.h"
#include "interfaces/austria/austriabefehle.h"
#include "interfaces/germany/germanybefehle.h"
#include "interfaces/other/otherbefehle.h"

namespace {

std::string Text(int befehl, int zeile)
{
    const SBefehl* b = FindeBefehl(befehl);
    return b != nullptr ? LinguaText(b->textRef, zeile) : std::string();
}

std::vector<int> Befehle(const std::vector<SImExMenuPunkt>& punkte)
{
    std::vector<int> ids;
    for (const SImExMenuPunkt& p : punkte) ids.push_back(p.befehl);
    return ids;
}

TEST(ImExMenue, TheTableHolds46RowsWithOneSeparatorAndEveryCommandHasBothTexts)
{
    ASSERT_EQ(ImExMenuTable().size(), 46U);
    int trenner = 0;
    for (const SImExMenuZeile& z : ImExMenuTable()) {
        if (z.befehl == 0) {
            ++trenner;
            continue;
        }
        ASSERT_NE(FindeBefehl(z.befehl), nullptr) << z.befehl;
        EXPECT_FALSE(Text(z.befehl, 1).empty()) << z.befehl;
        EXPECT_FALSE(Text(z.befehl, 3).empty()) << z.befehl;
    }
    EXPECT_EQ(trenner, 1);
    EXPECT_EQ(Text(befehl::kUpisRap, 1), "AT Schul&org. u. Lehrfächerv.");
    EXPECT_EQ(Text(befehl::kBayernDedUD, 3), "Bayern &DedUD");
}

TEST(ImExMenue, ModeFourForAGermanSchoolGivesTheEighteenGermanItemsWithoutPrefix)
{
    const std::vector<SImExMenuPunkt> punkte = BuildImExMenu(imexmenue::kNurLand, false, "DE");
    ASSERT_EQ(punkte.size(), 18U);
    EXPECT_EQ(punkte.front().befehl, befehl::kIbis);
    EXPECT_EQ(punkte.back().befehl, befehl::kRheinlandPfalz);
    for (const SImExMenuPunkt& p : punkte) {
        EXPECT_FALSE(p.IstUntermenue());
        EXPECT_EQ(ImExMenuState(imexmenue::kNurLand, p.befehl), 3);
        EXPECT_NE(Text(p.befehl, 3).substr(0, 3), "DE ") << p.befehl;
    }
    // Without a school country: the arrangement of mode 2.
    for (const char* land : {"", "  "}) {
        const std::vector<SImExMenuPunkt> ohne = BuildImExMenu(imexmenue::kNurLand, false, land);
        EXPECT_EQ(ohne.size(), BuildImExMenu(imexmenue::kProLand, false, "DE").size());
        EXPECT_TRUE(ohne.front().IstUntermenue());
    }
}

TEST(ImExMenue, ModeTwoGroupsTheMarkedEntriesIntoOneSubmenuPerCountry)
{
    const std::vector<SImExMenuPunkt> punkte = BuildImExMenu(imexmenue::kProLand, false, "DE");
    const std::vector<int> oben{0, befehl::kProEco, 0, 0, befehl::kGas, 0, befehl::kGep, befehl::kMagister, befehl::kUnio, 0, befehl::kTimetablingReturns, befehl::kDataset, befehl::kSuedtirolSollplan, befehl::kIstAnbindung, befehl::kEduMaster};
    EXPECT_EQ(Befehle(punkte), oben);
    std::vector<std::string> titel;
    for (const SImExMenuPunkt& p : punkte) {
        if (p.IstUntermenue()) titel.push_back(LinguaText(p.titelText, 1));
    }
    EXPECT_EQ(titel, (std::vector<std::string>{"Österreich", "Schweiz", "Deutschland", "Spanien", "Großbritannien"}));
    EXPECT_EQ(Befehle(punkte[0].kinder), (std::vector<int>{befehl::kUpisRap, befehl::kMdlAbrechnung, befehl::kFremdlehrerMdl, 0, befehl::kJanos, befehl::kPdak, befehl::kSchueSta, befehl::kZeus}));
    EXPECT_TRUE(punkte[0].kinder[3].IstTrenner());
    EXPECT_EQ(punkte[3].kinder.size(), 18U);
    EXPECT_EQ(ImExMenuState(imexmenue::kProLand, befehl::kUpisRap), 3);
    EXPECT_EQ(ImExMenuState(imexmenue::kProLand, befehl::kProEco), 1);
    EXPECT_EQ(ImExMenuState(imexmenue::kProLand, befehl::kExportAltFormat), 1);
    // Any other mode is arranged as 2 with the long texts.
    EXPECT_EQ(Befehle(BuildImExMenu(7, false, "DE")), oben);
    EXPECT_EQ(ImExMenuState(7, befehl::kUpisRap), 1);
}

TEST(ImExMenue, ModeOneListsEveryCommandWithoutTheSeparatorAndLightKeepsItsOwn)
{
    const std::vector<SImExMenuPunkt> alle = BuildImExMenu(imexmenue::kAlle, false, "AT");
    EXPECT_EQ(alle.size(), 45U);
    for (const SImExMenuPunkt& p : alle) EXPECT_GT(p.befehl, 0);
    EXPECT_EQ(ImExMenuState(imexmenue::kAlle, befehl::kUpisRap), 1);

    EXPECT_EQ(BuildImExMenu(imexmenue::kAlle, true, "AT").size(), 22U);
    const std::vector<SImExMenuPunkt> light = BuildImExMenu(imexmenue::kProLand, true, "AT");
    ASSERT_TRUE(light.front().IstUntermenue());
    EXPECT_EQ(Befehle(light.front().kinder), (std::vector<int>{befehl::kMdlAbrechnung, 0, befehl::kJanos, befehl::kPdak, befehl::kSchueSta, befehl::kZeus}));
    EXPECT_EQ(Befehle(BuildImExMenu(imexmenue::kNurLand, true, "DE")), (std::vector<int>{befehl::kBayernDedUD, befehl::kHessenLusd, befehl::kNiedersachsenStabil}));
}

TEST(ImExMenue, TheHeadEndsWithTheSeparatorBeforeTheInterfaces)
{
    const CMenueBaum baum = Hauptmenue(menue::kVoll);
    const auto datei = baum[0].kinder;
    const auto voll = datei[9].kinder;
    const std::size_t kopf = ImExKopfLaenge(voll);
    ASSERT_GT(kopf, 0U);
    EXPECT_EQ(voll[kopf - 1].art, MenuArt::Trenner);
    EXPECT_EQ(voll[kopf].textNr, 13004);
    EXPECT_EQ(ImExKopfLaenge(Hauptmenue(menue::kLight)[0].kinder[6].kinder), 4U);
}

}  // namespace
