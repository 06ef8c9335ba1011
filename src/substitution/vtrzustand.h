#pragma once
// CVtrZustand: the substitution state of one element (a teacher, a class or
// a room) at one day and period: what the timetable plans there, what the
// substitution records change, whether an absence covers it, and the marks
// that the statistics, the bookings, the exam duties and the lesson views
// read. It is computed anew by Get and holds no ownership: its lists point
// into the substitution manager and the lesson list.
//
// The four state bytes:
//   S0 0x01 kAbwesend        an absence of the element that belongs to no
//                            absence range covers the slot
//      0x02 kFrei            the timetable plans no lesson of the element there
//      0x04 kBelegt          the element is in use: a planned lesson it still
//                            holds, or a substitution it gives that blocks
//      0x08 kGeplant         the timetable plans a lesson of the element there
//                            (the hour value counts it)
//      0x20 kAusserhalb      the slot lies outside the time grid, or on a
//                            lesson-free day or period (unless asked for)
//      0x80 kVertritt        the element gives a substitution there (list W)
//   S1 0x02 kEntfall         a lesson of the element is cancelled there
//      0x08 kVertreten       a lesson of the element is given to another
//                            element or left open
//      0x80 kVerlegtWeg      a lesson of the element was moved away from there
//   S2 0x01 kGesperrt        a room that a substitution keeps for its lesson
//      0x04 kGeaendert       substitution planning changes the slot for the
//                            element (a record in V or W)
//      0x10 kFreigesetzt     a lesson of the element is released
//      0x20 kSondereinsatz   the element gives a free-standing record there
//                            (special duty, booking, exam supervision)
//      0x40 kKlassenEntfall  the cancellation comes from absent classes
//   S3 0x01 kHatVertretungen the element's lessons there have records (V)
// The element is unavailable (IstBlockiert) with S0 0x01, 0x04 or 0x80 or
// with S2 0x01.

#include <cstdint>
#include <string>
#include <vector>

class CAbsenz;
class CElement;
class CUnt;
class CVertretung;

// One use of the element at the slot: a planned lesson it holds or a
// substitution it gives.
struct CVtrBelegung {
    // m_nMarken bits.
    static constexpr std::uint8_t kEigen = 0x01;          // a planned lesson
    static constexpr std::uint8_t kDoppelt = 0x02;        // the room may be used twice
    static constexpr std::uint8_t kNebenbei = 0x40;       // does not block
    static constexpr std::uint8_t kOhneBedarf = 0x80;     // does not block
    static constexpr std::uint8_t kNichtBlockierend = kNebenbei | kOhneBedarf;

    CUnt* m_pUnt = nullptr;
    CVertretung* m_pVertretung = nullptr;
    std::uint8_t m_nMarken = 0;
};

class CVtrZustand {
public:
    // S0.
    static constexpr std::uint8_t kAbwesend = 0x01;
    static constexpr std::uint8_t kFrei = 0x02;
    static constexpr std::uint8_t kBelegt = 0x04;
    static constexpr std::uint8_t kGeplant = 0x08;
    static constexpr std::uint8_t kAusserhalb = 0x20;
    static constexpr std::uint8_t kVertritt = 0x80;
    // S1.
    static constexpr std::uint8_t kEntfall = 0x02;
    static constexpr std::uint8_t kVertreten = 0x08;
    static constexpr std::uint8_t kVerlegtWeg = 0x80;
    // S2.
    static constexpr std::uint8_t kGesperrt = 0x01;
    static constexpr std::uint8_t kGeaendert = 0x04;
    static constexpr std::uint8_t kFreigesetzt = 0x10;
    static constexpr std::uint8_t kSondereinsatz = 0x20;
    static constexpr std::uint8_t kKlassenEntfall = 0x40;
    // S3.
    static constexpr std::uint8_t kHatVertretungen = 0x01;

    // Get options: 2 compute anew (every call does), 1 and 4 compute on a
    // lesson-free day or period as well.
    static constexpr int kNeu = 0x02;
    static constexpr int kAuchFrei = 0x01;
    static constexpr int kAuchFreieTage = 0x04;
    // Zaehlt: the list it tests.
    static constexpr int kGegebene = 0;   // W
    static constexpr int kErhaltene = 1;  // V

    // The slot lies outside the time grid or, unless `auchFrei`, on a day
    // or period the calendar keeps free of lessons.
    [[nodiscard]] static bool IstAusserhalb(int tag, int stunde, bool auchFrei);
    // Computes the state of the element at the day number and period.
    void Get(CElement* element, int tag, int stunde, int optionen);
    // Empties the state.
    void Clear();

    // The marks that make the element unavailable.
    [[nodiscard]] bool IstBlockiert() const;
    // The counting test: the list (kGegebene or kErhaltene) holds not
    // exactly one record; or its one record has another substitute than
    // the teacher it replaces and has not exactly one class, or its one
    // class lacks the attribute letter '-'.
    [[nodiscard]] bool Zaehlt(int liste) const;
    // For a teacher: the classes of the teacher's planned lessons there
    // (of the lines the teacher teaches) that no absence covers; 0 for
    // other elements.
    [[nodiscard]] int GetMitElementZahl() const;

    // The record of the slot for the lesson's coupling line (index from
    // 0): the lesson's record for the line's teacher; null when none.
    [[nodiscard]] CVertretung* GetZeilenVertretung(const CUnt& unt, int zeile) const;
    // The elements of the kind that substitution planning gives to the
    // line: 'K' the line's classes as they take part (none when the line
    // is cancelled), 'L', 'F', 'R' the substitute, subject or room when it
    // differs from the line's own; 0 all of those and the classes added.
    [[nodiscard]] std::vector<CElement*> GetZeilenElemente(const CUnt& unt, int zeile, char art) const;
    // The line does not take place: cancelled, released or moved away.
    [[nodiscard]] bool IstZeileEntfallen(const CUnt& unt, int zeile) const;
    // A record of the slot concerns the line.
    [[nodiscard]] bool IstZeileBetroffen(const CUnt& unt, int zeile) const
    {
        return GetZeilenVertretung(unt, zeile) != nullptr;
    }

    // What the timetable cells ask of the state:
    // a record of the slot belongs to the lesson;
    [[nodiscard]] bool HatAenderung(const CUnt& unt) const;
    // the element's planned lessons do not take place (cancelled, moved
    // away or released);
    [[nodiscard]] bool IsAusfall() const;
    // a record of the slot belongs to the line (its lesson and teacher);
    [[nodiscard]] bool IsEntfall(const CUnt& unt, int zeile) const { return IstZeileBetroffen(unt, zeile); }
    // the line's record still lacks its substitute ('L'), its room ('R') or
    // either ('F'); a cancelled, released or moved line lacks nothing;
    [[nodiscard]] bool IsOffen(const CUnt& unt, int zeile, char art) const;
    // the lesson is planned for the element but the element does not hold
    // it (moved away, substituted, cancelled);
    [[nodiscard]] bool IsWeg(const CUnt& unt) const;
    // the line's element of the kind ('F', 'L', 'R') as substitution planning
    // leaves it: the one it gives, else the line's own; null for a line that
    // does not take place;
    [[nodiscard]] CElement* GetLineElement(const CUnt& unt, int zeile, char art) const;
    // the text of the line's record; without a lesson the text of the
    // state's first record (of V, else of W); empty when none.
    [[nodiscard]] std::string GetSonderText(const CUnt* unt, int zeile) const;

    // The record takes the lesson as the element plans it: the lesson's
    // number, the teacher (the element itself when it is one, else the
    // lesson's first), subject, planned room, and the classes (a teacher's:
    // those of his lines).
    static void UebernimmUnterricht(CVertretung& v, const CUnt& unt, CElement& element);

    // Turns the element's planned lessons of the slot into cancellations:
    // a lesson's record becomes one, a lesson without record gets a new
    // cancellation record. Returns the number of records changed or made.
    int ErzeugeEntfall();

    CElement* m_pElement = nullptr;
    int m_nTag = 0;
    int m_nStunde = 0;
    std::uint8_t m_nS0 = 0;
    std::uint8_t m_nS1 = 0;
    std::uint8_t m_nS2 = 0;
    std::uint8_t m_nS3 = 0;
    int m_nStundenWert = 0;              // H: 1 when a lesson is planned
    CAbsenz* m_pAbsenz = nullptr;        // A: the absence covering the slot (ranges too)
    std::vector<CUnt*> m_apGeplant;      // the element's planned lessons there
    std::vector<CVertretung*> m_Vertretungen;   // V: records of the element's lessons
    std::vector<CVertretung*> m_Vertretungen2;  // W: records the element gives
    std::vector<CVertretung*> m_Alle;           // every record of the slot
    std::vector<CVtrBelegung> m_Belegung;       // the uses
};
