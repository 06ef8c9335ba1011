// The rules of the two absence dialogs: the settings of the absence and
// event masks, and the absence made from a template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/progmodus.h"
#include "calendar/absenztag.h"
#include "model/absenzgrund.h"
#include "model/vtreinstellungen.h"
#include "substitution/absdialoge.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "support/testenv.h"
#include "kalenderschule.h"

namespace {

class AbsDialogeTest : public KalenderSchulTest {
protected:
    void SetUp() override
    {
        KalenderSchulTest::SetUp();
        krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR", "Krankheit"));
        auto* weg = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "ALT", "Alt"));
        weg->SetGeloescht(true);
        dienst = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "DI", "Dienst"));
    }
    void TearDown() override
    {
        CProgModus::SetLightModus(false);
        TheVtrEinstellungen().m_nOptionen = 0;
        KalenderSchulTest::TearDown();
    }
    CAbsenzGrund* krank = nullptr;
    CAbsenzGrund* dienst = nullptr;
};

TEST_F(AbsDialogeTest, TheReasonListSelectsTheStoredReasonOrAll)
{
    CAbsMaskenWerte werte;
    werte.m_strGrundName = "DI";
    CAbsEinstellungen regeln(werte);
    EXPECT_EQ(regeln.FillGrundCombo(), (std::vector<std::string>{"- Alle -", "KR // Krankheit", "DI // Dienst"}));
    EXPECT_EQ(regeln.GetGrundAuswahl(), 2);

    // A stored short name that no longer exists: "- Alle -".
    werte.m_strGrundName = "ALT";
    regeln.FillGrundCombo();
    EXPECT_EQ(regeln.GetGrundAuswahl(), 0);

    // The choice reaches the values at once.
    regeln.GrundGewaehlt(1);
    EXPECT_EQ(werte.m_pGrund, krank);
    EXPECT_EQ(werte.m_strGrundName, "KR");
    regeln.GrundGewaehlt(0);
    EXPECT_EQ(werte.m_pGrund, nullptr);
    EXPECT_EQ(werte.m_strGrundName, "");

    // An event mask selects its chosen reason and keeps no short name.
    CAbsMaskenWerte va;
    va.m_bVeranstaltungsMaske = true;
    va.m_pGrund = krank;
    CAbsEinstellungen vaRegeln(va);
    vaRegeln.FillGrundCombo();
    EXPECT_EQ(vaRegeln.GetGrundAuswahl(), 1);
    vaRegeln.GrundGewaehlt(2);
    EXPECT_EQ(va.m_pGrund, dienst);
    EXPECT_EQ(va.m_strGrundName, "");
}

TEST_F(AbsDialogeTest, OkSetsTheSpanBitsAndTheCheckBox)
{
    struct Fall {
        std::uint8_t vorher;
        CAbsEinstellungen::Zeitraum zeitraum;
        std::uint8_t nachher;
    };
    for (const Fall fall : {Fall{CAbsMaskenWerte::kTag, CAbsEinstellungen::kZeitraumVonBis, 0},
                            Fall{CAbsMaskenWerte::kWoche, CAbsEinstellungen::kZeitraumTag, CAbsMaskenWerte::kTag},
                            Fall{0, CAbsEinstellungen::kZeitraumWoche, CAbsMaskenWerte::kWoche},
                            Fall{CAbsMaskenWerte::kTag | CAbsMaskenWerte::kWoche | 0x01, CAbsEinstellungen::kZeitraumVonBis, 0x01}}) {
        CAbsMaskenWerte werte;
        werte.m_nFlags = fall.vorher;
        CAbsEinstellungen regeln(werte);
        regeln.OnOK(fall.zeitraum, false);
        EXPECT_EQ(werte.m_nFlags, fall.nachher);
    }
    // The radio shown: day before week before from-to.
    CAbsMaskenWerte beide;
    beide.m_nFlags = CAbsMaskenWerte::kTag | CAbsMaskenWerte::kWoche;
    EXPECT_EQ(CAbsEinstellungen(beide).GetZeitraum(), CAbsEinstellungen::kZeitraumTag);

    // Absence mask: a changed check box shows events and refills.
    CAbsMaskenWerte abs;
    CAbsEinstellungen absRegeln(abs);
    EXPECT_EQ(absRegeln.CheckText(), "Veranstaltungen anzeigen");
    absRegeln.OnOK(CAbsEinstellungen::kZeitraumTag, false);
    EXPECT_FALSE(abs.m_bNeuFuellen);
    absRegeln.OnOK(CAbsEinstellungen::kZeitraumTag, true);
    EXPECT_EQ(abs.m_nFlags2, CAbsMaskenWerte::kVeranstaltungen);
    EXPECT_TRUE(abs.m_bNeuFuellen);

    // Event mask: events always shown, the check box is combined classes.
    CAbsMaskenWerte va;
    va.m_bVeranstaltungsMaske = true;
    CAbsEinstellungen vaRegeln(va);
    EXPECT_EQ(vaRegeln.CheckText(), "Komb. Klassen (2a,2b->2ab)");
    vaRegeln.OnOK(CAbsEinstellungen::kZeitraumVonBis, true);
    EXPECT_EQ(va.m_nFlags2, CAbsMaskenWerte::kVeranstaltungen | CAbsMaskenWerte::kKombiKlassen);
    vaRegeln.OnOK(CAbsEinstellungen::kZeitraumVonBis, false);
    EXPECT_EQ(va.m_nFlags2, CAbsMaskenWerte::kVeranstaltungen);

    // Light mode: no check box, the bit keeps its value.
    CProgModus::SetLightModus(true);
    EXPECT_FALSE(CAbsEinstellungen::CheckSichtbar());
    CAbsMaskenWerte licht;
    licht.m_nFlags2 = CAbsMaskenWerte::kVeranstaltungen;
    CAbsEinstellungen(licht).OnOK(CAbsEinstellungen::kZeitraumTag, false);
    EXPECT_EQ(licht.m_nFlags2, CAbsMaskenWerte::kVeranstaltungen);
    EXPECT_FALSE(licht.m_bNeuFuellen);
}

TEST_F(AbsDialogeTest, GrundAusEintragReadsTheShortName)
{
    struct Fall {
        const char* eintrag;
        CAbsenzGrund* grund;
    };
    for (const Fall fall : {Fall{"KR // Krankheit", krank}, Fall{"DI", dienst}, Fall{" ", nullptr}, Fall{"", nullptr},
                            Fall{"XX // Unbekannt", nullptr}, Fall{" // Krankheit", nullptr}, Fall{"ALT // Alt", nullptr}}) {
        EXPECT_EQ(GrundAusEintrag(fall.eintrag), fall.grund) << fall.eintrag;
    }
}

// A template over three days gives one absence with every period of the
// three days; the absence lists are to refill.
TEST_F(AbsDialogeTest, AbsenzAusVorlageCreatesOneAbsenceOverTheTemplatesDays)
{
    CAbsenz vorlage;
    vorlage.m_pElement = m_Schule.hugo;
    vorlage.m_Von = testenv::Datum(20250303);
    vorlage.m_Bis = testenv::Datum(20250305);
    vorlage.m_pGrund = krank;
    const std::size_t vorher = TheTavero().GetAbsenzen().size();

    CAbsenz& absenz = AbsenzAusVorlage(vorlage, "Kur");
    EXPECT_EQ(TheTavero().GetAbsenzen().size(), vorher + 1);
    EXPECT_EQ(absenz.m_pElement, m_Schule.hugo);
    EXPECT_EQ(absenz.m_Von, vorlage.m_Von);
    EXPECT_EQ(absenz.m_Bis, vorlage.m_Bis);
    EXPECT_EQ(absenz.m_pGrund, krank);
    EXPECT_EQ(absenz.m_strText, "Kur");
    EXPECT_GT(absenz.m_nNummer, 0);
    ASSERT_EQ(absenz.GetTage().size(), 3U);
    for (const auto& tag : absenz.GetTage()) {
        EXPECT_EQ(tag->m_nErsteStunde, 1);
        EXPECT_EQ(tag->m_nLetzteStunde, 8);
    }
    EXPECT_NE(TheVtrEinstellungen().m_nOptionen & CTavero::kAbsenzenNeuFuellen, 0);
    // The template joined no list.
    for (const auto& eintrag : TheTavero().GetAbsenzen()) EXPECT_NE(eintrag.get(), &vorlage);
}

}  // namespace
