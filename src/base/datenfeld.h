#pragma once
// The comma-separated fields of a record line of the data file (also of the
// formats file and of many interface files). A record line starts with a
// head at fixed columns (the two-character tag at columns 0-1, for some
// records fixed-width numbers after it); the first comma ends the head.
// Field 1 is the text between the first and the second comma, field n the
// text between comma n and comma n + 1; the last field runs to the end of
// the line. Lines hold at most 1200 characters. Columns count bytes.
//
// The readers work on a line of text; the writers place a field into a
// line that is a blank-filled buffer, as the data-file writer builds it
// (trailing blanks and empty trailing fields are removed when the line is
// stored).

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CDatum;

// The longest record line.
inline constexpr int kMaxSatzLaenge = 1200;

// ---- Readers -------------------------------------------------------------

// GetFeld flags.
inline constexpr int kFeldEscapes = 0x04;         // "\n" becomes CR LF, "\\" one backslash
inline constexpr int kFeldTrenner = 0x08;         // ',' ';' '~' read as ':'
inline constexpr int kFeldQuotesBehalten = 0x10;  // a field of exactly two quotes stays as it is

// Field n (from 1) of the line. A '"' directly after a comma opens a quoted
// section in which commas belong to the text; the next '"' closes it. The
// scan ends after 1200 characters; a field ends after more than 350 blanks.
// Every quote character is removed and trailing white space is cut (leading
// blanks stay). A line with fewer than n commas gives an empty text.
std::string GetFeld(std::string_view line, int n, int flags = 0);

// A field's text as GetFeld gives it (without flags): a view into the line
// where the field needs no change, the changed text where it had quote
// characters. Valid while the line is.
class CFeldText {
public:
    CFeldText() = default;
    explicit CFeldText(std::string_view sicht) : m_Sicht(sicht) {}
    explicit CFeldText(std::string eigen) : m_pEigen(std::make_unique<std::string>(std::move(eigen))) {}

    [[nodiscard]] std::string_view Sicht() const { return m_pEigen != nullptr ? std::string_view(*m_pEigen) : m_Sicht; }
    operator std::string_view() const { return Sicht(); }  // NOLINT(google-explicit-constructor): used as a text
    [[nodiscard]] bool empty() const { return Sicht().empty(); }
    [[nodiscard]] std::string_view::const_iterator begin() const { return Sicht().begin(); }
    [[nodiscard]] std::string_view::const_iterator end() const { return Sicht().end(); }

private:
    std::string_view m_Sicht;
    std::unique_ptr<std::string> m_pEigen;  // the changed text (rare)
};

// The fields of one line, found in one pass: Feld(n, flags) is what
// GetFeld(line, n, flags) gives, without scanning the line again for every
// field. The line must outlive the object.
class CFeldZeile {
public:
    explicit CFeldZeile(std::string_view line);
    [[nodiscard]] std::string Feld(int n, int flags = 0) const;
    // Feld(n) without a copy where the field needs none.
    [[nodiscard]] CFeldText Text(int n) const;
    // GetIntFeld and GetDatumFeld of the line.
    [[nodiscard]] int IntFeld(int n, int standard = 0) const;
    int DatumFeld(int n, CDatum& datum, int flags = 0) const;
    [[nodiscard]] std::string_view Zeile() const { return m_Zeile; }

private:
    struct Spanne {
        std::size_t anfang;
        std::size_t ende;
    };
    // The first fields are kept in the object itself: most lines have no
    // more, and reading them needs no allocation.
    static constexpr std::size_t kFelderInnen = 32;
    std::string_view m_Zeile;
    std::size_t m_nFelder = 0;
    std::array<Spanne, kFelderInnen> m_Innen;  // fields 1 to kFelderInnen (set up to m_nFelder)
    std::vector<Spanne> m_Weitere;             // the fields behind them
};

// The number in field n (TextToInt: blanks skipped, a '-' anywhere makes it
// negative); an empty field gives `standard`.
int GetIntFeld(std::string_view line, int n, int standard = 0);

// GetDatumFeld flags: an empty field gives the school-year start (end), and
// a date outside the school year is moved into it by whole years.
inline constexpr int kDatumLeerBeginn = 0x01;
inline constexpr int kDatumLeerEnde = 0x02;

// Reads field n as a date (yyyymmdd; the first 8 characters). An empty field
// leaves the date unchanged unless a flag gives the school-year start or end,
// and returns 1; otherwise 0.
int GetDatumFeld(std::string_view line, int n, CDatum& datum, int flags = 0);

// The position of the next comma or of the end of the text; the search gives
// up after 100 characters or at the 51st blank in a row.
std::size_t SkipFeld(std::string_view text);

// Part n (from 1; n of 1 or less gives the first) of the text split at the
// separator; empty when the text has fewer parts. The last part runs to the
// end of the text.
std::string SplitPart(std::string_view text, int n, char separator = '~');
// TextToInt of SplitPart; 0 for an empty part.
int SplitPartInt(std::string_view text, int n, char separator = '~');

// ---- Writers -------------------------------------------------------------

// The decimal text of a field's number (kPutZahl) or day number (kPutDatum,
// yyyymmdd, at least 8 digits) in the buffer; empty for 0.
std::string_view FeldZahlText(std::array<char, 16>& puffer, int flags, int number);

// PutFeld flags.
inline constexpr int kPutQuotes = 0x100;       // the text in double quotes (quotes inside removed)
inline constexpr int kPutLeer = 0x20000;       // an empty field
inline constexpr int kPutText = 0x40000;       // the text (',' becomes ';')
inline constexpr int kPutZahl = 0x80000;       // the number in decimal, empty for 0
inline constexpr int kPutDatum = 0x100000;     // day number as yyyymmdd, empty for 0
inline constexpr int kPutEscapes = 0x200000;   // the text with "\n" for line breaks and "\\"

// Places the text into the line at the column and returns the column behind
// it. The line grows with blanks as needed. A line that grows past 1200
// characters shows the box "Satz zu Lang (> 1200)" once per program run and
// is written whole.
int PutText(std::string& line, std::string_view text, int column);
// Lets the next overlong line warn again (a new run, or a test).
void ResetSatzZuLangWarnung();

// Writes one field and its comma at the column and returns the column behind
// the comma, where the next field goes. Trailing white space of the field is
// cut; without kPutQuotes every ',' of the field becomes ';'. With kPutZahl
// or kPutDatum the text must be empty (otherwise the box "String nicht leer"
// is shown and the field is still written).
int PutFeld(std::string& line, int column, int flags, std::string_view text = {}, int number = 0);
