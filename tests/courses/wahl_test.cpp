// The students' course choices: finding them, their alternatives and
// reserve courses, equal choices, counts of a course, the subject of a
// lesson, and the operations over all students.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/periodenzahl.h"
#include "courses/wahl_operationen.h"
#include "courses/wahlschule.h"
#include "model/kurs.h"
#include "model/koppzeile.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/periodenverw.h"
#include "model/untperioden.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"

namespace {

using WahlTest = WahlSchulTest;

TEST_F(WahlTest, FindKursWahlSearchesTheCurrentChoicesOrOnePeriodOfAll)
{
    SetPeriodenZahl(2);
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& jetzt = Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    // A choice of period 1 stands only in the list of all periods.
    CWal& spaeter = WahlDerPeriode(eva, 1);
    spaeter.m_pKurs = &de;
    spaeter.m_pFa = m_Schule.de;
    const CKurs kurs(&de, m_Schule.de);

    EXPECT_EQ(eva.FindKursWahl(kurs, -1), &jetzt);
    EXPECT_EQ(eva.FindKursWahl(kurs, 0), &jetzt);
    EXPECT_EQ(eva.FindKursWahl(kurs, 1), &spaeter);
    EXPECT_EQ(eva.FindKursWahl(CKurs(&de, m_Schule.ma), -1), nullptr);
    EXPECT_EQ(eva.FindWahl(&de, m_Schule.de, 2), nullptr);

    // With one period the current choices serve every period number.
    SetPeriodenZahl(1);
    EXPECT_EQ(eva.FindKursWahl(kurs, 0), &jetzt);
}

TEST_F(WahlTest, SmallLookupsOfAStudentsChoices)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& a = Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    CWal& b = Waehle(eva, {{&ma, m_Schule.ma}});
    EXPECT_EQ(eva.IndexOfWahl(&b), 1);
    EXPECT_EQ(eva.IndexOfWahl(nullptr), -1);
    EXPECT_TRUE(eva.HatOffeneWahl());
    LinkKurs(b, &ma, m_Schule.ma, eva);
    EXPECT_FALSE(eva.HatOffeneWahl());

    CUntFolg band;
    band.m_apUnterrichte = {&ma};
    EXPECT_EQ(eva.FindWahlInBand(band), &b);
    band.m_apUnterrichte = {};
    EXPECT_EQ(eva.FindWahlInBand(band), nullptr);

    EXPECT_EQ(a.FindAlternative(&de, m_Schule.de), &a.m_aEintraege[0]);
    EXPECT_EQ(a.FindAlternative(&de, m_Schule.ma), nullptr);
    EXPECT_EQ(CWal::IndexOfEintrag(a.m_aEintraege, CKurs(&de, m_Schule.de)), 0);
    EXPECT_EQ(CWal::IndexOfEintrag(a.m_aEintraege, CKurs(&ma, m_Schule.de)), -1);

    EXPECT_FALSE(a.AlleAlternativenGeloescht());
    de.m_nFlags2 |= CUnt::kGeloescht;
    EXPECT_TRUE(a.AlleAlternativenGeloescht());
    CWal leer;
    EXPECT_TRUE(leer.AlleAlternativenGeloescht());
}

TEST_F(WahlTest, AlternativesAndReservesQueueTheStudentWhoseChoiceItIs)
{
    DatenbankRecorder db;
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {});

    EXPECT_EQ(wal.AddAlternative(&de, m_Schule.de, &eva), 0);
    EXPECT_EQ(wal.AddAlternative(&ma, m_Schule.ma, &eva), 1);
    EXPECT_EQ(wal.m_aEintraege[1].m_nUntNummer, 14);
    EXPECT_EQ(wal.m_aEintraege[1].m_nFlags, 1);
    EXPECT_EQ(wal.AddReserve(&ma, m_Schule.ma, &eva), 0);
    EXPECT_EQ(wal.RemoveAlternative(&de, m_Schule.ma, &eva), -1);
    EXPECT_EQ(wal.RemoveAlternative(&ma, m_Schule.ma, &eva), 1);
    EXPECT_EQ(wal.RemoveReserve(&ma, m_Schule.ma, &eva), 0);
    EXPECT_EQ(wal.RemoveReserve(&ma, m_Schule.ma, &eva), -1);
    ASSERT_EQ(wal.m_aEintraege.size(), 1U);
    EXPECT_TRUE(wal.m_aUnterEintraege.empty());

    const DatenbankRecorder::Auftrag evaGeaendert{"Eva", CDb::kAktionStudent, CDb::kModusAendern};
    EXPECT_EQ(db.auftraege, std::vector<DatenbankRecorder::Auftrag>(5, evaGeaendert));
}

TEST_F(WahlTest, ChoicesAreEqualByTheirAlternativesInAnyOrder)
{
    CUnt& d12 = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& d14 = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    auto* d1 = static_cast<CFa*>(fixture::NeuesElement('F', "D1"));
    auto* d2 = static_cast<CFa*>(fixture::NeuesElement('F', "D2"));
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& gegeben = Waehle(eva, {{&d12, d1, 1}, {&d14, d2, 2}});

    struct Fall {
        const char* name;
        std::vector<Alt> alternativen;
        bool gleich;
    };
    const std::vector<Fall> faelle{
        {"other order", {{&d14, d2, 2}, {&d12, d1, 1}}, true},
        {"other priority", {{&d14, d2, 1}, {&d12, d1, 1}}, false},
        {"other subject", {{&d14, d1, 2}, {&d12, d1, 1}}, false},
        {"one more", {{&d14, d2, 2}, {&d12, d1, 1}, {&d12, d2, 1}}, false},
        {"missing lesson", {{nullptr, d2, 2}, {&d12, d1, 1}}, false},
    };
    for (const Fall& fall : faelle) {
        CWal wal;
        for (const Alt& alt : fall.alternativen) {
            const int i = wal.AddAlternative(alt.unt, alt.fach, nullptr);
            wal.m_aEintraege[static_cast<std::size_t>(i)].m_nFlags = alt.prioritaet;
        }
        EXPECT_EQ(CStudent::IsGleicheWahl(gegeben, wal), fall.gleich) << fall.name;
    }

    // A lesson of the same number counts as the same; a missing lesson
    // matches only a missing one; choices without alternatives never match.
    CUnt& kopie = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CWal zweite;
    zweite.AddAlternative(&d14, d2, nullptr);
    zweite.m_aEintraege[0].m_nFlags = 2;
    zweite.AddAlternative(&kopie, d1, nullptr);
    EXPECT_TRUE(CStudent::IsGleicheWahl(gegeben, zweite));
    CWal ohne1;
    CWal ohne2;
    ohne1.AddAlternative(nullptr, d1, nullptr);
    ohne2.AddAlternative(nullptr, d1, nullptr);
    EXPECT_TRUE(CStudent::IsGleicheWahl(ohne1, ohne2));
    EXPECT_FALSE(CStudent::IsGleicheWahl(CWal(), CWal()));

    // The first equal current choice, and the next student from a position.
    CStudent& udo = Student("Udo", m_Schule.k1a);
    CStudent& ute = Student("Ute", m_Schule.k1a);
    Waehle(ute, {{&d12, d1, 1}});
    CWal& utesGleiche = Waehle(ute, {{&d14, d2, 2}, {&d12, d1, 1}});
    EXPECT_EQ(ute.FindGleicheWahl(gegeben), &utesGleiche);
    EXPECT_EQ(udo.FindGleicheWahl(gegeben), nullptr);
    std::size_t position = 1;  // after Eva
    EXPECT_EQ(FindGleicheWahlAb(gegeben, position), &utesGleiche);
    EXPECT_EQ(Liste('T').IndexOf(&ute), static_cast<int>(position));
    ute.SetGeloescht(true);
    position = 1;
    EXPECT_EQ(FindGleicheWahlAb(gegeben, position), nullptr);
}

TEST_F(WahlTest, RemoveWahlTakesOnlyACurrentChoiceAndItsStudentListEntry)
{
    SetPeriodenZahl(2);
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    CWal& andere = WahlDerPeriode(eva, 1);
    TheKursDaten().SetAktuell(true);

    EXPECT_FALSE(eva.RemoveWahl(&andere));
    EXPECT_TRUE(TheKursDaten().IsAktuell());
    EXPECT_TRUE(eva.RemoveWahl(&wal));
    EXPECT_TRUE(eva.m_apWahlen.empty());
    EXPECT_EQ(eva.m_apWahlenPerioden.size(), 1U);
    EXPECT_TRUE(Liste(de).empty());
    EXPECT_FALSE(TheKursDaten().IsAktuell());
}

TEST_F(WahlTest, GetKursBelegungCountsListedChoicesOrTheLinesStudentNumbers)
{
    CUnt& ohneListe = koppschule::NeuerUnt(20, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CKoppZeile& zeile = ohneListe.m_aKoppZeilen.front();
    zeile.m_nSchueler1 = 10;
    zeile.m_nSchueler2 = 12;
    struct Fall {
        std::uint8_t flags;
        int anzahl;
    };
    for (const Fall fall : {Fall{0, 22}, Fall{CKoppZeile::kAnzahl1Leer, 12}, Fall{CKoppZeile::kAnzahl2Leer, 10},
                            Fall{CKoppZeile::kAnzahl1Leer | CKoppZeile::kAnzahl2Leer, 0}}) {
        zeile.m_nFlags = fall.flags;
        EXPECT_EQ(GetKursBelegung(ohneListe, m_Schule.de, -1, ""), fall.anzahl) << int{fall.flags};
    }
    EXPECT_EQ(GetKursBelegung(ohneListe, m_Schule.ma, -1, ""), 0);

    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& a = Student("a", m_Schule.k1a);
    CStudent& b = Student("b", m_Schule.k1a);
    CStudent& c = Student("c", m_Schule.k1a);
    Waehle(a, {{&de, m_Schule.de}}, &de, m_Schule.de).m_strText = "LK";
    Waehle(b, {{&de, m_Schule.de}}, &de, m_Schule.de).m_strText = "G";
    Waehle(c, {{&de, m_Schule.de}}, &de, m_Schule.ma);
    EXPECT_EQ(GetKursBelegung(de, m_Schule.de, -1, ""), 2);
    EXPECT_EQ(GetKursBelegung(de, m_Schule.de, -1, "KX"), 1);
    EXPECT_EQ(GetKursBelegung(de, m_Schule.de, -1, "X"), 0);
}

TEST_F(WahlTest, FindKoppFachPrefersAnExactNameAndOnlyThenAddsTheClass)
{
    auto* grossD1 = static_cast<CFa*>(fixture::NeuesElement('F', "D1"));
    auto* kleinD1 = static_cast<CFa*>(fixture::NeuesElement('F', "d1"));
    CUnt& nurGross = koppschule::NeuerUnt(1, {{grossD1, {m_Schule.k1a}, nullptr}});
    EXPECT_EQ(FindKoppFach(nurGross, "d1", m_Schule.k2a), grossD1);
    EXPECT_EQ(nurGross.m_apKla.size(), 1U);  // no class added without an exact match
    EXPECT_EQ(FindKoppFach(nurGross, "X", m_Schule.k2a), nullptr);

    CUnt& beide = koppschule::NeuerUnt(2, {{grossD1, {m_Schule.k1a}, nullptr}, {kleinD1, {m_Schule.k1a}, nullptr}});
    EXPECT_EQ(FindKoppFach(beide, "d1", m_Schule.k2a), kleinD1);
    ASSERT_EQ(beide.m_apKla.size(), 2U);
    EXPECT_EQ(beide.m_apKla[1], m_Schule.k2a);
    EXPECT_EQ(beide.m_aKoppZeilen[1].m_aKlaIndex, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(beide.m_aKoppZeilen[0].m_aKlaIndex, (std::vector<std::uint8_t>{1}));
    // An empty name takes the first line with a subject.
    EXPECT_EQ(FindKoppFach(beide, "", nullptr), grossD1);
}

TEST_F(WahlTest, ReleaseAndDeleteChoicesOfAClassAGradeOrEveryone)
{
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a, m_Schule.k1b, m_Schule.k2a});
    CStudent& a = Student("a", m_Schule.k1a);
    CStudent& b = Student("b", m_Schule.k1b);
    CStudent& c = Student("c", m_Schule.k2a);
    const auto alleWaehlen = [&] {
        for (CStudent* s : {&a, &b, &c}) {
            s->ClearWahlen(CStudent::kWahlenAlle);
            Waehle(*s, {{&de, m_Schule.de}}, &de, m_Schule.de);
        }
    };
    struct Fall {
        const CKla* klasse;
        int jahrgang;
        std::vector<std::string> bleiben;
    };
    const std::vector<Fall> faelle{
        {m_Schule.k1b, 2, {"a", "c"}}, {nullptr, 1, {"c"}}, {nullptr, 0, {}},
    };
    for (const Fall& fall : faelle) {
        alleWaehlen();
        ReleaseKlassenWahlen(fall.klasse, fall.jahrgang);
        EXPECT_EQ(Namen(de), fall.bleiben);
        for (CStudent* s : {&a, &b, &c}) EXPECT_EQ(s->m_apWahlen.size(), 1U);  // the choices stay
    }
    alleWaehlen();
    DeleteAlleWahlen();
    for (CStudent* s : {&a, &b, &c}) EXPECT_TRUE(s->m_apWahlen.empty());
    EXPECT_TRUE(Liste(de).empty());
}

TEST_F(WahlTest, NextStudentWalksTheStudentsThatAreNotDeleted)
{
    CStudent& a = Student("a");
    CStudent& b = Student("b");
    CStudent& c = Student("c");
    b.SetGeloescht(true);
    CStudentIter iter;
    EXPECT_EQ(NextStudent(iter, kStudentStart), nullptr);
    EXPECT_EQ(NextStudent(iter, 0), &a);
    EXPECT_EQ(NextStudent(iter, 0), &c);
    EXPECT_EQ(NextStudent(iter, 0), nullptr);
    EXPECT_EQ(NextStudent(iter, kStudentStart), nullptr);
    EXPECT_EQ(NextStudent(iter, 0), &a);
}

TEST_F(WahlTest, SortWahlEintraegeBySubjectNameOrPositionKeepingTies)
{
    auto* bio = static_cast<CFa*>(fixture::NeuesElement('F', "BIO"));  // last in the subject list
    CUnt& u1 = Kurs(1, m_Schule.sp, {m_Schule.k1a});
    CUnt& u2 = Kurs(2, m_Schule.de, {m_Schule.k1a});
    CUnt& u3 = Kurs(3, bio, {m_Schule.k1a});
    CUnt& u4 = Kurs(4, m_Schule.de, {m_Schule.k1a});
    const auto nummern = [](const std::vector<CWalEintrag>& eintraege) {
        std::vector<int> n;
        for (const CWalEintrag& e : eintraege) n.push_back(e.m_nUntNummer);
        return n;
    };
    CWal wal;
    for (auto [unt, fach] : {std::pair{&u1, m_Schule.sp}, {&u2, m_Schule.de}, {&u3, bio}, {&u4, m_Schule.de}}) {
        wal.AddAlternative(unt, fach, nullptr);
    }
    std::vector<CWalEintrag> eintraege = wal.m_aEintraege;
    SortWahlEintraege(eintraege, 0);
    EXPECT_EQ(nummern(eintraege), (std::vector<int>{1, 2, 3, 4}));
    SortWahlEintraege(eintraege, kWahlSortFachName);
    EXPECT_EQ(nummern(eintraege), (std::vector<int>{3, 2, 4, 1}));
    SortWahlEintraege(eintraege, kWahlSortFachIndex);  // DE, MA, SP, ..., BIO
    EXPECT_EQ(nummern(eintraege), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(WahlTest, CopyKursStudentenCopiesTheListAndTwinsTheChoices)
{
    CUnt& quelle = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& ziel = Kurs(13, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    Waehle(eva, {{&quelle, m_Schule.de}}, &quelle, m_Schule.de);
    quelle.m_pSchueler->m_nMaximum = 20;

    CopyKursStudenten(ziel, quelle);
    EXPECT_EQ(Namen(ziel), (std::vector<std::string>{"Eva"}));
    EXPECT_EQ(ziel.m_pSchueler->m_nMaximum, 20);
    ASSERT_EQ(eva.m_apWahlen.size(), 2U);
    EXPECT_EQ(eva.m_apWahlen[1]->m_pKurs, &ziel);
    EXPECT_EQ(eva.m_apWahlen[1]->m_aEintraege.front().m_pKurs, &ziel);

    CUnt& ohne = koppschule::NeuerUnt(14, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CopyKursStudenten(ziel, ohne);
    EXPECT_FALSE(ziel.HasSchueler());
}

TEST_F(WahlTest, CarryingChoicesIntoOtherPeriodsTakesTheMarkAndShowsProgress)
{
    // One period: nothing to carry and no progress shown.
    int schritte = 0;
    const auto zaehlen = [&schritte](int, int, std::string_view) { return ++schritte, true; };
    EXPECT_EQ(CopyAlleWahlenInPerioden(zaehlen), 0);
    EXPECT_EQ(schritte, 0);

    SetPeriodenZahl(2);
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& spaeterDe = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CStudent& geloescht = Student("Weg", m_Schule.k1a);
    CStudent& udo = Student("Udo", m_Schule.k1a);
    geloescht.SetGeloescht(true);
    CWal& p = Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    p.m_strText = "LK";
    // Period 1's equal choice is already assigned: only the mark follows.
    CWal* q = &WahlDerPeriode(eva, 1, &spaeterDe, m_Schule.de);
    q->m_pKurs = &spaeterDe;
    q->m_pFa = m_Schule.ma;
    // An unequal choice of period 1 is left alone.
    CWal* anders = &WahlDerPeriode(eva, 1, &spaeterDe, m_Schule.ma);

    std::vector<std::string> texte;
    const auto merken = [&texte](int schritt, int anzahl, std::string_view text) {
        texte.push_back(std::to_string(schritt) + "/" + std::to_string(anzahl) + " " + std::string(text));
        return true;
    };
    TheKursDaten().SetAktuell(true);
    EXPECT_EQ(CopyAlleWahlenInPerioden(merken), 1);
    EXPECT_EQ(texte, (std::vector<std::string>{"1/3 Eva", "3/3 Udo"}));
    EXPECT_EQ(q->m_strText, "LK");
    EXPECT_EQ(q->m_pKurs, &spaeterDe);
    EXPECT_EQ(q->m_pFa, m_Schule.ma);
    EXPECT_TRUE(anders->m_strText.empty());
    EXPECT_FALSE(TheKursDaten().IsAktuell());
    // Nothing left to change.
    EXPECT_EQ(CopyWahlenInPerioden(eva), 0);

    // Cancel at the first step stops the walk.
    p.m_strText = "G";
    EXPECT_EQ(CopyAlleWahlenInPerioden([](int, int, std::string_view) { return false; }), 0);
    EXPECT_EQ(q->m_strText, "LK");
    std::ignore = udo;
}

TEST_F(WahlTest, ChoicesFollowTheirLessonsIntoAnotherPeriod)
{
    SetPeriodenZahl(2);
    CUnt& de = Kurs(12, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = Kurs(14, m_Schule.ma, {m_Schule.k1a});
    ThePeriodenVerw().CreateTables();
    CUnt* de1 = GetUntPer(12, 1);
    CUnt* ma1 = GetUntPer(14, 1);
    ASSERT_NE(de1, nullptr);
    ASSERT_NE(ma1, nullptr);
    ASSERT_NE(de1, &de);
    CStudent& eva = Student("Eva", m_Schule.k1a);
    CWal& wal = Waehle(eva, {{&de, m_Schule.de}}, &de, m_Schule.de);
    wal.AddReserve(&ma, m_Schule.ma, nullptr);

    CWal spaeter;
    spaeter.CopyFrom(wal);
    spaeter.SetPeriode(1);
    EXPECT_EQ(spaeter.m_nPeriode, 1);
    EXPECT_EQ(spaeter.m_pKurs, de1);
    EXPECT_EQ(spaeter.m_aEintraege.front().m_pKurs, de1);
    EXPECT_EQ(spaeter.m_aUnterEintraege.front().m_pKurs, ma1);

    // An unassigned equal choice of period 1 takes the period's copy of the
    // course, and the student joins that copy's list.
    CWal* q = &WahlDerPeriode(eva, 1, de1, m_Schule.de);
    EXPECT_EQ(CopyWahlenInPerioden(eva), 1);
    EXPECT_EQ(q->m_pKurs, de1);
    EXPECT_EQ(q->m_nUntNummer, 12);
    EXPECT_EQ(q->m_pFa, m_Schule.de);
    ASSERT_TRUE(de1->HasSchueler());
    EXPECT_EQ(Namen(*de1), (std::vector<std::string>{"Eva"}));
    EXPECT_EQ(CopyWahlenInPerioden(eva), 0);
}

}  // namespace
