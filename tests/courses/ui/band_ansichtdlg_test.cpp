// The band view's settings dialog: the sort entries with their values, the
// entry of an unknown value, and what OK and Cancel leave in its values.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "courses/ui/band_ansichtdlg.h"

namespace {

TEST(BandAnsichtDlg, TheSortEntriesCarryTheirValuesAndAnUnknownValueSelectsTheSecond)
{
    CBandAnsichtDlg dlg(0x100, 1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("16259"))->text(), QStringLiteral("Band&sortierung"));
    EXPECT_EQ(dlg.findChild<QGroupBox*>(QStringLiteral("16516"))->title(), QStringLiteral("Detailansicht"));
    QComboBox& sort = *dlg.Sortierung();
    ASSERT_EQ(sort.count(), 4);
    const QStringList texte{sort.itemText(0), sort.itemText(1), sort.itemText(2), sort.itemText(3)};
    EXPECT_EQ(texte, (QStringList{QStringLiteral("keine"), QStringLiteral("Stunden absteigend"),
                                  QStringLiteral("Stunden aufsteigend"), QStringLiteral("Bandname")}));
    EXPECT_EQ(sort.currentIndex(), 2);
    EXPECT_TRUE(dlg.Detail(1)->isChecked());
    EXPECT_EQ(dlg.Detail(2)->text(), QStringLiteral("Studenten ohne Kurs im Band"));

    struct Fall {
        int wert;
        int eintrag;
    };
    for (const Fall& fall : {Fall{0, 0}, Fall{0x200, 1}, Fall{0x400, 3}, Fall{0x300, 1}, Fall{-1, 1}}) {
        CBandAnsichtDlg anderer(fall.wert, 0);
        EXPECT_EQ(anderer.Sortierung()->currentIndex(), fall.eintrag) << fall.wert;
    }
}

TEST(BandAnsichtDlg, OkTakesTheChoicesAndCancelKeepsTheValues)
{
    CBandAnsichtDlg ok(0x300, 0);
    ok.Sortierung()->setCurrentIndex(3);
    ok.Detail(2)->setChecked(true);
    ok.accept();
    EXPECT_EQ(ok.result(), QDialog::Accepted);
    EXPECT_EQ(ok.m_nSortierung, 0x400);
    EXPECT_EQ(ok.m_nDetail, 2);

    CBandAnsichtDlg abbrechen(0x200, 1);
    abbrechen.Sortierung()->setCurrentIndex(0);
    abbrechen.Detail(0)->setChecked(true);
    abbrechen.reject();
    EXPECT_EQ(abbrechen.m_nSortierung, 0x200);
    EXPECT_EQ(abbrechen.m_nDetail, 1);
}

}  // namespace
