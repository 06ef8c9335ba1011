#pragma once
// Which external students attend a lesson with its classes: the choice is
// kept per set of classes and subject (a subject group of the E-Stat
// groups), so every lesson whose coupling line joins the same classes in
// the same subject shares it, and it is stored in "UntStudenten.dat".
// Here is everything of the assignment but the dialog: what a lesson's
// coupling line offers, the stored choice it starts from, and taking a
// new choice.

#include <string>
#include <vector>

class CFa;
class CKla;
class CStudent;
class CUnt;

// The result of preparing an assignment.
enum class EEStatStudentenWahl {
    kBereit,      // the dialog may be shown
    kKeinUnt,     // no lesson, no coupling line, a negative line or no class
    kKurs,        // the lesson is a course (its own student list)
    kOhneFach,    // the coupling line has no subject: its choice could not be stored
};

struct SEStatStudentenWahl {
    CUnt* unt = nullptr;
    int zeile = 0;                  // the coupling line's index
    std::vector<CKla*> klassen;     // the line's classes, each once, in order
    CFa* fach = nullptr;            // the line's subject
    std::vector<CKla*> angeboten;   // the classes whose students are offered
    std::vector<CStudent*> gespeichert;  // the stored choice of the class set and subject
    bool hatGespeichert = false;    // a subject group exists for both
};

// Steps before the dialog: refuses courses, takes the coupling line (an
// index beyond the lines is line 0), its classes and subject, expands
// classes whose long name begins with "=" into the classes named after it
// (an unknown name is reported and left out), reads the student files
// when they were not read yet and finds the stored choice.
[[nodiscard]] EEStatStudentenWahl EStatStudentenVorbereiten(CUnt* unt, int zeile, SEStatStudentenWahl& wahl);

// Reads "Studenten.dat" and "UntStudenten.dat" of the E-Stat data folder
// unless read since the document was opened.
void EStatStudentenDateienLesen();

// A student is offered when its class is one of the offered classes.
[[nodiscard]] bool EStatStudentAngeboten(const CStudent& student, const std::vector<CKla*>& angeboten);

// The dialog's title: "Unt. 17", with " - " and the subject's short name
// when the line has a subject.
[[nodiscard]] std::string EStatStudentenTitel(const SEStatStudentenWahl& wahl);

// Takes the chosen students for the class set and subject (the group and
// subject group are created when missing) and writes "UntStudenten.dat";
// 0, or -1 when the file cannot be written.
int EStatStudentenUebernehmen(const SEStatStudentenWahl& wahl, const std::vector<CStudent*>& gewaehlt);
