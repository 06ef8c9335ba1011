#pragma once
// CSttFach: one subject line of a curriculum: a subject (or, for a G line,
// a subject group; wildcards '?' and '*' allowed) with its weekly hours,
// double periods and block sizes, two flags, two small values with three
// switches, and a statistics letter and four statistics numbers. The
// meaning of the flags, values and switches belongs to the curriculum view;
// here they are stored, compared, copied and read unchanged. Lines are held
// by value; copying a line copies all of it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CAsciZeilen;
class CFa;

class CSttFach {
public:
    // m_nFlags bits.
    static constexpr std::uint8_t kWochenMinLeer = 0x01;  // not given: weekly hours minimum
    static constexpr std::uint8_t kWochenMaxLeer = 0x02;
    static constexpr std::uint8_t kDoppelMinLeer = 0x04;
    static constexpr std::uint8_t kDoppelMaxLeer = 0x08;
    static constexpr std::uint8_t kSchalter1 = 0x10;      // the three switches of record field 4
    static constexpr std::uint8_t kSchalter2 = 0x20;
    static constexpr std::uint8_t kSchalter3 = 0x40;
    static constexpr std::uint8_t kSchalterBits = kSchalter1 | kSchalter2 | kSchalter3;
    static constexpr std::uint8_t kStandardFlags = 0x3F;

    static constexpr char kFachZeile = 'F';
    static constexpr char kGruppenZeile = 'G';
    static constexpr std::uint8_t kKeineGrenze = 99;

    // Reads a "TT" record into a new line: the weekly hours and double
    // periods from fixed columns, the flags I and A, then the fields name,
    // line kind, block sizes, the two values and switches and the
    // statistics text.
    [[nodiscard]] static CSttFach FromRecord(std::string_view line);

    // For a G line: the subject's group matches the line's name (never for
    // a subject without a group); otherwise the subject's short name. Both
    // compared with MatchWildcard.
    [[nodiscard]] bool PasstFach(const CFa& fach) const;

    // The statistics text: the letter (a blank for 0 while a number is set)
    // and the four numbers, each ending with '{'; empty when everything
    // is 0.
    [[nodiscard]] std::string GetStatistik() const;
    // Parses a statistics text: the first character is the letter (a blank
    // gives 0), the next four '{' fields the numbers.
    void SetStatistik(std::string_view text);

    // "A" for flag A, then "I" for flag I (the letters the database layer
    // stores).
    void WriteFlagLetters(std::string& text) const;
    // Flag I and flag A exactly when their letters are in the text.
    void ReadFlagLetters(std::string_view text);

    friend bool operator==(const CSttFach&, const CSttFach&) = default;

    std::string m_strFach;                 // subject or subject-group name
    std::vector<std::uint8_t> m_aBloecke;  // block sizes, in order
    std::uint8_t m_nWochenMin = 0;         // weekly hours
    std::uint8_t m_nWochenMax = kKeineGrenze;
    std::uint8_t m_nDoppelMin = 0;         // double periods
    std::uint8_t m_nDoppelMax = kKeineGrenze;
    std::int32_t m_nFlagI = 0;
    std::int32_t m_nFlagA = 0;
    char m_cArt = kFachZeile;
    std::uint8_t m_nFlags = kStandardFlags;
    std::uint8_t m_nWert1 = 0;  // the two small values of record field 4
    std::uint8_t m_nWert2 = 0;
    std::array<std::int32_t, 4> m_aStatistik{};
    char m_cStatistik = 0;      // statistics letter
    // The line's number within its curriculum and its sort number, which
    // the database keeps (0 until a database write numbers the line).
    std::int32_t m_nNummer = 0;
    std::int32_t m_nSortId = 0;

public:
    // ---- room, subject, corridor and group records ----
    // The line's "TT" record.
    void WriteRecord(CAsciZeilen& zeilen) const;
    // ---- end room, subject, corridor and group records ----
};

// The integer value of a text as atoi reads it; 0 for an empty text.
int AtoiText(std::string_view text);
