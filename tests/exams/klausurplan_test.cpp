// The exam planning window's commands, storing the working copy, the row
// texts, the date range, and the property sheet's edits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/land.h"
#include "exams/klausur.h"
#include "exams/klausureigen_kern.h"
#include "exams/klausurplan_kern.h"
#include "model/bundesland.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "support/datenbankrecorder.h"
#include "klausurwahl.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "../model/studentschule.h"

namespace {

using klausurwahl::Waehlt;
using studentschule::NeuerStudent;

class KlausurplanTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Montag = testenv::Datum(20241007).GetTag();
    }
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        SchulTest::TearDown();
    }
    static std::vector<int> Nummern(const CKlausurListe& liste)
    {
        std::vector<int> nummern;
        for (const auto& k : liste.m_apKlausuren) nummern.push_back(k->m_bGeloescht ? -k->m_nNummer : k->m_nNummer);
        return nummern;
    }

    studentschule::Kurse m_Kurse;
    int m_Montag = 0;
};

TEST_F(KlausurplanTest, DeleteMakesTheNextShownExamCurrent)
{
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* a = liste.NeueKlausur("a", m_Montag, 1, 1);
    CKlausur* b = liste.NeueKlausur("b", m_Montag, 2, 2);
    CKlausur* c = liste.NeueKlausur("c", m_Montag, 3, 3);
    CKlausur* d = liste.NeueKlausur("d", m_Montag, 4, 4);
    c->m_bGeloescht = true;
    liste.m_pAktuell = a;

    // Nothing chosen: nothing goes, the current exam stays.
    EXPECT_EQ(KlausurenLoeschen(liste), 0);
    EXPECT_EQ(liste.m_pAktuell, a);

    // The exam behind the last deleted one that is still shown.
    liste.m_apAuswahl = {a, b};
    EXPECT_EQ(KlausurenLoeschen(liste), 2);
    EXPECT_TRUE(a->m_bGeloescht && b->m_bGeloescht);
    EXPECT_EQ(liste.m_pAktuell, d);

    // Without one a new exam follows.
    liste.m_apAuswahl = {d};
    EXPECT_EQ(KlausurenLoeschen(liste), 1);
    EXPECT_EQ(liste.m_pAktuell, nullptr);
}

TEST_F(KlausurplanTest, CopyKeepsSupervisionsAndGetsANewNumber)
{
    DatenbankRecorder db;
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* frueh = liste.NeueKlausur("frueh", m_Montag, 1, 1);
    CKlausur* quelle = liste.NeueKlausur("Mathe", m_Montag, 3, 4);
    quelle->m_strText = "Text";
    quelle->AddLehrer(0, m_Schule.hugo);
    quelle->AddRaum(1, m_Schule.r101);
    EXPECT_EQ(KlausurKopieren(liste), nullptr);  // no current exam

    liste.m_pAktuell = quelle;
    CKlausur* kopie = KlausurKopieren(liste);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(liste.m_pAktuell, kopie);
    EXPECT_NE(kopie->m_nNummer, quelle->m_nNummer);
    EXPECT_EQ(kopie->Compare(quelle), 0);
    EXPECT_EQ(kopie->LehrerText(",", 0), "Hugo");
    EXPECT_EQ(kopie->RaumText(",", 1), "R101");
    // Placed before the day's other exams.
    EXPECT_EQ(liste.m_apKlausuren.front().get(), kopie);
    EXPECT_EQ(liste.m_apKlausuren[1].get(), frueh);
}

TEST_F(KlausurplanTest, SplitGivesOneExamPerCourseWithItsStudents)
{
    CKlausurListe& liste = TheKlausurListe();
    CUnt& de = m_Kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = m_Kurse.Neu(2, 3, m_Schule.ma, {m_Schule.k1a});
    CUnt& sp = m_Kurse.Neu(3, 3, m_Schule.sp, {m_Schule.k1a});
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    CStudent* tom = NeuerStudent("Tom", m_Schule.k1a);
    CStudent* ina = NeuerStudent("Ina", m_Schule.k1a);
    Waehlt(*eva, de, m_Schule.de);
    Waehlt(*tom, ma, m_Schule.ma);
    Waehlt(*ina, sp, m_Schule.sp);
    Waehlt(*ina, de, m_Schule.de);

    CKlausur* quelle = liste.NeueKlausur("LK", m_Montag, 2, 3);
    quelle->m_aKurse = {CKlausurKurs(&de, m_Schule.de, 0), CKlausurKurs(&ma, m_Schule.ma, 0),
                        CKlausurKurs(&sp, m_Schule.sp, 0)};
    quelle->m_apStudenten = {eva, tom, ina};
    quelle->m_strStatistik = "S";
    quelle->AddLehrer(1, m_Schule.maier);

    liste.m_pAktuell = nullptr;
    EXPECT_EQ(KlausurTeilen(liste), nullptr);
    liste.m_pAktuell = quelle;
    CKlausur* aktuell = KlausurTeilen(liste);
    ASSERT_NE(aktuell, nullptr);
    EXPECT_TRUE(quelle->m_bGeloescht);
    EXPECT_EQ(liste.m_pAktuell, aktuell);
    ASSERT_EQ(aktuell->m_aKurse.size(), 1u);
    EXPECT_EQ(aktuell->m_aKurse[0].pUnt, &sp);  // the last course's exam

    std::vector<std::string> teile;
    for (const auto& k : liste.m_apKlausuren) {
        if (k->m_bGeloescht) continue;
        EXPECT_EQ(k->m_strName, "LK");
        EXPECT_EQ(k->m_nErsteStunde, 2);
        EXPECT_EQ(k->m_nLetzteStunde, 3);
        EXPECT_EQ(k->m_strStatistik, "S");
        EXPECT_EQ(k->LehrerText(",", 1), "Maier");
        teile.push_back(k->KursText(false) + ":" + k->StudentenText(","));
    }
    // Made from the last course to the first, each before the day's others.
    EXPECT_EQ(teile, (std::vector<std::string>{"DE:Eva,Ina", "MA:Tom", "SP:Ina"}));

    // One course only: nothing to split.
    liste.m_pAktuell = aktuell;
    EXPECT_EQ(KlausurTeilen(liste), nullptr);
}

TEST_F(KlausurplanTest, PlaceholderFillsOnlyPeriodsWithoutSupervisor)
{
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* k = liste.NeueKlausur("k", m_Montag, 1, 3);
    k->AddLehrer(1, m_Schule.hugo);
    liste.m_apAuswahl = {k};
    EXPECT_EQ(PlatzhalterEintragen(liste), 0);  // no placeholder teacher
    EXPECT_EQ(k->LehrerText(",", 0), "");

    m_Schule.schmidt->m_nLeFlagsA |= CLe::kPlatzhalter;
    EXPECT_EQ(PlatzhalterEintragen(liste), 2);
    EXPECT_EQ(k->LehrerText("|", -1), "Schmidt|Hugo|Schmidt");
}

TEST_F(KlausurplanTest, WeeklyMaximumRange)
{
    EXPECT_TRUE(WochenMaximumGueltig(0));
    EXPECT_TRUE(WochenMaximumGueltig(99));
    EXPECT_FALSE(WochenMaximumGueltig(100));
    EXPECT_FALSE(WochenMaximumGueltig(-1));
}

TEST_F(KlausurplanTest, StoreChecksDayAndPeriods)
{
    CKlausurListe& liste = TheKlausurListe();
    const int samstag = testenv::Datum(20241012).GetTag();
    struct Fall {
        int tag, von, bis, ergebnis;
    };
    // The grid has five days of six periods.
    for (const Fall& f : {Fall{samstag, 1, 2, 40092}, Fall{0, 1, 2, 40092}, Fall{m_Montag, 0, 2, 40089},
                          Fall{m_Montag, 7, 7, 40089}, Fall{m_Montag, 1, 7, 40090}, Fall{m_Montag, 1, 6, 0},
                          Fall{m_Montag, 6, 6, 0}}) {
        CKlausur kopie("x", f.tag, f.von, f.bis);
        EXPECT_EQ(KlausurPruefen(kopie), f.ergebnis) << f.tag << " " << f.von << "-" << f.bis;
    }
    testenv::Meldungen().Clear();
    CKlausur falsch("x", samstag, 1, 2);
    EXPECT_EQ(KlausurSpeichern(liste, falsch), 40092);
    EXPECT_TRUE(liste.m_apKlausuren.empty());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Der gewählte Wochentag ist kein Unterrichtstag.");
}

TEST_F(KlausurplanTest, StoreNewAndChangedExams)
{
    DatenbankRecorder db;
    CKlausurListe& liste = TheKlausurListe();
    CKlausur* geloescht = liste.NeueKlausur("alt", m_Montag + 1, 1, 1);
    geloescht->m_nNummer = 7;
    geloescht->m_bGeloescht = true;
    CKlausur* spaeter = liste.NeueKlausur("spaeter", m_Montag + 1, 2, 2);

    // New: numbered above the highest number, deleted ones included.
    CKlausur kopie("neu", m_Montag + 1, 3, 4);
    kopie.m_strText = "T";
    liste.m_pAktuell = nullptr;
    ASSERT_EQ(KlausurSpeichern(liste, kopie), 0);
    CKlausur* neu = liste.m_pAktuell;
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->m_nNummer, 9);
    EXPECT_EQ(neu->Compare(&kopie), 0);
    EXPECT_EQ(liste.m_apKlausuren.back().get(), neu);

    // A name change keeps the place.
    db.auftraege.clear();
    kopie.m_strName = "anders";
    ASSERT_EQ(KlausurSpeichern(liste, kopie), 0);
    EXPECT_EQ(liste.m_apKlausuren.back().get(), neu);
    EXPECT_EQ(neu->m_strName, "anders");

    // A day change sorts it again.
    kopie.m_nTag = m_Montag;
    ASSERT_EQ(KlausurSpeichern(liste, kopie), 0);
    EXPECT_EQ(liste.m_apKlausuren.front().get(), neu);
    EXPECT_EQ(liste.m_apKlausuren.back().get(), spaeter);

    // Without the right (or the database edit) nothing is stored.
    db.ohneRecht = kKlausurRecht;
    kopie.m_strName = "ohne";
    EXPECT_EQ(KlausurSpeichern(liste, kopie), -1);
    EXPECT_EQ(neu->m_strName, "anders");
    db.ohneRecht = 0;
    db.darf = 0;
    EXPECT_EQ(KlausurSpeichern(liste, kopie), -1);
    EXPECT_EQ(neu->m_strName, "anders");
}

TEST_F(KlausurplanTest, FirstExamOfAnEmptyListGetsNumberTwo)
{
    CKlausurListe& liste = TheKlausurListe();
    ASSERT_EQ(KlausurSpeichern(liste, CKlausur("a", m_Montag, 1, 1)), 0);
    EXPECT_EQ(liste.m_pAktuell->m_nNummer, 2);
}

TEST_F(KlausurplanTest, RowTexts)
{
    CUnt& de = m_Kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a});
    CKlausur k("Name", m_Montag, 2, 3);
    k.m_strText = "Text";
    k.m_aKurse = {CKlausurKurs(&de, m_Schule.de, 0)};
    k.m_apStudenten = {NeuerStudent("Eva", m_Schule.k1a), NeuerStudent("Tom", m_Schule.k2a)};
    k.AddLehrer(0, m_Schule.hugo);
    k.AddLehrer(1, m_Schule.maier);
    k.AddRaum(1, m_Schule.r102);
    const auto texte = KlausurZeilenTexte(k);
    EXPECT_EQ(texte, (std::array<std::string, kKlausurSpalten>{"7.10.2024", "2", "3", "Name", "Text", "DE", "2",
                                                              "Hugo, Maier", "R102", "1a, 2a"}));
    EXPECT_EQ(KlausurZeilenTexte(CKlausur())[0], "");
}

TEST(KlausurZeitraum, ReadsSettingsWithinTheSchoolYear)
{
    const int sjVon = 1000;
    const int sjBis = 1300;
    struct Fall {
        int flag;
        const char* datum;
        int von, bis, behaltenVon, behaltenBis;
    };
    for (const Fall& f : {
             Fall{0, "", sjVon, sjBis, sjVon, sjBis},
             Fall{0, "1100,1200", 1100, 1200, 1100, 1200},
             Fall{0, "900,1400", sjVon, sjBis, sjVon, sjBis},  // limited to the year
             Fall{0, "1200,1100", 1200, 1200, 1200, 1200},     // never reversed
             Fall{1, "1100,1200", sjVon, sjBis, 1100, 1200},   // whole year: kept only
         }) {
        CKlausurZeitraum z;
        z.Lesen(f.flag, f.datum, sjVon, sjBis);
        EXPECT_EQ(z.nVon, f.von) << f.datum;
        EXPECT_EQ(z.nBis, f.bis) << f.datum;
        EXPECT_EQ(z.nBehaltenVon, f.behaltenVon) << f.datum;
        EXPECT_EQ(z.nBehaltenBis, f.behaltenBis) << f.datum;
        EXPECT_EQ(z.Flag(), f.flag);
        EXPECT_EQ(z.DatumText(), std::to_string(f.behaltenVon) + "," + std::to_string(f.behaltenBis));
    }
    // An old value of two yyyymmdd dates.
    const int von = testenv::Datum(20241007).GetTag();
    const int bis = testenv::Datum(20241011).GetTag();
    CKlausurZeitraum alt;
    alt.Lesen(0, "20241007,20241011", von - 100, bis + 100);
    EXPECT_EQ(alt.nVon, von);
    EXPECT_EQ(alt.nBis, bis);
}

TEST(KlausurZeitraum, WholeYearAndPickers)
{
    CKlausurZeitraum z;
    z.Lesen(0, "1100,1200", 1000, 1300);
    z.GanzesJahrUmschalten(1000, 1300);
    EXPECT_TRUE(z.bGanzesJahr);
    EXPECT_EQ(z.nVon, 1000);
    EXPECT_EQ(z.nBis, 1300);
    EXPECT_EQ(z.DatumText(), "1100,1200");
    z.GanzesJahrUmschalten(1000, 1300);
    EXPECT_EQ(z.nVon, 1100);
    EXPECT_EQ(z.nBis, 1200);

    z.GanzesJahrUmschalten(1000, 1300);
    z.VonSetzen(1250);  // the whole year goes off
    EXPECT_FALSE(z.bGanzesJahr);
    EXPECT_EQ(z.nBis, 1300);
    z.BisSetzen(1010);  // before "from": "from" follows
    EXPECT_EQ(z.nVon, 1010);
    EXPECT_EQ(z.nBis, 1010);
    z.VonSetzen(1100);  // after "to": "to" follows
    EXPECT_EQ(z.nBis, 1100);
}

// ---- the property sheet's edits ----

TEST(KlausurStatistik, CodeMatchesAnyOfItsCharacters)
{
    struct Fall {
        const char* code;
        const char* text;
        bool passt;
    };
    for (const Fall& f : {Fall{"", "", true}, Fall{"", "X", true}, Fall{"AB", "A", true}, Fall{"AB", "xB", true},
                          Fall{"AB", "C", false}, Fall{"AB", "", false}}) {
        EXPECT_EQ(KlausurStatistikPasst(f.code, f.text), f.passt) << f.code << "/" << f.text;
    }
}

TEST(KlausurStatistik, AskedForOnlyInNorthRhineWestphalia)
{
    const std::string land = GetLandKz();
    const std::string bundesland = GetBundeslandKz();
    SetLandKz("DE");
    SetBundeslandKz("NRWE");
    EXPECT_TRUE(KlausurStatistikVerlangt(""));
    EXPECT_FALSE(KlausurStatistikVerlangt("A"));
    SetBundeslandKz("BAY");
    EXPECT_FALSE(KlausurStatistikVerlangt(""));
    SetLandKz(land);
    SetBundeslandKz(bundesland);
}

TEST_F(KlausurplanTest, CoursesTakeTheirMatchingStudentsOnce)
{
    fixture::KursKlassen(m_Schule);
    CUnt& de = m_Kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a, m_Schule.k2a});
    CStudent* a = NeuerStudent("A", m_Schule.k1a);
    CStudent* b = NeuerStudent("B", m_Schule.k1a);
    CStudent* c = NeuerStudent("C", m_Schule.k1a);
    CStudent* z = NeuerStudent("Z", m_Schule.k2a);
    Waehlt(*a, de, m_Schule.de, "A");
    Waehlt(*b, de, m_Schule.de, "B");
    Waehlt(*c, de, m_Schule.de, "C");
    Waehlt(*z, de, m_Schule.de, "A");

    CKlausur k("k", m_Montag, 1, 2);
    std::vector<std::string> gewarnt;
    const KlausurWarnung warnen = [&gewarnt](const CStudent& s) { gewarnt.push_back(s.m_strName); };
    CKlausurStudentFilter filter;
    filter.nJahrgang = 1;
    EXPECT_EQ(KlausurKursAufnehmen(k, &de, m_Schule.de, 0, filter, "AB", -1, warnen), 2);
    EXPECT_EQ(k.StudentenText(","), "A,B");
    EXPECT_EQ(gewarnt, (std::vector<std::string>{"A", "B"}));
    // The same course again: neither the course nor its students.
    EXPECT_EQ(KlausurKursAufnehmen(k, &de, m_Schule.de, 0, filter, "", -1, warnen), -1);
    EXPECT_EQ(k.m_aKurse.size(), 1u);
    EXPECT_EQ(k.m_apStudenten.size(), 2u);

    // An empty code and no filter take all; the class filter only its class.
    CKlausur alle("alle", m_Montag, 1, 2);
    EXPECT_EQ(KlausurKursAufnehmen(alle, &de, m_Schule.de, 0, {}, "", -1, {}), 4);
    CKlausur klasse("klasse", m_Montag, 1, 2);
    EXPECT_EQ(KlausurKursAufnehmen(klasse, &de, m_Schule.de, 0, {m_Schule.k2a, 0}, "", -1, {}), 1);
    EXPECT_EQ(klasse.StudentenText(","), "Z");

    // Deleting the course keeps its students.
    EXPECT_EQ(KlausurKurseEntfernen(k, {0, 5}), 1);
    EXPECT_TRUE(k.m_aKurse.empty());
    EXPECT_EQ(k.m_apStudenten.size(), 2u);
    EXPECT_EQ(KlausurStudentenEntfernen(k, {1, 1}), 1);
    EXPECT_EQ(k.StudentenText(","), "A");
}

TEST_F(KlausurplanTest, BandsTakeEveryCourseOfTheirLessons)
{
    CUnt& de = m_Kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a});
    CUnt& ma = m_Kurse.Neu(2, 3, m_Schule.ma, {m_Schule.k1a});
    CStudent* a = NeuerStudent("A", m_Schule.k1a);
    CStudent* b = NeuerStudent("B", m_Schule.k1a);
    Waehlt(*a, de, m_Schule.de);
    Waehlt(*b, ma, m_Schule.ma);
    CUntFolg band;
    band.m_apUnterrichte = {&de, &ma};
    CKlausur k("k", m_Montag, 1, 2);
    EXPECT_EQ(KlausurBandAufnehmen(k, band, {}, "", -1, {}), 2);
    EXPECT_EQ(k.KursText(false), "DE, MA");
    EXPECT_EQ(KlausurBandAufnehmen(k, band, {}, "", -1, {}), 0);
    EXPECT_EQ(k.m_aKurse.size(), 2u);
}

TEST_F(KlausurplanTest, TeacherAndRoomBecomeTheOnlyOnesOfTheRows)
{
    CKlausur k("k", m_Montag, 1, 3);
    k.AddLehrer(0, m_Schule.hugo);
    k.AddLehrer(0, m_Schule.maier);
    EXPECT_EQ(KlausurAufsichtSetzen(k, 0, 1, m_Schule.schmidt), 2);
    EXPECT_EQ(k.LehrerText("|", -1), "Schmidt|Schmidt");
    EXPECT_EQ(KlausurAufsichtSetzen(k, 0, 1, m_Schule.schmidt), 0);  // unchanged
    EXPECT_EQ(KlausurAufsichtSetzen(k, 2, 9, m_Schule.r101), 1);     // rows beyond the exam ignored
    EXPECT_EQ(k.RaumText("|", 2), "R101");
    EXPECT_EQ(KlausurAufsichtSetzen(k, 0, 2, m_Schule.de), 0);       // neither teacher nor room

    EXPECT_EQ(KlausurAufsichtLeeren(k, 0, 2, 1), 2);
    EXPECT_EQ(k.LehrerText("|", -1), "");
    EXPECT_EQ(KlausurAufsichtLeeren(k, 0, 2, 2), 1);

    EXPECT_EQ(KlausurAufsichtSuchen('L', -1, "maier"), m_Schule.maier);
    EXPECT_EQ(KlausurAufsichtSuchen('R', -1, "R102"), m_Schule.r102);
    EXPECT_EQ(KlausurAufsichtSuchen('L', -1, "Nobody"), nullptr);
    EXPECT_EQ(KlausurAufsichtSuchen('L', -1, "Ma"), nullptr);  // a prefix is no name
}

TEST(KlausurPruefFarbe, ByCode)
{
    EXPECT_EQ(KlausurPruefFarbe(0), kKeineFarbe);
    EXPECT_EQ(KlausurPruefFarbe(-1), 0xC0C0FFu);
    EXPECT_EQ(KlausurPruefFarbe(-2), 0x00FFFFu);
    EXPECT_EQ(KlausurPruefFarbe(-3), 0x0000FFu);
    EXPECT_EQ(KlausurPruefFarbe(-4), 0xFFE0E0u);
}

}  // namespace
