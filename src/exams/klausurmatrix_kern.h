#pragma once
// The exam matrix without widgets: per planned course the writing, the
// remaining and all students and those writing in another planned course
// too; the exam built from the matrix; the candidate slots of a week with
// the students an exam there would take out of their lessons.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CKla;
class CKlausur;
class CKlausurListe;
class CKurs;
class CStudent;

// Appends each pointer of `andere` that `liste` does not hold yet.
template <class T>
void PtrArrayUnion(std::vector<T*>& liste, const std::vector<T*>& andere)
{
    for (T* p : andere) {
        if (std::find(liste.begin(), liste.end(), p) == liste.end()) liste.push_back(p);
    }
}

// The matrix's filters: class (null: any), grade (0: any) and the
// statistics marks a writing student's choice must hold (empty: any).
struct CKlausurMatrixFilter {
    const CKla* pKlasse = nullptr;
    int nJahrgang = 0;
    std::string strStatistik;
};

// The figures of one column: "Klausur", "Rest", "Gesamt", "Kollisionen".
struct CKlausurMatrixZahlen {
    int nKlausur = 0;
    int nRest = 0;
    int nGesamt = 0;
    int nKollisionen = 0;
};

struct CKlausurMatrixSpalte {
    std::string strFach;
    std::string strLehrer;
    std::string strKlassen;
    CKlausurMatrixZahlen zahlen;
};

struct CKlausurMatrixErgebnis {
    std::vector<CKlausurMatrixSpalte> aSpalten;         // one per course, in course order
    std::vector<std::vector<CStudent*>> aStudenten;     // the writing students per course
    CKlausurMatrixZahlen summe;                         // the sum column (no collisions)
    CKlausurMatrixZahlen verschieden;                   // distinct students
};

// The matrix of the courses under the filters.
CKlausurMatrixErgebnis BerechneKlausurMatrix(const std::vector<CKurs*>& kurse, const CKlausurMatrixFilter& filter);

// Whether the course has at least one writing student under the filters.
bool HatSchreibendeStudenten(const CKurs& kurs, const CKlausurMatrixFilter& filter);
// The courses that may still join the matrix: with writing students, not
// in it and sharing no writing student with a course in it.
std::vector<CKurs*> WaehlbareKurse(const std::vector<CKurs*>& angebot, const std::vector<CKurs*>& matrix,
                                   const CKlausurMatrixFilter& filter);

// A new, unlisted exam: empty name, the day, periods `erste` to
// `erste + dauer - 1` (period indexes), one course entry per course and the
// writing students, each once.
std::unique_ptr<CKlausur> BaueKlausur(const std::vector<CKurs*>& kurse, const CKlausurMatrixFilter& filter, int tag,
                                      int erste, int dauer);

// Takes the planned exam over into the list: a new, numbered exam with
// the name and text, the courses and their writing students, queued for the
// database as new; its statistics code stays empty.
CKlausur* KlausurUebernehmen(CKlausurListe& liste, const std::vector<CKurs*>& kurse,
                             const CKlausurMatrixFilter& filter, std::string_view name, std::string_view text,
                             int tag, int erste, int dauer);

// The period index of a label number and back (index 1 is the first period).
int StundeAusNummer(int nummer, int ersteNummer);
int NummerAusStunde(int stunde, int ersteNummer);

// One day of the week the candidates are looked for on.
struct CKlausurMatrixTag {
    int nWochentag = 0;  // 1 = first day of the time grid's week
    int nTag = 0;        // the calendar day
    int nStunden = 0;    // periods of that day
};

// One candidate slot: the exam would start at the day and period.
struct CKlausurMatrixSlot {
    int nWochentag = 0;
    int nStunde = 0;
    int nGesamt = 0;       // students of the lessons concerned
    int nFehlend = 0;      // the exam's students among them
    int nReserviert = 0;
    int nUnterricht = 0;   // lessons concerned
    int nKlausurKurse = 0; // entries that are lessons and subjects of the planned courses
};

// The candidates for the exam's number of periods on the days; a day with
// fewer periods than that gives none. The entries come from the exam
// services' timetable entries.
std::vector<CKlausurMatrixSlot> BerechneKandidaten(CKlausur& klausur, const std::vector<CKurs*>& kurse,
                                                   const std::vector<CKlausurMatrixTag>& tage);

// The days of the week of calendar day `tag` that lie in the school year,
// each with the number of periods of its time-grid day.
std::vector<CKlausurMatrixTag> KlausurMatrixWoche(int tag);

// One row of the student detail view: a writing student of the course who
// also writes in another planned course.
struct CKlausurMatrixDetail {
    CStudent* pStudent = nullptr;
    std::string strStudent;  // short name
    std::string strKlasse;
    std::string strFach;     // the other course's subject
    std::string strUnt;      // the other course's lesson number
    std::string strStatistik;  // the statistics code of the choice for the other course
};

// The rows for course `kurs` (an index into `kurse`), one per colliding
// student and other course.
std::vector<CKlausurMatrixDetail> KlausurMatrixDetails(const CKlausurMatrixErgebnis& ergebnis,
                                                       const std::vector<CKurs*>& kurse, std::size_t kurs);

// The texts of the printed matrix: the headings (label column, one per
// course, the distinct column) and the rows "Lehrer" to "Kollisionen".
struct CKlausurMatrixDruck {
    std::vector<std::string> aSpalten;
    std::vector<std::vector<std::string>> aZeilen;
};
CKlausurMatrixDruck KlausurMatrixDruckTexte(const CKlausurMatrixErgebnis& ergebnis);
