#include <gtest/gtest.h>

#include "base/nachfrage.h"

#include <memory>
#include <string>
#include <vector>

#include "support/automeldungenrecorder.h"
#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "support/fixture.h"
#include "model/elementdatei.h"
#include "model/abt.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/lesezustand.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "satzzeile.h"
#include "studentschule.h"
#include "support/testenv.h"

namespace {

using studentschule::NeuerStudent;

class StudentTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        m_pEva = NeuerStudent("Eva", m_Schule.k1a, CStudent::kWeiblich);
    }
    void TearDown() override
    {
        SetAktuellePeriode(0);
        testenv::Meldungen().antwort = IDOK;
        SchulTest::TearDown();
    }

    // A choice of the subject linked to the course.
    CWal* Waehle(CUnt& kurs, CFa* fach)
    {
        CWal* wal = m_pEva->AddWahl(-1);
        EXPECT_TRUE(LinkKurs(*wal, &kurs, fach, *m_pEva));
        return wal;
    }

    static CWalEintrag Eintrag(CUnt* kurs, CFa* fach)
    {
        CWalEintrag eintrag;
        eintrag.m_pKurs = kurs;
        eintrag.m_pFa = fach;
        eintrag.m_nUntNummer = kurs != nullptr ? kurs->m_nNummer : 0;
        return eintrag;
    }

    static std::vector<CWal*> Zeiger(const std::vector<std::shared_ptr<CWal>>& wahlen)
    {
        std::vector<CWal*> zeiger;
        for (const auto& wal : wahlen) zeiger.push_back(wal.get());
        return zeiger;
    }

    studentschule::Kurse m_Kurse;
    CStudent* m_pEva = nullptr;
};

// ---- Records -------------------------------------------------------------------

TEST_F(StudentTest, ReadStudentSuReadsThePersonalFields)
{
    const auto student = fixture::AusSatz<CStudent>('T', "00T  ,Max,Max Muster");
    const CLeseZustand& zustand = TheLeseZustand();
    ASSERT_EQ(zustand.m_pStudent, student.get());
    EXPECT_EQ(zustand.m_pListe, &Liste('T'));
    EXPECT_EQ(student->m_cArt, 'T');

    ReadStudentSu(*zustand.m_pStudent,
        satzzeile::Spalten("Su", {{2, "2A"}, {14, ",Eva,ID-7,1a,20080315,1b~2a~1b~XY,eva@schule.at"}}));
    EXPECT_EQ(student->m_nStudentFlags, CStudent::kWeiblich);
    EXPECT_EQ(student->m_cOptimierung, 'A');
    EXPECT_EQ(student->m_strVorname, "Eva");
    EXPECT_EQ(student->m_strIdNummer, "ID-7");
    EXPECT_EQ(student->m_pKlasse, m_Schule.k1a);
    EXPECT_EQ(student->m_Geburtsdatum.GetYmd(), 20080315);
    // Each class once; unknown names are passed over.
    EXPECT_EQ(student->m_apKlassen, (std::vector<CKla*>{m_Schule.k1b, m_Schule.k2a}));
    EXPECT_EQ(student->m_strEmail, "eva@schule.at");

    // '1' adds the male mark and keeps the female one; a blank date is not given.
    CStudent zweiter;
    zweiter.m_nStudentFlags = CStudent::kWeiblich;
    ReadStudentSu(zweiter, satzzeile::Spalten("Su", {{2, "1"}, {14, ",Max,,2a,,,"}}));
    EXPECT_EQ(zweiter.m_nStudentFlags, CStudent::kWeiblich | CStudent::kMaennlich | CStudent::kGeburtLeer);
    EXPECT_EQ(zweiter.m_cOptimierung, 0);
    EXPECT_EQ(zweiter.m_pKlasse, m_Schule.k2a);
}

TEST_F(StudentTest, FlagLettersAreTheElementsAndTheSex)
{
    CStudent student;
    const std::uint8_t grenzFlags = student.m_nGrenzFlags;
    student.ReadFlagLetters("XWHMY");
    EXPECT_EQ(student.m_nFlags1 & CElement::kFixiert, CElement::kFixiert);
    EXPECT_EQ(student.m_nStudentFlags & (CStudent::kMaennlich | CStudent::kWeiblich),
              CStudent::kMaennlich | CStudent::kWeiblich);
    // H, M and Y are no class letters of a student.
    EXPECT_EQ(student.m_nGrenzFlags, grenzFlags);
    student.ReadFlagLetters("");
    EXPECT_EQ(student.m_nStudentFlags & (CStudent::kMaennlich | CStudent::kWeiblich), 0);
}

TEST_F(StudentTest, ReadStudentSwReadsAChoiceAndItsItems)
{
    const std::string line = satzzeile::Spalten("Sw", {{2, "21"}, {9, ",12,DE,Alt,,12~2~DE~Neu~13~1~MA,14~3~MA~,,99~1~DE"}});
    CWal* wal = ReadStudentSw(*m_pEva, line, 0);
    ASSERT_NE(wal, nullptr);
    EXPECT_EQ(wal->m_nFlags, CWal::kNurKurs);
    EXPECT_EQ(wal->m_nUntNummer, 12);
    EXPECT_EQ(wal->m_pFa, m_Schule.de);
    EXPECT_EQ(wal->m_strText, "Neu");  // a fourth part replaces the text
    // The items end at the first empty field.
    ASSERT_EQ(wal->m_aEintraege.size(), 2U);
    EXPECT_EQ(wal->m_aEintraege[0].m_nUntNummer, 12);
    EXPECT_EQ(wal->m_aEintraege[0].m_nFlags, 2);
    EXPECT_EQ(wal->m_aEintraege[0].m_pFa, m_Schule.de);
    EXPECT_EQ(wal->m_aEintraege[1].m_nUntNummer, 14);
    EXPECT_EQ(wal->m_aEintraege[1].m_pFa, m_Schule.ma);
    ASSERT_EQ(wal->m_aUnterEintraege.size(), 1U);
    EXPECT_EQ(wal->m_aUnterEintraege[0].m_nUntNummer, 13);
    EXPECT_EQ(wal->m_aUnterEintraege[0].m_pFa, m_Schule.ma);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), std::vector<CWal*>{wal});
    EXPECT_TRUE(m_pEva->m_apWahlenPerioden.empty());
}

TEST_F(StudentTest, ReadStudentSwOfOlderFiles)
{
    TheDaten().m_nDatenVersion = 1;
    // With a mark in column 2: course and priority (1..3) in two fields.
    CWal* paare = ReadStudentSw(*m_pEva, satzzeile::Spalten("Sw", {{2, "1"}, {9, ",,DE,,,21,5,22,0"}}), 0);
    ASSERT_EQ(paare->m_aEintraege.size(), 2U);
    EXPECT_EQ(paare->m_aEintraege[0].m_nUntNummer, 21);
    EXPECT_EQ(paare->m_aEintraege[0].m_nFlags, 3);
    EXPECT_EQ(paare->m_aEintraege[1].m_nUntNummer, 22);
    EXPECT_EQ(paare->m_aEintraege[1].m_nFlags, 1);
    // Without: one course per field.
    CWal* einzeln = ReadStudentSw(*m_pEva, satzzeile::Spalten("Sw", {{9, ",,DE,,,21,22"}}), 0);
    EXPECT_EQ(einzeln->m_aEintraege.size(), 2U);
}

TEST_F(StudentTest, ReadStudentSwWithSeveralPeriods)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(1);
    const std::string line = satzzeile::Spalten("Sw", {{2, "2"}, {9, ",,DE"}});
    CWal* andere = ReadStudentSw(*m_pEva, line, 0);
    CWal* aktuelle = ReadStudentSw(*m_pEva, line, 1);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlenPerioden), (std::vector<CWal*>{andere, aktuelle}));
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), std::vector<CWal*>{aktuelle});
    EXPECT_EQ(andere->m_nPeriode, 0);
}

// ---- Copies and the choice lists ---------------------------------------------------

TEST_F(StudentTest, CopiesShareTheChoices)
{
    CWal* wal = m_pEva->AddWahl(-1);
    m_pEva->m_strVorname = "Eva";
    m_pEva->m_apKlassen.push_back(m_Schule.k2a);
    {
        const CStudent kopie(*m_pEva);
        EXPECT_EQ(kopie.m_cArt, 'T');
        EXPECT_EQ(kopie.m_strVorname, "Eva");
        EXPECT_EQ(kopie.m_pKlasse, m_Schule.k1a);
        EXPECT_EQ(kopie.m_nStudentFlags, m_pEva->m_nStudentFlags);
        EXPECT_EQ(kopie.m_apKlassen, m_pEva->m_apKlassen);
        EXPECT_EQ(Zeiger(kopie.m_apWahlen), std::vector<CWal*>{wal});
    }
    // The copy is gone; the student still has its choice.
    ASSERT_EQ(m_pEva->m_apWahlen.size(), 1U);
    wal->m_nSchluessel = 5;
    EXPECT_EQ(m_pEva->FindWahlNr(5, 0), wal);

    CStudent neu;
    neu.CopyFrom(*m_pEva, 0);
    neu.ClearData();
    EXPECT_TRUE(neu.m_apWahlen.empty());
    EXPECT_TRUE(neu.m_apKlassen.empty());
    EXPECT_EQ(m_pEva->m_apWahlen.size(), 1U);
}

TEST_F(StudentTest, ChoiceListsAddWalkAndFind)
{
    CWal* b = m_pEva->AddWahl(-1);
    CWal* c = m_pEva->AddWahl(7);  // outside: appended
    CWal* a = m_pEva->AddWahl(0);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), (std::vector<CWal*>{a, b, c}));
    b->m_aEintraege = {Eintrag(nullptr, m_Schule.de), Eintrag(nullptr, m_Schule.ma)};

    CWahlIter iter;
    std::vector<CWal*> gegangen;
    for (CWal* wal = m_pEva->NextWahl(iter, CStudent::kWahlStart); wal != nullptr; wal = m_pEva->NextWahl(iter, 0)) {
        gegangen.push_back(wal);
        if (wal == b) {
            EXPECT_EQ(iter.m_nEintraege, 2);
            EXPECT_EQ(CStudent::NextWahlEintrag(iter)->m_pFa, m_Schule.de);
            EXPECT_EQ(CStudent::NextWahlEintrag(iter)->m_pFa, m_Schule.ma);
            EXPECT_EQ(CStudent::NextWahlEintrag(iter), nullptr);
        }
    }
    EXPECT_EQ(gegangen, (std::vector<CWal*>{a, b, c}));

    c->m_nSchluessel = 3;
    EXPECT_EQ(m_pEva->FindWahlNr(3, 0), c);
    EXPECT_EQ(m_pEva->FindOrCreateWahl(3, 1), c);
    CWal* neu = m_pEva->FindOrCreateWahl(4, 1);
    EXPECT_EQ(neu->m_nSchluessel, 4);
    EXPECT_EQ(m_pEva->m_apWahlen.back().get(), neu);

    m_pEva->DeleteWahl(b);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), (std::vector<CWal*>{a, c, neu}));
}

TEST_F(StudentTest, ChoiceListsOfSeveralPeriods)
{
    SetPeriodenZahl(2);
    SetAktuellePeriode(1);
    CWal* aktuell = m_pEva->AddWahl(-1);
    EXPECT_EQ(aktuell->m_nPeriode, 1);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlenPerioden), std::vector<CWal*>{aktuell});

    // A stored record counts periods from 1: period 1 of the record is
    // period 0, not the current one.
    CWal* frueher = m_pEva->FindOrCreateWahl(9, 1);
    EXPECT_EQ(frueher->m_nPeriode, 0);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), std::vector<CWal*>{aktuell});
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlenPerioden), (std::vector<CWal*>{aktuell, frueher}));
    EXPECT_EQ(m_pEva->FindWahlNr(9, 0), frueher);
    EXPECT_EQ(m_pEva->FindWahlNr(9, 1), nullptr);
    // A record without period names the first one.
    EXPECT_EQ(m_pEva->FindOrCreateWahl(9, 0), frueher);

    CWahlIter iter;
    EXPECT_EQ(m_pEva->NextWahl(iter, CStudent::kWahlStart), aktuell);
    EXPECT_EQ(m_pEva->NextWahl(iter, 0), nullptr);
    EXPECT_EQ(m_pEva->NextWahl(iter, CStudent::kWahlStart | CStudent::kWahlPerioden), aktuell);
    EXPECT_EQ(m_pEva->NextWahl(iter, 0), frueher);

    m_pEva->DeleteWahl(frueher);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlenPerioden), std::vector<CWal*>{aktuell});
}

TEST_F(StudentTest, ClearWahlenOfOneLessonGroupAndMarks)
{
    CUnt& wpfKurs = m_Kurse.Neu(20, 2, m_Schule.de, {m_Schule.k1a});
    wpfKurs.m_pGru = m_Schule.wpf;
    CUnt& andererKurs = m_Kurse.Neu(21, 2, m_Schule.ma, {m_Schule.k1a});
    CWal* wpf = Waehle(wpfKurs, m_Schule.de);
    CWal* ueberEintrag = m_pEva->AddWahl(-1);
    ueberEintrag->m_aEintraege.push_back(Eintrag(&wpfKurs, m_Schule.de));
    CWal* andere = Waehle(andererKurs, m_Schule.ma);
    m_pEva->AddWahl(-1);  // neither course nor alternative: deleted with the group's
    for (CWal* wal : {wpf, ueberEintrag, andere}) wal->m_nFlags |= CWal::kMarke;

    m_pEva->LoescheMarkierung();
    EXPECT_EQ(andere->m_nFlags & CWal::kMarke, 0);

    m_pEva->ClearWahlen(CStudent::kWahlenGruppe, m_Schule.wpf);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), std::vector<CWal*>{andere});
    EXPECT_TRUE(wpfKurs.m_pSchueler->m_apStudenten.empty());

    // Flag 1 with 4 keeps the courses' lists; without 4 they lose the student.
    m_pEva->ClearWahlen(CStudent::kWahlenAlle | CStudent::kWahlenKurseLassen);
    EXPECT_TRUE(m_pEva->m_apWahlen.empty());
    EXPECT_EQ(andererKurs.m_pSchueler->m_apStudenten, std::vector<CStudent*>{m_pEva});
    Waehle(andererKurs, m_Schule.ma);
    m_pEva->ClearWahlen(CStudent::kWahlenAlle);
    EXPECT_TRUE(andererKurs.m_pSchueler->m_apStudenten.empty());
}

TEST_F(StudentTest, OrderAndTextsOfChoices)
{
    CWal* erste = m_pEva->AddWahl(-1);
    CWal* zweite = m_pEva->AddWahl(-1);
    erste->m_aEintraege = {Eintrag(nullptr, m_Schule.sp), Eintrag(nullptr, m_Schule.de), Eintrag(nullptr, m_Schule.ma)};
    CStudent::SortiereWahlEintraege(m_pEva->m_apWahlen);
    EXPECT_EQ(erste->m_aEintraege[0].m_pFa, m_Schule.de);
    EXPECT_EQ(erste->m_aEintraege[2].m_pFa, m_Schule.sp);

    EXPECT_EQ(CStudent::NummeriereWahlen(m_pEva->m_apWahlen), 2);
    EXPECT_EQ(zweite->m_nNummer, 2);
    erste->m_nNummer = 5;
    CStudent::SortiereNachNummer(m_pEva->m_apWahlen);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), (std::vector<CWal*>{zweite, erste}));

    RemoveEintraege(erste->m_aEintraege, 1, 5);
    EXPECT_EQ(erste->m_aEintraege.size(), 1U);

    CUnt& kurs = m_Kurse.Neu(42, 2, m_Schule.ma, {m_Schule.k1a});
    EXPECT_EQ(CStudent::WahlText(&kurs, m_Schule.ma, 0), "MA (42)");
    EXPECT_EQ(CStudent::WahlText(&kurs, m_Schule.ma, 1), "MA");
    EXPECT_EQ(CStudent::WahlText(&kurs, m_Schule.ma, 3, 2), "MA,2");
}

// ---- Courses -------------------------------------------------------------------------

TEST_F(StudentTest, LinkKursKeepsTheThreeSidesInStep)
{
    CUnt& ohneListe = m_Kurse.Neu(10, 3, m_Schule.de, {m_Schule.k1a}, false);
    CUnt& kurs = m_Kurse.Neu(11, 2, m_Schule.ma, {m_Schule.k1a});
    CUnt& neuerKurs = m_Kurse.Neu(12, 2, m_Schule.ma, {m_Schule.k1a});
    CWal* wal = m_pEva->AddWahl(-1);

    // A lesson without student list takes no choice; the choice stays free.
    EXPECT_FALSE(LinkKurs(*wal, &ohneListe, m_Schule.de, *m_pEva));
    EXPECT_EQ(wal->m_pKurs, nullptr);

    // Linking twice: the student and the course are listed once.
    EXPECT_TRUE(LinkKurs(*wal, &kurs, m_Schule.ma, *m_pEva));
    EXPECT_TRUE(LinkKurs(*wal, &kurs, m_Schule.ma, *m_pEva));
    EXPECT_EQ(wal->m_nUntNummer, 11);
    EXPECT_EQ(kurs.m_pSchueler->m_apStudenten, std::vector<CStudent*>{m_pEva});
    EXPECT_EQ(m_pEva->m_apUnterrichte, std::vector<CUnt*>{&kurs});
    EXPECT_TRUE(m_pEva->HasUnt(&kurs, m_Schule.ma));
    EXPECT_FALSE(m_pEva->HasUnt(&kurs, m_Schule.de));
    EXPECT_TRUE(m_pEva->HasUnt(&ohneListe, nullptr));
    EXPECT_EQ(m_pEva->GetWahlFuerKurs(&kurs, m_Schule.ma), wal);

    // Replacing the course moves the choice and its entries.
    wal->m_aEintraege.push_back(Eintrag(&kurs, m_Schule.ma));
    EXPECT_EQ(m_pEva->ErsetzeKurs(&kurs, &neuerKurs), 1);
    EXPECT_EQ(wal->m_pKurs, &neuerKurs);
    EXPECT_EQ(wal->m_pFa, m_Schule.ma);
    EXPECT_EQ(wal->m_aEintraege[0].m_nUntNummer, 12);
    EXPECT_TRUE(kurs.m_pSchueler->m_apStudenten.empty());
    EXPECT_EQ(m_pEva->m_apUnterrichte, std::vector<CUnt*>{&neuerKurs});

    EXPECT_TRUE(DetachKurs(*wal, *m_pEva));
    EXPECT_EQ(wal->m_pKurs, nullptr);
    EXPECT_EQ(wal->m_pFa, nullptr);
    EXPECT_EQ(wal->m_nUntNummer, 0);
    EXPECT_TRUE(neuerKurs.m_pSchueler->m_apStudenten.empty());
    EXPECT_TRUE(m_pEva->m_apUnterrichte.empty());
    EXPECT_FALSE(DetachKurs(*wal, *m_pEva));
    // The choice still names the course in an entry.
    EXPECT_EQ(m_pEva->GetWahlFuerKurs(&neuerKurs, nullptr), wal);
}

TEST_F(StudentTest, RemoveKursDetachesOrDeletes)
{
    CUnt& kurs = m_Kurse.Neu(11, 2, m_Schule.ma, {m_Schule.k1a});
    CWal* wal = Waehle(kurs, m_Schule.ma);
    wal->m_aEintraege = {Eintrag(&kurs, m_Schule.ma), Eintrag(nullptr, m_Schule.ma)};
    // Flag 1 with two entries: the choice stays, detached.
    EXPECT_TRUE(m_pEva->RemoveKurs(&kurs, m_Schule.ma, 1));
    ASSERT_EQ(m_pEva->m_apWahlen.size(), 1U);
    EXPECT_EQ(wal->m_pKurs, nullptr);
    EXPECT_TRUE(kurs.m_pSchueler->m_apStudenten.empty());

    LinkKurs(*wal, &kurs, m_Schule.ma, *m_pEva);
    wal->m_aEintraege.pop_back();
    EXPECT_TRUE(m_pEva->RemoveKurs(&kurs, m_Schule.ma, 1));
    EXPECT_TRUE(m_pEva->m_apWahlen.empty());
    EXPECT_FALSE(m_pEva->RemoveKurs(&kurs, m_Schule.ma, 1));
}

TEST_F(StudentTest, ChangeKursEintraegeLinksDetachesAndDrops)
{
    CUnt& kurs = m_Kurse.Neu(11, 2, m_Schule.ma, {m_Schule.k1a});
    CWal* frei = m_pEva->AddWahl(-1);
    frei->m_pFa = m_Schule.ma;
    frei->m_aEintraege = {Eintrag(nullptr, m_Schule.ma)};
    CWal* deutsch = m_pEva->AddWahl(-1);
    deutsch->m_pFa = m_Schule.de;

    // Flag 4 for the subject MA: the free choice and its empty entry take the course.
    EXPECT_EQ(m_pEva->ChangeKursEintraege(&kurs, m_Schule.ma, 4), 1);
    EXPECT_EQ(frei->m_pKurs, &kurs);
    EXPECT_EQ(frei->m_aEintraege[0].m_pKurs, &kurs);
    EXPECT_EQ(deutsch->m_pKurs, nullptr);
    EXPECT_EQ(kurs.m_pSchueler->m_apStudenten, std::vector<CStudent*>{m_pEva});

    // Flags 2 and 8: detached, the entry cleared and dropped, the empty choice deleted.
    EXPECT_EQ(m_pEva->ChangeKursEintraege(&kurs, nullptr, 2 | 8), 2);
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), std::vector<CWal*>{deutsch});
    EXPECT_TRUE(kurs.m_pSchueler->m_apStudenten.empty());
}

TEST_F(StudentTest, CountsAndHoursOfTheChoices)
{
    CUnt& kurs1 = m_Kurse.Neu(11, 3, m_Schule.ma, {m_Schule.k1a});
    CUnt& kurs2 = m_Kurse.Neu(12, 2, m_Schule.de, {m_Schule.k1a});
    Waehle(kurs1, m_Schule.ma);
    CWal* nurEintrag = m_pEva->AddWahl(-1);
    nurEintrag->m_aEintraege.push_back(Eintrag(&kurs2, m_Schule.de));
    m_pEva->AddWahl(-1);  // neither
    EXPECT_EQ(m_pEva->AnzahlKursWahlen(true), 1);
    EXPECT_EQ(m_pEva->AnzahlKursWahlen(false), 2);

    // The class's own lessons: the parts 1 and 2 of a division count with
    // the longer one; a course of the class does not count.
    CUnt& teil1 = m_Kurse.Neu(30, 4, m_Schule.sp, {m_Schule.k1a}, false);
    CUnt& teil2 = m_Kurse.Neu(31, 2, m_Schule.sp, {m_Schule.k1a}, false);
    CUnt& teil1b = m_Kurse.Neu(32, 1, m_Schule.sp, {m_Schule.k1a}, false);
    teil1.m_aKlaZeichen[0] = '1';
    teil2.m_aKlaZeichen[0] = '2';
    teil1b.m_aKlaZeichen[0] = '1';
    m_Kurse.Neu(33, 5, m_Schule.de, {m_Schule.k1a}, false);

    EXPECT_EQ(m_pEva->SummeWochenstunden(true, true), 3);
    EXPECT_EQ(m_pEva->SummeWochenstunden(false, true), 5);
    EXPECT_EQ(m_pEva->SummeWochenstunden(false, false), 5 + 4 + 2 + 5);
}

TEST_F(StudentTest, HatKursWahlLooksAtTheClassLessons)
{
    CUnt& kurs = m_Kurse.Neu(11, 3, m_Schule.ma, {m_Schule.k1a});
    m_Kurse.Neu(12, 2, m_Schule.de, {m_Schule.k1a}, false);
    // The class teaches DE itself.
    EXPECT_TRUE(m_pEva->HatKursWahl(m_Schule.de, nullptr));
    // MA only as a course: a choice is needed.
    EXPECT_FALSE(m_pEva->HatKursWahl(m_Schule.ma, nullptr));
    Waehle(kurs, m_Schule.ma);
    EXPECT_TRUE(m_pEva->HatKursWahl(m_Schule.ma, nullptr));
    // No lesson of the class has SP at all.
    EXPECT_TRUE(m_pEva->HatKursWahl(m_Schule.sp, nullptr));
}

// ---- Checks ----------------------------------------------------------------------------

TEST_F(StudentTest, PruefeKursKonfliktFindsTheConflicts)
{
    AutoMeldungenRecorder meldungen;
    CUnt& kurs = m_Kurse.Neu(11, 1, m_Schule.ma, {m_Schule.k1a});
    CUnt& andererTeil1 = m_Kurse.Neu(12, 1, m_Schule.de, {m_Schule.k1a});
    CUnt& neuTeil1 = m_Kurse.Neu(13, 1, m_Schule.sp, {m_Schule.k1a});
    andererTeil1.m_aKlaZeichen[0] = '1';
    neuTeil1.m_aKlaZeichen[0] = '1';
    CWal* maWahl = Waehle(kurs, m_Schule.ma);
    CWal* deWahl = Waehle(andererTeil1, m_Schule.de);

    int code = -1;
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&kurs, &code, CStudent::kKonfliktGleicherKurs), maWahl);
    EXPECT_EQ(code, 10044);
    ASSERT_EQ(meldungen.eintraege.size(), 1U);
    EXPECT_EQ(meldungen.eintraege[0].text, "Student: Eva, " + LinguaText(6034, 1) + ": 11, Fach: MA  -  " + MeldungText(10044));

    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&neuTeil1, &code, CStudent::kKonfliktTeilung), deWahl);
    EXPECT_EQ(code, 10043);
    // No division mark of the class in the course: nothing to check.
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&kurs, &code, CStudent::kKonfliktTeilung), nullptr);
    EXPECT_EQ(code, 0);

    // Two courses of one band (not deleted).
    auto& band = TheDaten().m_apUntFolgen.emplace_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    band->m_apUnterrichte = {&neuTeil1, &kurs};
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&neuTeil1, &code, CStudent::kKonfliktBand), maWahl);
    EXPECT_EQ(code, 10079);
    band->m_nFlags1 |= CUntFolg::kGeloescht;
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&neuTeil1, &code, CStudent::kKonfliktBand), nullptr);
    TheDaten().m_apUntFolgen.clear();
    meldungen.eintraege.clear();

    // Placed at the same slot: a collision only while the check is on.
    kurs.m_aStd[0].m_nStunde = 4;
    neuTeil1.m_aStd[0].m_nStunde = 4;
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&neuTeil1, &code, CStudent::kKonfliktKollision), nullptr);
    TheStudentSchalter().m_bKollision = true;
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&neuTeil1, &code, CStudent::kKonfliktKollision), maWahl);
    EXPECT_EQ(code, 22116);

    // Asked, the user assigns anyway: the conflict is still named, the code cleared.
    testenv::Meldungen().antwort = IDYES;
    EXPECT_EQ(m_pEva->PruefeKursKonflikt(&kurs, &code, CStudent::kKonfliktGleicherKurs | CStudent::kKonfliktFragen),
              maWahl);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
}

TEST_F(StudentTest, AddKursWahlNeedsTheStudentsClass)
{
    CUnt& fremd = m_Kurse.Neu(11, 2, m_Schule.ma, {m_Schule.k2a});
    CUnt& eigen = m_Kurse.Neu(12, 2, m_Schule.ma, {m_Schule.k1a});
    // Shown at once with the show flag; else kept as the pending message.
    EXPECT_EQ(m_pEva->AddKursWahl(&fremd, m_Schule.ma, CStudent::kKonfliktZeigen), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10042));
    CNachfrageKontext::Set(nullptr, {});
    EXPECT_EQ(m_pEva->AddKursWahl(&fremd, m_Schule.ma, 0), nullptr);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(CNachfrageKontext::GetObjekt(), m_pEva);
    EXPECT_NE(CNachfrageKontext::GetText().find(MeldungText(10042)), std::string::npos);
    CNachfrageKontext::Set(nullptr, {});
    EXPECT_EQ(m_pEva->FindKoppZeile(&eigen, m_Schule.ma), 0);
    EXPECT_EQ(m_pEva->FindKoppZeile(&eigen, m_Schule.de), -1);

    CWal* wal = m_pEva->AddKursWahl(&eigen, m_Schule.ma, 0);
    ASSERT_NE(wal, nullptr);
    EXPECT_EQ(wal->m_pKurs, &eigen);
    EXPECT_EQ(wal->m_pFa, m_Schule.ma);
    EXPECT_EQ(eigen.m_pSchueler->m_apStudenten, std::vector<CStudent*>{m_pEva});
    // Choosing it again finds the conflict of the same course.
    AutoMeldungenRecorder meldungen;
    EXPECT_EQ(m_pEva->AddKursWahl(&eigen, m_Schule.ma, 0), nullptr);
    EXPECT_EQ(m_pEva->m_apWahlen.size(), 1U);
    EXPECT_NE(CNachfrageKontext::GetText().find(MeldungText(10044)), std::string::npos);
    CNachfrageKontext::Set(nullptr, {});

    // AssignKurs moves the choice to another course.
    CUnt& zweiter = m_Kurse.Neu(13, 2, m_Schule.ma, {m_Schule.k1a});
    EXPECT_TRUE(m_pEva->AssignKurs(wal, &zweiter, 0));
    EXPECT_EQ(wal->m_pKurs, &zweiter);
    EXPECT_TRUE(eigen.m_pSchueler->m_apStudenten.empty());
    EXPECT_EQ(m_pEva->m_apUnterrichte, std::vector<CUnt*>{&zweiter});
}

// ---- Class -------------------------------------------------------------------------------

TEST_F(StudentTest, SetKlasseAsksBeforeChoicesAreLost)
{
    CUnt& beide = m_Kurse.Neu(11, 2, m_Schule.ma, {m_Schule.k1a, m_Schule.k1b});
    CUnt& nur1a = m_Kurse.Neu(12, 2, m_Schule.de, {m_Schule.k1a});
    CWal* bleibt = Waehle(beide, m_Schule.ma);
    CWal* geht = Waehle(nur1a, m_Schule.de);
    geht->m_aEintraege.push_back(Eintrag(&nur1a, m_Schule.de));

    // The same class again, or a class that keeps every choice: no question.
    EXPECT_TRUE(m_pEva->SetKlasse(m_Schule.k1a));
    nur1a.m_apKla.push_back(m_Schule.k2a);
    beide.m_apKla.push_back(m_Schule.k2a);
    EXPECT_TRUE(m_pEva->SetKlasse(m_Schule.k2a));
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(m_pEva->m_pKlasse, m_Schule.k2a);

    // Cancelled: nothing changes.
    testenv::Meldungen().antwort = IDCANCEL;
    EXPECT_FALSE(m_pEva->SetKlasse(m_Schule.k1b));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10154) + "\nDE");
    EXPECT_EQ(m_pEva->m_pKlasse, m_Schule.k2a);
    EXPECT_EQ(m_pEva->m_apWahlen.size(), 2U);

    // Confirmed: the choice that does not fit goes.
    testenv::Meldungen().antwort = IDOK;
    EXPECT_TRUE(m_pEva->SetKlasse(m_Schule.k1b));
    EXPECT_EQ(Zeiger(m_pEva->m_apWahlen), std::vector<CWal*>{bleibt});
    EXPECT_TRUE(nur1a.m_pSchueler->m_apStudenten.empty());
    EXPECT_EQ(m_pEva->m_pKlasse, m_Schule.k1b);
}

TEST_F(StudentTest, FurtherClassesNeedAClassGroupDigit)
{
    m_Schule.k1b->m_cKlGruppe = '1';
    m_pEva->m_apKlassen = {m_Schule.k1b};
    EXPECT_TRUE(m_pEva->PruefeWeitereKlassen());
    m_pEva->m_apKlassen = {m_Schule.k2a, m_Schule.k1b, m_Schule.k1a};
    EXPECT_FALSE(m_pEva->PruefeWeitereKlassen());
    EXPECT_EQ(m_pEva->m_apKlassen, std::vector<CKla*>{m_Schule.k1b});
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, MeldungText(10143));

    // The department of a further class counts too.
    auto* verw = static_cast<CAbt*>(fixture::NeuesElement('M', "Verw"));
    EXPECT_TRUE(m_pEva->IsInAbt(nullptr));
    EXPECT_FALSE(m_pEva->IsInAbt(verw));
    m_Schule.k1b->m_pAbt = verw;
    EXPECT_TRUE(m_pEva->IsInAbt(verw));
}

TEST_F(StudentTest, StudentsTakeOverTheirClassesData)
{
    CKla& kla = *m_Schule.k1a;
    kla.m_nJahrgang = 11;
    kla.m_cKlGruppe = 'A';
    kla.m_nMinPause = 15;
    kla.m_nStdProTagMax = 7;
    kla.m_nMaennlich = 12;
    kla.m_nWeiblich = 14;
    NeuerStudent("Max", &kla, CStudent::kMaennlich);
    NeuerStudent("Ida", &kla, CStudent::kWeiblich)->SetGeloescht(true);

    // Without "SulzUpdaten" the class keeps its counts.
    SulzUpdaten(Liste('T'));
    EXPECT_EQ(kla.m_nMaennlich, 12);
    EXPECT_EQ(m_pEva->m_nJahrgang, 11);
    EXPECT_EQ(m_pEva->m_cKlGruppe, 'A');
    EXPECT_EQ(m_pEva->m_nMinPause, 15);
    EXPECT_EQ(m_pEva->m_nStdProTagMax, 7);

    // With it the class counts its students (the deleted one is none).
    TheStudentSchalter().m_bSulzUpdaten = true;
    kla.m_nMaennlich = 0;
    kla.m_nWeiblich = 0;
    for (const auto& element : Liste('T').Elemente()) {
        if (!element->IsGeloescht()) static_cast<CStudent*>(element.get())->UebernimmKlassenDaten();
    }
    EXPECT_EQ(kla.m_nMaennlich, 1);
    EXPECT_EQ(kla.m_nWeiblich, 1);
    EXPECT_EQ(kla.m_nKlaFlagsA & (CKla::kMaennlichLeer | CKla::kWeiblichLeer), 0);
}

}  // namespace
