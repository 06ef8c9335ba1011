#pragma once
// CLinguaTabelle: the numbered user-interface texts. Every text is addressed
// by its number and a line 1-9 (key = number * 10 + line). The German texts
// are built in; the language file "LINGUA.KV" in the working folder may
// replace them line by line. One table is registered as the program's text
// table (SetTextTabelle) at start-up.

#include <deque>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/codepage.h"
#include "base/texttabelle.h"

class CLinguaTabelle final : public ITextTabelle {
public:
    // The key of the end entry, after every text's key (the texts reach up
    // to number 220001, whose keys lie above 999999).
    static constexpr int kEndeSchluessel = std::numeric_limits<int>::max();
    // The language file's sections for this program: 'A' (all programs) and
    // this letter.
    static constexpr char kProgrammAbschnitt = 'H';
    static constexpr std::string_view kSprachDatei = "LINGUA.KV";

    // The built-in texts, then the language file "LINGUA.KV" of the working
    // folder when there is one.
    CLinguaTabelle();
    // The built-in texts, then the given language file when it can be read.
    explicit CLinguaTabelle(const std::filesystem::path& sprachDatei);

    // Line `zeile` of text `nr`: a negative `nr` carries number and line as
    // -(number * 100 + line); a line below 1 counts as 1. A missing key gives
    // the number in decimal and clears the found flag, as does a text that
    // is exactly "." or " " (which is still returned). With the number
    // display on, the text comes with its number and a blank in front.
    std::string GetText(int nr, int zeile = 1) override;
    // GetText's text and found flag; writes nothing, so threads may ask at once.
    CTextFund Nachschlagen(int nr, int zeile) override { return Fund(nr, zeile); }
    [[nodiscard]] bool IsGefunden() const override { return m_bGefunden; }
    // The built-in text of the key, whatever the language file changed;
    // the number in decimal when there is none.
    std::string GetEingebautenText(int nr, int zeile = 1) override;

    // The index of the entry with `key` between `low` and `high` (both
    // included), or -1.
    [[nodiscard]] int FindKey(int key, int low, int high) const;
    // Rebuilds the key table from the built-in texts, ending with the end entry.
    void LoadBuiltinTexts();
    // Reads a language file over the built-in texts. False (and the table
    // unchanged) when the file cannot be read.
    bool LoadFile(const std::filesystem::path& pfad);
    // One line of the language file, as the file's bytes.
    void ReadLinguaLine(std::string_view zeile);

    // The number display (off after start-up).
    void SetNummernAnzeige(bool an) { m_bNummernAnzeige = an; }
    [[nodiscard]] bool IsNummernAnzeige() const { return m_bNummernAnzeige; }

    // Replaces line `zeile` of text `nr`, adding the key when the table lacks it.
    void SetText(int nr, int zeile, std::string text);

private:
    struct Eintrag {
        int key;
        std::string_view text;
    };

    // The index of `key` over the whole table, or -1.
    [[nodiscard]] int Suche(int key) const;
    [[nodiscard]] CTextFund Fund(int nr, int zeile) const;
    void Ersetze(int key, std::string text);

    std::vector<Eintrag> m_Schluessel;
    std::deque<std::string> m_SprachTexte;  // stable: entries point into it
    // The language file's texts as the file's bytes, by key: the file is
    // read at start-up, before the school that tells its code page. The
    // table holds them decoded in the code page of the reading; a school
    // with another code page gets its texts decoded from these bytes.
    std::map<int, std::string> m_SprachBytes;
    Codepage m_SprachCodepage = Codepage::Cp1252;
    bool m_bGefunden = false;
    bool m_bNummernAnzeige = false;
    bool m_bAbschnittGilt = false;
    int m_nLetzterSchluessel = -1;
};
