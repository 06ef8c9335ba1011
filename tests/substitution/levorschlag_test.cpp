// The teacher proposals of the stand-by planning and of the break
// supervision on the small school (5 days of 6 periods): who is proposed,
// in which order, with which texts and colour flags.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/fa.h"
#include "model/gang.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/untliste.h"
#include "substitution/bereitschaften.h"
#include "substitution/levorschlag.h"
#include "substitution/padaten.h"
#include "substitution/paplan.h"
#include "support/fixture.h"
#include "support/paaufsicht.h"
#include "support/stpelschule.h"
#include "support/testenv.h"

namespace {

constexpr int VsSlot(int tag, int periode) { return (tag - 1) * 6 + periode; }

// The first `spalten` texts of every row.
std::vector<std::vector<std::string>> VsTexte(const CLeVorschlagListe& liste, std::size_t spalten)
{
    std::vector<std::vector<std::string>> texte;
    for (const CLeVorschlagZeile& zeile : liste.aZeilen)
        texte.emplace_back(zeile.aTexte.begin(), zeile.aTexte.begin() + static_cast<std::ptrdiff_t>(spalten));
    return texte;
}

class LeVorschlagTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testpa::SlotsDimensionieren(m_Schule);
        ber().Reset();
        ThePaDaten().Reset();
    }
    void TearDown() override
    {
        ber().Reset();
        ThePaDaten().Reset();
        ThePaPlan().m_pAktGang = nullptr;
        ThePaPlan().m_pAktLehrer = nullptr;
        ThePaPlan().m_cArt = CPaPlan::kLehrer;
        SchulTest::TearDown();
    }
    static CBereitschaften& ber() { return TheBereitschaften(); }

    // A one-period lesson of the teacher at a slot, in a room when given.
    void Stunde(CLe* lehrer, int slot, CRaum* raum = nullptr) { testpa::Stunde(m_Unterrichte, m_Schule, lehrer, raum, slot); }

    // A one-period lesson of the lesson list at a slot (the stand-by rows
    // mark the placed lessons of the list).
    static void ListenStunde(CLe* lehrer, int slot)
    {
        CUnt& unt = *TheUntListe().Add(std::make_unique<CUnt>());
        unt.m_nStunden = 1;
        unt.m_aStd.resize(3);
        unt.m_apLe.push_back(lehrer);
        lehrer->m_apUnterrichte.push_back(&unt);
        CKoppZeile zeile;
        zeile.m_nLeIndex = 1;
        unt.m_aKoppZeilen.push_back(zeile);
        stpelschule::Unterrichte::Platziere(unt, 0, slot, {lehrer});
    }

    stpelschule::Unterrichte m_Unterrichte;
};

TEST_F(LeVorschlagTest, StandByProposalsRateLikeTheAssignmentWithTheWeeksDutiesCounted)
{
    // Monday period 2: Maier sits between two lessons ('0'), Hugo is one
    // period from his lesson ('1'), Schmidt teaches.
    ListenStunde(m_Schule.hugo, VsSlot(1, 1));
    ListenStunde(m_Schule.maier, VsSlot(1, 1));
    ListenStunde(m_Schule.maier, VsSlot(1, 3));
    ListenStunde(m_Schule.schmidt, VsSlot(1, 2));
    m_Schule.hugo->m_nBereitschaftMax = 2;
    m_Schule.maier->m_nBereitschaftMax = 1;
    m_Schule.schmidt->m_nBereitschaftMax = 5;
    auto* platzhalter = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    platzhalter->m_aSlots.Dimensionieren(30);
    ber().Build();
    ber().AddEintrag(1, 2, nullptr);
    ber().m_nAktTag = 1;
    ber().m_nAktStunde = 2;

    struct Fall {
        const char* name;
        std::vector<std::vector<std::string>> texte;  // teacher, rating, day, week, maximum
    };
    // Maier: 1000 / 4, plus 1 for the open duty he suits; Hugo: 1000 / 6,
    // 100 for the next best character, plus 1. Schmidt cannot; "?" is
    // never proposed.
    CLeVorschlagListe liste = BerLehrerVorschlaege(ber());
    EXPECT_EQ(liste.cArt, 'B');
    EXPECT_EQ(liste.strTitel.rfind("Bereitschaft ", 0), 0U);
    ASSERT_EQ(liste.aKopf.size(), 8U);
    EXPECT_EQ(liste.aKopf[0], "Lehrer");
    EXPECT_EQ(liste.aKopf[1], "Bewertung");
    EXPECT_EQ(liste.aKopf[4], "Max. Bereitschaften");
    EXPECT_EQ(liste.aKopf[7], "Ist-Soll");
    EXPECT_EQ(VsTexte(liste, 5), (std::vector<std::vector<std::string>>{
                                     {"Maier", "251", "0", "0", "1"},
                                     {"Hugo", "267", "0", "0", "2"},
                                     {"Schmidt", "", "0", "0", "5"},
                                 }));
    EXPECT_EQ(liste.aZeilen[2].eintrag.m_nFarbe2, 1);
    EXPECT_EQ(liste.aZeilen[0].eintrag.m_nFarbe2, 0);
    EXPECT_EQ(liste.aZeilen[0].aTexte.size(), 8U);

    // A duty of Hugo on Tuesday counts (2000 / 6); Maier on the current
    // duty is out there, shown in parentheses and marked as on duty, and
    // Hugo's character is now the best at the cell.
    ber().AddEintrag(2, 3, m_Schule.hugo);
    ber().GetEintrag(1, 2, 0)->m_pLehrer = m_Schule.maier;
    liste = BerLehrerVorschlaege(ber());
    EXPECT_EQ(VsTexte(liste, 5), (std::vector<std::vector<std::string>>{
                                     {"Hugo", "333", "0", "1", "2"},
                                     {"(Maier)", "", "1", "1", "1"},
                                     {"Schmidt", "", "0", "0", "5"},
                                 }));
    EXPECT_EQ(liste.aZeilen[1].eintrag.m_nFarbe1, 1);
    EXPECT_EQ(liste.aZeilen[1].eintrag.m_bImUnt, 1);
    EXPECT_EQ(liste.aZeilen[0].eintrag.m_nFarbe1, 0);

    // A teacher at his maximum is out as well: nobody is left, in the
    // order of the teachers.
    ber().AddEintrag(3, 3, m_Schule.hugo);
    liste = BerLehrerVorschlaege(ber());
    EXPECT_EQ(VsTexte(liste, 2), (std::vector<std::vector<std::string>>{{"Hugo", ""}, {"(Maier)", ""}, {"Schmidt", ""}}));
    EXPECT_EQ(liste.aZeilen[0].eintrag.m_nFarbe2, 1);
    EXPECT_EQ(LehrerVorschlagListe('B').aZeilen.size(), 3U);
    EXPECT_TRUE(LehrerVorschlagListe('U').aZeilen.empty());
}

class LePaVorschlagTest : public LeVorschlagTest {
protected:
    void SetUp() override
    {
        LeVorschlagTest::SetUp();
        ThePaPlan().m_cArt = CPaPlan::kGang;
        ThePaPlan().m_pAktGang = m_Schule.aula;
        m_Schule.r101->m_strGang1 = "Aula";
    }
    static CPaDaten& daten() { return ThePaDaten(); }
};

TEST_F(LePaVorschlagTest, SupervisionProposalsAddTheFirstAndLastLessonRulesAndNameTheMissedRules)
{
    // Hugo teaches in the corridor right after the break, his first lesson
    // of the day; Maier and Schmidt teach nothing.
    Stunde(m_Schule.hugo, VsSlot(1, 3), m_Schule.r101);
    testpa::Aufsicht(*m_Schule.aula, 1, 3, 10);
    daten().BuildLehrer();
    daten().Verknuepfen();
    daten().m_nAktTag = 1;
    daten().m_nAktPause = 3;

    // The optimisation rates Hugo and Maier alike (500 + 500 + 10); the
    // proposal adds 500 for the break before Hugo's first lesson.
    CLeVorschlagListe liste = PaLehrerVorschlaege(daten());
    EXPECT_EQ(liste.cArt, 'P');
    EXPECT_EQ(liste.strTitel.rfind("Pausenaufsicht Aula ", 0), 0U);
    ASSERT_EQ(liste.aKopf.size(), 9U);
    EXPECT_EQ(liste.aKopf[5], "Hinweise");
    const std::string unterricht = "Vor/Nach der Pause Unterricht, Vor/Nach der Pause Unterricht im Gang";
    EXPECT_EQ(VsTexte(liste, 6),
              (std::vector<std::vector<std::string>>{
                  {"Maier", "1010", "0", "0", "0", unterricht},
                  {"Schmidt", "1010", "0", "0", "0", unterricht},
                  {"Hugo", "1510", "0", "0", "0",
                   "Nicht vor 1. Stunde am Tag, Hohlstunde VOR der Aufsicht, Hohlstunde NACH der Aufsicht"},
              }));

    // The supervision's own teacher is rated as assigned and marked; a
    // blocked break puts a teacher last without rating or rules; a rule
    // of weight 0 is not named.
    daten().m_Aufsicht.SetLehrer(m_Schule.schmidt);
    m_Schule.maier->m_aAufsichtSperren = {static_cast<std::uint16_t>(VsSlot(1, 3))};
    daten().m_Gewichte.SetGewicht(CPaGewichte::kGang, 0);
    liste = PaLehrerVorschlaege(daten());
    EXPECT_EQ(VsTexte(liste, 6), (std::vector<std::vector<std::string>>{
                                     {"(Schmidt)", "510", "1", "10", "0", "Vor/Nach der Pause Unterricht"},
                                     {"Hugo", "1510", "0", "0", "0",
                                      "Nicht vor 1. Stunde am Tag, Hohlstunde VOR der Aufsicht, Hohlstunde NACH der Aufsicht"},
                                     {"Maier", "", "0", "0", "0", ""},
                                 }));
    EXPECT_EQ(liste.aZeilen[0].eintrag.m_nFarbe1, 1);
    EXPECT_EQ(liste.aZeilen[2].eintrag.m_nFarbe2, 1);
    m_Schule.maier->m_aAufsichtSperren.clear();

    // A cell without supervision proposes nobody.
    daten().m_nAktPause = 4;
    liste = PaLehrerVorschlaege(daten());
    EXPECT_EQ(liste.strTitel, "Keine Aufsicht");
    EXPECT_TRUE(liste.aZeilen.empty());
}

}  // namespace
