// The safety of the data file against other program instances and failed
// saves: one writer per file, real processes against each other, killed
// writers, full disks and folders this user may not write.

#include <gtest/gtest.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/happ.h"
#include "base/pfade.h"
#include "document/detail/schreibsperre.h"
#include "document/detail/zugriffstest.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "support/testenv.h"

#include "support/datenschule.h"

namespace fs = std::filesystem;

namespace {

const std::string kSicherheitsDatei = "AA01 kv-Horix    2006\r\nRM1   x\r\n";

std::string SicherheitInhalt(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SicherheitOrdnerInhalt(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner)) namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The temporary files of saves in the folder.
int ErsatzTempDateienIn(const fs::path& ordner)
{
    const auto namen = SicherheitOrdnerInhalt(ordner);
    const auto temp = [](const std::string& n) { return n.ends_with(".tmp"); };
    return static_cast<int>(std::count_if(namen.begin(), namen.end(), temp));
}

// The id of a process that has ended.
pid_t BeendeterProzess()
{
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    return kind;
}

// A document whose writer produces one known line, or fails on request.
class CSicherheitsDoc : public CHDoc {
public:
    void ProduceLines() override
    {
        if (GetZeilenGespeichert() == 0 && Zeilen().empty()) AddLine("AA01 kv-Horix    2007", 0);
    }
};

// Another program instance (the test helper) on a data file; stdin and stdout
// are pipes. Ends with the object: stdin is closed, the process waited for.
class CHelferInstanz {
public:
    CHelferInstanz(const fs::path& datei, const char* modus)
    {
        // The helper program is built beside this test program.
        const std::string helfer = (fs::read_symlink("/proc/self/exe").parent_path() / "horix_zugriff_helfer").string();
        int ein[2];
        int aus[2];
        if (::pipe(ein) != 0 || ::pipe(aus) != 0) throw std::runtime_error("pipe");
        m_Pid = ::fork();
        if (m_Pid == 0) {
            // A runner that ignores SIGINT (a background job) would hand
            // that on; the program ends by it as from a terminal.
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
            ::dup2(ein[0], STDIN_FILENO);
            ::dup2(aus[1], STDOUT_FILENO);
            for (const int fd : {ein[0], ein[1], aus[0], aus[1]}) ::close(fd);
            ::execl(helfer.c_str(), helfer.c_str(), datei.c_str(), modus, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ein[0]);
        ::close(aus[1]);
        m_Ein = ein[1];
        m_Aus = aus[0];
    }
    ~CHelferInstanz()
    {
        ::close(m_Ein);
        ::close(m_Aus);
        if (m_Pid > 0) ::waitpid(m_Pid, nullptr, 0);
    }
    CHelferInstanz(const CHelferInstanz&) = delete;
    CHelferInstanz& operator=(const CHelferInstanz&) = delete;

    // Lets a waiting instance open its file.
    void Los() { (void)!::write(m_Ein, "g", 1); }
    // 'W' (writer) or 'R' (read-only); 0 when the instance ended without an answer.
    char Antwort()
    {
        char c = 0;
        return ::read(m_Aus, &c, 1) == 1 ? c : 0;
    }
    void Toeten() { (void)Beenden(SIGKILL); }
    // Sends the signal and waits for the end; the wait status.
    int Beenden(int signal)
    {
        ::kill(m_Pid, signal);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        return status;
    }
    [[nodiscard]] pid_t Pid() const { return m_Pid; }

private:
    pid_t m_Pid = -1;
    int m_Ein = -1;
    int m_Aus = -1;
};

// Runs `koerper` in a child process and returns what it wrote to its pipe;
// the child's exit code 77 means "cannot be tested here".
struct CKindProzessErgebnis {
    bool uebersprungen = false;
    std::string text;
};

CKindProzessErgebnis ImKindProzess(const std::function<bool()>& vorbereiten,
                                   const std::function<std::string()>& koerper)
{
    int rohr[2];
    if (::pipe(rohr) != 0) throw std::runtime_error("pipe");
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (!vorbereiten()) ::_exit(77);
        const std::string text = koerper();
        (void)!::write(rohr[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(rohr[1]);
    CKindProzessErgebnis ergebnis;
    char puffer[4096];
    for (ssize_t n = 0; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) ergebnis.text.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ergebnis.uebersprungen = WIFEXITED(status) && WEXITSTATUS(status) == 77;
    return ergebnis;
}

// Becomes the user "nobody" (when root; another user needs no change).
bool AlsAndererBenutzer()
{
    if (::geteuid() != 0) return true;
    constexpr uid_t kNiemand = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNiemand, kNiemand, kNiemand) == 0 &&
           ::setresuid(kNiemand, kNiemand, kNiemand) == 0;
}

// Mounts `ordner` read-only over itself in a mount namespace of its own.
bool NurLesenEingehaengt(const fs::path& ordner)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(ordner.c_str(), ordner.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, ordner.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool InAnderemProzessBelegt(const fs::path& pfad)
{
    const auto test = [&] { return PruefeZugriff(pfad) == ZugriffsTest::Belegt ? "1" : "0"; };
    return ImKindProzess([] { return true; }, test).text == "1";
}

// The program around the document: the question at close says "save".
class CSicherheitsUmgebung final : public IHDocUmgebung {
public:
    int FrageSpeichern(const CHDoc& /*doc*/) override { return IDYES; }
};

class DateiSicherheitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Ordner = testenv::FreshDir("dateisicherheit");
        CPlattformAngaben plattform;
        plattform.konfigOrdner = m_Ordner / "config";
        fs::create_directories(plattform.konfigOrdner);
        m_pApp = std::make_unique<CHApp>(plattform);
        m_pVorher = SetHDocUmgebung(&m_Umgebung);
        m_Datei = m_Ordner / "schule.kvn";
        std::ofstream(m_Datei, std::ios::binary) << kSicherheitsDatei;
        testenv::Meldungen().Clear();
        testenv::Meldungen().antwort = IDOK;
    }
    void TearDown() override
    {
        SetFreierPlatzFuerTests(std::nullopt);
        m_pDoc.reset();
        datenschule::Leeren();
        CloseAccessFile();
        SetAccessPath({});
        SetHDocUmgebung(m_pVorher);
        m_pApp.reset();
    }

    CSicherheitsDoc& Oeffnen(const fs::path& pfad)
    {
        m_pDoc.reset();
        m_pDoc = std::make_unique<CSicherheitsDoc>();
        EXPECT_TRUE(m_pDoc->OnOpenDocument(pfad)) << pfad;
        return *m_pDoc;
    }

    std::vector<std::string> Texte() const
    {
        std::vector<std::string> texte;
        for (const MeldungBox& box : testenv::Meldungen().boxes) texte.push_back(box.text);
        return texte;
    }

    fs::path m_Ordner;
    fs::path m_Datei;
    std::unique_ptr<CHApp> m_pApp;
    CSicherheitsUmgebung m_Umgebung;
    IHDocUmgebung* m_pVorher = nullptr;
    std::unique_ptr<CSicherheitsDoc> m_pDoc;
};

// ---- One writer per file ------------------------------------------------------------

TEST_F(DateiSicherheitTest, TheLockIsTakenBeforeReadingAndKeptAcrossSavesUntilClose)
{
    const fs::path sperre = m_Ordner / ".schule.kvn.lock";
    CSicherheitsDoc& doc = Oeffnen(m_Datei);
    EXPECT_TRUE(fs::exists(sperre));
    EXPECT_TRUE(InAnderemProzessBelegt(m_Datei));
    for (int i = 0; i < 3; ++i) {
        struct stat vorher {};
        struct stat nachher {};
        ::stat(m_Datei.c_str(), &vorher);
        doc.SetModifiedFlag(true);
        ASSERT_TRUE(doc.DoFileSave());
        ::stat(m_Datei.c_str(), &nachher);
        EXPECT_NE(vorher.st_ino, nachher.st_ino);  // the save put a new file in place
        EXPECT_TRUE(InAnderemProzessBelegt(m_Datei)) << i;
    }
    doc.OnCloseDocument();
    EXPECT_FALSE(InAnderemProzessBelegt(m_Datei));
    EXPECT_FALSE(fs::exists(sperre));
}

TEST_F(DateiSicherheitTest, TwoInstancesOpeningAtOnceNeverBothWrite)
{
    for (int runde = 0; runde < 50; ++runde) {
        CHelferInstanz a(m_Datei, "halten");
        CHelferInstanz b(m_Datei, "halten");
        a.Los();
        b.Los();
        const std::string antworten = {a.Antwort(), b.Antwort()};
        ASSERT_TRUE(antworten == "WR" || antworten == "RW") << "round " << runde << ": " << antworten;
    }
    EXPECT_EQ(SicherheitOrdnerInhalt(m_Ordner), (std::vector<std::string>{"config", "schule.kvn"}));
}

TEST_F(DateiSicherheitTest, AnInstanceThatSavesAllTheTimeKeepsItsFile)
{
    CHelferInstanz schreiber(m_Datei, "speichern");
    ASSERT_EQ(schreiber.Antwort(), 'W');
    for (int i = 0; i < 50; ++i) {
        CHelferInstanz leser(m_Datei, "halten");
        leser.Los();
        ASSERT_EQ(leser.Antwort(), 'R') << i;
    }
    // This process too: message 39, and read-only use.
    CSicherheitsDoc& doc = Oeffnen(m_Datei);
    EXPECT_TRUE(doc.IsNurLesen());
    ASSERT_EQ(Texte().size(), 1U);
    EXPECT_EQ(Texte()[0].rfind("Diese Datei wird von einem anderen Benutzer bearbeitet.", 0), 0U);
}

TEST_F(DateiSicherheitTest, KilledWritersLeaveAWholeFileAndBlockNobody)
{
    // What the helper's save writes before its three trailer lines.
    std::string koerper = "AA01 kv-Horix    2007\r\n";
    for (int i = 0; i < 4000; ++i) koerper += "RM1   zeile " + std::to_string(i) + std::string(40, '.') + "\r\n";
    const auto ganz = [&](const std::string& inhalt) {
        if (inhalt == kSicherheitsDatei) return true;
        if (!inhalt.starts_with(koerper) || !inhalt.ends_with("\r\n")) return false;
        const std::string schluss = inhalt.substr(koerper.size());
        return schluss.starts_with("RM1   ") && schluss.find("\r\nRM2   ") != std::string::npos &&
               schluss.find("\r\nRM3   ") != std::string::npos;
    };
    std::mt19937 zufall(21);
    for (int runde = 0; runde < 20; ++runde) {
        {
            CHelferInstanz schreiber(m_Datei, "speichern");
            ASSERT_EQ(schreiber.Antwort(), 'W');
            std::this_thread::sleep_for(std::chrono::microseconds(zufall() % 20000));
            schreiber.Toeten();
        }
        ASSERT_TRUE(ganz(SicherheitInhalt(m_Datei))) << "round " << runde;
        // The lock file the killed writer left takes nobody's file; the
        // temporary file of its interrupted save goes with the next open.
        ASSERT_TRUE(fs::exists(m_Ordner / ".schule.kvn.lock"));
        CSicherheitsDoc& doc = Oeffnen(m_Datei);
        EXPECT_FALSE(doc.IsNurLesen()) << "round " << runde;
        EXPECT_EQ(ErsatzTempDateienIn(m_Ordner), 0) << "round " << runde;
        doc.OnCloseDocument();
    }
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(DateiSicherheitTest, AProgramEndedBySigtermOrSigintTakesItsLockFileAlong)
{
    const fs::path sperre = m_Ordner / ".schule.kvn.lock";
    for (const int signal : {SIGTERM, SIGINT}) {
        CHelferInstanz halter(m_Datei, "halten");
        halter.Los();
        ASSERT_EQ(halter.Antwort(), 'W');
        ASSERT_TRUE(fs::exists(sperre));
        const int status = halter.Beenden(signal);
        // It still ends by the signal, as a caller waiting for it expects.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_FALSE(fs::exists(sperre)) << signal;
        CSchreibSperre danach;
        ASSERT_EQ(danach.Nehmen(m_Datei), CSchreibSperre::Ergebnis::Gehalten);
        EXPECT_EQ(danach.VerwaistVon(), 0) << signal;
    }
}

TEST_F(DateiSicherheitTest, TheLockFileOfAKilledProgramIsTakenOverAndItsProcessNamed)
{
    CHelferInstanz halter(m_Datei, "halten");
    halter.Los();
    ASSERT_EQ(halter.Antwort(), 'W');
    const pid_t pid = halter.Pid();
    halter.Toeten();
    ASSERT_TRUE(fs::exists(m_Ordner / ".schule.kvn.lock"));
    CSchreibSperre sperre;
    ASSERT_EQ(sperre.Nehmen(m_Datei), CSchreibSperre::Ergebnis::Gehalten);
    EXPECT_EQ(sperre.VerwaistVon(), pid);
    // Let go cleanly, the lock is new to the next taker.
    sperre.Freigeben();
    ASSERT_EQ(sperre.Nehmen(m_Datei), CSchreibSperre::Ergebnis::Gehalten);
    EXPECT_EQ(sperre.VerwaistVon(), 0);
    // This process's document takes such a lock too, and writes.
    sperre.Freigeben();
    CHelferInstanz zweiter(m_Datei, "halten");
    zweiter.Los();
    ASSERT_EQ(zweiter.Antwort(), 'W');
    zweiter.Toeten();
    EXPECT_FALSE(Oeffnen(m_Datei).IsNurLesen());
    EXPECT_TRUE(testenv::Meldungen().boxes.empty());
}

TEST_F(DateiSicherheitTest, LeftoverTemporaryFilesOfEndedProcessesGoAtOpenAndSave)
{
    const auto rest = [&](const std::string& datei, long pid) {
        const std::string name = "." + datei + "." + std::to_string(pid) + "-0-7.tmp";
        std::ofstream(m_Ordner / name) << "half a school";
        return name;
    };
    const std::string tot = rest("schule.kvn", BeendeterProzess());
    const std::string lebend = rest("schule.kvn", ::getpid());
    const std::string fremd = rest("andere.kvn", BeendeterProzess());
    std::ofstream(m_Ordner / ".schule.kvn.tmp") << "not ours";

    CSicherheitsDoc& doc = Oeffnen(m_Datei);
    const auto da = [&](const std::string& name) { return fs::exists(m_Ordner / name); };
    EXPECT_FALSE(da(tot));
    EXPECT_TRUE(da(lebend));
    EXPECT_TRUE(da(fremd));
    EXPECT_TRUE(da(".schule.kvn.tmp"));

    const std::string spaeter = rest("schule.kvn", BeendeterProzess());
    const std::string kopie = rest("kopie.kvn", BeendeterProzess());
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_FALSE(da(spaeter));
    ASSERT_TRUE(doc.OnSaveDocument(m_Ordner / "kopie.kvn"));
    EXPECT_FALSE(da(kopie));
    EXPECT_TRUE(da(fremd));
}

// ---- Failed saves ---------------------------------------------------------------------

TEST_F(DateiSicherheitTest, AFullDiskIsToldInSaveSaveAsCloseAndExit)
{
    enum class Weg { Speichern, SpeichernUnter, Schliessen, Beenden };
    for (const Weg weg : {Weg::Speichern, Weg::SpeichernUnter, Weg::Schliessen, Weg::Beenden}) {
        SCOPED_TRACE(static_cast<int>(weg));
        CSicherheitsDoc& doc = Oeffnen(m_Datei);
        doc.SetModifiedFlag(true);
        testenv::Meldungen().Clear();
        const fs::path ziel = weg == Weg::SpeichernUnter ? m_Ordner / "kopie.kvn" : m_Datei;
        SetFreierPlatzFuerTests(10);
        bool ok = true;
        switch (weg) {
        case Weg::Speichern: ok = doc.DoFileSave(); break;
        case Weg::SpeichernUnter: ok = doc.OnSaveDocument(ziel); break;
        case Weg::Schliessen: ok = doc.SaveAndClose(); break;
        case Weg::Beenden: ok = doc.SaveModified(); break;
        }
        SetFreierPlatzFuerTests(std::nullopt);
        EXPECT_FALSE(ok);
        ASSERT_FALSE(Texte().empty());
        EXPECT_EQ(Texte().back(), "Auf die Datei kann nicht zugegriffen werden\n" + ziel.string() +
                                      "\nDer Datenträger ist voll.");
        // Nothing lost: the old file whole, no temporary file, the document
        // still modified, open and holding its own file.
        EXPECT_EQ(SicherheitInhalt(m_Datei), kSicherheitsDatei);
        EXPECT_FALSE(fs::exists(m_Ordner / "kopie.kvn"));
        EXPECT_EQ(ErsatzTempDateienIn(m_Ordner), 0);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(CHDoc::GetAktuell(), &doc);
        EXPECT_EQ(GetAccessPath(), m_Datei);
        EXPECT_TRUE(InAnderemProzessBelegt(m_Datei));
        EXPECT_FALSE(InAnderemProzessBelegt(m_Ordner / "kopie.kvn"));
    }
}

TEST_F(DateiSicherheitTest, SaveAsIntoAMissingFolderOrOntoAFileInUse)
{
    CSicherheitsDoc& doc = Oeffnen(m_Datei);
    doc.SetModifiedFlag(true);
    const fs::path fehlt = m_Ordner / "fehlt" / "schule.kvn";
    EXPECT_FALSE(doc.OnSaveDocument(fehlt));

    // Another instance writes the target: its file is not replaced.
    const fs::path andere = m_Ordner / "andere.kvn";
    std::ofstream(andere, std::ios::binary) << kSicherheitsDatei;
    CHelferInstanz instanz(andere, "halten");
    instanz.Los();
    ASSERT_EQ(instanz.Antwort(), 'W');
    EXPECT_FALSE(doc.OnSaveDocument(andere));
    EXPECT_EQ(SicherheitInhalt(andere), kSicherheitsDatei);

    EXPECT_EQ(Texte(), (std::vector<std::string>{
                           "Auf die Datei kann nicht zugegriffen werden\n" + fehlt.string() +
                               "\nDer Ordner der Datei ist nicht vorhanden.",
                           "Diese Datei wird von einem anderen Benutzer bearbeitet.\n" + andere.string() +
                               "\nKeine Schreibberechtigung - diese Datei wird nicht gespeichert!"}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(GetAccessPath(), m_Datei);
    EXPECT_TRUE(IsAccessFileHeld());
}

// ---- Folders this user may not write ------------------------------------------------------

// What a document does with a folder it may not write, run where the fault
// is real: `sperren` makes `gesperrt` unwritable for the child process.
void NurLesenOrdnerPruefen(const fs::path& basis, const std::function<bool(const fs::path&)>& sperren)
{
    const fs::path gesperrt = basis / "gesperrt";
    const fs::path frei = basis / "frei";
    fs::create_directories(gesperrt);
    fs::create_directories(frei);
    std::ofstream(gesperrt / "schule.kvn", std::ios::binary) << kSicherheitsDatei;
    std::ofstream(frei / "eigene.kvn", std::ios::binary) << kSicherheitsDatei;
    // Another user must reach and read them, and write the free folder.
    for (fs::path oben = basis.parent_path(); oben != oben.root_path(); oben = oben.parent_path()) {
        if ((fs::status(oben).permissions() & fs::perms::others_exec) == fs::perms::none) {
            fs::permissions(oben, fs::perms::others_exec, fs::perm_options::add);
        }
    }
    fs::permissions(basis, fs::perms::all);
    fs::permissions(frei, fs::perms::all);
    const fs::perms ohneAusfuehren = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(frei / "eigene.kvn", fs::perms::all & ~ohneAusfuehren);
    const fs::perms lesen = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(gesperrt, lesen);

    const CKindProzessErgebnis ergebnis = ImKindProzess([&] { return sperren(gesperrt); }, [&] {
        std::string bericht;
        const auto texte = [&] {
            for (const MeldungBox& box : testenv::Meldungen().boxes) bericht += box.text + "|";
            testenv::Meldungen().Clear();
        };
        testenv::Meldungen().Clear();
        {
            // Its own file there opens read-only, silently, and holds nothing.
            CSicherheitsDoc doc;
            doc.OnOpenDocument(gesperrt / "schule.kvn");
            bericht += doc.IsNurLesen() ? "nur lesen;" : "schreibbar;";
            bericht += IsAccessFileHeld() ? "gehalten;" : "frei;";
            texte();
            doc.SetModifiedFlag(true);
            bericht += doc.DoFileSave() ? "erledigt;" : "gescheitert;";
            texte();
            doc.OnCloseDocument();
        }
        {
            // Save As into it fails and says why.
            CSicherheitsDoc doc;
            doc.OnOpenDocument(frei / "eigene.kvn");
            doc.SetModifiedFlag(true);
            bericht += doc.OnSaveDocument(gesperrt / "kopie.kvn") ? "gespeichert;" : "nicht gespeichert;";
            bericht += doc.IsModified() && IsAccessFileHeld() ? "geaendert, gehalten;" : "?;";
            texte();
            doc.OnCloseDocument();
        }
        return bericht;
    });
    fs::permissions(gesperrt, fs::perms::owner_all);
    if (ergebnis.uebersprungen) GTEST_SKIP() << "the fault cannot be made here";
    EXPECT_EQ(ergebnis.text, "nur lesen;frei;erledigt;Keine Schreibberechtigung - diese Datei wird nicht gespeichert!|"
                             "nicht gespeichert;geaendert, gehalten;"
                             "Keine Schreibberechtigung - diese Datei wird nicht gespeichert!\n" +
                                 (gesperrt / "kopie.kvn").string() + "|");
    EXPECT_EQ(SicherheitOrdnerInhalt(gesperrt), std::vector<std::string>{"schule.kvn"});
    EXPECT_EQ(SicherheitInhalt(gesperrt / "schule.kvn"), kSicherheitsDatei);
}

TEST_F(DateiSicherheitTest, FolderWithoutWriteRightForThisUser)
{
    NurLesenOrdnerPruefen(m_Ordner / "benutzer", [](const fs::path& /*gesperrt*/) { return AlsAndererBenutzer(); });
}

TEST_F(DateiSicherheitTest, FolderOnAReadOnlyMount)
{
    NurLesenOrdnerPruefen(m_Ordner / "einhaengung", [](const fs::path& gesperrt) {
        // The folder keeps its write right; only the mount refuses.
        fs::permissions(gesperrt, fs::perms::all);
        return NurLesenEingehaengt(gesperrt);
    });
}

}  // namespace
