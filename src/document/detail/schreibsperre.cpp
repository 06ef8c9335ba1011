#include "document/detail/schreibsperre.h"

#include "document/detail/sperrsignale.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <array>
#include <charconv>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Another holder's lock is tried again this often, this long apart.
constexpr int kSperrVersuche = 10;
constexpr std::chrono::milliseconds kSperrPause{3};

int FlockOhneWarten(int fd, int art)
{
    int r = 0;
    do {
        r = ::flock(fd, art | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    return r;
}

// True when the open file `fd` is the file the path names.
bool IstDieDateiDesPfads(int fd, const fs::path& pfad)
{
    struct stat offen {};
    struct stat benannt {};
    return ::fstat(fd, &offen) == 0 && ::lstat(pfad.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
           offen.st_ino == benannt.st_ino;
}

// The process number the companion holds; 0 when it holds none.
long VorgaengerLesen(int fd)
{
    std::array<char, 32> puffer{};
    const ssize_t gelesen = ::pread(fd, puffer.data(), puffer.size() - 1, 0);
    if (gelesen <= 0) return 0;
    long pid = 0;
    const auto [ende, fehler] = std::from_chars(puffer.data(), puffer.data() + gelesen, pid);
    (void)ende;
    return fehler == std::errc() && pid > 0 ? pid : 0;
}

// Writes this process's number into the companion (not possible in one
// opened for reading only, which then stays as it is).
void PidSchreiben(int fd)
{
    const std::string text = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

fs::path SperrDatei(const fs::path& datei)
{
    std::error_code ec;
    fs::path echt = fs::absolute(datei, ec);
    if (ec) echt = datei;
    if (fs::is_symlink(echt, ec)) {
        const fs::path ziel = fs::weakly_canonical(echt, ec);
        if (!ec) echt = ziel;
    }
    echt = echt.lexically_normal();
    return echt.parent_path() / ("." + echt.filename().string() + ".lock");
}

bool IstSchreibGesperrt(const fs::path& datei)
{
    const fs::path sperre = SperrDatei(datei);
    const int fd = ::open(sperre.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) return false;  // no companion: nobody holds the lock
    const bool belegt = FlockOhneWarten(fd, LOCK_SH) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return belegt;
}

CSchreibSperre::CSchreibSperre(CSchreibSperre&& andere) noexcept
    : m_fd(std::exchange(andere.m_fd, -1)), m_nSignalSlot(std::exchange(andere.m_nSignalSlot, -1)),
      m_nVerwaistVon(andere.m_nVerwaistVon), m_Datei(std::move(andere.m_Datei)), m_Sperre(std::move(andere.m_Sperre))
{
}

CSchreibSperre& CSchreibSperre::operator=(CSchreibSperre&& andere) noexcept
{
    if (this != &andere) {
        Freigeben();
        m_fd = std::exchange(andere.m_fd, -1);
        m_nSignalSlot = std::exchange(andere.m_nSignalSlot, -1);
        m_nVerwaistVon = andere.m_nVerwaistVon;
        m_Datei = std::move(andere.m_Datei);
        m_Sperre = std::move(andere.m_Sperre);
    }
    return *this;
}

CSchreibSperre::Ergebnis CSchreibSperre::Nehmen(const fs::path& datei)
{
    Freigeben();
    m_nVerwaistVon = 0;
    const fs::path sperre = SperrDatei(datei);
    bool belegt = false;
    for (int versuch = 0; versuch < kSperrVersuche; ++versuch) {
        // Opened for writing where it can be: a network file system locks
        // only such files exclusively.
        constexpr int kArt = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;
        int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT | kArt, 0666);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) fd = ::open(sperre.c_str(), O_RDONLY | kArt);
        if (fd < 0) {
            // A companion this user may not open is another user's, in use;
            // one that cannot be made (a folder without write right) nobody
            // can hold.
            return errno == EACCES || errno == EPERM ? Ergebnis::Belegt : Ergebnis::OhneSperre;
        }
        if (FlockOhneWarten(fd, LOCK_EX) != 0) {
            const int fehler = errno;
            ::close(fd);
            if (fehler != EWOULDBLOCK) return Ergebnis::OhneSperre;
            belegt = true;
            std::this_thread::sleep_for(kSperrPause);
            continue;
        }
        if (IstDieDateiDesPfads(fd, sperre)) {
            // A number in a companion nobody locks is an ended holder's.
            if (const long vorgaenger = VorgaengerLesen(fd); vorgaenger != ::getpid()) m_nVerwaistVon = vorgaenger;
            PidSchreiben(fd);
            m_nSignalSlot = SperrDateiAnmelden(sperre);
            m_fd = fd;
            m_Datei = datei;
            m_Sperre = sperre;
            return Ergebnis::Gehalten;
        }
        // The holder before removed it meanwhile: take the companion now there.
        ::close(fd);
    }
    return belegt ? Ergebnis::Belegt : Ergebnis::OhneSperre;
}

void CSchreibSperre::Freigeben()
{
    if (m_fd < 0) return;
    SperrDateiAbmelden(std::exchange(m_nSignalSlot, -1));
    if (IstDieDateiDesPfads(m_fd, m_Sperre)) ::unlink(m_Sperre.c_str());
    ::close(m_fd);  // closing lets the lock go
    m_fd = -1;
    m_Datei.clear();
    m_Sperre.clear();
}

bool CSchreibSperre::GehoertZu(const fs::path& datei) const
{
    return IsGehalten() && SperrDatei(datei) == m_Sperre;
}
