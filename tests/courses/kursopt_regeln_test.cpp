// Whole course optimisation runs on very small schools, one table per rule
// of the band forming: the written bands (their lessons and hours) and the
// courses the students end up in.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <tuple>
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

// A written band: its hours and its lessons' numbers.
struct BandSatz {
    int stunden = 0;
    std::set<int> kurse;
    bool operator<(const BandSatz& o) const { return std::tie(kurse, stunden) < std::tie(o.kurse, o.stunden); }
    bool operator==(const BandSatz& o) const = default;
};

std::ostream& operator<<(std::ostream& aus, const BandSatz& b)
{
    aus << b.stunden << "h{";
    for (const int k : b.kurse) aus << k << ' ';
    return aus << '}';
}

class KursOptRegelTest : public KursOptSchulTest {
protected:
    void SetUp() override
    {
        KursOptSchulTest::SetUp();
        m_Einst.m_nSchritte = 2;
        m_Einst.m_nArt = 1;
        m_Schule.hugo->m_nLeFlagsA = 0;
    }
    CUnt& KursStd(int nummer, CFa* fach, CLe* lehrer, int stunden)
    {
        CUnt& unt = Kurs(nummer, fach, {m_Schule.k1a}, lehrer);
        unt.m_nStunden = static_cast<std::uint8_t>(stunden);
        return unt;
    }
    // A student with one choice without alternatives per course.
    CStudent& Waehlt(const std::string& name, std::initializer_list<CUnt*> kurse)
    {
        CStudent& s = Student(name.c_str(), m_Schule.k1a);
        for (CUnt* u : kurse) Waehle(s, {{u, u->m_apFa.front()}});
        return s;
    }
    static std::set<BandSatz> Geschrieben()
    {
        std::set<BandSatz> baender;
        for (const auto& f : TheDaten().m_apUntFolgen) {
            if (f->m_cArt != CUntFolg::kKursband || f->IsGeloescht()) continue;
            BandSatz b;
            b.stunden = f->m_nGleichzeitig;
            for (const CUnt* u : f->m_apUnterrichte) b.kurse.insert(u->m_nNummer);
            baender.insert(b);
        }
        return baender;
    }
    // The lesson number each of the student's choices holds (0: none).
    static std::vector<int> Kurse(const CStudent& s)
    {
        std::vector<int> nummern;
        for (const auto& w : s.m_apWahlen) nummern.push_back(w->m_pKurs != nullptr ? w->m_pKurs->m_nNummer : 0);
        return nummern;
    }
    void Lauf()
    {
        CKursOptimierung opt(TheKursPlanung(), m_Einst, &m_Protokoll);
        ASSERT_TRUE(opt.Run());
    }
    // A case of a table starts without bands, conditions or messages.
    void Neu()
    {
        TheDaten().m_apUntFolgen.clear();
        TheBandBedingungen().clear();
        m_Protokoll.zeilen.clear();
    }
    // The case's courses and choices leave before the next case.
    static void Weg(const std::vector<CUnt*>& kurse)
    {
        for (CUnt* u : kurse) u->m_nFlags2 |= CUnt::kGeloescht;
        for (CStudent* st : kursplanung::FillStudenten()) st->ClearWahlen(CStudent::kWahlenAlle);
        TheKursBestand().Clear();
    }
};

TEST_F(KursOptRegelTest, OneTeachersTwoCoursesNeverShareABand)
{
    // Every student takes one of DE/MA and one of SP/BI: two bands of two
    // courses each would do, unless DE and MA may not meet.
    struct Fall {
        bool befreit;  // the teacher's exemption from the separation
        std::set<BandSatz> baender;
    };
    const Fall faelle[] = {
        {false, {{2, {1}}, {2, {2}}, {2, {3, 4}}}},
        {true, {{2, {11, 12}}, {2, {13, 14}}}},
    };
    for (const Fall& fall : faelle) {
        Neu();
        const int basis = fall.befreit ? 10 : 0;
        CUnt& de = KursStd(basis + 1, m_Schule.de, m_Schule.hugo, 2);
        CUnt& ma = KursStd(basis + 2, m_Schule.ma, m_Schule.hugo, 2);
        CUnt& sp = KursStd(basis + 3, m_Schule.sp, nullptr, 2);
        CUnt& bi = KursStd(basis + 4, Fach("Bi"), nullptr, 2);
        m_Schule.hugo->m_nLeFlagsA = fall.befreit ? 1 : 0;
        const std::string n = std::to_string(basis);
        std::vector<CStudent*> studenten = {&Waehlt("S1" + n, {&de, &sp}), &Waehlt("S2" + n, {&de, &bi}),
                                            &Waehlt("S3" + n, {&ma, &sp}), &Waehlt("S4" + n, {&ma, &bi})};
        Lauf();
        EXPECT_EQ(Geschrieben(), fall.baender) << fall.befreit;
        EXPECT_EQ(Kurse(*studenten[0]), (std::vector<int>{basis + 1, basis + 3}));
        EXPECT_EQ(Kurse(*studenten[3]), (std::vector<int>{basis + 2, basis + 4}));
        Weg({&de, &ma, &sp, &bi});
    }
}

TEST_F(KursOptRegelTest, ALimitThreeConditionNeverGetsAFourthCourseIntoABand)
{
    // Six one-hour courses nobody shares: one band could hold them all,
    // but five of them are under a condition that allows three per band.
    for (const int art : {1, 2}) {
        Neu();
        m_Einst.m_nArt = art;
        const int basis = art * 10;
        std::vector<CUnt*> kurse;
        CFa* faecher[] = {m_Schule.de, m_Schule.ma, m_Schule.sp, Fach("Bi"), Fach("Ch"), Fach("Ek")};
        for (int i = 0; i < 6; ++i) kurse.push_back(&KursStd(basis + i, faecher[i], nullptr, 1));
        for (int i = 0; i < 6; ++i) Waehlt("B" + std::to_string(basis + i), {kurse[static_cast<std::size_t>(i)]});
        CBandBed& bed = TheBandBedingungen().emplace_back();
        bed.m_nNummer = 1;
        bed.m_nMaxKurse = 3;
        for (int i = 0; i < 5; ++i) bed.m_apKurse.push_back(kursplanung::FindKurs(kurse[static_cast<std::size_t>(i)], faecher[i]));
        Lauf();
        const std::set<BandSatz> erwartet = {{1, {basis, basis + 4}}, {1, {basis + 1, basis + 2, basis + 3, basis + 5}}};
        EXPECT_EQ(Geschrieben(), erwartet) << art;
        Weg(kurse);
    }
}

TEST_F(KursOptRegelTest, KindTwoGrowsOneBandPerCourseFromTheMostHours)
{
    // DE 2, MA 4 and SP 3 hours: MA is shared with both others, and DE
    // with SP when the case says so. Each band grows from the course of
    // most hours left and takes what fits, fewer hours too.
    struct Fall {
        int art;
        bool deSp;
        std::vector<BandSatz> gesaet;  // the seeded bands in their order
    };
    const Fall faelle[] = {
        {1, true, {}},  // no hours value with more than two courses
        {2, true, {{4, {2}}, {3, {3}}, {2, {1}}}},
        {2, false, {{4, {2}}, {2, {1, 3}}}},
    };
    int nr = 0;
    for (const Fall& fall : faelle) {
        Neu();
        m_Einst.m_nArt = fall.art;
        CUnt& de = KursStd(1, m_Schule.de, nullptr, 2);
        CUnt& ma = KursStd(2, m_Schule.ma, nullptr, 4);
        CUnt& sp = KursStd(3, m_Schule.sp, nullptr, 3);
        const std::string n = std::to_string(nr++);
        Waehlt("K1" + n, {&de, &ma});
        Waehlt("K2" + n, {&ma, &sp});
        if (fall.deSp) {
            Waehlt("K3" + n, {&de, &sp});
        } else {
            Waehlt("K3" + n, {&de});
        }
        {
            CKursOptimierung opt(TheKursPlanung(), m_Einst, nullptr);
            ASSERT_TRUE(opt.Vorbereiten());
            opt.Trennen();
            opt.LadeBaender();
            opt.Saeen();
            std::vector<BandSatz> gesaet;
            for (const auto& b : opt.Baender()) {
                BandSatz satz;
                satz.stunden = b->GetStunden();
                for (const CKurs* k : b->m_apKurse) {
                    if (k != nullptr) satz.kurse.insert(k->m_pUnt->m_nNummer);
                }
                gesaet.push_back(satz);
            }
            EXPECT_EQ(gesaet, fall.gesaet) << n;
        }
        // The whole run writes a band of each course's own hours.
        Lauf();
        EXPECT_EQ(Geschrieben(), (std::set<BandSatz>{{2, {1}}, {4, {2}}, {3, {3}}})) << n;
        Weg({&de, &ma, &sp});
    }
}

TEST_F(KursOptRegelTest, AllowedCollisionsKeepTheBandHoursWithinTheRaisedCap)
{
    // Four two-hour courses, every pair of them chosen by one student:
    // without collisions each needs a band of its own (8 hours); with them
    // the cap of 4 holds, unless a student of three courses raises it to 6.
    struct Fall {
        bool kollision;
        bool dreiKurse;
        std::set<BandSatz> baender;  // as offsets of the course numbers
        bool angehoben;
    };
    const Fall faelle[] = {
        {false, false, {{2, {0}}, {2, {1}}, {2, {2}}, {2, {3}}}, false},
        {true, false, {{2, {0, 2}}, {2, {1, 3}}}, false},
        {true, true, {{2, {0}}, {2, {1}}, {2, {2, 3}}}, true},
    };
    int basis = 0;
    for (const Fall& fall : faelle) {
        Neu();
        basis += 10;
        CUnt* kurse[4];
        CFa* faecher[] = {m_Schule.de, m_Schule.ma, m_Schule.sp, Fach("Bi")};
        for (int i = 0; i < 4; ++i) kurse[i] = &KursStd(basis + i, faecher[i], nullptr, 2);
        std::vector<CStudent*> studenten;
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                studenten.push_back(&Waehlt("P" + std::to_string(basis + a * 4 + b), {kurse[a], kurse[b]}));
            }
        }
        if (fall.dreiKurse) studenten.push_back(&Waehlt("Q" + std::to_string(basis), {kurse[0], kurse[1], kurse[2]}));
        m_Einst.m_bKollisionErlaubt = fall.kollision;
        m_Einst.m_nMaxGesamtStunden = 4;
        Lauf();
        std::set<BandSatz> erwartet;
        for (const BandSatz& b : fall.baender) {
            BandSatz satz{b.stunden, {}};
            for (const int k : b.kurse) satz.kurse.insert(basis + k);
            erwartet.insert(satz);
        }
        EXPECT_EQ(Geschrieben(), erwartet) << basis;
        const bool angehoben = std::find(m_Protokoll.zeilen.begin(), m_Protokoll.zeilen.end(),
                                         "Die Gesamtwochenstundenzahl der Bänder mußte auf 6 hinaufgesetzt werden.") !=
                               m_Protokoll.zeilen.end();
        EXPECT_EQ(angehoben, fall.angehoben) << basis;
        // Every choice keeps its only course, collision or not.
        for (CStudent* s : studenten) {
            for (const int k : Kurse(*s)) EXPECT_NE(k, 0) << basis;
        }
        Weg({kurse[0], kurse[1], kurse[2], kurse[3]});
    }
}

}  // namespace
