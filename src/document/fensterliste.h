#pragma once
// The program's window descriptors: the static descriptors of the
// single-instance windows, the lookups over the descriptor lists, and the
// window section of the data file (the "0D" records and the lines that
// follow them).

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "document/fenster_statisch.h"

class CAsciZeilen;

// The 31 static descriptors in their fixed order.
const std::vector<CStatischesFenster*>& GetAlleFenster();
// The static descriptor of the type code; null when none.
CStatischesFenster* FindStatischesFenster(std::uint16_t typ);
// A subsystem above the document puts its own descriptor in the place of
// the generic one of the same type code (nothing for a type code that is
// not among the static descriptors), in the current school only.
void StatischesFensterEinsetzen(std::unique_ptr<CStatischesFenster> fenster);
// Makes a subsystem's descriptor of a type code.
using StatischesFensterMacher = std::function<std::unique_ptr<CStatischesFenster>()>;
// A subsystem's descriptor for every school: the current school's is put in
// at once, every school made later has its own from `macher`.
void StatischesFensterEinsetzen(const StatischesFensterMacher& macher);
// The same for a descriptor of class T.
template <class T>
void StatischesFensterEinsetzen()
{
    StatischesFensterEinsetzen(StatischesFensterMacher([] { return std::unique_ptr<CStatischesFenster>(std::make_unique<T>()); }));
}
// The descriptor of class T a subsystem put in for the type code; null while
// the plain one (or another class) stands there.
template <class T>
T* FindEigenesFenster(std::string_view typ)
{
    return dynamic_cast<T*>(FindStatischesFenster(FensterTyp(typ)));
}
// Puts a fresh descriptor of class T in for the type code unless one is
// there already.
template <class T>
void EigenesFensterEinsetzen(std::string_view typ)
{
    if (FindEigenesFenster<T>(typ) == nullptr) StatischesFensterEinsetzen<T>();
}
// Puts the plain descriptor of its kind back in the place of the window of
// type `typ` a subsystem put in (its module unloads); schools made later
// have the plain one.
void StatischesFensterZuruecknehmen(std::uint16_t typ);

// List 1 the timetable windows, 2 the masks, 3 the views, 4 the static
// descriptors; null for any other number. (The timetable windows join with
// their subsystem; until then their list is empty. The masks and views are
// the registered views manager's, empty without one.)
const std::vector<CFenster*>* GetFensterListe(int liste);
// The first descriptor of the list with the id; null for id 0.
CFenster* FindFensterById(int liste, std::int32_t id);
// Clears the open flag of every descriptor.
void AlleFensterZu();

// One line of the window section: a "0D" record or a line after one.
void ReadFensterRecord(std::string_view line);
// Writes the records of the next descriptor in the section's order from
// `position` on; false when the section is done.
bool WriteFensterRecords(int& position, CAsciZeilen& zeilen);
// Right before a save writes the file, the shell brings the descriptors up
// to date with their open frames (placement, pane sizes) and names the
// active window in the header values; it registers that step here (null:
// none, as in a batch run).
using FensterAbgleichFn = void (*)();
void SetFensterAbgleich(FensterAbgleichFn fn);
void FensterAbgleichen();
// The window records and screen sets of a former file are forgotten: every
// static descriptor returns to its starting settings.
void ResetFensterRecords();
