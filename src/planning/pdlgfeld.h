#pragma once
// The records of a planning grid: one cell (the lessons of a row's element
// at one period with their placement entries, state and drop bits, the three
// cell marks) and one row (its cells, label, name, element or lesson).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CElement;
class CUnt;
struct CUntStd;

struct CPDlgFeld {
    // nZustand bits.
    static constexpr std::uint8_t kMarkenText = 0x01;   // minute grid: painted with a mark text
    static constexpr std::uint8_t kFixiert = 0x02;      // fixed placement
    static constexpr std::uint8_t kGesperrt = 0x04;     // the element is blocked by its time request
    static constexpr std::uint8_t kBlockAnfang = 0x08;  // the placement's block marks
    static constexpr std::uint8_t kBlockEnde = 0x10;
    static constexpr std::uint8_t kArt = 0x20;          // copy of the grid's kind flag
    static constexpr std::uint8_t kKeinRaum = 0x40;     // a coupling line finds no free room
    static constexpr std::uint8_t kGut = 0x80;          // a good slot for the current lesson
    // nDrop bits.
    static constexpr std::uint8_t kDropTausch = 0x01;    // a direct swap with the lesson in the way
    static constexpr std::uint8_t kDropVerdraengen = 0x02;  // the lesson in the way can be displaced

    // Empties the cell; the colour caches stay.
    void Reset();
    // The cell's lessons and entries stay parallel; a lesson is held once.
    [[nodiscard]] bool Hat(const CUnt* unt) const;
    [[nodiscard]] CUnt* GetErsteUnt() const { return apUnt.empty() ? nullptr : apUnt.front(); }
    [[nodiscard]] CUntStd* GetErsteStd() const { return apStd.empty() ? nullptr : apStd.front(); }
    [[nodiscard]] std::string MarkenText() const { return std::string(aMarken.begin(), aMarken.end()); }

    std::vector<CUnt*> apUnt;
    std::vector<CUntStd*> apStd;
    std::string strText;
    std::uint8_t nZustand = 0;
    std::uint8_t nDrop = 0;
    std::array<char, 3> aMarken{' ', ' ', ' '};
    std::uint8_t nAnzahl = 0;
    int nRaumStrafe = 0;
    std::uint32_t nTextFarbe = 0;  // colours last sent to the control
    std::uint32_t nHintergrund = 0xFFFFFF;
    // Minute grid: the span of time the record stands for (minutes of the
    // day), the gaps to its neighbours of the day, its day and the offset
    // of its start on the minute axis.
    std::uint16_t nMinBeginn = 0;
    std::uint16_t nMinLaenge = 0;
    std::uint16_t nLueckeVor = 0;
    std::uint16_t nLueckeNach = 0;
    std::uint8_t nMinTag = 0;
    int nAchse = 0;
};

struct CPDlgZeile {
    // nFlags bits.
    static constexpr std::uint8_t kBenutzt = 0x01;
    static constexpr std::uint8_t kTrenner = 0x04;      // separator row after a lesson block
    static constexpr std::uint8_t kKeinFach = 0x08;     // element row of a kind other than subject
    static constexpr std::uint8_t kArt = 0x10;          // copy of the grid's kind flag
    static constexpr std::uint8_t kGeaendert = 0x20;    // the partner program marked a cell of the row

    CPDlgZeile() = default;
    virtual ~CPDlgZeile() = default;
    CPDlgZeile(const CPDlgZeile&) = default;
    CPDlgZeile& operator=(const CPDlgZeile&) = default;

    // Empties both texts, clears flags and links and resets every cell.
    void Reset();
    // At least `anzahl` cells.
    void EnsureFelder(std::size_t anzahl);

    std::vector<CPDlgFeld> aFelder;
    std::string strLabel;
    std::string strName;
    std::uint8_t nFlags = 0;
    std::uint8_t nToggle = 0;
    CElement* pElement = nullptr;
    CUnt* pUnt = nullptr;
    CUnt* pBlockUnt = nullptr;
    int nBelegt = 0;  // period cells that hold a lesson
    int nOffen = 0;   // open hours of the unplaced lessons that hold the element
    bool bHalbOffen = false;  // ... and an open half period left over
};
