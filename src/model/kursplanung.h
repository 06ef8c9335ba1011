#pragma once
// CKursPlanung: what the course planning keeps with the data file: its
// settings (eight values), the course optimisation's settings (ten values)
// and the selection of a grade and a class ("AA53" fields 1 and 2, "AA56").
// The course planning owns their meaning; until it exists this record holds
// them so that a file keeps them from read to save.

#include <array>
#include <string>
#include <string_view>

class CElement;

class CKursPlanung {
public:
    // The selected grade; 0 = all.
    [[nodiscard]] int GetJahrgang() const { return m_nJahrgang; }
    void SetJahrgang(int jahrgang) { m_nJahrgang = jahrgang; }
    // The selected class, found by its short name in the class list; null
    // when none is selected or the class no longer exists.
    [[nodiscard]] CElement* GetKlasse() const;
    // Selects the class by its short name (empty: none). The name is kept
    // and looked up when asked for, so it may be read before the classes.
    void SelectKlasse(std::string_view name) { m_strKlasse.assign(name); }

    // The course planning's settings. The third value is stored twice in
    // the file (as items 3 and 8).
    std::array<int, 7> m_aPlanung{};
    // The course optimisation's settings.
    std::array<int, 10> m_aOptimierung{};

private:
    int m_nJahrgang = 0;
    std::string m_strKlasse;
};

// The one course planning of the program.
CKursPlanung& TheKursPlanung();
