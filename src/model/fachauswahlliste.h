#pragma once
// The subjects that the names of curriculum lines (or other name lists)
// stand for: a subject's short name, a subject-group text or a name pattern.
// The lesson generation from curricula and the lesson matrix build one list
// per run; the list owns its entries, the entries point at subjects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CFa;

class CFachAuswahl {
public:
    // m_cArt values.
    static constexpr char kOffen = 'X';    // not resolved
    static constexpr char kFach = 'F';     // the name is a subject's short name
    static constexpr char kGruppe = 'G';   // the name is a subject-group text
    static constexpr char kMuster = 'W';   // the name is a pattern that matched subjects

    explicit CFachAuswahl(std::string name) : m_strName(std::move(name)) {}

    // Adds the subject unless the entry holds it already.
    void AddFach(CFa* fach);
    // Every non-deleted subject whose subject-group text equals the name
    // ignoring case; kind 'G' when it found any.
    void ResolveGruppe();
    // Every non-deleted subject whose short name matches the name as a
    // wildcard pattern; kind 'W' when it found any.
    void ResolveMuster();

    char m_cArt = kOffen;
    std::string m_strName;
    int m_nMinStd = 1;  // weekly periods of the line
    int m_nMaxStd = 1;
    std::vector<CFa*> m_apFaecher;  // the resolved subjects, each once; not owned
};

class CFachAuswahlListe {
public:
    explicit CFachAuswahlListe(bool sortiert = false) : m_bSortiert(sortiert) {}

    // A subject's short name gives that subject; otherwise every subject
    // whose subject group is the name, in list order.
    [[nodiscard]] static std::vector<CFa*> ResolveFaecher(std::string_view name);

    void DeleteAll() { m_apEintraege.clear(); }
    // Nothing when an entry of exactly that name exists; a sorted list
    // inserts the new entry before the first that sorts after the name
    // (byte order), an unsorted one appends it.
    void Add(std::string_view name);
    // Appends a new entry unless one of that name exists, ignoring case.
    void AddNoCase(std::string_view name);
    // The first entry of exactly that name; null when none.
    [[nodiscard]] CFachAuswahl* FindByName(std::string_view name) const;
    // The first entry whose name equals the name ignoring case, or that is
    // no single-subject entry and holds a subject of that short name
    // (ignoring case); -1 when none.
    [[nodiscard]] int FindIndex(std::string_view name) const;
    // Resolves every entry against the subject list: the short name first
    // (without `gruppenZuerst` that ends the walk), the subject-group text
    // (with `gruppenZuerst` that wins and ends the walk); then a group
    // entry takes every subject of its group and an unresolved one every
    // subject its pattern matches.
    void ResolveFaecher(bool gruppenZuerst);

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_apEintraege.size()); }
    [[nodiscard]] CFachAuswahl& GetAt(int i) const { return *m_apEintraege.at(static_cast<std::size_t>(i)); }

private:
    bool m_bSortiert = false;
    std::vector<std::unique_ptr<CFachAuswahl>> m_apEintraege;
};
