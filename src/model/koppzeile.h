#pragma once
// CKoppZeile: one coupling line of a lesson: one teacher, one subject, a set
// of classes and one room row, each named by its position (from 1; 0 =
// none) in the lesson's arrays, so that an element stands once in the
// lesson and may stand in several lines. A line also carries its own value
// code and factor, two student counts, four texts, a code character, flag
// bits and the teachers the automatic teacher assignment works with.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/wertcode.h"

class CElement;
class CKla;
class CLe;
class CRaum;
class CUnt;
struct CUntStd;

struct CKoppZeile {
    // m_nFlags bits.
    static constexpr std::uint8_t kAnzahl1Leer = 0x02;  // first student count not given
    static constexpr std::uint8_t kAnzahl2Leer = 0x04;  // second student count not given
    static constexpr std::uint8_t kKlaBereich = 0x08;   // the class positions hold a range (from, to)
    static constexpr std::uint8_t kFlagF = 0x10;        // letter f
    static constexpr std::uint8_t kLeFix = 0x20;        // letter l: teacher locked for the teacher assignment

    // Copies every field but the carried number, which only `mitNummer`
    // takes (the copy has 0 otherwise).
    CKoppZeile& CopyFrom(const CKoppZeile& source, bool mitNummer = false);
    // Equal fields; the class positions in the same order with option 1,
    // otherwise as sets.
    [[nodiscard]] bool IsEqual(const CKoppZeile& other, int option) const;

    // The element the line names in the lesson: F subject, L teacher, R the
    // planned and S the wanted room of the room row; null for another
    // letter, a position 0 or one beyond the array.
    [[nodiscard]] CElement* GetElement(const CUnt& unt, char art) const;
    // The element number of that element (of its copy for the lesson's
    // period when the lesson belongs to another period than the active
    // one); 0 when there is no element.
    [[nodiscard]] int GetElementPer(const CUnt& unt, char art) const;
    // Appends the class of every non-zero class position (null beyond the
    // lesson's classes); returns the number appended.
    int GetKlassen(const CUnt& unt, std::vector<CKla*>& klassen) const;
    // The room the placement holds for the line's room row; null without
    // room row or beyond the lesson's rows.
    [[nodiscard]] CRaum* GetRaumBei(const CUnt& unt, const CUntStd& std) const;
    // The same for the lesson's placement at the slot; null for slot 0 or less.
    [[nodiscard]] CRaum* GetRaumAnStd(const CUnt& unt, int stunde) const;
    // Puts the room into the line's room position of the placements at
    // `anzahl` consecutive slots from the slot of day and period. 0 done;
    // 1 the lesson is not placed at one of the slots (the slots before keep
    // the room); 2 no such slot, or the run passes the last slot of the
    // week (nothing changes); 3 minute timetable or no room row.
    int SetRaumAnStd(CUnt& unt, int tag, int periode, CRaum* raum, int anzahl) const;

    // Appends "l" for the teacher lock, then "f".
    void WriteFlagLetters(std::string& text) const;
    // Sets the lock from "l" and bit 4 from "f"; the other bits stay.
    void ReadFlagLetters(std::string_view text);

    // The line's number of students: both counts added.
    [[nodiscard]] int GetSchueler() const { return m_nSchueler1 + m_nSchueler2; }

    std::vector<std::uint8_t> m_aKlaIndex;  // classes of the lesson, each from 1; normally ascending
    std::string m_strText1;  // stored only when it differs from the lesson's text 1
    std::string m_strText2;
    std::string m_strText3;
    char m_cZeile = 'n';  // line letter
    std::string m_strText4;
    std::uint8_t m_nFlags = kAnzahl1Leer | kAnzahl2Leer;
    std::uint8_t m_nLeIndex = 0;    // teacher of the lesson from 1; 0 = none
    std::uint8_t m_nFaIndex = 0;    // subject of the lesson from 1; 0 = none
    std::uint8_t m_nRaumIndex = 0;  // room row of the lesson from 1; 0 = none
    WertCode m_szWert = kWertCodeLeer;  // value code of this line only
    char m_cCode = ' ';                 // code character
    std::int16_t m_nSchueler1 = 0;      // 0 to 999
    std::int16_t m_nSchueler2 = 0;      // 0 to 999
    std::int32_t m_nWertFaktor = 100000;  // value factor in 1/100000
    std::int32_t m_nNummer = 0;           // carried number (data-file field 5 part 1)
    CLe* m_pVorLe = nullptr;   // the teacher before the teacher assignment replaced it; null = none
    CLe* m_pZielLe = nullptr;  // the teacher CUnt::RestoreLe mode 2 puts into the line
    std::int32_t m_nWeiter1 = 0;
    std::int32_t m_nWeiter2 = 0;

    // ---- values ----
    // The line's value code fixes the line's value: it begins with '=' and
    // IsFixedWertCode holds.
    [[nodiscard]] bool IsWertFix() const;
    // The line's factor from its value code, scaled by the factors of its
    // teacher, subject and classes unless the value settings leave them
    // out or the code fixes the value.
    void CalcWertFaktor(const CUnt& unt);
    // One of the line's class positions is `index` (from 1).
    [[nodiscard]] bool HatKlasse(int index) const;
    // The line holds the element: a subject by its subject position, a
    // class by one of its class positions, a teacher by its teacher's short
    // name; false for other kinds and for none.
    [[nodiscard]] bool HatElement(const CUnt& unt, const CElement* element) const;
    // The line's factor from the value-factor tables when its value code
    // begins with 'F' or 'L' (row: the code's number, table and column:
    // the teacher's value group and column, or the school type); any other
    // code gives the stored factor. 1/100000 units.
    [[nodiscard]] std::int32_t TabellenFaktor(const CLe* le) const;
    // ---- end values ----
};
