#pragma once
// CStpElVtr: the substitution data of one timetable element (a teacher, a
// class, a room), keyed by the element's kind letter and short name: the
// absences of the element in the order they joined, and the substitutions
// the element gives. The substitution manager makes one on demand and owns
// it.

#include <string>
#include <vector>

class CAbsenz;
class CElement;
class CVertretung;

class CStpElVtr {
public:
    explicit CStpElVtr(CElement& element);

    // Whether the record is the one of that kind letter and short name.
    [[nodiscard]] bool Passt(const CElement& element) const;
    // The absence joins the list once.
    void AddAbsenz(CAbsenz* absenz, int option);
    [[nodiscard]] const std::vector<CAbsenz*>& GetAbsenzen() const { return m_apAbsenzen; }
    // The substitutions the element gives: a teacher as substitute, a room
    // as substitution room, a class as one of the substitution's classes;
    // in the manager's order, those marked deleted left out.
    // Gap: the element's own lists of given and received substitutions and
    // its counters are kept by the substitution records once they exist;
    // until then the given ones are read from the manager's list.
    [[nodiscard]] std::vector<CVertretung*> GetGegebeneVertretungen() const;

    CElement* m_pElement = nullptr;  // not owned
    char m_cArt = 0;
    std::string m_strName;

private:
    std::vector<CAbsenz*> m_apAbsenzen;  // owned by the manager
};
