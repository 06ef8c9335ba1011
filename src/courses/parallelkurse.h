#pragma once
// Parallel courses without the dialog: the selected courses are grouped
// with their parallel courses (subject short names equal before their
// trailing digits, "D1", "D2"), each group proposes how many further
// courses its students need, and on OK the new subjects and course lessons
// are created and, when asked, added as alternatives to the students'
// choice lines that name exactly the group's courses.

#include <memory>
#include <string>
#include <vector>

class CKla;
class CKurs;
class CNachfrage;
class CStudent;
class CUndoStapel;
class CUnt;

class CParallelkursGruppe {
public:
    // Creates the group's new courses (nothing for a count of 0): 0 when
    // the count is 0, else 1.
    int KurseAnlegen();

    CKurs* m_pModell = nullptr;   // the selected course the group was built from
    int m_nMinimum = 0;           // the model's minimum number of students
    int m_nMaximum = 999;         // the model's maximum (999: none)
    int m_nKapazitaet = 0;        // the courses' maximum sizes added, at most 999
    int m_nStudenten = 0;         // the courses' assigned students
    int m_nKurse = 0;             // the group's courses
    int m_nNeu = 0;               // courses to create (0 to 99)
    int m_nNummer = 0;            // the highest trailing number used; grows with each new course
    std::string m_strBasis;       // the model's subject name without its trailing digits
    std::vector<CKurs*> m_apKurse;  // not owned
    std::vector<CUnt*> m_apNeu;     // the course lessons created; not owned
};

class CParallelkurse {
public:
    // Settings of the dialog: section, key of the check box.
    static constexpr const char* kSektion = "CREPARLEKT";
    static constexpr const char* kSchluesselWahlen = "AddSKW";
    static constexpr const char* kSchluesselGroesse = "WinSize";
    static constexpr int kMeldungAnzahl = 40250;
    static constexpr int kMeldungErweitert = 40081;
    // The students' names in the message stop growing at this length.
    static constexpr std::size_t kNamenLaenge = 512;

    // The course list of the view; every course's working mark is cleared.
    explicit CParallelkurse(std::vector<CKurs*> kurse);
    ~CParallelkurse();
    CParallelkurse(const CParallelkurse&) = delete;
    CParallelkurse& operator=(const CParallelkurse&) = delete;

    // A group for the course and its parallel courses of the list; they
    // get the working mark, so that a parallel course selected later gives
    // no second group.
    void AddGruppe(CKurs& modell);
    [[nodiscard]] const std::vector<std::unique_ptr<CParallelkursGruppe>>& Gruppen() const { return m_apGruppen; }

    // The cell texts of a group's row: subject, students, capacity, count
    // of courses, new courses, the subject names joined by ", ".
    [[nodiscard]] static std::vector<std::string> Zeile(const CParallelkursGruppe& gruppe);

    // OK: every group creates its courses; with `wahlen` each group that
    // created any widens the equal choices of the students of the class
    // (of the grade without one). True when any course was created; the
    // course list is then rebuilt when `wahlen` holds.
    bool Ausfuehren(bool wahlen, const CKla* klasse, int jahrgang, CUndoStapel& undo);
    // The message of the last widening ("" when none matched).
    [[nodiscard]] const std::string& Meldung() const { return m_strMeldung; }
    // The switchable message the widening shows its text in.
    void SetNachfrage(CNachfrage* nachfrage) { m_pNachfrage = nachfrage; }

    // The widening for one group: the number of students extended.
    int WahlenErweitern(CParallelkursGruppe& gruppe, const std::vector<CStudent*>& studenten, CUndoStapel& undo);

private:
    std::vector<CKurs*> m_apAlle;
    std::vector<std::unique_ptr<CParallelkursGruppe>> m_apGruppen;
    CNachfrage* m_pNachfrage = nullptr;
    std::string m_strMeldung;
};
