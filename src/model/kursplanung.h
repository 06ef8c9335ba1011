#pragma once
// CKursPlanung: what the course planning keeps with the data file: its
// settings (eight values), the course optimisation's settings (ten values)
// and the selection of a grade and a class ("AA53" fields 1 and 2, "AA56").
// The course planning owns their meaning; until it exists this record holds
// them so that a file keeps them from read to save.

#include <array>
#include <string>
#include <string_view>

class CKla;

class CKursPlanung {
public:
    // The selected grade; 0 = all.
    [[nodiscard]] int GetJahrgang() const { return m_nJahrgang; }
    void SetJahrgang(int jahrgang) { m_nJahrgang = jahrgang; }
    // The selected class while it still has course students (the course
    // mark of the class); null otherwise.
    [[nodiscard]] CKla* GetKlasse() const;
    // The selected class whatever its mark; null when none is selected or
    // it has left the class list.
    [[nodiscard]] CKla* GetKlasseElement() const;
    // The short name the selection is kept under: the selected class's
    // name, else the stored name while a class has it, else empty.
    [[nodiscard]] std::string GetKlassenName() const;
    // Stores the name; a name that is not empty is looked up in the class
    // list (nothing is created) and its class, or null, becomes the
    // selected class. An empty name leaves the selected class as it is.
    void SetKlasse(std::string_view name);
    // Stores the name only; the class is looked up by ResolveKlasse (the
    // data file's header comes before its classes).
    void SelectKlasse(std::string_view name) { m_strKlasse.assign(name); }
    // Makes the class (or none) the selected class; the name stays.
    void SetKlasseElement(CKla* klasse) { m_pKlasse = klasse; }
    // After a data file is read: the stored name is looked up again.
    void ResolveKlasse();
    // On document close: no class, no grade, and the course lists built
    // from the closing document's lessons are emptied.
    void Clear();

    // The course planning's settings. The third value is stored twice in
    // the file (as items 3 and 8).
    std::array<int, 7> m_aPlanung{};
    // The course optimisation's settings.
    std::array<int, 10> m_aOptimierung{};

private:
    int m_nJahrgang = 0;
    std::string m_strKlasse;
    CKla* m_pKlasse = nullptr;  // not owned; checked against the class list
};

// The one course planning of the program.
CKursPlanung& TheKursPlanung();
