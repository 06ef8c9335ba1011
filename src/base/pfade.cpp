#include "base/pfade.h"

#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <random>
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

bool AllesSchreiben(int fd, std::string_view inhalt)
{
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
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

bool DateiErsetzen(const fs::path& zielAngabe, std::string_view inhalt)
{
    std::error_code ec;
    fs::path ziel = zielAngabe;
    if (ziel.empty()) return false;
    if (fs::is_symlink(ziel, ec)) {
        ziel = fs::weakly_canonical(ziel, ec);
        if (ec) return false;
    }
    if (!ziel.has_parent_path()) ziel = fs::path(".") / ziel;

    fs::path temp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temp = TempName(ziel);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    CFd datei(fd);

    struct stat alt {};
    bool ok = true;
    if (::stat(ziel.c_str(), &alt) == 0) ok = ::fchmod(datei.Get(), alt.st_mode & 07777) == 0;
    ok = ok && AllesSchreiben(datei.Get(), inhalt) && ::fsync(datei.Get()) == 0;
    ok = datei.Schliessen() && ok;
    ok = ok && ::rename(temp.c_str(), ziel.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new directory entry goes to disk too.
    const CFd ordner(::open(ziel.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordner.Offen()) ::fsync(ordner.Get());
    return true;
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
