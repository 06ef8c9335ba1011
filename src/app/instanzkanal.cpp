#include "app/instanzkanal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include "base/logdatei.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kKanalKennung = 0x4B495848;  // "HXIK"
constexpr std::uint32_t kKanalKopf = 4 + 4 + 8 + 4 + 8 + 4;
// A whole frame is never larger than this.
constexpr std::size_t kKanalMaxRahmen = 64 + std::size_t{CInstanzKanal::kMaxBloecke} * (8 + CInstanzKanal::kMaxBlock);

std::set<CInstanzKanal*>& KanalRegister()
{
    static std::set<CInstanzKanal*> kanaele;
    return kanaele;
}

void KanalPut32(std::vector<std::uint8_t>& aus, std::uint32_t wert)
{
    for (int i = 0; i < 4; ++i) aus.push_back(static_cast<std::uint8_t>(wert >> (8 * i)));
}

void KanalPut64(std::vector<std::uint8_t>& aus, std::int64_t wert)
{
    const auto u = static_cast<std::uint64_t>(wert);
    for (int i = 0; i < 8; ++i) aus.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

class CKanalLeser {
public:
    explicit CKanalLeser(const std::vector<std::uint8_t>& daten) : m_Daten(daten) {}
    bool Lies32(std::uint32_t& wert)
    {
        if (m_Daten.size() - m_nPos < 4) return false;
        wert = 0;
        for (int i = 0; i < 4; ++i) wert |= std::uint32_t{m_Daten[m_nPos + i]} << (8 * i);
        m_nPos += 4;
        return true;
    }
    bool Lies64(std::int64_t& wert)
    {
        if (m_Daten.size() - m_nPos < 8) return false;
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= std::uint64_t{m_Daten[m_nPos + i]} << (8 * i);
        m_nPos += 8;
        wert = static_cast<std::int64_t>(u);
        return true;
    }
    bool LiesBytes(std::size_t n, std::vector<std::uint8_t>& aus)
    {
        if (m_Daten.size() - m_nPos < n) return false;
        aus.assign(m_Daten.begin() + static_cast<std::ptrdiff_t>(m_nPos), m_Daten.begin() + static_cast<std::ptrdiff_t>(m_nPos + n));
        m_nPos += n;
        return true;
    }
    [[nodiscard]] bool AmEnde() const { return m_nPos == m_Daten.size(); }

private:
    const std::vector<std::uint8_t>& m_Daten;
    std::size_t m_nPos = 0;
};

// Writes all bytes; false on an error or a closed peer.
bool KanalSchreiben(int fd, const std::vector<std::uint8_t>& daten)
{
    std::size_t gesendet = 0;
    while (gesendet < daten.size()) {
        const ssize_t n = ::send(fd, daten.data() + gesendet, daten.size() - gesendet, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        gesendet += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads exactly n bytes, waiting at most until `frist`.
bool KanalLesenGenau(int fd, std::uint8_t* ziel, std::size_t n, std::chrono::steady_clock::time_point frist)
{
    std::size_t gelesen = 0;
    while (gelesen < n) {
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - std::chrono::steady_clock::now()).count();
        if (rest <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(rest, 1000)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        const ssize_t k = ::recv(fd, ziel + gelesen, n - gelesen, 0);
        if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (k <= 0) return false;
        gelesen += static_cast<std::size_t>(k);
    }
    return true;
}

// One frame: a 32-bit length, then the encoded frame.
bool KanalRahmenSenden(int fd, const instanzkanal::Rahmen& rahmen)
{
    const std::vector<std::uint8_t> daten = instanzkanal::Kodieren(rahmen);
    std::vector<std::uint8_t> laenge;
    KanalPut32(laenge, static_cast<std::uint32_t>(daten.size()));
    return KanalSchreiben(fd, laenge) && KanalSchreiben(fd, daten);
}

bool KanalRahmenLesen(int fd, instanzkanal::Rahmen& rahmen, int ms)
{
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::uint8_t kopf[4];
    if (!KanalLesenGenau(fd, kopf, 4, frist)) return false;
    const std::uint32_t laenge = kopf[0] | (kopf[1] << 8) | (kopf[2] << 16) | (std::uint32_t{kopf[3]} << 24);
    if (laenge > kKanalMaxRahmen) {
        WriteLogLine("CInstanzKanal: message of " + std::to_string(laenge) + " bytes refused");
        return false;
    }
    std::vector<std::uint8_t> daten(laenge);
    if (!KanalLesenGenau(fd, daten.data(), laenge, frist)) return false;
    if (!instanzkanal::Dekodieren(daten, rahmen)) {
        WriteLogLine("CInstanzKanal: malformed message refused");
        return false;
    }
    return true;
}

// Only a peer of the same user is served or addressed: its process id, or
// nothing.
std::optional<pid_t> KanalPeerProzess(int fd)
{
    ucred cred{};
    socklen_t laenge = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &laenge) != 0) return std::nullopt;
    if (cred.uid == ::getuid()) return cred.pid;
    WriteLogLine("CInstanzKanal: peer of user " + std::to_string(cred.uid) + " refused");
    return std::nullopt;
}

// A copy's handle is its process id; channels of this process itself may
// stand under handles of their own. A peer speaking under the handle of
// another process is refused.
bool KanalHandleGehoert(pid_t prozess, std::int64_t handle)
{
    if (prozess == handle) return true;
    if (prozess == ::getpid()) {
        const std::set<CInstanzKanal*>& eigene = KanalRegister();
        if (std::any_of(eigene.begin(), eigene.end(), [handle](const CInstanzKanal* k) { return k->Handle() == handle; })) {
            return true;
        }
    }
    WriteLogLine("CInstanzKanal: process " + std::to_string(prozess) + " speaking as " + std::to_string(handle) + " refused");
    return false;
}

// The blocks of a message replace those of the same numbers.
void KanalBloeckeUebernehmen(CVglBloecke& ziel, const CVglBloecke& quelle)
{
    for (const auto& [nummer, daten] : quelle) ziel[nummer] = daten;
}

bool KanalAdresse(const fs::path& pfad, sockaddr_un& adresse)
{
    adresse = {};
    adresse.sun_family = AF_UNIX;
    const std::string text = pfad.string();
    if (text.size() >= sizeof adresse.sun_path) return false;
    std::memcpy(adresse.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// Creates the folder with mode 0700, or checks the one there: owned by the
// user and closed to everybody else.
bool KanalOrdnerPruefen(const fs::path& ordner)
{
    std::error_code fehler;
    fs::create_directories(ordner.parent_path(), fehler);
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(ordner.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    if (info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        WriteLogLine("CInstanzKanal: folder " + ordner.string() + " is not the user's own; no link");
        return false;
    }
    return true;
}

}  // namespace

namespace instanzkanal {

std::vector<std::uint8_t> Kodieren(const Rahmen& rahmen)
{
    std::vector<std::uint8_t> aus;
    KanalPut32(aus, kKanalKennung);
    KanalPut32(aus, rahmen.art);
    KanalPut64(aus, rahmen.anfrage.absender);
    KanalPut32(aus, rahmen.anfrage.code);
    KanalPut64(aus, rahmen.anfrage.wert);
    KanalPut32(aus, static_cast<std::uint32_t>(rahmen.bloecke.size()));
    for (const auto& [nummer, daten] : rahmen.bloecke) {
        KanalPut32(aus, static_cast<std::uint32_t>(nummer));
        KanalPut32(aus, static_cast<std::uint32_t>(daten.size()));
        aus.insert(aus.end(), daten.begin(), daten.end());
    }
    return aus;
}

bool Dekodieren(const std::vector<std::uint8_t>& daten, Rahmen& rahmen)
{
    rahmen = Rahmen{};
    if (daten.size() < kKanalKopf) return false;
    CKanalLeser leser(daten);
    std::uint32_t kennung = 0;
    std::uint32_t anzahl = 0;
    if (!leser.Lies32(kennung) || kennung != kKanalKennung) return false;
    if (!leser.Lies32(rahmen.art) || rahmen.art < 1 || rahmen.art > 3) return false;
    if (!leser.Lies64(rahmen.anfrage.absender) || !leser.Lies32(rahmen.anfrage.code) || !leser.Lies64(rahmen.anfrage.wert)) {
        return false;
    }
    if (!leser.Lies32(anzahl) || anzahl > CInstanzKanal::kMaxBloecke) return false;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        std::uint32_t nummer = 0;
        std::uint32_t groesse = 0;
        if (!leser.Lies32(nummer) || !leser.Lies32(groesse)) return false;
        if (nummer < 1 || nummer > CInstanzKanal::kMaxNummer || groesse > CInstanzKanal::kMaxBlock) return false;
        if (!leser.LiesBytes(groesse, rahmen.bloecke[static_cast<int>(nummer)])) return false;
    }
    return leser.AmEnde();
}

}  // namespace instanzkanal

fs::path CInstanzKanal::StandardOrdner()
{
    if (const char* laufzeit = std::getenv("XDG_RUNTIME_DIR"); laufzeit != nullptr && *laufzeit == '/') {
        return fs::path(laufzeit) / "kv-Horix";
    }
    return fs::temp_directory_path() / ("kv-Horix-" + std::to_string(::getuid()));
}

CInstanzKanal::CInstanzKanal(std::string nachricht, std::int64_t handle, fs::path ordner, CVglBloecke& bloecke,
                             std::string zielNachricht)
    : m_strNachricht(std::move(nachricht)),
      m_strZiel(zielNachricht.empty() ? m_strNachricht : std::move(zielNachricht)),
      m_nHandle(handle),
      m_Ordner(std::move(ordner)),
      m_Bloecke(bloecke)
{
    sockaddr_un adresse{};
    if (!KanalOrdnerPruefen(m_Ordner) || !KanalAdresse(Pfad(m_nHandle), adresse)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    ::unlink(adresse.sun_path);  // a socket left by an ended copy of the same handle
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    m_nLauschen = fd;
    KanalRegister().insert(this);
}

CInstanzKanal::~CInstanzKanal()
{
    KanalRegister().erase(this);
    if (m_nLauschen >= 0) {
        ::close(m_nLauschen);
        ::unlink(Pfad(m_nHandle).c_str());
    }
}

fs::path CInstanzKanal::Pfad(std::int64_t handle) const { return m_Ordner / (m_strNachricht + "-" + std::to_string(handle)); }

fs::path CInstanzKanal::ZielPfad(std::int64_t handle) const { return m_Ordner / (m_strZiel + "-" + std::to_string(handle)); }

int CInstanzKanal::Verbinden(std::int64_t ziel) const
{
    sockaddr_un adresse{};
    if (m_nLauschen < 0 || !KanalAdresse(ZielPfad(ziel), adresse)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0) {
        ::close(fd);
        return -1;
    }
    const std::optional<pid_t> prozess = KanalPeerProzess(fd);
    if (!prozess || !KanalHandleGehoert(*prozess, ziel)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::int64_t> CInstanzKanal::Senden(std::int64_t ziel, std::uint32_t code, std::int64_t wert)
{
    const int fd = Verbinden(ziel);
    if (fd < 0) return std::nullopt;
    instanzkanal::Rahmen rahmen;
    rahmen.art = 1;
    rahmen.anfrage = {m_nHandle, code, wert};
    rahmen.bloecke = m_Bloecke;
    std::optional<std::int64_t> ergebnis;
    if (KanalRahmenSenden(fd, rahmen)) {
        // Waits for the answer; requests to this process are served meanwhile.
        const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAntwortMs);
        while (std::chrono::steady_clock::now() < frist) {
            std::vector<pollfd> warte{{fd, POLLIN, 0}};
            for (CInstanzKanal* kanal : KanalRegister()) warte.push_back({kanal->m_nLauschen, POLLIN, 0});
            const int r = ::poll(warte.data(), warte.size(), 100);
            if (r < 0 && errno != EINTR) break;
            if (r <= 0) continue;
            if ((warte[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                instanzkanal::Rahmen antwort;
                if (KanalRahmenLesen(fd, antwort, kAntwortMs) && antwort.art == 3) {
                    KanalBloeckeUebernehmen(m_Bloecke, antwort.bloecke);
                    ergebnis = antwort.anfrage.wert;
                }
                break;
            }
            AlleBedienen();
        }
    }
    ::close(fd);
    return ergebnis;
}

bool CInstanzKanal::Posten(std::int64_t ziel, std::uint32_t code, std::int64_t wert)
{
    const int fd = Verbinden(ziel);
    if (fd < 0) return false;
    instanzkanal::Rahmen rahmen;
    rahmen.art = 2;
    rahmen.anfrage = {m_nHandle, code, wert};
    const bool ok = KanalRahmenSenden(fd, rahmen);
    ::close(fd);
    return ok;
}

std::vector<std::int64_t> CInstanzKanal::Ziele() const
{
    std::vector<std::int64_t> ziele;
    if (m_nLauschen < 0) return ziele;
    const std::string vorne = m_strZiel + "-";
    std::error_code fehler;
    for (const auto& eintrag : fs::directory_iterator(m_Ordner, fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (name.rfind(vorne, 0) != 0) continue;
        const std::string zahl = name.substr(vorne.size());
        if (zahl.empty() || zahl.size() > 18 || zahl.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::int64_t handle = std::stoll(zahl);
        if (handle != m_nHandle || m_strZiel != m_strNachricht) ziele.push_back(handle);
    }
    return ziele;
}

int CInstanzKanal::Rundsenden(std::uint32_t code, std::int64_t wert)
{
    int erreicht = 0;
    for (std::int64_t ziel : Ziele()) {
        if (Senden(ziel, code, wert).has_value()) ++erreicht;
    }
    return erreicht;
}

int CInstanzKanal::RundPosten(std::uint32_t code, std::int64_t wert)
{
    int erreicht = 0;
    for (std::int64_t ziel : Ziele()) {
        if (Posten(ziel, code, wert)) ++erreicht;
    }
    return erreicht;
}

void CInstanzKanal::Behandeln(int verbindung)
{
    instanzkanal::Rahmen rahmen;
    const std::optional<pid_t> prozess = KanalPeerProzess(verbindung);
    if (!prozess || !KanalRahmenLesen(verbindung, rahmen, 2000) || rahmen.art == 3) return;
    // The sender writes its handle itself; the socket tells who sent it.
    if (!KanalHandleGehoert(*prozess, rahmen.anfrage.absender)) return;
    // Blocks of each request alone: the ones of a request handled around
    // this one (a request served while an answer is sent) come back after.
    CVglBloecke vorher;
    if (m_bBloeckeJeAnfrage) {
        vorher = std::move(m_Bloecke);
        m_Bloecke = std::move(rahmen.bloecke);
    } else {
        KanalBloeckeUebernehmen(m_Bloecke, rahmen.bloecke);
    }
    std::int64_t ergebnis = 0;
    if (m_Empfaenger) ergebnis = m_Empfaenger(rahmen.anfrage);
    // A posted request (2) has no answer: the sender did not wait.
    if (rahmen.art == 1) {
        instanzkanal::Rahmen antwort;
        antwort.art = 3;
        antwort.anfrage = {m_nHandle, rahmen.anfrage.code, ergebnis};
        antwort.bloecke = m_Bloecke;
        KanalRahmenSenden(verbindung, antwort);
    }
    if (m_bBloeckeJeAnfrage) m_Bloecke = std::move(vorher);
}

void CInstanzKanal::Bedienen()
{
    if (m_nLauschen < 0) return;
    for (;;) {
        const int verbindung = ::accept4(m_nLauschen, nullptr, nullptr, SOCK_CLOEXEC);
        if (verbindung < 0) return;
        Behandeln(verbindung);
        ::close(verbindung);
    }
}

void CInstanzKanal::AlleBedienen()
{
    // A handler may create or end channels: the set is copied and checked.
    const std::set<CInstanzKanal*> kanaele = KanalRegister();
    for (CInstanzKanal* kanal : kanaele) {
        if (KanalRegister().count(kanal) != 0) kanal->Bedienen();
    }
}
