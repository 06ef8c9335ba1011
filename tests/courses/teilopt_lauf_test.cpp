// The partial band optimisation's band search and run: the fit tests, the
// row feasibility, the band patterns, the progress display and whole runs
// on small prepared sub-areas.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "courses/teilopt_anzeige.h"
#include "courses/teilopt_schule.h"

namespace {

// The window as the run sees it: a settable clock, recorded calls.
struct AnzeigeProtokoll final : ITeilOptAnzeige {
    std::int64_t Millisekunden() override
    {
        ++uhrGelesen;
        return uhr;
    }
    void PumpMessages() override
    {
        ++gepumpt;
        if (beimPumpen) beimPumpen();
    }
    void LaufBeginnt() override { ++begonnen; }
    void LaufEndet() override { ++beendet; }
    void BesteLoesung(const CTeilOptLoesung& l) override { beste.push_back(l.m_nNummer); }
    void AktuelleLoesung(const CTeilOptLoesung& l) override { aktuelle.push_back(l.m_nNummer); }
    void Status(const STeilOptStatus& s) override { status.push_back(s); }
    void MatrixNeuZeichnen() override { ++gezeichnet; }
    void LoesungenAuflisten(const std::vector<CTeilOptLoesung>& l) override { aufgelistet = l; }
    ITeilOptMeldungen& Meldungen() override { return meldungen; }
    void MeldungenAktualisieren() override { ++aktualisiert; }
    [[nodiscard]] bool DiagnoseTexte() const override { return false; }

    std::int64_t uhr = 0;
    int uhrGelesen = 0, gepumpt = 0, begonnen = 0, beendet = 0, gezeichnet = 0, aktualisiert = 0;
    std::function<void()> beimPumpen;
    std::vector<int> beste, aktuelle;
    std::vector<STeilOptStatus> status;
    std::vector<CTeilOptLoesung> aufgelistet;
    MeldungsProtokoll meldungen;
};

// Courses with a pair table and bands, without a model behind them.
struct Baender {
    explicit Baender(int anzahl, int kurse)
    {
        f.m_nBaender = anzahl;
        for (int b = 1; b <= anzahl; ++b) {
            f.m_apBaender.push_back(std::make_unique<CKursBand>());
            f.m_apBaender.back()->m_nIndex = b;
        }
        f.m_pPaare = std::make_unique<CKursKollMatrix>(kurse);
        for (int i = 0; i < kurse; ++i) {
            kursListe.push_back(std::make_unique<CKurs>());
            CKurs& kurs = *kursListe.back();
            kurs.m_TeilOpt.emplace();
            kurs.m_TeilOpt->m_nPosition = i;
            kurs.m_TeilOpt->m_aSperren.assign(static_cast<std::size_t>(anzahl) + 1, 0);
            f.m_apKurse.push_back(&kurs);
        }
    }
    CKurs& K(int i) { return *kursListe[static_cast<std::size_t>(i)]; }
    static CTeilOptWahl Wahl(std::vector<CKurs*> kurse)
    {
        CTeilOptWahl wahl;
        wahl.m_apKurse = std::move(kurse);
        wahl.m_apAlternativen.resize(wahl.m_apKurse.size(), nullptr);
        return wahl;
    }

    CFensterTeilOpt f;
    std::vector<std::unique_ptr<CKurs>> kursListe;
};

TEST(TeilOptSuche, ARowFitsWhileItsChoicesFindDistinctBands)
{
    struct Fall {
        const char* name;
        std::vector<std::vector<int>> wahlen;  // course indexes per choice
        bool passt;
    };
    // Courses 0..3 in bands 1, 2, 2, 3; course 4 has no band.
    const Fall faelle[] = {
        {"distinct single bands", {{0}, {1}, {3}}, true},
        {"two singles claim one band", {{1}, {2}}, false},
        {"a choice left with no band", {{1}, {0}, {0, 2}}, false},
        {"two open choices share two bands", {{0, 1}, {1, 3}}, true},
        {"three open choices over two bands", {{0, 1}, {0, 2}, {1, 0}}, false},
        {"a choice with a course without band is ignored", {{1}, {2, 4}}, true},
    };
    for (const Fall& fall : faelle) {
        Baender t(3, 5);
        const int band[] = {1, 2, 2, 3, 0};
        for (int i = 0; i < 5; ++i) t.f.KursInBand(t.K(i), band[i]);
        CTeilOptStudent zeile;
        for (const auto& w : fall.wahlen) {
            std::vector<CKurs*> kurse;
            for (int i : w) kurse.push_back(&t.K(i));
            zeile.m_aWahlen.push_back(Baender::Wahl(kurse));
        }
        EXPECT_EQ(t.f.fits(zeile), fall.passt) << fall.name;
    }
}

TEST(TeilOptSuche, TheFitTestWeighsLocksLimitsAndPairs)
{
    Baender t(3, 4);
    CKurs& c = t.K(0);
    t.f.KursInBand(t.K(1), 1);
    t.f.KursInBand(t.K(2), 2);
    // Course 1 is of the same lesson and shares 3 students; course 2 shares
    // a teacher; course 3 shares 2 students.
    teilopt::PaarAdd(*t.f.m_pPaare, 0, 1, 3, teilopt::kPaarGleicheUnt);
    teilopt::PaarAdd(*t.f.m_pPaare, 0, 2, 0, teilopt::kPaarLehrer);
    teilopt::PaarAdd(*t.f.m_pPaare, 0, 3, 2, 0);
    EXPECT_EQ(t.f.PasstInBand(c, 1, nullptr, nullptr, true), 0);  // courses of one lesson share a band
    EXPECT_EQ(t.f.PasstInBand(c, 2, nullptr, nullptr, true), 1);  // a common teacher never does
    EXPECT_EQ(t.f.PasstInBand(c, 2, nullptr, nullptr, false), 1000);
    t.f.KursInBand(t.K(3), 3);
    EXPECT_EQ(t.f.PasstInBand(c, 3, nullptr, nullptr, false), 2);
    t.f.m_nKurseJeBand = 1;
    EXPECT_EQ(t.f.PasstInBand(c, 3, nullptr, nullptr, false), 102);
    c.m_TeilOpt->m_aSperren[3] = CTeilOptKurs::kGesperrt;
    EXPECT_EQ(t.f.PasstInBand(c, 3, nullptr, nullptr, false), 1000);

    // Standard mode: an alternative of the current choice already in the
    // band keeps the course out; the extended mode skips that test.
    Baender u(3, 2);
    u.f.KursInBand(u.K(1), 2);
    const CTeilOptWahl wahl = Baender::Wahl({&u.K(0), &u.K(1)});
    EXPECT_EQ(u.f.PasstInBand(u.K(0), 2, &wahl, nullptr, false), 1);
    u.f.m_nModus = 1;
    EXPECT_EQ(u.f.PasstInBand(u.K(0), 2, &wahl, nullptr, false), 0);
}

TEST(TeilOptSuche, PatternsRepeatByGroupSubsetsAndKeepARingOfForty)
{
    Baender t(3, 2);
    t.f.m_aStudenten.emplace_back();
    t.f.m_aStudenten.back().m_aWahlen = {Baender::Wahl({&t.K(0)}), Baender::Wahl({&t.K(1)})};
    t.f.BuildKursGruppen();
    CTeilOptStudent& zeile = t.f.m_aStudenten.back();
    t.f.KursInBand(t.K(0), 1);
    t.f.MusterSpeichern(zeile);  // group 0 in band 1, group 1 nowhere
    EXPECT_TRUE(t.f.MusterWiederholt(zeile));
    t.f.KursInBand(t.K(1), 3);
    EXPECT_TRUE(t.f.MusterWiederholt(zeile)) << "an empty stored set matches any band";
    t.f.KursInBand(t.K(0), 2);
    EXPECT_FALSE(t.f.MusterWiederholt(zeile));

    for (int i = 0; i < 40; ++i) t.f.MusterSpeichern(zeile);
    EXPECT_EQ(zeile.m_aMuster.size(), 40U);
    EXPECT_EQ(zeile.m_nRing, 1);  // the 41st pattern overwrote the oldest
    EXPECT_EQ(zeile.m_aMuster[0], zeile.m_aMuster[39]);
}

TEST(TeilOptSuche, CoursesSharingATeacherGetGroupsOfTheirOwnOnlyInTheExtendedMode)
{
    for (const int modus : {0, 1}) {
        Baender t(3, 3);
        t.f.m_nModus = modus;
        t.K(0).m_TeilOpt->m_nFlags |= CTeilOptKurs::kGleicherLehrer;
        t.f.m_aStudenten.emplace_back();
        t.f.m_aStudenten.back().m_aWahlen = {Baender::Wahl({&t.K(0), &t.K(1)}), Baender::Wahl({&t.K(1), &t.K(0)})};
        t.f.BuildKursGruppen();
        // Equal sets in any order make one group; course 2 of no choice gets its own.
        EXPECT_EQ(t.K(1).m_TeilOpt->m_nGruppe, 0) << modus;
        EXPECT_EQ(t.K(0).m_TeilOpt->m_nGruppe == 0, modus == 0) << modus;
        EXPECT_NE(t.K(2).m_TeilOpt->m_nGruppe, t.K(1).m_TeilOpt->m_nGruppe) << modus;
    }
}

TEST(TeilOptSuche, ProgressReadsTheClockEvery200CallsShowsAfterASecondAndPumpsAfter300ms)
{
    CFensterTeilOpt f;
    AnzeigeProtokoll anzeige;
    f.SetAnzeige(&anzeige);
    for (int i = 0; i < 199; ++i) f.Progress(false);
    EXPECT_EQ(anzeige.uhrGelesen, 0);

    anzeige.uhr = 301;  // only the pump is due
    f.Progress(false);
    EXPECT_EQ(anzeige.uhrGelesen, 1);
    EXPECT_EQ(anzeige.gepumpt, 1);
    EXPECT_TRUE(anzeige.status.empty());

    anzeige.uhr = 1000;  // 1000 ms since the last display
    for (int i = 0; i < 200; ++i) f.Progress(false);
    ASSERT_EQ(anzeige.status.size(), 1U);
    EXPECT_EQ(anzeige.status.back().dauer, "00");
    EXPECT_EQ(anzeige.gepumpt, 2);
    EXPECT_EQ(anzeige.gezeichnet, 0);

    // A forced display redraws at once unless a hold time runs.
    anzeige.uhr = 1000 + 3723000;
    f.m_Suche.m_nHaltenBis = anzeige.uhr + 1;
    f.Progress(true);
    EXPECT_EQ(anzeige.status.back().dauer, "1.02.03");
    EXPECT_EQ(anzeige.gezeichnet, 0);
    anzeige.uhr += 1;
    f.Progress(true);
    EXPECT_EQ(anzeige.gezeichnet, 1);
    f.SetAnzeige(nullptr);
}

TEST(TeilOptSuche, JumpOverLimitsFollowTheOptimisationNumberAndSkipLowersThem)
{
    struct Fall {
        int optZahl, grenze;
    };
    for (const Fall fall : {Fall{0, 250}, Fall{1, 250}, Fall{3, 1000}, Fall{8, 32000}, Fall{9, 10000000}}) {
        CFensterTeilOpt f;
        f.m_nOptZahl = fall.optZahl;
        ASSERT_TRUE(f.StartRun());
        EXPECT_EQ(f.m_nJOGrenze, fall.grenze) << fall.optZahl;
        EXPECT_TRUE(f.m_bLaeuft);
        f.m_Suche.m_nJOUntergrenze = 7;
        f.Ueberspringen();
        EXPECT_EQ(f.m_nJOGrenze, 7 + fall.optZahl * 10);
        EXPECT_FALSE(f.m_bUeberspringen);  // no row of the search is current
        f.m_bLaeuft = false;
    }
}

TEST(TeilOptSuche, SkippingDuringTheSearchBacksOutAndWithNoCollisionsAllowedSkipsTheJumpOverToo)
{
    for (const int maxKoll : {0, 5}) {
        CFensterTeilOpt f;
        f.m_nMaxKollisionen = maxKoll;
        f.m_bLaeuft = true;
        f.m_Suche.m_nZeile = 3;
        f.m_Suche.m_nNachNeustart = 1;
        f.m_Suche.m_nLetzte = 5;
        f.m_Suche.m_nSchritte = 40;
        f.Ueberspringen();
        EXPECT_TRUE(f.m_bUeberspringen) << maxKoll;
        EXPECT_EQ(f.m_bUeberspringenJO, maxKoll == 0) << maxKoll;
        EXPECT_EQ(f.m_Suche.m_nSchritte, 0) << maxKoll;
        f.m_bLaeuft = false;
    }
}

TEST(TeilOptSuche, ARunStartKeepsPatternsByTheStoreAndDropsThemForFixingsOrAFirstExtendedRun)
{
    struct Fall {
        const char* name;
        int modus;
        bool erweitertFertig, gesperrt;
        std::size_t erste, letzte;  // patterns kept by the first and the last row
    };
    const Fall faelle[] = {
        {"standard run", 0, false, false, 2, 3},
        {"first extended run", 1, false, false, 0, 3},
        {"later extended run", 1, true, false, 2, 3},
        {"a lock", 0, false, true, 0, 3},
    };
    for (const Fall& fall : faelle) {
        Baender t(3, 2);
        for (int i = 0; i < 2; ++i) {
            t.f.m_aStudenten.emplace_back();
            t.f.m_aStudenten.back().m_aWahlen = {Baender::Wahl({&t.K(i)})};
            t.f.m_aStudenten.back().m_aMuster.assign(3, {1U});
            t.f.m_aStudenten.back().m_nMusterBehalten = 2;
        }
        t.f.m_nModus = fall.modus;
        t.f.m_bErweitertFertig = fall.erweitertFertig;
        if (fall.gesperrt) t.K(0).m_TeilOpt->m_aSperren[2] = CTeilOptKurs::kGesperrt;
        ASSERT_TRUE(t.f.StartRun());
        EXPECT_EQ(t.f.m_aStudenten[0].m_aMuster.size(), fall.erste) << fall.name;
        EXPECT_EQ(t.f.m_aStudenten[1].m_aMuster.size(), fall.letzte) << fall.name;
        EXPECT_NE(t.f.m_aStudenten[1].m_nFlags & CTeilOptStudent::kLetzte, 0) << fall.name;
        t.f.m_bLaeuft = false;
    }
}

TEST(TeilOptSuche, AScoredSolutionHoldsTheMatrixAndResetsTheJumpOverLimit)
{
    Baender t(3, 2);
    AnzeigeProtokoll anzeige;
    t.f.SetAnzeige(&anzeige);
    t.f.KursInBand(t.K(0), 1);
    t.f.KursInBand(t.K(1), 2);
    t.f.m_aStudenten.emplace_back();
    for (int i = 0; i < 2; ++i) {
        t.f.m_aStudenten.back().m_aWahlen.push_back(Baender::Wahl({&t.K(i)}));
        t.f.m_aStudenten.back().m_aWahlen.back().m_pKurs = &t.K(i);
    }
    t.f.LoesungenLeeren();
    t.f.m_Suche.m_nJOStart = 500;

    struct Schritt {
        const char* name;
        std::int64_t uhr;
        int flags;
        std::int64_t haltenBis;
        int grenze;  // the limit after the call, starting from 77
    };
    const Schritt schritte[] = {
        {"a new best holds 30 s", 1000, 0, 31000, 500},
        {"an equal score while the hold runs adds none", 2000, 0, 31000, 500},
        {"a partial solution that is no better keeps the limit", 3000, 1, 31000, 77},
        {"after the hold, with slot 9 still empty, 20 s", 40000, 0, 60000, 500},
    };
    for (const Schritt& s : schritte) {
        anzeige.uhr = s.uhr;
        t.f.m_nJOGrenze = 77;
        t.f.Evaluate(s.flags);
        EXPECT_EQ(t.f.m_Suche.m_nHaltenBis, s.haltenBis) << s.name;
        EXPECT_EQ(t.f.m_nJOGrenze, s.grenze) << s.name;
    }
    EXPECT_EQ(anzeige.beste.size(), 1U);
    EXPECT_EQ(anzeige.aktuelle, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(t.f.m_nWiederholungen, 2);  // partial solutions do not count
    t.f.SetAnzeige(nullptr);
}

TEST(TeilOptSuche, CoursesInOtherWeeksMayShareABandForOneStudent)
{
    for (const bool andereWochen : {false, true}) {
        Baender t(2, 2);
        AnzeigeProtokoll anzeige;
        t.f.SetAnzeige(&anzeige);
        t.f.m_nMaxKollisionen = 0;
        t.f.LoesungenLeeren();
        CKurs& a = t.K(0);
        CKurs& b = t.K(1);
        a.m_nFlags |= CKurs::kImBand;  // fixed in band 1
        t.f.KursInBand(a, 1);
        b.m_TeilOpt->m_aSperren[2] = CTeilOptKurs::kGesperrt;
        if (andereWochen) {
            a.m_TeilOpt->m_nFlags |= CTeilOptKurs::kAndereWochen;
            b.m_TeilOpt->m_nFlags |= CTeilOptKurs::kAndereWochen;
            teilopt::PaarAdd(*t.f.m_pPaare, 0, 1, 1, teilopt::kPaarAndereWochen);
        }
        t.f.m_aStudenten.emplace_back();
        for (CKurs* kurs : {&a, &b}) {
            t.f.m_aStudenten.back().m_aWahlen.push_back(Baender::Wahl({kurs}));
            t.f.m_aStudenten.back().m_aWahlen.back().m_pKurs = kurs;
            t.f.m_aStudenten.back().m_aWahlen.back().m_nFlags = CTeilOptWahl::kFest;
        }
        testenv::Meldungen().Clear();
        t.f.Run(0);
        EXPECT_EQ(t.f.m_aLoesungen[0].m_nNummer != 0, andereWochen) << andereWochen;
        EXPECT_EQ(b.m_TeilOpt->m_nBand, andereWochen ? 1 : 0) << andereWochen;
        EXPECT_EQ(a.m_TeilOpt->m_nBand, 1) << "a fixed course keeps its band";
        testenv::Meldungen().Clear();
        t.f.SetAnzeige(nullptr);
    }
}

class TeilOptLaufTest : public TeilOptTest {
protected:
    void SetUp() override
    {
        TeilOptTest::SetUp();
        m_Fenster.SetAnzeige(&m_Anzeige);
    }
    void TearDown() override
    {
        m_Fenster.SetAnzeige(nullptr);
        TeilOptTest::TearDown();
    }
    // Six courses of grade 1; students choose three each so that three
    // bands can hold them without collision.
    std::vector<CUnt*> SechsKurse()
    {
        std::vector<CUnt*> kurse{&TeilKurs(1, m_Schule.de), &TeilKurs(2, m_Schule.ma), &TeilKurs(3, m_Schule.sp),
                                 &TeilKurs(4, Fach("EN")), &TeilKurs(5, Fach("BI")), &TeilKurs(6, Fach("CH"))};
        const std::vector<std::vector<int>> wahlen = {{0, 1, 2}, {3, 4, 5}, {0, 3}, {1, 4}, {2, 5}, {0, 4}};
        int n = 0;
        for (const auto& w : wahlen) {
            CStudent& s = Student(("S" + std::to_string(++n)).c_str(), m_Schule.k1a);
            for (int i : w) {
                CUnt* unt = kurse[static_cast<std::size_t>(i)];
                Waehle(s, {{unt, unt->m_apFa.front()}});
            }
        }
        return kurse;
    }
    // Every row's courses lie in distinct bands.
    [[nodiscard]] bool OhneKollision() const
    {
        for (const CTeilOptStudent& zeile : m_Fenster.m_aStudenten) {
            std::set<int> baender;
            for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
                if (wahl.m_pKurs == nullptr || wahl.m_pKurs->m_TeilOpt->m_nBand == 0) return false;
                if (!baender.insert(wahl.m_pKurs->m_TeilOpt->m_nBand).second) return false;
            }
        }
        return true;
    }
    [[nodiscard]] bool Gemeldet(std::string_view teil) const
    {
        for (const MeldungBox& box : testenv::Meldungen().boxes) {
            if (box.text.find(teil) != std::string::npos) return true;
        }
        return false;
    }

    AnzeigeProtokoll m_Anzeige;
};

TEST_F(TeilOptLaufTest, ARunFindsBandsWithoutCollisionAndShowsTheBest)
{
    SechsKurse();
    Vorbereiten(3);
    m_Fenster.LoesungenLeeren();
    m_Fenster.Run(0);

    EXPECT_FALSE(m_Fenster.m_bLaeuft);
    EXPECT_TRUE(m_Fenster.m_bFertig);
    EXPECT_FALSE(m_Fenster.m_bErweitertFertig);
    EXPECT_EQ(m_Anzeige.begonnen, 1);
    EXPECT_EQ(m_Anzeige.beendet, 1);
    ASSERT_NE(m_Fenster.m_aLoesungen[0].m_nNummer, 0);
    EXPECT_EQ(m_Fenster.m_aLoesungen[0].m_nKollisionen, 0);
    EXPECT_TRUE(OhneKollision());
    EXPECT_TRUE(Gemeldet("Optimierung beendet Lösung gefunden"));
    EXPECT_EQ(m_Anzeige.aufgelistet.size(), 10U);
    EXPECT_FALSE(m_Anzeige.beste.empty());
    // The best solution is the current one.
    for (const CKurs* kurs : m_Fenster.m_apKurse) EXPECT_EQ(kurs->m_TeilOpt->m_nBand, kurs->m_TeilOpt->m_aLoesungsBaender[0]);
    // While a run goes on no other solution is made current.
    m_Fenster.m_aLoesungen[9] = {};
    m_Fenster.m_bLaeuft = true;
    m_Fenster.ShowLoesung(9);
    m_Fenster.m_bLaeuft = false;
    for (const CKurs* kurs : m_Fenster.m_apKurse) EXPECT_NE(kurs->m_TeilOpt->m_nBand, 0);

    m_Fenster.Run(1);
    EXPECT_TRUE(m_Fenster.m_bErweitertFertig);
}

TEST_F(TeilOptLaufTest, ARowWithMoreChoicesThanBandsHasItsFirstChoiceSetAsideDuringTheRun)
{
    std::vector<CUnt*> kurse{&TeilKurs(1, m_Schule.de), &TeilKurs(2, m_Schule.ma), &TeilKurs(3, m_Schule.sp),
                             &TeilKurs(4, Fach("EN")), &TeilKurs(5, Fach("BI"))};
    CStudent& anna = Student("Anna", m_Schule.k1a);
    for (CUnt* unt : kurse) Waehle(anna, {{unt, unt->m_apFa.front()}});
    Vorbereiten(4);
    CTeilOptStudent* zeile = Zeile(anna);
    ASSERT_NE(zeile, nullptr);
    const CTeilOptWahl erste = zeile->m_aWahlen.front();

    ASSERT_TRUE(m_Fenster.StartRun());
    ASSERT_EQ(zeile->m_aBeiseite.size(), 1U);
    EXPECT_EQ(zeile->m_aBeiseite[0].m_pWal, erste.m_pWal);
    EXPECT_EQ(zeile->m_aWahlen.size(), 4U);
    m_Fenster.m_bLaeuft = false;

    m_Fenster.Run(0);
    EXPECT_EQ(zeile->m_aWahlen.size(), 5U);  // back in its row at the end
    EXPECT_TRUE(zeile->m_aBeiseite.empty());
    EXPECT_NE(m_Fenster.m_aLoesungen[0].m_nNummer, 0);
}

TEST_F(TeilOptLaufTest, AnAbortKeepsTheBestSolutionCurrent)
{
    SechsKurse();
    Vorbereiten(3);
    m_Anzeige.beimPumpen = [this] { m_Fenster.Abbrechen(); };
    m_Fenster.Run(0);
    EXPECT_TRUE(m_Fenster.m_bAbbruch);
    EXPECT_FALSE(m_Fenster.m_bFertig);
    EXPECT_FALSE(m_Fenster.m_bLaeuft);
    ASSERT_NE(m_Fenster.m_aLoesungen[0].m_nNummer, 0);
    EXPECT_EQ(m_Anzeige.beste.size(), 1U);  // ended at the first new best
    for (const CKurs* kurs : m_Fenster.m_apKurse) EXPECT_EQ(kurs->m_TeilOpt->m_nBand, kurs->m_TeilOpt->m_aLoesungsBaender[0]);
}

TEST_F(TeilOptLaufTest, WithoutASolutionTheCoursesAreResetButFixedOnesKeepTheirBand)
{
    CUnt& gesperrt = TeilKurs(1, m_Schule.de);
    CUnt& fest = TeilKurs(2, m_Schule.ma);
    CUnt& frei = TeilKurs(3, m_Schule.sp);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    Waehle(anna, {{&gesperrt, m_Schule.de}});
    Waehle(anna, {{&fest, m_Schule.ma}});
    Waehle(anna, {{&frei, m_Schule.sp}});
    Vorbereiten(3);
    m_Fenster.m_nMaxKollisionen = 0;
    K(gesperrt)->m_TeilOpt->m_aSperren.assign(4, CTeilOptKurs::kGesperrt);
    K(fest)->m_nFlags |= CKurs::kImBand;
    m_Fenster.KursInBand(*K(fest), 2);
    testenv::Meldungen().Clear();

    m_Fenster.Run(0);
    EXPECT_TRUE(Gemeldet("Keine Lösung gefunden"));
    EXPECT_EQ(m_Fenster.m_aLoesungen[0].m_nNummer, 0);
    EXPECT_EQ(K(fest)->m_TeilOpt->m_nBand, 2);
    EXPECT_EQ(K(frei)->m_TeilOpt->m_nBand, 0);
    EXPECT_EQ(K(gesperrt)->m_TeilOpt->m_nBand, 0);
    EXPECT_TRUE(m_Anzeige.aufgelistet.empty());
}

TEST_F(TeilOptLaufTest, FixingsSinceTheLastRunAskWhetherToDropTheSolutions)
{
    SechsKurse();
    Vorbereiten(3);
    m_Fenster.Run(0);
    ASSERT_NE(m_Fenster.m_aLoesungen[0].m_nNummer, 0);
    const auto kombinationen = m_Fenster.m_Suche.m_nKombinationen;

    m_Fenster.m_bGeaendert = true;
    testenv::Meldungen().Clear();
    testenv::Meldungen().antwort = IDCANCEL;
    m_Fenster.Run(0);
    EXPECT_TRUE(Gemeldet("Es wurden Fixierungen oder Sperrungen vorgenommen"));
    EXPECT_EQ(m_Fenster.m_Suche.m_nKombinationen, kombinationen);  // no run
    EXPECT_TRUE(m_Fenster.m_bGeaendert);
    EXPECT_FALSE(m_Fenster.m_bLaeuft);
    EXPECT_EQ(m_Anzeige.begonnen, m_Anzeige.beendet);

    testenv::Meldungen().antwort = IDYES;
    const int zaehler = m_Fenster.m_nLoesungsZaehler;
    m_Fenster.Run(0);
    EXPECT_FALSE(m_Fenster.m_bGeaendert);
    // The store was emptied: only solutions of this run are in it.
    for (const CTeilOptLoesung& l : m_Fenster.m_aLoesungen) EXPECT_TRUE(l.m_nNummer == 0 || l.m_nNummer > zaehler);
}

TEST_F(TeilOptLaufTest, ABandBreakingACouplingConditionIsACollisionWithTheConditionsText)
{
    CUnt& de = TeilKurs(1, m_Schule.de);
    CUnt& ma = TeilKurs(2, m_Schule.ma);
    CUnt& sp = TeilKurs(3, m_Schule.sp);
    CStudent& anna = Student("Anna", m_Schule.k1a);
    for (CUnt* unt : {&de, &ma, &sp}) Waehle(anna, {{unt, unt->m_apFa.front()}});
    ASSERT_TRUE(TeilOptVorDialog(m_Fenster, false));
    CBandBed eins;
    eins.m_nMaxKurse = 1;
    eins.m_apKurse = {K(de), K(ma)};
    TheBandBedingungen() = {eins};
    m_Fenster.m_nBaender = 3;
    m_Fenster.Prepare(m_Meldungen);
    m_Fenster.KursInBand(*K(de), 2);
    m_Fenster.KursInBand(*K(ma), 2);
    m_Fenster.KursInBand(*K(sp), 1);

    m_Fenster.KollisionenSuchen();
    ASSERT_EQ(m_Fenster.m_aKollisionen.size(), 1U);
    const CTeilOptKollision& kollision = m_Fenster.m_aKollisionen.front();
    EXPECT_EQ(kollision.m_nArt, CTeilOptKollision::kBandBed);
    EXPECT_EQ(kollision.m_pBand, m_Fenster.m_apBaender[1].get());
    EXPECT_FALSE(kollision.m_strText.empty());
    EXPECT_EQ(m_Fenster.KollisionText(kollision), kollision.m_strText);
    EXPECT_EQ(m_Fenster.m_apBaender[1]->m_nKollisionen, 1);

    // The fit test keeps the second course of the condition out of the band.
    m_Fenster.KursInBand(*K(ma), 0);
    EXPECT_EQ(m_Fenster.PasstInBand(*K(ma), 2, nullptr, nullptr, true), 1);
    EXPECT_EQ(m_Fenster.PasstInBand(*K(ma), 3, nullptr, nullptr, true), 0);
}

TEST_F(TeilOptLaufTest, ABlockingStudentHasAChoiceSetAsideAndListedUntilTheRunEnds)
{
    // Four courses, each pair chosen by two students: three bands hold them
    // only when both students of one pair leave a choice out.
    std::vector<CUnt*> kurse{&TeilKurs(1, m_Schule.de), &TeilKurs(2, m_Schule.ma), &TeilKurs(3, m_Schule.sp),
                             &TeilKurs(4, Fach("EN"))};
    const char* namen[] = {"Anna", "Bert", "Carl", "Dora"};
    for (int s = 0; s < 4; ++s) {
        CStudent& student = Student(namen[s], m_Schule.k1a);
        for (int k = 0; k < 4; ++k) {
            if (k != s) Waehle(student, {{kurse[static_cast<std::size_t>(k)], kurse[static_cast<std::size_t>(k)]->m_apFa.front()}});
        }
    }
    Vorbereiten(3);
    m_Fenster.m_nMaxKollisionen = 5;
    m_Fenster.Run(0);

    EXPECT_EQ(m_Fenster.m_Suche.m_nBeiseite, 2);
    ASSERT_NE(m_Fenster.m_aLoesungen[0].m_nNummer, 0);
    EXPECT_EQ(m_Anzeige.meldungen.ueberschrift, 11577);
    ASSERT_EQ(m_Anzeige.meldungen.texte.size(), 4U);
    EXPECT_EQ(m_Anzeige.meldungen.texte[0], "Es wurde bisher keine Lösung gefunden");
    EXPECT_EQ(m_Anzeige.meldungen.texte[1], "Folgende Kurswahlen werden vorerst nicht berücksichtigt:");
    EXPECT_NE(m_Anzeige.meldungen.texte[2].find(" / "), std::string::npos);
    EXPECT_NE(m_Anzeige.meldungen.texte[3].find("..."), std::string::npos);
    EXPECT_EQ(m_Anzeige.aktualisiert, 2);
    for (const CTeilOptStudent& zeile : m_Fenster.m_aStudenten) {
        EXPECT_EQ(zeile.m_aWahlen.size(), 3U);  // the choice is back
        EXPECT_TRUE(zeile.m_aBeiseite.empty());
    }
}

}  // namespace
