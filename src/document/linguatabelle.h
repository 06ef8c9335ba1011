#pragma once
// CLinguaTabelle: the numbered user-interface texts. Key = text number * 10
// + line (lines 1-9). For now it holds the built-in German texts that the
// base services quote; the full table and the language-file overlay come
// with the text-table work.

#include <map>
#include <string>

#include "base/texttabelle.h"

class CLinguaTabelle final : public ITextTabelle {
public:
    // A table filled with the built-in texts.
    CLinguaTabelle();

    // Line `zeile` of text `nr`; see ITextTabelle.
    std::string GetText(int nr, int zeile = 1) override;
    [[nodiscard]] bool IsGefunden() const override { return m_bGefunden; }

    // Adds or replaces one line.
    void SetText(int nr, int zeile, std::string text);

private:
    std::map<int, std::string> m_Texte;
    bool m_bGefunden = false;
};
