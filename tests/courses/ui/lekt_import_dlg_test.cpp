// The kv-Lekt import options: what the dialog shows when it opens and what
// OK and Cancel leave in its values.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "courses/ui/lekt_import_dlg.h"

namespace {

TEST(LektImportDlg, OpensTickedAndEmptyAndOkTakesTheTrimmedGroup)
{
    CLektImportDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Import kv-Lekt Daten"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("10478"))->text(),
              QStringLiteral("Unterricht mit selben Fächern, Klassen und Unterrichtsgruppen löschen"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("10480"))->text(), QStringLiteral("Unterrichtsgruppe"));
    EXPECT_TRUE(dlg.Loeschen()->isChecked());
    EXPECT_TRUE(dlg.Gruppe()->text().isEmpty());

    dlg.Loeschen()->setChecked(false);
    dlg.Gruppe()->setText(QStringLiteral("  LK 1 "));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.m_bLoeschen);
    EXPECT_EQ(dlg.m_strGruppe, "LK 1");

    CLektImportDlg abgebrochen;
    abgebrochen.Loeschen()->setChecked(false);
    abgebrochen.Gruppe()->setText(QStringLiteral("X"));
    abgebrochen.reject();
    EXPECT_TRUE(abgebrochen.m_bLoeschen);
    EXPECT_TRUE(abgebrochen.m_strGruppe.empty());
}

}  // namespace
