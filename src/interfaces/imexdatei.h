#pragma once
// CImExFile: the file of an import or export. An import file is read whole
// when it opens and handed out line by line (decoded from the school's code
// page to UTF-8); an export file collects its lines (in the code page, as
// the record writers make them) and replaces the target in one step when it
// closes, so a failed export never leaves a half-written file. Progress
// steps go to a callback the interface may set.
//
// The lines of the DIF/ASCII files are read by field: fields split at the
// separator character, texts enclosed in the string delimiter (a separator
// between two delimiters belongs to the text; the delimiters themselves
// are no part of it). The readers take field n (from 1) of the current
// line into a target; an empty field leaves the target as it is, except
// where a reader says otherwise.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CDatum;
class CElListe;
class CElement;

class CImExFile {
public:
    // Mode letters.
    static constexpr char kExport = 'E';
    static constexpr char kImport = 'I';

    CImExFile(char modus, std::filesystem::path pfad);
    virtual ~CImExFile() = default;
    CImExFile(const CImExFile&) = delete;
    CImExFile& operator=(const CImExFile&) = delete;

    // 0 when the file is open: an import file was read, an export file
    // starts empty; -1 when an import file cannot be read.
    int Open();
    // An export file is written (temporary name, then renamed); false when
    // that failed. Closing twice does nothing.
    bool Close();
    // The next line into m_strZeile (without its line end); false at the end.
    bool ReadNextLine();
    [[nodiscard]] bool AtEnd() const { return m_nNaechste >= m_aZeilen.size(); }
    // Back to the first line of an import file.
    void Rewind() { m_nNaechste = 0; }
    // Appends m_strZeile (code-page bytes) to the export file.
    void WriteLine();

    // Progress: a range and one step at a time.
    void SetProgressRange(int anzahl);
    void ProgressStep();
    using FortschrittFn = std::function<void(int schritt, int anzahl)>;
    void SetFortschritt(FortschrittFn fn) { m_Fortschritt = std::move(fn); }

    // ---- Fields of the current line (imexfelder.cpp) ----
    // Gap: the classic DIF/ASCII import runner (the file choice, element
    // lines, the refresh afterwards) is not built; it will read the lesson
    // file through these readers with ReadDifUntZeile and EndDifUnt.
    void SetTrennzeichen(char trenner, char begrenzer)
    {
        m_cTrenner = trenner;
        m_cBegrenzer = begrenzer;
    }
    [[nodiscard]] char GetTrenner() const { return m_cTrenner; }
    [[nodiscard]] char GetBegrenzer() const { return m_cBegrenzer; }

    // The text of field n; empty when the line has fewer fields.
    [[nodiscard]] std::string GetField(int n) const;
    void GetText(int n, std::string& ziel) const;
    // Numbers (TextToInt, kept in the target's width): an empty field
    // returns `flag` unchanged, a field with a value returns 0.
    int GetInt(int n, std::int32_t& ziel, int flag) const;
    int GetShort(int n, std::int16_t& ziel, int flag) const;
    int GetByte(int n, std::uint8_t& ziel, int flag) const;
    // The field's first character.
    void GetChar(int n, char& ziel) const;
    // A field that is not empty fills the `breite` characters of the target
    // with blanks and copies at most `breite` characters of the field (no
    // terminator).
    void GetFixedText(int n, char* ziel, int breite) const;
    // GetDate directions.
    static constexpr int kRichtungBeginn = 0x01;
    static constexpr int kRichtungEnde = 0x02;
    // A date (yyyymmdd). A date on or before the school-year start becomes
    // the start and returns `richtung & kRichtungBeginn`; one on or after the
    // school-year end becomes the end and returns `richtung & kRichtungEnde`;
    // any other date returns 0. An empty field returns `flag`.
    int GetDate(int n, CDatum& ziel, int flag, int richtung) const;
    // Fields n and n + 1 as two numbers: both empty return `flag` and leave
    // both targets; otherwise both are read (an empty one as 0) and 1 comes
    // back.
    int GetZahlenPaar(int n, std::uint32_t& erste, std::uint32_t& zweite, int flag) const;
    // The element of the list whose short name the field holds; null for an
    // empty field or a name the list does not hold (nothing is created).
    [[nodiscard]] CElement* FindElement(int n, CElListe& liste) const;

    [[nodiscard]] char GetModus() const { return m_cModus; }
    [[nodiscard]] const std::filesystem::path& GetPfad() const { return m_Pfad; }
    void SetPfad(std::filesystem::path pfad) { m_Pfad = std::move(pfad); }

    std::string m_strZeile;

private:
    char m_cModus;
    std::filesystem::path m_Pfad;
    std::vector<std::string> m_aZeilen;
    std::size_t m_nNaechste = 0;
    std::string m_strAusgabe;
    bool m_bOffen = false;
    int m_nSchritt = 0;
    int m_nAnzahl = 0;
    FortschrittFn m_Fortschritt;
    char m_cTrenner = ',';
    char m_cBegrenzer = '"';
};
