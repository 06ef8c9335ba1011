#pragma once
// CPerFinZeile: the planning row of one lesson in the year-period and
// focus-period planning: the lesson's hours in each period with their
// blocked and fixed marks, the allowed block sizes, the limits per period,
// the group letter and the total weekly hours over the year. The row
// operations keep the remaining hours (total minus the hours placed) and
// choose the block size of the distribution run. CPerFinElement is the row
// of one class, teacher, room or student: the hours of its lessons per
// period.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CUnt;

// One period of a row.
struct CPerFinEintrag {
    static constexpr std::uint8_t kGesperrt = 0x01;  // the period may not receive hours
    static constexpr std::uint8_t kFixiert = 0x02;   // set by the planner, kept by the run

    [[nodiscard]] bool IstGesperrt() const { return (m_nFlags & kGesperrt) != 0; }
    [[nodiscard]] bool IstFixiert() const { return (m_nFlags & kFixiert) != 0; }

    std::uint8_t m_nFlags = 0;
    std::int16_t m_nStunden = 0;
};

class CPerFinZeile {
public:
    // m_nFlags bits.
    static constexpr std::uint8_t kNichtGeplant = 0x01;  // takes no part in the distribution
    static constexpr std::uint8_t kAufeinander = 0x02;   // only consecutive periods

    // The linked lesson's number, else the stored one.
    [[nodiscard]] int GetUntNr() const;
    // Hours of period i; 0 outside the entries.
    [[nodiscard]] int GetStunden(int i) const;
    // Sets the hours unless the entry is blocked; 0 clears the fixed mark.
    void SetStunden(int i, int stunden);
    // Adds the hours to entry i and lowers the remaining hours (not below 0).
    void AddStunden(int i, int stunden);
    // Remaining hours from the total again, blocked entries 0, an entry
    // beyond the remaining hours cut; true when an entry was cut or the
    // remaining hours changed. Nothing for a row not planned.
    bool Normalisieren();
    // Only the fixed hours stay (cut to the total in period order).
    void ResetFrei();
    // The periods that may still take a placement of the current block
    // (neither blocked nor fixed, below the maximum, empty or block size 1);
    // entries without hours lose the fixed mark.
    int FreiePerioden();
    // True when `stunden` is a sum of at most `anzahl` allowed block sizes.
    [[nodiscard]] bool IstZerlegbar(int stunden, int anzahl) const;
    // The largest allowed size s for which the rest is a sum of at most
    // anzahl - 1 allowed sizes; 1 when there is none.
    [[nodiscard]] int GetBlock(int stunden, int anzahl) const;
    // Inserts the size into the sorted block list unless it is in it.
    void InsertBlock(int groesse);
    // The size's position in the block list, or -1 (the search stops at the
    // first larger size).
    [[nodiscard]] int FindBlock(int groesse) const;
    // The number of periods to use and the block size of the run.
    void BerechneBlock();
    // The hours of the row's next placement.
    int PlatzierStunden();
    // How urgently the row wants its next placement (at least 1) with
    // `perioden` periods.
    int Dringlichkeit(int perioden);

    // The row's letter is the digit of the focus period `nummer`, or, with
    // flag 1, blank.
    [[nodiscard]] bool IstImSchwerpunkt(int nummer, int flags) const
    {
        return m_cGruppe == static_cast<char>('0' + nummer) || ((flags & 1) != 0 && m_cGruppe == ' ');
    }
    // The entries take `perioden` periods (hours of removed periods go).
    void SetPeriodenAnzahl(int perioden) { m_aEintraege.resize(static_cast<std::size_t>(perioden < 0 ? 0 : perioden)); }
    // Copies the planning fields of another row (not the lesson link).
    void CopyFrom(const CPerFinZeile& quelle);

    // The record's fields 1 onwards, each followed by a comma: number (with
    // the focus copy numbers), total, minimum, maximum, group letter, block
    // sizes, consecutive flag, 0, then one field per period.
    [[nodiscard]] std::string GetRecordText(int perioden) const;
    // Reads those fields from a line whose field 1 is the number (the
    // remaining hours become the total). False when number or total is 0.
    bool ReadRecordText(std::string_view line, int perioden);

    std::vector<CPerFinEintrag> m_aEintraege;
    std::vector<int> m_aBloecke;              // allowed hours per period, ascending; empty: any
    std::vector<int> m_aSchwerpunktNr;        // lesson numbers of the focus copies
    std::vector<CUnt*> m_apSchwerpunkt;       // the focus copies; not owned
    std::uint8_t m_nFlags = 0;
    int m_nMin = 0;                           // hours per period at least; 0 = not given
    int m_nMax = 0;                           // hours per period at most; 0 = not given
    char m_cGruppe = ' ';                     // rows of one letter go into the same periods
    int m_nAnzPerioden = 0;                   // periods still to use (working value)
    int m_nBlock = 0;                         // current block size (working value)
    int m_nRest = 0;                          // total minus the hours in the entries
    int m_nGesamt = 0;                        // weekly hours over the whole year
    int m_nUntNr = 0;
    CUnt* m_pUnt = nullptr;                   // not owned; null when not linked
    std::uint8_t m_nFilter = 0;               // hidden in the lesson table when not 0
    int m_nSelektiert = 0;                    // set for the rows of the selected elements
    int m_nLaufGrenzen = 0;                   // limits given for the run only
};

class CPerFinElement {
public:
    // "(W<target>/m<minimum>/M<maximum>)".
    [[nodiscard]] std::string GetSollText() const;
    // Hours of period i; 0 outside.
    [[nodiscard]] int GetStunden(int i) const;
    // Adds the hours to period i, the periods extended to `perioden`.
    void AddStunden(int i, int stunden, int perioden);
    // Empties the periods; the remaining sum becomes the total sum.
    void ResetPerioden(int perioden);

    int m_nSoll = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    std::vector<CPerFinZeile*> m_apZeilen;  // not owned
    std::vector<std::uint8_t> m_aStunden;   // one byte per period
    int m_nRest = 0;
    int m_nGesamt = 0;                      // the run: hours placed so far
    CElement* m_pElement = nullptr;         // not owned
};
