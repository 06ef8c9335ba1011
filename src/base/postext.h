#pragma once
// CPosText: a text at a fixed place of a report page - a font, the
// rectangle (0.01 inch, y up), the text and the DrawText options.
// CPosTextListe keeps the items of one report text list in order and draws
// them all on the report's drawing context.

#include <string>
#include <vector>

#include "base/geometrie.h"
#include "base/schrift.h"

class CSchriftKontext;

class CPosText {
public:
    // DrawAll/Draw option: fill a white background behind the text first.
    static constexpr int kHintergrund = 0x1;

    CPosText() = default;
    CPosText(const CSchrift& schrift, const CRect& rechteck, std::string text, int optionen)
        : m_Schrift(schrift), m_Rechteck(rechteck), m_strText(std::move(text)), m_nOptionen(optionen)
    {
    }

    // Draws the item; with kHintergrund (and unless the font brings its
    // own colours) the text's rectangle, raised by the font's descent and at
    // the top by the pen width w2, is filled white first.
    void Draw(CSchriftKontext& kontext, int option);

    CSchrift m_Schrift;
    CRect m_Rechteck;
    std::string m_strText;
    int m_nOptionen = 0;  // CSchrift::DrawText options
};

class CPosTextListe {
public:
    void Add(CPosText text) { m_Texte.push_back(std::move(text)); }
    void RemoveAll() { m_Texte.clear(); }
    [[nodiscard]] std::size_t GetSize() const { return m_Texte.size(); }
    [[nodiscard]] const CPosText& operator[](std::size_t i) const { return m_Texte[i]; }

    // Draws every item in order with the same option.
    void DrawAll(CSchriftKontext& kontext, int option);

private:
    std::vector<CPosText> m_Texte;
};
