#pragma once
// Opening masks: the program-wide entry of the menu commands and the
// opener of a mask window, which the shell registers (without one no
// window opens).

#include <cstdint>
#include <functional>

class CAnsicht;
class CMask0;

// Opens the window of the mask definition; false when none could be made.
using MaskenFensterOeffner = std::function<bool(CMask0& maske)>;
void SetMaskenFensterOeffner(MaskenFensterOeffner oeffner);
bool MaskenFensterOeffnen(CMask0& maske);

// The mask of the kind and type code (1 stands for master data): the
// default mask, made when there is none; its window is opened or, when
// open, activated. With kind blank a menu command stands as the type: the
// lesson masks of the classes and the teachers, the overviews of the lesson
// views and of the timetable formats (views/viewsbefehle.h). Returns the
// mask or null.
CMask0* MaskeOeffnen(char art, std::uint32_t typ);

// Opens the window of a view definition of one type code; the subsystem
// that owns the window registers it (calendar, aliases, break supervision,
// stand-by planning, the substitution dialog and the proposals). False
// when none could be made.
using AnsichtsFensterOeffner = std::function<bool(CAnsicht& ansicht)>;
void SetAnsichtsFensterOeffner(std::uint16_t typ, AnsichtsFensterOeffner oeffner);
bool AnsichtsFensterOeffnen(CAnsicht& ansicht);
// A subsystem registered the opener of the type's windows.
[[nodiscard]] bool HatAnsichtsFensterOeffner(std::uint16_t typ);
