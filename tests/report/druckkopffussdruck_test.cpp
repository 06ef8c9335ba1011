#include "report/druckkopffussdruck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/schriftkontext.h"
#include "base/utf8.h"
#include "model/aktuelleperiode.h"
#include "model/druckkopffuss.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "support/testenv.h"

namespace {

// Every character 10 units wide, lines 20 units high.
CKopfMasse FesteMasse()
{
    return {10, 20, [](std::string_view text) {
                int zeichen = 0;
                for (std::size_t pos = 0; pos < text.size(); ++zeichen) NextUtf8Zeichen(text, pos);
                return zeichen * 10;
            }};
}

// A context that measures like FesteMasse and records what it draws.
class CFesterKontext : public CSchriftKontext {
public:
    [[nodiscard]] bool HatSchriftart(std::string_view) const override { return true; }
    [[nodiscard]] SchriftMetrik Messen(const CSchrift&) const override { return {10, 20, 4, 0, 10, 20}; }
    [[nodiscard]] int TextBreite(const CSchrift&, std::string_view text) const override
    {
        return FesteMasse().textBreite(text);
    }
    void Text(const CSchrift&, CPoint, bool, const CRect& clip, std::uint32_t, std::string_view text) override
    {
        texte.push_back({std::string(text), clip});
    }
    void Fuellen(const CRect&, std::uint32_t) override {}
    void Rahmen(const CRect&, int) override {}
    std::vector<CKopfText> texte;
};

class DruckKopfFussTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::SetSchuljahr(20240901, 20250630);
        TheDruckKopfFuss().SetOptionsText("DFPSUTW");
        m_Druck.m_strProgrammTitel = "Horix";
    }
    void TearDown() override
    {
        ThePeriodenVerw().m_apPerioden.clear();
        SetAktuellePeriode(0);
    }
    static void ZweiPerioden(std::string_view langName)
    {
        auto& perioden = ThePeriodenVerw().m_apPerioden;
        perioden.clear();
        for (const char* name : {"P1", "P2"}) {
            auto periode = std::make_unique<CPeriode>();
            periode->m_strName = name;
            periode->m_strLangName = std::string(langName) + name;
            periode->m_nIndex = static_cast<std::uint8_t>(perioden.size());
            perioden.push_back(std::move(periode));
        }
    }

    CDruckKopfFussDruck m_Druck;
};

TEST_F(DruckKopfFussTest, OptionLettersInTheirOrder)
{
    m_Druck.SetOptionLetters("WTUsSPKFD");
    EXPECT_EQ(m_Druck.GetOptionLetters(), "DFKPSsUTW");
    m_Druck.SetOptionLetters("sW");
    EXPECT_EQ(m_Druck.GetOptionLetters(), "sW");
    EXPECT_TRUE(m_Druck.Option('s'));
    EXPECT_FALSE(m_Druck.Option('S'));
}

TEST_F(DruckKopfFussTest, PageTextFormats)
{
    EXPECT_EQ(m_Druck.GetSeitenText(3), "Seite 3");
    m_Druck.SetSeitenFormat("Seite %3d");
    EXPECT_EQ(m_Druck.GetSeitenText(7), "Seite   7");
    // Only one integer is filled in; other conversions stay text.
    m_Druck.SetSeitenFormat("%s %d %d 100%%");
    EXPECT_EQ(m_Druck.GetSeitenText(5), "%s 5 %d 100%");
    m_Druck.SetSeitenFormat("");
    EXPECT_EQ(m_Druck.GetSeitenText(1), "");
    m_Druck.ResetSeitenFormat();
    EXPECT_EQ(m_Druck.GetSeitenFormat(), "Seite %d");
}

TEST_F(DruckKopfFussTest, DateRangeText)
{
    const int beginn = testenv::Datum(20240901).GetTag();
    const int ende = testenv::Datum(20250630).GetTag();
    const CTageSpanne ganzesJahr{beginn - 3, ende};
    m_Druck.SetZeitraumText(&ganzesJahr);
    EXPECT_EQ(m_Druck.GetZeitraumText(), "");

    const int tag = testenv::Datum(20241007).GetTag();
    const CTageSpanne einTag{tag, tag};
    m_Druck.SetZeitraumText(&einTag);
    EXPECT_EQ(m_Druck.GetZeitraumText(), "7.10.2024");

    const CTageSpanne woche{tag, tag + 4};
    m_Druck.SetZeitraumText(&woche);
    EXPECT_EQ(m_Druck.GetZeitraumText(), "7.10.2024 - 11.10.2024");

    m_Druck.SetZeitraumText(nullptr);
    EXPECT_EQ(m_Druck.GetZeitraumText(), "");
}

TEST_F(DruckKopfFussTest, FooterLineParts)
{
    TheDruckKopfFuss().SetFusszeile("Fuss");
    m_Druck.m_strZusatz = "Extra";
    EXPECT_EQ(m_Druck.GetFusszeile(0), "Fuss");
    EXPECT_EQ(m_Druck.GetFusszeile(CDruckKopfFussDruck::kVolleZeile), "Fuss   Extra");

    // No period text, option P and two periods: the current short name.
    ZweiPerioden("Halbjahr ");
    SetAktuellePeriode(1);
    EXPECT_EQ(m_Druck.GetFusszeile(CDruckKopfFussDruck::kVolleZeile), "P2   Fuss   Extra");

    const int tag = testenv::Datum(20241007).GetTag();
    const CTageSpanne einTag{tag, tag};
    m_Druck.SetZeitraumText(&einTag);
    m_Druck.SetPeriodenText(nullptr);
    EXPECT_EQ(m_Druck.GetFusszeile(CDruckKopfFussDruck::kVolleZeile),
              "Halbjahr P2   7.10.2024   Fuss   Extra");

    m_Druck.SetOptionLetters("");
    EXPECT_EQ(m_Druck.GetFusszeile(CDruckKopfFussDruck::kVolleZeile), "Fuss");
    m_Druck.EndeDruck();
    EXPECT_EQ(m_Druck.GetPeriodenText(), "");
    EXPECT_EQ(m_Druck.GetZeitraumText(), "");
}

TEST_F(DruckKopfFussTest, PeriodTextTakesTheShortNameOfALongName)
{
    m_Druck.SetPeriodenText(nullptr);
    EXPECT_EQ(m_Druck.GetPeriodenText(), "");  // no periods

    ZweiPerioden("Halbjahresende");  // 14 + 2 = 16 characters
    m_Druck.SetPeriodenText(nullptr);
    EXPECT_EQ(m_Druck.GetPeriodenText(), "P1");
    ZweiPerioden("Zweites Hälfte");  // 14 characters with a two-byte one: 16 in all
    m_Druck.SetPeriodenText(nullptr);
    EXPECT_EQ(m_Druck.GetPeriodenText(), "P1");
    ZweiPerioden("Hälfte ");  // 9 characters, 10 bytes
    m_Druck.SetPeriodenText(nullptr);
    EXPECT_EQ(m_Druck.GetPeriodenText(), "Hälfte P1");

    SetAktuellePeriode(5);
    EXPECT_THROW(m_Druck.SetPeriodenText(nullptr), std::invalid_argument);
}

TEST_F(DruckKopfFussTest, HeaderColumnsAreDroppedNeverCut)
{
    CDruckKopfFuss& daten = TheDruckKopfFuss();
    daten.m_nNummer = 7;
    daten.m_strTitel = "  Stundenplan  ";
    daten.m_strGueltig = std::string(80, 'x');
    daten.m_strSchule = "Schule am See";
    daten.m_strSchule2 = "Nord";
    m_Druck.Begin(CSchrift(), 0, 0);
    m_Druck.m_strTitel.clear();

    // Column 1: "Horix" over "  7" (50 wide); column 2 from 70: 70 characters.
    const auto texte = m_Druck.KopfTexte(FesteMasse(), 2000, 4);
    ASSERT_GE(texte.size(), 6U);
    EXPECT_EQ(texte[0], (CKopfText{"Horix", {0, 0, 50, -20}}));
    EXPECT_EQ(texte[1], (CKopfText{"  7", {0, -20, 50, -40}}));
    EXPECT_EQ(texte[2], (CKopfText{"Stundenplan", {70, 0, 770, -20}}));
    EXPECT_EQ(texte[3].text, std::string(70, 'x'));
    EXPECT_EQ(texte[4], (CKopfText{"Schule am See", {790, 0, 920, -20}}));
    EXPECT_EQ(texte[6].rechteck.left, 940);  // date over time
    EXPECT_EQ(texte.back().text, "Seite 4");

    // The school column needs 130 + 20 < 2000 - 790; with 900 it is left
    // out and so is everything after it.
    const auto schmal = m_Druck.KopfTexte(FesteMasse(), 900, 4);
    ASSERT_EQ(schmal.size(), 4U);
    EXPECT_EQ(schmal.back().text, std::string(70, 'x'));

    // Mode flag 1: no page text in the header.
    m_Druck.Begin(CSchrift(), CDruckKopfFussDruck::kSeitenNummerInEcke, 0);
    for (const CKopfText& text : m_Druck.KopfTexte(FesteMasse(), 2000, 4)) EXPECT_NE(text.text, "Seite 4");
}

TEST_F(DruckKopfFussTest, HeaderWithPrintTitleAndCharacterCut)
{
    CDruckKopfFuss& daten = TheDruckKopfFuss();
    daten.m_strTitel = std::string(69, 'a') + "äöü";
    m_Druck.Begin(CSchrift(), 0, 0);
    m_Druck.m_strTitel = "Klassenliste";
    TheDruckKopfFuss().SetOptionsText("TU");
    const auto texte = m_Druck.KopfTexte(FesteMasse(), 5000, 1);
    EXPECT_EQ(texte[2].text, std::string(69, 'a') + "ä");
    // Date and time over the title: "dd.mm.yy  hh:mm".
    const auto titel = std::find_if(texte.begin(), texte.end(),
                                    [](const CKopfText& t) { return t.text == "Klassenliste"; });
    ASSERT_NE(titel, texte.end());
    EXPECT_EQ((titel - 1)->text.size(), 15U);
    EXPECT_EQ((titel - 1)->text.substr(8, 2), "  ");
}

TEST_F(DruckKopfFussTest, PageNumberAtTheCornerAndFooterCentred)
{
    m_Druck.Begin(CSchrift(), CDruckKopfFussDruck::kSeitenNummerInEcke | CDruckKopfFussDruck::kOhneFusszeile, 0);
    CFesterKontext kontext;
    // "Seite 2" is 70 wide; right edge 10 inside 700; top (20 + 40) / 2 above -1000.
    EXPECT_EQ(m_Druck.DrawPageNumber(2, 700, -1000, kontext), (CRect{620, -970, 690, -990}));
    ASSERT_EQ(kontext.texte.size(), 1U);
    EXPECT_EQ(kontext.texte[0].text, "Seite 2");

    TheDruckKopfFuss().SetFusszeile("Fuss");
    m_Druck.DrawFooter(kontext, -900, 700);  // mode flag 2: no footer
    EXPECT_EQ(kontext.texte.size(), 1U);
    m_Druck.Begin(CSchrift(), 0, 0);
    m_Druck.DrawFooter(kontext, -900, 700);
    ASSERT_EQ(kontext.texte.size(), 2U);
    EXPECT_EQ(kontext.texte[1], (CKopfText{"Fuss", {0, -900, 700, -920}}));

    TheDruckKopfFuss().SetOptionsText("");
    EXPECT_EQ(m_Druck.DrawPageNumber(2, 700, -1000, kontext), CRect{});
}

}  // namespace
