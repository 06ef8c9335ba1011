#pragma once
// The readers of the lesson fields of the interchange record: one record
// of the lesson-line kind builds or extends the coupling lines of a lesson
// (ReadKoppZeilen), and small readers take dates and numbers out of raw
// fields (the stored text with its leading mode letter).

#include <cstdint>
#include <string_view>

class CDatum;
class CImExSatzKern;
class CUnt;

// ReadDatumsgrenze flags.
namespace datumsgrenze {
inline constexpr int kOffenerAnfang = 1;  // at or before the first school day: result 1
inline constexpr int kOffenesEnde = 2;    // at or after the last school day: result 1
}  // namespace datumsgrenze

// The teacher, subject, rooms and class(es) of the record into the lesson's
// arrays and one coupling line (found by the line number of field 18, else
// by teacher and subject, else appended) with its class letter, code,
// student counts, texts, value code and number; with option 0x10 once for
// every class of the comma list of field 8. 0.
int ReadKoppZeilen(CUnt& unt, CImExSatzKern& satz);

// The index (from 0) of the lesson's first coupling line whose teacher's
// short name equals the text without regard to case; -1 for an empty text,
// no lesson or no such line.
[[nodiscard]] int FindKoppZeileByLehrer(const CUnt* unt, std::string_view text);

// One bound of a date range from a raw date field. A field of fewer than
// two characters returns `vorgabe` and leaves the date. Otherwise the date
// is kept inside the school year: at or before its first day it becomes
// the first day (result 1 with kOffenerAnfang), at or after its last day
// the last day (result 1 with kOffenesEnde). Otherwise 0.
int ReadDatumsgrenze(std::string_view roh, CDatum& datum, int vorgabe, int flags);

// The number after the mode letter (0 without digits) into the target: 0;
// a field of fewer than two characters returns `vorgabe` and leaves the
// target.
int ReadZahlFeldInt(std::string_view roh, std::int32_t& ziel, int vorgabe);
int ReadZahlFeldShort(std::string_view roh, std::int16_t& ziel, int vorgabe);
int ReadZahlFeldPtr(std::string_view roh, std::intptr_t& ziel, int vorgabe);
