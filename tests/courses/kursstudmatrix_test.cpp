// The course x student matrix on the model: cell codes, column filters, the
// cell action with its undo steps, and the descriptor's print record.

#include <gtest/gtest.h>

#include <string>

#include "base/ascizeilen.h"
#include "berichtzeilen.h"
#include "courses/kursbestand.h"
#include "courses/kursstudmatrix_druck.h"
#include "courses/kursstudmatrix_fenster.h"
#include "courses/kursstudmatrix_kern.h"
#include "model/kurs.h"
#include "wahlschule.h"

namespace ksm = kursstudmatrix;

namespace {

class KursStudMatrixTest : public WahlSchulTest {
protected:
    void SetUp() override
    {
        WahlSchulTest::SetUp();
        m_pMa = Fach("KMA");
        m_pEn = Fach("KEN");
        m_pMa1 = &Kurs(11, m_pMa, {m_Schule.k1a});
        m_pMa2 = &Kurs(12, m_pMa, {m_Schule.k1a});
        m_pEn1 = &Kurs(13, m_pEn, {m_Schule.k1b});
        testenv::Meldungen().Clear();
    }

    int Aktion(CStudent& s, CUnt& unt, CFa* fach, int aktion, bool neu = false)
    {
        CKurs kurs(&unt, fach);
        return ksm::ZellAktion(s, kurs, aktion, neu, m_Undo);
    }
    [[nodiscard]] static int Code(const CStudent& s, CUnt& unt, CFa* fach) { return ksm::ZellCode(s, CKurs(&unt, fach)).nCode; }

    CFa* m_pMa = nullptr;
    CFa* m_pEn = nullptr;
    CUnt* m_pMa1 = nullptr;
    CUnt* m_pMa2 = nullptr;
    CUnt* m_pEn1 = nullptr;
    CUndoStapel m_Undo;
};

TEST_F(KursStudMatrixTest, CellCodeAndChoiceNumberFollowTheModel)
{
    CStudent& s = Student("S1", m_Schule.k1a);
    Waehle(s, {{m_pEn1, m_pEn}});
    Waehle(s, {{m_pMa1, m_pMa}, {m_pMa2, m_pMa}}, m_pMa1, m_pMa);
    const ksm::SZelle zugeordnet = ksm::ZellCode(s, CKurs(m_pMa1, m_pMa));
    EXPECT_EQ(zugeordnet.nCode, ksm::kZugeordnet | ksm::kGewaehlt);
    EXPECT_EQ(zugeordnet.nWahl, 2);
    EXPECT_EQ(ksm::ZellText(zugeordnet.nCode, zugeordnet.nWahl), "02X");
    const ksm::SZelle alternative = ksm::ZellCode(s, CKurs(m_pMa2, m_pMa));
    EXPECT_EQ(alternative.nCode, ksm::kGewaehlt);
    EXPECT_EQ(ksm::ZellText(alternative.nCode, alternative.nWahl), "02");
    EXPECT_EQ(Code(Student("S2", m_Schule.k1a), *m_pMa1, m_pMa), 0);
}

TEST_F(KursStudMatrixTest, ColumnFiltersByCourseChoiceAndOpenChoices)
{
    CStudent& offen = Student("S1", m_Schule.k1a);
    Waehle(offen, {{m_pMa1, m_pMa}});
    CStudent& fertig = Student("S2", m_Schule.k1a);
    Waehle(fertig, {{m_pMa1, m_pMa}}, m_pMa1, m_pMa);
    const CKurs ma1(m_pMa1, m_pMa);
    const CKurs ma2(m_pMa2, m_pMa);
    EXPECT_TRUE(ksm::StudentSichtbar(fertig, nullptr, false));
    EXPECT_FALSE(ksm::StudentSichtbar(fertig, nullptr, true));
    EXPECT_TRUE(ksm::StudentSichtbar(offen, &ma1, true));
    EXPECT_FALSE(ksm::StudentSichtbar(offen, &ma2, false));
}

TEST_F(KursStudMatrixTest, CellActionsOnTheModelTable)
{
    // One student per case; each case states what the action did.
    struct Fall {
        const char* name;
        int aktion;
        bool neuErlaubt;
        int ergebnis;
        int codeDanach;  // of the MA1 cell
        std::size_t undoEintraege;
    };
    const Fall faelle[] = {
        // Assign while taking part does nothing.
        {"taking part, assign", ksm::kZuordnen, false, ksm::kFehlschlag, ksm::kZugeordnet | ksm::kGewaehlt, 0},
        // The choice moves from MA2 to MA1: the removal and the addition are one step.
        {"other course, assign", ksm::kZuordnen, false, ksm::kAusgefuehrt, ksm::kZugeordnet | ksm::kGewaehlt, 2},
        {"two alternatives, release", ksm::kFreigeben, false, ksm::kAusgefuehrt, ksm::kGewaehlt, 1},
        // Release of a choice with one alternative does nothing.
        {"one alternative, release", ksm::kFreigeben, false, ksm::kFehlschlag, ksm::kZugeordnet | ksm::kGewaehlt, 0},
        {"no choice, toggle", ksm::kUmschalten, false, ksm::kFehlschlag, 0, 0},
        {"no choice, toggle allowed", ksm::kUmschalten, true, ksm::kAusgefuehrt, ksm::kZugeordnet | ksm::kGewaehlt, 3},
        {"open choice, toggle", ksm::kUmschalten, false, ksm::kAusgefuehrt, ksm::kZugeordnet | ksm::kGewaehlt, 1},
        {"choice, refresh", ksm::kAktualisieren, false, ksm::kAusgefuehrt, ksm::kZugeordnet | ksm::kGewaehlt, 0},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string name = "S" + std::to_string(++n);
        CStudent& s = Student(name.c_str(), m_Schule.k1a);
        const std::string fall = f.name;
        if (fall == "taking part, assign" || fall == "choice, refresh") {
            Waehle(s, {{m_pMa1, m_pMa}, {m_pMa2, m_pMa}}, m_pMa1, m_pMa);
        } else if (fall == "other course, assign") {
            Waehle(s, {{m_pMa1, m_pMa}, {m_pMa2, m_pMa}}, m_pMa2, m_pMa);
        } else if (fall == "two alternatives, release") {
            Waehle(s, {{m_pMa1, m_pMa}, {m_pMa2, m_pMa}}, m_pMa1, m_pMa);
        } else if (fall == "one alternative, release") {
            Waehle(s, {{m_pMa1, m_pMa}}, m_pMa1, m_pMa);
        } else if (fall == "open choice, toggle") {
            Waehle(s, {{m_pMa1, m_pMa}, {m_pMa2, m_pMa}});
        }
        m_Undo.Clear();
        EXPECT_EQ(Aktion(s, *m_pMa1, m_pMa, f.aktion, f.neuErlaubt), f.ergebnis);
        EXPECT_EQ(Code(s, *m_pMa1, m_pMa), f.codeDanach);
        EXPECT_EQ(m_Undo.GetEintraege().size(), f.undoEintraege);
        if (fall == "other course, assign") {
            EXPECT_EQ(Code(s, *m_pMa2, m_pMa), ksm::kGewaehlt);
        }
    }
}

TEST_F(KursStudMatrixTest, UndoTakesBackExactlyTheNewestCellAction)
{
    CStudent& s = Student("S1", m_Schule.k1a);
    Waehle(s, {{m_pMa1, m_pMa}, {m_pMa2, m_pMa}}, m_pMa2, m_pMa);
    ASSERT_EQ(Aktion(s, *m_pMa1, m_pMa, ksm::kZuordnen), ksm::kAusgefuehrt);
    ASSERT_EQ(Aktion(s, *m_pMa1, m_pMa, ksm::kFreigeben), ksm::kAusgefuehrt);
    m_Undo.UndoLast();
    EXPECT_EQ(Code(s, *m_pMa1, m_pMa), ksm::kZugeordnet | ksm::kGewaehlt);
    m_Undo.UndoLast();
    EXPECT_EQ(Code(s, *m_pMa2, m_pMa), ksm::kZugeordnet | ksm::kGewaehlt);
    EXPECT_TRUE(m_Undo.IsEmpty());

    // An open choice of one alternative assigned and taken back stays a choice.
    CStudent& t = Student("S2", m_Schule.k1a);
    Waehle(t, {{m_pMa1, m_pMa}}).m_strText = "s";
    ASSERT_EQ(Aktion(t, *m_pMa1, m_pMa, ksm::kZuordnen), ksm::kAusgefuehrt);
    m_Undo.UndoLast();
    ASSERT_EQ(t.m_apWahlen.size(), 1U);
    EXPECT_EQ(t.m_apWahlen.front()->m_strText, "s");
    EXPECT_EQ(Code(t, *m_pMa1, m_pMa), ksm::kGewaehlt);
}

TEST_F(KursStudMatrixTest, NewChoiceRefusedByTheClassCheckIsRemovedAgain)
{
    CStudent& s = Student("S1", m_Schule.k1a);
    // EN1 is a course of 1b: the model refuses it with 10042.
    EXPECT_EQ(Aktion(s, *m_pEn1, m_pEn, ksm::kNeueWahl, true), ksm::kFehlschlag);
    EXPECT_TRUE(s.m_apWahlen.empty());
    EXPECT_TRUE(m_Undo.IsEmpty());
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_NE(testenv::Meldungen().boxes.back().text.find("Klasse des Studenten"), std::string::npos);
    // Accepted, the new choice is one step that undo takes back whole.
    ASSERT_EQ(Aktion(s, *m_pMa1, m_pMa, ksm::kNeueWahl, true), ksm::kAusgefuehrt);
    ASSERT_EQ(s.m_apWahlen.size(), 1U);
    EXPECT_EQ(Code(s, *m_pMa1, m_pMa), ksm::kZugeordnet | ksm::kGewaehlt);
    m_Undo.UndoLast();
    EXPECT_TRUE(s.m_apWahlen.empty());
    EXPECT_FALSE(s.HasUnt(m_pMa1, m_pMa));
}

TEST_F(KursStudMatrixTest, DetailRowsListTheChoiceAndTheCoursesItCollidesWith)
{
    CStudent& s = Student("S1", m_Schule.k1a);
    EXPECT_TRUE(ksm::DetailZeilen(nullptr, nullptr).empty());
    // Without a choice: the course alone, no statistics mark.
    CKurs ma1(m_pMa1, m_pMa);
    EXPECT_EQ(ksm::DetailZeilen(&s, &ma1), (std::vector<std::string>{"KMA\t11\t\t"}));
    // MA1 and EN2 are both assigned and share a band: the band check names EN2.
    CUnt& en2 = Kurs(14, m_pEn, {m_Schule.k1a});
    ModellKursBand("B1", {m_pMa1, &en2});
    CWal& wal = Waehle(s, {{m_pMa1, m_pMa}}, m_pMa1, m_pMa);
    wal.m_strText = "a";
    Waehle(s, {{&en2, m_pEn}}, &en2, m_pEn).m_strText = "b";
    TheKursBestand().RebuildKurse();
    const std::vector<std::string> zeilen = ksm::DetailZeilen(&s, &ma1);
    ASSERT_EQ(zeilen.size(), 2U);
    EXPECT_EQ(zeilen[0], "KMA\t11\ta\tB1");
    EXPECT_EQ(zeilen[1].rfind("KEN\t14\tb\tB1\t", 0), 0U) << zeilen[1];
    EXPECT_NE(zeilen[1].find("selben Band"), std::string::npos) << zeilen[1];
}

TEST(KursStudMatrixBericht, PrintsEveryRowAndColumnWithScreenWidthsAndRepeatsTheFirst)
{
    // Two heading rows (the names second) and 120 course rows, 130 columns.
    CKsmDruckAbbild abbild;
    abbild.nKopfZeilen = 2;
    abbild.nNamenZeile = 1;
    abbild.breiten.assign(130, 400);
    abbild.breiten[0] = 800;
    for (int z = 0; z < 122; ++z) {
        std::vector<std::string> zeile;
        for (int s = 0; s < 130; ++s) zeile.push_back(std::to_string(z) + "." + std::to_string(s));
        abbild.texte.push_back(std::move(zeile));
    }
    CKursStudMatrixBericht bericht(abbild, {1, CKursStudMatrixBericht::kSenkrecht, 0});
    const std::vector<std::string> zeilen = BerichtZeilen(bericht);
    ASSERT_EQ(zeilen.size(), 120U);
    EXPECT_EQ(zeilen.back().substr(0, 10), "121.0|121.");
    EXPECT_EQ(zeilen.back().substr(zeilen.back().rfind('|') + 1), "121.129");
    EXPECT_EQ(bericht.m_nFixSpalten, 1);
    const auto& rumpf = bericht.TeilAt(1).pRumpf->zellen;
    ASSERT_EQ(rumpf.size(), 130U);
    EXPECT_EQ(rumpf[0]->nBreitenLimit, 10);
    EXPECT_EQ(rumpf[1]->nBreitenLimit, 5);
    EXPECT_EQ(bericht.TeilAt(1).zeilenGruppen.size(), 2U);
}

TEST(KursStudMatrixFenster, PrintRecordRoundTripsAtItsColumns)
{
    CKursStudMatrixFenster fenster;
    fenster.m_aDruck = {1, 2, 1};
    fenster.m_Schrift.m_nGroesse = 120;
    const std::string satz = fenster.WriteDruckRecord();
    ASSERT_EQ(satz.size(), CKursStudMatrixFenster::kSatzLaenge);
    EXPECT_EQ(satz.substr(0, 4), "0Dc1");
    EXPECT_EQ(satz[10], '1');
    EXPECT_EQ(satz[11], '2');
    EXPECT_EQ(satz[15], '1');
    CKursStudMatrixFenster gelesen;
    gelesen.ReadNebenSatz(satz);
    EXPECT_EQ(gelesen.m_aDruck, fenster.m_aDruck);
    EXPECT_EQ(gelesen.m_Schrift.m_nGroesse, 120);
    // A third digit other than "1" reads as 0; a blank column 3 reads no options.
    std::string anders = satz;
    anders[15] = '7';
    gelesen.ReadDruckRecord(anders);
    EXPECT_EQ(gelesen.m_aDruck[2], 0);
    std::string ohne = satz;
    ohne[3] = ' ';
    CKursStudMatrixFenster leer;
    leer.ReadDruckRecord(ohne);
    EXPECT_EQ(leer.m_aDruck, (std::array<int, 3>{}));
}

TEST_F(KursStudMatrixTest, DescriptorWritesNothingFreshAndForgetsUndoAndSelectionAtClose)
{
    CKursStudMatrixFenster fenster;
    CAsciZeilen zeilen;
    fenster.WriteRecords(zeilen);
    EXPECT_TRUE(zeilen.Zeilen().empty());
    fenster.m_aDruck[0] = 1;
    fenster.WriteRecords(zeilen);
    ASSERT_EQ(zeilen.Zeilen().size(), 2U);
    EXPECT_EQ(zeilen.Zeilen()[1].substr(0, 4), "0Dc1");

    fenster.m_pKlasse = m_Schule.k1a;
    fenster.m_nJahrgang = 11;
    fenster.m_Undo.BeginStep();
    fenster.m_Undo.AddUntAenderung(CUndoEintrag::kWahlNeu, Student("S1"), nullptr, nullptr, 0);
    fenster.PeriodeGewechselt();
    EXPECT_TRUE(fenster.m_Undo.IsEmpty());
    EXPECT_EQ(fenster.m_nJahrgang, 11);
    fenster.Grundstellung();
    EXPECT_EQ(fenster.m_pKlasse, nullptr);
    EXPECT_EQ(fenster.m_nJahrgang, 0);
}

}  // namespace
