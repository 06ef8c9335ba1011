// The absence entry of the element absence calendar, driven like a user:
// the labels name the element and the days, the reason list offers every
// reason, OK makes one absence, Cancel none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/datumtext.h"
#include "calendar/absenztag.h"
#include "grid/ui/elementcombos.h"
#include "model/absenzgrund.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/tavero.h"
#include "substitution/ui/dlgabskalender.h"
#include "support/testenv.h"
#include "substitution/kalenderschule.h"

namespace {

class DlgAbsKalenderTest : public KalenderSchulTest {
protected:
    void SetUp() override
    {
        KalenderSchulTest::SetUp();
        krank = static_cast<CAbsenzGrund*>(fixture::NeuesElement('W', "KR", "Krankheit"));
        fixture::NeuesElement('W', "DI", "Dienst");
        vorlage.m_pElement = m_Schule.maier;
        vorlage.m_Von = testenv::Datum(20250303);
        vorlage.m_Bis = testenv::Datum(20250305);
    }
    void TearDown() override
    {
        TheVtrEinstellungen().m_nOptionen = 0;
        KalenderSchulTest::TearDown();
    }
    CAbsenzGrund* krank = nullptr;
    CAbsenz vorlage;
};

TEST_F(DlgAbsKalenderTest, OkCreatesOneAbsenceWithTheChosenReasonAndText)
{
    const std::size_t vorher = TheTavero().GetAbsenzen().size();
    CDlgAbsKalender dialog;
    dialog.SetVorlage(&vorlage);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), "Absenz");
    EXPECT_EQ(dialog.m_pElement->text(), "Maier");
    EXPECT_EQ(dialog.m_pZeitraum->text().toStdString(), DateRangeText(vorlage.m_Von, vorlage.m_Bis, 0));
    // A blank first line, then the reasons with their long names.
    ASSERT_EQ(dialog.m_pGrund->count(), 3);
    EXPECT_EQ(dialog.m_pGrund->itemText(0), " ");
    EXPECT_EQ(dialog.m_pGrund->itemText(1), "KR // Krankheit");

    dialog.m_pGrund->setCurrentIndex(1);
    dialog.OnCloseupGrund();
    EXPECT_EQ(vorlage.m_pGrund, krank);
    dialog.m_pText->setText("Kur");
    dialog.m_pOk->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(TheTavero().GetAbsenzen().size(), vorher + 1);
    CAbsenz* absenz = dialog.m_pErstellt;
    ASSERT_NE(absenz, nullptr);
    EXPECT_EQ(absenz->m_pElement, m_Schule.maier);
    EXPECT_EQ(absenz->m_pGrund, krank);
    EXPECT_EQ(absenz->m_strText, "Kur");
    ASSERT_EQ(absenz->GetTage().size(), 3U);
    for (const auto& tag : absenz->GetTage()) {
        EXPECT_EQ(tag->m_nErsteStunde, 1);
        EXPECT_EQ(tag->m_nLetzteStunde, 8);
    }
    EXPECT_NE(TheVtrEinstellungen().m_nOptionen & CTavero::kAbsenzenNeuFuellen, 0);

    // The blank line takes the reason away again.
    CDlgAbsKalender zweiter;
    zweiter.SetVorlage(&vorlage);
    zweiter.OnInitDialog();
    zweiter.m_pGrund->setCurrentIndex(0);
    zweiter.OnCloseupGrund();
    EXPECT_EQ(vorlage.m_pGrund, nullptr);
}

TEST_F(DlgAbsKalenderTest, CancelCreatesNothing)
{
    const std::size_t vorher = TheTavero().GetAbsenzen().size();
    CDlgAbsKalender dialog;
    dialog.SetVorlage(&vorlage);
    dialog.m_strText = "vorbelegt";
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.m_pText->text(), "vorbelegt");
    dialog.m_pAbbrechen->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(TheTavero().GetAbsenzen().size(), vorher);
    EXPECT_EQ(dialog.m_pErstellt, nullptr);
}

}  // namespace
