// The student check of an edited exam and the course conflicts of the
// exams at a day and period.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/datum.h"
#include "exams/klausur.h"
#include "exams/klausur_konflikt.h"
#include "exams/klausur_konflikttabelle.h"
#include "exams/klausurdienste.h"
#include "model/le.h"
#include "model/student.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "klausurwahl.h"
#include "support/fixture.h"
#include "support/stundeneintrag.h"
#include "support/testenv.h"
#include "../model/studentschule.h"

namespace {

using klausurwahl::Waehlt;
using studentschule::NeuerStudent;

// The timetable entries the substitution planning would collect.
class StundenFake final : public IKlausurDienste {
public:
    void KlausurEntfernen(int) override {}
    void KlausurNummerAendern(int, int, int, int, int, const CFa*) override {}
    void EntfallAnlegen(int tag, int stunde, CUnt*, CLe* lehrer) override
    {
        entfaelle.push_back(std::to_string(tag == m_nTag) + "/" + std::to_string(stunde) + "/" + lehrer->m_strName);
    }
    void SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& liste) override
    {
        if (tag == m_nTag && stunde == m_nStunde) liste = eintraege;
    }
    int m_nTag = 0;
    int m_nStunde = 0;
    std::vector<CStundenEintrag> eintraege;
    std::vector<std::string> entfaelle;
};

class KlausurKonfliktTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_Montag = testenv::Datum(20241007).GetTag();
    }
    void TearDown() override
    {
        TheKlausurListe().DeleteAll();
        TheKlausurListe().m_nWochenMaximum = 3;
        TheKlausurListe().SetKonfliktModus(0);
        SchulTest::TearDown();
    }

    studentschule::Kurse m_Kurse;
    int m_Montag = 0;
};

TEST_F(KlausurKonfliktTest, StudentCheckCodes)
{
    CKlausurListe& liste = TheKlausurListe();
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    CUnt& de = m_Kurse.Neu(1, 3, m_Schule.de, {m_Schule.k1a});
    CUnt& de2 = m_Kurse.Neu(2, 3, m_Schule.de, {m_Schule.k1a});

    CKlausur bearbeitet("neu", m_Montag, 3, 4);
    bearbeitet.m_aKurse = {CKlausurKurs(&de, m_Schule.de, 0), CKlausurKurs(&de2, m_Schule.de, 0)};
    CKlausur* andere = nullptr;
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), 0);
    EXPECT_EQ(andere, nullptr);

    // The same day, apart: -2, remembered while the walk goes on.
    CKlausur* nachmittag = liste.NeueKlausur("nachmittag", m_Montag, 5, 6);
    nachmittag->m_apStudenten = {eva};
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), -2);
    EXPECT_EQ(andere, nachmittag);

    // Overlapping on the same day: -1 ends the walk.
    CKlausur* zugleich = liste.NeueKlausur("zugleich", m_Montag, 4, 4);
    zugleich->m_apStudenten = {eva};
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), -1);
    EXPECT_EQ(andere, zugleich);

    // Two of the edited exam's courses: -3 (with any other exam there);
    // a choice whose mark misses the statistics code does not count.
    Waehlt(*eva, de, m_Schule.de, "S");
    Waehlt(*eva, de2, m_Schule.de, "L");
    EXPECT_EQ(bearbeitet.AnzKurseVonStudent(*eva), 2);
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), -3);
    EXPECT_EQ(andere, liste.m_apKlausuren.front().get());
    bearbeitet.m_strStatistik = "LX";
    EXPECT_EQ(bearbeitet.AnzKurseVonStudent(*eva), 1);
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), -1);
}

TEST_F(KlausurKonfliktTest, MessagesOfTheCodesNameTheStudentAndTheOtherExam)
{
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    CKlausur andere("", 10, 1, 1);
    andere.m_nNummer = 4;
    EXPECT_EQ(StudentPruefText(-1, *eva, &andere, 3), "Eva hat zu dieser Zeit die Klausur #4");
    EXPECT_EQ(StudentPruefText(-2, *eva, &andere, 3), "Eva hat an diesem Tag schon eine Klausur #4");
    EXPECT_EQ(StudentPruefText(-3, *eva, &andere, 3), "Eva hat mehrere Kurse in der Klausur");
    EXPECT_EQ(StudentPruefText(-4, *eva, nullptr, 3), "Der Schüler Eva hat mehr als 3 Klausuren in der Woche");
    EXPECT_EQ(StudentPruefText(0, *eva, nullptr, 3), "");
}

TEST_F(KlausurKonfliktTest, WeeklyMaximumCheckedOnlyWhenNothingElseApplies)
{
    CKlausurListe& liste = TheKlausurListe();
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    liste.m_nWochenMaximum = 2;
    for (int tag = 0; tag < 3; ++tag) liste.NeueKlausur("k", m_Montag + tag, 1, 1)->m_apStudenten = {eva};
    CKlausur bearbeitet("neu", m_Montag + 3, 1, 1);
    CKlausur* andere = &bearbeitet;
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), -4);
    EXPECT_EQ(andere, nullptr);
    liste.m_nWochenMaximum = 3;  // at the limit: allowed
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, &andere), 0);
    liste.m_nWochenMaximum = 0;  // no limit
    EXPECT_EQ(liste.PruefeStudent(bearbeitet, *eva, nullptr), 0);
}

TEST_F(KlausurKonfliktTest, CourseConflictsCountTheWritingStudentsOfALesson)
{
    StundenFake stunden;
    SetKlausurDienste(&stunden);
    CKlausurListe& liste = TheKlausurListe();
    CUnt& ma = m_Kurse.Neu(10, 4, m_Schule.ma, {m_Schule.k1a, m_Schule.k1b});
    CUnt& sp = m_Kurse.Neu(11, 2, m_Schule.sp, {m_Schule.k2a}, false);  // no student list
    ma.m_apLe = {m_Schule.hugo};
    ma.m_aKoppZeilen[0].m_nLeIndex = 1;
    CKlausur* klausur = liste.NeueKlausur("Ph", m_Montag, 2, 3);
    for (int i = 0; i < 20; ++i) {
        CStudent* s = NeuerStudent("S" + std::to_string(i), i < 10 ? m_Schule.k1a : m_Schule.k2a);
        Waehlt(*s, ma, m_Schule.ma);
        if (i % 3 == 0) klausur->m_apStudenten.push_back(s);  // 7 of them write
    }
    stunden.m_nTag = m_Montag;
    stunden.m_nStunde = 3;
    stunden.eintraege = {TestEintrag(&ma, m_Schule.hugo, m_Schule.ma, 1),
                         TestEintrag(&ma, m_Schule.maier, m_Schule.ma, 0),  // a second teacher adds no entry
                         TestEintrag(nullptr, m_Schule.schmidt, m_Schule.de, 0),
                         TestEintrag(&sp, nullptr, m_Schule.sp, 3 | 0x100)};

    CKlausurKonfliktListe konflikte;
    EXPECT_EQ(liste.BerechneKonflikte(m_Montag, 3, konflikte), 2);
    const CKlausurKonflikt& kurs = *konflikte.m_apEintraege[0];
    EXPECT_EQ(kurs.pLehrer, m_Schule.hugo);
    EXPECT_EQ(kurs.apKlassen, (std::vector<CKla*>{m_Schule.k1a, m_Schule.k1b}));
    EXPECT_EQ(GetKursStudentenZahl(&ma, m_Schule.ma, false), 20);
    EXPECT_EQ(kurs.apStudenten.size(), 7U);
    EXPECT_TRUE(kurs.bErledigt);
    EXPECT_EQ(kurs.apKlausuren, std::vector<CKlausur*>{klausur});
    // Without a student list the classes of the subject's lines find them:
    // the writing students of class 2a.
    const CKlausurKonflikt& klasse = *konflikte.m_apEintraege[1];
    EXPECT_EQ(klasse.apStudenten.size(), 3U);
    EXPECT_FALSE(klasse.bErledigt);  // bit 0x100: not handled
    EXPECT_EQ(klasse.FindKlausurMitStudent(klasse.apStudenten.front()), klausur);

    // The window's rows over the chosen exam: 20 course students, 7 writing,
    // 13 left; the lesson without student list never goes below 0.
    liste.m_apAuswahl = {klausur};
    CKlausurKonfliktTabelle tabelle;
    tabelle.Aktualisieren(liste);
    ASSERT_EQ(tabelle.GetZeilen(), 2);  // periods 2 and 3, conflicts only at 3
    std::vector<std::string> zellen;
    for (int s = 0; s < CKlausurKonfliktTabelle::kSpalten; ++s) zellen.push_back(tabelle.ZellText(0, s));
    EXPECT_EQ(zellen, (std::vector<std::string>{"7.10.2024", "3", "MA", "10", "Hugo", "20", "7", "13", "1a,1b"}));
    EXPECT_EQ(tabelle.ZellText(1, 7), "0");
    EXPECT_EQ(CKlausurKonfliktTabelle::Ueberschrift(5), "Anzahl Studenten");
    // Handled rows are skipped; a row without teacher takes the teacher of
    // the lesson's line with the subject.
    sp.m_apLe = {m_Schule.schmidt};
    sp.m_aKoppZeilen[0].m_nLeIndex = 1;
    EXPECT_EQ(tabelle.EntfaelleErzeugen({0, 1, 5}, liste), 1);
    EXPECT_EQ(stunden.entfaelle, std::vector<std::string>{"1/3/Schmidt"});
    EXPECT_EQ(tabelle.GetZeilen(), 2);  // computed afresh
    liste.m_apAuswahl.clear();

    CKlausurKonfliktListe ausserhalb;
    EXPECT_EQ(liste.BerechneKonflikte(m_Montag, 4, ausserhalb), 0);
    // In mode 1 only the chosen exams count.
    liste.SetKonfliktModus(1);
    CKlausurKonfliktListe leer;
    EXPECT_EQ(liste.BerechneKonflikte(m_Montag, 3, leer), 0);
    liste.m_apAuswahl = {klausur};
    EXPECT_EQ(liste.BerechneKonflikte(m_Montag, 3, leer), 2);
    SetKlausurDienste(nullptr);
}

TEST_F(KlausurKonfliktTest, FromTheMatrixTheRowsReferToTheWindowsOwnCopyOfTheExam)
{
    StundenFake stunden;
    SetKlausurDienste(&stunden);
    CKlausurListe& liste = TheKlausurListe();
    CUnt& ma = m_Kurse.Neu(10, 4, m_Schule.ma, {m_Schule.k1a});
    CStudent* eva = NeuerStudent("Eva", m_Schule.k1a);
    Waehlt(*eva, ma, m_Schule.ma);
    stunden.m_nTag = m_Montag;
    stunden.m_nStunde = 2;
    stunden.eintraege = {TestEintrag(&ma, m_Schule.hugo, m_Schule.ma, 0)};

    CKlausurKonfliktTabelle tabelle;
    {
        // The matrix's temporary exam, chosen while the window opens.
        CKlausur gebaut("Matrix", m_Montag, 2, 2);
        gebaut.m_nNummer = 0;
        gebaut.m_apStudenten = {eva};
        liste.SetKonfliktModus(1);
        liste.m_apAuswahl = {&gebaut};
        tabelle.AuswahlUebernehmen(liste);
        liste.m_apAuswahl.clear();
    }
    ASSERT_EQ(tabelle.GetZeilen(), 1);
    const CKlausurKonflikt* k = tabelle.GetKonflikt(0);
    ASSERT_EQ(k->apKlausuren.size(), 1U);
    EXPECT_EQ(k->FindKlausurMitStudent(eva)->GetName(), "Matrix");
    EXPECT_EQ(tabelle.ZellText(0, 6), "1");
    // A refresh walks the emptied selection.
    tabelle.Aktualisieren(liste);
    EXPECT_EQ(tabelle.GetZeilen(), 0);

    // Opened from the planning window the rows follow the document's exams.
    CKlausur* echt = liste.NeueKlausur("Echt", m_Montag, 2, 2);
    echt->m_apStudenten = {eva};
    liste.SetKonfliktModus(0);
    liste.m_apAuswahl = {echt};
    tabelle.AuswahlUebernehmen(liste);
    ASSERT_EQ(tabelle.GetZeilen(), 1);
    EXPECT_EQ(tabelle.GetKonflikt(0)->apKlausuren, std::vector<CKlausur*>{echt});
    tabelle.Leeren();
    EXPECT_EQ(tabelle.GetZeilen(), 0);
    SetKlausurDienste(nullptr);
}

}  // namespace

namespace {

TEST(KlausurKonfliktZeiten, EachPeriodOfADayOnceFromTheFirstToTheLastExamPeriod)
{
    CKlausur a("a", 10, 1, 2);
    CKlausur b("b", 10, 5, 6);
    CKlausur c("c", 10, 2, 3);  // within what was computed
    CKlausur d("d", 11, 2, 3);
    CKlausur weg("weg", 11, 1, 6);
    weg.m_bGeloescht = true;
    const auto zeiten = KonfliktZeiten({&a, &c, &b, &weg, &d});
    std::vector<CKlausurZeit> erwartet;
    for (int s = 1; s <= 6; ++s) erwartet.push_back({10, s});
    erwartet.push_back({11, 2});
    erwartet.push_back({11, 3});
    EXPECT_EQ(zeiten, erwartet);
    CKlausur lang("lang", 10, 1, 6);
    CKlausur kurz("kurz", 10, 2, 3);
    EXPECT_EQ(KonfliktZeiten({&lang, &kurz}).size(), 6U);
}

}  // namespace
