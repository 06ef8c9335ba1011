// The command "Raum-Optimierung": its refusals, the question of the minute
// timetable and the dialog.

#include <gtest/gtest.h>

#include "document/befehle.h"
#include "app/raumoptbefehl.h"
#include "model/planungszustand.h"
#include "model/untliste.h"
#include "model/zeitrasterschalter.h"
#include "optimiser/optimierung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/untlisteschule.h"

namespace {

class RaumOptBefehlTest : public SchulTest {
protected:
    void TearDown() override
    {
        COptimierung::SetPlanung(0);
        GetZeitrasterSchalter().bMinutenDaten = false;
        SetPlanVorbereitung(0);
        testenv::Meldungen().antwort = IDOK;
        TheUntListe().DeleteAll();
        SchulTest::TearDown();
    }
    // Runs the command; true when the dialog opened.
    static bool Befehl()
    {
        bool offen = false;
        OnRaumOptimierung([&offen] { offen = true; });
        return offen;
    }
    static std::vector<std::string> Texte()
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }
};

TEST_F(RaumOptBefehlTest, TheCommandIsBuilt)
{
    EXPECT_FALSE(IstBefehlOffen(raumopt::kBefehl));
    EXPECT_TRUE(IstBefehlOffen(30189));  // still waiting for its description
}

TEST_F(RaumOptBefehlTest, RefusedWhileTheOptimisationRunsAndWithoutLessons)
{
    untlisteschule::Neu(1, {m_Schule.k1a}).m_nFlags |= CUnt::kIgnoriert;
    EXPECT_FALSE(Befehl());
    EXPECT_EQ(Texte(), std::vector<std::string>{"Kein nicht ignorierter Unterricht vorhanden (Kennzeichen I - Ignore)"});
    testenv::Meldungen().Clear();
    untlisteschule::Neu(2, {m_Schule.k1b});
    COptimierung::SetPlanung(COptimierung::kPlanungLauf);
    EXPECT_FALSE(Befehl());
    EXPECT_EQ(Texte(), std::vector<std::string>{"Optimierung läuft; Verarbeitung nicht möglich."});
    testenv::Meldungen().Clear();
    COptimierung::SetPlanung(0);
    EXPECT_TRUE(Befehl());
    EXPECT_TRUE(Texte().empty());
}

TEST_F(RaumOptBefehlTest, TheMinuteTimetableAsksAndOpensNoDialog)
{
    untlisteschule::Neu(1, {m_Schule.k1a});
    GetZeitrasterSchalter().bMinutenDaten = true;
    SetPlanVorbereitung(2);
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_FALSE(Befehl());
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_EQ(Texte()[0].rfind("Im Status Minuten-Stundenplan wird versucht,", 0), 0U);
    // Cancel changes nothing.
    EXPECT_EQ(GetPlanVorbereitung(), 2);
    testenv::Meldungen().antwort = IDOK;
    EXPECT_FALSE(Befehl());
    EXPECT_EQ(GetPlanVorbereitung(), 0);
}

}  // namespace
