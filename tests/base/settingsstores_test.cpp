// The three settings stores of the application object: where their files
// lie and how they are read and written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/happ.h"
#include "einstellungstest.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

using einstellungstest::Lesen;
using einstellungstest::Schreiben;

namespace {

class SettingsStoresTest : public ::testing::Test {
protected:
    // The program profile in the config folder.
    void Profil(const std::string& text) { Schreiben(plattform.konfigOrdner / "horix.ini", text); }

    fs::path basis = testenv::FreshDir("settingsstores");
    CPlattformAngaben plattform = einstellungstest::Plattform(basis);
};

}  // namespace

TEST_F(SettingsStoresTest, DefaultsLieInTheConfigFolder)
{
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    const fs::path& config = plattform.konfigOrdner;
    EXPECT_EQ(app.ProfilDatei(), config / "horix.ini");
    EXPECT_EQ(app.ToolbarDatei(), config / "2007" / "toolbars.ini");
    EXPECT_EQ(app.AnsichtDatei(), config / "views.ini");
    EXPECT_EQ(app.DatenOrdner(), config);
    EXPECT_TRUE(fs::is_directory(config / "2007"));
    EXPECT_FALSE(app.ProfilVonKommandozeile());

    // Each store writes to its own file.
    EXPECT_TRUE(app.WriteSettingInt("Settings", "Autoload", 0, 1));
    EXPECT_TRUE(app.WriteSettingString("Toolbars", "Bars", "3", 2));
    EXPECT_TRUE(app.WriteSettingString("DIALOG_EX", "Pos", "1,2,3,4", 3));
    EXPECT_EQ(Lesen(config / "horix.ini"), "[Settings]\r\nAutoload=0\r\n");
    EXPECT_EQ(Lesen(config / "2007" / "toolbars.ini"), "[Toolbars]\r\nBars=3\r\n");
    EXPECT_EQ(Lesen(config / "views.ini"), "[DIALOG_EX]\r\nPos=1,2,3,4\r\n");
    EXPECT_EQ(app.GetSettingInt("toolbars", "bars", 0, 2), 3);
    EXPECT_EQ(app.GetSettingString("dialog_ex", "POS", "", 3), "1,2,3,4");
    EXPECT_EQ(app.GetSettingString("Settings", "Fehlt", "vorgabe", 1), "vorgabe");
}

TEST_F(SettingsStoresTest, OtherStoreNumbersReadDefaultsAndWriteNothing)
{
    Profil("[S]\r\nk=5\r\n");
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    for (const int store : {0, 4, -1}) {
        EXPECT_EQ(app.GetSettingInt("S", "k", 7, store), 7);
        EXPECT_EQ(app.GetSettingString("S", "k", "vorgabe", store), "");
        EXPECT_FALSE(app.WriteSettingInt("S", "k", 9, store));
        EXPECT_FALSE(app.WriteSettingString("S", "k", "x", store));
    }
    EXPECT_EQ(app.GetSettingInt("S", "k", 7, 1), 5);
    EXPECT_FALSE(fs::exists(app.ToolbarDatei()));
    EXPECT_FALSE(fs::exists(app.AnsichtDatei()));
}

TEST_F(SettingsStoresTest, ProfileBesideTheProgramAndTheIniOption)
{
    const fs::path daneben = plattform.ProgrammOrdner() / "horix.ini";
    Schreiben(daneben, "[S]\r\nwo=daneben\r\n");
    {
        CHApp app(plattform);
        app.SetupSettingsStores(std::nullopt);
        EXPECT_EQ(app.ProfilDatei(), daneben);
        EXPECT_EQ(app.GetSettingString("S", "wo", "", 1), "daneben");
    }
    const struct {
        std::string option;
        fs::path profil;
    } faelle[] = {
        {(basis / "eigen.ini").string(), basis / "eigen.ini"},
        {"mein.ini", plattform.konfigOrdner / "mein.ini"},  // a bare name lies in the Windows folder
        {"c:\\schule\\horix.ini", plattform.konfigOrdner / "schule" / "horix.ini"},
    };
    for (const auto& fall : faelle) {
        CHApp app(plattform);
        app.SetupSettingsStores(fall.option);
        EXPECT_EQ(app.ProfilDatei(), fall.profil) << fall.option;
        EXPECT_TRUE(app.ProfilVonKommandozeile());
    }
    // "ini=" with nothing after it leaves the profile as it was.
    CHApp app(plattform);
    app.SetupSettingsStores(std::string());
    EXPECT_EQ(app.ProfilDatei(), daneben);
    EXPECT_FALSE(app.ProfilVonKommandozeile());
}

TEST_F(SettingsStoresTest, ProfilePerUser)
{
    const struct {
        std::string ini;
        std::string benutzer;
        fs::path profil;
    } faelle[] = {
        {"UserINI=1\r\n*=c:\\profile\\~u.ini", "anna", plattform.konfigOrdner / "profile" / "anna.ini"},
        {"UserINI=1\r\n*=" + (basis / "p").string() + "/~~u~U~u.ini", "anna", basis / "p" / "~u~Uanna.ini"},
        {"UserINI=1\r\nANNA=eigen.ini\r\n*=alle.ini", "anna", plattform.konfigOrdner / "eigen.ini"},
        {"UserINI=1\r\nbert=\r\n*=alle_~u.ini", "bert", plattform.konfigOrdner / "alle_bert.ini"},
        {"UserINI=0\r\n*=alle.ini", "anna", plattform.konfigOrdner / "horix.ini"},
        {"UserINI=1\r\n*=alle.ini", "", plattform.konfigOrdner / "horix.ini"},  // no user name
        {"UserINI=1", "anna", plattform.konfigOrdner / "horix.ini"},
    };
    for (const auto& fall : faelle) {
        Profil("[INI]\r\n" + fall.ini + "\r\n");
        plattform.benutzer = fall.benutzer;
        CHApp app(plattform);
        app.SetupSettingsStores(std::nullopt);
        EXPECT_EQ(app.ProfilDatei(), fall.profil) << fall.ini;
    }
}

TEST_F(SettingsStoresTest, DebugFolderHoldsAllThreeFiles)
{
    const fs::path debug = basis / "debug";
    Profil("[debug]\r\nini=" + debug.string() + "\r\n");
    {
        CHApp app(plattform);
        app.SetupSettingsStores(std::nullopt);
        EXPECT_EQ(app.ProfilDatei(), debug / "horix.ini");
        EXPECT_EQ(app.ToolbarDatei(), debug / "2007" / "toolbars.ini");
        EXPECT_EQ(app.AnsichtDatei(), debug / "views.ini");
    }
    // The toolbar and view names come from the debug profile, as it is then.
    Schreiben(debug / "horix.ini", "[INI]\r\ntoolbars=c:\\tb.ini\r\n");
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    EXPECT_EQ(app.ToolbarDatei(), plattform.konfigOrdner / "tb.ini");
    EXPECT_EQ(app.AnsichtDatei(), debug / "views.ini");
}

TEST_F(SettingsStoresTest, ToolbarAndViewFilesNamedInTheProfile)
{
    Profil("[INI]\r\ntoolbars=leisten.ini\r\nviews=" + (basis / "v" / "ansichten.ini").string() + "\r\n");
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    EXPECT_EQ(app.ToolbarDatei(), plattform.konfigOrdner / "leisten.ini");
    EXPECT_EQ(app.AnsichtDatei(), basis / "v" / "ansichten.ini");
}

TEST_F(SettingsStoresTest, ProgramFolderWhenTheConfigFolderCannotBeMade)
{
    Schreiben(basis / "datei", "kein Ordner");
    plattform.konfigOrdner = basis / "datei" / "config";
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    EXPECT_EQ(app.DatenOrdner(), plattform.ProgrammOrdner());
    EXPECT_EQ(app.ToolbarDatei(), plattform.ProgrammOrdner() / "2007" / "toolbars.ini");
    EXPECT_EQ(app.AnsichtDatei(), plattform.ProgrammOrdner() / "views.ini");
}

TEST_F(SettingsStoresTest, FreshSettingsUseAPrivateFolderAndLeaveTheRealFilesAlone)
{
    const std::string profil = "[Settings]\r\nAutoload=1\r\n";
    Profil(profil);
    Schreiben(plattform.konfigOrdner / "views.ini", "[DIALOG_EX]\r\nPos=1\r\n");
    plattform.frischeEinstellungen = true;
    fs::path frisch;
    {
        CHApp app(plattform);
        app.SetupSettingsStores(std::nullopt);
        frisch = app.ProfilDatei().parent_path();
        EXPECT_EQ(frisch.parent_path(), plattform.tempOrdner);
        EXPECT_EQ(app.ProfilDatei().filename(), "horix_tmp.ini");
        EXPECT_EQ(app.ToolbarDatei(), frisch / "toolbars_tmp.ini");
        EXPECT_EQ(app.AnsichtDatei(), frisch / "views_tmp.ini");
        EXPECT_EQ(app.DatenOrdner(), frisch);
        for (const fs::path& datei : {app.ProfilDatei(), app.ToolbarDatei(), app.AnsichtDatei()}) {
            EXPECT_TRUE(fs::is_regular_file(datei));
            EXPECT_EQ(fs::file_size(datei), 0u);
        }
        struct stat st {};
        ASSERT_EQ(::stat(frisch.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);

        EXPECT_EQ(app.GetSettingInt("Settings", "Autoload", 5, 1), 5);
        EXPECT_EQ(app.GetSettingString("DIALOG_EX", "Pos", "", 3), "");
        EXPECT_TRUE(app.WriteSettingInt("Settings", "Autoload", 0, 1));
        EXPECT_TRUE(app.WriteSettingString("DIALOG_EX", "Pos", "2", 3));
        EXPECT_TRUE(app.TestSettingsWritable());
        EXPECT_EQ(app.GetSettingInt("Settings", "Autoload", 5, 1), 0);
    }
    EXPECT_FALSE(fs::exists(frisch));  // removed with the application object
    EXPECT_EQ(Lesen(plattform.konfigOrdner / "horix.ini"), profil);
    EXPECT_EQ(Lesen(plattform.konfigOrdner / "views.ini"), "[DIALOG_EX]\r\nPos=1\r\n");
    EXPECT_FALSE(fs::exists(plattform.konfigOrdner / "2007"));  // nothing made in the real folder
}

TEST_F(SettingsStoresTest, WriteTestWarnsWithTheProfilePath)
{
    testenv::Meldungen().Clear();
    {
        CHApp app(plattform);
        app.SetupSettingsStores(std::nullopt);
        EXPECT_TRUE(app.TestSettingsWritable());
        EXPECT_GT(app.GetSettingInt("Settings", "Time", 0, 1), 1000000000);
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());

    const fs::path fehlt = basis / "fehlt" / "horix.ini";
    CHApp app(plattform);
    app.SetupSettingsStores(fehlt.string());
    EXPECT_FALSE(app.TestSettingsWritable());
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1u);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text,
              "In die Einstellungsdatei horix.ini kann nicht geschrieben werden !\n" + fehlt.string());
    testenv::Meldungen().Clear();
}
