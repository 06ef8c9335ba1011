// The teacher teams list: equal teacher sets in any order make one team,
// a larger set another, single-teacher and deleted lessons none; each
// team's lessons once; the table of teachers and their team numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tageswerte.h"
#include "model/le.h"
#include "report/liste.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/listenzeilen.h"
#include "views/lehrerteamsdruck.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

using koppschule::NeuerUnt;

class LehrerteamsTest : public SchulTest {};

TEST_F(LehrerteamsTest, TeamsIhreUnterrichteUndDieTabelle)
{
    CLe* hugo = m_Schule.hugo;
    CLe* maier = m_Schule.maier;
    CLe* schmidt = m_Schule.schmidt;
    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, hugo}, {m_Schule.de, {m_Schule.k1b}, maier}}, 2);
    NeuerUnt(2, {{m_Schule.ma, {m_Schule.k1a}, maier}, {m_Schule.sp, {m_Schule.k1a}, hugo}}, 3);
    NeuerUnt(3, {{m_Schule.sp, {m_Schule.k2a}, hugo}, {m_Schule.sp, {m_Schule.k2a}, maier},
                 {m_Schule.sp, {m_Schule.k2a}, schmidt}});
    NeuerUnt(4, {{m_Schule.de, {m_Schule.k2a}, hugo}});
    CUnt& geloescht = NeuerUnt(5, {{m_Schule.de, {m_Schule.k2a}, schmidt}, {m_Schule.de, {m_Schule.k2a}, maier}});
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    auto* weg = static_cast<CLe*>(fixture::NeuesElement('L', "Weg"));
    weg->m_nFlags2 |= CElement::kGeloescht;

    // Only teachers with day data get a day-request line: Hugo, whole
    // Monday -2.
    hugo->GetTagesWerteZumAendern()->m_Tag[1] = 2u << (CTagesWerte::kGespeichert + CTagesWerte::kGanzerTag);

    CMask0 def('L', masktyp::kSd);
    CMaske maske(def);
    maske.m_pAktElement = schmidt;
    CListe liste;
    liste.Beginn();
    CLehrerteamsDruck druck(liste, maske);
    druck.LehrerteamsDrucken();

    // (The list drops the trailing blank of each text.)
    const std::vector<std::string> erwartet = {
        // Team 1 (Hugo, Maier): the day-request line of Hugo, then lessons 1 and 2 once.
        "Hugo|-2", "1: 2 / DE,|", "2: 3 / MA, SP,|",
        // Team 2 (Hugo, Maier, Schmidt).
        "Hugo|-2", "3: 1 / SP,|",
        // The table: every teacher that is not deleted.
        "Hugo|1, 2,", "Maier|1, 2,", "Schmidt|2,"};
    EXPECT_EQ(ListenZeilen(liste, 2), erwartet);
    EXPECT_EQ(maske.m_pAktElement, schmidt);
    // The table starts a new section; the team headings name the team.
    EXPECT_EQ(liste.m_zeilen[5]->pGruppe, liste.TeilAt(2).pRumpf.get());
    EXPECT_EQ(liste.TeilAt(2).spaltenGruppen[0]->zellen[0]->strText, "Lehrerteam");
    EXPECT_EQ(liste.TeilAt(1).spaltenGruppen[0]->zellen[0]->strText, "2");
}

TEST_F(LehrerteamsTest, LehrerOhneTeamHatLeereSpalte)
{
    NeuerUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
    CMask0 def('L', masktyp::kSd);
    CMaske maske(def);
    CListe liste;
    liste.Beginn();
    CLehrerteamsDruck(liste, maske).LehrerteamsDrucken();
    EXPECT_EQ(ListenZeilen(liste, 2), (std::vector<std::string>{"Hugo|", "Maier|", "Schmidt|"}));
}

TEST(GleicheLehrer, ReihenfolgeZaehltNicht)
{
    CLe a;
    CLe b;
    CLe c;
    CUnt ab;
    ab.m_apLe = {&a, &b};
    CUnt ba;
    ba.m_apLe = {&b, &a};
    CUnt abc;
    abc.m_apLe = {&a, &b, &c};
    CUnt ac;
    ac.m_apLe = {&a, &c};
    EXPECT_TRUE(HatGleicheLehrer(ab, ba));
    EXPECT_FALSE(HatGleicheLehrer(ab, abc));
    EXPECT_FALSE(HatGleicheLehrer(abc, ab));
    EXPECT_FALSE(HatGleicheLehrer(ab, ac));
}

}  // namespace
