#pragma once
// CWertTabelle: weekly hours and values per element with one level of
// sub-entries (the classes under a subject or a teacher), as the
// teacher-subject lists and the staffing exports collect them. Entries are
// kept in the order of their elements' positions in the list of their
// kind; the two sums count every contribution, also one an entry did not
// take.

#include <memory>
#include <string>
#include <vector>

class CElement;
struct CWertEintrag;

class CWertTabelle {
public:
    CWertTabelle();
    ~CWertTabelle();
    CWertTabelle(CWertTabelle&&) noexcept;
    CWertTabelle& operator=(CWertTabelle&&) noexcept;

    // Deletes all entries; both sums become 0.
    void Reset();
    // Adds one contribution (value in 1/100000 units) to the sums and to
    // the element's entry: a new entry takes it always, an existing one
    // only with `aufsummieren`. With a sub-element the contribution also
    // goes into the entry's sub-table, accumulated.
    void Add(const CElement* element, double stunden, double wert, bool aufsummieren,
             const CElement* unterElement = nullptr);

    [[nodiscard]] const std::vector<std::unique_ptr<CWertEintrag>>& Eintraege() const { return m_aEintraege; }
    [[nodiscard]] double GetStundenSumme() const { return m_dStunden; }
    [[nodiscard]] double GetWertSumme() const { return m_dWert; }

private:
    std::vector<std::unique_ptr<CWertEintrag>> m_aEintraege;
    double m_dStunden = 0;
    double m_dWert = 0;
};

struct CWertEintrag {
    // The element's long name, or its short name when that is empty.
    [[nodiscard]] std::string GetName() const;

    const CElement* pElement = nullptr;  // not owned
    double dStunden = 0;
    double dWert = 0;  // 1/100000 value units
    CWertTabelle unterTabelle;
};
