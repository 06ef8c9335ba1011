#pragma once
// The settings of the single-instance window kinds in the generic columns
// of a Views row. Each kind lists its columns; the pairing of a kind's
// settings with its columns is fixed here and the same both ways. Texts
// travel with the row's build and read, switches and numbers with the
// field exchange.

class CDbViews;
class CFenster;

namespace viewsarten {

// The kind's texts: descriptor to row (hin) or back.
void Texte(bool hin, CDbViews& satz, CFenster& fenster);
// The kind's switches and numbers.
void Werte(bool hin, CDbViews& satz, CFenster& fenster);

}  // namespace viewsarten
