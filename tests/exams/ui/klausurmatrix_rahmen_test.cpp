// The exam matrix as the main frame opens it: command befehl::kKlausurplanungBefehl shows one window
// with matrix, student details and candidate slots; courses are added
// through the offered list, removed by key and command, and outlive the
// window; taking the exam over asks for a name; the period view follows
// the duration and a click sets the date and first period; the conflicts
// window opens for the built exam; the fixed columns keep to their side.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>

#include "base/standardbefehle.h"
#include "exams/ui/klausurkonflikt_rahmen.h"
#include "exams/ui/klausurmatrix_rahmen.h"
#include "app/ui/mainframe.h"
#include "document/ui/toolbarex.h"
#include "base/ui/broadcast.h"
#include "courses/kursbestand.h"
#include "document/hdoc.h"
#include "document/klausurmatrix_fenster.h"
#include "exams/klausur.h"
#include "exams/ui/klausurmatrix_ansicht.h"
#include "grid/ui/datumedit.h"
#include "grid/ui/elementcombos.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "report/klausurmatrixbericht.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "courses/coursesbefehle.h"

namespace {

using Zeile = CKlausurMatrixView::Zeile;

class KlausurMatrixRahmenTest : public ::testing::Test {
protected:
    KlausurMatrixRahmenTest() : m_Umfeld("klausurmatrixrahmen", nullptr) {}

    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        // The application start registers the conflicts window.
        KlausurKonflikteAnmelden();
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        fixture::Leeren();
        testenv::SetSchuljahr(20240901, 20250731);
        testenv::SetZeitraster(5, 6, 2);
        m_Schule = fixture::BaueSchule();
        TheKursBestand().Clear();
        TheFensterKlausurMatrix().Grundstellung();
        testenv::Meldungen().Clear();
        m_Schule.k1a->m_nKlaFlagsC |= CKla::kKursKlasse;
        m_Schule.k1a->m_nJahrgang = 11;
        m_pDe = &Kurs(10, m_Schule.de);
        m_pMa = &Kurs(11, m_Schule.ma);
        m_pSp = &Kurs(12, m_Schule.sp);
        // Eva writes German and maths, Udo German and takes maths without
        // writing, Ina writes sports.
        Student("Eva", {{m_pDe, m_Schule.de, "S"}, {m_pMa, m_Schule.ma, "S"}});
        m_pUdo = Student("Udo", {{m_pDe, m_Schule.de, "S"}, {m_pMa, m_Schule.ma, "m"}});
        Student("Ina", {{m_pSp, m_Schule.sp, "S"}});
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        TheFensterKlausurMatrix().Grundstellung();
        TheKlausurListe().DeleteAll();
        TheKursBestand().Clear();
        TheDaten().m_apUntFolgen.clear();
        testenv::Meldungen().Clear();
        m_Umfeld.manager->CloseAllDocuments();
        fixture::Leeren();
        testenv::SetZeitraster(0, 0);
    }
    CUnt& Kurs(int nummer, CFa* fach)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {m_Schule.k1a}, nullptr}});
        unt.SetSchuelerListe(1);
        return unt;
    }
    struct SWahl {
        CUnt* unt;
        CFa* fach;
        const char* mark;
    };
    CStudent* Student(const char* name, std::initializer_list<SWahl> wahlen)
    {
        auto* s = static_cast<CStudent*>(fixture::NeuesElement('T', name, name));
        s->m_pKlasse = m_Schule.k1a;
        for (const SWahl& w : wahlen) {
            CWal* wal = s->AddWahl(-1);
            wal->m_pKurs = w.unt;
            wal->m_pFa = w.fach;
            wal->m_strText = w.mark;
            w.unt->m_pSchueler->m_apStudenten.push_back(s);
        }
        return s;
    }
    CChildFrameKlausurMatrix* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(befehl::kKlausurplanungBefehl));
        QApplication::processEvents();
        std::vector<CChildFrameKlausurMatrix*> offen;
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) {
            if (auto* km = qobject_cast<CChildFrameKlausurMatrix*>(rahmen)) offen.push_back(km);
        }
        if (offen.size() != 1) return nullptr;
        // Tests answer the dialogs: the list dialogs tick the entries named
        // in m_aAnkreuzen, the others run m_fnAntwort.
        offen.front()->SetDialogAusfuehrung([this](QDialog& dialog) {
            if (auto* liste = dialog.findChild<QListWidget*>()) {
                m_aAngeboten.clear();
                for (int i = 0; i < liste->count(); ++i) {
                    const std::string text = liste->item(i)->text().toStdString();
                    m_aAngeboten.push_back(text);
                    for (const std::string& name : m_aAnkreuzen) {
                        if (text == name) liste->item(i)->setCheckState(Qt::Checked);
                    }
                }
                return static_cast<int>(QDialog::Accepted);
            }
            return m_fnAntwort ? m_fnAntwort(dialog) : static_cast<int>(QDialog::Rejected);
        });
        return offen.front();
    }
    void Statistik(CKlausurMatrixView& matrix, const char* text)
    {
        matrix.StatistikFeld().setText(QString::fromUtf8(text));
        Q_EMIT matrix.StatistikFeld().editingFinished();
    }
    static std::vector<std::string> Zeile_(const CKlausurMatrixView& matrix, int zeile)
    {
        std::vector<std::string> texte;
        const CVSFlexGridEx& g = matrix.Grid();
        for (int s = CKlausurMatrixView::kFeste; s < g.GetCols(); ++s) texte.push_back(g.GetTextMatrix(zeile, s));
        texte.push_back(g.GetTextMatrix(zeile, matrix.FestSpalte(CKlausurMatrixView::kVerschieden)));
        return texte;
    }

    CVorlagenTestUmfeld m_Umfeld;
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    CStudent* m_pUdo = nullptr;
    std::vector<std::string> m_aAnkreuzen;
    std::vector<std::string> m_aAngeboten;
    std::function<int(QDialog&)> m_fnAntwort;
};

TEST_F(KlausurMatrixRahmenTest, AddedCoursesShowTheirFiguresAndOutliveTheWindow)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle().toStdString(), "Klausurplanung");
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    ASSERT_NE(rahmen->GetStunden(), nullptr);
    ASSERT_NE(rahmen->GetDetails(), nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    // Without courses: the three fixed columns only, and nothing to remove.
    EXPECT_EQ(matrix.Grid().GetCols(), CKlausurMatrixView::kFeste);
    EXPECT_EQ(matrix.Grid().GetTextMatrix(Zeile::kKollisionen, matrix.FestSpalte(CKlausurMatrixView::kLabel)), "Kollisionen");
    EXPECT_EQ(rahmen->BefehlFrei(CKlausurMatrixView::kKursWeg), std::optional<bool>(false));

    Statistik(matrix, "S");
    m_aAnkreuzen = {"DE (10)", "MA (11)"};
    ASSERT_TRUE(rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu));
    EXPECT_EQ(m_aAngeboten, (std::vector<std::string>{"DE (10)", "MA (11)", "SP (12)"}));
    EXPECT_EQ(Zeile_(matrix, Zeile::kFach), (std::vector<std::string>{"DE", "MA", "Gesamt"}));
    EXPECT_EQ(Zeile_(matrix, Zeile::kKlausur), (std::vector<std::string>{"2", "1", "2"}));
    EXPECT_EQ(Zeile_(matrix, Zeile::kRest), (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(Zeile_(matrix, Zeile::kGesamt), (std::vector<std::string>{"2", "2", "2"}));
    // Eva writes in both: one collision each, highlighted, and one distinct.
    EXPECT_EQ(Zeile_(matrix, Zeile::kKollisionen), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_TRUE(matrix.Grid().GetColHidden(matrix.FestSpalte(CKlausurMatrixView::kSumme)));
    EXPECT_EQ(rahmen->BefehlFrei(CKlausurMatrixView::kKursWeg), std::optional<bool>(true));

    // The course column's students who also write elsewhere.
    matrix.Grid().ZelleWaehlen(Zeile::kKlausur, CKlausurMatrixView::kFeste);
    CVSFlexGridEx& details = rahmen->GetDetails()->Grid();
    ASSERT_EQ(details.GetRows(), 2);
    EXPECT_EQ(details.GetTextMatrix(1, 0), "Eva");
    EXPECT_EQ(details.GetTextMatrix(1, 2), "MA");
    EXPECT_EQ(details.GetTextMatrix(1, 3), "11");
    EXPECT_EQ(details.GetTextMatrix(1, 4), "S");
    EXPECT_EQ(TheDaten().m_pAktUnt, m_pDe);

    // A statistics code nobody's choice holds: nobody writes.
    Statistik(matrix, "x");
    EXPECT_EQ(Zeile_(matrix, Zeile::kKlausur), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(Zeile_(matrix, Zeile::kRest), (std::vector<std::string>{"2", "2", "2"}));

    delete rahmen;
    QApplication::processEvents();
    EXPECT_EQ(TheFensterKlausurMatrix().Kurse().size(), 2U);
    CChildFrameKlausurMatrix* wieder = Oeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->GetMatrix()->Grid().GetCols(), CKlausurMatrixView::kFeste + 2);
    EXPECT_EQ(Oeffnen(), wieder);  // a second befehl::kKlausurplanungBefehl only brings it to the front

    // A term change empties the planning and the open window shows it.
    TheFensterKlausurMatrix().PeriodeGewechselt();
    EXPECT_EQ(wieder->GetMatrix()->Grid().GetCols(), CKlausurMatrixView::kFeste);
    Statistik(*wieder->GetMatrix(), "S");
    m_aAnkreuzen = {"DE (10)"};
    wieder->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    // Closing the data forgets the planned courses.
    TheFensterKlausurMatrix().Grundstellung();
    EXPECT_TRUE(TheFensterKlausurMatrix().Kurse().empty());
}

TEST_F(KlausurMatrixRahmenTest, OffersOnlyFreeCoursesAndRemovesByKeyCommandAndNewPlanning)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    Statistik(matrix, "S");
    m_aAnkreuzen = {"DE (10)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    // Maths shares Eva with German: not offered any more.
    m_aAnkreuzen = {"SP (12)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    EXPECT_EQ(m_aAngeboten, (std::vector<std::string>{"SP (12)"}));
    EXPECT_EQ(Zeile_(matrix, Zeile::kFach), (std::vector<std::string>{"DE", "SP", "Gesamt"}));

    // Delete in the German column removes German.
    matrix.Grid().ZelleWaehlen(Zeile::kKlausur, CKlausurMatrixView::kFeste);
    short taste = grid::kTasteEntf;
    matrix.Taste(taste);
    EXPECT_EQ(Zeile_(matrix, Zeile::kFach), (std::vector<std::string>{"SP", "Gesamt"}));
    // Space outside a course column does nothing.
    matrix.Grid().ZelleWaehlen(Zeile::kKlausur, matrix.FestSpalte(CKlausurMatrixView::kVerschieden));
    taste = 32;
    matrix.Taste(taste);
    EXPECT_EQ(TheFensterKlausurMatrix().Kurse().size(), 1U);
    // 34111 removes the selected course columns.
    matrix.Grid().ZelleWaehlen(Zeile::kKlausur, CKlausurMatrixView::kFeste);
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursWeg);
    EXPECT_TRUE(TheFensterKlausurMatrix().Kurse().empty());

    m_aAnkreuzen = {"DE (10)", "SP (12)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    ASSERT_EQ(TheFensterKlausurMatrix().Kurse().size(), 2U);
    rahmen->BefehlAusfuehren(CChildFrameKlausurMatrix::kNeuePlanung);
    EXPECT_TRUE(TheFensterKlausurMatrix().Kurse().empty());
    EXPECT_EQ(matrix.Grid().GetCols(), CKlausurMatrixView::kFeste);
}

TEST_F(KlausurMatrixRahmenTest, TakingOverAsksForANameAndTwiceMakesTwoExams)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    Statistik(matrix, "S");
    m_aAnkreuzen = {"DE (10)", "SP (12)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    const int dienstag = testenv::Datum(20241008).GetTag();
    matrix.Datum().SetDatum(CDatum::FromTag(dienstag));
    matrix.ErsteFeld().setValue(3);
    matrix.DauerFeld().setValue(2);

    int leer = 0;
    m_fnAntwort = [&leer](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("18370");
        auto* ok = dialog.findChild<QPushButton*>("IDOK");
        if (name == nullptr || ok == nullptr) return static_cast<int>(QDialog::Rejected);
        // OK without a name keeps the dialog open.
        ok->click();
        if (dialog.result() != QDialog::Accepted) ++leer;
        name->setText(QStringLiteral("Abitur"));
        dialog.findChild<QLineEdit*>("18371")->setText(QStringLiteral("Vorabi"));
        ok->click();
        return dialog.result();
    };
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kUebernehmen);
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kUebernehmen);
    EXPECT_EQ(leer, 2);
    ASSERT_FALSE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(testenv::Meldungen().boxes.front().text,
              "Sie haben noch keinen Namen für die Klausur angegeben.\n\nGeben Sie einen Namen ein und drücken Sie auf OK.");
    const auto& klausuren = TheKlausurListe().m_apKlausuren;
    ASSERT_EQ(klausuren.size(), 2U);
    EXPECT_NE(klausuren[0]->m_nNummer, klausuren[1]->m_nNummer);
    const CKlausur& k = *klausuren[0];
    EXPECT_EQ(k.GetName(), "Abitur");
    EXPECT_EQ(k.m_strText, "Vorabi");
    EXPECT_EQ(k.m_nTag, dienstag);
    EXPECT_EQ(k.m_nErsteStunde, 3);
    EXPECT_EQ(k.m_nLetzteStunde, 4);
    EXPECT_EQ(k.m_aKurse.size(), 2U);
    EXPECT_EQ(k.m_apStudenten.size(), 3U);
    EXPECT_TRUE(k.m_strStatistik.empty());
    // The matrix itself stays as it was.
    EXPECT_EQ(TheFensterKlausurMatrix().Kurse().size(), 2U);

    // Cancel creates nothing.
    m_fnAntwort = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kUebernehmen);
    EXPECT_EQ(klausuren.size(), 2U);
}

TEST_F(KlausurMatrixRahmenTest, PeriodViewFollowsTheDurationAndAClickSetsDateAndFirstPeriod)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    CKlausurMatrixStundenView& stunden = *rahmen->GetStunden();
    const int mittwoch = testenv::Datum(20241009).GetTag();
    matrix.Datum().SetDatum(CDatum::FromTag(mittwoch));
    matrix.Datum().UpdateText();
    Q_EMIT matrix.Datum().editingFinished();
    // Five days of six periods: six starts a day for one period.
    EXPECT_EQ(stunden.Grid().GetRows(), 1 + 5 * 6);
    EXPECT_EQ(stunden.Grid().GetTextMatrix(0, 5), "Klausurkurse");
    matrix.DauerFeld().setValue(6);
    Q_EMIT matrix.DauerFeld().editingFinished();
    EXPECT_EQ(stunden.Grid().GetRows(), 1 + 5);
    // Longer than a day: no slot at all.
    matrix.DauerFeld().setValue(7);
    Q_EMIT matrix.DauerFeld().editingFinished();
    EXPECT_EQ(stunden.Grid().GetRows(), 1);

    matrix.DauerFeld().setValue(2);
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kStundenNeu);
    ASSERT_EQ(stunden.Grid().GetRows(), 1 + 5 * 5);
    // Row 8: the second day (Tuesday), third period.
    stunden.ZeileGewaehlt(8);
    EXPECT_EQ(matrix.Tag(), testenv::Datum(20241008).GetTag());
    EXPECT_EQ(matrix.ErsteStunde(), 3);
    EXPECT_EQ(TheDaten().m_nAktStunde, 6 + 3);
}

TEST_F(KlausurMatrixRahmenTest, ConflictsOpenInMatrixModeAndTheSelectionIsEmptiedAgain)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Statistik(*rahmen->GetMatrix(), "S");
    m_aAnkreuzen = {"DE (10)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    rahmen->GetMatrix()->Datum().SetDatum(testenv::Datum(20241008));
    rahmen->BefehlAusfuehren(CChildFrameKlausurMatrix::kKonflikte);
    QApplication::processEvents();
    int konflikte = 0;
    for (QMdiSubWindow* fenster : m_Frame.MdiArea()->subWindowList()) {
        if (qobject_cast<CKlausurResultsWnd*>(fenster) != nullptr) ++konflikte;
    }
    EXPECT_EQ(konflikte, 1);
    EXPECT_EQ(TheKlausurListe().GetKonfliktModus(), 1);
    EXPECT_TRUE(TheKlausurListe().m_apAuswahl.empty());
    EXPECT_TRUE(TheKlausurListe().m_apKlausuren.empty());
    // Closing the matrix closes the windows that depend on it.
    delete rahmen;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    konflikte = 0;
    for (QMdiSubWindow* fenster : m_Frame.MdiArea()->subWindowList()) {
        if (qobject_cast<CKlausurResultsWnd*>(fenster) != nullptr) ++konflikte;
    }
    EXPECT_EQ(konflikte, 0);
}

TEST_F(KlausurMatrixRahmenTest, FixedColumnsStayOnTheirSideAndCourseColumnsShareTheirWidth)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    Statistik(matrix, "S");
    m_aAnkreuzen = {"DE (10)", "SP (12)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    CVSFlexGridEx& g = matrix.Grid();
    g.SetExplorerBar(grid::kKopfSpaltenZiehen);
    // A course column dragged among the fixed ones goes back.
    EXPECT_FALSE(g.SpalteZiehen(CKlausurMatrixView::kFeste, 1));
    EXPECT_EQ(g.GetTextMatrix(Zeile::kFach, CKlausurMatrixView::kFeste), "DE");
    // The distinct column moved before the sum column: its place follows.
    ASSERT_TRUE(g.SpalteZiehen(2, 1));
    EXPECT_EQ(matrix.FestSpalte(CKlausurMatrixView::kVerschieden), 1);
    EXPECT_EQ(matrix.FestSpalte(CKlausurMatrixView::kSumme), 2);
    matrix.Aktualisieren();
    EXPECT_EQ(g.GetTextMatrix(Zeile::kFach, 1), "Gesamt");
    EXPECT_TRUE(g.GetColHidden(2));
    EXPECT_FALSE(g.GetColHidden(1));

    g.SetColWidth(CKlausurMatrixView::kFeste, 1200);
    matrix.NachGroesse(CKlausurMatrixView::kFeste);
    EXPECT_EQ(g.GetColWidth(CKlausurMatrixView::kFeste + 1), 1200);

    // The fixed columns' order is stored and comes back.
    delete rahmen;
    QApplication::processEvents();
    CChildFrameKlausurMatrix* wieder = Oeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->GetMatrix()->FestSpalte(CKlausurMatrixView::kVerschieden), 1);
}

TEST_F(KlausurMatrixRahmenTest, ChangedCourseDataRefreshTheMatrix)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    Statistik(matrix, "S");
    m_aAnkreuzen = {"MA (11)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    ASSERT_EQ(Zeile_(matrix, Zeile::kKlausur), (std::vector<std::string>{"1", "1"}));
    CWal* wahl = m_pUdo->FindWahl(m_pMa, m_Schule.ma, -1);
    ASSERT_NE(wahl, nullptr);
    // Udo now writes maths: the course data message refreshes.
    wahl->m_strText = "S";
    NachrichtSenden(*rahmen, CChildFrameKlausurMatrix::kNachrichtKursDaten, 0, 0);
    EXPECT_EQ(Zeile_(matrix, Zeile::kKlausur), (std::vector<std::string>{"2", "2"}));
    // ... and so do the view hint and "Neuanzeige".
    wahl->m_strText = "m";
    m_pDoc->UpdateAllViews(nullptr, CChildFrameKlausurMatrix::kHintMatrix);
    EXPECT_EQ(Zeile_(matrix, Zeile::kKlausur), (std::vector<std::string>{"1", "1"}));
    wahl->m_strText = "S";
    rahmen->BefehlAusfuehren(CChildFrameKlausurMatrix::kNeuanzeige);
    EXPECT_EQ(Zeile_(matrix, Zeile::kKlausur), (std::vector<std::string>{"2", "2"}));
}

TEST_F(KlausurMatrixRahmenTest, ABandAddsTheCoursesOfItsLessonsOnce)
{
    auto& band = TheDaten().m_apUntFolgen.emplace_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    band->m_strName = "Band1";
    band->m_apUnterrichte = {m_pMa, m_pSp};
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    m_aAnkreuzen = {"MA (11)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    m_aAnkreuzen = {"Band1"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kBaender);
    EXPECT_EQ(m_aAngeboten, std::vector<std::string>{"Band1"});
    EXPECT_EQ(Zeile_(matrix, Zeile::kFach), (std::vector<std::string>{"MA", "SP", "Gesamt"}));
}

TEST_F(KlausurMatrixRahmenTest, PrintingShowsTheDialogFirstAndPrintsTheMatrixCourses)
{
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    Statistik(matrix, "S");
    m_aAnkreuzen = {"DE (10)", "SP (12)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    std::vector<std::string> spalten;
    int gedruckt = 0;
    matrix.SetBerichtAusgabe([&](std::unique_ptr<CBericht> bericht, bool vorschau) {
        ++gedruckt;
        EXPECT_TRUE(vorschau);
        auto& km = dynamic_cast<CKlausurMatrixBericht&>(*bericht);
        km.Erstellen();
        ASSERT_FALSE(km.m_zeilen.empty());
        for (const CListeZellText& t : km.m_zeilen.back()->texte) spalten.push_back(t.strText);
    });
    std::string titel;
    m_fnAntwort = [&titel](QDialog& dialog) {
        titel = dialog.windowTitle().toStdString();
        return static_cast<int>(QDialog::Rejected);
    };
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kSeitenansicht));
    EXPECT_EQ(titel, "35014");
    EXPECT_EQ(gedruckt, 0);
    m_fnAntwort = [](QDialog& dialog) {
        dialog.accept();
        return dialog.result();
    };
    ASSERT_TRUE(rahmen->BefehlAusfuehren(befehl::kSeitenansicht));
    ASSERT_EQ(gedruckt, 1);
    // The last row: the collisions of both courses and the distinct ones.
    EXPECT_EQ(spalten, (std::vector<std::string>{"Kollisionen", "0", "0", "0"}));
}

TEST_F(KlausurMatrixRahmenTest, AnotherClassRecountsAndEmptiesTheDetails)
{
    m_Schule.k1b->m_nKlaFlagsC |= CKla::kKursKlasse;
    m_Schule.k1b->m_nJahrgang = 11;
    CChildFrameKlausurMatrix* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKlausurMatrixView& matrix = *rahmen->GetMatrix();
    Statistik(matrix, "S");
    m_aAnkreuzen = {"DE (10)", "MA (11)"};
    rahmen->BefehlAusfuehren(CKlausurMatrixView::kKursDazu);
    matrix.Grid().ZelleWaehlen(Zeile::kKlausur, CKlausurMatrixView::kFeste);
    ASSERT_EQ(rahmen->GetDetails()->Grid().GetRows(), 2);
    matrix.KlassenCombo().SelectElement(m_Schule.k1b);
    matrix.OnClassSelected();
    EXPECT_EQ(matrix.GetKlasse(), m_Schule.k1b);
    // Every student is of 1a: nobody is counted for 1b.
    EXPECT_EQ(Zeile_(matrix, Zeile::kGesamt), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(rahmen->GetDetails()->Grid().GetRows(), 1);
}

}  // namespace
