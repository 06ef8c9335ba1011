// The window of the partial band optimisation: the band matrix with its
// columns and marks, the magnifier, the hand edits by typing, double click
// and commands with their enabling, copying, the form's OK taking the
// bands into the model, and the rules of closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

#include "app/ui/mainframe.h"
#include "base/standardbefehle.h"
#include "courses/ui/teilopt_rahmen.h"
#include "document/ui/toolbarex.h"
#include "base/anzeigefarben.h"
#include "courses/kursbestand.h"
#include "courses/kurslaeufe.h"
#include "courses/teilopt_anzeige.h"
#include "courses/teilopt_handbaender.h"
#include "document/hdoc.h"
#include "document/teilopt_fenster.h"
#include "grid/gridcodes.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/untfolg.h"
#include "model/untschueler.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/gittertippen.h"
#include "support/vorlagen_testapp.h"

namespace {

class TeilOptRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        KursPlanungAnmelden();
        TeilOptRahmenAnmelden();
        m_Schule = fixture::BaueSchule();
        fixture::KursKlassen(m_Schule);
        m_pDe = &KursUnt(1, m_Schule.de);
        m_pMa = &KursUnt(2, m_Schule.ma);
        m_pSp = &KursUnt(3, m_Schule.sp);
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        QApplication::processEvents();
        m_Umfeld.manager->CloseAllDocuments();
        Fenster().Grundstellung();
        TheDaten().m_apUntFolgen.clear();
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        testenv::Meldungen().antwort = IDOK;
        testenv::Meldungen().Clear();
        fixture::Leeren();
    }

    static CFensterTeilOpt& Fenster() { return TheTeilOptFenster(); }
    CUnt& KursUnt(int nummer, CFa* fach)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {m_Schule.k1a}, nullptr}});
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        unt.m_nStunden = 3;
        return unt;
    }
    static CKurs& K(CUnt& unt) { return *kursplanung::FindKurs(&unt, unt.m_apFa.front()); }

    // Three bands; German in band 2, maths locked for band 3; one student
    // row whose choice holds German.
    void Teilbereich(bool mitZeile = true)
    {
        CFensterTeilOpt& f = Fenster();
        f.m_nJahrgang = 0;
        f.m_nBaender = 3;
        for (int i = 0; i < 3; ++i) AddNeuesBand(f.m_apBaender, 0);
        for (CUnt* unt : {m_pDe, m_pMa, m_pSp}) {
            CKurs& kurs = K(*unt);
            kurs.m_TeilOpt.emplace();
            kurs.m_TeilOpt->m_aSperren.assign(4, 0);
            kurs.m_nOffen = 3;
            f.m_apKurse.push_back(&kurs);
        }
        teilopt::SetKursBand(f, K(*m_pDe), 2, false);
        K(*m_pMa).m_TeilOpt->m_aSperren[3] = CTeilOptKurs::kGesperrt;
        if (!mitZeile) return;
        CTeilOptStudent zeile;
        zeile.m_pStudent = static_cast<CStudent*>(fixture::NeuesElement('T', "S1", "Anna"));
        CTeilOptWahl wahl;
        wahl.m_apKurse = {&K(*m_pDe)};
        wahl.m_apAlternativen = {nullptr};
        wahl.m_pKurs = &K(*m_pDe);
        zeile.m_aWahlen.push_back(wahl);
        f.m_aStudenten.push_back(zeile);
    }
    CChildFrameTeilOpt* Oeffnen()
    {
        TeilOptRahmenOeffnen(Fenster(), [this](bool wieder) { m_aDialoge.push_back(wieder); });
        QApplication::processEvents();
        return CChildFrameTeilOpt::Offen();
    }
    static std::vector<std::string> Zeile(const CFlexGridBh& grid, int zeile)
    {
        std::vector<std::string> texte;
        for (int s = 0; s < grid.GetCols(); ++s) texte.push_back(grid.GetTextMatrix(zeile, s));
        return texte;
    }
    static std::uint32_t Farbe(const CFlexGridBh& grid, int zeile, int spalte)
    {
        return static_cast<std::uint32_t>(grid.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    }
    static void Waehlen(CFlexGridBh& grid, int zeile, int spalte)
    {
        grid.ZelleWaehlen(zeile, spalte);
        grid.SetRowSel(zeile);
        grid.SetColSel(spalte);
    }

    CVorlagenTestUmfeld m_Umfeld{"teilopt_rahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
    std::vector<bool> m_aDialoge;  // the dialog shown again, with its reopen flag
};

TEST_F(TeilOptRahmenTest, TheMatrixShowsTheCoursesAgainstTheBands)
{
    Teilbereich();
    CChildFrameTeilOpt* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Opt. von Teilbereichen"));
    EXPECT_NE(rahmen->GetToolBar(), nullptr);
    EXPECT_TRUE(KursLaeufe().teilOptFenster);
    const STeilOptPanes& panes = rahmen->Panes();
    ASSERT_NE(panes.matrix, nullptr);
    const CFlexGridBh& grid = panes.matrix->Grid();
    ASSERT_EQ(grid.GetCols(), 9);  // three bands
    ASSERT_EQ(grid.GetRows(), 4);
    EXPECT_EQ(Zeile(grid, 0), (std::vector<std::string>{"Fach", "Unt.", "Wst", "offene WSt.", "Lehrer", "Studenten", "1", "2", "3"}));
    EXPECT_EQ(Zeile(grid, 1), (std::vector<std::string>{"DE", "1", "3", "3", "", "1 (0-999)", "", "X", ""}));
    EXPECT_EQ(Zeile(grid, 2), (std::vector<std::string>{"MA", "2", "3", "3", "", "0 (0-999)", "", "", "/"}));
    EXPECT_EQ(Farbe(grid, 2, 8), AnzeigeFarben().m_nTeilOptGesperrt);
    EXPECT_EQ(Farbe(grid, 1, 5), AnzeigeFarben().m_nTeilOptMarkierung);
    EXPECT_TRUE(panes.form->Ok()->isEnabled());
    EXPECT_FALSE(panes.form->Loesungen()->isVisible());
    EXPECT_EQ(panes.form->Ok()->text(), QStringLiteral("Ok"));
    EXPECT_EQ(panes.form->Guenstig()->text(), QStringLiteral("Günstige Bänder grün"));

    // The magnifier: the current course's students, the current band.
    Waehlen(panes.matrix->Grid(), 1, 7);
    panes.matrix->OnCellChanged();
    const CFlexGridBh& lupe = panes.lupe->Grid();
    EXPECT_EQ(lupe.GetTextMatrix(1, 0), "Studenten: 1");
    EXPECT_EQ(lupe.GetTextMatrix(2, 0), "S1 - Anna");
    EXPECT_EQ(lupe.GetTextMatrix(0, 2), "Band: 2");
    EXPECT_EQ(lupe.GetTextMatrix(1, 2), "Studenten: 1");
    EXPECT_EQ(lupe.GetTextMatrix(2, 2), "Kollisionen: 0");

    rahmen->BefehlAusfuehren(CChildFrameTeilOpt::kKopieren);
    const QString kopie = QApplication::clipboard()->text();
    EXPECT_TRUE(kopie.startsWith(QStringLiteral("Fach\tUnt.\tWst"))) << kopie.toStdString();
    EXPECT_TRUE(kopie.contains(QStringLiteral("DE\t1\t3"))) << kopie.toStdString();
}

TEST_F(TeilOptRahmenTest, TypingDoubleClickAndCommandsEditTheBands)
{
    Teilbereich();
    CChildFrameTeilOpt* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CGridMatrix& matrix = *rahmen->Panes().matrix;
    CFlexGridBh& grid = matrix.Grid();
    CKurs& sp = K(*m_pSp);

    ASSERT_TRUE(gittertippen::Tippen(grid, 3, 6, "x"));
    EXPECT_EQ(teilopt::KursBand(sp), 1);
    EXPECT_EQ(grid.GetTextMatrix(3, 6), "X");
    ASSERT_TRUE(gittertippen::Tippen(grid, 3, 6, "/"));  // never locked for its own band
    EXPECT_FALSE(teilopt::IstGesperrt(sp, 1));
    EXPECT_EQ(grid.GetTextMatrix(3, 6), "X");
    ASSERT_TRUE(gittertippen::Tippen(grid, 3, 8, "/"));
    EXPECT_TRUE(teilopt::IstGesperrt(sp, 3));
    ASSERT_TRUE(gittertippen::Tippen(grid, 3, 6, ""));
    EXPECT_EQ(teilopt::KursBand(sp), 0);
    ASSERT_TRUE(gittertippen::Tippen(grid, 3, 7, "Q"));  // anything else stays as it was
    EXPECT_EQ(grid.GetTextMatrix(3, 7), "");

    Waehlen(grid, 3, 7);
    matrix.OnDoubleClick();
    EXPECT_EQ(teilopt::KursBand(sp), 2);
    matrix.OnDoubleClick();
    EXPECT_EQ(teilopt::KursBand(sp), 0);

    // The toolbar's button goes the main frame's way to the window.
    Waehlen(grid, 3, 8);
    QAction* hinzu = rahmen->GetToolBar()->ButtonAktion(CChildFrameTeilOpt::kHinzufuegen);
    ASSERT_NE(hinzu, nullptr);
    hinzu->trigger();
    QApplication::processEvents();
    EXPECT_EQ(teilopt::KursBand(sp), 3);
    Waehlen(grid, 3, 8);
    matrix.OnDoubleClick();
    EXPECT_EQ(teilopt::KursBand(sp), 0);

    Waehlen(grid, 1, 7);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameTeilOpt::kFixieren));
    EXPECT_EQ(grid.GetTextMatrix(1, 7), "X*");
    EXPECT_TRUE(Fenster().m_bGeaendert);

    struct Fall {
        int befehl;
        bool frei, freiImLauf;
    };
    for (const Fall& f : {Fall{31030, true, false}, Fall{31031, true, false}, Fall{31032, true, false},
                          Fall{31037, true, false}, Fall{31038, true, false}, Fall{31041, true, false},
                          Fall{31039, false, true}, Fall{31042, false, true}, Fall{31040, true, true},
                          Fall{befehl::kDrucken, true, true}, Fall{befehl::kKopieren, true, true}}) {
        Fenster().m_bLaeuft = false;
        EXPECT_EQ(rahmen->BefehlFrei(f.befehl), std::optional<bool>(f.frei)) << f.befehl;
        Fenster().m_bLaeuft = true;
        EXPECT_EQ(rahmen->BefehlFrei(f.befehl), std::optional<bool>(f.freiImLauf)) << f.befehl;
    }
    // During a run Cancel only aborts it and closing is refused.
    rahmen->Panes().form->Abbrechen()->click();
    EXPECT_TRUE(Fenster().m_bAbbruch);
    EXPECT_FALSE(rahmen->close());
    QApplication::processEvents();
    EXPECT_EQ(CChildFrameTeilOpt::Offen(), rahmen);
    EXPECT_TRUE(m_aDialoge.empty());
    Fenster().m_bLaeuft = false;
}

TEST_F(TeilOptRahmenTest, OkTakesTheBandsOverAndTheDialogComesForTheNextArea)
{
    Teilbereich();
    CChildFrameTeilOpt* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    testenv::Meldungen().antwort = IDYES;
    rahmen->Panes().form->Ok()->click();
    QApplication::processEvents();
    ASSERT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_strName, "T1");
    EXPECT_EQ(TheDaten().m_apUntFolgen[0]->m_apUnterrichte, (std::vector<CUnt*>{m_pDe}));
    EXPECT_EQ(CChildFrameTeilOpt::Offen(), nullptr);
    EXPECT_FALSE(KursLaeufe().teilOptFenster);
    EXPECT_EQ(m_aDialoge, (std::vector<bool>{false}));
    EXPECT_TRUE(Fenster().m_bWiederOffen);
}

TEST_F(TeilOptRahmenTest, ClosingWithAnUnappliedSolutionAsksAndCancelBringsTheDialogBack)
{
    Teilbereich();
    CChildFrameTeilOpt* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Fenster().m_aLoesungen[0].m_nNummer = 1;
    testenv::Meldungen().antwort = IDNO;
    rahmen->Panes().form->Abbrechen()->click();
    QApplication::processEvents();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Sollen die vorgemerkten"), std::string::npos);
    EXPECT_TRUE(TheDaten().m_apUntFolgen.empty());
    EXPECT_EQ(CChildFrameTeilOpt::Offen(), nullptr);
    EXPECT_EQ(m_aDialoge, (std::vector<bool>{true}));
}

TEST_F(TeilOptRahmenTest, TheQuestionBeforeTheDocumentClosesComesOnceAndYesTakesTheBandsOver)
{
    Teilbereich();
    CChildFrameTeilOpt* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    Fenster().m_aLoesungen[0].m_nNummer = 1;
    testenv::Meldungen().antwort = IDYES;
    rahmen->LoesungFragen();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);  // 10239, then 10518
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Bänder speichern ?");
    EXPECT_EQ(TheDaten().m_apUntFolgen.size(), 1U);
    rahmen->LoesungFragen();
    EXPECT_TRUE(rahmen->close());
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
}

TEST_F(TeilOptRahmenTest, TheFormShowsTheRunsFiguresAndItsSolutions)
{
    Teilbereich();
    CChildFrameTeilOpt* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CTeilOptForm& form = *rahmen->Panes().form;
    const auto text = [&form](int id) { return form.Label(id)->text().toStdString(); };
    form.SetStatus(STeilOptStatus{"01.05", 1234567, 3, 4, 5, 6, 7, 8}, false);
    EXPECT_EQ(text(CTeilOptForm::kDauerId), "Dauer: 01.05");
    EXPECT_EQ(text(CTeilOptForm::kKombinationenId), "Kombinationen: 1.234.567");
    EXPECT_EQ(text(CTeilOptForm::kDiagnoseIds[0]), "");
    form.SetStatus(STeilOptStatus{"1.02.03", 999, 3, 4, 5, 6, 7, 8}, true);
    EXPECT_EQ(text(CTeilOptForm::kKombinationenId), "Kombinationen: 999");
    EXPECT_EQ(text(CTeilOptForm::kDiagnoseIds[0]), "JO-Grenze: 3");
    EXPECT_EQ(text(CTeilOptForm::kDiagnoseIds[1]), "nJO: 4");
    EXPECT_EQ(text(CTeilOptForm::kDiagnoseIds[2]), "iSMax:5/6/7/8");

    form.SetAktuelle(CTeilOptLoesung{4, 1, 2, 0, 7}, 7);
    EXPECT_EQ(text(CTeilOptForm::kAktuellId), "Aktuell 0007");
    std::vector<CTeilOptLoesung> loesungen(10);
    loesungen[0] = CTeilOptLoesung{1, 0, 2, 50, 3};
    loesungen[1] = CTeilOptLoesung{2, 3, 0, 60, 5};
    Fenster().m_aLoesungen = loesungen;
    form.LoesungenAuflisten(loesungen);
    QComboBox& combo = *form.Loesungen();
    ASSERT_EQ(combo.count(), 2);
    EXPECT_FALSE(combo.isHidden());
    EXPECT_EQ(combo.itemText(0), QStringLiteral("1.  (1/2/0)"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("2.  (2/0/3)"));
    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(text(CTeilOptForm::kAktuellId), "");  // a chosen slot shows its counts without the number
    EXPECT_EQ(text(CTeilOptForm::kAktuelleIds[0]), "2");
    EXPECT_EQ(text(CTeilOptForm::kAktuelleIds[2]), "3");
    form.SetLaufend(true);
    EXPECT_TRUE(combo.isHidden());
    EXPECT_FALSE(form.Ok()->isEnabled());
    EXPECT_FALSE(form.Optimierung()->isEnabled());
    EXPECT_TRUE(form.Abbrechen()->isEnabled());
    form.SetLaufend(false);
}

TEST_F(TeilOptRahmenTest, WithoutARowToOptimiseTheWindowDoesNotOpen)
{
    Teilbereich(false);
    EXPECT_EQ(Oeffnen(), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Alle Studenten haben zu viele Kurse - keine Optimierung möglich");
    EXPECT_EQ(m_aDialoge, (std::vector<bool>{false}));
    EXPECT_FALSE(KursLaeufe().teilOptFenster);
}

}  // namespace
