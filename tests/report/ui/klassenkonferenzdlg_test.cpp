// The details of the class conference list: the count's range and the
// values taken on OK.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "report/ui/klassenkonferenzdlg.h"
#include "support/testenv.h"

namespace {

TEST(KlassenkonferenzDlg, CountOutsideOneToThousandKeepsTheDialogOpen)
{
    CKlassenkonferenzDlg dlg;
    dlg.m_nEintraege = 10;
    dlg.m_nDrucknamen = 1;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.windowTitle(), "Druck - Details");
    EXPECT_EQ(dlg.AnzahlText().text(), "Anzahl Kurznamen in einer Zeile");
    EXPECT_EQ(dlg.Box(1).text(), "Drucknamen");
    EXPECT_EQ(dlg.AnzahlFeld().text(), "10");
    EXPECT_TRUE(dlg.Box(1).isChecked());
    for (const char* falsch : {"0", "1001"}) {
        dlg.AnzahlFeld().setText(falsch);
        dlg.OkKnopf().click();
        EXPECT_NE(dlg.result(), QDialog::Accepted) << falsch;
        EXPECT_EQ(dlg.m_nEintraege, 10);
    }
    dlg.AnzahlFeld().setText("1000");
    dlg.Box(0).setChecked(true);
    dlg.OkKnopf().click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nEintraege, 1000);
    EXPECT_EQ(dlg.m_nMitFaechern, 1);
    testenv::Meldungen().Clear();
}

}  // namespace
