#pragma once
// The settings of the single-instance window kinds in the generic columns
// of a Views row. The columns each kind lists are fixed here; which of its
// settings goes to which listed column is the kind's own
// (CStatischesFenster::SpaltenTauschen), the same both ways. Texts travel
// with the row's build and read, switches and numbers with the field
// exchange. A kind not listed stores only the common values.

class CDbViews;
class CFenster;

namespace viewsarten {

// The kind's texts: descriptor to row (hin) or back.
void Texte(bool hin, CDbViews& satz, CFenster& fenster);
// The kind's switches and numbers.
void Werte(bool hin, CDbViews& satz, CFenster& fenster);

}  // namespace viewsarten
