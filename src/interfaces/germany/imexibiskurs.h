#pragma once
// CImExIbisKurs: the worker of the course files of Ibis. The export writes
// "kursibis.dat" with the students ("ST"), the courses ("KU", one line per
// coupling line) and the course choices ("KW"), restricted to a grade and a
// class; the import reads "ibiskurs.dat" in the same ';'-separated form:
// each "KU" line makes a new lesson, and the chosen courses and their
// alternatives of a "KW" line are resolved against the courses of the
// course planning (wildcards, parallel courses).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/imexdatei.h"

class CKla;
class CNachfrageObj;
class CStudent;

class CImExIbisKurs : public CImExFile {
public:
    CImExIbisKurs(char modus, std::filesystem::path pfad);
    ~CImExIbisKurs() override;

    // The export's filters: a grade of 0 or less and no class pass all.
    void SetFilter(int jahrgang, CKla* klasse);
    // The import's switches: add the parallel courses as alternatives when a
    // choice names none; replace the chosen course by its parallel course
    // with the lowest number.
    void SetAlternativen(bool alternativen, bool ersterParallel);

    // One line into the record by its code; 1 skips the line (an unknown
    // code, or a choice whose chosen course holds a wildcard).
    int ReadRecord(CImExSatz& satz) override;
    // One line of a student, course or choice record that passes the
    // filters; 0.
    int WriteRecord(CImExSatz& satz) override;

    // The student passes the grade and class filters (one without class
    // passes every filter).
    [[nodiscard]] bool PasstStudent(const CStudent& student) const;
    // The alternatives of the choice's columns 8 to 15: each name followed
    // by '~', wildcards resolved against the course names.
    [[nodiscard]] std::string Alternativen(const std::string& student, const std::vector<std::string>& spalten);

private:
    int LeseKurswahl(CImExSatz& satz, const std::string& student);
    // Shows the error text once per import and key.
    void Melden(int schluessel, const std::string& text);

    int m_nUntZaehler = -1;
    std::unique_ptr<CNachfrageObj> m_pMeldung;
    std::vector<int> m_aGemeldet;
    int m_nJahrgang = 0;
    CKla* m_pKlasse = nullptr;  // not owned
    int m_bAlternativen = 0;
    int m_bErsterParallel = 0;
};
