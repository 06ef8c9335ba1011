#pragma once
// CStpZelle: one cell of a timetable grid - the slot, element and date the
// layout engine gives it, the lessons placed there with their placement
// entries, and its drawing state: a run of equal neighbour cells joined
// into one larger cell, the half-period lessons of fractional weekly hours
// kept in two half cells, and the marks of cells related to the selected
// cell.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/datum.h"
#include "base/geometrie.h"

class CStpEl;
class CStpLayout;
class CUnt;
class CVtrZustand;
struct CUntStd;

class CStpZelle {
public:
    // m_nVerbund (join flags) bits. The first grid coordinate is the row
    // (a run down a column), the second the column (a run along a row).
    static constexpr std::uint8_t kDecktFolgende2 = 0x01;  // starts a run along the row: covers the cells to its right
    static constexpr std::uint8_t kDecktFolgende1 = 0x02;  // starts a run down the column: covers the cells below
    static constexpr std::uint8_t kNichtVerbindbar = 0x04; // half lessons differ
    static constexpr std::uint8_t kGedeckt1 = 0x08;        // covered by the cell above
    static constexpr std::uint8_t kGedeckt2 = 0x10;        // covered by the cell to the left
    static constexpr std::uint8_t kAusgewaehlt = 0x20;     // the selected cell
    static constexpr std::uint8_t kVerwandt = 0x40;        // shares a lesson with the selected cell
    static constexpr std::uint8_t kVerwandtZweite = 0x80;  // ... through a second-half placement
    static constexpr std::uint8_t kDeckung = kDecktFolgende2 | kDecktFolgende1 | kGedeckt1 | kGedeckt2;
    // m_nZustand (state flags) bits.
    static constexpr std::uint8_t kVerwandtErste = 0x01;  // shares the lesson with a first-half placement
    static constexpr std::uint8_t kVerwandtGanz = 0x02;   // ... with a full placement
    static constexpr std::uint8_t kAenderung = 0x08;      // substitution change or comparison difference
    // State flag of the footnotes: the cell holds more than its fields show.
    static constexpr std::uint8_t kMehrAlsGezeigt = 0x04;
    // State flags of a click into the minute timetable: the click lay in the
    // gap before this block; a second mark cleared with it.
    static constexpr std::uint8_t kMinutVorKlick = 0x40;
    static constexpr std::uint8_t kMinutKlick = 0x80;
    // ClassifyHalves result bits.
    static constexpr int kHalbGanz = 0x01;
    static constexpr int kHalbZweite = 0x02;
    static constexpr int kHalbErste = 0x04;
    static constexpr int kHalbIrgendeine = 0x08;
    // Half codes of the lessons (m_aHalbCode).
    static constexpr std::uint8_t kCodeZweite = 4;
    static constexpr std::uint8_t kCodeErste = 8;
    // CopyHalf and HalvesToFront options.
    static constexpr int kOhneHalbe = 1;
    static constexpr int kNurZweite = 2;
    static constexpr int kNurErste = 4;
    // TryJoin directions: down the column (rows), along the row (columns).
    static constexpr int kRichtung1 = 1;
    static constexpr int kRichtung2 = 2;
    // The most neighbours one cell covers.
    static constexpr int kMaxVerbund = 15;

    CStpZelle();
    // The cell of a slot (its period from the time grid) for an element at
    // a date.
    CStpZelle(int stunde, CStpEl* element, const CDatum& datum);
    virtual ~CStpZelle();
    CStpZelle(const CStpZelle&) = delete;
    CStpZelle& operator=(const CStpZelle&) = delete;

    // Deletes both half cells, empties lessons and placements, clears the
    // value block.
    virtual void Clear();
    // The value block and both arrays (not the date).
    void CopyFrom(const CStpZelle& quelle);
    // The value block and the lessons whose placements pass the options:
    // second-half placements only with kNurZweite, first-half only with
    // kNurErste, none with a half flag with kOhneHalbe.
    void CopyHalf(const CStpZelle& quelle, int optionen);
    // Same lessons in the same order with the same rooms in each placement;
    // never equal to a cell without lessons, nor while the substitution
    // state of either cell holds substitutions.
    [[nodiscard]] bool IsEqual(const CStpZelle& andere) const;
    // The half bits of the cell's lessons (kHalb...); sets their half codes.
    int ClassifyHalves();
    // Moves the lessons with half code 4 (kNurZweite) or 8 (kNurErste) to
    // the front, placements in step.
    void HalvesToFront(int optionen);
    // Lessons sorted by the first day of their validity, earlier first.
    void SortByValidity();
    // Whether a joined half pair still stands as its own cell.
    bool CheckHalfPair();
    // Marks the cell when it is the layout's selected cell or shares a
    // lesson with it.
    void FlagRelated(const CStpLayout& layout);
    // Joins the neighbour at (spalte, zeile) into this run; false when it
    // may not.
    bool TryJoin(int spalte, int zeile, int richtung, CStpLayout& layout);
    // This cell joins the run of equal cells after it (spalte, zeile are its
    // own coordinates).
    void JoinRun(CStpLayout& layout, int spalte, int zeile);

    [[nodiscard]] bool HatUnterrichte() const { return !m_apUnt.empty(); }
    [[nodiscard]] bool IsGedeckt() const { return (m_nVerbund & (kGedeckt1 | kGedeckt2)) != 0; }
    [[nodiscard]] int GetHalbCode(std::size_t i) const { return i < m_aHalbCode.size() ? m_aHalbCode[i] : 0; }
    // Appends a lesson with its placement.
    void Add(CUnt* unt, CUntStd* std);
    // Moves lesson i with its placement to the end.
    void AnsEnde(std::size_t i);

    std::vector<CUnt*> m_apUnt;      // in drawing order
    std::vector<CUntStd*> m_apStd;   // placement of each lesson at this slot, in step
    CDatum m_Datum;                  // dated layouts

    // ---- Drawing state (set while the cell is drawn) ----
    CRect m_Rechteck;                // the cell's rectangle when last drawn
    std::uint8_t m_nSplitIndex = 0;  // part 1 to 3 of lessons drawn side by side (0 whole)
    std::uint8_t m_nSplitAnzahl = 0;
    bool m_bEigeneFarbe = false;     // m_nVordergrund and m_nHintergrund are the cell's own colours

    // ---- Value block (cleared by Clear, copied by the copy operations) ----
    CStpEl* m_pElement = nullptr;    // element of the cell's row or column
    int m_nStunde = 0;               // slot of the week
    std::uint8_t m_nSpanne = 0;      // 0 not joined, else cells covered (itself included)
    std::uint16_t m_nMinuteVon = 0;  // minute cell: start and length in minutes
    std::uint16_t m_nMinuteLaenge = 0;
    std::uint16_t m_nLueckeVor = 0;  // minutes before and after the lesson inside the period
    std::uint16_t m_nLueckeNach = 0;
    std::uint8_t m_nTeil = 0;        // part of a divided cell and number of parts
    std::uint8_t m_nTeile = 0;
    std::uint8_t m_nVerbund = 0;     // join flags
    std::uint8_t m_nZustand = 0;     // state flags
    std::uint16_t m_nFussnote = 0;   // footnote number (0 none)
    std::uint16_t m_nPeriode = 0;    // period of the day of the cell
    std::uint32_t m_nVordergrund = 0;
    std::uint32_t m_nHintergrund = 0;
    // Minute cell: sub-column (0 whole width) and sub-columns of its group of
    // colliding lessons, and its place on the minute axis.
    std::uint8_t m_nMinuteSpalte = 0;
    std::uint8_t m_nMinuteSpalten = 0;
    std::int32_t m_nMinutePos = 0;
    // Substitution planning: the state of the cell's element at the slot
    // (CStpLayout::PrepareCell); shared by the copies of the cell.
    std::shared_ptr<CVtrZustand> m_pVtrZustand;
    std::unique_ptr<CStpZelle> m_pErsteHaelfte;   // half cells of half-period lessons
    std::unique_ptr<CStpZelle> m_pZweiteHaelfte;

private:
    void ClearWerte();
    void CopyWerte(const CStpZelle& quelle);
    void Tausche(std::size_t a, std::size_t b);

    std::vector<std::uint8_t> m_aHalbCode;  // half code of each lesson (0, 4, 8)
};
