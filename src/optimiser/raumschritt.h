#pragma once
// CRaumSchritt: a walker of the room optimisation over the placed hours of
// the lessons that have room rows. At each block of hours its mode admits,
// it runs its step once for each room row of the lesson. The base walks;
// the five kinds below differ only in their step:
//   kKette      chain assignment: a free room of the row's chain for the block
//   kBilliger   a cheaper room of the chain, without occupant
//   kTausch     the best candidate room, exchanged with its occupant when
//               both lessons gain together
//   kWunsch     an hour without room takes a free room of the wanted room's chain
//   kUebergabe  a room wanted by another hour is handed over to it
// The walker keeps the current position (lesson, hour, row, block), the
// occupant met and the candidate rooms of the exchange.

#include <cstdint>
#include <vector>

class CRaum;
class CRaumOptimierung;
class CUnt;
struct CStpElSlot;
struct CUntRaumZeile;
struct CUntStd;

// A room of the exchange's choice: its cost, how many hours of the block it
// holds another lesson, and the slot where that lesson was met.
struct CRaumKandidat {
    CRaum* m_pRaum = nullptr;
    int m_nKosten = 0;
    int m_nBelegt = 0;
    int m_nBelegtStunde = 0;
};

// The candidates sorted by ascending cost (equal costs in the order they
// came); a room is listed once.
class CRaumKandidatListe {
public:
    void Leeren() { m_a.clear(); }
    void Einfuegen(const CRaumKandidat& kandidat);
    [[nodiscard]] bool Leer() const { return m_a.empty(); }
    [[nodiscard]] const std::vector<CRaumKandidat>& Alle() const { return m_a; }

private:
    std::vector<CRaumKandidat> m_a;
};

class CRaumSchritt {
public:
    enum class Art : std::uint8_t { kBasis, kKette, kBilliger, kTausch, kWunsch, kUebergabe };

    // The cost of a room that must not be taken.
    static constexpr int kUnmoeglich = 20000;

    CRaumSchritt(CRaumOptimierung& opt, Art art);

    // Walks every lesson with room rows and its placed hours; at each block
    // the mode admits the step runs for every room row (see raumschritt.cpp).
    void Walk(int optionen);
    // The step of the kind at the current position.
    void Step(int optionen);

    // ---- Position ---------------------------------------------------------

    // The lesson's placed hours in slot order become the walk's hours.
    void Laden(CUnt& unt);
    // Places the walker at the hour (index into those hours) and the row;
    // false when there is no such hour or row.
    bool Setze(int index, int zeile);
    // The number of hours of the block that starts at the current hour.
    [[nodiscard]] int BlockLength() const;

    // ---- Helpers of the steps ---------------------------------------------

    // The room at the hour of the block (0 = the current hour) in the row.
    [[nodiscard]] CRaum* RaumAn(int i) const;
    // The row's hours that have a room.
    [[nodiscard]] int HoursWithRoom() const;
    // Gives the room to the row at hour i of the block (a lesson holding
    // the room there loses it first) and sets the block and K marks.
    void AssignHour(CRaum& raum, int i);
    // AssignHour for the first `anzahl` hours of the block; hours that do
    // not follow each other show "Fehler Raum-Block-Spei".
    void AssignBlock(CRaum& raum, int anzahl);
    // The row's rooms at the hours of the block are released.
    void ReleaseBlock();
    // Every hour of the block is free in the room (CSetzVersuch::IstFrei).
    [[nodiscard]] bool TryChainRoom(CRaum& raum) const;
    // The cost of the block in the room (20000: impossible); fills the
    // occupied count and the occupant's slot.
    int BlockCost(CRaum& raum, int optionen);
    // The bonus of the half-day room of the class or teacher linked to the row.
    [[nodiscard]] int HomeRoomBonus(const CRaum& raum) const;
    // The exchange's candidates along the chain of the target room.
    void Collect(int optionen);
    void Candidates(int optionen);
    // Takes the best candidate (see raumschritt_tausch.cpp).
    void Choose();
    // Sets the other walker on the lesson that holds the room at the
    // occupant slot; false when that lesson has no row with the room there.
    bool OccupantContext(CRaumSchritt& anderer, CRaum& raum, int belegtStunde, int belegt);

    // The capacity cost of the room for the row (0 without check).
    [[nodiscard]] int KapazitaetsKosten(const CRaum& raum) const;

    // ---- State ------------------------------------------------------------

    CUnt* m_pUnt = nullptr;
    CUntRaumZeile* m_pZeile = nullptr;
    int m_nZeile = 0;
    // The lesson's placed hours ordered by slot, and the current one.
    std::vector<CUntStd*> m_apStd;
    int m_nIndex = 0;
    CRaum* m_pStundenRaum = nullptr;   // the row's room at the hour
    CStpElSlot* m_pEintrag = nullptr;  // that room's slot entry
    int m_nBlock = 1;
    int m_nStart = 0;                   // slot of the block's first hour
    int m_nBelegt = 0;                  // hours of the block held by another lesson
    int m_nBelegtStunde = 0;            // slot where the occupant was met
    int m_nBeste = 0;
    int m_nKosten = 0;
    int m_nAktuell = 0;                 // the exchange: the cost of the hour's own room
    bool m_bAktuell = false;            // that cost was recorded
    CRaum* m_pZiel = nullptr;           // the room the chain walk starts at
    CRaumKandidatListe m_Kandidaten;

private:
    void KetteSchritt();
    void BilligerSchritt();
    void TauschSchritt();
    void WunschSchritt();
    void UebergabeSchritt();
    [[nodiscard]] CUntStd* Std(int i) const;
    [[nodiscard]] int ChainLimit() const;

    CRaumOptimierung& m_Opt;
    Art m_eArt;
};
