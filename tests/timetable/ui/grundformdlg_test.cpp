#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "base/ui/zeichenfenster.h"
#include "model/zeitraster.h"
#include "timetable/ui/grundformdlg.h"

namespace {

int GeprueftAnzahl(const CGrundformDlg& dialog)
{
    int anzahl = 0;
    for (int i = 0; i < 5; ++i) anzahl += dialog.Knopf(i)->isChecked() ? 1 : 0;
    return anzahl;
}

TEST(GrundformDlgTest, CaptionsAndDescriptionsComeFromTheTextTable)
{
    CGrundformDlg dialog;
    dialog.m_nForm = 10;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), "Stundenplanformate");
    EXPECT_EQ(dialog.Knopf(4)->text(), "Format 30");
    EXPECT_EQ(dialog.Beschreibung(0)->text(), "Einzelstundenplan Tage waagrecht, Stunden senkrecht");
    EXPECT_EQ(dialog.findChild<QGroupBox*>("10034")->title(), QString::fromUtf8("Stundenplan-Übersichtspläne"));
    EXPECT_TRUE(dialog.Knopf(1)->isChecked());
    EXPECT_EQ(GeprueftAnzahl(dialog), 1);
    EXPECT_EQ(dialog.Bild(2)->Label()->Text(), "Woche");
    EXPECT_EQ(dialog.Bild(4)->Label(), nullptr);
}

TEST(GrundformDlgTest, AFormOutsideTheButtonsChecksNoneAndComesBackUnchanged)
{
    CGrundformDlg dialog;
    dialog.m_nForm = 91;
    QTimer::singleShot(0, [&dialog] {
        EXPECT_EQ(GeprueftAnzahl(dialog), 0);
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nForm, 91);
}

TEST(GrundformDlgTest, ClickingAFormLeavesOnlyItsButtonChecked)
{
    CGrundformDlg dialog;
    dialog.m_nForm = 1;
    dialog.OnInitDialog();
    dialog.Knopf(3)->click();
    EXPECT_EQ(dialog.m_nForm, 20);
    EXPECT_TRUE(dialog.Knopf(3)->isChecked());
    EXPECT_EQ(GeprueftAnzahl(dialog), 1);
    // Clicking the checked button again keeps it checked.
    dialog.Knopf(3)->click();
    EXPECT_TRUE(dialog.Knopf(3)->isChecked());
    EXPECT_EQ(dialog.m_nForm, 20);
    // The descriptions survive the refresh.
    EXPECT_EQ(dialog.Beschreibung(3)->text(), "Stunden der Woche senkrecht, Klassen (Lehrer, Räume) waagrecht");
}

TEST(GrundformDlgTest, TheFirstDayNameOnTheOverviewPictureIsCutToNineCharacters)
{
    CZeitraster& raster = TheZeitraster();
    const int vorher = raster.GetErsterWochentag();
    raster.SetErsterWochentag(5);  // the week starts on Thursday
    CGrundformDlg dialog;
    dialog.OnInitDialog();
    raster.SetErsterWochentag(vorher);
    EXPECT_EQ(dialog.Bild(3)->Label()->Text(), "Donnersta");
}

TEST(GrundformDlgTest, HelpTopicsOfButtonsAndPictures)
{
    EXPECT_EQ(CGrundformDlg::HilfeThema(10012), 0x20000 + 10012);
    EXPECT_EQ(CGrundformDlg::HilfeThema(10021), 0x20000 + 10023);
    EXPECT_EQ(CGrundformDlg::HilfeThema(10016), 0x203fb);
}

}  // namespace
