#pragma once
// The exams of the document as the reports and the substitution planning
// read them: each exam with its number, name, text, day, first and last
// period, classes, courses and one supervision slot per period of the exam,
// holding the supervising teachers and the rooms. CKlausurIter walks them.
// Gap: exam planning brings the exams' records, editing and planning; until
// then the list is filled by its callers only.

#include <memory>
#include <string>
#include <vector>

class CKla;
class CLe;
class CRaum;
class CUnt;

struct CKlausurAufsicht {
    std::vector<CLe*> apLehrer;   // supervising teachers, in order; not owned
    std::vector<CRaum*> apRaeume; // rooms; not owned
};

class CKlausur {
public:
    // The calendar day number of the exam.
    [[nodiscard]] int GetTag() const { return m_nTag; }
    // The slot's rooms joined with ","; empty for a slot that does not exist.
    [[nodiscard]] std::string GetRaumText(int slot) const;

    std::string m_strName;
    std::string m_strText;
    int m_nNummer = 0;  // the key the substitutions keep
    int m_nTag = 0;
    int m_nErsteStunde = 0;  // period definitions of the time grid
    int m_nLetzteStunde = 0;
    std::vector<CKlausurAufsicht> m_aAufsichten;  // slot n: period m_nErsteStunde + n
    std::vector<CKla*> m_apKlassen;  // the classes that write it; not owned
    std::vector<CUnt*> m_apKurse;    // the lessons of its courses; not owned
    bool m_bGeloescht = false;
};

class CKlausurListe {
public:
    std::vector<std::unique_ptr<CKlausur>> m_apKlausuren;  // stored order
    // The exams chosen in the exam planning window; not owned.
    std::vector<CKlausur*> m_apAuswahl;
};

// Walks the document's exams (or the chosen ones) in their list's order.
class CKlausurIter {
public:
    static constexpr int kAuchGeloeschte = 0x01;
    static constexpr int kAuswahl = 0x20;

    explicit CKlausurIter(int flags = 0);
    // The next exam that passes; null at the end.
    CKlausur* Next();

private:
    std::vector<CKlausur*> m_apListe;
    std::size_t m_nPos = 0;
    int m_nFlags = 0;
};

// The document's exams.
CKlausurListe& TheKlausurListe();
