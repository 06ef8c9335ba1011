#pragma once
// CAtlantisLink: the online link with the school administration program
// Atlantis running beside the program. Atlantis asks, the program only
// answers: show an element's timetable or a lesson (100), say that it runs
// (101), give a teacher's or class's timetable over a range of days as
// text (102), one element's master data as an interface line (104), the
// short names of all elements of a kind (106), and take notice of course
// data (108).
//
// The request's parameters come in the request block, the answer text goes
// into the reply block, course data come in the data block; the blocks are
// numbered byte blocks the transport carries with each request and each
// answer (app/instanzlink.h). Texts in the blocks are bytes of the school's
// Windows code page. The link keeps nothing between requests.
//
// The request block (300 bytes; each text field ends at its first zero
// byte, and a field without one ends at its field's end):
//   8 kind letter (1)       9 date from (9)       18 name (128)
//   146 lesson window (1)   280 target window (4)  284 date to (12)
//   296 status (4, written by the program)
// The data block: the 32-bit value at 16 is set to 0 when the data were
// taken; the course text runs from 24 to its zero byte or the block's end.
// A request block shorter than 300 bytes or a data block shorter than 24
// is treated as one that cannot be opened.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CStudent;

// The blocks of the link by number.
using CAtlantisBloecke = std::map<int, std::vector<std::uint8_t>>;

class CAtlantisLink {
public:
    // Request codes.
    static constexpr int kZeigen = 100;
    static constexpr int kDa = 101;
    static constexpr int kStundenplan = 102;
    static constexpr int kElementSatz = 104;
    static constexpr int kElementListe = 106;
    static constexpr int kKurse = 108;
    // Answer codes.
    static constexpr int kAntwortDa = 100;
    static constexpr int kAntwortText = 101;
    static constexpr int kAntwortFehler = 102;
    static constexpr int kAntwortGezeigt = 103;
    static constexpr int kAntwortKurse = 104;
    static constexpr int kAntwortListe = 107;
    // Block numbers ("SharedMemHorixAtlantisRequest", "...Reply", "...Data").
    static constexpr int kAnfrageBlock = 1001;
    static constexpr int kAntwortBlock = 1002;
    static constexpr int kDatenBlock = 1003;
    // The request block.
    static constexpr std::size_t kAnfrageGroesse = 300;
    static constexpr std::size_t kArt = 8;
    static constexpr std::size_t kDatumVon = 9;
    static constexpr std::size_t kDatumVonLaenge = 9;
    static constexpr std::size_t kName = 18;
    static constexpr std::size_t kNameLaenge = 128;
    static constexpr std::size_t kFensterArt = 146;
    static constexpr std::size_t kZiel = 280;
    static constexpr std::size_t kDatumBis = 284;
    static constexpr std::size_t kDatumBisLaenge = 12;
    static constexpr std::size_t kStatus = 296;
    // The data block.
    static constexpr std::size_t kDatenMarke = 16;
    static constexpr std::size_t kDatenText = 24;
    // How much of the course text the second box shows.
    static constexpr std::size_t kKursTextZeigen = 256;
    // Status values.
    static constexpr std::int32_t kStatusFertig = 0;
    static constexpr std::int32_t kStatusKeinFenster = 2;
    static constexpr std::int32_t kStatusNichtGefunden = 3;
    static constexpr std::int32_t kStatusArt = 4;
    // The message box of request 108.
    static constexpr int kTextKurseErhalten = 90120;

    // Sends answer `code` to the window `ziel` with the blocks as they are
    // and waits until it was handled.
    using Sender = std::function<void(std::int64_t ziel, int code)>;

    // `fenster`: this copy's own window, which the target window of a
    // request names. `bloecke`: the blocks of the current request.
    CAtlantisLink(std::int64_t fenster, CAtlantisBloecke& bloecke, Sender sender);

    // The entry of a request: 1 for the codes above, 0 (and nothing sent)
    // for any other.
    int AtlantisDispatch(int code, std::int64_t sender);
    // The operations: 1 after an answer to a request for this copy, 0 when
    // the request named another copy or the kind is not supported.
    int AtlantisShowElement(std::int64_t sender);
    int AtlantisStundenplanText(std::int64_t sender);
    int AtlantisElementSatz(std::int64_t sender);
    int AtlantisElementListe(std::int64_t sender);
    int AtlantisKurseErhalten(std::int64_t sender);

    [[nodiscard]] std::int64_t Fenster() const { return m_nFenster; }

private:
    // The request block when it is there in full; otherwise answer 102 has
    // been sent and null comes back.
    std::vector<std::uint8_t>* AnfrageOeffnen(std::int64_t sender);
    // The block is meant for this copy (request 100 also with target 0).
    [[nodiscard]] bool FuerMich(const std::vector<std::uint8_t>& block, bool auchNull) const;
    // Writes the status and answers `code`.
    void Abschliessen(std::vector<std::uint8_t>& block, std::int32_t status, std::int64_t sender, int code);
    // Status 0, the text in a new reply block, answer `code`; the reply
    // block goes when the answer returns.
    void TextAntworten(std::vector<std::uint8_t>& block, const std::string& text, std::int64_t sender, int code);
    std::int32_t Zeigen(const std::vector<std::uint8_t>& block);

    std::int64_t m_nFenster;
    CAtlantisBloecke& m_Bloecke;
    Sender m_Sender;
};

// The student named by a key "name~first name~date~class": the first
// student not deleted with that short name and first name (exact), in the
// class when the class is given and found, and with that date of birth
// when the key gives one and the student has one. Null when none matches.
CStudent* FindStudentByKey(std::string_view key);

namespace atlantis {
// The text of a field: its bytes up to the first zero byte, at most
// `laenge` of them; bytes past the block's end do not count.
std::string FeldText(const std::vector<std::uint8_t>& block, std::size_t offset, std::size_t laenge);
// The teacher, class, room, subject or student's answer line of request
// 104 ("FA\tI\t..."), in UTF-8.
std::string ElementSatzZeile(char art, const CElement& element);
// The timetable text of request 102 for a teacher ('L') or a class ('K')
// from the first to the last day, both counted; nothing when either is
// missing or the first lies after the last.
std::string StundenplanText(char art, CElement& element, int ersterTag, int letzterTag);
// The short names of the kind's elements not deleted, joined by TAB.
std::string ElementListe(char art);
}  // namespace atlantis
