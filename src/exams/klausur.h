#pragma once
// The exams of the document as the reports read them: each exam with its
// name, day, first and last period and one supervision slot per period of
// the exam, holding the supervising teachers and the rooms.
// Gap: exam planning brings the exams' records, editing and planning; until
// then the list is filled by its callers only.

#include <memory>
#include <string>
#include <vector>

class CLe;
class CRaum;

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
    int m_nTag = 0;
    int m_nErsteStunde = 0;  // period definitions of the time grid
    int m_nLetzteStunde = 0;
    std::vector<CKlausurAufsicht> m_aAufsichten;  // slot n: period m_nErsteStunde + n
};

class CKlausurListe {
public:
    std::vector<std::unique_ptr<CKlausur>> m_apKlausuren;  // stored order
};

// The document's exams.
CKlausurListe& TheKlausurListe();
