// The course optimisation's band forming on small schools: loading the
// model's bands, the band test's rules, the bands a whole run writes and
// what a cancelled run leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "courses/kursoptschule.h"
#include "model/band_kursband.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kurs.h"
#include "model/kursplanung.h"
#include "model/le.h"
#include "model/untfolg.h"

namespace {

class KursOptBandTest : public KursOptSchulTest {
protected:
    void SetUp() override
    {
        KursOptSchulTest::SetUp();
        m_Einst.m_nSchritte = 2;
        m_Einst.m_nArt = 1;
    }
    static CUntFolg& ModellBand(const char* name, std::vector<CUnt*> unterrichte, int stunden)
    {
        auto folge = std::make_unique<CUntFolg>(CUntFolg::kKursband);
        folge->m_strName = name;
        folge->m_apUnterrichte = std::move(unterrichte);
        folge->m_nGleichzeitig = static_cast<std::uint8_t>(stunden);
        return *TheDaten().m_apUntFolgen.emplace_back(std::move(folge));
    }
    CUnt& KursStd(int nummer, CFa* fach, CLe* lehrer, int stunden)
    {
        CUnt& unt = Kurs(nummer, fach, {m_Schule.k1a}, lehrer);
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        return unt;
    }
    // The written bands (not deleted) with their lesson numbers.
    static std::vector<std::set<int>> Geschrieben()
    {
        std::vector<std::set<int>> baender;
        for (const auto& f : TheDaten().m_apUntFolgen) {
            if (f->m_cArt != CUntFolg::kKursband || f->IsGeloescht()) continue;
            std::set<int> nummern;
            for (const CUnt* u : f->m_apUnterrichte) nummern.insert(u->m_nNummer);
            baender.push_back(nummern);
        }
        return baender;
    }
};

TEST_F(KursOptBandTest, LoadingReportsLessonsAndCoursesThatCannotJoinAndMarksBandsNotInvolved)
{
    m_Einst.m_nArt = 0;
    CUnt& de = KursStd(1, m_Schule.de, nullptr, 2);
    CUnt& ma = KursStd(2, m_Schule.ma, nullptr, 1);
    CUnt& sp = KursStd(3, m_Schule.sp, nullptr, 2);
    CUnt& fremd = KursStd(4, m_Schule.de, nullptr, 2);  // no student chooses it
    CStudent& s = Student("A", m_Schule.k1a);
    Waehle(s, {{&de, m_Schule.de}});
    Waehle(s, {{&ma, m_Schule.ma}});
    Waehle(s, {{&sp, m_Schule.sp}});
    CUntFolg& band = ModellBand("B1", {&de, &ma, &sp, &fremd}, 2);
    CUntFolg& ohne = ModellBand("B2", {&fremd}, 2);
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    ASSERT_TRUE(opt.Vorbereiten());
    opt.LadeBaender();
    EXPECT_EQ(m_Protokoll.zeilen,
              (std::vector<std::string>{
                  "Der Kurs MA hat zu wenige offene Stunden für das Band B1 und wird nicht in das Band übernommen.",
                  "Der Unterricht 4 - DE kann nicht als Kurs gewählt werden.",
                  "Dieser Unterricht wird aus dem Band B1 herausgenommen."}));
    EXPECT_EQ(ohne.m_nFlags1 & 0x08, 0x08);
    EXPECT_EQ(band.m_nFlags1 & 0x08, 0);
    ASSERT_EQ(opt.Baender().size(), 1U);
    EXPECT_EQ(opt.Baender()[0]->CountKurse(), 2);
}

TEST_F(KursOptBandTest, AFixedBandIsFilledUpOnlyWhenTheSettingAsks)
{
    m_Einst.m_nArt = 0;
    CUnt& a = KursStd(1, m_Schule.de, nullptr, 2);
    CUnt& b = KursStd(2, m_Schule.ma, nullptr, 2);
    CUnt& c = KursStd(3, m_Schule.sp, nullptr, 2);
    for (CUnt* u : {&a, &b, &c}) {
        CStudent& s = Student(("S" + std::to_string(u->m_nNummer)).c_str(), m_Schule.k1a);
        Waehle(s, {{u, u->m_apFa.front()}});
    }
    ModellBand("F", {&a}, 2).m_nFlags1 |= CUntFolg::kFixiert;
    for (const bool ergaenzen : {false, true}) {
        m_Einst.m_bFesteErgaenzen = ergaenzen;
        CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
        ASSERT_TRUE(opt.Vorbereiten());
        opt.LadeBaender();
        ASSERT_EQ(opt.Baender().size(), 1U);
        const CKursBand& band = *opt.Baender()[0];
        EXPECT_TRUE(KursOptIstFertig(band));
        EXPECT_EQ(band.CountKurse(), ergaenzen ? 3 : 1) << ergaenzen;
    }
}

TEST_F(KursOptBandTest, TheBandTestKeepsConditionLimitsAndTeachers)
{
    std::vector<CUnt*> kurse;
    CFa* faecher[] = {m_Schule.de, m_Schule.ma, m_Schule.sp, Fach("Bi"), Fach("Ch")};
    for (int i = 0; i < 5; ++i) kurse.push_back(&KursStd(10 + i, faecher[i], nullptr, 2));
    CUnt& hugo1 = KursStd(20, Fach("Ek"), m_Schule.hugo, 2);
    CUnt& hugo2 = KursStd(21, Fach("Mu"), m_Schule.hugo, 2);
    m_Schule.hugo->m_nLeFlagsA = 0;
    // Every student chooses one course of each; nobody takes two of the
    // band's courses, so only the rules refuse.
    for (int i = 0; i < 7; ++i) {
        CStudent& s = Student(("S" + std::to_string(i)).c_str(), m_Schule.k1a);
        CUnt* u = i < 5 ? kurse[static_cast<std::size_t>(i)] : (i == 5 ? &hugo1 : &hugo2);
        Waehle(s, {{u, u->m_apFa.front()}});
    }
    CBandBed& bed = TheBandBedingungen().emplace_back();
    bed.m_nNummer = 1;
    bed.m_nMaxKurse = 3;
    for (int i = 0; i < 4; ++i) bed.m_apKurse.push_back(kursplanung::FindKurs(kurse[static_cast<std::size_t>(i)], faecher[i]));
    m_Einst.m_nArt = 0;
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    opt.Trennen();
    opt.m_nToleranz = 2;
    CKursBand band;
    band.SetStunden(2);
    auto index = [&](CUnt* u) { return opt.IndexOf(kursplanung::FindKurs(u, u->m_apFa.front())); };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(opt.BandTest(index(kurse[static_cast<std::size_t>(i)]), band)) << i;
    // Slot 0 is taken now: the same course is refused again.
    EXPECT_FALSE(opt.BandTest(index(kurse[0]), band));
    // The condition allows three of its courses; a fifth course outside it
    // still joins.
    EXPECT_FALSE(opt.BandTest(index(kurse[3]), band));
    EXPECT_TRUE(opt.BandTest(index(kurse[4]), band));
    // One teacher's courses: the first joins, the second is refused.
    EXPECT_TRUE(opt.BandTest(index(&hugo1), band));
    EXPECT_FALSE(opt.BandTest(index(&hugo2), band));
    for (CKurs* k : kursplanung::FillKurse(1)) k->m_apBandSlots.assign(1, nullptr);
}

TEST_F(KursOptBandTest, ARunNeverPutsAFourthCourseOfALimitThreeConditionIntoOneBand)
{
    std::vector<CUnt*> kurse;
    CFa* faecher[] = {m_Schule.de, m_Schule.ma, m_Schule.sp, Fach("Bi"), Fach("Ch"), Fach("Ek")};
    for (int i = 0; i < 6; ++i) kurse.push_back(&KursStd(30 + i, faecher[i], nullptr, 1));
    for (int i = 0; i < 6; ++i) {
        CStudent& s = Student(("B" + std::to_string(i)).c_str(), m_Schule.k1a);
        Waehle(s, {{kurse[static_cast<std::size_t>(i)], faecher[i]}});
    }
    CBandBed& bed = TheBandBedingungen().emplace_back();
    bed.m_nNummer = 1;
    bed.m_nMaxKurse = 3;
    for (int i = 0; i < 5; ++i) bed.m_apKurse.push_back(kursplanung::FindKurs(kurse[static_cast<std::size_t>(i)], faecher[i]));
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    ASSERT_TRUE(opt.Run());
    std::multiset<int> alle;
    for (const auto& band : Geschrieben()) {
        alle.insert(band.begin(), band.end());
        const auto imBand = std::count_if(band.begin(), band.end(), [](int nr) { return nr >= 30 && nr <= 34; });
        EXPECT_LE(imBand, 3);
    }
    EXPECT_EQ(alle, (std::multiset<int>{30, 31, 32, 33, 34, 35}));
}

TEST_F(KursOptBandTest, ARunWritesBandsThatHoldEveryCourseWithoutStudentOrTeacherConflicts)
{
    // Six two-hour courses; students choose pairs that must not share a
    // band; two courses of Hugo.
    CUnt& a = KursStd(1, m_Schule.de, m_Schule.hugo, 2);
    CUnt& b = KursStd(2, m_Schule.ma, m_Schule.hugo, 2);
    CUnt& c = KursStd(3, m_Schule.sp, nullptr, 2);
    CUnt& d = KursStd(4, Fach("Bi"), nullptr, 2);
    CUnt& e = KursStd(5, Fach("Ch"), nullptr, 2);
    CUnt& f = KursStd(6, Fach("Ek"), nullptr, 2);
    m_Schule.hugo->m_nLeFlagsA = 0;
    const std::vector<std::pair<CUnt*, CUnt*>> paare = {{&a, &c}, {&a, &d}, {&c, &e}, {&d, &f}, {&b, &e}, {&b, &f}, {&a, &e}};
    int nr = 0;
    for (const auto& [x, y] : paare) {
        CStudent& s = Student(("S" + std::to_string(nr++)).c_str(), m_Schule.k1a);
        Waehle(s, {{x, x->m_apFa.front()}});
        Waehle(s, {{y, y->m_apFa.front()}});
    }
    ModellBand("alt", {&a, &b}, 2);
    CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
    ASSERT_TRUE(opt.Run());
    EXPECT_EQ(m_Protokoll.fertig, 1);
    const std::vector<std::set<int>> baender = Geschrieben();
    std::multiset<int> alle;
    for (const auto& band : baender) {
        alle.insert(band.begin(), band.end());
        EXPECT_FALSE(band.count(1) != 0 && band.count(2) != 0) << "one teacher's courses share a band";
        for (const auto& [x, y] : paare) {
            EXPECT_FALSE(band.count(x->m_nNummer) != 0 && band.count(y->m_nNummer) != 0)
                << x->m_nNummer << " and " << y->m_nNummer << " share a band";
        }
    }
    EXPECT_EQ(alle, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
    // The old band was replaced; names are unique.
    std::set<std::string> namen;
    for (const auto& fo : TheDaten().m_apUntFolgen) {
        if (!fo->IsGeloescht()) {
            EXPECT_TRUE(namen.insert(fo->m_strName).second) << fo->m_strName;
        }
    }
    EXPECT_TRUE(TheDaten().m_apUntFolgen.front()->IsGeloescht());
    for (CKurs* k : kursplanung::FillKurse(1)) EXPECT_EQ(k->m_apBandSlots, (std::vector<CKursBand*>{nullptr}));
}

TEST_F(KursOptBandTest, ACancelBeforeTheFinishingWritesNoBand)
{
    CUnt& a = KursStd(1, m_Schule.de, nullptr, 2);
    CUnt& b = KursStd(2, m_Schule.ma, nullptr, 2);
    CUnt& c = KursStd(3, m_Schule.sp, nullptr, 2);
    for (int i = 0; i < 3; ++i) {
        CStudent& s = Student(("S" + std::to_string(i)).c_str(), m_Schule.k1a);
        Waehle(s, {{&a, m_Schule.de}, {&b, m_Schule.ma}});
        Waehle(s, {{&c, m_Schule.sp}});
    }
    CUntFolg& alt = ModellBand("alt", {&a, &b}, 2);
    m_Protokoll.abbrechenBei = 2;
    {
        CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
        EXPECT_FALSE(opt.Run());
    }
    EXPECT_FALSE(alt.IsGeloescht());
    EXPECT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    for (CKurs* k : kursplanung::FillKurse(1)) EXPECT_EQ(k->m_apBandSlots, (std::vector<CKursBand*>{nullptr}));
}

TEST_F(KursOptBandTest, AllowedCollisionsKeepTheBandHoursWithinTheCap)
{
    // Four two-hour courses, every pair chosen by one student: without
    // collisions they need four bands.
    struct Fall {
        bool kollision;
        int hoechstens;
    };
    for (const Fall fall : {Fall{false, 8}, Fall{true, 4}}) {
        TheDaten().m_apUntFolgen.clear();
        CUnt* kurse[4];
        CFa* faecher[] = {m_Schule.de, m_Schule.ma, m_Schule.sp, Fach("Bi")};
        for (int i = 0; i < 4; ++i) kurse[i] = &KursStd(fall.kollision ? 10 + i : 20 + i, faecher[i], nullptr, 2);
        int nr = 0;
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                CStudent& s = Student(("P" + std::to_string(fall.kollision) + std::to_string(nr++)).c_str(), m_Schule.k1a);
                Waehle(s, {{kurse[a], faecher[a]}});
                Waehle(s, {{kurse[b], faecher[b]}});
            }
        }
        m_Einst.m_bKollisionErlaubt = fall.kollision;
        m_Einst.m_nMaxGesamtStunden = 4;
        m_Einst.m_nJahrgang = 0;
        CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
        ASSERT_TRUE(opt.Run());
        int summe = 0;
        for (const auto& f : TheDaten().m_apUntFolgen) {
            if (f->m_cArt == CUntFolg::kKursband && !f->IsGeloescht()) summe += f->m_nGleichzeitig;
        }
        EXPECT_LE(summe, fall.hoechstens) << fall.kollision;
        EXPECT_GE(summe, 4) << fall.kollision;
        if (!fall.kollision) {
            EXPECT_EQ(summe, 8);
        }
        // The students of the other case leave.
        for (int i = 0; i < 4; ++i) kurse[i]->m_nFlags2 |= CUnt::kGeloescht;
        for (CStudent* st : kursplanung::FillStudenten()) st->ClearWahlen(CStudent::kWahlenAlle);
        TheKursBestand().Clear();
    }
}

TEST_F(KursOptBandTest, KindTwoGrowsOneBandPerCourseStartingWithTheMostHours)
{
    m_Einst.m_nArt = 2;
    CUnt& a = KursStd(1, m_Schule.de, nullptr, 2);
    CUnt& b = KursStd(2, m_Schule.ma, nullptr, 4);
    CUnt& c = KursStd(3, m_Schule.sp, nullptr, 3);
    for (CUnt* u : {&a, &b, &c}) {
        CStudent& s = Student(("S" + std::to_string(u->m_nNummer)).c_str(), m_Schule.k1a);
        Waehle(s, {{u, u->m_apFa.front()}});
    }
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    opt.LadeBaender();
    opt.Saeen();
    ASSERT_FALSE(opt.Baender().empty());
    const CKursBand& erstes = *opt.Baender().front();
    // The band grows from the four-hour course; the recount cuts it to the
    // smallest open hours of the courses it took.
    ASSERT_GE(erstes.CountKurse(), 1);
    EXPECT_LE(erstes.GetStunden(), 4);
    EXPECT_EQ(erstes.m_apKurse.front()->m_pUnt, &b);
}

TEST_F(KursOptBandTest, ALongerReceiverIsCutToTheGiversHoursAndKeepsTheRestInAFollowUpBand)
{
    // A two-hour band offers its courses to a three-hour band; nobody
    // shares two of the four courses. Three students of a fifth course
    // keep the giver below the size that stops it from offering.
    m_Einst.m_nArt = 0;
    m_Einst.m_nSchritte = 6;
    m_Einst.m_bKollisionErlaubt = true;
    m_Einst.m_nMaxGesamtStunden = 20;
    CUnt& a1 = KursStd(1, m_Schule.de, nullptr, 2);
    CUnt& a2 = KursStd(2, m_Schule.ma, nullptr, 2);
    CUnt& b1 = KursStd(3, m_Schule.sp, nullptr, 3);
    CUnt& b2 = KursStd(4, Fach("Bi"), nullptr, 3);
    CUnt& e = KursStd(5, Fach("Ch"), nullptr, 1);
    int nr = 0;
    for (CUnt* u : {&a1, &a2, &b1, &b2, &e, &e, &e}) {
        CStudent& s = Student(("M" + std::to_string(nr++)).c_str(), m_Schule.k1a);
        Waehle(s, {{u, u->m_apFa.front()}});
    }
    ModellBand("G", {&a1, &a2}, 2);
    ModellBand("N", {&b1, &b2}, 3);
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    opt.LadeBaender();
    ASSERT_EQ(opt.Baender().size(), 2U);
    EXPECT_EQ(opt.MischDurchlauf(0, true, 100, 100), 2);
    opt.Nachzaehlen();
    std::vector<std::pair<int, std::set<int>>> baender;
    for (const auto& b : opt.Baender()) {
        if (b->IsGeloescht()) continue;
        std::set<int> kurse;
        for (const CKurs* k : b->m_apKurse) {
            if (k != nullptr) kurse.insert(k->m_pUnt->m_nNummer);
        }
        baender.emplace_back(b->GetStunden(), kurse);
    }
    // The pass ends by opening a band for the course left outside.
    EXPECT_EQ(baender, (std::vector<std::pair<int, std::set<int>>>{{2, {1, 2, 3, 4}}, {1, {3, 4}}, {1, {5}}}));
    EXPECT_FALSE(opt.BrauchtStunden());
}

TEST_F(KursOptBandTest, AnImprovedBandGivesWayToAnOpenBandThatScoresHigher)
{
    // Band K holds X1 and X2, band G holds Y1 to Y3; every X student also
    // takes a Y course, so none of them moves. Nine more students go to
    // the Y courses or to X1: the band with more students is finalised.
    m_Einst.m_nArt = 0;
    m_Einst.m_nSchritte = 1;
    for (const bool mehrY : {true, false}) {
        TheDaten().m_apUntFolgen.clear();
        const int basis = mehrY ? 10 : 20;
        CUnt& x1 = KursStd(basis + 1, m_Schule.de, nullptr, 1);
        CUnt& x2 = KursStd(basis + 2, m_Schule.ma, nullptr, 1);
        CUnt& y1 = KursStd(basis + 3, m_Schule.sp, nullptr, 1);
        CUnt& y2 = KursStd(basis + 4, Fach("Bi"), nullptr, 1);
        CUnt& y3 = KursStd(basis + 5, Fach("Ch"), nullptr, 1);
        int nr = 0;
        auto waehlt = [&](std::initializer_list<CUnt*> kurse) {
            CStudent& s = Student(("V" + std::to_string(basis + nr++)).c_str(), m_Schule.k1a);
            for (CUnt* u : kurse) Waehle(s, {{u, u->m_apFa.front()}});
        };
        waehlt({&x1, &y1});
        waehlt({&x2, &y2});
        waehlt({&x1, &y3});
        for (int i = 0; i < 9; ++i) {
            if (mehrY) {
                waehlt({i % 3 == 0 ? &y1 : (i % 3 == 1 ? &y2 : &y3)});
            } else {
                waehlt({&x1});
            }
        }
        ModellBand("K", {&x1, &x2}, 1);
        ModellBand("G", {&y1, &y2, &y3}, 1);
        {
            CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
            ASSERT_TRUE(opt.Vorbereiten());
            opt.LadeBaender();
            ASSERT_EQ(opt.Baender().size(), 2U);
            CKursBand& k = *opt.Baender()[0];
            const CKursBand& g = *opt.Baender()[1];
            EXPECT_TRUE(opt.Verbessern(k));
            EXPECT_EQ(KursOptIstFertig(k), !mehrY) << mehrY;
            EXPECT_EQ(KursOptIstFertig(g), mehrY) << mehrY;
            EXPECT_EQ(k.CountKurse(), 2);
            EXPECT_EQ(g.CountKurse(), 3);
        }
        for (CUnt* u : {&x1, &x2, &y1, &y2, &y3}) u->m_nFlags2 |= CUnt::kGeloescht;
        for (CStudent* st : kursplanung::FillStudenten()) st->ClearWahlen(CStudent::kWahlenAlle);
        TheKursBestand().Clear();
    }
}

TEST_F(KursOptBandTest, TheLastCoursesGetTheirHoursBandedOneByOne)
{
    // Without any band formed yet: DE and MA share a student, SP fits
    // anywhere. Every course ends with exactly its hours in finalised
    // bands, DE and MA apart.
    CUnt& de = KursStd(1, m_Schule.de, nullptr, 2);
    CUnt& ma = KursStd(2, m_Schule.ma, nullptr, 2);
    CUnt& sp = KursStd(3, m_Schule.sp, nullptr, 1);
    CStudent& s1 = Student("E1", m_Schule.k1a);
    Waehle(s1, {{&de, m_Schule.de}});
    Waehle(s1, {{&ma, m_Schule.ma}});
    CStudent& s2 = Student("E2", m_Schule.k1a);
    Waehle(s2, {{&sp, m_Schule.sp}});
    CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
    ASSERT_TRUE(opt.Vorbereiten());
    opt.LadeBaender();
    opt.EinzelBaender();
    std::map<int, int> stunden;
    for (const auto& b : opt.Baender()) {
        if (b->IsGeloescht()) continue;
        EXPECT_TRUE(KursOptIstFertig(*b));
        std::set<int> kurse;
        for (const CKurs* k : b->m_apKurse) {
            if (k == nullptr) continue;
            kurse.insert(k->m_pUnt->m_nNummer);
            stunden[k->m_pUnt->m_nNummer] += b->GetStunden();
        }
        EXPECT_FALSE(kurse.count(1) != 0 && kurse.count(2) != 0);
    }
    EXPECT_EQ(stunden, (std::map<int, int>{{1, 2}, {2, 2}, {3, 1}}));
    for (const CKursOptKurs& k : opt.Kurse()) EXPECT_EQ(k.m_nNochZuPlatzieren, 0);
}

}  // namespace
