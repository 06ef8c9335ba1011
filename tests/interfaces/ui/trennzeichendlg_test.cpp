// The separator dialog of the text import and export: what OK takes and
// what it refuses.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QRadioButton>

#include <string>

#include "base/minzeichen.h"
#include "interfaces/ui/trennzeichendlg.h"
#include "support/testenv.h"

namespace {

TEST(TrennzeichenDlg, OkTakesTheChoiceOrRefusesAnEmptyField)
{
    struct Fall {
        const char* was;
        int knopf;
        const char* anderes;
        const char* begrenzung;
        bool angenommen;
        char trenn;
        char begr;
    };
    const Fall faelle[] = {
        {"comma", CTrennzeichenDlg::kKomma, "", "\"", true, ',', '"'},
        {"semicolon", CTrennzeichenDlg::kSemikolon, "", "'", true, ';', '\''},
        {"tab with an empty other field", CTrennzeichenDlg::kTab, "", "\"", true, '\t', '"'},
        {"blank", CTrennzeichenDlg::kLeerzeichen, "", "\"", true, ' ', '"'},
        {"another character", CTrennzeichenDlg::kAnderes, "|", "\"", true, '|', '"'},
        {"another character, a Latin-1 letter", CTrennzeichenDlg::kAnderes, "\xC2\xA7", "\"", true, '\xA7', '"'},
        {"another, left empty", CTrennzeichenDlg::kAnderes, "", "\"", false, 0, 0},
        {"empty string delimiter", CTrennzeichenDlg::kKomma, "", "", false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        testenv::Meldungen().Clear();
        CTrennzeichenDlg dlg(';', '"');
        dlg.Knopf(f.knopf)->setChecked(true);
        dlg.Anderes()->setText(QString::fromUtf8(f.anderes));
        dlg.Begrenzung()->setText(QString::fromUtf8(f.begrenzung));
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, f.angenommen);
        if (f.angenommen) {
            char trenn = 0;
            char begr = 0;
            dlg.GetTrennzeichen(trenn, begr);
            EXPECT_EQ(trenn, f.trenn);
            EXPECT_EQ(begr, f.begr);
            EXPECT_TRUE(testenv::Meldungen().boxes.empty());
        } else {
            ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
            EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Bitte geben Sie mindestens 1 Zeichen ein."), std::string::npos);
        }
    }
    testenv::Meldungen().Clear();
}

TEST(TrennzeichenDlg, EditsTakeOneCharacterAndOpenWithTheGivenChoice)
{
    CTrennzeichenDlg dlg('\t', '\'');
    EXPECT_TRUE(dlg.Knopf(CTrennzeichenDlg::kTab)->isChecked());
    EXPECT_EQ(dlg.Begrenzung()->text(), "'");
    EXPECT_EQ(dlg.Anderes()->maxLength(), 1);
    EXPECT_EQ(dlg.Begrenzung()->maxLength(), 1);
    CTrennzeichenDlg anders('#', '"');
    EXPECT_TRUE(anders.Knopf(CTrennzeichenDlg::kAnderes)->isChecked());
    EXPECT_EQ(anders.Anderes()->text(), "#");
    // The buttons speak the language of the texts.
    QStringList knoepfe;
    for (const QPushButton* knopf : dlg.findChildren<QPushButton*>()) knoepfe << knopf->text();
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Ok")}));
}

TEST(MinChars, CountsCharactersOnlyWhileStoring)
{
    testenv::Meldungen().Clear();
    EXPECT_TRUE(DDV_MinChars(false, "", 3));
    EXPECT_TRUE(DDV_MinChars(true, "\xC3\xA4\xC3\xB6", 2));  // two letters, four bytes
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
    EXPECT_FALSE(DDV_MinChars(true, "\xC3\xA4", 2));
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_NE(testenv::Meldungen().boxes[0].text.find("Bitte geben Sie mindestens 2 Zeichen ein."), std::string::npos);
    testenv::Meldungen().Clear();
}

}  // namespace
