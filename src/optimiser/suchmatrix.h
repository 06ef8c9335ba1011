#pragma once
// CSuchMatrix: searches the score matrix of a column evaluation for the best
// exchanges: two-way swaps and three-way rings. The best candidates are kept
// in a short list sorted best first (exchanges without a room change before
// those with one); the caller carries out or shows the first.

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class CBewMatrix;
class CKla;
class CUnt;

struct CSuchKandidat {
    // m_nFlags bits.
    static constexpr std::uint8_t kRaumWechsel = 0x10;     // the exchange contains a room change
    static constexpr std::uint8_t kDoppelGerade = 0x40;    // double moved straight, or three-way double found
    static constexpr std::uint8_t kDoppelGekreuzt = 0x80;  // double moved crossed

    // Slot positions in m_aStunden.
    static constexpr std::size_t kStart = 0;
    static constexpr std::size_t kPartner = 1;
    static constexpr std::size_t kDritter = 2;   // ring, or the start's second hour of a crossed double
    static constexpr std::size_t kVierter = 3;   // the second hours of the doubles ...
    static constexpr std::size_t kFuenfter = 4;
    static constexpr std::size_t kSechster = 5;  // ... or the slot the partner's second hour goes to
    static constexpr std::size_t kRaumStunde = 8;

    [[nodiscard]] bool Belegt() const { return m_aStunden[kStart] != 0; }
    // The slots of the second hours are filled.
    [[nodiscard]] bool HatDoppel() const
    {
        return m_aStunden[kVierter] != 0 || m_aStunden[kFuenfter] != 0 || m_aStunden[kSechster] != 0;
    }
    [[nodiscard]] int Stunde(std::size_t i) const { return m_aStunden[i]; }

    CUnt* m_pUnt = nullptr;
    int m_nGewinn = 0;
    std::array<std::int16_t, 9> m_aStunden{};
    std::uint8_t m_nFlags = 0;
};

class CSuchMatrix {
public:
    // Matrix flags read here.
    static constexpr std::uint8_t kBelegt = 0x04;      // diagonal: the column occupies the slot
    static constexpr std::uint8_t kKeinStart = 0x08;   // diagonal: the slot may not be a start
    static constexpr std::uint8_t kRaumNoetig = 0x20;  // the move needs a room change
    static constexpr std::uint8_t kFestPaar = 0x40;    // diagonal: first hour of a fixed pair
    static constexpr std::uint8_t kDoppelErste = 0x80;  // diagonal: first hour of a double period
    // Tried marks.
    static constexpr std::uint8_t kAlsStart = 0x80;
    static constexpr std::uint8_t kAlsPartner = 0x40;

    static constexpr std::size_t kPlaetze = 16;

    // Searches the matrix; the best candidate stands first in the list and
    // in the current candidate. Returns its partner slot, 0 for none.
    int Search(const CBewMatrix& m);

    [[nodiscard]] const CSuchKandidat& Kandidat(std::size_t i) const { return m_aListe[i]; }
    [[nodiscard]] const CSuchKandidat& Aktuell() const { return m_Kand; }
    [[nodiscard]] std::uint8_t Versucht(int stunde) const;

    bool m_bReset = false;      // the tried marks are cleared at the next search
    bool m_bSucht = false;      // set after a reset until a start is chosen
    bool m_bFesterStart = false;  // only the fixed start slot is used, once
    int m_nSchwelle = 0;        // T: start scores must exceed T - bonus
    int m_nGrenze = 10000;      // P: the highest score a moved lesson may have at its target
    int m_nStartWert = 0;       // V
    int m_nMinGewinn = 0;       // G
    int m_nFesterSlot = 0;
    int m_nBonus = 0;
    std::uint8_t m_nSuchModus = 0;  // 0 normal, 2 swaps only, 3 rings only; reset by every search
    char m_cZugModus = 'M';         // 'D' moves double periods
    int m_nVorschlag = 0;           // proposal mode of the planning dialog: bit 0 room changes, bit 2 rings
    bool m_bKeinTausch = false;     // the planning dialog's no-swap flag
    char m_cEinfach = ' ';          // test text letter 32 'G': simple insertion
    char m_cOhneLuecken = ' ';      // test text letter 33 'G': double moves without the gap correction
    char m_cOhneKonflikte = ' ';    // test text letter 34 'G': no gap-conflict correction
    // The classes of the column evaluation's current group, whose slot marks
    // the gap conflicts read.
    std::vector<CKla*> m_apGruppe;

private:
    // A move of the column at the first slot to the second.
    using CSuchZug = std::pair<int, int>;

    static constexpr int kUnmoeglichGewinn = -20000;  // a move that cannot be made
    static constexpr int kZugGrenze = 12000;          // a score above never yields a move
    static constexpr int kDoppelUntergrenze = -15000;  // double gains below are refused

    bool ChooseStart(const CBewMatrix& m);
    [[nodiscard]] int MoveGain(const CBewMatrix& m, int r, int c);
    bool RaumTest(const CBewMatrix& m, int r, int c);
    void Zweier(const CBewMatrix& m, int a);
    void Ringe(const CBewMatrix& m, int a);
    void Einfuegen();
    void Sortieren();
    void Entfernen(std::size_t k);

    // The double extension (suchdoppel.cpp).
    void DoppelErweiterung(const CBewMatrix& m);
    [[nodiscard]] int DoubleGain(const CBewMatrix& m, int x, int y, bool gerade);
    // The crossed and the straight move of the doubles x and y, each plus the
    // candidate's gain; the candidate keeps the room state of the better, which
    // is returned (-20000 when below -15000 or below G).
    int BessereVariante(const CBewMatrix& m, int x, int y, bool& gekreuzt);
    bool Ausrichtung(const CBewMatrix& m);
    bool RingDoppel(const CBewMatrix& m);
    bool DreierDoppel(const CBewMatrix& m);
    [[nodiscard]] int LueckenAenderung(const CBewMatrix& m, int x, std::span<const CSuchZug> zuege) const;
    [[nodiscard]] int LueckenKonflikte(int quelle, int ziel) const;
    [[nodiscard]] bool ListeLeer() const { return !m_aListe[0].Belegt(); }

    CSuchKandidat m_Kand;
    std::array<CSuchKandidat, kPlaetze + 1> m_aListe{};
    std::vector<std::uint8_t> m_aVersucht;
};

// The search of the swap optimiser of the current optimiser context.
CSuchMatrix& TheSuchMatrix();
