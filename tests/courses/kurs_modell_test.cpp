// The course model beyond the list: the selected class, the course
// iterator, collisions with other lessons, the marks on course lists, what
// a course counts and collects of the choices, and a student's collision
// test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "courses/kurs_iterator.h"
#include "courses/kurs_kollisionen.h"
#include "courses/kurs_marken.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "grid/kurslistendienst.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kursplanung.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

class KursModellTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
    }
    void TearDown() override
    {
        TheDaten().m_apUntFolgen.clear();
        TheKursBestand().Clear();
        SetPeriodenZahl(1);
        KursSchulTest::TearDown();
    }
    static CStudent& Student(const char* name, CKla* kla = nullptr) { return NeuerStudent(name, kla, ""); }
    // A choice of the student with the possible courses (lesson, subject).
    static CWal& Wahl(CStudent& s, std::initializer_list<std::pair<CUnt*, CFa*>> kurse)
    {
        CWal* wal = s.AddWahl(-1);
        for (const auto& [unt, fa] : kurse) {
            CWalEintrag e;
            e.m_pKurs = unt;
            e.m_pFa = fa;
            e.m_nUntNummer = unt->m_nNummer;
            wal->m_aEintraege.push_back(e);
        }
        return *wal;
    }
    static std::vector<CKurs*> Alle()
    {
        std::vector<CKurs*> kurse;
        for (const auto& k : TheKursBestand().Kurse()) kurse.push_back(k.get());
        return kurse;
    }
};

TEST_F(KursModellTest, TheSelectedClassCountsWhileItHasCourseStudents)
{
    CKursPlanung planung;
    planung.SetKlasse("9z");
    EXPECT_EQ(planung.GetKlassenName(), "");  // no class has the name
    EXPECT_EQ(planung.GetKlasseElement(), nullptr);
    EXPECT_EQ(planung.GetKlasse(), nullptr);

    planung.SetKlasse("1a");
    EXPECT_EQ(planung.GetKlasseElement(), m_Schule.k1a);
    EXPECT_EQ(planung.GetKlasse(), nullptr);  // no course mark
    m_Schule.k1a->m_nKlaFlagsC |= CKla::kKursKlasse;
    EXPECT_EQ(planung.GetKlasse(), m_Schule.k1a);

    planung.SetKlasse("");  // an empty name keeps the class
    EXPECT_EQ(planung.GetKlasse(), m_Schule.k1a);
    EXPECT_EQ(planung.GetKlassenName(), "1a");

    planung.SetKlasseElement(m_Schule.k1b);  // the name stays
    EXPECT_EQ(planung.GetKlasseElement(), m_Schule.k1b);
    planung.SelectKlasse("2a");
    EXPECT_EQ(planung.GetKlasseElement(), m_Schule.k1b);
    planung.ResolveKlasse();
    EXPECT_EQ(planung.GetKlasseElement(), m_Schule.k2a);

    // A class list emptied since hands out no old class.
    TheDaten().GetListe('K')->DeleteAll();
    EXPECT_EQ(planung.GetKlasseElement(), nullptr);
    EXPECT_EQ(planung.GetKlassenName(), "");

    planung.SetJahrgang(11);
    planung.Clear();
    EXPECT_EQ(planung.GetJahrgang(), 0);
    EXPECT_EQ(planung.GetKlassenName(), "");
}

TEST_F(KursModellTest, TheIteratorFiltersInListOrderAndEndsWhenTheListIsRebuilt)
{
    KursUnt(1, {{m_Schule.sp, {m_Schule.k1a}, nullptr}, {m_Schule.de, {m_Schule.k2a}, nullptr}});
    KursUnt(2, {{m_Schule.ma, {m_Schule.k1b, m_Schule.k2a}, nullptr}});
    struct Fall {
        int flags;
        CKla* klasse;
        int jahrgang;
        std::vector<std::string> faecher;
    };
    for (const Fall& fall : {Fall{kursbestand::kAlle, nullptr, 0, {"SP", "DE", "MA"}},
                             Fall{kursbestand::kKlasse, m_Schule.k2a, 0, {"DE", "MA"}},
                             Fall{kursbestand::kKlasse, nullptr, 0, {"SP", "DE", "MA"}},
                             Fall{kursbestand::kJahrgang, nullptr, 1, {"SP", "MA"}},
                             Fall{kursbestand::kMehrereJahrgaenge, nullptr, 0, {"MA"}},
                             Fall{kursbestand::kMehrereJahrgaenge | kursbestand::kKlasse, m_Schule.k1a, 0, {"SP", "MA"}},
                             Fall{0, nullptr, 0, {}}}) {
        CKursIterator iter(fall.flags, fall.klasse, fall.jahrgang, 3);
        EXPECT_EQ(iter.GetPeriode(), -1);  // one period: always the current one
        int anzahl = 0;
        std::vector<std::string> faecher;
        for (CKurs* k = iter.First(&anzahl); k != nullptr; k = iter.Next()) faecher.push_back(k->GetFachName());
        EXPECT_EQ(anzahl, 3);
        EXPECT_EQ(faecher, fall.faecher) << fall.flags;
    }

    CKursIterator iter(kursbestand::kAlle, nullptr, 0, -1);
    ASSERT_NE(iter.First(), nullptr);
    TheKursBestand().RebuildKurse();
    EXPECT_EQ(iter.Next(), nullptr);  // its courses are gone
    EXPECT_EQ(iter.Next(), nullptr);
}

TEST_F(KursModellTest, AnIteratorOfAnExplicitPeriodWalksItsOwnList)
{
    SetPeriodenZahl(2);
    KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
    CKursIterator iter(kursbestand::kAlle, nullptr, 0, 0);
    EXPECT_EQ(iter.GetPeriode(), 0);
    int anzahl = -1;
    ASSERT_NE(iter.First(&anzahl), nullptr);
    EXPECT_EQ(anzahl, 2);
    EXPECT_TRUE(TheKursBestand().Kurse().empty());  // the global list is not built
    // A second walk of a period rebuilds that list: the first walk ends.
    CKursIterator zweiter(kursbestand::kAlle, nullptr, 0, 1);
    ASSERT_NE(zweiter.First(), nullptr);
    EXPECT_EQ(iter.Next(), nullptr);
    EXPECT_NE(zweiter.Next(), nullptr);
}

TEST_F(KursModellTest, CollisionsWithOtherLessonsByTeacherAndStudent)
{
    CStudent& a = Student("a");
    CStudent& b = Student("b");
    CStudent& c = Student("c");
    CFa* d1 = Fach("D1");
    CFa* d2 = Fach("D2");
    CUnt& eigener = KursUnt(1, {{d1, {m_Schule.k1a}, m_Schule.hugo}, {d2, {m_Schule.k1a}, m_Schule.maier}});
    eigener.m_pSchueler->m_apStudenten = {&a, &b, &c};
    CUnt& lehrer = KursUnt(2, {{m_Schule.sp, {m_Schule.k1b}, m_Schule.schmidt}, {m_Schule.ma, {m_Schule.k1b}, m_Schule.hugo}});
    CUnt& schueler = KursUnt(3, {{m_Schule.de, {m_Schule.k2a}, m_Schule.schmidt}});
    schueler.m_pSchueler->m_apStudenten = {&c, &a};
    CUnt& platzhalter = KursUnt(4, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.maier}});
    m_Schule.maier->m_nLeFlagsA |= CLe::kPlatzhalter;
    CUnt& geloescht = KursUnt(5, {{m_Schule.ma, {m_Schule.k2a}, m_Schule.hugo}});
    geloescht.m_pSchueler->m_apStudenten = {&b};
    geloescht.m_nFlags2 |= CUnt::kGeloescht;
    CKursBestand& bestand = TheKursBestand();
    bestand.RebuildKurse();
    const CKurs* kurs = bestand.FindKurs(&eigener, d1);
    ASSERT_NE(kurs, nullptr);

    CKursKollisionen koll;
    const std::vector<CUnt*> alle{&eigener, &lehrer, &schueler, &platzhalter, &geloescht};
    EXPECT_EQ(bestand.FindKollisionen(&alle, kurs, koll), 0x300);
    ASSERT_EQ(koll.Eintraege().size(), 2U);
    // The teacher's record names the subject Hugo teaches there.
    const CKursKollision* l = koll.Find(bestand.FindKurs(&lehrer, m_Schule.ma));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->m_pUnt, &lehrer);
    EXPECT_EQ(l->m_pLe, m_Schule.hugo);
    EXPECT_TRUE(l->m_apStudenten.empty());
    const CKursKollision* s = koll.Find(bestand.FindKurs(&schueler, m_Schule.de));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_pLe, nullptr);
    EXPECT_EQ(s->m_apStudenten, (std::vector<CStudent*>{&a, &c}));
    EXPECT_EQ(koll.Summe(CKursKollisionen::kStudenten), 2);
    EXPECT_EQ(koll.Summe(CKursKollisionen::kLehrer), 1);
    EXPECT_EQ(koll.Summe(CKursKollisionen::kStudenten | CKursKollisionen::kLehrer), 3);
    EXPECT_EQ(koll.Find(nullptr), nullptr);

    const std::vector<CUnt*> nurPlatzhalter{&platzhalter};
    EXPECT_EQ(bestand.FindKollisionen(&nurPlatzhalter, kurs, koll), 0);
    EXPECT_TRUE(koll.Eintraege().empty());  // cleared first
    EXPECT_EQ(bestand.FindKollisionen(nullptr, kurs, koll), 0);
    EXPECT_EQ(bestand.FindKollisionen(&alle, nullptr, koll), 0);
}

TEST_F(KursModellTest, ListMarksCountMarkedOrUnmarkedCourses)
{
    KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}, {m_Schule.ma, {m_Schule.k1a}, nullptr},
                {m_Schule.sp, {m_Schule.k1a}, nullptr}});
    TheKursBestand().RebuildKurse();
    const std::vector<CKurs*> kurse = Alle();
    const std::vector<CKurs*> zweite{kurse[2], kurse[0]};
    EXPECT_EQ(MarkKurseInListe(kurse, &zweite, kursmarken::kNeuMarkieren), 2);
    EXPECT_EQ(MarkKurseInListe(kurse, nullptr, kursmarken::kOhneMarke), 1);
    EXPECT_NE(kurse[0]->m_nFlags & CKurs::kInListe, 0);
    EXPECT_EQ(kurse[1]->m_nFlags & CKurs::kInListe, 0);
    EXPECT_EQ(MarkKurseInListe(kurse, nullptr, kursmarken::kNeuMarkieren | kursmarken::kOhneMarke), 3);

    kurse[1]->m_nMarke = 7;
    EXPECT_EQ(ResetKursMarks(kurse), 3);
    EXPECT_EQ(kurse[1]->m_nMarke, 0);

    KursListe eigene;
    eigene.push_back(std::make_unique<CKurs>());
    DeleteAllKurse(eigene);
    EXPECT_TRUE(eigene.empty());
}

TEST_F(KursModellTest, StudentMarksShowChosenAndOfferedCoursesAndAssignASingleAlternative)
{
    CFa* d1 = Fach("D1");
    CFa* d2 = Fach("D2");
    CUnt& band = KursUnt(1, {{d1, {m_Schule.k1a}, nullptr}, {d2, {m_Schule.k1a}, nullptr}});
    CUnt& mathe = KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
    CUnt& sport = KursUnt(3, {{m_Schule.sp, {m_Schule.k1a}, nullptr}});
    TheKursBestand().RebuildKurse();
    const std::vector<CKurs*> kurse = Alle();  // D1, D2, MA, SP
    ASSERT_EQ(kurse.size(), 4U);

    CStudent& s = Student("s", m_Schule.k1a);
    CWal& deutsch = Wahl(s, {{&band, d1}, {&band, d2}});
    LinkKurs(deutsch, &band, d1, s);
    CWal& ma = Wahl(s, {{&mathe, m_Schule.ma}});  // one possible course, none assigned
    ma.m_aUnterEintraege.push_back(deutsch.m_aEintraege[1]);  // reserve D2

    EXPECT_EQ(MarkKurseFuerStudent(kurse, s, kursmarken::kMarkieren), 2);
    EXPECT_EQ(ma.m_pKurs, &mathe);  // assigned: it collides with nothing
    EXPECT_EQ(kurse[0]->m_nFlags, CKurs::kImKurs | CKurs::kImFach | CKurs::kMoeglich | CKurs::kFachMoeglich);
    EXPECT_EQ(kurse[1]->m_nFlags, CKurs::kImKurs | CKurs::kMoeglich | CKurs::kFachMoeglich);
    EXPECT_EQ(kurse[1]->m_nFlags2, CKurs::kReserve);
    EXPECT_EQ(kurse[2]->m_nFlags, CKurs::kImKurs | CKurs::kImFach | CKurs::kMoeglich | CKurs::kFachMoeglich);
    EXPECT_EQ(kurse[3]->m_nFlags, 0);
    EXPECT_EQ(MarkKurseFuerStudent(kurse, s, kursmarken::kNichtGewaehlt), 1);
    EXPECT_EQ(MarkKurseFuerStudent(kurse, s, kursmarken::kAngeboten), 3);

    // Marks are set anew; without kMarkieren they stay.
    s.DeleteWahl(&ma);
    EXPECT_EQ(MarkKurseFuerStudent(kurse, s, 0), 2);
    EXPECT_NE(kurse[2]->m_nFlags, 0);
    EXPECT_EQ(MarkKurseFuerStudent(kurse, s, kursmarken::kMarkieren | kursmarken::kNichtGewaehlt), 2);
    EXPECT_EQ(kurse[2]->m_nFlags, 0);
    EXPECT_EQ(kurse[1]->m_nFlags2, 0);

    // A single alternative that collides stays unassigned.
    CWal& nochmal = Wahl(s, {{&band, d2}});
    MarkKurseFuerStudent(kurse, s, kursmarken::kMarkieren);
    EXPECT_EQ(nochmal.m_pKurs, nullptr);
    (void)sport;
}

TEST_F(KursModellTest, ACourseCountsAndCollectsTheChoicesForIt)
{
    CFa* d1 = Fach("D1");
    CFa* d2 = Fach("D2");
    CUnt& unt = KursUnt(1, {{d1, {m_Schule.k1a, m_Schule.k2a}, nullptr}, {d2, {m_Schule.k1a}, nullptr}});
    CUnt& anderer = KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
    TheKursBestand().RebuildKurse();
    const CKurs* kurs = TheKursBestand().FindKurs(&unt, d1);
    ASSERT_NE(kurs, nullptr);

    CStudent& a = Student("a", m_Schule.k1a);  // assigned, two possible courses
    CWal& wa = Wahl(a, {{&unt, d1}, {&anderer, m_Schule.ma}});
    LinkKurs(wa, &unt, d1, a);
    wa.m_strText = "x";
    CStudent& b = Student("b", m_Schule.k2a);  // assigned, one possible course
    CWal& wb = Wahl(b, {{&unt, d1}});
    LinkKurs(wb, &unt, d1, b);
    CStudent& c = Student("c", m_Schule.k1a);  // offered only
    Wahl(c, {{&unt, d1}, {&unt, d2}, {&anderer, m_Schule.ma}});
    CStudent& d = Student("d", m_Schule.k1a);  // the other subject
    CWal& wd = Wahl(d, {{&unt, d2}});
    LinkKurs(wd, &unt, d2, d);
    CStudent& weg = Student("weg", m_Schule.k1a);
    Wahl(weg, {{&unt, d1}});
    weg.SetGeloescht(true);
    // Weights count only with their flag; 0 or less weighs 1.
    a.m_nGewicht = 3;
    c.m_nGewicht = -2;

    struct Fall {
        int flags;
        int summe;
    };
    for (const Fall& fall : {Fall{0, 3}, Fall{CKurs::kWahlAlternativen, 6}, Fall{CKurs::kWahlZugeordnet, 2},
                             Fall{CKurs::kWahlZugeordnet | CKurs::kWahlAlternativen, 3},
                             Fall{CKurs::kWahlGewicht, 5},
                             Fall{CKurs::kWahlGewicht | CKurs::kWahlZugeordnet, 4}}) {
        EXPECT_EQ(kurs->CountWahlen(fall.flags), fall.summe) << fall.flags;
    }

    struct Sammeln {
        const CKla* klasse;
        int jahrgang;
        const char* zeichen;
        std::vector<std::string> alle;
        std::vector<std::string> passende;
    };
    for (const Sammeln& fall : {Sammeln{nullptr, 0, "", {"a", "b"}, {"a", "b"}},
                                Sammeln{nullptr, 0, "xy", {"a", "b"}, {"a"}},
                                Sammeln{m_Schule.k2a, 0, "", {"b"}, {"b"}},
                                Sammeln{nullptr, 1, "z", {"a"}, {}}}) {
        int anzahl = 0;
        std::vector<CStudent*> alle;
        std::vector<CStudent*> passende;
        EXPECT_EQ(kurs->CollectStudenten(-1, fall.klasse, fall.jahrgang, fall.zeichen, anzahl, alle, passende),
                  static_cast<int>(fall.alle.size()));
        EXPECT_EQ(Namen(alle), fall.alle) << fall.zeichen;
        EXPECT_EQ(Namen(passende), fall.passende) << fall.zeichen;
        EXPECT_EQ(anzahl, static_cast<int>(fall.passende.size()));
    }
}

TEST_F(KursModellTest, AStudentsCollisionTestNamesTheOtherChoiceAndItsKind)
{
    CFa* d1 = Fach("D1");
    CFa* d2 = Fach("D2");
    CUnt& kurs = KursUnt(1, {{d1, {m_Schule.k1a}, nullptr}, {d2, {m_Schule.k1a}, nullptr}});
    CUnt& teilung = KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, nullptr}});
    CUnt& imBand = KursUnt(3, {{m_Schule.sp, {m_Schule.k1a}, nullptr}});
    CUnt& frei = KursUnt(4, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    kurs.m_aKlaZeichen = {'1'};
    teilung.m_aKlaZeichen = {'1'};
    auto& band = TheDaten().m_apUntFolgen.emplace_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    band->m_apUnterrichte = {&kurs, &imBand};

    CStudent& s = Student("s", m_Schule.k1a);
    CWal& eigene = Wahl(s, {{&kurs, d1}});
    LinkKurs(eigene, &kurs, d1, s);
    CWal& zweite = Wahl(s, {{&kurs, d2}, {&teilung, m_Schule.ma}, {&imBand, m_Schule.sp}, {&frei, m_Schule.de}});

    struct Fall {
        std::size_t eintrag;
        int arten;
        const CWal* treffer;
        int code;
    };
    for (const Fall& fall : {Fall{0, CStudent::kKollisionAlle, &eigene, 10044},
                             Fall{0, CStudent::kKonfliktTeilung, nullptr, 0},  // the same lesson is kind 2 only
                             Fall{1, CStudent::kKollisionAlle, &eigene, 10043},
                             Fall{1, CStudent::kKonfliktGleicherKurs, nullptr, 0},
                             Fall{2, CStudent::kKollisionAlle, &eigene, 10079},
                             Fall{2, CStudent::kKonfliktTeilung, nullptr, 0},
                             Fall{3, CStudent::kKollisionAlle, nullptr, 0}}) {
        int code = -1;
        EXPECT_EQ(s.GetKollision(&zweite, &zweite.m_aEintraege[fall.eintrag], &code, fall.arten), fall.treffer)
            << fall.eintrag << "/" << fall.arten;
        EXPECT_EQ(code, fall.code) << fall.eintrag << "/" << fall.arten;
    }
    // The choice's own assignment is left out; a deleted band joins nothing.
    EXPECT_EQ(s.GetKollision(&eigene, nullptr, nullptr, CStudent::kKollisionAlle), nullptr);
    band->m_nFlags1 |= CUntFolg::kGeloescht;
    EXPECT_EQ(s.GetKollision(&zweite, &zweite.m_aEintraege[2], nullptr, CStudent::kKollisionAlle), nullptr);
    EXPECT_EQ(s.GetKollision(nullptr, nullptr, nullptr, CStudent::kKollisionAlle), nullptr);
}

// The lower layers' services answered from the course list; the document's
// close empties it.
class KursDiensteTest : public KursModellTest {
protected:
    void SetUp() override
    {
        KursModellTest::SetUp();
        KursPlanungAnmelden();
    }
    void TearDown() override
    {
        TheBandBedingungen().clear();
        SetBandBedKurse(nullptr);
        SetKursListenDienst(nullptr);
        SetKursPlanungDienste(nullptr);
        KursModellTest::TearDown();
    }
};

TEST_F(KursDiensteTest, BandConditionsFindTheirCoursesAndLinkedCondition)
{
    CFa* d1 = Fach("D1");
    KursUnt(12, {{d1, {m_Schule.k1a}, nullptr}, {m_Schule.ma, {m_Schule.k1a}, nullptr}});
    auto& bedingungen = TheBandBedingungen();
    bedingungen.resize(2);
    bedingungen[0].m_nNummer = 1;
    bedingungen[0].m_aNummern = {12, 12, 99};
    bedingungen[0].m_aTexte = {"MA", "D1", "D1"};
    bedingungen[0].m_nVerknuepftNr = 2;
    bedingungen[1].m_nNummer = 2;
    bedingungen[1].m_aNummern = {12};  // a condition after the first without courses would go
    bedingungen[1].m_aTexte = {"MA"};
    TheKursBestand().RebuildKurse();  // resolves the conditions

    CKursBestand& bestand = TheKursBestand();
    EXPECT_EQ(bedingungen[0].m_apKurse,
              (std::vector<CKurs*>{bestand.FindKursByNr(12, "MA"), bestand.FindKursByNr(12, "D1"), nullptr}));
    EXPECT_EQ(bedingungen[0].m_pVerknuepft, &bedingungen[1]);
    EXPECT_EQ(bedingungen[1].m_pVerknuepft, nullptr);
}

TEST_F(KursDiensteTest, GridRowsShowTheCourseAndKeepItsFlags)
{
    CUnt& unt = KursUnt(7, {{m_Schule.de, {m_Schule.k1a, m_Schule.k2a}, m_Schule.hugo}, {m_Schule.ma, {m_Schule.k1a}, nullptr}});
    unt.m_nStunden = 3;
    CStudent& a = Student("a", m_Schule.k1a);
    CWal& wal = Wahl(a, {{&unt, m_Schule.de}});
    LinkKurs(wal, &unt, m_Schule.de, a);
    TheKursBestand().RebuildKurse();
    IKursListenDienst* dienst = GetKursListenDienst();
    ASSERT_NE(dienst, nullptr);

    const KursZeile de = dienst->Zeile(TheKursBestand().FindKurs(&unt, m_Schule.de));
    EXPECT_EQ(de.strFach, "DE");
    EXPECT_EQ(de.nStudenten, 1);
    EXPECT_TRUE(de.bMitLehrer);
    EXPECT_EQ(de.strLehrer, m_Schule.hugo->m_strName);
    EXPECT_EQ(de.nUntNr, 7);
    EXPECT_EQ(de.nWochenstunden, 3);
    EXPECT_EQ(de.strKlassen, "1a 2a");
    const CKurs* ma = TheKursBestand().FindKurs(&unt, m_Schule.ma);
    const KursZeile zeile = dienst->Zeile(ma);
    EXPECT_FALSE(zeile.bMitLehrer);
    EXPECT_EQ(zeile.nStudenten, 0);

    dienst->SetFlags(ma, 0x30);
    EXPECT_EQ(dienst->GetFlags(ma), 0x30);
    EXPECT_EQ(ma->m_nFlags, 0x30);
}

TEST_F(KursDiensteTest, ClosingTheDocumentEmptiesTheCourseLists)
{
    KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, nullptr}});
    CKursBestand& bestand = TheKursBestand();
    bestand.EnsureKurse();
    ASSERT_EQ(bestand.Kurse().size(), 1U);
    const std::uint32_t vorher = bestand.GetGeneration();
    TheKursPlanung().SetJahrgang(12);
    TheKursPlanung().Clear();
    EXPECT_TRUE(bestand.Kurse().empty());
    EXPECT_NE(bestand.GetGeneration(), vorher);
    EXPECT_EQ(TheKursPlanung().GetJahrgang(), 0);
}

}  // namespace
