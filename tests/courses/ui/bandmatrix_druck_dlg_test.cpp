// The band matrix's print dialog driven as widgets: the list chosen, the
// course summary of the class, and the details stored per list.

#include "courses/ui/bandmatrix_druck_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "courses/bandmatrix_fenster.h"
#include "courses/kursbestand.h"
#include "courses/kursschule.h"
#include "report/ui/kursdruck_detaildlg.h"

namespace {

class BandDruckDlgTest : public KursSchulTest {
protected:
    void SetUp() override
    {
        KursSchulTest::SetUp();
        TheKursBestand().Clear();
        KursPlanungAnmelden();
        KursUnt(1, {{m_Schule.de, {m_Schule.k1a}, m_Schule.hugo}});
        KursUnt(2, {{m_Schule.ma, {m_Schule.k1a}, m_Schule.hugo}});
        KursUnt(3, {{m_Schule.de, {m_Schule.k2a}, m_Schule.hugo}});
        TheKursBestand().RebuildKurse();
    }
    void TearDown() override
    {
        SetKursPlanungDienste(nullptr);
        TheKursBestand().Clear();
        KursSchulTest::TearDown();
    }
    CKursKopplungFenster m_Fenster;
};

TEST_F(BandDruckDlgTest, ListChoiceSummaryAndDetailsPerList)
{
    m_Fenster.m_nDruckListe = 102;
    CKursBandDruckDlg dialog(m_Fenster, m_Schule.k1a, 0);
    EXPECT_EQ(dialog.GetListe(), 102);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Kurs-Kurs-Matrix");
    EXPECT_EQ(dialog.KurseGruppe().title().toStdString(), "Kurs: 2/2");
    EXPECT_EQ(dialog.Kurse().size(), 2U);
    dialog.Kombi().setCurrentIndex(1);
    EXPECT_EQ(dialog.GetListe(), 101);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Bandkursliste");

    QTimer::singleShot(0, [] {
        auto* d = dynamic_cast<CBelegungslisteDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle().toStdString(), "Bandkursliste");
        d->Zellen().setValue(6);
        d->Statistik().setText("LK");
        d->accept();
    });
    dialog.DetailsKnopf().click();
    EXPECT_EQ(m_Fenster.LoadDruckDetails(101).m_nZellen, 6);
    EXPECT_EQ(m_Fenster.LoadDruckDetails(101).m_strStatistik, "LK");
    EXPECT_EQ(m_Fenster.LoadDruckDetails(102).m_nZellen, 0);

    // The grade offers three courses; the two chosen stay.
    CKursBandDruckDlg jahrgang(m_Fenster, nullptr, 0);
    EXPECT_EQ(jahrgang.KurseGruppe().title().toStdString(), "Kurs: 2/3");
}

TEST_F(BandDruckDlgTest, CourseStudentMatrixDialogKeepsItsSelectionAndHidesDetails)
{
    std::vector<CKursSchluessel> auswahl;
    CSeitenLayout layout;
    CSchrift schrift;
    CKursStudMatrixDruckDlg dialog(auswahl, m_Schule.k1a, 0, layout, schrift);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Kurs-Studenten-Matrix");
    EXPECT_FALSE(dialog.DetailsKnopf().isVisible());
    EXPECT_EQ(dialog.KurseGruppe().title().toStdString(), "Kurs: 2/2");
    ASSERT_EQ(auswahl.size(), 2U);
    // A course no longer offered leaves the selection.
    auswahl.erase(auswahl.begin());
    CKursStudMatrixDruckDlg jahrgang(auswahl, nullptr, 2, layout, schrift);
    EXPECT_EQ(jahrgang.KurseGruppe().title().toStdString(), "Kurs: 0/1");
    EXPECT_TRUE(auswahl.empty());
}

}  // namespace
