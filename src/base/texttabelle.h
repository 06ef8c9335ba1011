#pragma once
// The numbered user-interface texts as the base services see them.
// The table itself lives with the document (it reads the language file);
// it registers itself here so that messages, dates and names can reach it
// without the base folder depending on the document folder.

#include <string>

// A text and whether its key was found (see ITextTabelle::IsGefunden).
struct CTextFund {
    std::string text;
    bool gefunden = false;
};

class ITextTabelle {
public:
    virtual ~ITextTabelle() = default;

    // Line `zeile` (1-9; 0 counts as 1) of text `nr`. A negative `nr`
    // carries number and line itself as -(number * 100 + line). A missing
    // key gives the number in decimal.
    virtual std::string GetText(int nr, int zeile = 1) = 0;

    // True when the last GetText found its key and the text was neither
    // "." nor " " (such texts count as empty).
    [[nodiscard]] virtual bool IsGefunden() const = 0;

    // GetText and its found flag in one answer. A table that several
    // threads ask at once (optimiser runs) answers without writing the flag
    // or anything else; this default asks GetText and IsGefunden.
    virtual CTextFund Nachschlagen(int nr, int zeile) { return {GetText(nr, zeile), IsGefunden()}; }

    // The program's own text of the key, whatever a language file made of
    // it (a table without such a file answers GetText).
    virtual std::string GetEingebautenText(int nr, int zeile = 1) { return GetText(nr, zeile); }

    // The two-letter language code of the texts: "DE" for the built-in
    // texts unless a language file changes it.
    [[nodiscard]] virtual std::string GetSprache() const { return "DE"; }
};

// The table in use, or null before one is registered.
ITextTabelle* GetTextTabelle();
void SetTextTabelle(ITextTabelle* tabelle);

// GetText through the registered table. Without a table the text is empty
// and `gefunden` is set to false.
std::string LinguaText(int nr, int zeile = 1, bool* gefunden = nullptr);
// The language code of the registered table; "DE" (the built-in texts)
// without one.
std::string GetTextSprache();
