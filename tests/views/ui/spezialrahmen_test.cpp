// The specialised frames: their placeholder panes, the single-instance rule,
// the Light arrangement and the frames that make their own template.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>

#include "base/elementbefehle.h"
#include "base/standardbefehle.h"
#include "substitution/bereitschaftstag.h"
#include "app/ui/mainframe.h"
#include "views/ui/spezialrahmen.h"
#include "document/ui/toolbarex.h"
#include "app/ui/vorlagendialog.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "calendar/ui/kalenderform.h"
#include "calendar/ui/kalendergrid.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "model/anrechnungsgrund.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "substitution/bereitschaften.h"
#include "substitution/paplan.h"
#include "substitution/tavero.h"
#include "substitution/ui/paform.h"
#include "substitution/vertretung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"
#include "views/ansicht.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maske_anr.h"
#include "views/maske_va.h"
#include "views/maske_vtr.h"
#include "views/maskeoeffnen.h"
#include "views/ui/anrechform.h"
#include "views/ui/grid.h"
#include "substitution/substitutionbefehle.h"

namespace {

class SpezialRahmenTest : public ::testing::Test {
protected:
    SpezialRahmenTest()
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        SpezialRahmenAnmelden();
        m_Frame.show();
    }
    ~SpezialRahmenTest() override
    {
        CProgModus::SetLightModus(false);
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        SpezialRahmenAbmelden();
    }

    static std::vector<std::string> Panes(const CSpezialRahmen& rahmen)
    {
        std::vector<std::string> namen;
        const QSplitter* splitter = rahmen.GetSplitter();
        for (int i = 0; splitter != nullptr && i < splitter->count(); ++i) {
            namen.push_back(splitter->widget(i)->objectName().toStdString());
        }
        return namen;
    }
    int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }

    CVorlagenDialog m_Dialog;
    CVorlagenTestUmfeld m_Umfeld{"spezialrahmen", &m_Dialog};
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    CHDoc* m_pDoc = nullptr;
};

TEST_F(SpezialRahmenTest, AbsencesWindowOpensOnceWithItsPanes)
{
    CSpezialRahmen* erster = AbsenzFensterOeffnen();
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->windowTitle(), QStringLiteral("Absenzen"));
    EXPECT_EQ(Panes(*erster), (std::vector<std::string>{"CVtrWahl", "CGrid"}));
    EXPECT_EQ(erster->GetSplitter()->orientation(), Qt::Vertical);
    erster->showMinimized();
    EXPECT_EQ(AbsenzFensterOeffnen(), erster);
    EXPECT_EQ(Fenster(), 1);
    EXPECT_FALSE(erster->isMinimized());
    // Even through its template directly no second window is made.
    EXPECT_EQ(CreateNewFrame(*m_Umfeld.manager->GetVorlage(EVorlage::Absenz), *m_pDoc, *m_Frame.MdiArea()), nullptr);
    EXPECT_EQ(Fenster(), 1);
    delete erster;
    EXPECT_EQ(CSpezialRahmen::Offen("CChildFrameAbsenz"), nullptr);
    EXPECT_NE(AbsenzFensterOeffnen(), nullptr);
}

TEST_F(SpezialRahmenTest, AbsenceEventAndReductionWindowsShowTheirMasksGrid)
{
    struct Fall {
        CSpezialRahmen* (*oeffnen)();
        std::uint16_t typ;
    };
    for (const Fall fall : {Fall{AbsenzFensterOeffnen, masktyp::kAb}, Fall{VeranstaltungFensterOeffnen, masktyp::kWv},
                            Fall{AnrechnungFensterOeffnen, masktyp::kLR}, Fall{VertretungFensterOeffnen, masktyp::kVt}}) {
        CSpezialRahmen* rahmen = fall.oeffnen();
        ASSERT_NE(rahmen, nullptr);
        EXPECT_NE(dynamic_cast<CGrid*>(rahmen->GetSplitter()->widget(1)), nullptr);
        CMask0* def = TheAnsichtenVerw().GetAktMaske();
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->GetTyp(), fall.typ);
        const CMaske* maske = def->GetMaske();
        const bool passt = dynamic_cast<const CMaskeAbs*>(maske) != nullptr ||
                           dynamic_cast<const CMaskeVA*>(maske) != nullptr ||
                           dynamic_cast<const CMaskeAnr*>(maske) != nullptr ||
                           dynamic_cast<const CMaskeVtr*>(maske) != nullptr;
        EXPECT_TRUE(passt) << fall.typ;
        // Closing the window releases the runtime mask.
        delete rahmen;
        EXPECT_EQ(def->GetMaske(), nullptr);
    }
}

// The reductions window's form lists by teacher or by reason: a choice
// filters the mask, a teacher made current elsewhere shows in the form.
TEST_F(SpezialRahmenTest, ReductionsFormChoosesTheListingModeAndTheElement)
{
    CElement* hugo = fixture::NeuesElement('L', "Hugo");
    CElement* grund = fixture::NeuesElement('E', "KL");
    CSpezialRahmen* rahmen = AnrechnungFensterOeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(Panes(*rahmen), (std::vector<std::string>{"CAnrechForm", "CGrid"}));
    auto* form = rahmen->findChild<CAnrechForm*>();
    ASSERT_NE(form, nullptr);
    auto* maske = dynamic_cast<CMaskeAnr*>(TheAnsichtenVerw().GetAktMaske()->GetMaske());
    ASSERT_NE(maske, nullptr);
    EXPECT_EQ(form->Modus().currentIndex(), 0);
    const int hugoIndex = form->Elemente().findText(QStringLiteral("Hugo"));
    ASSERT_GT(hugoIndex, 0);
    form->Elemente().setCurrentIndex(hugoIndex);
    EXPECT_EQ(maske->m_pLehrer, hugo);
    // By reason: the teacher filter goes, the reasons are offered.
    form->Modus().setCurrentIndex(1);
    EXPECT_EQ(maske->m_cAuswahl, 'E');
    EXPECT_EQ(maske->m_pLehrer, nullptr);
    const int grundIndex = form->Elemente().findText(QStringLiteral("KL"));
    ASSERT_GT(grundIndex, 0);
    form->Elemente().setCurrentIndex(grundIndex);
    EXPECT_EQ(static_cast<CElement*>(maske->m_pGrund), grund);
    // Back by teacher; another view makes Hugo current: the form shows him.
    form->Modus().setCurrentIndex(0);
    maske->ShowElement(hugo, 0, 0);
    EXPECT_EQ(form->Elemente().currentText(), QStringLiteral("Hugo"));
    delete rahmen;
}

TEST_F(SpezialRahmenTest, SubstitutionsWindowShowsOnlyItsGridInLightMode)
{
    CProgModus::SetLightModus(true);
    CSpezialRahmen* vtr = VertretungFensterOeffnen();
    ASSERT_NE(vtr, nullptr);
    EXPECT_TRUE(vtr->GetSplitter()->widget(0)->isHidden());
    EXPECT_FALSE(vtr->GetSplitter()->widget(1)->isHidden());
    // The substitutions window has no single-instance rule.
    EXPECT_NE(VertretungFensterOeffnen(), vtr);
    EXPECT_EQ(Fenster(), 2);
}

TEST_F(SpezialRahmenTest, SubstitutionsWindowCancelsTheMarkedRows)
{
    const CDatum dienstag = testenv::Datum(20240903);
    std::vector<CVertretung*> saetze;
    for (const int stunde : {1, 2, 3}) {
        CVertretung& vtr = TheTavero().NeueVertretung(dienstag, stunde);
        vtr.Setze(CVertretung::kVertretung, true);
        vtr.m_nUntNr = stunde;
        saetze.push_back(&vtr);
    }
    CSpezialRahmen* rahmen = VertretungFensterOeffnen();
    ASSERT_NE(rahmen, nullptr);
    auto* maske = dynamic_cast<CMaskeVtr*>(TheAnsichtenVerw().GetAktMaske()->GetMaske());
    ASSERT_NE(maske, nullptr);
    maske->ApplyAuswahl(0, nullptr, dienstag, dienstag);
    ASSERT_EQ(maske->GetZeilen().size(), 3U);
    maske->GetGrid()->SetRow(1);
    maske->GetGrid()->SetRowSel(2);
    EXPECT_EQ(rahmen->BefehlFrei(32053), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(32053));
    EXPECT_EQ(static_cast<int>(saetze[0]->IstEntfall()) + static_cast<int>(saetze[1]->IstEntfall()) +
                  static_cast<int>(saetze[2]->IstEntfall()),
              2);
    TheTavero().DeleteAll();
}

TEST_F(SpezialRahmenTest, ProposalFramesMakeTheirOwnTemplate)
{
    EXPECT_EQ(SpezialFensterOeffnen("CChildFrameLeVorschlag", 'K'), nullptr);
    EXPECT_EQ(Fenster(), 0);
    CSpezialRahmen* lehrer = SpezialFensterOeffnen("CChildFrameLeVorschlag", 'P');
    ASSERT_NE(lehrer, nullptr);
    EXPECT_EQ(Panes(*lehrer), (std::vector<std::string>{"CLeVorschlagFormPA", "CLeVorschlagGridPA"}));
    EXPECT_EQ(lehrer->GetVorlage().GetRahmenKlasse(), "CChildFrameLeVorschlag");

    CSpezialRahmen* vorschlag = SpezialFensterOeffnen("CChildFrameVtrVorschlag");
    ASSERT_NE(vorschlag, nullptr);
    // The teachers' list is the last pane and takes the window's room.
    EXPECT_EQ(Panes(*vorschlag), (std::vector<std::string>{"CVtrVorschlagForm", "CVtrVorschlagGrid"}));
    delete vorschlag;
    CProgModus::SetLightModus(true);
    vorschlag = SpezialFensterOeffnen("CChildFrameVtrVorschlag");
    ASSERT_NE(vorschlag, nullptr);
    EXPECT_EQ(Panes(*vorschlag), (std::vector<std::string>{"CVtrVorschlagForm", "CVtrVorschlagGrid"}));
}

TEST_F(SpezialRahmenTest, PeriodPlanningPanesSideBySideAndFocusTitle)
{
    CSpezialRahmen* perfin = PerFinFensterOeffnen(1);
    ASSERT_NE(perfin, nullptr);
    EXPECT_EQ(perfin->GetSplitter()->orientation(), Qt::Horizontal);
    EXPECT_EQ(perfin->windowTitle(), QStringLiteral("Schwerpunktbildung"));
    EXPECT_EQ(Panes(*perfin), (std::vector<std::string>{"CPerFinLDlg", "CPerFinRDlg"}));
    // The frame hands the planning commands to its lesson table.
    EXPECT_EQ(perfin->BefehlFrei(31114), std::optional<bool>(true));
    EXPECT_TRUE(perfin->BefehlAusfuehren(31114));
    EXPECT_EQ(SpezialFensterOeffnen("CChildFramePA")->windowTitle(), QStringLiteral("Pausenaufsichten"));
    // Only the stand-by window takes the day navigation.
    EXPECT_FALSE(perfin->BefehlAusfuehren(befehl::kNaechstesElement));
    CSpezialRahmen* ber = SpezialFensterOeffnen("CChildFrameBer");
    ASSERT_NE(ber, nullptr);
    EXPECT_TRUE(ber->BefehlAusfuehren(befehl::kErstesElement));
    EXPECT_TRUE(ber->BefehlAusfuehren(befehl::kNaechstesElement));
    EXPECT_EQ(GetBereitschaftTagIndex(), 2);
}

TEST_F(SpezialRahmenTest, CalendarWindowOpensByItsCommandAndOpensTheDayTexts)
{
    EXPECT_TRUE(m_Frame.OnBefehl(befehl::kVtrKalender));
    CSpezialRahmen* kalender = CSpezialRahmen::Offen("CChildFrameKalender");
    ASSERT_NE(kalender, nullptr);
    EXPECT_EQ(Panes(*kalender), (std::vector<std::string>{"CKalenderForm", "CKalenderGrid"}));
    EXPECT_EQ(kalender->windowTitle(), QStringLiteral("Kalender"));
    // A second open brings the window back.
    EXPECT_EQ(SpezialFensterOeffnen("CChildFrameKalender"), kalender);
    EXPECT_EQ(Fenster(), 1);
    EXPECT_FALSE(kalender->BefehlFrei(befehl::kSeitenansicht).value_or(true));

    auto* form = kalender->findChild<CKalenderForm*>();
    ASSERT_NE(form, nullptr);
    form->TagesTexte().click();
    CSpezialRahmen* texte = CSpezialRahmen::Offen("CChildFrameKalTagText");
    ASSERT_NE(texte, nullptr);
    EXPECT_TRUE(texte->windowTitle().endsWith(QStringLiteral(" Tagestexte")));
    EXPECT_EQ(Panes(*texte), (std::vector<std::string>{"CKalTagesTexte"}));

    testenv::Meldungen().Clear();
    EXPECT_TRUE(kalender->BefehlAusfuehren(32050));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Tagesvertretungen anzeigen"), std::string::npos);
    testenv::Meldungen().Clear();
    EXPECT_TRUE(kalender->BefehlAusfuehren(32047));
    EXPECT_NE(CSpezialRahmen::Offen("CChildFrameAbsenz"), nullptr);
}

}  // namespace

TEST_F(SpezialRahmenTest, BreakSupervisionsOpenByTheirCommandOnlyWithACorridor)
{
    // A new school has only the unnamed placeholder corridor ".".
    testenv::Meldungen().Clear();
    EXPECT_TRUE(m_Frame.OnBefehl(30118));
    EXPECT_EQ(CSpezialRahmen::Offen("CChildFramePA"), nullptr);
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Es ist noch kein Gang definiert !"), std::string::npos);

    fixture::NeuesElement('H', "Halle");
    testenv::Meldungen().Clear();
    EXPECT_TRUE(m_Frame.OnBefehl(30118));
    CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFramePA");
    ASSERT_NE(rahmen, nullptr);
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_EQ(Panes(*rahmen), (std::vector<std::string>{"CPaForm", "CPaGrid"}));
}

TEST_F(SpezialRahmenTest, BreakSupervisionKeepsItsTopPaneInTheViewAndOpensTheProposals)
{
    fixture::NeuesElement('H', "Halle");
    CAnsicht& pa = TheAnsichtenVerw().GetAnsicht(masktyp::kPa);
    pa.m_aPane[0] = 200;
    ASSERT_TRUE(m_Frame.OnBefehl(30118));
    CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFramePA");
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(700, 700);
    QApplication::processEvents();
    const int dpi = rahmen->logicalDpiY();
    EXPECT_NEAR(rahmen->GetSplitter()->sizes()[0], 200 * dpi / 100, 1);

    // Leaving a page stores the height the user gave the top pane.
    rahmen->SetPaneGroesse(0, 250 * dpi / 100);
    auto* form = rahmen->findChild<CPaForm*>();
    ASSERT_NE(form, nullptr);
    form->Sheet().setCurrentIndex(1);
    EXPECT_NEAR(pa.m_aPane[0], 250, 1);
    form->Sheet().setCurrentIndex(0);
    EXPECT_NEAR(rahmen->GetSplitter()->sizes()[0], 250 * dpi / 100, 1);

    // Command 32039 opens the teacher proposals for the supervisions; a
    // second one keeps the window.
    EXPECT_EQ(rahmen->BefehlFrei(32039), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(32039));
    CSpezialRahmen* vorschlag = CSpezialRahmen::Offen("CChildFrameLeVorschlag");
    ASSERT_NE(vorschlag, nullptr);
    EXPECT_EQ(vorschlag->Variante(), 'P');
    EXPECT_EQ(Panes(*vorschlag), (std::vector<std::string>{"CLeVorschlagFormPA", "CLeVorschlagGridPA"}));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(32039));
    EXPECT_EQ(CSpezialRahmen::Offen("CChildFrameLeVorschlag"), vorschlag);
    delete vorschlag;

    // The form is a view of the document until the document closes: it
    // follows the current corridor.
    CElement* hof = fixture::NeuesElement('H', "Hof");
    TheDaten().SetAktElement(hof);
    m_pDoc->UpdateAllViews(nullptr, 4);
    EXPECT_EQ(ThePaPlan().m_pAktGang, hof);
    CElement* halle = TheDaten().GetListe('H')->FindByName("Halle", 0);
    rahmen->DokumentSchliesst();
    TheDaten().SetAktElement(halle);
    m_pDoc->UpdateAllViews(nullptr, 4);
    EXPECT_EQ(ThePaPlan().m_pAktGang, hof);
}

TEST_F(SpezialRahmenTest, StandByWindowOpensByItsCommandAndAsksOnCloseAboutChanges)
{
    testenv::Meldungen().Clear();
    EXPECT_TRUE(m_Frame.OnBefehl(30168));
    CSpezialRahmen* rahmen = CSpezialRahmen::Offen("CChildFrameBer");
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(Panes(*rahmen), (std::vector<std::string>{"CBerForm", "CBerGrid"}));
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Bereitschaften"));
    // A new school has no stand-by subject.
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Kein Fach als Bereitschaftsfach gekennzeichnet");
    // A second command brings the same window back.
    EXPECT_TRUE(m_Frame.OnBefehl(30168));
    EXPECT_EQ(Fenster(), 1);
    EXPECT_TRUE(rahmen->BefehlFrei(32073).value_or(false));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(32073));

    // 32039 opens the teacher proposals for stand-by duties through the
    // view "Lv"; proposals of another kind make way, lessons' open nothing.
    // The window's bar offers it (its settings button is left out).
    ASSERT_NE(rahmen->GetToolBar(), nullptr);
    EXPECT_EQ(rahmen->GetToolBar()->ButtonAktion(32042), nullptr);
    QAction* knopf = rahmen->GetToolBar()->ButtonAktion(32039);
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(rahmen->BefehlFrei(32039), std::optional<bool>(true));
    knopf->trigger();
    CSpezialRahmen* vorschlag = CSpezialRahmen::Offen("CChildFrameLeVorschlag");
    ASSERT_NE(vorschlag, nullptr);
    EXPECT_EQ(Panes(*vorschlag), (std::vector<std::string>{"CLeVorschlagFormBer", "CLeVorschlagGridBer"}));
    EXPECT_EQ(TheAnsichtenVerw().GetAnsicht(masktyp::kLv).m_cArt, 'B');
    EXPECT_EQ(TheAnsichtenVerw().GetAnsicht(masktyp::kLv).m_cAnsichtZeichen, 'B');
    EXPECT_EQ(vorschlag->BefehlFrei(befehl::kSeitenansicht), std::optional<bool>(false));
    EXPECT_NE(TheAnsichtenVerw().m_pLeVorschlag, nullptr);
    EXPECT_EQ(OpenLehrerVorschlag('U'), nullptr);
    CSpezialRahmen* pa = OpenLehrerVorschlag('P');
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->Variante(), 'P');
    EXPECT_EQ(Fenster(), 2);
    EXPECT_TRUE(rahmen->BefehlAusfuehren(32039));
    vorschlag = CSpezialRahmen::Offen("CChildFrameLeVorschlag");
    ASSERT_NE(vorschlag, nullptr);
    EXPECT_EQ(vorschlag->Variante(), 'B');
    EXPECT_EQ(Fenster(), 2);

    TheBereitschaften().AddEintrag(1, 1, nullptr);
    TheBereitschaften().m_bGeaendert = true;
    testenv::Meldungen().Clear();
    delete rahmen;
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Bereitschaften in Unterricht übertragen");
    EXPECT_TRUE(TheBereitschaften().Eintraege().empty());
    TheBereitschaften().m_bGeaendert = false;
    // The stand-by proposals close with the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CSpezialRahmen::Offen("CChildFrameLeVorschlag"), nullptr);
    EXPECT_EQ(TheAnsichtenVerw().m_pLeVorschlag, nullptr);
    EXPECT_EQ(Fenster(), 0);
}
