#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ansichtseinstellungen_umgebung.h"
#include "grid/ansichtseinstellungen.h"

namespace {

class GridEinstellungenTest : public AnsichtsTest {
protected:
    void SetUp() override
    {
        AnsichtsTest::SetUp();
        m_Store.SetSection("LeView");
    }
    void Schreiben(const std::string& key, const std::string& text) const
    {
        Ansichten().WriteString("LeView", key, text);
    }
    [[nodiscard]] std::string Lesen(const std::string& key) const
    {
        return Ansichten().GetString("leview", key, "<fehlt>");
    }

    CGridEinstellungen m_Store;
};

TEST_F(GridEinstellungenTest, AnEmptySectionGivesOneDefaultSettingWithDefaultValues)
{
    m_Store.LoadCurrent();
    m_Store.LoadPaneHeights();
    m_Store.LoadGridFont();
    m_Store.LoadDruckFont();
    m_Store.LoadDrucker();
    EXPECT_EQ(m_Store.m_nAnzahl, 1);
    EXPECT_EQ(m_Store.m_bKeineListe, 1);
    EXPECT_EQ(m_Store.m_strAktName, "Default");
    EXPECT_EQ(m_Store.m_strAktEintrag, "Default");
    EXPECT_EQ(m_Store.m_nAktNr, 1);
    EXPECT_EQ(m_Store.m_nHoehe1, 100);
    EXPECT_EQ(m_Store.m_nHoehe3, 100);
    EXPECT_EQ(m_Store.m_strGridFont.substr(0, 14), "MS Sans Serif,");
    EXPECT_EQ(m_Store.m_strDruckFont.substr(0, 14), "MS Sans Serif,");
    EXPECT_EQ(m_Store.m_strDrucker, "");
}

TEST_F(GridEinstellungenTest, TheCurrentNumberIsTheLastStoredNameEqualToTheCurrentOne)
{
    Schreiben("AnzSettings", "3");
    Schreiben("ActualSetting", "Kurz");
    Schreiben("Setting1", "Lang");
    Schreiben("Setting2", "Kurz");
    Schreiben("Setting3", "Kurz");
    m_Store.LoadCurrent();
    EXPECT_EQ(m_Store.m_bKeineListe, 0);
    EXPECT_EQ(m_Store.m_nAktNr, 3);
    EXPECT_EQ(m_Store.m_strAktEintrag, "Kurz");

    // A current name that is not among the stored names leaves the number.
    Schreiben("ActualSetting", "Fremd");
    m_Store.m_nAktNr = 2;
    m_Store.LoadCurrent();
    EXPECT_EQ(m_Store.m_nAktNr, 2);
    CGridEinstellungen neu;
    neu.SetSection("LeView");
    neu.LoadCurrent();
    EXPECT_EQ(neu.m_nAktNr, 1);
}

TEST_F(GridEinstellungenTest, ANewSettingIsSavedAndADeletedOneLeavesNoGapAfterCompacting)
{
    m_Store.LoadCurrent();
    m_Store.SaveCurrent();
    for (const std::string name : {"Zwei", "Drei"}) {
        m_Store.m_nAnzahl += 1;
        m_Store.m_nAktNr = m_Store.m_nAnzahl;
        m_Store.m_strAktName = m_Store.m_strAktEintrag = name;
        m_Store.m_nHoehe1 = 40;
        m_Store.SavePaneHeights();
        m_Store.SaveCurrent();
    }
    EXPECT_EQ(Lesen("AnzSettings"), "3");
    EXPECT_EQ(Lesen("ActualSetting"), "Drei");
    EXPECT_EQ(Lesen("HeightPane1Zwei"), "40");

    // The view deletes setting 2.
    m_Store.m_strAktName = m_Store.m_strAktEintrag = "Zwei";
    m_Store.RemoveName(2);
    m_Store.DeletePaneHeights();
    EXPECT_EQ(Lesen("Setting2"), "<fehlt>");
    EXPECT_EQ(Lesen("HeightPane1Zwei"), "<fehlt>");
    m_Store.CompactNames();
    EXPECT_EQ(Lesen("Setting1"), "Default");
    EXPECT_EQ(Lesen("Setting2"), "Drei");
    EXPECT_EQ(Lesen("Setting3"), "<fehlt>");
    EXPECT_EQ(Inhalt().find("Setting3"), std::string::npos);

    m_Store.LoadNames();
    EXPECT_EQ(m_Store.m_aNamen, (std::vector<std::string>{"Default", "Drei"}));
    EXPECT_EQ(m_Store.m_nAnzahl, 2);
}

TEST_F(GridEinstellungenTest, LoadNamesSkipsGapsAndCountsWhatItFound)
{
    Schreiben("AnzSettings", "4");
    Schreiben("Setting1", "A");
    Schreiben("Setting3", "C");
    Schreiben("Setting4", "");
    m_Store.LoadCurrent();
    m_Store.LoadNames();
    EXPECT_EQ(m_Store.m_aNamen, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(m_Store.m_nAnzahl, 2);
}

TEST_F(GridEinstellungenTest, WindowEdgesReplaceOnlyWhatIsStoredAndNotEmpty)
{
    m_Store.m_strAktName = "Klein";
    Schreiben("WIN_LEFTKlein", "15");
    Schreiben("WIN_TOPKlein", "");
    Schreiben("WIN_BOTTOMKlein", "-40x");
    m_Store.LoadWindowRect(CRect{1, 2, 3, 4});
    EXPECT_EQ(m_Store.m_Fenster, (CRect{15, 2, 3, -40}));

    m_Store.m_Fenster = CRect{-5, 10, 700, 500};
    m_Store.SaveWindowRect();
    EXPECT_EQ(Lesen("WIN_LEFTKlein"), "-5");
    EXPECT_EQ(Lesen("WIN_RIGHTKlein"), "700");
    m_Store.LoadWindowRect(CRect{});
    EXPECT_EQ(m_Store.m_Fenster, (CRect{-5, 10, 700, 500}));
    m_Store.DeleteWindowRect();
    m_Store.LoadWindowRect(CRect{1, 2, 3, 4});
    EXPECT_EQ(m_Store.m_Fenster, (CRect{1, 2, 3, 4}));
}

TEST_F(GridEinstellungenTest, ThePrintLayoutAlwaysLoadsAllColumnsAndNoRepeatedFixedColumns)
{
    Schreiben("AnzahlSpaltenDefault", "12");
    Schreiben("FixeSpAufjederSeiteDefault", "1");
    Schreiben("SpaltenBreiteDefault", "7");
    Schreiben("CharSizeXDefault", "");
    Schreiben("CharSizeYDefault", "33");
    Schreiben("RestrictToPageDefault", "1");
    m_Store.LoadPrintLayout();
    EXPECT_EQ(m_Store.m_nAnzahlSpalten, 9999);
    EXPECT_EQ(m_Store.m_bFixeSpAufJederSeite, 0);
    EXPECT_EQ(m_Store.m_nSpaltenBreite, 7);
    EXPECT_EQ(m_Store.m_nCharSizeX, 0);
    EXPECT_EQ(m_Store.m_nCharSizeY, 33);
    EXPECT_EQ(m_Store.m_bRestrictToPage, 1);

    m_Store.m_strAktName = "Quer";
    m_Store.m_nAnzSpaltenWh = 2;
    m_Store.SavePrintLayout();
    EXPECT_EQ(Lesen("AnzSpaltenWhQuer"), "2");
    EXPECT_EQ(Lesen("AnzahlSpaltenQuer"), "9999");
    m_Store.DeletePrintLayout();
    EXPECT_EQ(Lesen("AnzSpaltenWhQuer"), "<fehlt>");
}

TEST_F(GridEinstellungenTest, FontsKeepTheirTextAndGetTheStandardFaceWhenTheyHaveNone)
{
    Schreiben("GridFontDefault", "Arial,0,0,90,");
    Schreiben("DruckFontDefault", "?,0,0,100,");
    m_Store.LoadGridFont();
    m_Store.LoadDruckFont();
    EXPECT_EQ(m_Store.m_strGridFont, "Arial,0,0,90,");
    EXPECT_EQ(m_Store.m_strDruckFont, "MS Sans Serif,0,0,100,");

    m_Store.m_strAktName = "Neu";
    m_Store.SaveGridFont();
    m_Store.m_strDrucker = "1,10,10,10,10,";
    m_Store.SaveDrucker();
    EXPECT_EQ(Lesen("GridFontNeu"), "Arial,0,0,90,");
    EXPECT_EQ(Lesen("DruckerNeu"), "1,10,10,10,10,");
    m_Store.DeleteGridFont();
    m_Store.DeleteDrucker();
    EXPECT_EQ(Lesen("GridFontNeu"), "<fehlt>");
    EXPECT_EQ(Lesen("DruckerNeu"), "<fehlt>");
}

}  // namespace
