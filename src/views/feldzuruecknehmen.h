#pragma once
// The masks' side of the change list. Taking back a recorded change of a
// mask field: the change list hands over a value record whose texts are
// exchanged (the edited text is the old value); it is stored as the mask
// stores an edit, and the element is marked changed as an edit marks it, so
// that its lists are brought up to date. And the name a field is shown by.

#include <cstdint>
#include <string>

class CElement;
class CFeld;
class CUnt;

// Marks the element and its list changed by the field's change flags
// (name-relevant, plan-relevant), as a finished edit of the field does.
void ElementGeaendertMarkieren(CElement& element, std::uint8_t aenderung);

// Stores the value record into the element (a reduction through its own
// fields) and brings the changed lists up to date.
void ElementFeldZuruecknehmen(CElement& element, const CFeld& feld);
// Stores the value record into the lesson; `folgeperioden` 1 also into its
// copies in the following periods, 2 not (no question), 0 as a store asks.
void UntFeldZuruecknehmen(CUnt& unt, const CFeld& feld, int folgeperioden);

// The heading a mask gives the field id; empty when no mask has the field.
[[nodiscard]] std::string FeldAnzeigeName(int feldId);
