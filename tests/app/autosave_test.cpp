#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/autosavedoc.h"
#include "document/vorlagen.h"
#include "support/vorlagen_testapp.h"
#include "base/happ.h"
#include "base/pfade.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/periodenverw.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void Schreibe(const fs::path& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

std::vector<std::string> Dateien(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The document of these tests: its file is one line carrying a number, so
// that the generations can be told apart; the write can be made to fail.
class CZaehlDoc : public CAutoSaveDoc {
public:
    void ProduceLines() override
    {
        if (fehler) throw std::runtime_error("Datentraeger voll");
        if (GetZeilenGespeichert() == 0 && Zeilen().empty()) AddLine("AA01 kv-Horix " + std::to_string(stand), 0);
    }
    int stand = 0;
    bool fehler = false;
};

// Counts the titles the document shows.
class CTitelUmgebung final : public IHDocUmgebung {
public:
    void SetTitel(std::string_view titel) override { titel_ = std::string(titel); }
    std::string titel_;
};

class AutoSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("autosave");
        m_pApp = AppMitKonfigIn(m_Ordner);
        fs::create_directories(m_Ordner / "schule");
        m_pVorher = SetHDocUmgebung(&m_Umgebung);
        testenv::SetSchuljahr(20230901, 20240731);
        testenv::Meldungen().Clear();

        m_Datei = m_Ordner / "schule" / "nord.kvn";
        Schreibe(m_Datei, "AA01 kv-Horix    2007\r\n");
        m_pDoc = std::make_unique<CZaehlDoc>();
        ASSERT_TRUE(m_pDoc->OnOpenDocument(m_Datei));
        m_pDoc->SetSicherung(3, 10);
        m_pDoc->SetModifiedFlag(true);
        m_Titel = m_pDoc->GetTitle();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        SetFreierPlatzFuerTests(std::nullopt);
        m_pDoc.reset();
        CloseAccessFile();
        SetAccessPath({});
        SetHDocUmgebung(m_pVorher);
        testenv::SetSchuljahr(0, 0);
        m_pApp.reset();
    }

    // One tick; the document's state a backup must leave as it was.
    void Tick()
    {
        const bool geaendert = m_pDoc->IsModified();
        AutoSaveTimerProc();
        EXPECT_EQ(m_pDoc->IsModified(), geaendert);
        EXPECT_EQ(m_pDoc->GetPathName(), m_Datei);
        EXPECT_EQ(m_pDoc->GetTitle(), m_Titel);
        EXPECT_EQ(CHDoc::GetLetzteDatei(), m_Datei);
        EXPECT_EQ(GetAccessPath(), m_Datei);
        EXPECT_TRUE(IsAccessFileHeld());
        EXPECT_FALSE(m_pDoc->IsSicherungLaeuft());
    }

    fs::path Schule() const { return m_Ordner / "schule"; }

    fs::path m_Ordner;
    fs::path m_Datei;
    std::string m_Titel;
    std::unique_ptr<CHApp> m_pApp;
    CTitelUmgebung m_Umgebung;
    IHDocUmgebung* m_pVorher = nullptr;
    std::unique_ptr<CZaehlDoc> m_pDoc;
};

TEST_F(AutoSaveTest, GenerationsMoveOnAndTheOldestIsDropped)
{
    for (int stand = 1; stand <= 4; ++stand) {
        m_pDoc->stand = stand;
        Tick();
    }
    EXPECT_EQ(Dateien(Schule()),
              (std::vector<std::string>{".nord.kvn.lock", "nord.kvn", "save1.kvn", "save2.kvn", "save3.kvn"}));
    EXPECT_EQ(Inhalt(Schule() / "save1.kvn").rfind("AA01 kv-Horix 4\r\n", 0), 0U);
    EXPECT_EQ(Inhalt(Schule() / "save3.kvn").rfind("AA01 kv-Horix 2\r\n", 0), 0U);
    EXPECT_EQ(Inhalt(m_Datei), "AA01 kv-Horix    2007\r\n");  // the data file itself is untouched
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(AutoSaveTest, RotationWithOneOrSeveralGenerations)
{
    const struct {
        int generationen;
        std::vector<std::string> inhalte;  // save1, save2, ... afterwards
    } faelle[] = {
        {1, {"neu", "2", "3"}},  // files beyond the generations are no business of it
        {3, {"neu", "1", "2"}},
        {4, {"neu", "1", "2", "3"}},
    };
    for (const auto& fall : faelle) {
        const fs::path ordner = testenv::FreshDir("rotation");
        for (int k = 1; k <= 3; ++k) Schreibe(ordner / SicherungsName(k), std::to_string(k));
        Schreibe(ordner / "saveTMP", "neu");
        EXPECT_TRUE(SicherungenRotieren(ordner, fall.generationen, ordner / "saveTMP"));
        std::vector<std::string> inhalte;
        for (int k = 1; fs::exists(ordner / SicherungsName(k)); ++k) inhalte.push_back(Inhalt(ordner / SicherungsName(k)));
        EXPECT_EQ(inhalte, fall.inhalte) << fall.generationen;
        EXPECT_FALSE(fs::exists(ordner / "saveTMP"));
    }
}

TEST_F(AutoSaveTest, OnlyAfterChangesBacksUpOncePerChange)
{
    m_pDoc->SetSicherungNurNachAenderung(true);
    m_pDoc->SetGeaendertSeitSicherung(false);
    Tick();
    EXPECT_FALSE(fs::exists(Schule() / "save1.kvn"));

    m_pDoc->SetModifiedFlag(true);  // an edit
    Tick();
    EXPECT_TRUE(fs::exists(Schule() / "save1.kvn"));
    EXPECT_FALSE(m_pDoc->IsGeaendertSeitSicherung());

    Tick();
    EXPECT_FALSE(fs::exists(Schule() / "save2.kvn"));
}

TEST_F(AutoSaveTest, NothingIsWrittenWhenSwitchedOffReadOnlyOrBusy)
{
    const auto keineSicherung = [&](const char* fall) {
        Tick();
        EXPECT_FALSE(fs::exists(Schule() / "save1.kvn")) << fall;
    };
    m_pDoc->SetSicherung(0, 10);
    keineSicherung("no generations");
    m_pDoc->SetSicherung(3, 0);
    keineSicherung("no interval");
    m_pDoc->SetSicherung(3, 10);

    m_pDoc->SetNurLesen(true);
    keineSicherung("read only");
    m_pDoc->SetNurLesen(false);

    ThePeriodenVerw().m_nBeschaeftigt = 1;
    keineSicherung("period switch");
    ThePeriodenVerw().m_nBeschaeftigt = 0;

    m_pDoc->SetSicherungLaeuft(true);
    AutoSaveTimerProc();
    EXPECT_FALSE(fs::exists(Schule() / "save1.kvn"));
    m_pDoc->SetSicherungLaeuft(false);

    Tick();
    EXPECT_TRUE(fs::exists(Schule() / "save1.kvn"));
}

TEST_F(AutoSaveTest, TheConfiguredFolderTakesTheBackups)
{
    const fs::path ablage = m_Ordner / "ablage";
    fs::create_directories(ablage);
    m_pApp->WriteSettingString("Dateiablage", "sav", ablage.string(), 1);
    EXPECT_EQ(SicherungsOrdner(*m_pDoc), ablage);
    Tick();
    EXPECT_EQ(Dateien(ablage), std::vector<std::string>{"save1.kvn"});
    EXPECT_EQ(Dateien(Schule()), (std::vector<std::string>{".nord.kvn.lock", "nord.kvn"}));
}

TEST_F(AutoSaveTest, MissingFolderIsReportedEveryTickAndNothingLandsElsewhere)
{
    const fs::path arbeit = testenv::FreshDir("arbeitsordner");
    const fs::path vorher = fs::current_path();
    fs::current_path(arbeit);
    m_pApp->WriteSettingString("Dateiablage", "sav", (m_Ordner / "fehlt").string(), 1);
    Tick();
    Tick();
    fs::current_path(vorher);

    EXPECT_EQ(ZahlDerMeldungen("Der Pfad für die Sicherungsdateien existiert nicht"), 2);
    EXPECT_TRUE(Dateien(arbeit).empty());
    EXPECT_EQ(Dateien(Schule()), (std::vector<std::string>{".nord.kvn.lock", "nord.kvn"}));
}

TEST_F(AutoSaveTest, FailedWriteKeepsTheGenerationsAndRemovesItsFile)
{
    m_pDoc->SetSicherungNurNachAenderung(true);
    m_pDoc->stand = 1;
    Tick();
    m_pDoc->SetModifiedFlag(true);
    m_pDoc->stand = 2;
    m_pDoc->fehler = true;
    Tick();
    EXPECT_EQ(Dateien(Schule()), (std::vector<std::string>{".nord.kvn.lock", "nord.kvn", "save1.kvn"}));
    EXPECT_EQ(Inhalt(Schule() / "save1.kvn").rfind("AA01 kv-Horix 1\r\n", 0), 0U);
    // Not backed up: the next tick tries again.
    EXPECT_TRUE(m_pDoc->IsGeaendertSeitSicherung());
    m_pDoc->fehler = false;
    Tick();
    EXPECT_EQ(Inhalt(Schule() / "save2.kvn").rfind("AA01 kv-Horix 1\r\n", 0), 0U);
    EXPECT_EQ(ZahlDerMeldungen("Auf die Datei kann nicht zugegriffen werden"), 1);
}

TEST_F(AutoSaveTest, AFailureIsToldOnceUntilABackupSucceeds)
{
    const std::string voll = "Auf die Datei kann nicht zugegriffen werden\n" + (Schule() / "save1.kvn").string() +
                             "\nDer Datenträger ist voll.";
    m_pDoc->stand = 1;
    Tick();
    SetFreierPlatzFuerTests(100);
    m_pDoc->stand = 2;
    Tick();
    Tick();
    ASSERT_EQ(testenv::Meldungen().boxes.size(), 1U);
    EXPECT_EQ(testenv::Meldungen().boxes[0].text, voll);
    SetFreierPlatzFuerTests(std::nullopt);
    Tick();
    SetFreierPlatzFuerTests(0);
    Tick();
    SetFreierPlatzFuerTests(std::nullopt);
    EXPECT_EQ(testenv::Meldungen().boxes.size(), 2U);
    // The full disk cost no generation and left no temporary file.
    EXPECT_EQ(Dateien(Schule()), (std::vector<std::string>{".nord.kvn.lock", "nord.kvn", "save1.kvn", "save2.kvn"}));
    EXPECT_EQ(Inhalt(Schule() / "save1.kvn").rfind("AA01 kv-Horix 2\r\n", 0), 0U);
    EXPECT_EQ(Inhalt(Schule() / "save2.kvn").rfind("AA01 kv-Horix 1\r\n", 0), 0U);
}

TEST_F(AutoSaveTest, ARotationStoppedHalfwayKeepsTheNewestBackup)
{
    const fs::path ordner = testenv::FreshDir("rotation_halb");
    for (int k = 1; k <= 2; ++k) Schreibe(ordner / SicherungsName(k), std::to_string(k));
    // Generation 3 cannot be replaced: a folder that is not empty.
    fs::create_directories(ordner / SicherungsName(3) / "inhalt");
    Schreibe(ordner / "saveTMP", "neu");
    std::error_code fehler;
    EXPECT_FALSE(SicherungenRotieren(ordner, 3, ordner / "saveTMP", fehler));
    EXPECT_TRUE(fehler);
    EXPECT_EQ(Inhalt(ordner / SicherungsName(1)), "1");
    EXPECT_EQ(Inhalt(ordner / SicherungsName(2)), "2");
    EXPECT_FALSE(fs::exists(ordner / "saveTMP"));
}

TEST_F(AutoSaveTest, AFolderThisUserMayNotWriteIsToldOnce)
{
    // A backup folder only its owner may write, backed up by another user
    // (a child process that gives up root).
    const fs::path ablage = m_Ordner / "ablage";
    fs::create_directories(ablage);
    fs::permissions(ablage, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    for (fs::path oben = m_Ordner; oben != oben.root_path(); oben = oben.parent_path()) {
        if ((fs::status(oben).permissions() & fs::perms::others_exec) == fs::perms::none) {
            fs::permissions(oben, fs::perms::others_exec, fs::perm_options::add);
        }
    }
    m_pApp->WriteSettingString("Dateiablage", "sav", ablage.string(), 1);

    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        constexpr uid_t kNiemand = 65534;
        const bool anders = ::geteuid() != 0 ||
                            (::setgroups(0, nullptr) == 0 && ::setresgid(kNiemand, kNiemand, kNiemand) == 0 &&
                             ::setresuid(kNiemand, kNiemand, kNiemand) == 0);
        if (!anders) ::_exit(77);
        testenv::Meldungen().Clear();
        AutoSaveTimerProc();
        AutoSaveTimerProc();
        std::string texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte += box.text + "|";
        (void)!::write(rohr[1], texte.data(), texte.size());
        ::_exit(0);
    }
    ::close(rohr[1]);
    std::string texte;
    char puffer[1024];
    for (ssize_t n = 0; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) texte.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    fs::permissions(ablage, fs::perms::owner_all);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no other user to back up as";
    EXPECT_EQ(texte, "Keine Schreibberechtigung - diese Datei wird nicht gespeichert!\n" +
                         (ablage / "save1.kvn").string() + "|");
    EXPECT_TRUE(Dateien(ablage).empty());
}

TEST_F(AutoSaveTest, LeftoversOfEndedBackupsGoWithTheNextBackup)
{
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    const std::string tot = "save-" + std::to_string(kind) + "-AbCdEf";
    const std::string eigen = "save-" + std::to_string(::getpid()) + "-GhIjKl";
    for (const std::string& name : {tot, "." + tot + "." + std::to_string(kind) + "-0-1.tmp", eigen}) {
        Schreibe(Schule() / name, "left over");
    }
    Tick();
    EXPECT_EQ(Dateien(Schule()), (std::vector<std::string>{".nord.kvn.lock", "nord.kvn", eigen, "save1.kvn"}));
}

TEST_F(AutoSaveTest, UnsavedDocumentWithoutFolderWritesNothing)
{
    CAutoSaveDoc neu;
    ASSERT_TRUE(neu.OnNewDocument());
    EXPECT_EQ(SicherungsOrdner(neu), fs::path());
    neu.SetModifiedFlag(true);
    testenv::Meldungen().Clear();
    AutoSaveTimerProc();
    EXPECT_EQ(ZahlDerMeldungen("Der Pfad für die Sicherungsdateien existiert nicht"), 1);
    EXPECT_TRUE(neu.IsModified());
    EXPECT_TRUE(neu.GetPathName().empty());
}

TEST_F(AutoSaveTest, TheShellsDocumentNotesEveryChange)
{
    CAutoSaveDoc doc;
    EXPECT_FALSE(doc.IsGeaendertSeitSicherung());
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(doc.IsGeaendertSeitSicherung());
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.IsGeaendertSeitSicherung());
}

}  // namespace
