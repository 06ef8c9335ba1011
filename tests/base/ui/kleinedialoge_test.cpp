// The small dialogs: special colour, short name and the clipboard helper.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "base/ui/farbdialog.h"
#include "base/ui/helferqt.h"
#include "base/ui/kleinedialoge.h"
#include "support/testenv.h"

namespace {

TEST(SonderfarbeDlg, BlackBackgroundAndNoColour)
{
    CSonderfarbeDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Farbe");
    EXPECT_EQ(dlg.Vorder()->text(), "Vordergrund");
    std::uint32_t naechste = 0;
    dlg.m_Farbwahl = [&naechste](std::uint32_t) { return std::optional<std::uint32_t>(naechste); };
    dlg.m_bKeineFarbe = true;
    dlg.Aktualisieren();
    naechste = 0x0000FF;
    dlg.Vorder()->click();  // a chosen colour clears "no colour"
    EXPECT_FALSE(dlg.Keine()->isChecked());
    EXPECT_EQ(dlg.Muster()->palette().color(QPalette::Text), QColor(255, 0, 0));
    naechste = 0;
    dlg.Hinter()->click();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nVordergrund, 0x0000FFU);
    EXPECT_EQ(dlg.m_nHintergrund, 0x010101U);

    CSonderfarbeDlg keine;
    keine.m_nVordergrund = 0x123456;
    keine.m_nHintergrund = 0x654321;
    keine.Aktualisieren();
    keine.Keine()->click();
    EXPECT_EQ(keine.Muster()->palette().color(QPalette::Base), QColor(255, 255, 255));
    keine.accept();
    EXPECT_EQ(keine.m_nVordergrund, 0U);
    EXPECT_EQ(keine.m_nHintergrund, 0xFFFFFFU);
}

TEST(KurznameDlg, AnEmptyShortNameKeepsTheDialogOpen)
{
    testenv::Meldungen().Clear();
    CKurznameDlg dlg(nullptr, "");
    EXPECT_EQ(dlg.windowTitle(), "Kurzname");
    dlg.m_strKurzname = "alt";
    dlg.m_bLangGesperrt = true;
    dlg.SetNoCancel();
    dlg.Aktualisieren();
    EXPECT_FALSE(dlg.Lang()->isEnabled());
    EXPECT_FALSE(dlg.Abbrechen()->isEnabled());
    dlg.Kurz()->clear();
    dlg.Ok()->click();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, "Geben Sie einen gültigen Kurznamen ein.");
    EXPECT_EQ(dlg.m_strKurzname, "alt");
    dlg.Kurz()->setText("neu");
    dlg.Ok()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strKurzname, "neu");

    CKurznameDlg abbruch(nullptr, "Titel");
    abbruch.m_strKurzname = "x";
    abbruch.Aktualisieren();
    abbruch.Kurz()->setText("y");
    abbruch.Abbrechen()->click();
    EXPECT_EQ(abbruch.result(), QDialog::Rejected);
    EXPECT_EQ(abbruch.m_strKurzname, "x");
    testenv::Meldungen().Clear();
}

TEST(HelferQt, ClipboardAndPlacing)
{
    QApplication::clipboard()->setText("vorher");
    EXPECT_EQ(CopyToClipboard("", 0), -1);
    EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
    EXPECT_EQ(CopyToClipboard("Zeile\tzwei", 0), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "Zeile\tzwei");

    QWidget dialog;
    QWidget control(&dialog);
    control.setGeometry(10, 10, 50, 20);
    MoveDlgItemToBottom(control, 100, -1);
    EXPECT_EQ(control.geometry(), QRect(10, 80, 50, 20));
    MoveDlgItemToBottom(control, 100, 3);
    EXPECT_EQ(control.geometry(), QRect(3, 80, 50, 20));

    EXPECT_EQ(WertAusFarbe(FarbeAusWert(0x00336699)), 0x00336699U);
    COrdnerDlg ordner(nullptr, "Titel", "C:\\daten\\");
    EXPECT_EQ(ordner.GetPath(), "C:\\daten");  // nothing chosen: the start folder
}

}  // namespace
