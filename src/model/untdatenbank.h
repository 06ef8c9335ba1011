#pragma once
// What the lessons ask of the database layer: whether the program works in
// database mode and synchronises, a block of new lesson numbers with their
// change counters from the lesson table, and the queueing of a lesson
// change (CDb::UpdateDb). The database layer derives from CUntDbDienst and
// registers its object with SetUntDbDienst while it is connected; without
// one the program works on the data file.
//
// The reserve of numbers lives here: CUnt::AssignNr takes the reserved
// numbers one by one and asks for a new block of five when none is left.

#include <cstdint>
#include <span>

class CUnt;

// One reserved lesson number with its change counter.
struct ReservierteUntNummer {
    std::int32_t nummer = 0;
    std::int32_t zaehler = 0;
};

class CUntDbDienst {
public:
    // CDb::UpdateDb action code and modes for lessons.
    static constexpr int kAktionUnt = 200;
    static constexpr int kModusAendern = 1;
    static constexpr int kModusNeu = 2;
    static constexpr int kModusLoeschen = 4;

    virtual ~CUntDbDienst() = default;

    [[nodiscard]] virtual bool IsDbModus() const = 0;
    // Synchronisation with the database is on.
    [[nodiscard]] virtual bool IsSynchron() const = 0;
    // Fills every entry with a new lesson number and its change counter,
    // reserved in the lesson table; false when the database refused.
    virtual bool ReserviereNummern(std::span<ReservierteUntNummer> nummern) = 0;
    // Queues one lesson change for the database.
    virtual int UpdateDb(CUnt& unt, int aktion, int unterCode, int modus, int optionen) = 0;
};

// The registered service, or null.
CUntDbDienst* GetUntDbDienst();
// Registers the service (null unregisters it) and empties the reserve.
void SetUntDbDienst(CUntDbDienst* dienst);
// True while a service is registered and reports database mode.
bool IsUntDbModus();

// The next reserved number, reserving a block of five first when none is
// left; `nehmen` takes it out of the reserve. False without database mode
// or when the database refused.
bool NaechsteUntNummer(ReservierteUntNummer& nummer, bool nehmen);
