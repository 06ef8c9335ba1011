// The exam conflicts window on a small school: the lessons at the chosen
// exams' periods whose students write, handled rows red, the student pane
// following the current row, a second opening recomputing the open window,
// the matrix's temporary exam outliving itself in the window, course
// cancellations and the column layout kept in the views file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>

#include "exams/ui/klausurkonflikt_ansicht.h"
#include "exams/ui/klausurkonflikt_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/happ.h"
#include "base/ui/broadcast.h"
#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "grid/gridcodes.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/student.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/stundeneintrag.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"
#include "model/studentschule.h"

namespace {

using studentschule::NeuerStudent;

constexpr int kMontag = 20231009;
constexpr int kPeriode = 2;

// The timetable entries of the one period the exams are written in, and
// the cancellations asked for.
class StundenFake final : public IKlausurDienste {
public:
    void KlausurEntfernen(int) override {}
    void KlausurNummerAendern(int, int, int, int, int, const CFa*) override {}
    void EntfallAnlegen(int, int stunde, CUnt* unt, CLe* lehrer) override
    {
        entfaelle.push_back(std::to_string(unt->m_nNummer) + "/" + std::to_string(stunde) + "/" + lehrer->m_strName);
        // Substitution planning has changed the lesson from now on.
        for (CStundenEintrag& e : eintraege) {
            if (e.pUnt == unt) e.nArt = 1;
        }
    }
    void SammleStundenEintraege(int tag, int stunde, std::vector<CStundenEintrag>& liste) override
    {
        if (tag == testenv::Datum(kMontag).GetTag() && stunde == kPeriode) liste = eintraege;
    }
    std::vector<CStundenEintrag> eintraege;
    std::vector<std::string> entfaelle;
};

class KlausurKonfliktFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        ASSERT_NE(m_Umfeld.manager->OnFileNew(), nullptr);
        KlausurKonflikteAnmelden();
        m_Frame.show();
        m_pVorher = SetKlausurDienste(&m_Stunden);
        m_Schule = fixture::BaueSchule();
        auto& s = m_Schule;
        m_pMa = &m_Kurse.Neu(10, 3, s.ma, {s.k1a});
        m_pDe = &m_Kurse.Neu(11, 3, s.de, {s.k1a});
        for (CUnt* kurs : {m_pMa, m_pDe}) {
            kurs->m_apLe = {kurs == m_pMa ? s.hugo : s.maier};
            kurs->m_aKoppZeilen[0].m_nLeIndex = 1;
        }
        m_pKlausur = TheKlausurListe().NeueKlausur("Physik", testenv::Datum(kMontag).GetTag(), kPeriode, kPeriode);
        for (const char* name : {"Anna", "Ben", "Cleo"}) {
            CStudent* student = NeuerStudent(name, s.k1a);
            Waehlt(*student, *m_pMa, s.ma);
            if (name[0] != 'C') Waehlt(*student, *m_pDe, s.de);
            if (name[0] != 'B') m_pKlausur->m_apStudenten.push_back(student);
        }
        // Maths as planned; German already cancelled.
        m_Stunden.eintraege = {TestEintrag(m_pMa, s.hugo, s.ma, 0), TestEintrag(m_pDe, s.maier, s.de, 1)};
        TheKlausurListe().m_apAuswahl = {m_pKlausur};
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TheKlausurListe().DeleteAll();
        TheKlausurListe().SetKonfliktModus(0);
        SetKlausurDienste(m_pVorher);
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
    }
    static void Waehlt(CStudent& student, CUnt& kurs, CFa* fach)
    {
        CWal* wal = student.AddWahl(-1);
        wal->m_pKurs = &kurs;
        wal->m_pFa = fach;
        kurs.m_pSchueler->m_apStudenten.push_back(&student);
    }
    int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }
    // The texts of a row in logical column order.
    static std::vector<std::string> Zeile(const CKlausurResultsView& liste, int zeile)
    {
        std::vector<std::string> texte;
        for (int s = 0; s < CKlausurResultsView::kSpalten; ++s) texte.push_back(liste.GetGrid().GetTextMatrix(zeile, liste.GS(s)));
        return texte;
    }
    static std::vector<std::string> Studenten(const CKlausurResultsDetails& details)
    {
        std::vector<std::string> texte;
        const CVSFlexGridEx& grid = details.GetGrid();
        for (int z = 0; z < grid.GetRows(); ++z) texte.push_back(grid.GetTextMatrix(z, 0) + ":" + grid.GetTextMatrix(z, 1));
        return texte;
    }

    CVorlagenTestUmfeld m_Umfeld{"klausurkonflikte_ui", nullptr};
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    studentschule::Kurse m_Kurse;
    StundenFake m_Stunden;
    IKlausurDienste* m_pVorher = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pDe = nullptr;
    CKlausur* m_pKlausur = nullptr;
};

TEST_F(KlausurKonfliktFensterTest, ListsTheLessonsOfWritingStudentsWithHandledRowsRed)
{
    CKlausurResultsWnd* rahmen = OpenKlausurKonflikte(0);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), "Kurskonflikte");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    QAction* entfaelle = rahmen->GetToolBar()->ButtonAktion(CKlausurResultsView::kEntfaelle);
    ASSERT_NE(entfaelle, nullptr);
    EXPECT_EQ(entfaelle->text(), "Kursentfälle erzeugen");
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(CKlausurResultsWnd::kEinstellungen), nullptr);

    const CKlausurResultsView& liste = *rahmen->GetListe();
    const CVSFlexGridEx& grid = liste.GetGrid();
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(Zeile(liste, 0), (std::vector<std::string>{"Datum", "Std.", "Kurs", "Unt.", "Lehrer", "Anzahl Studenten",
                                                         "Klausur", "Rest", "Klasse(n)"}));
    EXPECT_EQ(Zeile(liste, 1), (std::vector<std::string>{"9.10.2023", "2", "MA", "10", "Hugo", "3", "2", "1", "1a"}));
    EXPECT_EQ(Zeile(liste, 2), (std::vector<std::string>{"9.10.2023", "2", "DE", "11", "Maier", "2", "1", "1", "1a"}));
    for (int spalte = 0; spalte < CKlausurResultsView::kSpalten; ++spalte) {
        EXPECT_NE(grid.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, spalte), 255);
        EXPECT_EQ(grid.GetCellPropertyAt(grid::Zelle::Hintergrund, 2, spalte), 255);
    }
    // The student pane shows the first row, then follows the current row.
    EXPECT_EQ(Studenten(*rahmen->GetDetails()),
              (std::vector<std::string>{"Student:Klausur", "Anna:Physik", "Cleo:Physik"}));
    rahmen->GetListe()->GetGrid().ZelleWaehlen(2, 0);
    EXPECT_EQ(Studenten(*rahmen->GetDetails()), (std::vector<std::string>{"Student:Klausur", "Anna:Physik"}));
    // A click on a student makes the student current.
    rahmen->GetDetails()->StudentGeklickt(1);
    EXPECT_EQ(TheDaten().GetAktElement('T')->m_strName, "Anna");
    // On the handled row no cancellation can be made.
    EXPECT_EQ(rahmen->BefehlFrei(CKlausurResultsView::kEntfaelle), std::optional<bool>(false));
}

TEST_F(KlausurKonfliktFensterTest, OpeningAgainRecomputesTheOpenWindowForTheNewChoice)
{
    CKlausurResultsWnd* rahmen = OpenKlausurKonflikte(0);
    ASSERT_NE(rahmen, nullptr);
    TheKlausurListe().m_apAuswahl.clear();
    EXPECT_EQ(OpenKlausurKonflikte(0), nullptr);
    EXPECT_EQ(Fenster(), 1);
    EXPECT_EQ(rahmen->GetListe()->GetGrid().GetRows(), 1);
    // With no rows the student pane keeps what it showed.
    EXPECT_EQ(rahmen->GetDetails()->GetGrid().GetRows(), 3);
    // The exam list's row change: the window answers and recomputes.
    TheKlausurListe().m_apAuswahl = {m_pKlausur};
    EXPECT_EQ(BroadcastMsg(&m_Frame, CKlausurResultsWnd::kNachrichtNeu, 0, CKlausurResultsWnd::kAntwort),
              CKlausurResultsWnd::kAntwort);
    EXPECT_EQ(rahmen->GetListe()->GetGrid().GetRows(), 3);
    // The common close message of report windows.
    NachrichtSenden(*rahmen, CKlausurResultsWnd::kNachrichtSchliessen, 0, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Fenster(), 0);
}

TEST_F(KlausurKonfliktFensterTest, FromTheMatrixTheWindowKeepsItsOwnCopyOfTheExam)
{
    CKlausurResultsWnd* rahmen = nullptr;
    {
        CKlausur gebaut("Matrix", m_pKlausur->GetTag(), kPeriode, kPeriode);
        gebaut.m_apStudenten = m_pKlausur->m_apStudenten;
        m_pKlausur->m_bGeloescht = true;
        TheKlausurListe().m_apAuswahl = {&gebaut};
        rahmen = OpenKlausurKonflikte(1);
        TheKlausurListe().m_apAuswahl.clear();
    }
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->GetListe()->GetGrid().GetRows(), 3);
    rahmen->GetListe()->GetGrid().ZelleWaehlen(2, 0);
    EXPECT_EQ(Studenten(*rahmen->GetDetails()), (std::vector<std::string>{"Student:Klausur", "Anna:Matrix"}));
    // No cancellations from the matrix.
    rahmen->GetListe()->GetGrid().SetRow(1);
    EXPECT_EQ(rahmen->BefehlFrei(CKlausurResultsView::kEntfaelle), std::optional<bool>(false));
    // A refresh walks the emptied choice.
    rahmen->GetListe()->BefehlAusfuehren(CKlausurResultsView::kAktualisieren);
    EXPECT_EQ(rahmen->GetListe()->GetGrid().GetRows(), 1);
}

TEST_F(KlausurKonfliktFensterTest, CancellationsForTheSelectedRowsNotHandledYet)
{
    CKlausurResultsWnd* rahmen = OpenKlausurKonflikte(0);
    ASSERT_NE(rahmen, nullptr);
    CVSFlexGridEx& grid = rahmen->GetListe()->GetGrid();
    grid.SetRow(1);
    grid.SetIsSelected(1, true);
    grid.SetIsSelected(2, true);
    EXPECT_EQ(rahmen->BefehlFrei(CKlausurResultsView::kEntfaelle), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CKlausurResultsView::kEntfaelle));
    EXPECT_EQ(m_Stunden.entfaelle, std::vector<std::string>{"10/2/Hugo"});
    // Computed afresh: both rows handled now.
    ASSERT_EQ(grid.GetRows(), 3);
    EXPECT_EQ(grid.GetCellPropertyAt(grid::Zelle::Hintergrund, 1, 0), 255);
}

TEST_F(KlausurKonfliktFensterTest, ColumnsKeepTheirOrderWidthsAndVisibilityInTheViewsFile)
{
    const CHApp& app = *m_Umfeld.app;
    app.WriteSettingString("Klausurkonflikte", "ColOrder", "102345678", 3);
    CKlausurResultsWnd* rahmen = OpenKlausurKonflikte(0);
    ASSERT_NE(rahmen, nullptr);
    CKlausurResultsView& liste = *rahmen->GetListe();
    EXPECT_EQ(liste.GetGrid().GetTextMatrix(0, 0), "Std.");
    EXPECT_EQ(liste.GetGrid().GetTextMatrix(1, 1), "9.10.2023");
    // Without stored widths the columns were fitted to their texts.
    EXPECT_GT(liste.GetGrid().GetColWidth(liste.GS(5)), 15);
    // The heading popup lists the nine columns checked; choosing one hides it.
    int eintraege = 0;
    liste.SetMenueAusfuehrung([&eintraege](QMenu& menue, const QPoint&) {
        eintraege = static_cast<int>(menue.actions().size());
        EXPECT_TRUE(menue.actions().at(4)->isChecked());
        return CKlausurResultsView::kSpalteErste + 4;
    });
    const int befehl = liste.SpaltenMenue(QPoint());
    EXPECT_EQ(eintraege, 9);
    EXPECT_TRUE(liste.BefehlAusfuehren(befehl));
    EXPECT_FALSE(liste.SpalteSichtbar(4));
    // The course column dragged to the front: the others move one along.
    EXPECT_TRUE(liste.GetGrid().SpalteZiehen(liste.GS(2), 0));
    EXPECT_EQ(liste.GS(2), 0);
    EXPECT_EQ(liste.GS(1), 1);
    EXPECT_EQ(liste.GS(0), 2);
    delete rahmen;

    EXPECT_EQ(app.GetSettingString("Klausurkonflikte", "ColOrder", "", 3), "210345678");
    EXPECT_NE(app.GetSettingString("Klausurkonflikte", "ColWidths", "", 3), "");
    EXPECT_GT(app.GetSettingInt("Klausurkonflikte", "MainWidth", 0, 3), 0);
    rahmen = OpenKlausurKonflikte(0);
    ASSERT_NE(rahmen, nullptr);
    EXPECT_FALSE(rahmen->GetListe()->SpalteSichtbar(4));
    EXPECT_TRUE(rahmen->GetListe()->SpalteSichtbar(5));
    const CVSFlexGridEx& grid = rahmen->GetListe()->GetGrid();
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Kurs");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "MA");
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "9.10.2023");
    // Shown again, the narrow column is fitted.
    rahmen->GetListe()->BefehlAusfuehren(CKlausurResultsView::kSpalteErste + 4);
    EXPECT_TRUE(rahmen->GetListe()->SpalteSichtbar(4));
}

}  // namespace
