#pragma once
// CDatum: the date value of the whole system, a day number where day 1 is
// 1 January 1900 and day 0 means no date. The yyyymmdd form is computed
// lazily and cached against the day number, so comparing and sorting dates
// never pays for the calendar arithmetic.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

class CDatum {
public:
    CDatum() = default;
    // A date on day n (with its yyyymmdd number).
    static CDatum FromTag(int n);

    void Assign(const CDatum& other) { *this = other; }
    CDatum& Copy(const CDatum& other)
    {
        *this = other;
        return *this;
    }
    void Clear() { m_nTag = 0; }
    void Reset() { m_nYmd = m_nYmdTag = m_nTag = 0; }
    [[nodiscard]] bool IsEmpty() const { return m_nTag == 0; }
    [[nodiscard]] int GetTag() const { return m_nTag; }
    void Swap(CDatum& other) noexcept;
    // The later (earlier) day of a and b; an empty date counts as day 0.
    void SetMax(const CDatum& a, const CDatum& b);
    void SetMin(const CDatum& a, const CDatum& b);
    // Moves the date n days; an empty date stays empty.
    void AddTage(int n);

    [[nodiscard]] int GetYmd() const;
    [[nodiscard]] std::string YmdText() const;

    [[nodiscard]] int GetWochentag() const;
    // Moves to weekday 1 of the week; returns the former weekday.
    int ToWochenAnfang();
    // Moves to weekday 7 of the week.
    void ToWochenEnde();
    [[nodiscard]] int GetSchulwoche() const;
    [[nodiscard]] bool IstSchultag() const;
    [[nodiscard]] int GetPeriode() const;

    // value 0: empty; flag 1: value is yyyymmdd; otherwise a day number.
    void Set(int value, int flags);
    // 00:00:00 local standard time of the day; 0 for an empty date.
    // Throws std::invalid_argument when the day cannot be converted.
    [[nodiscard]] std::time_t ToCTime() const;
    // Limits the date to the school year (flag 1) or the school weeks
    // (flag 2); flag 4 shows why, flag 8 stores the result. Returns 1.
    int Clamp(int flags);
    // Carries the date over a change of the school year.
    void Normalize(bool reset, int flags);

    // Readers. They report errors through ShowMeldung (texts 3, 4, 5) and
    // leave an empty date behind.
    // A digit field of 4 (mmdd), 6 (yymmdd) or 8 (yyyymmdd) characters;
    // returns the error number (0, 3, 4 or 5).
    int FromDigits(const char* text, int len, bool meldungen = true);
    // A fixed field: a blank one gives the school-year start (flag 1), the
    // end (flag 2) or no date; flag 4 silences the messages.
    void FromFixedText(const char* text, int len, int flags);
    CDatum& FromField(const char* text, int len, int flags);
    void FromString(std::string_view text, int flags);
    // A date typed by the user (day.month.year, parts optional). Flag 1: no
    // messages; flag 2: no limit to the school weeks. 1 accepted, 0 not.
    int ParseInput(std::string_view text, int flags);

    friend bool operator==(const CDatum& a, const CDatum& b) { return a.m_nTag == b.m_nTag; }

    // The three fields in their stored order: m_nYmd is valid only while
    // m_nYmdTag equals m_nTag.
    mutable std::int32_t m_nYmd = 0;
    mutable std::int32_t m_nYmdTag = 0;
    std::int32_t m_nTag = 0;
};

// The yyyymmdd number of day n (0 for day 0).
int TagToYmd(int n);
// Days from a to b, both counted; 0 when either is empty.
int CompareDatum(const CDatum& a, const CDatum& b);
// A date from a text, as CDatum::FromString.
CDatum DatumFromText(std::string_view text, int flags);
// The day number of day, month, year, or 0. Flag 1: messages; flag 2:
// limit to the school weeks.
int TagFromParts(int tag, int monat, int jahr, int flags);
