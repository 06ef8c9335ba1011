#pragma once
// CImExFile: the worker of a line-oriented text file. On disk the file is
// in the school's code page (1252, 1250 where the data file uses it) with
// CR LF line ends; in memory every line is UTF-8. An import file is read
// whole when it opens and handed out line by line (a last line without line
// end included); an export file collects its lines and replaces the target
// in one step when it closes, so a failed export leaves the previous file.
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
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "interfaces/imexbase.h"

class CDatum;
class CElListe;
class CElement;

// A line tag of a reader's file and the kind of the element each line of
// that tag gives.
struct SElementTag {
    std::string_view tag;
    int art;
};

class CImExFile : public CImExBase {
public:
    CImExFile(char modus, std::filesystem::path pfad);
    ~CImExFile() override = default;

    // Empties the end flag and the line and opens the file: an import file
    // is read whole, an export file starts empty (its folder must exist).
    // 0, or -1 with the cause kept for GetFehlerText.
    int Open(int art) override;
    int Open() { return Open(0); }
    // An export file is written (temporary name, then renamed); -1 when
    // that failed. Closing twice does nothing.
    int Close() override;
    // The next line into m_strZeile; past the last line the end flag is set
    // and the line is empty. 0.
    int ReadRecord(CImExSatz& satz) override;
    // The line, when not empty, and a line end. 0.
    int WriteRecord(CImExSatz& satz) override;
    // In import mode the end flag, otherwise 1.
    int IsImportEnd(CImExSatz& satz) override;
    int AfterRecord() override { return 0; }
    // FileErrorText of the last failure's cause; without one, why the run
    // failed (LaufFehlerText).
    [[nodiscard]] std::string GetFehlerText() const override;
    // The file's path and the number of the line read last.
    [[nodiscard]] std::string GetQuelle() const override { return m_Pfad.string(); }
    [[nodiscard]] int GetQuellZeile() const override { return static_cast<int>(m_nNaechste); }

    // The text (UTF-8) and a line end, in the file's code page. 0.
    virtual int WriteLine(std::string_view text);
    // Back to the first line of an import file. 0.
    virtual int Rewind();
    // Appends the text cut or padded to `breite` code-page bytes (a
    // negative width only cuts), the separator in it replaced, then the
    // separator unless `ohneTrenner`.
    virtual void AppendFeld(std::string& zeile, std::string_view text, int breite, char ohneTrenner) const;
    // Appends the trimmed text, enclosed in the quote when `quoted`, then
    // the separator unless `ohneTrenner`.
    virtual void AppendQuotedFeld(std::string& zeile, std::string_view text, char quoted, char ohneTrenner) const;

    void SetFileName(std::filesystem::path pfad) { m_Pfad = std::move(pfad); }
    // Field n (from 1) between separators, without quoting. 0.
    int GetFeld(int n, std::string& ziel) const;
    // Field n (from 1) between separators as it stands, without quoting;
    // empty when the line has fewer fields.
    [[nodiscard]] std::string Spalte(int n) const
    {
        std::string feld;
        GetFeld(n, feld);
        return feld;
    }
    // Field n with quotes: a separator between quotes belongs to the text.
    int GetQuotedFeld(int n, std::string& ziel) const;
    // `laenge` code-page bytes from the 0-based position, trailing blanks cut.
    [[nodiscard]] std::string GetFixFeld(int position, int laenge) const;
    // The lines an import reads, the last empty read included; -1 when the
    // file cannot be read. The file is only read, whatever the mode.
    int CountLines();

    // The next line into m_strZeile (without its line end); false at the end.
    bool ReadNextLine();
    [[nodiscard]] bool AtEnd() const { return m_nNaechste >= m_aZeilen.size(); }
    [[nodiscard]] bool IsEnde() const { return m_bEnde != 0; }
    // Appends code-page bytes as they are and a line end.
    void WriteBytes(std::string_view bytes);
    // Appends bytes as they are, without a line end (binary files).
    void WriteRoh(std::string_view bytes) { m_strAusgabe += bytes; }

    // ---- Fields of the current line (imexfelder.cpp) ----
    // The classic DIF/ASCII import (CDifFile, diffile.h) reads its element
    // and lesson lines through these readers.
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
    // Numbers: an empty field returns `flag` unchanged, a field with a
    // number that fits the target returns 0; a text that is no number, or
    // a number beyond the target's range, is named in the message list as
    // a refusal (its column and the range) and returns `flag`, the target
    // unchanged.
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

    [[nodiscard]] const std::filesystem::path& GetPfad() const { return m_Pfad; }
    void SetPfad(std::filesystem::path pfad) { m_Pfad = std::move(pfad); }

    std::string m_strZeile;

protected:
    void Verwerfen() override;
    // Why the current line cannot be read (imexzeilenpruefung.cpp): control
    // characters (a file of another encoding), a text whose closing quote is
    // missing (the line was cut; only where `zitate` says quotes are read),
    // another usual separator while the file's is missing (whole lines
    // would land in the first column; not in a file of fixed-width columns,
    // whose separator is '\0'). Empty when the line can be read.
    [[nodiscard]] std::string ZeileUnlesbar(bool zitate) const;
    // A name column (key, long name) of the line longer than a data-file
    // record keeps names (CImExSatzKern::kMaxNamenZeichen): the reason
    // naming the first; else empty.
    [[nodiscard]] std::string NameZuLang(std::initializer_list<int> spalten) const;
    // A key of kind `art` that an earlier line of this file gave: the
    // reason naming that line; else empty, and the key is remembered with
    // the current line.
    [[nodiscard]] std::string SchluesselWiederholt(int art, const std::string& schluessel);
    // The key of a line that names an element, read from column `spalte`:
    // an empty key is named in the message list (-1: the file fails); else
    // 0.
    int SchluesselPruefen(int spalte, const std::string& schluessel);
    // The key of a line that gives one element of kind `art`, read from
    // column `spalte`: a key that is empty or that an earlier line gave is
    // named in the message list (-1: the file fails); else 0.
    int ElementSchluesselPruefen(int art, int spalte, const std::string& schluessel);
    // The same for a line of a tag among `tags`, of that tag's kind; 0 for
    // a line of another tag.
    int ElementSchluesselPruefen(std::span<const SElementTag> tags, std::string_view tag, int spalte,
                                 const std::string& schluessel);
    // The number of column `spalte`, read as `text`, when given: a text
    // that is no number is named in the message list (-1: the file
    // fails); else 0.
    int ZahlPruefen(int spalte, const std::string& text);
    // The keys given so far count no more: the next block of the file
    // names the same elements again.
    void SchluesselVergessen() { m_Schluessel.clear(); }
    // The weekly periods of a lesson line in column `spalte`, when given:
    // a whole number the lesson can hold (the lesson would otherwise be
    // made without them). The reason; else empty.
    [[nodiscard]] std::string WochenstundenFehler(int spalte) const;
    // The checks a text reader runs on the line just read: at the end, a
    // file without any line that names something is told (0); a line of
    // ZeileUnlesbar is named in the message list (-1: the file fails);
    // else 0.
    int ZeilePruefen(bool zitate);
    // A last line that ends the file without a line end and has fewer than
    // `spalten` columns: the file was cut there (also after a number, where
    // no quote is left open). The reason; else empty.
    [[nodiscard]] std::string ZeileAbgeschnitten(std::size_t spalten) const;

private:
    // A reason is named in the message list (-1: the file fails); none: 0.
    int GrundMelden(const std::string& grund);
    // Reads the file's lines; false with the cause kept.
    bool Einlesen();

    int m_bEnde = 0;
    std::filesystem::path m_Pfad;
    std::vector<std::string> m_aZeilen;
    std::size_t m_nNaechste = 0;
    // The file's last line has no line end.
    bool m_bOhneZeilenende = false;
    std::string m_strAusgabe;
    bool m_bOffen = false;
    bool m_bVerworfen = false;
    std::error_code m_Fehler;
    char m_cTrenner = ';';
    char m_cBegrenzer = '"';
    // The keys of the lines read, by kind and key, with their lines.
    std::unordered_map<std::string, int> m_Schluessel;
};
