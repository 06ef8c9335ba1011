#pragma once
// IDifDatei: a line of the DIF/ASCII text files ("KVU003.TXT" and its
// neighbours) as the element kinds' readers and writers (difelement.h) and
// the lessons' (difunt.h, difuntexport.h) see it when they write a record or
// read its columns back. The file worker CDifFile (diffile.h) fills it.
//
// Writing: NewLine empties the record, every Put appends one field followed
// by the separator (texts between quote characters, an empty text as the
// separator alone), WriteLine writes the record when it holds at least two
// characters.
// Reading: columns are numbered from 1; an empty column leaves the target
// as it is unless the reader says otherwise.

#include <cstdint>
#include <string>
#include <string_view>

class CDatum;
class CElement;

class IDifDatei {
public:
    // GetDate: which end of the school year the date's "not given" flag
    // stands for.
    static constexpr int kDatumBeginn = 0x01;
    static constexpr int kDatumEnde = 0x02;

    IDifDatei() = default;
    virtual ~IDifDatei() = default;
    IDifDatei(const IDifDatei&) = delete;
    IDifDatei& operator=(const IDifDatei&) = delete;

    // ---- writing ----
    virtual void NewLine() = 0;
    virtual void PutText(std::string_view text) = 0;
    // A text of one character; a blank or NUL gives an empty field.
    virtual void PutChar(char zeichen) = 0;
    // The short name as a text; none gives an empty field.
    virtual void PutElement(const CElement* element) = 0;
    virtual void PutInt(int wert) = 0;
    // PutInt, or an empty field when the value is not given.
    virtual void PutIntOrEmpty(int wert, bool leer) = 0;
    // A value in units of 10^-stellen: "quotient.remainder" with exactly
    // `stellen` digits after the point; empty when not given.
    virtual void PutDecimal(int wert, bool leer, int stellen) = 0;
    // "yyyymmdd" as a text; empty when not given, 8 blanks for a date
    // without a day.
    virtual void PutDate(const CDatum& datum, bool leer) = 0;
    virtual void WriteLine() = 0;

    // ---- reading ----
    virtual void GetText(int n, std::string& ziel) const = 0;
    // Numbers: an empty column returns `flag` and keeps the target; a column
    // with a value that fits stores it and returns 0 ("given"); a value that
    // is no number or does not fit is refused (the file fails) and returns
    // `flag`.
    virtual int GetInt(int n, std::int32_t& ziel, int flag) const = 0;
    virtual int GetShort(int n, std::int16_t& ziel, int flag) const = 0;
    virtual int GetByte(int n, std::uint8_t& ziel, int flag) const = 0;
    virtual void GetChar(int n, char& ziel) const = 0;
    // The column blank-padded into `breite` characters (no terminator).
    virtual void GetFixedText(int n, char* ziel, int breite) const = 0;
    // A date clamped to the school year; the returned flag: `flag` for an
    // empty column, `richtung & kDatumBeginn` (kDatumEnde) for a date on or
    // before the first (on or after the last) day, else 0.
    virtual int GetDate(int n, CDatum& ziel, int flag, int richtung) const = 0;
    // The element of the kind's list that column n names: an unknown name
    // creates it (and the message list says so), a deleted one is revived;
    // an empty column or "." gives null.
    virtual CElement* GetElement(int n, char art) = 0;
    // Columns n and n + 1 as text and background colour of the element:
    // both empty leave colours and own-colours flag alone, otherwise both
    // are read and the flag is set.
    virtual void GetColours(int n, CElement& element) const = 0;
};
