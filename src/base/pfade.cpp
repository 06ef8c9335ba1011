#include "base/pfade.h"

#include "base/dateistapel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Umgebung(const char* name)
{
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::string(wert) : std::string();
}

// "c:", "C:\..." : a drive letter and its colon.
bool HatLaufwerk(std::string_view text)
{
    return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

// An open file descriptor, closed on destruction.
class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd() { Schliessen(); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;

    [[nodiscard]] int Get() const { return m_fd; }
    [[nodiscard]] bool Offen() const { return m_fd >= 0; }
    // Closes now; false when closing reported an error.
    bool Schliessen()
    {
        if (m_fd < 0) return true;
        const int r = ::close(m_fd);
        m_fd = -1;
        return r == 0;
    }

private:
    int m_fd;
};

// The bytes a full disk of the tests still takes; negative: no such disk.
std::atomic<std::int64_t> g_nFreierPlatzFuerTests{-1};

// write(2), or the tests' full disk.
ssize_t ErsatzSchreiben(int fd, const char* daten, std::size_t laenge)
{
    std::int64_t frei = g_nFreierPlatzFuerTests.load();
    if (frei >= 0) {
        if (frei == 0) {
            errno = ENOSPC;
            return -1;
        }
        laenge = std::min<std::size_t>(laenge, static_cast<std::size_t>(frei));
        const ssize_t n = ::write(fd, daten, laenge);
        if (n > 0) g_nFreierPlatzFuerTests -= n;
        return n;
    }
    return ::write(fd, daten, laenge);
}

bool AllesSchreiben(int fd, std::string_view inhalt)
{
    while (!inhalt.empty()) {
        const ssize_t n = ErsatzSchreiben(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name for the temporary file beside `ziel` that no other writer uses.
fs::path TempName(const fs::path& ziel)
{
    static std::atomic<unsigned> zaehler{0};
    thread_local std::mt19937 zufall{std::random_device{}()};
    const std::string name = "." + ziel.filename().string() + "." + std::to_string(::getpid()) + "-" +
                             std::to_string(zaehler++) + "-" + std::to_string(zufall() % 1000000u) + ".tmp";
    return ziel.parent_path() / name;
}

// The file DateiErsetzen replaces for `angabe`: a symbolic link is followed,
// a bare name lies in the working folder. Empty (with `ec`) when there is none.
fs::path ErsatzZiel(const fs::path& angabe, std::error_code& ec)
{
    fs::path ziel = angabe;
    if (ziel.empty()) return {};
    if (fs::is_symlink(ziel, ec)) {
        ziel = fs::weakly_canonical(ziel, ec);
        if (ec) return {};
    }
    if (!ziel.has_parent_path()) ziel = fs::path(".") / ziel;
    return ziel;
}

// The process id of a temporary name's ending "<pid>-<n>-<r>" (TempName).
std::optional<long> TempNamePid(std::string_view ende)
{
    const std::size_t strich = ende.find('-');
    if (strich == 0 || strich == std::string_view::npos) return std::nullopt;
    if (ende.find_first_not_of("0123456789-") != std::string_view::npos) return std::nullopt;
    long pid = 0;
    for (const char c : ende.substr(0, strich)) {
        if (pid > 100000000) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

}  // namespace

fs::path KonfigOrdner()
{
    if (const std::string dir = Umgebung("HORIX_CONFIG_DIR"); !dir.empty()) return dir;
    if (const std::string xdg = Umgebung("XDG_CONFIG_HOME"); !xdg.empty()) return fs::path(xdg) / "kv-Horix";
    std::string home = Umgebung("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) home = pw->pw_dir;
    }
    return fs::path(home) / ".config" / "kv-Horix";
}

std::string BenutzerName()
{
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr && pw->pw_name[0] != '\0') {
        return pw->pw_name;
    }
    return Umgebung("USER");
}

CPlattformAngaben CPlattformAngaben::Aktuell()
{
    CPlattformAngaben result;
    std::error_code ec;
    result.programmDatei = fs::read_symlink("/proc/self/exe", ec);
    result.konfigOrdner = KonfigOrdner();
    result.arbeitsOrdner = fs::current_path(ec);
    result.tempOrdner = fs::temp_directory_path(ec);
    if (ec) result.tempOrdner = "/tmp";
    result.benutzer = BenutzerName();
    result.frischeEinstellungen = Umgebung("HORIX_FRESH_SETTINGS") == "1";
    return result;
}

fs::path GespeicherterPfad(std::string_view gespeichert, const fs::path& konfigOrdner)
{
    std::string text(gespeichert);
    std::replace(text.begin(), text.end(), '\\', '/');
    if (!HatLaufwerk(text)) return text;
    const std::size_t rest = text.find_first_not_of('/', 2);
    return rest == std::string::npos ? konfigOrdner : konfigOrdner / text.substr(rest);
}

fs::path GespeicherteDatei(std::string_view gespeichert, const fs::path& konfigOrdner, const fs::path& ordnerFuerName)
{
    if (gespeichert.empty()) return {};
    const bool nurName = gespeichert.find_first_of("/\\") == std::string_view::npos && !HatLaufwerk(gespeichert);
    if (nurName) return ordnerFuerName / fs::path(std::string(gespeichert));
    return GespeicherterPfad(gespeichert, konfigOrdner);
}

fs::path GetDatenOrdner(const CPlattformAngaben& plattform)
{
    std::error_code ec;
    const fs::path& ordner = plattform.konfigOrdner;
    if (ordner.empty()) return plattform.ProgrammOrdner();
    fs::create_directories(ordner, ec);
    if (!fs::is_directory(ordner, ec)) return plattform.ProgrammOrdner();
    fs::create_directory(ordner / kVersionsJahr, ec);  // its failure does not matter
    return ordner;
}

CPrivaterOrdner::CPrivaterOrdner(const fs::path& basis)
{
    std::string vorlage = (basis / "horix-XXXXXX").string();
    if (mkdtemp(vorlage.data()) != nullptr) m_Pfad = vorlage;
}

CPrivaterOrdner::~CPrivaterOrdner()
{
    if (m_Pfad.empty()) return;
    std::error_code ignoriert;
    fs::remove_all(m_Pfad, ignoriert);
}

bool DateiErsetzen(const fs::path& ziel, std::string_view inhalt)
{
    std::error_code ignoriert;
    return DateiErsetzen(ziel, inhalt, ignoriert);
}

namespace {

// Writes the content to a new temporary file beside `ziel` (the resolved
// target), with the permissions of the file it replaces, synced to disk when
// asked. 0 and the temporary file's name, or the error number (no file left).
int TempDateiSchreiben(const fs::path& ziel, std::string_view inhalt, bool sync, fs::path& temp)
{
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temp = TempName(ziel);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errno != 0 ? errno : EIO;
    }
    if (fd < 0) return EEXIST;
    CFd datei(fd);

    // Each step keeps the first error.
    int nummer = 0;
    const auto schritt = [&nummer](bool ok) {
        if (!ok && nummer == 0) nummer = errno != 0 ? errno : EIO;
        return ok;
    };
    struct stat alt {};
    bool ok = true;
    if (::stat(ziel.c_str(), &alt) == 0) ok = schritt(::fchmod(datei.Get(), alt.st_mode & 07777) == 0);
    ok = ok && schritt(AllesSchreiben(datei.Get(), inhalt)) && (!sync || schritt(::fsync(datei.Get()) == 0));
    ok = schritt(datei.Schliessen()) && ok;
    if (!ok) ::unlink(temp.c_str());
    return ok ? 0 : nummer;
}

// Syncs the folder's entries; a folder that cannot be opened for it, or
// whose file system syncs no folders, is no failure. 0 or the error number.
int OrdnerSyncen(const fs::path& ordner)
{
    const CFd fd(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Offen() && ::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) return errno;
    return 0;
}

std::error_code FehlerCode(int nummer) { return {nummer != 0 ? nummer : EIO, std::generic_category()}; }

}  // namespace

bool DateiErsetzen(const fs::path& zielAngabe, std::string_view inhalt, std::error_code& fehler)
{
    fehler.clear();
    std::error_code ec;
    const fs::path ziel = ErsatzZiel(zielAngabe, ec);
    if (ziel.empty()) {
        fehler = FehlerCode(ec ? ec.value() : ENOENT);
        return false;
    }
    fs::path temp;
    if (const int nummer = TempDateiSchreiben(ziel, inhalt, true, temp); nummer != 0) {
        fehler = FehlerCode(nummer);
        return false;
    }
    if (::rename(temp.c_str(), ziel.c_str()) != 0) {
        fehler = FehlerCode(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The new directory entry goes to disk too.
    if (const int nummer = OrdnerSyncen(ziel.parent_path()); nummer != 0) {
        fehler = FehlerCode(nummer);
        return false;
    }
    return true;
}

bool CDateiStapel::Schreiben(const fs::path& zielAngabe, std::string_view inhalt)
{
    std::error_code ec;
    const fs::path ziel = ErsatzZiel(zielAngabe, ec);
    if (ziel.empty()) return false;
    fs::path temp;
    if (TempDateiSchreiben(ziel, inhalt, false, temp) != 0) return false;
    if (::rename(temp.c_str(), ziel.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    m_Ordner.insert(ziel.parent_path().string());
    ++m_nDateien;
    return true;
}

bool CDateiStapel::Abschliessen(std::error_code& fehler)
{
    fehler.clear();
    // Every file system the folders lie on is synced once: the files'
    // contents and their folders' entries.
    std::set<dev_t> geraete;
    for (const std::string& ordner : m_Ordner) {
        const CFd fd(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat info {};
        if (!fd.Offen() || ::fstat(fd.Get(), &info) != 0) continue;  // the folder went meanwhile
        if (geraete.insert(info.st_dev).second && ::syncfs(fd.Get()) != 0 && !fehler) fehler = FehlerCode(errno);
    }
    m_Ordner.clear();
    m_nDateien = 0;
    return !fehler;
}

void VerwaisteErsatzDateienEntfernen(const fs::path& zielAngabe)
{
    std::error_code ec;
    const fs::path ziel = ErsatzZiel(zielAngabe, ec);
    if (ziel.empty()) return;
    const std::string vorne = "." + ziel.filename().string() + ".";
    constexpr std::string_view hinten = ".tmp";
    for (fs::directory_iterator it(ziel.parent_path(), ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= vorne.size() + hinten.size()) continue;
        if (!name.starts_with(vorne) || !name.ends_with(hinten)) continue;
        const std::optional<long> pid = TempNamePid(
            std::string_view(name).substr(vorne.size(), name.size() - vorne.size() - hinten.size()));
        if (pid && !ProzessLaeuft(*pid)) {
            std::error_code ignoriert;
            fs::remove(it->path(), ignoriert);
        }
    }
}

bool ProzessLaeuft(long pid)
{
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void SetFreierPlatzFuerTests(std::optional<std::uint64_t> frei)
{
    g_nFreierPlatzFuerTests = frei ? static_cast<std::int64_t>(*frei) : -1;
}

COrdnerSperre::COrdnerSperre(const fs::path& ordner)
    : m_fd(::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_fd < 0) return;
    int r = 0;
    do {
        r = ::flock(m_fd, LOCK_EX);
    } while (r != 0 && errno == EINTR);
}

COrdnerSperre::~COrdnerSperre()
{
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
}
