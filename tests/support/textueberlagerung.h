#pragma once
// A text table of a few given texts laid over the program's own for the
// lifetime of the object: a test sees the program in another language.
// Texts it does not hold come back as their number, as from a table
// without them.

#include <map>
#include <string>
#include <utility>

#include "base/texttabelle.h"

class CTextUeberlagerung final : public ITextTabelle {
public:
    using Texte = std::map<std::pair<int, int>, std::string>;

    CTextUeberlagerung(Texte texte, std::string sprache)
        : m_pVorher(GetTextTabelle()), m_Texte(std::move(texte)), m_strSprache(std::move(sprache))
    {
        SetTextTabelle(this);
    }
    ~CTextUeberlagerung() override { SetTextTabelle(m_pVorher); }
    CTextUeberlagerung(const CTextUeberlagerung&) = delete;
    CTextUeberlagerung& operator=(const CTextUeberlagerung&) = delete;

    std::string GetText(int nr, int zeile) override
    {
        if (nr < 0) {
            zeile = -nr % 100;
            nr = -nr / 100;
        }
        const auto it = m_Texte.find({nr, zeile < 1 ? 1 : zeile});
        m_bGefunden = it != m_Texte.end();
        return m_bGefunden ? it->second : std::to_string(nr);
    }
    [[nodiscard]] bool IsGefunden() const override { return m_bGefunden; }
    [[nodiscard]] std::string GetSprache() const override { return m_strSprache; }

private:
    ITextTabelle* m_pVorher = nullptr;
    Texte m_Texte;
    std::string m_strSprache;
    bool m_bGefunden = false;
};
