#pragma once
// The data-maintenance commands of "Datei/Hilfsfunktionen": one-shot
// rewrites of the loaded data in bulk. Each command asks first (yes/no with
// the question icon, its help topic current while the question is open) and
// marks the document modified when it ran.

// Command numbers and their help topics.
namespace datenpflege {
inline constexpr int kFachgruppeZuAlias = 30147;
inline constexpr int kLehrerNumerieren = 30148;
}  // namespace datenpflege

class CElement;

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

// The command's question and action; `strg` is whether Ctrl is held (the
// subject-group command then does nothing at all). True when it ran.
bool DatenpflegeBefehl(int id, bool strg);
