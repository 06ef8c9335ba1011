#pragma once
// CAbtZustand: what the department timetable module tells the data-file
// reader and writer while it runs. While one department's file is written,
// the writer keeps to that department's classes, students and lessons and
// writes a single period. While a department file (or another school's file
// whose lessons are mixed in) is read into the open school, the reader takes
// over deleted classes, teachers and rooms of the same name, links
// departments at once, filters the aliases and maps the lesson numbers of
// the sequences through the renumbering table.

#include <string>
#include <unordered_set>

class CAbt;
class CElement;
class CUnt;

class CAbtZustand {
public:
    // The current department's short name while a department's file is
    // written or the open file is a department file; empty otherwise.
    [[nodiscard]] std::string GetAbteilungsName() const;
    // The lesson belongs to the current department: there is one, the lesson
    // has a class and its first class's department is the current one.
    [[nodiscard]] bool IsUntInAbt(const CUnt& unt) const;
    // The class carries the in-department flag of the last marking.
    [[nodiscard]] bool IstKlasseMarkiert(const CElement* klasse) const;
    // The element's department (a class's, a room's, a teacher's first) has
    // the current department's short name.
    [[nodiscard]] bool IstInAktAbt(const CElement& element) const;
    // The number an old lesson number of the file being read received (the
    // reader's renumbering table); 0 when the table does not hold it.
    [[nodiscard]] static int MapUntNr(int alt);
    // Marks and the current department cleared (a document that closes).
    void ResetZaehler();

    bool m_bExport = false;          // one department's file is being written
    bool m_bImport = false;          // a department or merge file is being read
    CAbt* m_pAbteilung = nullptr;    // the current department; not owned
    // The short name of the department the planner works in (aktabteilung.h);
    // empty: all departments.
    std::string m_strGewaehlt;
    std::unordered_set<const CElement*> m_Markiert;  // classes flagged in-department
};

// The module's state for the open school.
CAbtZustand& TheAbtZustand();
// While a file is read into the open school (department import or merge).
bool IsAbtImport();
// While one department's file is written.
bool IsAbtExport();
