#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/anwendung.h"
#include "app/kernmodule.h"
#include "base/modul.h"
#include "support/anwendung_testplattform.h"
#include "app/kommandozeile.h"
#include "base/benutzerfarben.h"
#include "base/happ.h"
#include "base/inidatei.h"
#include "document/hdoc.h"
#include "document/nachladendienste.h"
#include "support/testenv.h"

namespace {

// The interface's module in a start with a window.
class CShellModulAttrappe final : public IModul {
public:
    [[nodiscard]] std::string_view Name() const override { return "shell"; }
    void Anmelden(CDienstRegister& /*dienste*/) override {}
};

// Records what start-up asks of the program around it. An opened file
// becomes a document with that path.
class CProtokollUmgebung final : public IStartUmgebung {
public:
    void VorlagenAnlegen() override { schritte.push_back("Vorlagen"); }
    bool HauptfensterErzeugen() override
    {
        schritte.push_back("Hauptfenster");
        return mitFenster;
    }
    std::vector<std::unique_ptr<IModul>> ShellModule() override
    {
        std::vector<std::unique_ptr<IModul>> module;
        module.push_back(std::make_unique<CShellModulAttrappe>());
        return module;
    }
    void AblegenErlauben() override { schritte.push_back("Shell"); }
    bool DateiOeffnen(const std::filesystem::path& pfad) override
    {
        schritte.push_back("Oeffnen " + pfad.string());
        if (!oeffnenGelingt) return false;
        doc = std::make_unique<CHDoc>();
        doc->SetPathName(pfad);
        return true;
    }
    void DatenbankEinloggen(const std::string& eintrag) override { schritte.push_back("Datenbank " + eintrag); }
    void FensterNachLaden() override { schritte.push_back("NachLaden"); }
    std::optional<int> BatchAusfuehren() override
    {
        schritte.push_back("Batch");
        return batchErgebnis;
    }
    void DokumentSchliessen() override
    {
        schritte.push_back("Schliessen");
        doc.reset();
    }
    void FensterZustandSetzen(const CFensterZustand& z) override
    {
        schritte.push_back("Fensterzustand");
        zustand = z;
    }
    void HauptfensterZeigen() override { schritte.push_back("Zeigen"); }
    void SplashZeigen() override { schritte.push_back("Splash"); }
    void HauptfensterLoeschen() override { schritte.push_back("HauptfensterLoeschen"); }
    void VorlagenLoeschen() override { schritte.push_back("VorlagenLoeschen"); }

    bool mitFenster = true;
    bool oeffnenGelingt = true;
    std::optional<int> batchErgebnis;
    std::vector<std::string> schritte;
    CFensterZustand zustand;
    std::unique_ptr<CHDoc> doc;
};

class AnwendungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = testenv::FreshDir("anwendung");
        plattform = AnwendungTestPlattform(ordner);
        // Log mode 2: "horix.log" in the config folder.
        Profil().WriteInt("Settings", "LogMode", 2);
    }

    CIniDatei Profil() const { return CIniDatei(plattform.konfigOrdner / "horix.ini"); }

    std::vector<std::string> LogZeilen() const
    {
        std::ifstream datei(plattform.konfigOrdner / "horix.log");
        std::vector<std::string> zeilen;
        for (std::string zeile; std::getline(datei, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

    std::vector<int> Spurpunkte() const
    {
        std::vector<int> punkte;
        const std::string kopf = "CHApp::InitInstance() ";
        for (const std::string& zeile : LogZeilen()) {
            if (zeile.starts_with(kopf)) punkte.push_back(std::stoi(zeile.substr(kopf.size())));
        }
        return punkte;
    }

    static CKommandozeile Zeile(std::vector<std::string> argumente) { return ParseKommandozeile(argumente); }

    std::filesystem::path ordner;
    CPlattformAngaben plattform;
};

TEST_F(AnwendungTest, StartRunsItsStepsInOrderAndAutoloadsTheNewestFile)
{
    Profil().WriteString("Recent File List", "File1", "/schule/a.kvn");
    Profil().WriteString("Recent File List", "File2", "/schule/b.kvn");
    Profil().WriteString("Settings", "ActiveFile", "/schule/c.kvn");
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    {
        CAnwendung anwendung(app, Zeile({}), {});
        ASSERT_TRUE(anwendung.InitInstance(umgebung));
        EXPECT_EQ(app.m_bBatch, 0);
        // The interface's modules first, then the core folders', the shell's own last.
        const std::vector<std::string_view> module = anwendung.Module();
        ASSERT_EQ(module.size(), KernModule().size() + 2);
        EXPECT_EQ(module.front(), "shell");
        EXPECT_EQ(module[1], "model");
        EXPECT_EQ(module.back(), "app");
        EXPECT_EQ(anwendung.ExitInstance(umgebung), 0);
    }
    const std::vector<std::string> erwartet{"Vorlagen", "Hauptfenster",  "Shell",
                                            "Fensterzustand", "Zeigen", "Splash",
                                            "Oeffnen /schule/a.kvn", "VorlagenLoeschen"};
    EXPECT_EQ(umgebung.schritte, erwartet);
    const std::vector<int> spur{10, 12, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 92, 98, 99, 100, 110, 115, 117, 120};
    EXPECT_EQ(Spurpunkte(), spur);
    const std::vector<std::string> log = LogZeilen();
    EXPECT_NE(std::find(log.begin(), log.end(), "Cmd: 0, "), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "AutoLoad 1"), log.end());
    // The settings test wrote its time; the grid check recorded itself.
    EXPECT_NE(Profil().GetInt("Settings", "Time", 0), 0);
    EXPECT_EQ(Profil().GetInt("OLE2007", "registered", 0), 1);
}

TEST_F(AnwendungTest, AutoloadFollowsItsSkipRules)
{
    struct Fall {
        const char* name;
        const char* mruErster;
        const char* aktiveDatei;
        int autoload;
        bool shift;
        std::vector<std::string> argumente;
        const char* erwartet;  // the last step, or "" when nothing was opened
    };
    const Fall faelle[] = {
        {"newest recent file", "/s/a.kvn", "/s/c.kvn", 1, false, {}, "Oeffnen /s/a.kvn"},
        {"no recent file: ActiveFile", "", "/s/c.kvn", 1, false, {}, "Oeffnen /s/c.kvn"},
        {"nothing to load", "", "", 1, false, {}, ""},
        {"Autoload 0", "/s/a.kvn", "", 0, false, {}, ""},
        {"Shift held", "/s/a.kvn", "", 1, true, {}, ""},
        {"kv-- starts empty", "/s/a.kvn", "", 1, false, {"kv--"}, ""},
        {"database entry", "DB~12~2007-2008~1", "", 1, false, {}, "Datenbank DB~12~2007-2008~1"},
        {"a full stop makes it a file", "DB~x.kvn", "", 1, false, {}, "Oeffnen DB~x.kvn"},
        {"file on the command line", "/s/a.kvn", "", 1, false, {"/s/d.kvn"}, "Oeffnen /s/d.kvn"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove(plattform.konfigOrdner / "horix.ini");
        Profil().WriteString("Recent File List", "File1", f.mruErster);
        Profil().WriteString("Settings", "ActiveFile", f.aktiveDatei);
        Profil().WriteInt("Settings", "Autoload", f.autoload);
        CHApp app(plattform);
        CProtokollUmgebung umgebung;
        CGehalteneTasten tasten;
        tasten.shift = f.shift;
        CAnwendung anwendung(app, Zeile(f.argumente), tasten);
        ASSERT_TRUE(anwendung.InitInstance(umgebung));
        std::vector<std::string> geoeffnet;
        for (const std::string& s : umgebung.schritte) {
            if (s.starts_with("Oeffnen") || s.starts_with("Datenbank")) geoeffnet.push_back(s);
        }
        if (*f.erwartet == '\0') {
            EXPECT_TRUE(geoeffnet.empty());
        } else {
            EXPECT_EQ(geoeffnet, std::vector<std::string>{f.erwartet});
        }
        // The splash shows only when no file came from the command line.
        const bool splash = std::find(umgebung.schritte.begin(), umgebung.schritte.end(), "Splash") !=
                            umgebung.schritte.end();
        EXPECT_EQ(splash, f.argumente.empty() || f.argumente.front() == "kv--");
    }
}

TEST_F(AnwendungTest, BatchActionEndsStartUpWithoutWindowOrMessageLoop)
{
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    umgebung.mitFenster = false;
    umgebung.batchErgebnis = 4;
    CAnwendung anwendung(app, Zeile({"/s/schule.kvn", "--exp3=/tmp/aus"}), {});
    EXPECT_FALSE(anwendung.InitInstance(umgebung));
    EXPECT_EQ(anwendung.ExitCode(), 4);
    EXPECT_EQ(app.m_bBatch, 1);
    // A batch run loads the core modules alone.
    EXPECT_EQ(anwendung.Module().size(), KernModule().size() + 1);
    EXPECT_EQ(anwendung.Module().front(), "model");
    const std::vector<std::string> erwartet{"Vorlagen", "Hauptfenster", "Oeffnen /s/schule.kvn", "Batch",
                                            "Schliessen"};
    EXPECT_EQ(umgebung.schritte, erwartet);
    EXPECT_EQ(Spurpunkte().back(), 80);
    // No settings test in a batch run.
    EXPECT_EQ(Profil().GetInt("Settings", "Time", 0), 0);
}

TEST_F(AnwendungTest, FileThatCannotBeOpenedEndsTheProgramWithExitCode1)
{
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    umgebung.oeffnenGelingt = false;
    CAnwendung anwendung(app, Zeile({"/s/fehlt.kvn"}), {});
    EXPECT_FALSE(anwendung.InitInstance(umgebung));
    EXPECT_EQ(umgebung.schritte.back(), "HauptfensterLoeschen");
    EXPECT_EQ(anwendung.ExitInstance(umgebung), 1);
}

TEST_F(AnwendungTest, ExitSavesColoursActiveFileAndRecentFiles)
{
    Profil().WriteString("Settings", "UserColors", "FF,00FF00");
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    CAnwendung anwendung(app, Zeile({"kv--"}), {});
    ASSERT_TRUE(anwendung.InitInstance(umgebung));
    EXPECT_EQ(UserColors()[0], 0xFFu);
    EXPECT_EQ(UserColors()[1], 0xFF00u);
    AddToRecentFileList(ordner / "x" / ".." / "eins.kvn");
    AddToRecentFileList("DB~3~2007~1");
    EXPECT_EQ(anwendung.ExitInstance(umgebung), 0);

    EXPECT_EQ(Profil().GetString("Settings", "UserColors"),
              "0000FF,00FF00,000000,000000,000000,000000,000000,000000,000000,000000,000000,000000,000000,"
              "000000,000000,000000");
    EXPECT_EQ(Profil().GetString("Settings", "ActiveFile"), CHDoc::GetLetzteDatei().string());
    EXPECT_EQ(Profil().GetString("Recent File List", "File1"), "DB~3~2007~1");
    EXPECT_EQ(Profil().GetString("Recent File List", "File2"), (ordner / "eins.kvn").string());
    UserColors() = {};
}

TEST_F(AnwendungTest, ExitCodeIs1WhenTheLastFileWasNoDataFile)
{
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    CAnwendung anwendung(app, Zeile({"kv--"}), {});
    ASSERT_TRUE(anwendung.InitInstance(umgebung));
    CHDoc doc;
    doc.SetLeseFehler(true);
    EXPECT_EQ(anwendung.ExitInstance(umgebung), 1);
}

TEST_F(AnwendungTest, GridRegistrationForcedBy2IsRecordedAs1)
{
    Profil().WriteInt("OLE2007", "registered", 2);
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    CAnwendung anwendung(app, Zeile({"kv--"}), {});
    ASSERT_TRUE(anwendung.InitInstance(umgebung));
    EXPECT_EQ(Profil().GetInt("OLE2007", "registered", 0), 1);
}

TEST_F(AnwendungTest, PostLoadReachesTheWindowsUntilExit)
{
    CHApp app(plattform);
    CProtokollUmgebung umgebung;
    CAnwendung anwendung(app, Zeile({"kv--"}), {});
    ASSERT_TRUE(anwendung.InitInstance(umgebung));
    umgebung.schritte.clear();
    NachLadenDienste().FensterNachLaden();
    EXPECT_EQ(umgebung.schritte, std::vector<std::string>{"NachLaden"});
    anwendung.ExitInstance(umgebung);
    umgebung.schritte.clear();
    NachLadenDienste().FensterNachLaden();
    EXPECT_TRUE(umgebung.schritte.empty());
}

TEST_F(AnwendungTest, WindowStateReadsNormalRectangleOrMaximised)
{
    CHApp app(plattform);
    app.SetupSettingsStores(std::nullopt);
    const CRect vorher{1, 2, 3, 4};

    EXPECT_TRUE(FensterZustandLesen(app, vorher).maximiert);  // default 3

    Profil().WriteInt("Settings", "WinState", 1);
    CFensterZustand z = FensterZustandLesen(app, vorher);
    EXPECT_FALSE(z.maximiert);
    EXPECT_FALSE(z.normal.has_value());  // empty WinSize: the window's own place

    Profil().WriteString("Settings", "WinSize", "10,20,,400");
    z = FensterZustandLesen(app, vorher);
    ASSERT_TRUE(z.normal.has_value());
    EXPECT_EQ(*z.normal, (CRect{10, 20, 3, 400}));

    Profil().WriteInt("Settings", "WinState", 2);
    EXPECT_TRUE(FensterZustandLesen(app, vorher).maximiert);

    FensterZustandSchreiben(app, CFensterZustand{false, CRect{5, 6, 705, 506}});
    EXPECT_EQ(Profil().GetInt("Settings", "WinState", 0), 1);
    EXPECT_EQ(Profil().GetString("Settings", "WinSize"), "5,6,705,506");
}

}  // namespace
