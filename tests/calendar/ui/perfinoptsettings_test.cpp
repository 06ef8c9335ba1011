// The distribution settings sheet of the year-period planning and the list
// of course choices its checks could not serve, driven offscreen.

#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "calendar/fensterperfin.h"
#include "calendar/perfindiagitem.h"
#include "calendar/ui/perfindiagview.h"
#include "calendar/ui/perfinoptsettingsps.h"
#include "grid/ui/vsflexgrid.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"
#include "support/fixture.h"
#include "support/untlisteschule.h"

namespace {

class PerFinSheetTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        ThePerFin(0).Reset();
    }
    void TearDown() override
    {
        ThePerFin(0).Reset();
        SchulTest::TearDown();
    }

    template <class T>
    static T* Control(QWidget& eltern, int nummer)
    {
        return eltern.findChild<T*>(QString::number(nummer));
    }

    CFensterPerFin& m_Jahr = ThePerFin(0);
};

}  // namespace

TEST_F(PerFinSheetTest, PagesTextsAndTheTeachersOwnEntries)
{
    CPerFinOptSettingsPS sheet(m_Jahr, "Optimierung");
    QTabWidget& seiten = *sheet.Seiten();
    ASSERT_EQ(seiten.count(), 3);  // no students: no students' page
    EXPECT_EQ(seiten.tabText(0), "Lehrer");
    EXPECT_EQ(seiten.tabText(1), "Klassen");
    EXPECT_EQ(seiten.tabText(2), "Räume");
    EXPECT_EQ(sheet.Ok()->text(), "Ok");
    EXPECT_EQ(sheet.Uebernehmen()->text(), "Übernehmen");
    CPerFinOptSettingsPP& lehrer = *sheet.Seite(0);
    EXPECT_EQ(Control<QGroupBox>(lehrer, CPerFinOptSettingsPP::kMinMax)->title(), "Min/Max berücksichtigten");
    EXPECT_FALSE(Control<QCheckBox>(lehrer, CPerFinOptSettingsPP::kIndividuell)->isHidden());
    EXPECT_TRUE(Control<QCheckBox>(*sheet.Seite(1), CPerFinOptSettingsPP::kIndividuell)->isHidden());
    EXPECT_EQ(Control<QSlider>(lehrer, CPerFinOptSettingsPP::kSoll)->maximum(), 5);
    EXPECT_EQ(Control<QLineEdit>(lehrer, CPerFinOptSettingsPP::kWertKorrektur), nullptr);
    // No settings of the kind yet: Apply is offered at once.
    EXPECT_TRUE(sheet.Uebernehmen()->isEnabled());

    fixture::NeuesElement('T', "Anna");
    CPerFinOptSettingsPS mitStudenten(m_Jahr, "Optimierung");
    ASSERT_EQ(mitStudenten.Seiten()->count(), 4);
    EXPECT_EQ(mitStudenten.Seiten()->tabText(3), "Studenten");
}

TEST_F(PerFinSheetTest, ApplyStoresTheCurrentPageOkEveryPage)
{
    CPerFinOptSettings vorher;
    vorher.m_cArt = 'L';
    vorher.m_nMax = 20;
    m_Jahr.SetOptSettings(vorher);
    CPerFinOptSettingsPS sheet(m_Jahr, "Optimierung");
    CPerFinOptSettingsPP& lehrer = *sheet.Seite(0);
    EXPECT_EQ(Control<QLineEdit>(lehrer, CPerFinOptSettingsPP::kMax)->text(), "20");
    EXPECT_FALSE(sheet.Uebernehmen()->isEnabled());  // the copy equals the stored settings

    Control<QSlider>(lehrer, CPerFinOptSettingsPP::kGleichmaessig)->setValue(4);
    QLineEdit* min = Control<QLineEdit>(lehrer, CPerFinOptSettingsPP::kMin);
    min->selectAll();
    QTest::keyClicks(min, "12");
    Control<QCheckBox>(lehrer, CPerFinOptSettingsPP::kIndividuell)->setChecked(true);
    EXPECT_TRUE(sheet.Uebernehmen()->isEnabled());
    EXPECT_EQ(m_Jahr.GetOptSettingsText('L'), "L;0;0;0;20;0");

    QTest::mouseClick(sheet.Uebernehmen(), Qt::LeftButton);
    EXPECT_EQ(m_Jahr.GetOptSettingsText('L'), "L;4;0;12;20;1");
    EXPECT_FALSE(sheet.Uebernehmen()->isEnabled());
    EXPECT_EQ(m_Jahr.GetOptSettings('K', false), nullptr);  // Apply stores the current page only

    sheet.Seiten()->setCurrentIndex(2);
    EXPECT_TRUE(sheet.Uebernehmen()->isEnabled());  // the rooms have no settings yet
    Control<QSlider>(*sheet.Seite(2), CPerFinOptSettingsPP::kSoll)->setValue(5);
    QTest::mouseClick(sheet.Ok(), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(m_Jahr.GetOptSettingsText('K'), "K;0;0;0;0;0");
    EXPECT_EQ(m_Jahr.GetOptSettingsText('R'), "R;0;5;0;0;0");
}

TEST_F(PerFinSheetTest, ValueCorrectionIsShownOnlyForAnExistingText)
{
    CPerFinOptSettings settings;
    settings.m_cArt = 'K';
    m_Jahr.SetOptSettings(settings);
    m_Jahr.GetOptSettings('K', false)->m_strWertKorrektur = "X=V3";
    CPerFinOptSettingsPS sheet(m_Jahr, "Optimierung");
    QLineEdit* text = Control<QLineEdit>(*sheet.Seite(1), CPerFinOptSettingsPP::kWertKorrektur);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "X=V3");
    EXPECT_EQ(Control<QLineEdit>(*sheet.Seite(0), CPerFinOptSettingsPP::kWertKorrektur), nullptr);
}

TEST_F(PerFinSheetTest, DiagnosisListShowsNumberStudentAndAlternatives)
{
    CUnt& a = untlisteschule::Neu(7);
    CUnt& b = untlisteschule::Neu(9);
    auto* anna = static_cast<CStudent*>(fixture::NeuesElement('T', "Anna"));
    CWal& erste = *anna->AddWahl(-1);
    for (CUnt* unt : {&a, &b}) {
        CWalEintrag eintrag;
        eintrag.m_pKurs = unt;
        eintrag.m_pFa = unt == &a ? m_Schule.de : m_Schule.ma;
        erste.m_aEintraege.push_back(eintrag);
    }
    CWal& zweite = *anna->AddWahl(-1);
    auto liste = std::make_unique<CDiagItemList>();
    liste->Add(std::make_unique<CPerFinDiagItem>(anna, &erste));
    liste->Add(std::make_unique<CPerFinDiagItem>(anna, &zweite));

    CPerFinDiagView view(std::move(liste));
    EXPECT_EQ(view.Titel(), "Kurswahlen ohne zugeordnetem Kurs");
    view.FillGrid();
    const CVSFlexGrid& grid = view.Grid();
    ASSERT_EQ(grid.GetRows(), 3);
    ASSERT_EQ(grid.GetCols(), 3);
    EXPECT_EQ(grid.GetTextMatrix(0, 0), "Nr");
    EXPECT_EQ(grid.GetTextMatrix(0, 1), "Stud.");
    EXPECT_EQ(grid.GetTextMatrix(0, 2), "Kurswahlen");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "1");
    EXPECT_EQ(grid.GetTextMatrix(1, 1), "Anna");
    EXPECT_EQ(grid.GetTextMatrix(1, 2), "7/DE,9/MA");
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "2");
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "");
}
