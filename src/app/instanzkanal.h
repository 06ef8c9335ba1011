#pragma once
// CInstanzKanal: the local sockets through which running copies of the
// program send each other numbered requests, in place of the registered
// window messages. Every copy listens on "<message>-<handle>" in a folder
// that only the user can enter (mode 0700); a peer of another user is
// refused. A copy's handle is its process id: a request whose sender is
// not the process at the other end of the socket is refused unheard (its
// blocks are not taken), and a request goes only to a socket whose process
// is the handle addressed. Channels within one process may use handles of
// their own. A request carries a code, a value and the blocks the sender
// holds under "SharedMemoryHorix%d"; the answer carries the result and the
// receiver's blocks, so both sides see the same block contents after each
// synchronous request, as with one shared mapping.
//
// A synchronous send waits for the answer and meanwhile serves the requests
// that reach any channel of this process (the partner's answer to a search
// arrives that way), as a window serves sent messages while it waits.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The blocks of one side by number.
using CVglBloecke = std::map<int, std::vector<std::uint8_t>>;

struct CKanalAnfrage {
    std::int64_t absender = 0;  // the sender's handle
    std::uint32_t code = 0;
    std::int64_t wert = 0;
};

class CInstanzKanal {
public:
    // The handler of a request: its result; the blocks are the receiver's,
    // already brought up to the sender's contents, and go back as they are.
    using Empfaenger = std::function<std::int64_t(const CKanalAnfrage&)>;

    // The highest block number, the largest block and the most blocks a
    // message may carry.
    static constexpr std::uint32_t kMaxNummer = 999999;
    static constexpr std::uint32_t kMaxBlock = 1U << 20;
    static constexpr std::uint32_t kMaxBloecke = 8;
    // How long a synchronous send waits for its answer.
    static constexpr int kAntwortMs = 30000;

    // The user's folder for the sockets: $XDG_RUNTIME_DIR/kv-Horix, else
    // /tmp/kv-Horix-<uid>.
    static std::filesystem::path StandardOrdner();

    // Listens as `handle` under the message name in the folder (created
    // with mode 0700; a folder of another user or open to others is
    // refused, and the channel then neither listens nor sends).
    // `zielNachricht`: the name the other side listens under when it is not
    // the same (the partner program's link).
    CInstanzKanal(std::string nachricht, std::int64_t handle, std::filesystem::path ordner, CVglBloecke& bloecke,
                  std::string zielNachricht = {});
    ~CInstanzKanal();
    CInstanzKanal(const CInstanzKanal&) = delete;
    CInstanzKanal& operator=(const CInstanzKanal&) = delete;

    void SetEmpfaenger(Empfaenger empfaenger) { m_Empfaenger = std::move(empfaenger); }
    // The receiver holds only the blocks of the request it handles: they
    // replace its blocks for the handler and the answer, and the blocks
    // before come back afterwards (a partner that sends a block with each
    // request, so that one it leaves out is not there).
    void SetBloeckeJeAnfrage(bool jeAnfrage) { m_bBloeckeJeAnfrage = jeAnfrage; }
    [[nodiscard]] bool IstBereit() const { return m_nLauschen >= 0; }
    [[nodiscard]] int LauschDeskriptor() const { return m_nLauschen; }
    [[nodiscard]] std::int64_t Handle() const { return m_nHandle; }

    // Sends and waits for the receiver's result; nothing when no copy
    // listens under that handle, the peer is another user, or it does not
    // answer in time.
    std::optional<std::int64_t> Senden(std::int64_t ziel, std::uint32_t code, std::int64_t wert);
    // Hands the request over without waiting for it to be handled.
    bool Posten(std::int64_t ziel, std::uint32_t code, std::int64_t wert);
    // Sends to every other copy listening under the message name; the
    // number reached.
    int Rundsenden(std::uint32_t code, std::int64_t wert);
    // Posts to every other copy listening under the target name.
    int RundPosten(std::uint32_t code, std::int64_t wert);

    // Serves the requests waiting at this channel (the interface calls it
    // when its socket becomes readable).
    void Bedienen();
    // Serves waiting requests at every channel of this process.
    static void AlleBedienen();

private:
    std::filesystem::path Pfad(std::int64_t handle) const;
    std::filesystem::path ZielPfad(std::int64_t handle) const;
    std::vector<std::int64_t> Ziele() const;
    int Verbinden(std::int64_t ziel) const;
    void Behandeln(int verbindung);

    std::string m_strNachricht;
    std::string m_strZiel;
    std::int64_t m_nHandle;
    std::filesystem::path m_Ordner;
    CVglBloecke& m_Bloecke;
    Empfaenger m_Empfaenger;
    int m_nLauschen = -1;
    bool m_bBloeckeJeAnfrage = false;
};

// Encoding of a message (exposed for the tests of the frame reader):
// "HXIK", kind (1 request, 2 post, 3 answer), sender, code, value, count of
// blocks, then per block number, size and bytes; little-endian.
namespace instanzkanal {
struct Rahmen {
    std::uint32_t art = 0;
    CKanalAnfrage anfrage;
    CVglBloecke bloecke;
};
std::vector<std::uint8_t> Kodieren(const Rahmen& rahmen);
// False for a frame that is cut short, too large or malformed.
bool Dekodieren(const std::vector<std::uint8_t>& daten, Rahmen& rahmen);
}  // namespace instanzkanal
