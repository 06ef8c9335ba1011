#pragma once
// The data-maintenance commands of "Datei/Hilfsfunktionen": one-shot
// rewrites of the loaded data in bulk. Each command asks first (yes/no with
// the question icon, its help topic current while the question is open) and
// marks the document modified when it ran.

#include <functional>

// Command numbers and their help topics.
namespace datenpflege {
inline constexpr int kFachgruppeZuAlias = 30147;
inline constexpr int kLehrerNumerieren = 30148;
inline constexpr int kKopplungenZuFolgen = 30149;
inline constexpr int kStudentenzahlenEintragen = 30150;
}  // namespace datenpflege

class CElement;

// The wait cursor of the interface while a command works: called with true
// before and false after (the pointer's previous shape).
using PflegeSanduhr = std::function<void(bool)>;

// The decimal value of the name of the element's single-element alias; -1
// when it has none or its name is empty.
int GetAliasNumber(CElement* element);

// Every subject's group text becomes its alias; the text is cleared when
// the alias bears it (a subject whose alias had another name keeps its
// group). Returns the number of subjects whose group was moved.
int FachgruppeZuAlias();
// Teachers without an alias number get running numbers "%03d" as aliases,
// following the highest number in use; those whose short name begins with
// "?" are left out. Returns the number of teachers numbered.
int LehrerNumerieren();

// Every marked coupled lesson (a lesson number, not deleted, letter m)
// with more than one coupling line becomes a band of single lessons: a
// lesson group of kind '2' named "C<its position>" that requires the
// lesson's weekly periods simultaneously, holding one new lesson per class
// of each line; the coupled lesson is deleted. The windows are closed
// before and reopened after; the count is reported. Returns it.
int KopplungenZuFolgen(const PflegeSanduhr& sanduhr = {});
// The student counts of the coupling lines from the course choices or the
// classes (CUnt::SchuelerzahlenEintragen) for every lesson with a number
// that is not deleted; with [Settings] "CalcStudNo" only for lessons with a
// student list. Reports the end; returns the number of lines filled.
int StudentenzahlenEintragen(const PflegeSanduhr& sanduhr = {});

// The command's question and action; `strg` is whether Ctrl is held (the
// subject-group command then does nothing at all). True when it ran.
bool DatenpflegeBefehl(int id, bool strg, const PflegeSanduhr& sanduhr = {});
