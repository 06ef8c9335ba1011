#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/meldung.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "planning/pdlgraster.h"
#include "planning/planbefehle.h"
#include "planning/planhist.h"
#include "planning/planungsdienste.h"
#include "support/fixture.h"
#include "support/nachfragefake.h"
#include "support/planrasterfake.h"

namespace {

// Answers the boxes in turn (IDOK once the queue is empty) and records them.
class PlanAntwortSink final : public IMeldungSink {
public:
    PlanAntwortSink() : m_pVorher(GetMeldungSink()) { SetMeldungSink(this); }
    ~PlanAntwortSink() override { SetMeldungSink(m_pVorher); }
    PlanAntwortSink(const PlanAntwortSink&) = delete;
    PlanAntwortSink& operator=(const PlanAntwortSink&) = delete;
    int Show(const MeldungBox& box) override
    {
        texte.push_back(box.text);
        if (antworten.empty()) return IDOK;
        const int antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }
    std::deque<int> antworten;
    std::vector<std::string> texte;

private:
    IMeldungSink* m_pVorher;
};

class PlanBefehleTest : public PlanGridTest {
protected:
    static CUnt& Neu(int nr, int stunden, std::initializer_list<CKla*> klassen,
                     std::initializer_list<CLe*> lehrer = {})
    {
        return NeuePlanUnt(nr, stunden, klassen, lehrer);
    }
    static bool Platziert(const CUnt& unt, int stunde)
    {
        const CUntStd* std = unt.GetStd(stunde);
        return std != nullptr && std->IstPlatziert();
    }
    static std::vector<int> HistFlags()
    {
        std::vector<int> flags;
        for (const auto& e : ThePlanListen().m_apHist) flags.push_back(e->m_nFlags);
        return flags;
    }

};

TEST_F(PlanBefehleTest, PlacingTheCurrentLessonRecordsTheHistoryAndTheOpenHours)
{
    CUnt& unt = Neu(12, 2, {m_Schule.k1a}, {m_Schule.hugo});
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.akt = 3;
    m_Befehle.PlanSelectedUnt(0);

    EXPECT_TRUE(Platziert(unt, 3));
    EXPECT_EQ(m_Schule.k1a->m_aSlots[3].m_pUnt, &unt);
    EXPECT_EQ(HistFlags(), std::vector<int>{CPlanHistEintrag::kVerplant});
    EXPECT_NE(GetUntPlanFlags(unt) & kUntHandVerplant, 0);
    ASSERT_EQ(ThePlanListen().m_apNvp.size(), 1U);
    EXPECT_EQ(ThePlanListen().m_apNvp[0]->m_nOffen, 1);
    EXPECT_EQ(m_Befehle.m_nNvpSumme, 1);
    EXPECT_EQ(m_Raster.hints, std::vector<unsigned>{CPDlgBefehle::kHintPlanung});

    // both hours placed: the list is empty, and placing again says so
    m_Raster.akt = 4;
    m_Befehle.PlanSelectedUnt(0);
    EXPECT_TRUE(ThePlanListen().m_apNvp.empty());
    PlanAntwortSink sink;
    m_Raster.akt = 5;
    m_Befehle.PlanSelectedUnt(0);
    ASSERT_EQ(sink.texte.size(), 1U);
    EXPECT_NE(sink.texte[0].find("12"), std::string::npos);
    EXPECT_FALSE(Platziert(unt, 5));
}

TEST_F(PlanBefehleTest, ACollisionIsAskedAndTheOtherLessonDisplacedOnlyWhenAccepted)
{
    CUnt& andere = Neu(1, 1, {m_Schule.k1a}, {m_Schule.maier});
    CUnt& unt = Neu(2, 1, {m_Schule.k1a}, {m_Schule.hugo});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.akt = 2;
    m_Raster.liste = {&andere};
    m_Befehle.PlanSelectedUnt(0);
    ASSERT_TRUE(Platziert(andere, 2));
    ThePlanListen().ClearPlanHist();
    m_Raster.liste = {&unt};

    struct Fall {
        std::deque<int> antworten;
        bool verplant;
    };
    // No to the class collision, Cancel at "Element nicht frei": nothing changes.
    // No, then OK: the other lesson is removed ahead of the placement.
    const Fall faelle[] = {{{IDCANCEL}, false}, {{IDNO, IDCANCEL}, false}, {{IDNO, IDOK}, true}};
    for (const Fall& fall : faelle) {
        PlanAntwortSink sink;
        sink.antworten = fall.antworten;
        m_Befehle.PlanSelectedUnt(0);
        EXPECT_EQ(Platziert(unt, 2), fall.verplant);
        EXPECT_EQ(Platziert(andere, 2), !fall.verplant);
    }
    EXPECT_EQ(HistFlags(), (std::vector<int>{CPlanHistEintrag::kVerplant, CPlanHistEintrag::kEntplant}));
}

TEST_F(PlanBefehleTest, YesToTheClassCollisionPlacesBothAndAPlaceholderTeacherNeverBlocks)
{
    CLe* platzhalter = dynamic_cast<CLe*>(fixture::NeuesElement('L', "?"));
    ASSERT_NE(platzhalter, nullptr);
    CUnt& andere = Neu(1, 1, {m_Schule.k1a}, {platzhalter});
    CUnt& unt = Neu(2, 1, {m_Schule.k1a}, {platzhalter});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.liste = {&andere};
    m_Befehle.PlanSelectedUnt(0);
    m_Raster.liste = {&unt};
    PlanAntwortSink sink;
    sink.antworten = {IDYES};
    m_Befehle.PlanSelectedUnt(0);
    EXPECT_TRUE(Platziert(unt, 1));
    EXPECT_TRUE(Platziert(andere, 1));
    EXPECT_EQ(sink.texte.size(), 1U);  // only the class-collision question
}

TEST_F(PlanBefehleTest, RemovingAFixedHourAsksUntilTheQuestionIsSwitchedOff)
{
    CNachfrageFake fake;
    CUnt& unt = Neu(7, 3, {m_Schule.k1a});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.liste = {&unt};
    for (int stunde : {1, 2, 3}) {
        m_Raster.akt = stunde;
        m_Befehle.PlanSelectedUnt(0);
        unt.GetStd(stunde)->m_nFlags |= CUntStd::kFixiert;
    }
    ThePlanListen().ClearPlanHist();

    fake.antwort = IDNO;
    m_Befehle.EntplanUnt(unt, 1, 0, 0);
    EXPECT_TRUE(Platziert(unt, 1));
    EXPECT_TRUE(ThePlanListen().m_apHist.empty());

    fake.antwort = IDYES;
    fake.haken = true;
    m_Befehle.EntplanUnt(unt, 1, 0, 0);
    EXPECT_FALSE(Platziert(unt, 1));
    m_Befehle.EntplanUnt(unt, 2, 0, 0);
    EXPECT_FALSE(Platziert(unt, 2));
    EXPECT_EQ(fake.fragen.size(), 2U);
    EXPECT_NE(fake.fragen[0].text.find("7"), std::string::npos);
    EXPECT_NE(GetUntPlanFlags(unt) & kUntHandEntplant, 0);
}

TEST_F(PlanBefehleTest, DroppingALessonTriesEachPlacementOnceEvenWhenARemovalIsRefused)
{
    CNachfrageFake fake;
    CUnt& unt = Neu(9, 3, {m_Schule.k1a});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.liste = {&unt};
    for (int stunde : {1, 2, 3}) {
        m_Raster.akt = stunde;
        m_Befehle.PlanSelectedUnt(0);
    }
    unt.GetStd(1)->m_nFlags |= CUntStd::kFixiert;
    fake.antwort = IDNO;  // the fixed hour stays
    EXPECT_EQ(m_Befehle.EntplanAlle(unt), 2);
    EXPECT_TRUE(Platziert(unt, 1));
    EXPECT_FALSE(Platziert(unt, 2));
    EXPECT_FALSE(Platziert(unt, 3));
    EXPECT_EQ(fake.fragen.size(), 1U);
}

TEST_F(PlanBefehleTest, CtrlGroupsUndoAndTheUnplacedListFollowTheHistory)
{
    CUnt& unt = Neu(5, 3, {m_Schule.k1a});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.liste = {&unt};
    m_Raster.strg = true;
    for (int stunde : {1, 2}) {
        m_Raster.akt = stunde;
        m_Befehle.PlanSelectedUnt(0);
    }
    m_Raster.strg = false;
    m_Raster.akt = 3;
    m_Befehle.PlanSelectedUnt(0);
    const int gruppe = CPlanHistEintrag::kVerplant | CPlanHistEintrag::kGruppe;
    EXPECT_EQ(HistFlags(), (std::vector<int>{CPlanHistEintrag::kVerplant, gruppe,
                                             gruppe | CPlanHistEintrag::kGruppenStart}));

    // delete at slot 2 (steps right), then undo: the hour is back, the entry gone
    m_Raster.akt = 2;
    m_Befehle.DeleteAtCell(CPDlgBefehle::kLoeschenEinfach | CPDlgBefehle::kLoeschenWeiter);
    EXPECT_EQ(m_Raster.akt, 3);
    EXPECT_FALSE(Platziert(unt, 2));
    ASSERT_EQ(ThePlanListen().m_apNvp.size(), 1U);
    ASSERT_NE(ThePlanListen().m_apNvp[0]->m_pStunde, nullptr);
    EXPECT_EQ(ThePlanListen().m_apNvp[0]->m_pStunde->m_nStunde, 2);  // the time of the removal

    EXPECT_TRUE(m_Befehle.UndoPlanHist());
    EXPECT_TRUE(Platziert(unt, 2));
    EXPECT_EQ(HistFlags().size(), 3U);
    EXPECT_TRUE(ThePlanListen().m_apNvp.empty());
    EXPECT_EQ(m_Raster.akt, 2);

    // a pair is undone as one
    ThePlanListen().m_apHist[0]->m_nFlags |= CPlanHistEintrag::kPaar;
    EXPECT_TRUE(m_Befehle.UndoPlanHist());
    EXPECT_FALSE(Platziert(unt, 3));
    EXPECT_FALSE(Platziert(unt, 2));
    EXPECT_EQ(HistFlags().size(), 1U);
}

TEST_F(PlanBefehleTest, RowCommandsListTheElementsOfTheRowsKindFirst)
{
    m_Raster.zeile = m_Schule.hugo;
    m_Schule.schmidt->m_nFlags1 |= CElement::kIgnoriert;
    m_Befehle.ShowAllElements(true);
    EXPECT_EQ(m_Raster.zeilen, (std::vector<CElement*>{m_Schule.hugo, m_Schule.maier}));
    m_Befehle.ShowAllElements(false);
    ASSERT_EQ(m_Raster.zeilen.size(), 8U);  // teachers, classes, rooms
    EXPECT_EQ(m_Raster.zeilen[2], m_Schule.k1a);

    // the teachers of 1a: first those of single-teacher lessons free at the slot
    CUnt& a = Neu(1, 1, {m_Schule.k1a}, {m_Schule.maier, m_Schule.hugo});
    CUnt& b = Neu(2, 1, {m_Schule.k1a}, {m_Schule.schmidt});
    Neu(3, 1, {m_Schule.k1b}, {m_Schule.hugo});
    m_Raster.liste = {&b};
    m_Raster.zeile = m_Schule.schmidt;
    m_Raster.akt = 1;
    m_Befehle.PlanSelectedUnt(0);  // Schmidt is busy at slot 1
    (void)a;
    m_Raster.zeile = m_Schule.k1a;
    m_Befehle.ShowTeachersOfClass();
    EXPECT_EQ(m_Raster.zeilen, (std::vector<CElement*>{m_Schule.schmidt, m_Schule.maier, m_Schule.hugo}));

    // the alternative room of R101 is R102
    m_Raster.zeile = m_Schule.r101;
    m_Befehle.ShowAusweichraum();
    EXPECT_EQ(m_Raster.zeile, m_Schule.r102);
}

TEST_F(PlanBefehleTest, CommandsReachTheirOperations)
{
    CUnt& unt = Neu(4, 2, {m_Schule.k1a});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.liste = {&unt};
    m_Raster.akt = 2;
    EXPECT_TRUE(m_Befehle.Ausfuehren(31006));
    EXPECT_TRUE(Platziert(unt, 2));
    EXPECT_TRUE(m_Befehle.Ausfuehren(31017));
    EXPECT_NE(unt.GetStd(2)->m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_TRUE(m_Befehle.Ausfuehren(31017));
    EXPECT_EQ(unt.GetStd(2)->m_nFlags & CUntStd::kFixiert, 0);
    EXPECT_TRUE(m_Befehle.Ausfuehren(31007));
    EXPECT_FALSE(Platziert(unt, 2));
    EXPECT_EQ(m_Raster.akt, 3);
    EXPECT_TRUE(m_Befehle.Ausfuehren(31088));
    EXPECT_NE(m_Raster.bits & IPDlgRaster::kFensterBand, 0);
    EXPECT_TRUE(m_Befehle.Ausfuehren(31009));
    EXPECT_TRUE(m_Befehle.m_bBehalten);
    EXPECT_FALSE(m_Befehle.Ausfuehren(31020));  // the settings dialog is the view's

    // a lesson fixed with X keeps its hours' fix and says why
    m_Raster.akt = 2;
    m_Befehle.Ausfuehren(31006);
    unt.m_nFlags |= CUnt::kFixiert;
    PlanAntwortSink sink;
    m_Befehle.Ausfuehren(31017);
    EXPECT_EQ(unt.GetStd(2)->m_nFlags & CUntStd::kFixiert, 0);
    ASSERT_EQ(sink.texte.size(), 1U);
    EXPECT_NE(sink.texte[0].find("Kennzeichen X"), std::string::npos);
}

TEST_F(PlanBefehleTest, TypingIntoACellPlacesOrChoosesTheRowOrLesson)
{
    CUnt& unt = Neu(17, 2, {m_Schule.k1a});
    CUnt& andere = Neu(18, 1, {m_Schule.k2a});
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.akt = 3;
    m_Befehle.EndCellEntry("", "");  // unchanged: nothing
    EXPECT_FALSE(Platziert(unt, 3));
    m_Befehle.EndCellEntry("", "x");
    EXPECT_TRUE(Platziert(unt, 3));
    m_Befehle.EndCellEntry("", "1b");  // a class row takes the class
    EXPECT_EQ(m_Raster.zeile, m_Schule.k1b);
    m_Raster.zeile = nullptr;
    m_Befehle.EndCellEntry("", " 18");  // no row element: the lesson of that number
    EXPECT_EQ(m_Raster.GetFirstUnt(), &andere);
    m_Raster.bits = 0;  // the planning timetable reads only lesson numbers
    m_Befehle.EndCellEntry("", "17");
    EXPECT_EQ(m_Raster.GetFirstUnt(), &unt);
}

TEST_F(PlanBefehleTest, LoadingAFileEmptiesTheHistoryAndTheUnplacedList)
{
    CUnt& unt = Neu(3, 2, {m_Schule.k1a});
    m_Raster.liste = {&unt};
    m_Raster.zeile = m_Schule.k1a;
    m_Befehle.PlanSelectedUnt(0);
    ASSERT_FALSE(ThePlanListen().m_apHist.empty());
    ASSERT_FALSE(ThePlanListen().m_apNvp.empty());
    CPlanungNachLaden().OptErgebnisseLeeren();
    EXPECT_TRUE(ThePlanListen().m_apHist.empty());
    EXPECT_TRUE(ThePlanListen().m_apNvp.empty());
}

TEST_F(PlanBefehleTest, DeleteOnTheLastPeriodOfADayKeepsTheCell)
{
    CUnt& unt = Neu(5, 1, {m_Schule.k1a});
    m_Raster.zeile = m_Schule.k1a;
    m_Raster.liste = {&unt};
    m_Raster.akt = 6;
    m_Befehle.PlanSelectedUnt(0);
    m_Befehle.DeleteAtCell(CPDlgBefehle::kLoeschenEinfach | CPDlgBefehle::kLoeschenWeiter);
    EXPECT_FALSE(Platziert(unt, 6));
    EXPECT_EQ(m_Raster.akt, 6);
}

TEST_F(PlanBefehleTest, TheUnplacedListPutsTheRowsLessonsFirst)
{
    Neu(1, 2, {m_Schule.k1b});
    CUnt& b = Neu(2, 1, {m_Schule.k1a});
    m_Raster.zeile = m_Schule.k1a;
    m_Befehle.BuildNvpListe();
    const auto& liste = ThePlanListen().m_apNvp;
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[0]->m_pUnt, &b);
    EXPECT_EQ(liste[0]->m_nFlags & CNvpEintrag::kMarkiert, CNvpEintrag::kMarkiert);
    EXPECT_EQ(m_Raster.zeilenSumme, 1);
    EXPECT_EQ(m_Befehle.m_nNvpSumme, 3);
}

TEST(PlanFlags, HalfAnswersAndPlacementFlags)
{
    EXPECT_EQ(HalbAntwortFlags(kHalbAbbruch), -1);
    EXPECT_EQ(HalbAntwortFlags(kHalbGanz), 0);
    EXPECT_EQ(HalbAntwortFlags(kHalbErste), CPDlgBefehle::kHalb40);
    EXPECT_EQ(HalbAntwortFlags(kHalbZweite), CPDlgBefehle::kHalb20);
    EXPECT_EQ(PlanUntStdFlags(0), 0x10);
    EXPECT_EQ(PlanUntStdFlags(CPDlgBefehle::kHalb40), 0x50);
    EXPECT_EQ(PlanUntStdFlags(CPDlgBefehle::kHalb20 | CPDlgBefehle::kLeKollision | CPDlgBefehle::kRaeumeNeu),
              0x1830);
}

}  // namespace
