#pragma once
// Lookups over the model's timetable formats, masks and screen sets that
// the formats transfer and the format choice use.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CFenster;
class CMask0;
class CScreenSet;
class CStp;

// The format of that type, kind and name, and its list index. Without
// one: null, and the index is that of the first format of that type and
// kind (the kind's default format), or -1.
CStp* FindStpFormat(std::uint16_t typ, char art, std::string_view name, int& index);
// The same over the masks; the fallback index is the first mask of that
// type and kind that is the default mask, else the first of that type and
// kind.
CMask0* FindMask(std::uint16_t typ, char art, std::string_view name, int& index);
// The mask definition of that type, kind and name, and its index; without
// one null, and the index is that of the first definition of that type and
// kind, or -1.
CMask0* FindMaskeDef(std::uint16_t typ, char art, std::string_view name, int& index);
// The screen set with that name and mode letter and its index; null and -1
// otherwise.
CScreenSet* FindScreenSet(std::string_view name, char art, int& index);
// The format of that type, kind and number. Without one and with `neu`
// given, a new one named kind letter and number ("K1") with the standard
// settings of the number is made into `neu` (the caller keeps it) and
// returned; else null.
CStp* FindOrCreateStp(std::uint16_t typ, char art, int nummer, std::unique_ptr<CStp>* neu);
// Line 1 of text n up to its first '=' (all of it without one).
std::string TextBeforeEquals(int n);
// The window a default window group takes: the timetable format ("St")
// or, with `maske`, the master-data mask ("Sd") of that kind and exactly
// that name; null without one.
CFenster* FindGruppenFenster(char art, std::string_view name, bool maske);
// Lets the default window groups find their windows with the lookup above.
void FensterGruppenSucheAnmelden();
void FensterGruppenSucheAbmelden();
