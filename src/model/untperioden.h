#pragma once
// CUntPerioden: the period table of one lesson while the school year has
// two or more periods: the lesson's copy for each period (null where the
// lesson does not exist), shared by all copies. Its key is the lesson
// number, taken from the first copy stored; its second key is a number no
// other table may share. The period manager keeps the tables; the lesson
// list owns the copies. Timetable elements keep pointers to these tables.

#include <cstdint>
#include <vector>

class CElement;
class CUnt;

struct CUntPerioden {
    // m_nFlags bits.
    static constexpr std::uint8_t kGeaendert = 0x01;
    static constexpr std::uint8_t kGesehen = 0x02;      // met while the lessons are stored

    // Collect flags.
    static constexpr int kAnhaengen = 0x01;     // the array is not emptied first
    static constexpr int kGeloeschte = 0x02;    // deleted copies too

    // Clear flags.
    static constexpr int kKopienLoeschen = 0x01;

    // The first number a clashing table gets after reading a data file, and
    // the least one after loading from the database.
    static constexpr int kErsteLeseNummer = 9000;
    static constexpr int kErsteDbNummer = 9001;

    // After loading from the database: every table whose number an earlier
    // table holds (or that has none) gets a number above the highest in use,
    // at least 9001; every copy takes its table's number.
    static void MakeNumbersUnique();

    CUntPerioden() = default;
    // A table of one empty entry per period.
    explicit CUntPerioden(int perioden) : m_apKopien(static_cast<std::size_t>(perioden > 0 ? perioden : 0)) {}

    // The copy of the period (null when none, also outside the table); the
    // copy gets the period as its period index.
    CUnt* GetUnt(int periode);
    // Stores the copy for the period, which must lie in the table. A table
    // without key takes the copy's number as key, first made unique among
    // the keys of the other tables. The copy gets the period index and the
    // table. False for an index outside the table.
    bool SetUnt(CUnt* unt, int periode);
    // Inserts `anzahl` entries of the lesson (null: empty entries) in front
    // of entry `index` (at the end for the size).
    void InsertAt(int index, CUnt* unt, int anzahl);
    // With flag 1 every distinct copy is destroyed first (through the lesson
    // list); then the table is emptied.
    void Clear(int flags);
    // A copy stored at the index gets the table and the index; a table
    // without key takes the copy's number.
    void Relink(int index);
    // Appends the copies of periods 0 .. P - 1 in order, missing ones
    // skipped, deleted ones only with flag 2; without flag 1 the array is
    // emptied first.
    void Collect(std::vector<CUnt*>& result, int flags) const;
    // True when no entry holds a lesson with a number.
    [[nodiscard]] bool OhneNummer() const;

    std::vector<CUnt*> m_apKopien;  // the copy of each period; null = none; not owned
    std::int32_t m_nNummer = 0;     // key: the lesson number
    std::int32_t m_nZweitNr = 0;    // second key
    std::int32_t m_nDbNummer = 0;   // database number of all copies
    std::int32_t m_nOrdnung = 0;    // position of the active copy in the lesson list, from 1
    std::uint8_t m_nFlags = 0;
};

// After reading a data file, before the model is rebuilt: every table whose
// number an earlier table holds (or that has none) gets the first free number
// from 9000 upwards, so that the copies' numbers are distinct over all
// periods; every copy takes its table's number.
void RenumberPeriodLessons();

// FindUntPerioden flags.
inline constexpr int kUntPerZweitNr = 0x02;  // compare the second key

// The period table of the number (flag 2: of the second key); null when the
// school year has one period or no table has it.
CUntPerioden* FindUntPerioden(int nummer, int flags);
// The period table of the database id; null for 0, with one period or when
// no table has it.
CUntPerioden* FindUntPeriodenById(int dbId);
// The lesson of the number for the period: with one period the lesson of
// the list, otherwise the table's copy (its period index set); null when
// none.
CUnt* GetUntPer(int nummer, int periode);
// The lesson of the database id for the period: with one period the
// lesson of the list, otherwise the copy of the table with that id (its
// period index set); null for 0 or when none.
CUnt* GetUntPerById(int dbId, int periode);
// The copy for the period of the table with that second key.
CUnt* GetUntByZweitNr(int zweitNr, int periode);
// The key (lesson number) of the table with that second key; 0 when none.
int GetNrByZweitNr(int zweitNr);
// With two or more periods and an element that has a period group, the
// element's copy for the current period; otherwise the element itself.
CElement* GetPeriodEl(CElement* element);
