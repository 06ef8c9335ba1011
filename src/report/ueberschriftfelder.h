#pragma once
// The heading fields of a printout: the list of (field kind, type size)
// pairs that starts each printed element, its stored text form
// ("5/200~6/150") and the captions of the 31 field kinds.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One heading field: its kind (1 to 31, 0 no field) and its type size in
// percent of the list font.
class CIntPaar {
public:
    CIntPaar() = default;
    CIntPaar(int art, int groesse) : m_nArt(art), m_nGroesse(groesse) {}

    // "kind/size": succeeds when the text holds a '/' and the number before
    // it is above 0; a size that is not positive becomes 0. On failure the
    // entry stays as it was. Returns 1 on success, else 0.
    int Parse(std::string_view text);
    // "kind/size" for a kind above 0, else empty.
    [[nodiscard]] std::string GetText() const;

    int m_nArt = 0;
    int m_nGroesse = 100;
};

// The heading field list of a printout, in the order of the heading lines.
class CObjListe {
public:
    // Default field sets by list type.
    static constexpr int kTypKurs = 0;
    static constexpr int kTypStudent = 1;
    static constexpr int kTypStudentListe = 200;
    static constexpr int kTypKursListe = 201;

    void DeleteAll() { m_apEintraege.clear(); }
    // Stores the type; an empty list gets the default fields of the type.
    void SetTyp(int typ);
    [[nodiscard]] int GetTyp() const { return m_nTyp; }
    // The entries with a kind above 0 as "kind/size" joined by "~".
    [[nodiscard]] std::string GetText() const;
    // Empties the list, then reads each "~" piece; pieces that do not parse
    // are dropped.
    void SetText(std::string_view text);

    void Add(int art, int groesse) { m_apEintraege.push_back(std::make_unique<CIntPaar>(art, groesse)); }
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_apEintraege.size()); }
    [[nodiscard]] const CIntPaar& operator[](int i) const { return *m_apEintraege[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::unique_ptr<CIntPaar>> m_apEintraege;
    int m_nTyp = -1;
};

// The number of heading field kinds.
inline constexpr int kUeberschriftFeldarten = 31;
// The caption of a heading field kind; empty outside 1 to 31.
std::string UeberschriftFeldText(int art);
