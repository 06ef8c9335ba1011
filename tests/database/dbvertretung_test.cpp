// The calendar and substitution-planning tables on both engines: days with
// their texts, events with their members, absences, lesson moves,
// substitutions, exams with their courses, students and supervisions, and
// the break supervisions of the corridors, written and loaded into a school
// of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "base/datum.h"
#include "calendar/kalender.h"
#include "database/dbsitzung.h"
#include "database/dbtab.h"
#include "database/dbtababsence.h"
#include "database/dbtabcalendar.h"
#include "database/dbtabtableinfo.h"
#include "database/dbtableinfo.h"
#include "database/dbtabexam.h"
#include "database/dbtabsubstitution.h"
#include "database/dbtabtransfer.h"
#include "database/dbvertretungssaetze.h"
#include "exams/klausur.h"
#include "model/absenzgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "base/periodenzahl.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untperioden.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/verlegung.h"
#include "substitution/vertretung.h"
#include "support/testenv.h"
#include "testdatenbank.h"

namespace {

constexpr std::int32_t kVtrSchule = 1;

int Tag(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum.GetTag();
}

CDatum Datum(int ymd)
{
    CDatum datum;
    datum.Set(ymd, 1);
    return datum;
}

// The school year, time grid and calendar of the current school, and the
// elements both schools share (they reach the second one through their own
// tables); lessons are made in both, as the database keeps none yet.
void SchuleEinrichten()
{
    testenv::SetZeitraster(5, 8);
    testenv::SetSchuljahr(20260801, 20270731);
    TheKalender().Build();
    for (const auto& [nummer, id] : {std::pair{12, 1012}, std::pair{13, 1013}}) {
        auto unt = std::make_unique<CUnt>();
        unt->m_nNummer = nummer;
        unt->m_nDbNummer = id;
        TheUntListe().Add(std::move(unt));
    }
}

template <class T>
T* Element(char art, const std::string& name)
{
    return dynamic_cast<T*>(TheDaten().GetListe(art)->FindByName(name, 0x10));
}

class DbVertretung : public ::testing::TestWithParam<DbMaschine> {
protected:
    void SetUp() override
    {
        SchuleEinrichten();
        for (const char* name : {"A", "B", "C"}) NeuesElement<CLe>('L', name);
        for (const char* name : {"5a", "5b", "6a"}) NeuesElement<CKla>('K', name);
        NeuesElement<CRaum>('R', "R1");
        NeuesElement<CFa>('F', "DE");
        NeuesElement<CAbsenzGrund>('W', "krank");
        NeuesElement<CGang>('H', "Hof");
        for (const char* name : {"S1", "S2", "S3", "S4", "S5"}) NeuesElement<CStudent>('T', name);
        ModellAnmelden(m_Sitzung, GetParam());
        for (CDbTab* tab : m_Sitzung.m_Tabs) ASSERT_TRUE(tab->DeleteRows(kVtrSchule, 0, 0));
        // The key generators start afresh: an earlier test's numbers stay
        // out of what a write here leaves behind.
        m_Sitzung.m_Database.ExecuteSQL("DELETE FROM \"TableInfo\" WHERE \"SCHOOL_ID\" = " + std::to_string(kVtrSchule));
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
        m_Sitzung.m_Database.Close();
        testenv::SetSchuljahr(0, 0);
        testenv::SetZeitraster(0, 0);
        testenv::Meldungen().Clear();
    }

    // Loads the written rows into a school of its own; `pruefen` looks at
    // it while it is loaded.
    void InNeueSchuleLaden(const std::function<void()>& pruefen, int perioden = 1)
    {
        CSchule schule;
        CSchulAuswahl auswahl(schule);
        SetPeriodenZahl(perioden);
        SchuleEinrichten();
        CDbSitzung& sitzung = TheDbSitzung();
        ModellAnmelden(sitzung, GetParam());
        ModellLaden(sitzung);
        pruefen();
        TheTavero().DeleteAll();
        TheKalender().DeleteTage();
        sitzung.m_State = CDbSitzung::kKeineSitzung;
        sitzung.m_Database.Close();
    }

    CSchule m_Schule;
    CSchulAuswahl m_Auswahl{m_Schule};
    CDbSitzung& m_Sitzung = TheDbSitzung();
};

TEST_P(DbVertretung, EveryCalendarDayWritesARowWithItsFreePeriodsAndTexts)
{
    CKalTag* tag = TheKalender().GetTag(Tag(20261005));
    ASSERT_NE(tag, nullptr);
    tag->m_Flags |= CKalTag::kUnterrichtsfrei;
    tag->m_pGrund = Element<CAbsenzGrund>('W', "krank");
    tag->m_Text = "Wandertag";
    tag->m_FreieStunden = {2, 9, 4};  // 9 lies beyond the grid's eight periods
    CLe* a = Element<CLe>('L', "A");
    CLe* b = Element<CLe>('L', "B");
    tag->m_Texte.push_back({'L', "Konferenz", {a, b, a}});
    tag->m_Texte.push_back({' ', "Für alle: Äußerst wichtige Übung", {}});
    ModellSchreiben(m_Sitzung, 5);

    const auto tage = AlleZeilen<CDbCalendar>(m_Sitzung.m_Database, {"Date"});
    EXPECT_EQ(tage.size(), TheKalender().m_Tage.size());
    const auto it = std::ranges::find_if(tage, [](const auto& z) { return z->m_Id == 20261005; });
    ASSERT_NE(it, tage.end());
    EXPECT_EQ((*it)->m_Flags, "U");
    EXPECT_EQ((*it)->m_FreeLessons, "2,9,4");
    EXPECT_EQ((*it)->m_Note, "Wandertag");
    EXPECT_NE((*it)->m_ABSENCE_REASON_ID, 0);
    EXPECT_EQ(tage.front()->m_FreeLessons, "");

    const auto texte = AlleZeilen<CDbCalendarDay>(m_Sitzung.m_Database, {"Date", "Number"});
    ASSERT_EQ(texte.size(), 2U);
    EXPECT_EQ(texte[0]->m_Number, 1);
    EXPECT_EQ(texte[0]->m_TypeE, 101);
    EXPECT_EQ(texte[0]->m_ElementIds, "," + std::to_string(a->m_nNummer) + "," + std::to_string(b->m_nNummer) + "," +
                                          std::to_string(a->m_nNummer) + ",");
    EXPECT_EQ(texte[1]->m_ElementIds, ",");
    EXPECT_EQ(texte[1]->m_TypeE, 0);

    InNeueSchuleLaden([&] {
        const CKalTag* geladen = TheKalender().GetTag(Tag(20261005));
        EXPECT_TRUE(geladen->IstUnterrichtsfrei());
        EXPECT_FALSE(geladen->IstFeiertag());
        EXPECT_EQ(geladen->m_Text, "Wandertag");
        ASSERT_NE(geladen->m_pGrund, nullptr);
        EXPECT_EQ(geladen->m_pGrund->m_strName, "krank");
        // The period beyond the grid is dropped, the others stay.
        EXPECT_EQ(std::vector<int>(geladen->m_FreieStunden.begin(), geladen->m_FreieStunden.end()),
                  (std::vector<int>{2, 4}));
        ASSERT_EQ(geladen->m_Texte.size(), 2U);
        EXPECT_EQ(geladen->m_Texte[0].m_cArt, 'L');
        ASSERT_EQ(geladen->m_Texte[0].m_Elemente.size(), 2U);  // the teacher named twice is there once
        EXPECT_EQ(geladen->m_Texte[0].m_Elemente[1]->m_strName, "B");
        EXPECT_EQ(geladen->m_Texte[1].m_cArt, ' ');
        EXPECT_EQ(geladen->m_Texte[1].m_Text, "Für alle: Äußerst wichtige Übung");
        EXPECT_TRUE(geladen->m_Texte[1].m_Elemente.empty());
        EXPECT_TRUE(TheKalender().GetTag(Tag(20261006))->m_Texte.empty());

        // A row dated outside the school year finds no day (the calendar's
        // own lookup would give its first day).
        CDbTab* kalender = TheDbSitzung().FindTab(CDbTabCalendar::kCode);
        ASSERT_NE(kalender, nullptr);
        CDbCalendar fremd;
        fremd.m_Id = 20250101;
        kalender->FindMemElement(fremd);
        EXPECT_EQ(dynamic_cast<CDbTabCalendar*>(kalender)->Aktuell(), nullptr);
    });
}

TEST_P(DbVertretung, EventsSpreadTheirMembersOverRowsAndKeepTheirOrder)
{
    CTavero& tavero = TheTavero();
    CLe* a = Element<CLe>('L', "A");
    auto& spaet = tavero.AddVeranstaltung(std::make_unique<CVeranstaltung>());
    spaet.m_nNummer = 7;
    spaet.m_Von = Datum(20261012);
    spaet.m_Bis = Datum(20261013);
    spaet.m_nStundeVon = 2;
    spaet.m_nStundeBis = 5;
    spaet.m_strText = "Fahrt";
    spaet.m_nFlags |= CVeranstaltung::kZaehlen;
    spaet.m_apKlassen = {Element<CKla>('K', "5a"), Element<CKla>('K', "5b")};
    spaet.m_apLehrer = {a};
    for (int nummer = 1; nummer <= 3; ++nummer) {
        auto& absenz = tavero.AddAbsenz(std::make_unique<CAbsenz>());
        absenz.m_nNummer = nummer;
        absenz.m_pElement = nummer == 3 ? static_cast<CElement*>(a) : Element<CKla>('K', nummer == 1 ? "5a" : "5b");
        absenz.m_Von = spaet.m_Von;
        absenz.m_Bis = spaet.m_Bis;
        absenz.m_nStundeVon = 2;
        absenz.m_nStundeBis = 5;
        spaet.AddAbsenz(&absenz);
    }
    auto& frueh = tavero.AddVeranstaltung(std::make_unique<CVeranstaltung>());
    frueh.m_nNummer = 3;
    frueh.m_Von = frueh.m_Bis = Datum(20261001);
    frueh.m_apRaeume = {Element<CRaum>('R', "R1")};
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = AlleZeilen<CDbEventElement>(m_Sitzung.m_Database, {"EVENT_ID", "Number"});
    ASSERT_EQ(zeilen.size(), 4U);  // one of event 3, three of event 7
    EXPECT_EQ(zeilen[1]->m_Number, 1);
    EXPECT_EQ(zeilen[1]->m_TEACHER_ID, a->m_nNummer);
    EXPECT_EQ(zeilen[2]->m_TEACHER_ID, 0);
    EXPECT_EQ(zeilen[3]->m_TEACHER_ID, 0);
    EXPECT_NE(zeilen[2]->m_CLASS_ID, 0);
    EXPECT_EQ(zeilen[3]->m_CLASS_ID, 0);
    EXPECT_EQ(zeilen[3]->m_ABSENCE_ID, 3);
    const auto events = AlleZeilen<CDbEvent>(m_Sitzung.m_Database, {"EVENT_ID"});
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1]->m_Flags, "Z");
    EXPECT_EQ(events[1]->m_SortId, 1);
    EXPECT_EQ(events[0]->m_SortId, 2);
    const auto absenzen = AlleZeilen<CDbAbsence>(m_Sitzung.m_Database, {"ABSENCE_ID"});
    ASSERT_EQ(absenzen.size(), 3U);
    EXPECT_EQ(absenzen[0]->m_EVENT_ID, 7);
    EXPECT_EQ(absenzen[0]->m_TypeA, 100);
    EXPECT_EQ(absenzen[2]->m_TypeA, 101);
    EXPECT_EQ(absenzen[0]->m_ABSENCE_REASON_ID, 0);
    EXPECT_EQ(absenzen[0]->m_TRANSFER_ID, 0);
    EXPECT_EQ(absenzen[0]->m_DateFrom, 20261012);
    // The key generator starts above the numbers the write stored.
    m_Sitzung.TableInfoTab().CheckTableInfo();
    for (const auto& info : AlleZeilen<CDbTableInfo>(m_Sitzung.m_Database, {"Type"})) {
        if (info->m_Type == CDbTabAbsence::kCode) EXPECT_EQ(info->m_IdMax, 3);
        if (info->m_Type == CVeranstaltung::kDbAktion) EXPECT_EQ(info->m_IdMax, 7);
    }

    InNeueSchuleLaden([&] {
        const auto& liste = TheTavero().GetVeranstaltungen();
        ASSERT_EQ(liste.size(), 2U);
        // The list comes back in the order of the sort numbers.
        EXPECT_EQ(liste[0]->m_nNummer, 7);
        EXPECT_EQ(liste[1]->m_nNummer, 3);
        const CVeranstaltung& va = *liste[0];
        EXPECT_EQ(va.m_apKlassen.size(), 2U);
        ASSERT_EQ(va.m_apLehrer.size(), 1U);
        EXPECT_EQ(va.m_apLehrer[0]->m_strName, "A");
        ASSERT_EQ(va.m_apAbsenzen.size(), 3U);
        EXPECT_EQ(va.m_apAbsenzen[2]->m_pVeranstaltung, &va);
        EXPECT_EQ(va.m_strText, "Fahrt");
        EXPECT_EQ(va.m_Bis.GetYmd(), 20261013);
        EXPECT_NE(va.m_nFlags & CVeranstaltung::kZaehlen, 0);
        EXPECT_EQ(liste[1]->m_apRaeume.size(), 1U);
        const CAbsenz* absenz = TheTavero().GetAbsenz(3);
        ASSERT_NE(absenz, nullptr);
        EXPECT_EQ(absenz->m_pElement->m_strName, "A");
        EXPECT_EQ(absenz->m_nStundeBis, 5);
        EXPECT_EQ(TheTavero().m_nMaxAbsenz, 3);
    });
}

TEST_P(DbVertretung, SubstitutionsMovesAndTheirListsReadInStep)
{
    CTavero& tavero = TheTavero();
    auto& absenz = tavero.AddAbsenz(std::make_unique<CAbsenz>());
    absenz.m_nNummer = 4;
    absenz.m_pElement = Element<CLe>('L', "A");
    absenz.m_Von = absenz.m_Bis = Datum(20261020);
    absenz.m_nStundeVon = 1;
    absenz.m_nStundeBis = 8;
    auto vertretung = std::make_unique<CVertretung>();
    vertretung->m_nNummer = 11;
    vertretung->m_Tag = Datum(20261020);
    vertretung->m_nStunde = 3;
    vertretung->m_nUntNr = 12;
    vertretung->m_pLehrer = Element<CLe>('L', "A");
    vertretung->m_pVertreter = Element<CLe>('L', "B");
    vertretung->m_pVtrFach = Element<CFa>('F', "DE");
    vertretung->m_apVtrKlassen = {Element<CKla>('K', "5a"), Element<CKla>('K', "5b"), Element<CKla>('K', "6a")};
    vertretung->m_aAbsenzen = {4};
    vertretung->m_strText2 = "Raumtausch";
    vertretung->m_cStatistik = 'X';
    vertretung->SetzeAlle(CVertretung::kVertretung, CVertretung::kLehrerAbsenz, CVertretung::kRaumBehalten);
    CVertretung& vtr = tavero.AddVertretung(std::move(vertretung));
    auto verlegung = std::make_unique<CVerlegung>();
    verlegung->m_nNummer = 2;
    verlegung->m_nUntNr = 12;
    verlegung->m_pLehrer = Element<CLe>('L', "A");
    verlegung->m_nVonTag = Tag(20261019);
    verlegung->m_nNachTag = Tag(20261020);
    verlegung->m_nVonStunde = 1;
    verlegung->m_nNachStunde = 3;
    verlegung->m_apVertretungen = {&vtr};
    tavero.AddVerlegung(std::move(verlegung));
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = AlleZeilen<CDbSubstitution>(m_Sitzung.m_Database, {"SUBSTITUTION_ID"});
    ASSERT_EQ(zeilen.size(), 1U);
    const CDbSubstitution& z = *zeilen[0];
    EXPECT_EQ(z.m_AbsenceIds, ",4,");
    EXPECT_EQ(std::ranges::count(z.m_ClassIds, ','), 4);
    EXPECT_EQ(z.m_Flags, "LrZ");
    EXPECT_EQ(z.m_Statistics, "X");
    EXPECT_EQ(z.m_TRANSFER_ID, 2);
    EXPECT_EQ(z.m_Date, 20261020);
    const auto moves = AlleZeilen<CDbTransfer>(m_Sitzung.m_Database, {"TRANSFER_ID"});
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0]->m_Flags, "");
    EXPECT_EQ(moves[0]->m_DateFrom, 20261019);
    EXPECT_EQ(moves[0]->m_LessonTo, 3);

    InNeueSchuleLaden([&] {
        const CVertretung* geladen = TheTavero().GetVertretung(11);
        ASSERT_NE(geladen, nullptr);
        // Three classes and one absence: the class list goes on after the
        // absences ran out.
        ASSERT_EQ(geladen->m_apVtrKlassen.size(), 3U);
        EXPECT_EQ(geladen->m_apVtrKlassen[2]->m_strName, "6a");
        EXPECT_EQ(geladen->m_aAbsenzen, (std::vector<std::uint16_t>{4}));
        EXPECT_EQ(geladen->m_pVertreter->m_strName, "B");
        EXPECT_EQ(geladen->m_pLehrer->m_strName, "A");
        EXPECT_TRUE(geladen->Hat(CVertretung::kRaumBehalten));
        EXPECT_TRUE(geladen->Hat(CVertretung::kLehrerAbsenz));
        EXPECT_FALSE(geladen->Hat(CVertretung::kEntfall));
        EXPECT_FALSE(geladen->Hat(CVertretung::kErhalten));  // the full load marks nothing as received
        EXPECT_EQ(geladen->m_cStatistik, 'X');
        EXPECT_EQ(geladen->m_strText2, "Raumtausch");
        const CVerlegung* move = TheTavero().GetVerlegung(2);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->m_nVonTag, Tag(20261019));
        ASSERT_EQ(move->m_apVertretungen.size(), 1U);
        EXPECT_EQ(move->m_apVertretungen[0], geladen);
    });
}

TEST_P(DbVertretung, ExamRowsInterleaveCoursesStudentsAndSupervisions)
{
    CKlausurListe& klausuren = TheKlausurListe();
    CKlausur* aufsicht = klausuren.NeueKlausur("Mathe", Tag(20261103), 3, 4);
    aufsicht->m_aAufsichten[0].apLehrer = {Element<CLe>('L', "A")};
    aufsicht->m_aAufsichten[1].apLehrer = {Element<CLe>('L', "B"), Element<CLe>('L', "C")};
    aufsicht->m_aAufsichten[1].apRaeume = {Element<CRaum>('R', "R1")};
    CKlausur* kurse = klausuren.NeueKlausur("Deutsch", Tag(20261104), 1, 1);
    kurse->m_strText = "Erörterung";
    CFa* de = Element<CFa>('F', "DE");
    kurse->m_aKurse = {CKlausurKurs(GetUntPerById(1012, 0), de, 1), CKlausurKurs(GetUntPerById(1013, 0), de, 2)};
    for (const char* name : {"S1", "S2", "S3", "S4", "S5"}) kurse->m_apStudenten.push_back(Element<CStudent>('T', name));
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = AlleZeilen<CDbExamElement>(m_Sitzung.m_Database, {"EXAM_ID", "Number"});
    std::vector<const CDbExamElement*> ersteZeilen;
    std::vector<const CDbExamElement*> zweiteZeilen;
    for (const auto& z : zeilen) (z->m_Id == aufsicht->m_nNummer ? ersteZeilen : zweiteZeilen).push_back(z.get());
    ASSERT_EQ(ersteZeilen.size(), 3U);
    EXPECT_EQ(ersteZeilen[0]->m_Lesson, 3);
    EXPECT_EQ(ersteZeilen[0]->m_TEACHER_ID, Element<CLe>('L', "A")->m_nNummer);
    EXPECT_EQ(ersteZeilen[1]->m_Lesson, 4);
    EXPECT_EQ(ersteZeilen[1]->m_TEACHER_ID, Element<CLe>('L', "B")->m_nNummer);
    EXPECT_NE(ersteZeilen[1]->m_EX_ROOM_ID, 0);
    EXPECT_EQ(ersteZeilen[2]->m_Lesson, 4);
    EXPECT_EQ(ersteZeilen[2]->m_TEACHER_ID, Element<CLe>('L', "C")->m_nNummer);
    EXPECT_EQ(ersteZeilen[2]->m_EX_ROOM_ID, 0);
    ASSERT_EQ(zweiteZeilen.size(), 5U);
    EXPECT_EQ(zweiteZeilen[1]->m_LESSON_ID, 1013);
    EXPECT_EQ(zweiteZeilen[1]->m_CouplingNo, 2);
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(zweiteZeilen[i]->m_LESSON_ID, 0);
        EXPECT_EQ(zweiteZeilen[i]->m_SUBJECT_ID, 0);
        EXPECT_NE(zweiteZeilen[i]->m_STUDENT_ID, 0);
        EXPECT_EQ(zweiteZeilen[i]->m_Lesson, 0);
    }
    const auto exams = AlleZeilen<CDbExam>(m_Sitzung.m_Database, {"EXAM_ID"});
    ASSERT_EQ(exams.size(), 2U);
    EXPECT_EQ(exams[0]->m_Date + exams[1]->m_Date, 20261103 + 20261104);

    const int nummerAufsicht = aufsicht->m_nNummer;
    const int nummerKurse = kurse->m_nNummer;
    InNeueSchuleLaden([&] {
        const CKlausur* a = TheKlausurListe().FindKlausur(nummerAufsicht);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->m_nErsteStunde, 3);
        ASSERT_EQ(a->m_aAufsichten.size(), 2U);
        ASSERT_EQ(a->m_aAufsichten[0].apLehrer.size(), 1U);
        EXPECT_EQ(a->m_aAufsichten[0].apLehrer[0]->m_strName, "A");
        ASSERT_EQ(a->m_aAufsichten[1].apLehrer.size(), 2U);
        EXPECT_EQ(a->m_aAufsichten[1].apLehrer[1]->m_strName, "C");
        EXPECT_EQ(a->m_aAufsichten[1].apRaeume.size(), 1U);
        const CKlausur* k = TheKlausurListe().FindKlausur(nummerKurse);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->m_strText, "Erörterung");
        EXPECT_EQ(k->GetTag(), Tag(20261104));
        ASSERT_EQ(k->m_aKurse.size(), 2U);
        EXPECT_EQ(k->m_aKurse[1].pUnt, GetUntPerById(1013, 0));
        EXPECT_EQ(k->m_aKurse[1].nZeile, 2);
        ASSERT_EQ(k->m_apStudenten.size(), 5U);
        EXPECT_EQ(k->m_apStudenten[4]->m_strName, "S5");
    });
}

TEST_P(DbVertretung, ExamRowsTakeSortNumbersInTheOrderOfTheExamList)
{
    // Created later but held earlier: the sort numbers follow day and
    // periods, not the exam numbers.
    CKlausurListe& klausuren = TheKlausurListe();
    const CKlausur* spaet = klausuren.NeueKlausur("Deutsch", Tag(20261105), 1, 2);
    const CKlausur* frueh = klausuren.NeueKlausur("Mathe", Tag(20261103), 3, 4);
    const CKlausur* mitte = klausuren.NeueKlausur("Physik", Tag(20261103), 5, 5);
    ModellSchreiben(m_Sitzung, 5);

    std::map<std::int32_t, std::int32_t> sortNachNummer;
    for (const auto& z : AlleZeilen<CDbExam>(m_Sitzung.m_Database, {"EXAM_ID"})) sortNachNummer[z->m_Id] = z->m_SortId;
    ASSERT_EQ(sortNachNummer.size(), 3U);
    EXPECT_EQ(sortNachNummer[frueh->m_nNummer], 1);
    EXPECT_EQ(sortNachNummer[mitte->m_nNummer], 2);
    EXPECT_EQ(sortNachNummer[spaet->m_nNummer], 3);
}

TEST_P(DbVertretung, BreakSupervisionsAreNumberedPerDayAndBreak)
{
    CGang* hof = Element<CGang>('H', "Hof");
    for (const auto& [tag, pause, lehrer] :
         {std::tuple{2, 1, "A"}, std::tuple{1, 2, "B"}, std::tuple{1, 2, "C"}, std::tuple{1, 3, ""}}) {
        CAufsichtEintrag eintrag;
        eintrag.m_nWochentag = static_cast<std::uint16_t>(tag);
        eintrag.m_nPause = static_cast<std::uint16_t>(pause);
        eintrag.m_pElement = *lehrer != '\0' ? Element<CLe>('L', lehrer) : nullptr;
        eintrag.m_nArt = 15;
        hof->m_aAufsichten.push_back(eintrag);
    }
    hof->m_aAufsichten.push_back(hof->m_aAufsichten[0]);
    hof->m_aAufsichten.back().m_nFlags |= CAufsichtEintrag::kGeloescht;  // not written
    ModellSchreiben(m_Sitzung, 5);

    const auto zeilen = AlleZeilen<CDbBreakSupervision>(m_Sitzung.m_Database, {"Day", "Lesson", "Number"});
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_EQ(zeilen[0]->m_Lesson, 2);
    EXPECT_EQ(zeilen[0]->m_Number, 1);
    EXPECT_EQ(zeilen[1]->m_Number, 2);
    EXPECT_EQ(zeilen[2]->m_Lesson, 3);
    EXPECT_EQ(zeilen[2]->m_Number, 1);  // another break starts again at 1
    EXPECT_EQ(zeilen[2]->m_TEACHER_ID, 0);
    EXPECT_EQ(zeilen[3]->m_Day, 2);
    EXPECT_EQ(zeilen[3]->m_Duration, 15);
    EXPECT_EQ(zeilen[3]->m_TERM_ID, 0);

    InNeueSchuleLaden([&] {
        const CGang* geladen = Element<CGang>('H', "Hof");
        ASSERT_NE(geladen, nullptr);
        ASSERT_EQ(geladen->m_aAufsichten.size(), 4U);
        EXPECT_EQ(geladen->m_aAufsichten[1].m_strName, "C");
        EXPECT_EQ(geladen->m_aAufsichten[1].m_pElement, Element<CLe>('L', "C"));
        EXPECT_EQ(geladen->m_aAufsichten[2].m_pElement, nullptr);
        EXPECT_EQ(geladen->m_aAufsichten[3].m_nWochentag, 2);
    });

    // An unchanged model writes no row again.
    ModellSchreiben(m_Sitzung, 6);
    for (const auto& satz : AlleZeilen<CDbBreakSupervision>(m_Sitzung.m_Database, {"Day", "Lesson", "Number"}))
        EXPECT_EQ(satz->m_Counter, 5);
}

// With two terms each term's entries of a day and break are numbered from 1
// under their own TERM_ID, so that the rows of one corridor keep apart.
TEST_P(DbVertretung, BreakSupervisionsOfTwoTermsAreNumberedPerTerm)
{
    SetPeriodenZahl(2);
    CGang* hof = Element<CGang>('H', "Hof");
    for (const auto& [term, lehrer] : {std::pair{1, "B"}, std::pair{0, "A"}, std::pair{1, "C"}}) {
        CAufsichtEintrag eintrag;
        eintrag.m_nWochentag = 1;
        eintrag.m_nPause = 2;
        eintrag.m_nPeriode = static_cast<std::uint8_t>(term);
        eintrag.m_strName = lehrer;
        hof->m_aAufsichten.push_back(eintrag);
    }
    ModellSchreiben(m_Sitzung, 5);
    SetPeriodenZahl(1);

    const auto zeilen = AlleZeilen<CDbBreakSupervision>(m_Sitzung.m_Database, {"TERM_ID", "Number"});
    std::vector<std::pair<int, int>> schluessel;
    for (const auto& zeile : zeilen) schluessel.emplace_back(zeile->m_TERM_ID, zeile->m_Number);
    EXPECT_EQ(schluessel, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}}));

    InNeueSchuleLaden([] {
        const CGang* geladen = Element<CGang>('H', "Hof");
        ASSERT_NE(geladen, nullptr);
        ASSERT_EQ(geladen->m_aAufsichten.size(), 3U);
        EXPECT_EQ(geladen->m_aAufsichten[0].m_nPeriode, 0);
        EXPECT_EQ(geladen->m_aAufsichten[1].m_nPeriode, 1);
        EXPECT_EQ(geladen->m_aAufsichten[2].m_nPeriode, 1);
    }, 2);
}

// Rows of another user in the sync cycle, handed to the accessors as the
// re-read does: an absence of a number held updates it; a deleted row
// deletes a move and an exam and leaves a substitution.
TEST_P(DbVertretung, AnotherUsersRowsUpdateAbsencesAndDeleteMovesAndExamsButNoSubstitution)
{
    CTavero& tavero = TheTavero();
    auto& absenz = tavero.AddAbsenz(std::make_unique<CAbsenz>());
    absenz.m_nNummer = 6;
    absenz.m_pElement = Element<CLe>('L', "A");
    absenz.m_Von = absenz.m_Bis = Datum(20261020);
    auto verlegung = std::make_unique<CVerlegung>();
    verlegung->m_nNummer = 2;
    CVerlegung& move = tavero.AddVerlegung(std::move(verlegung));
    auto vertretung = std::make_unique<CVertretung>();
    vertretung->m_nNummer = 9;
    CVertretung& vtr = tavero.AddVertretung(std::move(vertretung));
    CKlausur* klausur = TheKlausurListe().NeueKlausur("Mathe", Tag(20261103), 1, 2);
    ModellSchreiben(m_Sitzung, 5);
    m_Sitzung.m_State = CDbSitzung::kOffen;

    auto* absenzen = dynamic_cast<CDbTabAbsence*>(m_Sitzung.FindTab(CDbTabAbsence::kCode));
    ASSERT_NE(absenzen, nullptr);
    auto* zeile = dynamic_cast<CDbAbsence*>(absenzen->GetRecord());
    ASSERT_NE(zeile, nullptr);
    zeile->m_Id = 6;
    zeile->m_TypeA = 101;
    zeile->m_IDA = Element<CLe>('L', "B")->m_nNummer;
    zeile->m_DateFrom = 20261021;
    zeile->m_DateTo = 20261022;
    zeile->m_LessonFrom = 2;
    zeile->m_LessonTo = 4;
    zeile->m_AbsText = "von Bert";
    EXPECT_TRUE(absenzen->ReadSatz());
    ASSERT_EQ(tavero.GetAbsenzen().size(), 1U);
    EXPECT_EQ(absenz.m_pElement->m_strName, "B");
    EXPECT_EQ(absenz.m_strText, "von Bert");
    EXPECT_EQ(absenz.m_Bis.GetYmd(), 20261022);
    // A row whose element is gone is not applied.
    zeile->m_IDA = 9999;
    EXPECT_FALSE(absenzen->ReadSatz());

    const auto geloescht = [&](int code, std::int32_t id) {
        CDbExam satz;
        satz.m_Id = id;
        satz.m_Deleted = true;
        CDbTab* tab = m_Sitzung.FindTab(code);
        tab->FindMemElement(satz);
        return tab->DeleteMemObjekt(satz);
    };
    EXPECT_TRUE(geloescht(CDbTabTransfer::kCode, 2));
    EXPECT_TRUE(move.IsGeloescht());
    EXPECT_FALSE(geloescht(CDbTabSubstitution::kCode, 9));
    EXPECT_FALSE(vtr.IsGeloescht());
    const int nummer = klausur->m_nNummer;
    EXPECT_TRUE(geloescht(CDbTabExam::kCode, nummer));
    EXPECT_TRUE(klausur->m_bGeloescht);
    EXPECT_EQ(TheKlausurListe().FindKlausur(nummer), nullptr);
    m_Sitzung.m_State = CDbSitzung::kKeineSitzung;
}

INSTANTIATE_TEST_SUITE_P(Maschinen, DbVertretung, ::testing::Values(DbMaschine::SQLite, DbMaschine::PostgreSQL),
                         [](const auto& info) { return MaschinenName(info.param); });

}  // namespace
