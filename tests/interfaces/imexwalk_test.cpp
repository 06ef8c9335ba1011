// The walks of the interchange record over the model: what each kind
// yields, what it leaves out, and that the count equals the walk.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/imexsatz.h"
#include "interfaces/imexwalkschule.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/unt.h"
#include "model/untfolg.h"

namespace {

TEST_F(ImExWalkTest, CountEqualsTheWalkOfEveryKind)
{
    struct Fall {
        int art;
        int optionen;
        int anzahl;
        const char* was;
    };
    const Fall faelle[] = {
        {kImExRaum, 0, 3, "deleted room left out"},
        {kImExLehrer, 0, 3, "teacher '.' left out"},
        {kImExKlasse, 0, 3, ""},
        {kImExStudent, 0, 1, ""},
        {kImExLehrbefaehigung, 0, 2, "Hugo's two; a deleted teacher's none"},
        {kImExStTafel, 0, 2, "two curriculum lines"},
        {kImExKurswahl, 0, 1, "one choice"},
        {kImExZeitwunschLehrer, 0, 1, "Maier one slot, Hugo none"},
        {kImExZeitwunschLehrer + 2, 0, 2, "room R102 at two slots"},
        {kImExUntZeile, 0, 4, "lesson 1 per class, 2 and inactive 3; deleted 4 left out"},
        {kImExUntZeile, CImExSatz::kOptListen, 3, "one per coupling line"},
        {kImExUntZeile, CImExSatz::kOptZeileGanz, 3, "one per coupling line"},
        {kImExStunde, 0, 6, "lesson 1 twice per class, 2 and 3 once"},
        {kImExStunde, CImExSatz::kOptErsteZeile, 4, "one per placed period"},
        {kImExStunde, CImExSatz::kOptListen, 4, "lesson 1's line of two classes written whole"},
        {kImExGruppe, 0, 1, "deleted group left out"},
        {kImExAlias, 0, 2, "aliases of two elements"},
        {kImExAlias, CImExSatz::kOptNurKlassenAlias, 2, "class aliases"},
        {kImExFerien, 0, 1, "deleted holiday left out"},
        {kImExZeitraster, 0, 30, "5 days of 6 periods"},
        {kImExAbsenz, 0, 1, "deleted and unnumbered left out"},
        {kImExVertretung, 0, 1, "removed left out"},
        {kImExEreignis, 0, 1, "deleted event left out"},
        {kImExPeriode, 0, 0, "no periods"},
        {kImExUntFolg, 0, 2, "deleted member, deleted and empty sequence left out"},
        {kImExUntFolg, CImExSatz::kOptListen, 1, "one per sequence"},
        {kImExBandBed, 0, 2, "entry of a deleted lesson left out"},
        {kImExKlausur, 0, 1, ""},
        {kImExSchule, 0, 0, "no walk"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " " + f.was);
        CImExSatz satz(f.art, 0);
        satz.AddOptions(f.optionen);
        EXPECT_EQ(satz.Count(), f.anzahl);
        EXPECT_EQ(satz.GetPos(), CImExSatz::kVorAnfang);
        const bool zeilenGanz = f.art == kImExUntZeile && f.optionen != 0;
        if (f.art != kImExSchule && !zeilenGanz) {
            EXPECT_EQ(static_cast<int>(imexwalk::Exportieren(f.art, f.optionen).size()), f.anzahl);
        }
    }
}

TEST_F(ImExWalkTest, SubPositionsNameTheSlotTheLineAndThePlacement)
{
    CImExSatz raum(kImExZeitwunschLehrer + 2, 0);
    std::vector<int> slots;
    while (raum.NextStep() == 0) slots.push_back(raum.GetSub1());
    EXPECT_EQ(slots, (std::vector<int>{3, 7}));

    CImExSatz stunde(kImExStunde, 0);
    std::vector<std::string> positionen;
    while (stunde.NextStep() == 0) {
        positionen.push_back(std::to_string(stunde.GetPos()) + ":" + std::to_string(stunde.GetSub1()) + "," +
                             std::to_string(stunde.GetSub2()) + "," + std::to_string(stunde.GetSub3()));
    }
    EXPECT_EQ(positionen, (std::vector<std::string>{"0:0,0,0", "0:0,0,1", "0:0,1,0", "0:0,1,1", "1:0,0,0", "2:0,0,0"}));
    EXPECT_TRUE(stunde.IsEnd());
    EXPECT_EQ(stunde.NextStep(), 1);
}

TEST_F(ImExWalkTest, ALessonLineWrittenWholeMovesTheWalkOn)
{
    // With option 0x10 the line of classes 1a and 1b is one record "M".
    const std::vector<std::string> saetze = imexwalk::Exportieren(kImExUntZeile, CImExSatz::kOptListen);
    ASSERT_EQ(saetze.size(), 3U);
    EXPECT_NE(saetze[0].find("8=1a,1b"), std::string::npos) << saetze[0];
    EXPECT_NE(saetze[0].find("16=M"), std::string::npos);
    // Without it each class is a record of its own.
    const std::vector<std::string> einzeln = imexwalk::Exportieren(kImExUntZeile);
    ASSERT_EQ(einzeln.size(), 4U);
    EXPECT_NE(einzeln[0].find("8=1a"), std::string::npos);
    EXPECT_NE(einzeln[1].find("8=1b"), std::string::npos);
}

TEST_F(ImExWalkTest, PlacementsInARowAreOneRecordWithOption100)
{
    // Lesson 2 on day 3 in periods 2, 3 and 4.
    m_Zusatz.unt2->m_aStd[1].m_nStunde = 15;
    m_Zusatz.unt2->m_aStd[2].m_nStunde = 16;
    const auto zeilenVon2 = [](int optionen) {
        std::vector<std::string> anzahlen;
        for (const std::string& satz : imexwalk::Exportieren(kImExStunde, optionen)) {
            if (satz.starts_with("0=2|")) anzahlen.push_back(satz.substr(satz.find("|27=") + 4, 1));
        }
        return anzahlen;
    };
    EXPECT_EQ(zeilenVon2(0), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(zeilenVon2(0x100), (std::vector<std::string>{"3"}));
}

TEST_F(ImExWalkTest, EmptyListsEndAtOnce)
{
    TheBandBedingungen().clear();
    TheDaten().m_apUntFolgen.clear();
    for (const int art : {kImExBandBed, kImExUntFolg, kImExPeriode}) {
        CImExSatz satz(art, 0);
        EXPECT_EQ(satz.Count(), 0);
        EXPECT_EQ(satz.NextStep(), 1);
        EXPECT_TRUE(satz.IsEnd());
    }
}

}  // namespace
