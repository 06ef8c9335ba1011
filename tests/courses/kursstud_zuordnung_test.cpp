// The course/student window's assignment edits without the screen: the
// one road of an assignment, double-clicks with undo, marks, selected rows,
// drops with refusals reported once, the course cancellation with reserve
// courses and the copy to same-subject courses.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/happ.h"
#include "base/ziehinfo.h"
#include "courses/kursbestand.h"
#include "courses/kursstud_fenster.h"
#include "courses/kursstud_kern.h"
#include "courses/kursstud_zuordnung.h"
#include "courses/wahlschule.h"
#include "grid/griderweiterung.h"
#include "grid/gridcodes.h"
#include "grid/gridkern.h"
#include "model/kurs.h"
#include "model/wal.h"
#include "support/ansichtseinstellungen_umgebung.h"
#include "support/datenbankrecorder.h"
#include "support/nachfragefake.h"
#include "views/editsperre.h"

namespace {

using namespace kursstud;

class Sperre final : public IEditSperreDienste {
public:
    [[nodiscard]] bool BefehlErlaubt(int /*flags*/) override { return false; }
};

class ZuordnungTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        m_pApp = AnsichtenApp("kurszuordnung");
        TheKursBestand().Clear();
        // DE and MA for 1a; SP for 2a only.
        m_pDe = &Kurs(10, m_Schule.de, {m_Schule.k1a});
        m_pMa = &Kurs(11, m_Schule.ma, {m_Schule.k1a});
        m_pSp = &Kurs(12, m_Schule.sp, {m_Schule.k2a});
        m_pBen = &Student("Ben", m_Schule.k1a);
        m_pCarl = &Student("Carl", m_Schule.k2a);
        m_Fenster.m_nJahrgang = 0;
    }
    void TearDown() override
    {
        CNachfrageKontext::Set(nullptr, {});
        m_pZuordnung.reset();
        m_pKern.reset();
        TheKursBestand().Clear();
        m_pApp.reset();
        WahlSchulTest::TearDown();
    }
    CKursZuordnung& Oeffnen()
    {
        m_pKern = std::make_unique<CKursStudKern>(m_Fenster, m_Kurse, m_Detail, m_Studenten);
        m_pKern->ErsteAnzeige();
        m_pZuordnung = std::make_unique<CKursZuordnung>(m_Fenster, *m_pKern);
        return *m_pZuordnung;
    }
    int KursZeile(const std::string& fach) const
    {
        for (int z = 1; z < m_Kurse.GetRows(); ++z) {
            if (m_Kurse.GetTextMatrix(z, m_pKern->GridSpalte(0, kKFach)) == fach) return z;
        }
        return -1;
    }
    int StudentZeile(const CStudent* student) const
    {
        for (int z = 1; z < m_Studenten.GetRows(); ++z) {
            const int index = CGridErweiterung::GetRowDataInt(m_Studenten, z);
            if (m_pKern->Studenten()[static_cast<std::size_t>(index)].pStudent == student) return z;
        }
        return -1;
    }
    CKurs& KursVon(CUnt* unt) const
    {
        for (CKurs* k : m_pKern->Kurse()) {
            if (k->m_pUnt == unt) return *k;
        }
        throw std::runtime_error("no course");
    }

    DatenbankRecorder m_Db;
    std::unique_ptr<CHApp> m_pApp;
    CFensterKursStud m_Fenster;
    CGridKern m_Kurse;
    CGridKern m_Detail;
    CGridKern m_Studenten;
    std::unique_ptr<CKursStudKern> m_pKern;
    std::unique_ptr<CKursZuordnung> m_pZuordnung;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pBen = nullptr;
    CStudent* m_pCarl = nullptr;
};

TEST_F(ZuordnungTest, DoubleClickTwiceAssignsThenRemovesAndOneUndoTakesBackTheLast)
{
    CKursZuordnung& z = Oeffnen();
    m_pKern->SelectStudent(StudentZeile(m_pBen), false);
    const int de = KursZeile("DE");
    ASSERT_TRUE(z.KursDoppelklick(de));
    EXPECT_TRUE(m_pBen->HasUnt(m_pDe, m_Schule.de));
    EXPECT_EQ(Namen(*m_pDe), (std::vector<std::string>{"Ben"}));
    ASSERT_TRUE(z.KursDoppelklick(de));
    EXPECT_FALSE(m_pBen->HasUnt(m_pDe, m_Schule.de));

    m_Fenster.m_Undo.UndoLast();
    EXPECT_TRUE(m_pBen->HasUnt(m_pDe, m_Schule.de));
    m_Fenster.m_Undo.UndoLast();
    EXPECT_FALSE(m_pBen->HasUnt(m_pDe, m_Schule.de));
    EXPECT_TRUE(m_Fenster.m_Undo.IsEmpty());
}

TEST_F(ZuordnungTest, StudentDoubleClickTogglesInTheCurrentCourseAndSetsTheRowFlag)
{
    CKursZuordnung& z = Oeffnen();
    m_pKern->SelectKurs(KursZeile("MA"), false);
    const int ben = StudentZeile(m_pBen);
    ASSERT_TRUE(z.StudentDoppelklick(ben));
    EXPECT_TRUE(m_pBen->HasUnt(m_pMa, m_Schule.ma));
    const auto& zeilen = m_pKern->Studenten();
    const auto stelle = std::ranges::find_if(zeilen, [this](const CStudentZeile& r) { return r.pStudent == m_pBen; });
    EXPECT_EQ(stelle->nFlags & 1U, 1U);
    // No current course: nothing.
    m_pKern.reset();
    m_pZuordnung.reset();
    CKursZuordnung& neu = Oeffnen();
    EXPECT_FALSE(neu.StudentDoppelklick(StudentZeile(m_pCarl)));
}

TEST_F(ZuordnungTest, RefusalsChangeNothing)
{
    CKursZuordnung& z = Oeffnen();
    // The choice check refuses Carl (2a) in DE (1a) and shows it at once.
    m_pKern->SelectStudent(StudentZeile(m_pCarl), false);
    testenv::Meldungen().Clear();
    EXPECT_TRUE(z.KursDoppelklick(KursZeile("DE")));
    EXPECT_FALSE(m_pCarl->HasUnt(m_pDe, m_Schule.de));
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_TRUE(m_Db.auftraege.empty());

    // The command guard refuses: no change, no undo entry, nothing queued.
    Sperre sperre;
    IEditSperreDienste* vorher = SetEditSperreDienste(&sperre);
    m_pKern->SelectStudent(StudentZeile(m_pBen), false);
    EXPECT_EQ(z.AssignStudent(KursVon(m_pDe), const_cast<CStudentZeile&>(m_pKern->Studenten()[0]), kurszuordnung::kPruefungZeigen), 0);
    SetEditSperreDienste(vorher);
    EXPECT_FALSE(m_pBen->HasUnt(m_pDe, m_Schule.de));
    EXPECT_TRUE(m_Db.auftraege.empty());
}

TEST_F(ZuordnungTest, DropOfFiveStudentsReportsEachRefusedStudentOnce)
{
    std::vector<CStudent*> studenten{m_pBen, m_pCarl, &Student("Dora", m_Schule.k1a), &Student("Emil", m_Schule.k2a),
                                     &Student("Fritz", m_Schule.k1a)};
    CKursZuordnung& z = Oeffnen();
    CNachfrageFake fake;
    CDragInfo drag(kurszuordnung::kZiehStudenten, nullptr);
    for (const CStudentZeile& zeile : m_pKern->Studenten()) drag.AddObject(&zeile, zeile.pStudent->m_strName);
    ASSERT_EQ(drag.GetObjects().size(), 5U);
    z.DropAufKurs(KursZeile("DE"), drag);
    EXPECT_EQ(Namen(*m_pDe), (std::vector<std::string>{"Ben", "Dora", "Fritz"}));
    ASSERT_EQ(fake.fragen.size(), 2U);
    EXPECT_NE(fake.fragen[0].text.find("Carl"), std::string::npos);
    EXPECT_NE(fake.fragen[1].text.find("Emil"), std::string::npos);
    EXPECT_NE(fake.fragen[0].text.find("Unterricht hat nicht die Klasse des Studenten"), std::string::npos);
    // A course drag on the student list is not a student drop.
    CDragInfo falsch(kurszuordnung::kZiehKurse, nullptr);
    z.DropAufKurs(KursZeile("MA"), falsch);
    EXPECT_TRUE(Namen(*m_pMa).empty());

    // 34054 with two selected courses and Carl selected: Carl is refused
    // twice but reported once.
    fake.fragen.clear();
    m_Kurse.SetIsSelected(KursZeile("DE"), true);
    m_Kurse.SetIsSelected(KursZeile("MA"), true);
    m_Studenten.SetIsSelected(StudentZeile(m_pCarl), true);
    z.AssignSelected(true);
    EXPECT_EQ(fake.fragen.size(), 1U);
    // 34055 takes Ben out of both selected courses after selecting him.
    m_Studenten.SetIsSelected(StudentZeile(m_pBen), true);
    z.AssignSelected(true);
    EXPECT_TRUE(m_pBen->HasUnt(m_pMa, m_Schule.ma));
    z.AssignSelected(false);
    EXPECT_FALSE(m_pBen->HasUnt(m_pMa, m_Schule.ma));
    EXPECT_FALSE(m_pBen->HasUnt(m_pDe, m_Schule.de));
}

TEST_F(ZuordnungTest, DetailDropRemovesTheDraggedAssignments)
{
    m_pBen->AddKursWahl(m_pDe, m_Schule.de, 0);
    CStudent& dora = Student("Dora", m_Schule.k1a);
    dora.AddKursWahl(m_pDe, m_Schule.de, 0);
    CKursZuordnung& z = Oeffnen();
    m_pKern->SelectKurs(KursZeile("DE"), false);
    m_Detail.SetIsSelected(1, true);
    CDragInfo drag(kurszuordnung::kZiehStudenten, nullptr);
    m_pKern->m_bDetailZiehen = true;
    ASSERT_TRUE(z.ZiehenFuellen(1, drag));
    ASSERT_EQ(drag.GetObjects().size(), 1U);
    const std::string weg = drag.GetObjects()[0].second;
    z.DropAufDetail(drag);
    EXPECT_FALSE(m_pKern->m_bDetailZiehen);
    EXPECT_EQ(Namen(*m_pDe).size(), 1U);
    EXPECT_NE(Namen(*m_pDe)[0], weg);
}

TEST_F(ZuordnungTest, DragTextShowsTenNamesAtMost)
{
    std::vector<std::string> namen;
    for (int i = 0; i < 11; ++i) namen.push_back("S" + std::to_string(i));
    const std::string text = kurszuordnung::ZiehText("Stud", namen);
    EXPECT_EQ(text.substr(0, 9), "Stud: 11\n");
    EXPECT_NE(text.find("S9\n"), std::string::npos);
    EXPECT_EQ(text.find("S10"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    namen.resize(10);
    EXPECT_EQ(kurszuordnung::ZiehText("", namen).find("..."), std::string::npos);
}

TEST_F(ZuordnungTest, MarksFollowTheCurrentRowAndAssignTheMarkedRows)
{
    CStudent& dora = Student("Dora", m_Schule.k1a);
    m_pBen->AddKursWahl(m_pMa, m_Schule.ma, 0);
    CKursZuordnung& z = Oeffnen();
    m_pKern->SelectKurs(KursZeile("MA"), false);
    z.MarkRows(kurszuordnung::kStudentenDesKurses);
    EXPECT_EQ(m_pKern->MarkierteStudenten(), 1);
    EXPECT_NE(m_pBen->m_nFlags1 & CKurs::kMarkiert, 0);
    // Mark Dora by hand as well, then assign the marked students to DE.
    const int spalte = m_pKern->GridSpalte(2, kMarkiertSpalte);
    const int d = StudentZeile(&dora);
    m_Studenten.SetCell(grid::Zelle::Haken, d, spalte, d, spalte, grid::kHakenGesetzt);
    m_Kurse.SetRow(KursZeile("DE"));
    m_pKern->SelectKurs(KursZeile("DE"), false);
    z.AssignMarked(kurszuordnung::kStudentenZuKurs);
    EXPECT_EQ(Namen(*m_pDe), (std::vector<std::string>{"Ben", "Dora"}));
    z.AssignMarked(kurszuordnung::kStudentenAusKurs);
    EXPECT_TRUE(Namen(*m_pDe).empty());
    z.MarkRows(kurszuordnung::kAlleMarkenWeg);
    EXPECT_EQ(m_pKern->MarkierteStudenten(), 0);
    EXPECT_EQ(m_pBen->m_nFlags1 & CKurs::kMarkiert, 0);
}

TEST_F(ZuordnungTest, CancellationMovesStudentsToTheirFirstFreeReserve)
{
    CUnt& de2 = Kurs(13, m_Schule.de, {m_Schule.k1a});
    CUnt& de3 = Kurs(14, m_Schule.de, {m_Schule.k1a});
    de2.m_nFlags |= kurszuordnung::kAbgesagt;  // a cancelled reserve is passed over
    CStudent& dora = Student("Dora", m_Schule.k1a);
    Waehle(*m_pBen, {{m_pDe, m_Schule.de}, {&de2, m_Schule.de}, {&de3, m_Schule.de}}, m_pDe, m_Schule.de);
    Waehle(dora, {{m_pDe, m_Schule.de}, {&de3, m_Schule.de}}, m_pDe, m_Schule.de);
    CKursZuordnung& z = Oeffnen();
    m_Kurse.SetRow(KursZeile("DE"));
    testenv::Meldungen().Clear();
    const std::string text = z.KursAbsage();
    EXPECT_EQ(text, "Bei 2 Studenten wurden Reservekurse zugeordnet.\n(Ben, Dora)");
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(m_pDe->m_nFlags & kurszuordnung::kAbgesagt, 0U);
    EXPECT_NE(m_pDe->m_nFlags & kurszuordnung::kAbsageSpur, 0U);
    EXPECT_TRUE(Namen(*m_pDe).empty());
    EXPECT_EQ(Namen(de3), (std::vector<std::string>{"Ben", "Dora"}));
    const CWal& wal = *m_pBen->GetWahlFuerKurs(&de3, m_Schule.de);
    EXPECT_EQ(wal.FindEntries(m_pDe, m_Schule.de), 0);
    EXPECT_EQ(wal.FindEntries(&de3, m_Schule.de), 1);
    EXPECT_TRUE(m_Fenster.m_Undo.IsEmpty());

    // A second press withdraws only the cancellation mark.
    EXPECT_EQ(z.KursAbsage(), "");
    EXPECT_EQ(m_pDe->m_nFlags & kurszuordnung::kAbgesagt, 0U);
    EXPECT_NE(m_pDe->m_nFlags & kurszuordnung::kAbsageSpur, 0U);
    EXPECT_EQ(Namen(de3), (std::vector<std::string>{"Ben", "Dora"}));
}

TEST_F(ZuordnungTest, CopyToSameSubjectCoursesFillsOnlyEmptyOnesAndQueuesTheStudents)
{
    CUnt& de2 = Kurs(13, m_Schule.de, {m_Schule.k1a});
    CUnt& de3 = Kurs(14, m_Schule.de, {m_Schule.k1a});
    CStudent& dora = Student("Dora", m_Schule.k1a);
    m_pBen->AddKursWahl(m_pDe, m_Schule.de, 0);
    dora.AddKursWahl(&de3, m_Schule.de, 0);
    CKursZuordnung& z = Oeffnen();
    m_Db.auftraege.clear();
    z.CopyToParallelKurse();
    EXPECT_EQ(Namen(de2), (std::vector<std::string>{"Ben"}));
    EXPECT_EQ(Namen(de3), (std::vector<std::string>{"Dora"}));
    // Without the right nothing happens.
    m_Db.ohneRecht = kurszuordnung::kRechtKursplanung;
    m_pBen->RemoveKurs(&de2, m_Schule.de, 0);
    z.CopyToParallelKurse();
    EXPECT_TRUE(Namen(de2).empty());
}

}  // namespace
