#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "base/anzeigefarben.h"
#include "planning/cccanzeige.h"
#include "planning/cccfenster.h"
#include "planning/cccsuche.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"

namespace {

using koppschule::NeuerUnt;

class CccTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
        x = static_cast<CLe*>(fixture::NeuesElement('L', "X"));
        y = static_cast<CLe*>(fixture::NeuesElement('L', "Y"));
        z = static_cast<CLe*>(fixture::NeuesElement('L', "Z"));
    }
    void TearDown() override
    {
        TheCccFenster().Reset();
        CCccFenster::SetMelder({});
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }

    // A coupling A (classes 1a and 1b, no teacher), B (1b, X), C (1a, X):
    // pairwise in conflict without a common element; D (1a, Y) is the
    // fourth link the search needs and shares 1a with A and C.
    void Dreieck(int basis, CKla* k1, CKla* k2, CLe* le, CLe* vierter, int stunden = 2)
    {
        a = &NeuerUnt(basis + 1, {{nullptr, {k1, k2}, nullptr}}, stunden);
        b = &NeuerUnt(basis + 2, {{nullptr, {k2}, le}}, stunden + 1);
        c = &NeuerUnt(basis + 3, {{nullptr, {k1}, le}}, stunden + 2);
        d = &NeuerUnt(basis + 4, {{nullptr, {k1}, vierter}}, 1);
    }

    static std::vector<CCccKette> Analysieren()
    {
        EXPECT_TRUE(TheCccFenster().Start({}));
        TheCccFenster().Warten();
        EXPECT_FALSE(TheCccFenster().IsRunning());
        return TheCccFenster().Ketten();
    }

    static std::vector<int> Nummern(const CCccKette& kette)
    {
        std::vector<int> nummern;
        for (int i = 0; i < kette.Laenge(); ++i) nummern.push_back(kette.Glied(i).unt->nummer);
        return nummern;
    }

    // A range from the school year's first day with the school days of the
    // given bit word.
    CZeitbereich& Bereich(std::uint32_t tage)
    {
        auto& bereich = m_aBereiche.emplace_back(std::make_unique<CZeitbereich>());
        bereich->m_Von = testenv::Datum(20240902);
        bereich->m_Bis = testenv::Datum(20250630);
        bereich->m_Schultage = {};
        bereich->m_Schultage[0] = tage;
        return *bereich;
    }

    CLe* x = nullptr;
    CLe* y = nullptr;
    CLe* z = nullptr;
    CUnt* a = nullptr;
    CUnt* b = nullptr;
    CUnt* c = nullptr;
    CUnt* d = nullptr;
    std::vector<std::unique_ptr<CZeitbereich>> m_aBereiche;
};

TEST_F(CccTest, ASchoolWithoutCouplingsEndsAtOnceWithTheEndReport)
{
    NeuerUnt(1, {{nullptr, {m_Schule.k1a}, x}});
    NeuerUnt(2, {{nullptr, {m_Schule.k1a}, y}});
    std::vector<int> berichte;
    std::mutex sperre;
    CCccFenster::SetMelder([&](int art) {
        std::scoped_lock lock(sperre);
        berichte.push_back(art);
    });
    EXPECT_TRUE(Analysieren().empty());
    EXPECT_EQ(berichte, std::vector<int>{CCccFenster::kKettenGeaendert});
    EXPECT_EQ(TheCccFenster().Stand().zuTun, 0);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(CccTest, APairwiseConflictWithoutCommonElementIsRecordedWithItsPeriods)
{
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y);
    const std::vector<CCccKette> ketten = Analysieren();
    ASSERT_EQ(ketten.size(), 1U);
    EXPECT_EQ(ketten[0].m_nSelStunden, 2 + 3 + 4);
    EXPECT_EQ(Nummern(ketten[0]), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(TheCccFenster().MaxChainLength(), 3);
    const SCccStand stand = TheCccFenster().Stand();
    EXPECT_EQ(stand.zuTun, 1);
    EXPECT_EQ(stand.erledigt, 1);
    EXPECT_EQ(stand.startUnt, a);
    EXPECT_GT(stand.variationenGesamt, 0U);
    // The lesson that conflicts with the others only through X names X.
    EXPECT_EQ(ketten[0].CriticalTeacher(2), x);
    EXPECT_EQ(ketten[0].CriticalTeacher(0), nullptr);
    EXPECT_EQ(ketten[0].MaxClasses(), 2);
    EXPECT_EQ(ketten[0].MaxTeachers(), 1);
}

TEST_F(CccTest, ACouplingWithTwoCandidatesIsNotSearched)
{
    // Only three links around the coupling: not searched.
    NeuerUnt(1, {{nullptr, {m_Schule.k1a, m_Schule.k1b}, nullptr}});
    NeuerUnt(2, {{nullptr, {m_Schule.k1b}, x}});
    NeuerUnt(3, {{nullptr, {m_Schule.k1a}, x}});
    EXPECT_TRUE(Analysieren().empty());
    EXPECT_EQ(TheCccFenster().Stand().variationenGesamt, 0U);
}

TEST_F(CccTest, LessonsWithACommonTeacherAreNotRecorded)
{
    // Four lessons of teacher X (one of them a coupling with Y): X is common.
    NeuerUnt(1, {{nullptr, {m_Schule.k1a}, x}, {nullptr, {m_Schule.k1b}, y}}, 3);
    NeuerUnt(2, {{nullptr, {m_Schule.k2a}, x}});
    NeuerUnt(3, {{nullptr, {m_Schule.k1b}, x}});
    NeuerUnt(4, {{nullptr, {m_Schule.k2a}, x}});
    EXPECT_TRUE(Analysieren().empty());
    EXPECT_GT(TheCccFenster().Stand().variationenGesamt, 0U);
}

TEST_F(CccTest, PlaceholderTeachersAreNoSharedElement)
{
    CLe* frage = static_cast<CLe*>(fixture::NeuesElement('L', "?"));
    // B and C share only the placeholder: no conflict, no chain.
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, frage, y);
    EXPECT_TRUE(Analysieren().empty());
}

TEST_F(CccTest, RangesWithoutCommonSchoolDayAndCoursesWithoutCommonStudentDoNotConflict)
{
    testenv::SetSchuljahr(20240902, 20250630);
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y);
    b->m_pZeitbereich = &Bereich(0x0F);
    c->m_pZeitbereich = &Bereich(0xF0);
    EXPECT_TRUE(Analysieren().empty());
    c->m_pZeitbereich = &Bereich(0x18);
    EXPECT_EQ(Analysieren().size(), 1U);

    b->m_pZeitbereich = nullptr;
    c->m_pZeitbereich = nullptr;
    CStudent* s1 = static_cast<CStudent*>(fixture::NeuesElement('T', "S1"));
    CStudent* s2 = static_cast<CStudent*>(fixture::NeuesElement('T', "S2"));
    b->m_pSchueler = std::make_unique<CUntSchueler>();
    c->m_pSchueler = std::make_unique<CUntSchueler>();
    b->m_pSchueler->m_apStudenten = {s1};
    c->m_pSchueler->m_apStudenten = {s2};
    EXPECT_TRUE(Analysieren().empty());
    c->m_pSchueler->m_apStudenten = {s2, s1};
    EXPECT_EQ(Analysieren().size(), 1U);
}

TEST_F(CccTest, TheProgramsCurrentRangeStaysAsItWas)
{
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y);
    CZeitbereich& eigener = Bereich(0xFF);
    a->m_pZeitbereich = &Bereich(0x0F);
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    CZeitbereich* vorher = sj.m_pAktuellerBereich;
    sj.m_pAktuellerBereich = &eigener;
    EXPECT_EQ(Analysieren().size(), 1U);
    EXPECT_EQ(sj.m_pAktuellerBereich, &eigener);
    sj.m_pAktuellerBereich = vorher;
}

TEST_F(CccTest, EqualChainsKeepTheirOrderAndContainedChainsAreDropped)
{
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y);
    Dreieck(20, m_Schule.k2a, static_cast<CKla*>(fixture::NeuesElement('K', "2b")), z, y);
    // C of the first group becomes a coupling as well: it finds the first
    // group again, which is dropped.
    c->m_apLe.push_back(static_cast<CLe*>(fixture::NeuesElement('L', "W")));
    const std::vector<CCccKette> ketten = Analysieren();
    ASSERT_EQ(ketten.size(), 2U);
    EXPECT_EQ(Nummern(ketten[0]), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Nummern(ketten[1]), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(TheCccFenster().Stand().zuTun, 3);
}

TEST_F(CccTest, AHeavierChainGoesFirst)
{
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y, 1);
    Dreieck(20, m_Schule.k2a, static_cast<CKla*>(fixture::NeuesElement('K', "2b")), z, y, 5);
    const std::vector<CCccKette> ketten = Analysieren();
    ASSERT_EQ(ketten.size(), 2U);
    EXPECT_EQ(ketten[0].m_nSelStunden, 5 + 6 + 7);
    EXPECT_EQ(ketten[1].m_nSelStunden, 1 + 2 + 3);
}

TEST_F(CccTest, RefusedStartsShowTheMessageAndChangeNothing)
{
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y);
    ASSERT_EQ(Analysieren().size(), 1U);
    for (const SCccSperren& sperren : {SCccSperren{true, false, false}, SCccSperren{false, true, false},
                                       SCccSperren{false, false, true}}) {
        testenv::Meldungen().Clear();
        EXPECT_FALSE(TheCccFenster().Start(sperren));
        ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
        EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Optimierung läuft; Verarbeitung nicht möglich.");
        EXPECT_FALSE(TheCccFenster().IsRunning());
        EXPECT_EQ(TheCccFenster().Ketten().size(), 1U);
    }
}

TEST_F(CccTest, ASecondStartWhileRunningIsRefusedAndStopKeepsTheChainsFound)
{
    Dreieck(10, m_Schule.k1a, m_Schule.k1b, x, y);
    Dreieck(20, m_Schule.k2a, static_cast<CKla*>(fixture::NeuesElement('K', "2b")), z, y);
    std::mutex sperre;
    std::condition_variable signal;
    bool gemeldet = false;
    bool weiter = false;
    // The reporter runs on the worker thread: it asks the school's analysis
    // it was given, not the worker thread's school.
    CCccFenster& analyse = TheCccFenster();
    CCccFenster::SetMelder([&](int art) {
        if (art != CCccFenster::kKettenGeaendert || !analyse.IsRunning()) return;
        std::unique_lock lock(sperre);
        if (gemeldet) return;
        gemeldet = true;
        signal.notify_all();
        signal.wait(lock, [&] { return weiter; });
    });
    ASSERT_TRUE(TheCccFenster().Start({}));
    {
        std::unique_lock lock(sperre);
        signal.wait(lock, [&] { return gemeldet; });
    }
    EXPECT_TRUE(TheCccFenster().IsRunning());
    EXPECT_FALSE(TheCccFenster().Start({}));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    TheCccFenster().Stop();
    {
        std::scoped_lock lock(sperre);
        weiter = true;
    }
    signal.notify_all();
    TheCccFenster().Warten();
    EXPECT_FALSE(TheCccFenster().IsRunning());
    const std::vector<CCccKette> ketten = TheCccFenster().Ketten();
    ASSERT_EQ(ketten.size(), 1U);
    EXPECT_EQ(Nummern(ketten[0]), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(TheCccFenster().Stand().erledigt, 1);
    // Reset forgets everything.
    TheCccFenster().Reset();
    EXPECT_TRUE(TheCccFenster().Ketten().empty());
    EXPECT_EQ(TheCccFenster().Stand().zuTun, 0);
}

TEST_F(CccTest, TheChainListAndTheMagnifierShowTheChain)
{
    CLe* abc = static_cast<CLe*>(fixture::NeuesElement('L', "ABC"));
    Dreieck(9, m_Schule.k1a, m_Schule.k1b, abc, y);
    b->m_apLe.push_back(static_cast<CLe*>(fixture::NeuesElement('L', "?")));
    const std::vector<CCccKette> ketten = Analysieren();
    ASSERT_EQ(ketten.size(), 1U);
    const SCccRaster liste = CccKettenRaster(ketten);
    ASSERT_EQ(liste.spalten, 4);
    ASSERT_EQ(liste.zeilen, 2);
    EXPECT_EQ(liste.Zelle(0, 0).text, "Wst");
    EXPECT_EQ(liste.Zelle(0, 1).text, "Unterricht");
    EXPECT_EQ(liste.Zelle(1, 0).text, "9");
    // A, B and C in list order; C conflicts with the others through ABC alone.
    EXPECT_EQ(liste.Zelle(1, 1).text, "10");
    EXPECT_EQ(liste.Zelle(1, 2).text, "11 (ABC)");
    EXPECT_EQ(liste.Zelle(1, 3).text, "12 (ABC)");

    // The second lesson (B: 1b, ABC, ?) chosen: A's 1b and C's ABC are
    // marked, the placeholder never.
    const SCccRaster lupe = CccLupenRaster(ketten[0], 1);
    const std::uint32_t konflikt = AnzeigeFarben().m_nKonflikt;
    ASSERT_EQ(lupe.spalten, 2 + 2 + 2);
    ASSERT_EQ(lupe.zeilen, 4);
    EXPECT_EQ(lupe.Zelle(0, 0).text, "Unt.");
    EXPECT_EQ(lupe.Zelle(0, 2).text, "Klassen");
    EXPECT_EQ(lupe.Zelle(0, 4).text, "Lehrer");
    EXPECT_EQ(lupe.Zelle(2, 0).hintergrund, AnzeigeFarben().m_nHervorhebung);
    EXPECT_FALSE(lupe.Zelle(1, 0).hintergrund);
    EXPECT_EQ(lupe.Zelle(1, 2).text, "1a");
    EXPECT_FALSE(lupe.Zelle(1, 2).hintergrund);
    EXPECT_EQ(lupe.Zelle(1, 3).text, "1b");
    EXPECT_EQ(lupe.Zelle(1, 3).hintergrund, konflikt);
    EXPECT_EQ(lupe.Zelle(3, 4).text, "ABC");
    EXPECT_EQ(lupe.Zelle(3, 4).hintergrund, konflikt);
    EXPECT_EQ(lupe.Zelle(2, 5).text, "?");
    EXPECT_FALSE(lupe.Zelle(2, 5).hintergrund);
    EXPECT_EQ(lupe.Zelle(3, 1).text, "4");

    const SCccFortschrittTexte texte = CccFortschrittTexte(TheCccFenster().Stand());
    // B is a coupling too (ABC and the placeholder): the last of two.
    EXPECT_EQ(texte.unterricht, "Unterricht: 11 (2/2)");
    EXPECT_EQ(texte.variationen.rfind("Unterricht: ", 0), 0U);
    EXPECT_EQ(texte.gesamt.rfind("Total: ", 0), 0U);
}

TEST_F(CccTest, AtMost150LinksTakePartAndTheConflictsAreSymmetric)
{
    auto quelle = std::make_shared<CCccSchnappschuss>();
    quelle->unterrichte.resize(160);
    const CElement* klasse = m_Schule.k1a;
    for (int i = 0; i < 160; ++i) {
        CCccUnt& unt = quelle->unterrichte[static_cast<std::size_t>(i)];
        unt.position = i;
        unt.stunden = 1;
        unt.klassen = {klasse};
    }
    CCccKette kette(quelle);
    for (const CCccUnt& unt : quelle->unterrichte) {
        if (kette.CanAdd(unt, kette.Laenge() == 0 ? 0 : CCccKette::kMitErstem)) kette.Add(unt);
    }
    EXPECT_FALSE(kette.CanAdd(quelle->unterrichte[3], 0));
    kette.BuildConflicts();
    EXPECT_EQ(kette.Laenge(), 160);
    EXPECT_EQ(kette.m_nAktivLaenge, kCccMaxGlieder);
    EXPECT_EQ(kette.m_nAlleStunden, 160);
    EXPECT_EQ(kette.Glied(149).konflikte[0], 1);
    EXPECT_EQ(kette.Glied(0).konflikte[149], 1);
    EXPECT_EQ(kette.Glied(149).konflikte[149], 0);
}

}  // namespace
