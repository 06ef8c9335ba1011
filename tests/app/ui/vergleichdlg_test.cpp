// The start dialog of a comparison with a second copy: the current file or
// another one, a missing file refused, the settings kept and the start
// command of the second copy.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/vergleichdlg.h"
#include "base/happ.h"
#include "support/testenv.h"
#include "support/vorlagen_testapp.h"

namespace {

TEST(VergleichDlg, StartsTheSecondCopyOnTheChosenFile)
{
    const std::filesystem::path ordner = testenv::FreshDir("vergleichdlg");
    const std::string andere = (ordner / "andere.kvn").string();
    std::ofstream(andere) << "AA01 kv-Horix\n";
    const std::unique_ptr<CHApp> besitz = AppMitKonfigIn(ordner);
    CHApp& app = *besitz;
    app.SetupSettingsStores(std::nullopt);
    app.WriteSettingInt("STPVGL", "AktFile", 1, 1);
    app.WriteSettingString("STPVGL", "Filepath", "", 1);

    struct Fall {
        const char* was;
        bool aktuell;
        std::string pfad;
        bool angenommen;
        std::string datei;  // the file the second copy opens
    };
    const Fall faelle[] = {
        {"the current file", true, "", true, "/schule/aktuell.kvn"},
        {"another file", false, andere, true, andere},
        {"no file", false, "", true, "kv--"},
        {"a file that does not exist", false, (ordner / "fehlt.kvn").string(), false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        testenv::Meldungen().Clear();
        CVergleichDlg dlg("STPVGL", "/schule/aktuell.kvn");
        std::vector<std::vector<std::string>> gestartet;
        dlg.fnStarten = [&](const std::vector<std::string>& befehl) {
            gestartet.push_back(befehl);
            return true;
        };
        dlg.AktuelleDatei()->setChecked(f.aktuell);
        dlg.Pfad()->setText(QString::fromStdString(f.pfad));
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, f.angenommen);
        if (!f.angenommen) {
            EXPECT_TRUE(gestartet.empty());
            ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
            EXPECT_NE(testenv::Meldungen().boxes[0].text.find("fehlt.kvn wurde nicht gefunden"), std::string::npos);
            continue;
        }
        ASSERT_EQ(gestartet.size(), 1U);
        ASSERT_EQ(gestartet[0].size(), 3U);
        EXPECT_EQ(gestartet[0][1], "--cmp");
        EXPECT_EQ(gestartet[0][2], f.datei);
        EXPECT_EQ(app.GetSettingInt("STPVGL", "AktFile", -1, 1), f.aktuell ? 1 : 0);
        EXPECT_EQ(app.GetSettingString("STPVGL", "Filepath", "?", 1), f.pfad);
    }
    testenv::Meldungen().Clear();
}

TEST(VergleichDlg, TheCurrentFileDisablesThePath)
{
    const std::unique_ptr<CHApp> app = AppMitKonfigIn(testenv::FreshDir("vergleichdlg_pfad"));
    app->SetupSettingsStores(std::nullopt);
    app->WriteSettingInt("STPVGL", "AktFile", 1, 1);
    CVergleichDlg dlg("STPVGL", "/schule/a.kvn");
    EXPECT_TRUE(dlg.AktuelleDatei()->isChecked());
    EXPECT_NE(dlg.AktuelleDatei()->text().toStdString().find("(/schule/a.kvn)"), std::string::npos);
    EXPECT_FALSE(dlg.Pfad()->isEnabled());
    dlg.AktuelleDatei()->click();
    EXPECT_TRUE(dlg.Pfad()->isEnabled());
    EXPECT_TRUE(dlg.findChild<QPushButton*>("16223")->isEnabled());
}

}  // namespace
