// The school-data window without widgets: loading the general page, the
// choice of country and region, its checks, the apply in its order, and the
// texts of the overview and values pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/landtabelle.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/landregeln.h"
#include "model/schuljahr.h"
#include "model/zeitrasterschalter.h"
#include "settings/schuldaten_allg.h"
#include "settings/schuldaten_werte.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

CDatum SdTag(int ymd) { return DatumFromText(std::to_string(ymd), 4); }

int LandIndexVon(std::string_view code)
{
    for (int i = 0; i < kLandAnzahl; ++i) {
        if (GetLandEntry(i)->code == code) return i;
    }
    return -1;
}

int RegionIndexVon(std::string_view code)
{
    for (int i = 0; i < kStateAnzahl; ++i) {
        if (GetStateEntry(i)->code == code) return i;
    }
    return -1;
}

class SchuldatenTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20230801, 20240731);
        TheDaten().SetLandCode("DE");
        SetBundeslandKz("BAY");
        CreateLandRegeln("DE", "BAY");
    }
    void TearDown() override
    {
        TheDaten().SetLandCode("");
        SetBundeslandKz("");
        CreateLandRegeln("", "");
        TheDaten().m_strSchulart.clear();
        TheDaten().m_strSchulNummer.clear();
        TheDaten().m_bDaenischeWerte = false;
        GetZeitrasterSchalter().bTagesZeiten = false;
        SchulTest::TearDown();
        testenv::SetSchuljahr(0, 0);
    }
    static std::string LetzteMeldung()
    {
        const auto& boxes = testenv::Meldungen().boxes;
        return boxes.empty() ? std::string() : boxes.back().text;
    }
    static CSchuldatenAllg Geladen()
    {
        CSchuldatenAllg seite;
        seite.Laden();
        return seite;
    }
};

TEST_F(SchuldatenTest, ACountryChoiceEmptiesAForeignRegionAndReplacesTheRulesAtOnce)
{
    CSchuldatenAllg seite = Geladen();
    EXPECT_EQ(seite.LandIndex(), LandIndexVon("DE"));
    EXPECT_EQ(seite.RegionIndex(), RegionIndexVon("BAY"));
    EXPECT_EQ(seite.Regionen().size(), 16U);
    ASSERT_NE(GetLandRegeln(), nullptr);

    seite.LandWaehlen(LandIndexVon("AT"));
    EXPECT_EQ(seite.m_strLand, "AT");
    EXPECT_TRUE(seite.m_strRegion.empty());
    EXPECT_EQ(seite.Regionen().size(), 9U);
    // The Austrian rules stand at once, before any apply.
    EXPECT_NE(GetLandRegeln(), nullptr);
    EXPECT_EQ(TheDaten().GetLandCode(), "DE");

    seite.LandWaehlen(LandIndexVon("FR"));
    EXPECT_EQ(GetLandRegeln(), nullptr);
    seite.LandWaehlen(LandIndexVon("DE"));
    seite.RegionWaehlen(RegionIndexVon("NRWE"));
    EXPECT_EQ(seite.m_strRegion, "NRWE");
    // A region of another country is no region of this one.
    seite.RegionWaehlen(RegionIndexVon("W"));
    EXPECT_TRUE(seite.m_strRegion.empty());
    seite.LandWaehlen(-1);
    EXPECT_TRUE(seite.m_strLand.empty());
}

TEST_F(SchuldatenTest, TheChecksRefuseFieldsOutOfRange)
{
    struct SFall {
        int wochenTypen;
        std::string schulart;
        std::string nummer;
        int feld;
    };
    const std::vector<SFall> faelle{
        {1, "AHS", "1234567890", 0},
        {16, "", "", 0},
        {0, "", "", CSchuldatenAllg::kIdWochenTypen},
        {17, "", "", CSchuldatenAllg::kIdWochenTypen},
        {1, "12345678901", "", CSchuldatenAllg::kIdSchulart},
        {1, "", "12345678901", CSchuldatenAllg::kIdSchulNummer},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.wochenTypen) + " " + f.schulart + " " + f.nummer);
        CSchuldatenAllg seite = Geladen();
        seite.LandWaehlen(LandIndexVon("FR"));
        seite.m_nWochenTypen = f.wochenTypen;
        seite.m_strSchulart = f.schulart;
        seite.m_strSchulNummer = f.nummer;
        EXPECT_EQ(seite.Pruefen(), f.feld);
    }
}

TEST_F(SchuldatenTest, ApplyWritesTheModelAndKeepsARefusedYear)
{
    struct SFall {
        int beginn, ende;
        int gesetztBeginn;
        const char* meldung;
    };
    const std::vector<SFall> faelle{
        {20230801, 20230813, 20230801, "Schuljahr zu kurz"},
        {20230801, 20240801, 20230801, "Schuljahr zu lang"},
        {20230901, 20240630, 20230901, ""},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.ende);
        testenv::Meldungen().boxes.clear();
        CSchuldatenAllg seite = Geladen();
        seite.m_Beginn = SdTag(f.beginn);
        seite.m_Ende = SdTag(f.ende);
        seite.m_strSchulart = "HS";
        seite.m_nWochenTypen = 2;
        seite.m_bTageszeiten = true;
        seite.LandWaehlen(LandIndexVon("DK"));
        seite.Anwenden({});
        EXPECT_EQ(LetzteMeldung(), f.meldung);
        EXPECT_EQ(TheSchuljahr().m_Beginn.GetYmd(), f.gesetztBeginn);
        // The rest is applied all the same.
        EXPECT_EQ(TheDaten().m_strSchulart, "HS");
        EXPECT_EQ(TheSchuljahr().m_nWochenTypen, 2);
        EXPECT_EQ(TheDaten().GetLandCode(), "DK");
        EXPECT_TRUE(GetBundeslandKz().empty());
        EXPECT_TRUE(TheDaten().m_bDaenischeWerte);
        EXPECT_TRUE(GetZeitrasterSchalter().bTagesZeiten);
    }
    // One week type is stored as none and shown as one.
    CSchuldatenAllg seite = Geladen();
    EXPECT_EQ(seite.m_nWochenTypen, 2);
    seite.m_nWochenTypen = 1;
    seite.Anwenden({});
    EXPECT_EQ(TheSchuljahr().m_nWochenTypen, 0);
    EXPECT_EQ(Geladen().m_nWochenTypen, 1);
}

TEST_F(SchuldatenTest, AnAustrianYearMovedFarIsAskedAboutAndNeedsTheRight)
{
    TheDaten().SetLandCode("AT");
    SetBundeslandKz("");
    int gefragt = 0;
    CSchuldatenAllg::SRueckfragen fragen;
    fragen.fnNeuesJahrFrage = [&gefragt] {
        ++gefragt;
        return false;
    };
    CSchuldatenAllg seite = Geladen();
    // 181 days later: asked, and Cancel keeps the year.
    seite.m_Beginn = SdTag(20240129);
    seite.m_Ende = SdTag(20240731);
    seite.Anwenden(fragen);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(TheSchuljahr().m_Beginn.GetYmd(), 20230801);
    // 180 days later: not asked; without right 223 the year stays too.
    DatenbankRecorder db;
    db.ohneRecht = 223;
    seite.m_Beginn = SdTag(20240128);
    seite.Anwenden(fragen);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(TheSchuljahr().m_Beginn.GetYmd(), 20230801);
    db.ohneRecht = 0;
    seite.Anwenden(fragen);
    EXPECT_NE(TheSchuljahr().m_Beginn.GetYmd(), 20230801);
    EXPECT_EQ(db.aktionen, std::vector<std::string>{"end 223/0"});
}

TEST_F(SchuldatenTest, OverviewAndValuesTexts)
{
    Liste('R').DeleteAll();
    const auto ueberblick = SchulUeberblickTexte();
    EXPECT_EQ(ueberblick[0], "3 Fächer");
    EXPECT_EQ(ueberblick[1], "3 Klassen");
    EXPECT_EQ(ueberblick[2], "3 Lehrer");
    EXPECT_EQ(ueberblick[3], "0 Räume");

    // Two teachers give the standard weekly target of 20 hours and have no
    // lessons; Schmidt gives no target.
    m_Schule.hugo->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
    m_Schule.maier->m_nLeFlagsB &= static_cast<std::uint8_t>(~CLe::kWochenSollLeer);
    const SSchulWerte werte = SchulWerteRechnen();
    EXPECT_EQ(werte.wert, 0);
    EXPECT_EQ(werte.soll, 2 * 20 * 100000);
    EXPECT_EQ(werte.sollMinusIst, werte.soll);
    const auto texte = SchulWerteTexte();
    EXPECT_EQ(texte[3].substr(texte[3].find(' ') + 1), "Sollstunden aller Lehrer");
    EXPECT_NE(texte[3].find("40.000"), std::string::npos) << texte[3];
    TheDaten().m_bDaenischeWerte = true;
    EXPECT_EQ(SchulWerteTexte()[3], "40.0 Sollstunden aller Lehrer");
}

}  // namespace
