// The set-up wizard's dialog offscreen: a task walked with Next, the pending
// time grid applied on finishing and dropped by the close box, and elements
// typed into a name page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include "base/ui/qttext.h"
#include "grid/ui/vsflexgridex.h"
#include "model/daten.h"
#include "model/zeitraster.h"
#include "settings/ui/assistent.h"
#include "settings/ui/assistseitenui.h"
#include "support/fixture.h"
#include "support/testenv.h"

namespace {

class AssistentFensterTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20250901, 20260630);
        TheDaten().m_nAssistentEnde = 0;
        m_pDialog = std::make_unique<CAssistent>(nullptr);
        m_pDialog->show();
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TheDaten().m_nAssistentEnde = 1;
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    CAssistZeitrasterPage& ZeitrasterSeite() const
    {
        return static_cast<CAssistZeitrasterPage&>(*m_pDialog->Seite(EAssistSeite::Zeitraster));
    }

    std::unique_ptr<CAssistent> m_pDialog;
};

TEST_F(AssistentFensterTest, TheSchoolYearTaskWalksItsPagesAndAppliesTheGridWhenLeft)
{
    EXPECT_EQ(m_pDialog->Tabs()->count(), 12);
    EXPECT_FALSE(m_pDialog->Taste(18285)->isEnabled());
    EXPECT_EQ(m_pDialog->windowTitle(), QStringLiteral("kv-Horix Eingabeassistent"));

    QTest::mouseClick(m_pDialog->Taste(18286), Qt::LeftButton);
    EXPECT_EQ(m_pDialog->Tabs()->count(), 3);
    EXPECT_EQ(m_pDialog->Tabs()->currentWidget(), m_pDialog->Seite(EAssistSeite::Datum));
    EXPECT_EQ(m_pDialog->windowTitle(), QStringLiteral("Festlegen des Schuljahres und der Unterrichtszeiten"));
    EXPECT_TRUE(m_pDialog->Taste(18285)->isEnabled());

    QTest::mouseClick(m_pDialog->Taste(18286), Qt::LeftButton);
    ZeitrasterSeite().m_pTage->setCurrentText(QStringLiteral("6"));
    EXPECT_EQ(TheZeitraster().m_nTage, 5);
    QTest::mouseClick(m_pDialog->Taste(18286), Qt::LeftButton);
    EXPECT_EQ(TheZeitraster().m_nTage, 6);
    EXPECT_EQ(m_pDialog->Tabs()->count(), 12);
    EXPECT_EQ(m_pDialog->Folge().m_eAufgabe, EAssistAufgabe::Stammdaten);
    EXPECT_FALSE(m_pDialog->Taste(18342)->isEnabled());
}

TEST_F(AssistentFensterTest, FinishAppliesThePendingGridTheCloseBoxDropsIt)
{
    m_pDialog->Tabs()->setCurrentWidget(m_pDialog->Seite(EAssistSeite::Zeitraster));
    ZeitrasterSeite().m_pPerioden->setCurrentText(QStringLiteral("8"));
    m_pDialog->reject();
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 6);

    m_pDialog->show();
    ZeitrasterSeite().m_pPerioden->setCurrentText(QStringLiteral("8"));
    QTest::mouseClick(m_pDialog->Taste(1), Qt::LeftButton);
    EXPECT_EQ(TheZeitraster().m_nStundenProTag, 8);
    EXPECT_FALSE(m_pDialog->isVisible());
}

TEST_F(AssistentFensterTest, ANamePageCreatesOnReturnInTheLongNameAndRefusesSpecialCharacters)
{
    m_pDialog->Tabs()->setCurrentWidget(m_pDialog->Seite(EAssistSeite::Raeume));
    auto& seite = static_cast<CAssistNamePage&>(*m_pDialog->Seite(EAssistSeite::Raeume));
    const int zeilen = seite.m_pGrid->GetRows();
    QTest::keyClicks(seite.m_pKurz, QStringLiteral("R.9"));
    EXPECT_EQ(seite.m_pKurz->text(), QStringLiteral("R9"));
    EXPECT_EQ(testenv::Meldungen().boxes.back().text, "Verwenden Sie keine Sonderzeichen.");
    QTest::keyClick(seite.m_pKurz, Qt::Key_Return);
    EXPECT_EQ(seite.m_pGrid->GetRows(), zeilen);
    QTest::keyClicks(seite.m_pLang, QStringLiteral("Raum neun"));
    QTest::keyClick(seite.m_pLang, Qt::Key_Return);
    ASSERT_EQ(seite.m_pGrid->GetRows(), zeilen + 1);
    EXPECT_EQ(seite.m_pGrid->GetTextMatrix(zeilen, 0), "R9");
    EXPECT_EQ(seite.m_pGrid->GetTextMatrix(zeilen, 1), "Raum neun");
    EXPECT_TRUE(seite.m_pKurz->text().isEmpty());

    // Typed names are created when the page is left, not on finishing.
    QTest::keyClicks(seite.m_pKurz, QStringLiteral("R10"));
    QTest::keyClicks(seite.m_pLang, QStringLiteral("Raum zehn"));
    m_pDialog->Tabs()->setCurrentWidget(m_pDialog->Seite(EAssistSeite::Klassen));
    EXPECT_EQ(seite.m_pGrid->GetRows(), zeilen + 2);
}

// A long name typed on the subjects page stands whole in its column, as
// does the column's heading.
TEST_F(AssistentFensterTest, ANamePageShowsTheLongNamesWhole)
{
    m_pDialog->Tabs()->setCurrentWidget(m_pDialog->Seite(EAssistSeite::Faecher));
    auto& seite = static_cast<CAssistNamePage&>(*m_pDialog->Seite(EAssistSeite::Faecher));
    QTest::keyClicks(seite.m_pKurz, QStringLiteral("MA2"));
    QTest::keyClicks(seite.m_pLang, QStringLiteral("Mathematik"));
    QTest::keyClick(seite.m_pLang, Qt::Key_Return);
    const int zeile = seite.m_pGrid->GetRows() - 1;
    ASSERT_EQ(seite.m_pGrid->GetTextMatrix(zeile, 1), "Mathematik");
    const QTableView& tabelle = seite.m_pGrid->Tabelle();
    for (const int z : {0, zeile}) {
        const QString text = QtText(seite.m_pGrid->GetTextMatrix(z, 1));
        // The cell's text with the margins the view leaves on either side.
        const int breite = tabelle.fontMetrics().horizontalAdvance(text) + 2 * tabelle.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
        EXPECT_GE(tabelle.columnWidth(1), breite) << text.toStdString() << " is cut";
    }
}

// Every tab of the page set stands whole in the bar, without scroll
// arrows; only where the dialog could not hold them within the screen's
// width does the bar scroll (the offscreen screen is 800 pixels wide, too
// narrow for the lesson task's five tabs; a desktop's holds them).
TEST_F(AssistentFensterTest, TheTabBarHoldsEveryTabWhole)
{
    const auto ganz = [this](const char* schritt) {
        QApplication::processEvents();
        const QTabBar& leiste = *m_pDialog->Tabs()->tabBar();
        int summe = 0;
        for (int i = 0; i < leiste.count(); ++i) summe += leiste.tabRect(i).width();
        bool pfeile = false;
        for (const QToolButton* pfeil : leiste.findChildren<QToolButton*>()) pfeile = pfeile || pfeil->isVisible();
        const int noetig = m_pDialog->width() - leiste.width() + summe;
        if (pfeile) {
            EXPECT_GT(noetig, m_pDialog->screen()->availableGeometry().width()) << schritt << ": the bar scrolls";
        } else {
            EXPECT_GE(leiste.width(), summe) << schritt;
        }
    };
    ganz("all pages");
    // The lesson task's pages have the longest titles.
    auto* start = static_cast<CAssistStartPage*>(m_pDialog->Seite(EAssistSeite::Start));
    start->m_apAufgaben[static_cast<std::size_t>(EAssistAufgabe::Unterricht)]->click();
    QTest::mouseClick(m_pDialog->Taste(18286), Qt::LeftButton);
    ASSERT_EQ(m_pDialog->Tabs()->currentWidget(), m_pDialog->Seite(EAssistSeite::UntFaecher));
    ganz("lessons");
}

}  // namespace
