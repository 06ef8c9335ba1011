#pragma once
// CAsciZeilen: the output lines of a text file that is written line by line
// in batches (the data file, the old-format export, the formats file), and
// the writers that build a record line in them. The document that writes the
// file derives from this class; record writers of the model take a
// CAsciZeilen& and append their lines here.
//
// A line is a blank-filled buffer into which texts and fields are placed at
// columns. The lines hold the bytes of the file's Windows code page, not
// UTF-8: every text a writer is given is UTF-8 and is encoded on the way in,
// so that columns, widths and the running sum count the bytes as the file
// stores them. Columns are 0-based.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/codepage.h"
#include "base/landcodepage.h"

// The text followed by blanks up to `width` bytes; nothing is added when it
// is already as long, and never more than 1200 blanks.
std::string PadRightText(std::string_view text, int width);

// A number too wide for the columns of its record: the writer stops
// instead of cutting it. Names the record's tag and the number.
class CSpaltenUeberlauf : public std::runtime_error {
public:
    CSpaltenUeberlauf(std::string_view satz, int zahl);
    [[nodiscard]] const std::string& GetSatz() const { return m_strSatz; }
    [[nodiscard]] int GetZahl() const { return m_nZahl; }

private:
    std::string m_strSatz;
    int m_nZahl;
};

class CAsciZeilen {
public:
    // PutDatum flags.
    static constexpr int kDatumNichts = 0x01;  // write nothing
    static constexpr int kDatumTag = 0x02;     // the number is a day number, written yyyymmdd
    static constexpr int kDatumGekuerzt = 0x04;  // cut to the width: a field of its own holds it whole

    // Width of every stored line in fixed-record mode.
    static constexpr int kFestSatzBreite = 30;

    explicit CAsciZeilen(Codepage codepage = LandCodepage()) : m_Codepage(codepage) {}
    virtual ~CAsciZeilen() = default;
    CAsciZeilen(const CAsciZeilen&) = delete;
    CAsciZeilen& operator=(const CAsciZeilen&) = delete;

    // The code page the lines are encoded in.
    [[nodiscard]] Codepage GetCodepage() const { return m_Codepage; }
    void SetCodepage(Codepage codepage) { m_Codepage = codepage; }
    // A UTF-8 text as the bytes of the code page, and back.
    [[nodiscard]] std::string Kodieren(std::string_view utf8) const;
    [[nodiscard]] std::string Dekodieren(std::string_view bytes) const;
    // True when the bytes are ASCII, the same in every code page and in
    // UTF-8: they need no decoding.
    [[nodiscard]] static bool IstAscii(std::string_view bytes);

    // ---- Writers. An invalid line index throws std::invalid_argument. -----

    // Appends the line PadRightText(text, width) and returns its index.
    int AddLine(std::string_view text, int width);
    // Places the text into line `index` at the column (the line grows with
    // blanks) and returns the column behind it. Past 1200 characters the box
    // "Satz zu Lang (> 1200)" is shown once per run; the line stays whole.
    int PutText(int index, std::string_view text, int column);
    // One field and its comma at the column (PutFeld of base/datenfeld.h);
    // returns the column of the next field.
    int PutFeld(int index, int column, int flags, std::string_view text = {}, int number = 0);
    // A number at a fixed column: nothing with kDatumNichts or when number
    // and `zweite` are both 0 (the result is then column + width); otherwise
    // the decimal number, or with kDatumTag the day number as yyyymmdd (8
    // blanks for no date). Returns the column behind the text written. A
    // number wider than `width` is never cut (CSpaltenUeberlauf is thrown)
    // unless kDatumGekuerzt says that the record holds it whole elsewhere.
    int PutDatum(int index, int number, int column, int width, int zweite = 0, int flags = 0);
    // Throws CSpaltenUeberlauf (naming the record of line `index`) when the
    // decimal number needs more than `width` characters; PruefeZeit the
    // same for minutes written as hours and two minute digits.
    void PruefeZahl(int index, int number, int width);
    void PruefeZeit(int index, int minutes, int width);
    // Puts one code-page byte at the position; a blank or any byte below it
    // is not written. The line grows with blanks when it is shorter.
    void InsertLineChar(int index, char zeichen, int position);

    // Makes the batch ready to store. Normally: trailing white space is cut,
    // then trailing commas (while the line is longer than 2), then white
    // space again; a line of 2 characters or fewer is dropped. In
    // fixed-record mode every line becomes exactly 30 characters (a blank
    // last character becomes ';') in the old format's DOS character set.
    void FinishLines();

    // The lines of the current batch.
    [[nodiscard]] std::vector<std::string>& Zeilen() { return m_aZeilen; }
    [[nodiscard]] const std::vector<std::string>& Zeilen() const { return m_aZeilen; }

    // Fixed-record mode: on while the old-format export writes.
    [[nodiscard]] bool IsFestSatz() const { return m_bFestSatz; }
    void SetFestSatz(bool an) { m_bFestSatz = an; }

    // The sum of the signed byte values of every character stored by the
    // current write (line ends not counted), once its lines are stored.
    [[nodiscard]] int GetSumme() const { return m_nSumme; }
    // The sum of the signed values of the bytes.
    [[nodiscard]] static int ZeichenSumme(std::string_view bytes);

protected:
    void SummeAufNull() { m_nSumme = 0; }
    // Adds the bytes of stored lines to the running sum.
    void SummeDazu(int summe) { m_nSumme = static_cast<int>(static_cast<unsigned>(m_nSumme) + static_cast<unsigned>(summe)); }
    // Takes stored lines back: their memory serves the next lines AddLine
    // makes. The vector is left empty.
    void ZeilenZurueck(std::vector<std::string>& zeilen);
    // The line as it is stored: trailing white space cut.
    static void ZurAusgabe(std::string& zeile);

private:
    std::string& Zeile(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_aZeilen.size()) ZeilenIndexFalsch(index);
        return m_aZeilen[static_cast<std::size_t>(index)];
    }
    [[noreturn]] static void ZeilenIndexFalsch(int index);
    // PutFeld for every field the quick way does not take.
    [[gnu::noinline]] int PutFeldAllgemein(std::string& zeile, int column, int flags, std::string_view text, int number);
    CCodepageWandler& Wandler() const;

    // A batch holds the lines of one element or lesson: a few dozen kept
    // lines serve every batch.
    static constexpr std::size_t kMaxFreieZeilen = 256;

    std::vector<std::string> m_aZeilen;
    std::vector<std::string> m_aFreieZeilen;  // given back by ZeilenZurueck and FinishLines
    Codepage m_Codepage;
    // The converters of m_Codepage, opened on the first text that is not
    // ASCII; replaced when the code page has changed since.
    mutable std::unique_ptr<CCodepageWandler> m_pWandler;
    bool m_bFestSatz = false;
    int m_nSumme = 0;
};
