// The settings dialog of the course optimisation over the stored settings,
// and the progress window running the engine on a small school.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "courses/kursoptschule.h"
#include "courses/ui/kursoptlauf_einstdlg.h"
#include "courses/ui/kursoptlauf_fortschrittdlg.h"
#include "document/hdoc.h"
#include "model/kursplanung.h"

namespace {

class KursOptDlgTest : public KursOptSchulTest {
protected:
    void SetUp() override
    {
        KursOptSchulTest::SetUp();
        m_Vorher = TheKursPlanung().m_aOptimierung;
        m_PlanungVorher = TheKursPlanung().m_aPlanung;
        TheKursPlanung().m_aOptimierung = {1, 0, 80, 0, 0, 2, 0, 5, 0, 0};
        TheKursPlanung().m_aPlanung[0] = 1;
        TheKursPlanung().m_aPlanung[4] = 50;
        TheKursPlanung().m_aPlanung[5] = 40;
    }
    void TearDown() override
    {
        TheKursPlanung().m_aOptimierung = m_Vorher;
        TheKursPlanung().m_aPlanung = m_PlanungVorher;
        KursOptSchulTest::TearDown();
    }
    std::array<int, 10> m_Vorher{};
    std::array<int, 7> m_PlanungVorher{};
};

TEST_F(KursOptDlgTest, TheDialogShowsTheSettingsAndOkWithoutChangeKeepsTheDocumentUnmodified)
{
    CHDoc doc;
    CKursOptEinstDlg dlg(TheKursPlanung());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Standard-Optimierung"));
    EXPECT_EQ(dlg.Art()->count(), 4);
    EXPECT_EQ(dlg.Art()->itemText(0), QStringLiteral("Ähnliche Bänder bilden"));
    EXPECT_EQ(dlg.Art()->currentIndex(), 1);
    EXPECT_EQ(dlg.Schritte()->value(), 2);
    EXPECT_EQ(dlg.Schritte()->minimum(), 1);
    EXPECT_EQ(dlg.Schritte()->maximum(), 9);
    EXPECT_EQ(dlg.MaxGesamt()->value(), 999);
    EXPECT_EQ(dlg.MaxBand()->value(), 5);
    // The total is open only while students may collide.
    EXPECT_FALSE(dlg.MaxGesamt()->isEnabled());
    dlg.Kollision()->setChecked(true);
    EXPECT_TRUE(dlg.MaxGesamt()->isEnabled());
    dlg.Kollision()->setChecked(false);
    EXPECT_EQ(dlg.Slider(0)->maximum(), 99);
    EXPECT_EQ(dlg.SliderWert(0)->text(), QStringLiteral("80"));
    EXPECT_EQ(dlg.SliderWert(2)->text(), QStringLiteral("40"));

    dlg.accept();
    EXPECT_FALSE(dlg.Geaendert());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(TheKursPlanung().m_aOptimierung[6], 0);
}

TEST_F(KursOptDlgTest, MovedSlidersWriteTheirLabelsAndOkStoresTheChangeButNotTheBandsPerGrade)
{
    CHDoc doc;
    CKursOptEinstDlg dlg(TheKursPlanung());
    dlg.Slider(3)->setValue(99);
    EXPECT_EQ(dlg.SliderWert(3)->text(), QStringLiteral("99"));
    dlg.Slider(1)->setValue(0);
    EXPECT_EQ(dlg.SliderWert(1)->text(), QStringLiteral("0"));
    dlg.Schritte()->setValue(10);  // beyond the range
    dlg.JeJahrgang()->setChecked(true);
    dlg.accept();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(TheKursPlanung().m_aOptimierung, (std::array<int, 10>{1, 0, 80, 99, 0, 9, 0, 5, 0, 0}));
    EXPECT_EQ(TheKursPlanung().m_aPlanung[4], 0);
    EXPECT_TRUE(dlg.Werte().FuerLauf().m_bBaenderJeJahrgang);
    // Opened again, the choice of bands per grade starts cleared.
    CKursOptEinstDlg wieder(TheKursPlanung());
    EXPECT_FALSE(wieder.JeJahrgang()->isChecked());
}

TEST_F(KursOptDlgTest, TheProgressWindowRunsTheEngineAndEnablesCloseOnlyAtTheEnd)
{
    DeutschUndMathe(4);
    int posts = 0;
    CKursOptFortschrittDlg fenster(TheKursPlanung(), [&posts](int, std::uint32_t) { ++posts; });
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Kursoptimierung"));
    EXPECT_EQ(fenster.Status()->text(), QStringLiteral("Optimierung läuft..."));
    m_Einst.m_nSchritte = 2;
    m_Einst.m_nArt = 1;
    ASSERT_TRUE(fenster.Starten(m_Einst));
    EXPECT_FALSE(fenster.SchliessenKnopf()->isEnabled());
    EXPECT_TRUE(TheKursPlanung().m_OptLauf.m_bLaeuft);
    // Closing is refused while the run goes on.
    fenster.reject();
    EXPECT_FALSE(testenv::Meldungen().boxes.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.IsBeendet(); }, 10000));
    EXPECT_EQ(fenster.Status()->text(), QStringLiteral(" Optimierung wurde beendet "));
    EXPECT_TRUE(fenster.IsFertig());
    EXPECT_TRUE(fenster.SchliessenKnopf()->isEnabled());
    EXPECT_FALSE(fenster.AbbrechenKnopf()->isEnabled());
    EXPECT_FALSE(fenster.Feld(CKursOptFortschrittDlg::kSchrittId)->text().isEmpty());
    EXPECT_FALSE(TheKursPlanung().m_OptLauf.m_bLaeuft);
    EXPECT_EQ(posts, 2);
}

TEST_F(KursOptDlgTest, CancelShowsItsTextsAndCannotBePressedTwice)
{
    DeutschUndMathe(4);
    CKursOptFortschrittDlg fenster(TheKursPlanung(), {});
    m_Einst.m_nSchritte = 3;
    ASSERT_TRUE(fenster.Starten(m_Einst));
    QTest::mouseClick(fenster.AbbrechenKnopf(), Qt::LeftButton);
    EXPECT_EQ(fenster.Status()->text(), QStringLiteral("Optimierung wird abgebrochen..."));
    EXPECT_FALSE(fenster.AbbrechenKnopf()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.IsBeendet(); }, 10000));
    EXPECT_EQ(fenster.Status()->text(), QStringLiteral(" Optimierung wurde abgebrochen "));
    EXPECT_FALSE(fenster.IsFertig());
}

TEST_F(KursOptDlgTest, ARunWithoutChoicesListsItsReasonAndEndsAsFinished)
{
    CKursOptFortschrittDlg fenster(TheKursPlanung(), {});
    ASSERT_TRUE(fenster.Starten(m_Einst));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.IsBeendet(); }, 10000));
    ASSERT_EQ(fenster.Liste()->count(), 1);
    EXPECT_EQ(fenster.Liste()->item(0)->text(), QStringLiteral("Es gibt keine Kurswahlen für diese Optimierung."));
    EXPECT_EQ(fenster.Status()->text(), QStringLiteral(" Optimierung wurde beendet "));
}

}  // namespace
