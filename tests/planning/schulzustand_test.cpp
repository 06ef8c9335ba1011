// What a school keeps of its own: its automatic messages, minute timetable,
// diagnosis, conflict-chain analysis, state code, value settings, country
// rules, fixed-value flag and remembered slot marks. Two schools in one
// process each keep theirs; what the program shares (Light mode, colours)
// is the same whichever school is current.

#include <gtest/gtest.h>

#include <string>

#include "base/anzeigefarben.h"
#include "base/progmodus.h"
#include "base/wertcodes.h"
#include "base/werteinstellungen.h"
#include "model/bundesland.h"
#include "model/landregeln.h"
#include "model/schule.h"
#include "planning/cccfenster.h"
#include "planning/diagfenster.h"
#include "planning/meldungen.h"
#include "planning/minutstp.h"

namespace {

// Sets every per-school value away from its default in the current school.
void SchulWerteSetzen()
{
    TheMeldungen().m_bLaden = 1;
    TheMinutStp().m_nUmstellArt = 2;
    TheDiagFenster().m_nAktiveAnsicht = 2;
    SetBundeslandKz("BAY");
    WertEinstellungen werte;
    werte.m_nDezimalstellen = 1;
    SetWertEinstellungen(werte);
    CreateLandRegeln("DE", "BAY");
    SetWertFix(true);
}

struct SSchulWerte {
    int laden = 0;
    int umstellArt = 0;
    int ansicht = 0;
    std::string bundesland;
    int dezimalstellen = 0;
    bool regeln = false;
    bool wertFix = false;
    const CCccFenster* ccc = nullptr;

    bool operator==(const SSchulWerte&) const = default;
};

SSchulWerte SchulWerte()
{
    return {TheMeldungen().m_bLaden,
            TheMinutStp().m_nUmstellArt,
            TheDiagFenster().m_nAktiveAnsicht,
            GetBundeslandKz(),
            GetWertEinstellungen().m_nDezimalstellen,
            GetLandRegeln() != nullptr,
            IsWertFix(),
            &TheCccFenster()};
}

TEST(SchulZustandTest, EachSchoolKeepsItsOwnAndSharesTheProgramsState)
{
    CSchule erste;
    CSchule zweite;
    SSchulWerte gesetzt;
    {
        CSchulAuswahl auswahl(erste);
        SchulWerteSetzen();
        gesetzt = SchulWerte();
        CProgModus::SetLightModus(true);
        AnzeigeFarben().m_nEntfall = 0x123456;
    }
    {
        CSchulAuswahl auswahl(zweite);
        const SSchulWerte frisch = SchulWerte();
        EXPECT_EQ(frisch.laden, 0);
        EXPECT_EQ(frisch.umstellArt, 0);
        EXPECT_EQ(frisch.ansicht, 1);
        EXPECT_EQ(frisch.bundesland, "");
        EXPECT_EQ(frisch.dezimalstellen, 3);
        EXPECT_FALSE(frisch.regeln);
        EXPECT_FALSE(frisch.wertFix);
        EXPECT_NE(frisch.ccc, gesetzt.ccc);
        EXPECT_TRUE(CProgModus::IsLightModus());
        EXPECT_EQ(AnzeigeFarben().m_nEntfall, 0x123456u);
    }
    {
        CSchulAuswahl auswahl(erste);
        EXPECT_EQ(SchulWerte(), gesetzt);
    }
    CProgModus::SetLightModus(false);
    AnzeigeFarben() = CAnzeigeFarben();
}

}  // namespace
