// The weighting window: opened by its command, its pages and buttons,
// Apply and Cancel on the weight text, the pages of Light mode, and the
// two edits of the limit period and the last-morning maximum.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "optimiser/ui/gewichtungrahmen.h"
#include "app/ui/mainframe.h"
#include "base/land.h"
#include "base/progmodus.h"
#include "optimiser/fenster_gewichtung.h"
#include "model/daten.h"
#include "model/opteinstellungen.h"
#include "optimiser/optimierung.h"
#include "optimiser/ui/gewichtseite.h"
#include "optimiser/ui/gewichtungform.h"
#include "optimiser/ui/gewichtungsheet.h"
#include "support/ui/fenstermodule_geladen.h"
#include "support/vorlagen_testapp.h"

namespace {

constexpr int kBefehlGewichtung = 30023;

class GewichtungFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Umfeld.app->SetupSettingsStores(std::nullopt);
        m_pDoc = m_Umfeld.manager->OnFileNew();
        ASSERT_NE(m_pDoc, nullptr);
        GewichtungFensterAnmelden();
        TheGewichtungFenster().Grundstellung();
        TheOptEinstellungen() = COptEinstellungen();
        m_Frame.show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow* rahmen : m_Frame.MdiArea()->subWindowList()) delete rahmen;
        CProgModus::SetLightModus(false);
        SetLandKz("");
        m_Umfeld.manager->CloseAllDocuments();
    }

    // Opens the window by its command; its sheet.
    CGewichtungPropSheet* Oeffnen()
    {
        EXPECT_TRUE(m_Frame.OnBefehl(kBefehlGewichtung));
        QApplication::processEvents();
        auto* rahmen = qobject_cast<CChildFrameGewichtung*>(m_Frame.MdiArea()->activeSubWindow());
        if (rahmen == nullptr) return nullptr;
        auto* form = rahmen->findChild<CGewichtungForm*>();
        return form != nullptr ? form->Sheet() : nullptr;
    }

    static CGewichtSeite* Zeigen(CGewichtungPropSheet& sheet, std::string_view klasse)
    {
        CGewichtSeite* seite = sheet.Seite(klasse);
        if (seite != nullptr) sheet.Seiten().setCurrentWidget(seite);
        return seite;
    }

    [[nodiscard]] int Fenster() const { return static_cast<int>(m_Frame.MdiArea()->subWindowList().size()); }

    CVorlagenTestUmfeld m_Umfeld{"gewichtung_ui", nullptr};
    CHDoc* m_pDoc = nullptr;
    CFensterModuleGeladen m_AppUi;  // the windows' commands
    CMainFrame m_Frame{*m_Umfeld.app};
};

TEST_F(GewichtungFensterTest, ApplyWritesTheMovedSliderAndCancelLeavesTheText)
{
    // A level outside the digits on a page never shown stays as it is.
    TheOptEinstellungen().m_strGewichte[0] = '7';
    CGewichtungPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    QMdiSubWindow* rahmen = m_Frame.MdiArea()->activeSubWindow();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Gewichtung"));
    EXPECT_EQ(rahmen->pos(), QPoint(100, 100));
    // The window stays in place and grows until every tab is in sight.
    EXPECT_GT(rahmen->width(), 550);
    const auto* reiter = sheet->Seiten().findChild<QTabBar*>();
    ASSERT_NE(reiter, nullptr);
    EXPECT_LE(reiter->sizeHint().width(), sheet->Seiten().width());
    ASSERT_EQ(sheet->Seiten().count(), 9);
    EXPECT_EQ(sheet->Seiten().tabText(0), QStringLiteral("Lehrer"));
    EXPECT_EQ(sheet->Seiten().tabText(3), QStringLiteral("Fächer"));
    EXPECT_EQ(sheet->Seiten().tabText(8), QStringLiteral("Analyse"));
    EXPECT_EQ(sheet->Knopf(CGewichtungPropSheet::kUebernehmen)->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(sheet->Knopf(CGewichtungPropSheet::kAbbrechen)->text(), QStringLiteral("Abbrechen"));
    // The button's whole sheet lies inside the window.
    const QPushButton* ok = sheet->Knopf(CGewichtungPropSheet::kOk);
    EXPECT_TRUE(rahmen->rect().contains(ok->mapTo(rahmen, QPoint(ok->width(), ok->height()))));

    // The command again activates the one window.
    EXPECT_EQ(Oeffnen(), sheet);
    EXPECT_EQ(Fenster(), 1);

    CGewichtSeite* lehrer = Zeigen(*sheet, "CGewLehrer");
    ASSERT_NE(lehrer, nullptr);
    QSlider* regler = lehrer->Regler(21);
    ASSERT_NE(regler, nullptr);
    EXPECT_EQ(regler->value(), 1);
    EXPECT_EQ(regler->maximum(), 5);
    regler->setValue(4);
    m_pDoc->SetModifiedFlag(false);
    sheet->Knopf(CGewichtungPropSheet::kUebernehmen)->click();
    const std::string& text = TheOptEinstellungen().m_strGewichte;
    EXPECT_EQ(text[21], '4');
    EXPECT_EQ(text[0], '7');
    EXPECT_EQ(text[37], '1');
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(TheOptimierung().m_Gewichte.m_aW[21], 32);

    // Applying without a change still marks the document.
    m_pDoc->SetModifiedFlag(false);
    sheet->Knopf(CGewichtungPropSheet::kUebernehmen)->click();
    EXPECT_TRUE(m_pDoc->IsModified());

    regler->setValue(2);
    sheet->Knopf(CGewichtungPropSheet::kAbbrechen)->click();
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), 0);
    EXPECT_EQ(TheOptEinstellungen().m_strGewichte[21], '4');
    EXPECT_FALSE(TheGewichtungFenster().IsOpen());

    // OK applies and closes.
    sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    Zeigen(*sheet, "CGewLehrer")->Regler(23)->setValue(5);
    sheet->Knopf(CGewichtungPropSheet::kOk)->click();
    QApplication::processEvents();
    EXPECT_EQ(TheOptEinstellungen().m_strGewichte[23], '5');
    EXPECT_EQ(Fenster(), 0);
}

TEST_F(GewichtungFensterTest, LightModeHidesTheSubjectPageOutsideFinlandAndKeepsHiddenLevels)
{
    CProgModus::SetLightModus(true);
    SetLandKz("AT");
    TheOptEinstellungen().m_strGewichte[26] = '9';
    TheOptEinstellungen().m_strGewichte[11] = '4';
    CGewichtungPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->Seiten().count(), 8);
    EXPECT_EQ(sheet->Seite("CGewFach"), nullptr);
    for (int i = 0; i < sheet->Seiten().count(); ++i) EXPECT_NE(sheet->Seiten().tabText(i), QStringLiteral("Fächer"));

    CGewichtSeite* lehrer = Zeigen(*sheet, "CGewLehrer");
    EXPECT_TRUE(lehrer->Regler(21)->isVisible());
    EXPECT_FALSE(lehrer->Regler(26)->isVisible());
    EXPECT_FALSE(Zeigen(*sheet, "CGewLehrer2")->Gruppe()->isVisible());
    EXPECT_FALSE(Zeigen(*sheet, "CGewHauptfach")->Gruppe()->isVisible());
    ASSERT_TRUE(sheet->Apply());
    EXPECT_EQ(TheOptEinstellungen().m_strGewichte[26], '9');
    EXPECT_EQ(TheOptEinstellungen().m_strGewichte[11], '4');
    sheet->OnCancel();
    QApplication::processEvents();

    SetLandKz("FI");
    sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Seiten().count(), 9);
    ASSERT_NE(sheet->Seite("CGewFach"), nullptr);
    EXPECT_FALSE(Zeigen(*sheet, "CGewFach")->Regler(11)->isVisible());
    EXPECT_TRUE(sheet->Seite("CGewFach")->Regler(13)->isVisible());
}

TEST_F(GewichtungFensterTest, LimitPeriodRefusesWhatLiesOutsideAndTheMaximumIsHeld)
{
    TheOptEinstellungen().m_nGrenzstunde = 6;
    CGewichtungPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    CGewichtSeite* hauptfach = Zeigen(*sheet, "CGewHauptfach");
    ASSERT_NE(hauptfach->Edit(), nullptr);
    EXPECT_EQ(hauptfach->Edit()->text(), QStringLiteral("6"));
    EXPECT_EQ(hauptfach->Gruppe()->title(), QStringLiteral("Gewichtung zur Grenzstunde"));

    struct Fall {
        const char* eingabe;
        bool angenommen;
        int wert;
    };
    for (const Fall& fall : {Fall{"25", false, 6}, Fall{"x", false, 6}, Fall{"-1", false, 6}, Fall{"24", true, 24},
                             Fall{"0", true, 0}}) {
        testenv::Meldungen().Clear();
        Zeigen(*sheet, "CGewLehrer");
        hauptfach->Edit()->setText(QString::fromUtf8(fall.eingabe));
        EXPECT_EQ(sheet->Apply(), fall.angenommen) << fall.eingabe;
        EXPECT_EQ(TheOptEinstellungen().m_nGrenzstunde, fall.wert) << fall.eingabe;
        EXPECT_EQ(testenv::Meldungen().boxes.size(), fall.angenommen ? 0U : 1U) << fall.eingabe;
        // A refusal shows the page with the edit.
        if (!fall.angenommen) {
            EXPECT_EQ(sheet->Seiten().currentWidget(), hauptfach);
        }
    }
    testenv::Meldungen().Clear();
    hauptfach->Edit()->setText(QStringLiteral("25"));
    sheet->Apply();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Geben Sie eine ganze Zahl zwischen 0 und 24 ein."), std::string::npos);
    hauptfach->Edit()->setText(QStringLiteral("3"));

    // The maximum of the last morning period is held within two digits.
    CGewichtSeite* lehrer2 = Zeigen(*sheet, "CGewLehrer2");
    ASSERT_NE(lehrer2->Edit(), nullptr);
    for (const Fall& fall : {Fall{"150", true, 99}, Fall{"99", true, 99}, Fall{"7", true, 7}, Fall{"-3", true, 0},
                             Fall{"abc", false, 0}}) {
        lehrer2->Edit()->setText(QString::fromUtf8(fall.eingabe));
        EXPECT_EQ(sheet->Apply(), fall.angenommen) << fall.eingabe;
        EXPECT_EQ(TheOptEinstellungen().m_nMaxLetzteVormittag, fall.wert) << fall.eingabe;
        if (fall.angenommen) {
            EXPECT_EQ(lehrer2->Edit()->text(), QString::number(fall.wert));
        }
    }
}

TEST_F(GewichtungFensterTest, HelpNamesTheControlOrThePage)
{
    CGewichtungPropSheet* sheet = Oeffnen();
    ASSERT_NE(sheet, nullptr);
    QSlider* regler = Zeigen(*sheet, "CGewLehrer")->Regler(21);
    regler->setFocus();
    QTest::keyClick(regler, Qt::Key_F1);
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 0x20000 + 16066);
    // The time-request page answers with its own context for every control.
    QSlider* zeit = Zeigen(*sheet, "CGewZeit")->Regler(22);
    zeit->setFocus();
    QTest::keyClick(zeit, Qt::Key_F1);
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 0x20000 + 4053);
    // Both teacher pages show the help of the first.
    Zeigen(*sheet, "CGewLehrer2");
    sheet->Knopf(CGewichtungPropSheet::kHilfe)->click();
    EXPECT_EQ(TheDaten().m_nHilfeKontext, 0x20000 + 4048);
}

}  // namespace
