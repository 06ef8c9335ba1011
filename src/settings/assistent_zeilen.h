#pragma once
// The lesson lines of the set-up wizard without widgets: the table of
// teacher, subject and classes that the subject, class and teacher pages
// fill by drag and drop and double click, its checks, and the lesson made
// (or changed) from it when Next leaves the teacher page. The wizard's own
// lessons of this school are remembered for the lesson overview.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CElement;
class CFa;
class CLe;
class CUnt;

// One lesson line: a coupling line as the wizard collects it.
struct AssistZeile {
    CLe* pLe = nullptr;
    CFa* pFa = nullptr;
    std::string strKlassen;  // class short names joined by ","

    // Teacher, subject and classes are given.
    [[nodiscard]] bool Komplett() const { return pLe != nullptr && pFa != nullptr && !strKlassen.empty(); }
};
using AssistZeilen = std::vector<AssistZeile>;

// The lessons the wizard made for the open data file, as ",nr," entries.
// Emptied when the file's data are cleared, so that the overview never
// shows lessons of another file that carry the same numbers.
class CAssistUnterrichte {
public:
    void Add(int nummer);
    [[nodiscard]] bool Enthaelt(int nummer) const;
    void Leeren() { m_strListe.clear(); }
    [[nodiscard]] const std::string& Text() const { return m_strListe; }

private:
    std::string m_strListe;
};
// The list of the current school.
CAssistUnterrichte& TheAssistUnterrichte();

// The elements of a kind that are not deleted, in list order.
std::vector<CElement*> AssistElemente(char art);

// The line (from 0) whose teacher is `le`; -1 when none.
int FindZeileByLehrer(const AssistZeilen& zeilen, const CLe* le);
// Two lines with the same teacher, subject and class text.
bool HasDoppelteZeilen(const AssistZeilen& zeilen);

// The result of the line check before a lesson is made or changed.
enum class EAssistPruefung { Ok, Doppelt, Unvollstaendig, Leer };
EAssistPruefung CheckZeilen(const AssistZeilen& zeilen);

// Elements of kind F, K or L dropped on line `zeile` (1 .. n; anything
// else is below the lines). True when the lines changed.
bool AssistDrop(AssistZeilen& zeilen, char art, int zeile, const std::vector<CElement*>& elemente);
// A double click on an element of the upper grid with `aktuell` the
// current row of the lines (1 .. n a line): a subject goes into the current
// line when that has no subject, else into a new line of teacher "?"; a
// teacher or class into the current line, or the single one. True when
// the lines changed.
bool AssistDoppelklick(AssistZeilen& zeilen, CElement& element, int aktuell);

// The lesson work of the teacher page: making a lesson from the lines,
// changing a loaded lesson and loading one.
class CAssistUnterricht {
public:
    // Asks the weekly periods of a new lesson; 0 for Cancel.
    using Wochenstunden = std::function<int()>;

    explicit CAssistUnterricht(AssistZeilen& zeilen) : m_rZeilen(zeilen) {}

    // Checks the lines (61668, 61560, 61561: the lines stay), asks the
    // weekly periods (Cancel discards the lines) and makes the lesson with
    // one coupling line per line. True when a lesson was made.
    bool CreateLesson(const Wochenstunden& wochenstunden);
    // The loaded lesson's coupling lines become the lines after the same
    // checks and question 61592 (No discards the lines and forgets the
    // lesson); the weekly periods stay. True when it was changed.
    bool UpdateLesson();
    // The lesson's coupling lines become the lines; the lesson is the one
    // being edited.
    void LoadLesson(CUnt* unt);
    [[nodiscard]] CUnt* GetEditLesson() const { return m_pEditUnt; }

private:
    [[nodiscard]] bool Pruefen() const;
    // The lines written into the lesson through an edit buffer.
    void Schreiben(CUnt& unt) const;
    static void Abschliessen(CUnt& unt);

    AssistZeilen& m_rZeilen;
    CUnt* m_pEditUnt = nullptr;
};

// The text of a drag picture: the first ten names, each on its own line,
// then "..." when there are more.
std::string AssistZiehText(const std::vector<std::string>& namen);
