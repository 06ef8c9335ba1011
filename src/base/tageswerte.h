#pragma once
// CTagesWerte: the per-weekday rules of a class or teacher. For each weekday
// a time-request code for the whole day, the morning and the afternoon, and
// for the codes 1-3 the number of free days and half-days wanted anywhere in
// the week. CZeitwunschArray::MergeDayRules turns them into period values.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class CAsciZeilen;

class CTagesWerte {
public:
    static constexpr int kWochentage = 15;  // weekday 0 carries no values

    // Per-weekday word: three 3-bit codes in force, and the same codes as
    // stored (read from the data file) kGespeichert bits higher.
    static constexpr int kVormittag = 0;
    static constexpr int kNachmittag = 3;
    static constexpr int kGanzerTag = 6;
    static constexpr int kGespeichert = 21;

    // Free-day word: four 3-bit counts and, in bits 12-16, the sum of the
    // first three.
    static constexpr int kFreieVormittage = 0;
    static constexpr int kFreieNachmittage = 3;
    static constexpr int kFreieTage = 6;
    static constexpr int kFreieHalbtage = 9;

    // m_nOptionen bit 0: the free days and half-days are not placed into the
    // period values.
    static constexpr std::uint8_t kFreiNichtSetzen = 0x01;

    CTagesWerte() = default;
    virtual ~CTagesWerte() = default;
    CTagesWerte(const CTagesWerte&) = default;
    CTagesWerte& operator=(const CTagesWerte&) = default;

    void Clear() { *this = CTagesWerte(); }
    void Copy(const CTagesWerte& other) { *this = other; }

    [[nodiscard]] bool HasValues() const;
    // Equal limits, stored codes of the days 1 .. D and free-day counts; the
    // codes in force are not compared.
    [[nodiscard]] bool IsEqual(const CTagesWerte& other) const;
    // The free-day word of code 1-3; null for other codes.
    [[nodiscard]] std::uint32_t* CountField(int code);
    [[nodiscard]] const std::uint32_t* CountField(int code) const;
    // For the kinds of `flags` (1 whole day, 2 morning, 4 afternoon): the
    // weekday itself when its code in force equals its stored code,
    // otherwise the first other day 1 .. D whose stored code equals that
    // code in force while its own code in force is 0; none when there is
    // no such day.
    [[nodiscard]] std::optional<int> FindDayForValue(int wochentag, int flags) const;

    // The "ZT" record of the data file: columns 2-13 the four counts of
    // each free-day word (a blank for 0), the first comma at column 15, then
    // one field per weekday 1 .. D of its three stored codes (morning,
    // afternoon, whole day; a blank for 0).
    virtual void WriteRecord(CAsciZeilen& zeilen) const;
    // Applies a "ZT" record: columns 2-13 back into the free-day words (a
    // blank gives 0), then field d (weekdays 1 .. D) into the day's word,
    // each code both in force and as stored. Characters other than the
    // digits 0-7 give 0.
    void ReadZT(std::string_view line);

    std::uint8_t m_nOptionen = 0;
    std::array<std::uint8_t, 3> m_nGrenzen{};
    std::array<std::uint8_t, 2> m_nGrenzen2{};
    std::array<std::uint32_t, kWochentage> m_Tag{};
    std::array<std::uint32_t, 3> m_Frei{};  // codes 1, 2, 3
};

// The 3-bit code at bit `shift` of a per-weekday or free-day word.
constexpr std::uint8_t TagesCode(std::uint32_t wort, int shift) { return static_cast<std::uint8_t>((wort >> shift) & 7U); }
