#pragma once
// CRegelHinweis: one problem a check of the returns found (category 3 a
// teacher, 5 a subject; other callers use other categories), with its
// problem code, the lesson and element it is about and a value: the other
// element of a pair problem, else 0. Code n is shown with line
// (n - 1) % 9 + 1 of text 40116 + (n - 1) / 9. CRegelHinweisListe owns its
// entries.

#include <memory>
#include <utility>
#include <variant>
#include <vector>

class CElement;
class CUnt;

class CRegelHinweis {
public:
    using Wert = std::variant<int, CElement*>;

    CRegelHinweis(int kategorie, int code, CUnt* unt, CElement* element, Wert wert)
        : m_nKategorie(kategorie), m_nCode(code), m_pUnt(unt), m_pElement(element), m_Wert(wert)
    {
    }
    virtual ~CRegelHinweis() = default;

    // The text number and line of the problem code.
    [[nodiscard]] int TextNr() const { return 40116 + (m_nCode - 1) / 9; }
    [[nodiscard]] int TextZeile() const { return (m_nCode - 1) % 9 + 1; }

    int m_nKategorie = 0;
    int m_nCode = 0;
    CUnt* m_pUnt = nullptr;          // not owned; may be null
    CElement* m_pElement = nullptr;  // not owned
    Wert m_Wert;
    int m_nTag = 0;  // problems of the time grid: the day (0: the period definitions); the value is the period
};

class CRegelHinweisListe {
public:
    void Add(std::unique_ptr<CRegelHinweis> hinweis) { m_apHinweise.push_back(std::move(hinweis)); }
    [[nodiscard]] const std::vector<std::unique_ptr<CRegelHinweis>>& Hinweise() const { return m_apHinweise; }
    [[nodiscard]] std::size_t size() const { return m_apHinweise.size(); }
    void clear() { m_apHinweise.clear(); }
    // Hands every entry over; the list is empty afterwards.
    [[nodiscard]] std::vector<std::unique_ptr<CRegelHinweis>> Abgeben() { return std::exchange(m_apHinweise, {}); }

private:
    std::vector<std::unique_ptr<CRegelHinweis>> m_apHinweise;
};
