// The range page as the timetable print choice opens it: the rows and
// dates reach the format only through a valid OK, a refused store keeps
// the dialog open, and substitution-planning mode offers no quick choices.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "document/hdocumgebung.h"
#include "grid/ui/kurzedits.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "timetable/stp.h"
#include "timetable/ui/einstwahlbereich.h"
#include "timetable/ui/stpdruckauswahldlg.h"

namespace {

class EinstWahlVertretung final : public IHDocUmgebung {
public:
    [[nodiscard]] bool IsVertretungsModus() const override { return true; }
};

class EinstWahlTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240902, 20250627);
        m_Stp.m_nErstePeriode = 1;
        m_Stp.m_nLetztePeriode = 4;
        m_Stp.m_nErsteWochenStunde = 1;
        m_Stp.m_nLetzteWochenStunde = 10;
        m_Stp.m_nVonTag = TheSchuljahrTag(0);
        m_Stp.m_nBisTag = m_Stp.m_nVonTag + 6;
    }
    void TearDown() override
    {
        testenv::SetSchuljahr(0, 0);
        SchulTest::TearDown();
    }
    // A day of the school year, counted from its first day.
    static int TheSchuljahrTag(int n);

    CStp m_Stp{'K', 10};
};

int EinstWahlTest::TheSchuljahrTag(int n)
{
    int erster = 0;
    int letzter = 0;
    int ersteWoche = 0;
    int letzteWoche = 0;
    CStp stp;
    stp.GetRangeBounds(erster, letzter, ersteWoche, letzteWoche, 1);
    return erster + n;
}

TEST_F(EinstWahlTest, PrintChoiceOpensTheRangeAndOkStoresIntoTheFormat)
{
    CStpDruckAuswahlDlg druck;
    druck.m_pStp = &m_Stp;
    ASSERT_TRUE(druck.Knopf(CStpDruckAuswahlDlg::kIdBereich)->isEnabled());
    int gesehen = 0;
    QTimer::singleShot(0, [&gesehen, this] {
        auto* bereich = qobject_cast<CEinstWahlBereich*>(QApplication::activeModalWidget());
        ASSERT_NE(bereich, nullptr);
        ++gesehen;
        EXPECT_EQ(bereich->windowTitle(), "Auswahl Wochenstd. (Bereich)");
        EXPECT_FALSE(bereich->Schnell(CEinstWahlWerte::kEinTag).isEnabled());  // not an overview
        EXPECT_TRUE(bereich->Schnell(CEinstWahlWerte::kWoche).isChecked());
        EXPECT_FALSE(bereich->TagInfo(false, 0).text().isEmpty());
        bereich->Datum(false).setDate(bereich->Datum(false).date().addDays(14));  // the to date follows
        bereich->Bis1().setText(bereich->Von1().text());
        bereich->OkKnopf().click();
        EXPECT_FALSE(bereich->isVisible());
    });
    druck.Knopf(CStpDruckAuswahlDlg::kIdBereich)->click();
    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(m_Stp.m_nLetztePeriode, 1);
    EXPECT_EQ(m_Stp.m_nVonTag, TheSchuljahrTag(14));
    EXPECT_EQ(m_Stp.m_nBisTag, TheSchuljahrTag(20));
}

TEST_F(EinstWahlTest, RowsOutOfOrderKeepTheDialogOpenAndCancelChangesNothing)
{
    CEinstWahlBereich bereich(&m_Stp);
    bereich.show();
    // Periods 4 to 1.
    const QString von = bereich.Von1().text();
    bereich.Von1().setText(bereich.Bis1().text());
    bereich.Bis1().setText(von);
    bereich.OkKnopf().click();
    EXPECT_TRUE(bereich.isVisible());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text.rfind("Von-Wert höher als Bis-Wert\n", 0), 0U);
    bereich.reject();
    EXPECT_EQ(m_Stp.m_nErstePeriode, 1);
    EXPECT_EQ(m_Stp.m_nLetztePeriode, 4);
}

TEST_F(EinstWahlTest, SubstitutionPlanningShowsNoQuickChoicesAndNoDates)
{
    EinstWahlVertretung vertretung;
    IHDocUmgebung* vorher = SetHDocUmgebung(&vertretung);
    {
        CEinstWahlBereich bereich(&m_Stp);
        bereich.show();
        for (const int schnell : {CEinstWahlWerte::kSchuljahr, CEinstWahlWerte::kWoche, CEinstWahlWerte::kPeriode,
                                  CEinstWahlWerte::kEinTag}) {
            EXPECT_TRUE(bereich.Schnell(schnell).isHidden()) << schnell;
        }
        EXPECT_TRUE(bereich.Datum(false).isHidden());
        EXPECT_TRUE(bereich.Datum(true).isHidden());
        bereich.OkKnopf().click();
        EXPECT_FALSE(bereich.isVisible());
    }
    SetHDocUmgebung(vorher);
}

}  // namespace
