// The band-condition window as command befehl::kKbdBefehl opens it: the three rows with
// the conditions grid beside the offering pane, a new condition made from
// the empty last row, courses moved in and out with the arrows, the edits
// of the maximum and the link with their warnings, the database queue, the
// pane sizes going back to the descriptor, and the refresh on activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QSplitter>
#include <QToolButton>

#include "courses/ui/kbd_rahmen.h"
#include "app/ui/mainframe.h"
#include "base/anzeigefarben.h"
#include "courses/kbd_raster.h"
#include "courses/kopplung_fenster.h"
#include "courses/kursbestand.h"
#include "document/hdoc.h"
#include "grid/gridcodes.h"
#include "grid/kurslistendienst.h"
#include "grid/ui/elementcombos.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/kursplanung.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "support/datenbankrecorder.h"
#include "support/fixture.h"
#include "support/koppschule.h"
#include "support/testenv.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/ui/gittertippen.h"
#include "support/vorlagen_testapp.h"
#include "courses/coursesbefehle.h"

namespace {

class KbdRahmenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        testenv::Meldungen().Clear();
        KbdFensterAnmelden();
        KursPlanungAnmelden();
        KursDiensteAnmelden();
        m_Schule = fixture::BaueSchule();
        fixture::KursKlassen(m_Schule);
        m_pDe = &KursUnt(1, m_Schule.de, m_Schule.k1a);
        m_pMa = &KursUnt(2, m_Schule.ma, m_Schule.k1b);
        m_pSp = &KursUnt(3, m_Schule.sp, m_Schule.k2a);
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        m_Umfeld.manager->CloseAllDocuments();
        if (CKbdFenster* fenster = GetKbdFenster()) fenster->Reset();
        TheDaten().m_apUntFolgen.clear();
        SetBandBedKurse(nullptr);
        SetKursListenDienst(nullptr);
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        fixture::Leeren();
    }

    static CUnt& KursUnt(int nummer, CFa* fach, CKla* kla)
    {
        CUnt& unt = koppschule::NeuerUnt(nummer, {{fach, {kla}, nullptr}});
        unt.m_pSchueler = std::make_unique<CUntSchueler>();
        return unt;
    }
    CChildFrameKbd* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(befehl::kKbdBefehl));
        QApplication::processEvents();
        return CChildFrameKbd::Offen();
    }
    static std::vector<std::string> Spalte(const CFlexGridBh& grid, int spalte, int erste)
    {
        std::vector<std::string> texte;
        for (int z = erste; z < grid.GetRows(); ++z) texte.push_back(grid.GetTextMatrix(z, spalte));
        return texte;
    }
    static std::uint32_t Farbe(const CFlexGridBh& grid, int zeile, int spalte)
    {
        return static_cast<std::uint32_t>(grid.GetCell(grid::Zelle::Hintergrund, zeile, spalte, zeile, spalte).AlsInt());
    }
    // Selects the offered courses of the subjects and presses the left arrow.
    static void Hinzufuegen(CDlgKbdKla& klassen, const std::vector<std::string>& faecher)
    {
        CFlexGridBh& grid = klassen.Grid();
        for (int z = 1; z < grid.GetRows(); ++z) {
            const std::string fach = grid.GetTextMatrix(z, 0);
            grid.SetIsSelected(z, std::find(faecher.begin(), faecher.end(), fach) != faecher.end());
        }
        klassen.Links()->click();
    }

    CVorlagenTestUmfeld m_Umfeld{"kbdrahmen_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;
    CMainFrame m_Frame{*m_Umfeld.app};
    fixture::Schule m_Schule;
    CUnt* m_pDe = nullptr;
    CUnt* m_pMa = nullptr;
    CUnt* m_pSp = nullptr;
};

TEST_F(KbdRahmenTest, ANewConditionWithTwoCoursesAMaximumAndALink)
{
    DatenbankRecorder db;
    CChildFrameKbd* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Bandbedingungen"));
    const SKbdPanes& panes = rahmen->Panes();
    ASSERT_NE(panes.bedingungen, nullptr);
    ASSERT_NE(panes.klassen, nullptr);
    ASSERT_NE(panes.lupe, nullptr);
    EXPECT_EQ(rahmen->GetSplitter()->count(), 3);
    EXPECT_EQ(rahmen->Mitte()->widget(0), panes.bedingungen);
    EXPECT_EQ(rahmen->Mitte()->widget(1), panes.klassen);
    EXPECT_EQ(m_Frame.OnBefehl(befehl::kKbdBefehl) ? CChildFrameKbd::Offen() : nullptr, rahmen);  // one window

    CFlexGridBh& bed = panes.bedingungen->Grid();
    ASSERT_EQ(bed.GetRows(), 4);  // three heading rows and the empty row
    EXPECT_EQ(bed.GetTextMatrix(0, 0), "Nr.");
    EXPECT_EQ(bed.GetTextMatrix(1, 3), "Kurse der Bedingung");
    // Every course of every grade is offered.
    EXPECT_EQ(panes.klassen->Jahrgang()->currentText(), QStringLiteral("- Alle -"));
    EXPECT_EQ(Spalte(panes.klassen->Grid(), 0, 1), (std::vector<std::string>{"DE", "MA", "SP"}));

    // Choosing the empty row makes condition 1 and makes it current.
    ASSERT_TRUE(bed.ZelleWaehlen(3, 0));
    ASSERT_EQ(TheBandBedingungen().size(), 1U);
    EXPECT_EQ(TheBandBedingungen().front().m_nNummer, 1);
    EXPECT_EQ(bed.GetRows(), 5);
    EXPECT_EQ(bed.GetTextMatrix(3, 0), "1");
    EXPECT_EQ(Farbe(bed, 3, 0), AnzeigeFarben().m_nAuswahl);
    EXPECT_EQ(panes.form->Text(), QStringLiteral("Bedingung: 1,    Kurse der Bedingung: 0"));
    ASSERT_TRUE(bed.ZelleWaehlen(4, 0));  // still empty: nothing more
    EXPECT_EQ(TheBandBedingungen().size(), 1U);
    ASSERT_TRUE(bed.ZelleWaehlen(3, 0));

    // Two courses move in; the offer keeps the third.
    Hinzufuegen(*panes.klassen, {"DE", "MA"});
    EXPECT_EQ(TheBandBedingungen().front().m_aTexte, (std::vector<std::string>{"DE", "MA"}));
    EXPECT_EQ(bed.GetTextMatrix(3, 3), "DE");
    EXPECT_EQ(bed.GetTextMatrix(3, 4), "MA");
    EXPECT_EQ(Spalte(panes.klassen->Grid(), 0, 1), (std::vector<std::string>{"SP"}));
    EXPECT_EQ(Spalte(panes.lupe->Grid(), 0, 1), (std::vector<std::string>{"DE", "MA"}));
    EXPECT_EQ(Spalte(panes.lupe->Grid(), 3, 1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(panes.form->Text(), QStringLiteral("Bedingung: 1,    Kurse der Bedingung: 2"));

    // Maximum 3 of two courses warns and stays; link 7 names no condition, warns and stays.
    ASSERT_TRUE(gittertippen::Tippen(bed, 3, 1, "3"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "In dieser Bedingung sind nicht mehr Kurse\nals der Wert im Feld: MAXIMALZAHL KURSE");
    EXPECT_EQ(TheBandBedingungen().front().m_nMaxKurse, 3);
    EXPECT_EQ(bed.GetTextMatrix(3, 1), "3");
    ASSERT_TRUE(gittertippen::Tippen(bed, 3, 2, "7"));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 2U);
    EXPECT_EQ(testenv::Meldungen().boxes[1].text, "Keine Kopplungsbedingung mit dieser Nummer vorhanden");
    EXPECT_EQ(TheBandBedingungen().front().m_nVerknuepftNr, 7);
    EXPECT_EQ(bed.GetTextMatrix(3, 2), "7");
    // The number column is not edited.
    EXPECT_FALSE(gittertippen::Tippen(bed, 3, 0, "9"));

}

TEST_F(KbdRahmenTest, BrokenConditionsAreColouredAndTheRightArrowRemovesTheSelectedCourses)
{
    CBandBed& bed1 = TheBandBedingungen().emplace_back();
    bed1.m_nNummer = 1;
    bed1.m_nMaxKurse = 1;
    bed1.m_aNummern = {1, 2};
    bed1.m_aTexte = {"DE", "MA"};
    auto& folgen = TheDaten().m_apUntFolgen;
    folgen.push_back(std::make_unique<CUntFolg>(CUntFolg::kKursband));
    folgen.back()->m_strName = "B1";
    folgen.back()->m_apUnterrichte = {m_pDe, m_pMa};
    TheKursBestand().RebuildKurse();
    CChildFrameKbd* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    const SKbdPanes& panes = rahmen->Panes();
    CFlexGridBh& bed = panes.bedingungen->Grid();
    ASSERT_TRUE(bed.ZelleWaehlen(3, 3));
    EXPECT_EQ(Farbe(bed, 3, 1), kKbdKollision);
    EXPECT_EQ(Farbe(bed, 3, 3), kKbdKollision);
    EXPECT_EQ(Farbe(bed, 3, 2), AnzeigeFarben().m_nZelle);
    CFlexGridBh& lupe = panes.lupe->Grid();
    EXPECT_EQ(lupe.GetTextMatrix(1, 6), "B1");
    EXPECT_NE(lupe.GetTextMatrix(1, 7).find("Zu viele Kurse"), std::string::npos);

    // The copy command puts the selected rows on the clipboard.
    EXPECT_EQ(rahmen->BefehlFrei(CChildFrameKbd::kKopieren), std::optional<bool>(true));
    EXPECT_TRUE(rahmen->BefehlAusfuehren(CChildFrameKbd::kKopieren));
    EXPECT_NE(QApplication::clipboard()->text().indexOf(QStringLiteral("DE")), -1);

    // DE leaves, then MA: the condition is deleted and its row goes.
    DatenbankRecorder db;
    panes.klassen->Rechts()->click();
    EXPECT_EQ(TheBandBedingungen().front().m_aTexte, (std::vector<std::string>{"MA"}));
    EXPECT_EQ(bed.GetTextMatrix(3, 3), "MA");
    EXPECT_EQ(Farbe(bed, 3, 3), AnzeigeFarben().m_nZelle);  // one course in the band keeps the maximum
    EXPECT_EQ(Spalte(panes.klassen->Grid(), 0, 1), (std::vector<std::string>{"DE", "SP"}));
    ASSERT_TRUE(bed.ZelleWaehlen(3, 3));
    panes.klassen->Rechts()->click();
    EXPECT_TRUE(TheBandBedingungen().empty());
    EXPECT_EQ(bed.GetRows(), 4);
}

TEST_F(KbdRahmenTest, AGradeOffersItsClassesAndCoursesAndARefusedEditAddsNothing)
{
    CChildFrameKbd* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    const SKbdPanes& panes = rahmen->Panes();
    CDlgKbdKla& klassen = *panes.klassen;
    klassen.Jahrgang()->setCurrentIndex(klassen.Jahrgang()->findText(QStringLiteral("1")));
    QStringList namen;
    for (int i = 0; i < klassen.Klasse()->count(); ++i) namen << klassen.Klasse()->itemText(i);
    EXPECT_EQ(namen, (QStringList{QStringLiteral("- Alle -"), QStringLiteral("1a"), QStringLiteral("1b")}));
    EXPECT_EQ(Spalte(klassen.Grid(), 0, 1), (std::vector<std::string>{"DE", "MA"}));
    klassen.Klasse()->setCurrentIndex(klassen.Klasse()->findText(QStringLiteral("1b")));
    EXPECT_EQ(Spalte(klassen.Grid(), 0, 1), (std::vector<std::string>{"MA"}));
    EXPECT_EQ(panes.fenster->m_pKlasse, m_Schule.k1b);
    // The grade chosen again leaves the class as it is.
    Q_EMIT klassen.Jahrgang()->currentIndexChanged(klassen.Jahrgang()->currentIndex());
    EXPECT_EQ(klassen.Klasse()->currentText(), QStringLiteral("1b"));
    EXPECT_EQ(panes.fenster->m_pKlasse, m_Schule.k1b);

    // A new course of the class comes with the rebuilt course list (hint
    // 0x20000), not with another update.
    KursUnt(4, m_Schule.de, m_Schule.k1b);
    TheKursBestand().BuildKurse(nullptr, -1);
    m_pDoc->UpdateAllViews(nullptr, 0x2000);
    EXPECT_EQ(Spalte(klassen.Grid(), 0, 1), (std::vector<std::string>{"MA"}));
    m_pDoc->UpdateAllViews(nullptr, CKbdForm::kHintKurse);
    EXPECT_EQ(Spalte(klassen.Grid(), 0, 1), (std::vector<std::string>{"DE", "MA"}));

    DatenbankRecorder db;
    ASSERT_TRUE(panes.bedingungen->Grid().ZelleWaehlen(3, 0));
    ASSERT_EQ(TheBandBedingungen().size(), 1U);
    db.ohneRecht = CGridKbdBed::kRecht;  // without the right the maximum stays
    gittertippen::Tippen(panes.bedingungen->Grid(), 3, 1, "2");
    EXPECT_EQ(TheBandBedingungen().front().m_nMaxKurse, 0);
    db.ohneRecht = 0;
    db.darf = 0;  // editing conditions refused: the arrow does nothing
    Hinzufuegen(klassen, {"MA"});
    EXPECT_TRUE(TheBandBedingungen().front().m_aNummern.empty());
    EXPECT_EQ(Spalte(klassen.Grid(), 0, 1), (std::vector<std::string>{"DE", "MA"}));
}

TEST_F(KbdRahmenTest, PaneSizesGoBackToTheDescriptorAndActivationRefreshesInDatabaseMode)
{
    CChildFrameKbd* rahmen = Oeffnen();
    ASSERT_NE(rahmen, nullptr);
    CKbdFenster& fenster = *GetKbdFenster();
    rahmen->resize(700, 600);
    QApplication::processEvents();
    rahmen->Mitte()->setSizes({250, 400});
    rahmen->OnLayoutHint(0x40);
    const int dpi = rahmen->logicalDpiX();
    EXPECT_EQ(fenster.m_aPane[CKbdFenster::kPaneBedingungen], rahmen->Mitte()->sizes().front() * 100 / dpi);
    EXPECT_EQ(fenster.m_aPane[CKbdFenster::kPaneMitte], rahmen->GetSplitter()->sizes()[1] * 100 / rahmen->logicalDpiY());
    EXPECT_EQ(fenster.m_aPane[3], 0);
    EXPECT_TRUE(fenster.IsOpen());

    // A window newly listening to the conditions' table has the values recounted.
    DatenbankRecorder db;
    TheUntListe().ClearAenderung(CUntListe::kWerteNeu);
    TheBandBedingungen().emplace_back().m_nNummer = 5;
    rahmen->Panes().bedingungen->OnActivateView();
    EXPECT_TRUE(TheUntListe().HatAenderung(CUntListe::kWerteNeu));
    EXPECT_EQ(rahmen->Panes().bedingungen->Grid().GetTextMatrix(3, 0), "5");
    TheUntListe().ClearAenderung(CUntListe::kWerteNeu);
    rahmen->Panes().bedingungen->OnActivateView();  // registered already
    EXPECT_FALSE(TheUntListe().HatAenderung(CUntListe::kWerteNeu));
}

}  // namespace
