#include "app/benutzerleisten.h"

#include <gtest/gtest.h>

#include "base/inidatei.h"
#include "support/testenv.h"

namespace {

struct SLeiste {
    std::string name;
    std::string buttons;
    std::string sichtbar;
};

// Three stored user toolbars; the middle one has no stored name and no
// visibility.
CIniDatei DreiLeisten()
{
    CIniDatei datei(testenv::FreshDir("benutzerleisten") / "toolbars.ini");
    datei.WriteInt("Toolbars", "AnzUserBars", 3);
    datei.WriteString("TB_USER0", "Name", "Erste");
    datei.WriteString("TB_USER0", "ButtonIds", "35186,");
    datei.WriteString("Toolbars", "TB_USER0", "1");
    datei.WriteString("TB_USER1", "ButtonIds", "35186,30007,");
    datei.WriteString("TB_USER1", "DeletedIds", "30021,");
    datei.WriteString("TB_USER2", "Name", "Dritte");
    datei.WriteString("TB_USER2", "ButtonIds", "35186,0,");
    datei.WriteString("Toolbars", "TB_USER2", "0");
    return datei;
}

SLeiste Gelesen(const CIniDatei& datei, int n)
{
    const std::string key = "TB_USER" + std::to_string(n);
    return {datei.GetString(key, "Name", "-"), datei.GetString(key, "ButtonIds", "-"), datei.GetString("Toolbars", key, "-")};
}

}  // namespace

TEST(Benutzerleisten, DeletingMovesTheLaterToolbarsDownSoNumbersRunFromZero)
{
    struct SFall {
        int geloescht;
        std::vector<std::string> namen;  // the names left, in order
    };
    for (const SFall& fall : {SFall{0, {"TB_USER0", "Dritte"}}, SFall{1, {"Erste", "Dritte"}}, SFall{2, {"Erste", "TB_USER1"}}}) {
        SCOPED_TRACE(fall.geloescht);
        const CIniDatei datei = DreiLeisten();
        BenutzerleisteEntfernen(datei, fall.geloescht, 3);
        EXPECT_EQ(BenutzerleistenZahl(datei), 2);
        for (int n = 0; n < 2; ++n) EXPECT_EQ(BenutzerleisteName(datei, n), fall.namen[static_cast<std::size_t>(n)]);
        // Nothing of the last number is left behind.
        EXPECT_EQ(Gelesen(datei, 2).name, "-");
        EXPECT_EQ(Gelesen(datei, 2).buttons, "-");
        EXPECT_EQ(Gelesen(datei, 2).sichtbar, "-");
    }
    // A moved toolbar takes its buttons and visibility along, and a key it
    // lacks does not stay from the toolbar it replaces.
    const CIniDatei datei = DreiLeisten();
    BenutzerleisteEntfernen(datei, 0, 3);
    EXPECT_EQ(Gelesen(datei, 0).name, "-");
    EXPECT_EQ(Gelesen(datei, 0).buttons, "35186,30007,");
    EXPECT_EQ(datei.GetString("TB_USER0", "DeletedIds", "-"), "30021,");
    EXPECT_EQ(Gelesen(datei, 0).sichtbar, "-");
    EXPECT_EQ(Gelesen(datei, 1).buttons, "35186,0,");
    EXPECT_EQ(Gelesen(datei, 1).sichtbar, "0");
    EXPECT_EQ(datei.GetString("TB_USER1", "DeletedIds", "-"), "-");
}

TEST(Benutzerleisten, NumbersOutsideTheListChangeNothing)
{
    const CIniDatei datei = DreiLeisten();
    BenutzerleisteEntfernen(datei, 3, 3);
    BenutzerleisteEntfernen(datei, -1, 3);
    EXPECT_EQ(BenutzerleistenZahl(datei), 3);
    EXPECT_EQ(BenutzerleisteName(datei, 2), "Dritte");
}

TEST(Benutzerleisten, CountIdsNamesAndProposal)
{
    CIniDatei datei(testenv::FreshDir("benutzerleisten") / "toolbars.ini");
    EXPECT_EQ(BenutzerleistenZahl(datei), 0);
    datei.WriteInt("Toolbars", "AnzUserBars", 12);
    EXPECT_EQ(BenutzerleistenZahl(datei), 10);
    EXPECT_EQ(BenutzerleisteId(0), 59476);
    EXPECT_EQ(BenutzerleisteId(9), 59485);
    EXPECT_FALSE(IstBenutzerleiste(59475));
    EXPECT_TRUE(IstBenutzerleiste(59476));
    EXPECT_TRUE(IstBenutzerleiste(59485));
    EXPECT_FALSE(IstBenutzerleiste(59486));
    EXPECT_EQ(NeueBenutzerleisteName(0), "Benutzerdefiniert0");
    EXPECT_TRUE(BenutzerleisteNameVergeben({"Meine", "Große Leiste"}, "Große Leiste"));
    EXPECT_FALSE(BenutzerleisteNameVergeben({"Meine"}, "meine"));
    EXPECT_FALSE(BenutzerleisteNameVergeben({"Meine"}, ""));
}
