#pragma once
// The E-Stat properties of a curriculum line and the lessons the E-Stat
// export counts for it, opened from the curriculum view: the E-Stat
// exchange registers the dialogs that show them, the view offers what the
// properties dialog needs of it (a refill, and stepping its current row to
// the neighbouring line).

#include <functional>

class CKla;
class CStTafel;
class CSttFach;

class ISttEStatAnsicht {
public:
    virtual ~ISttEStatAnsicht() = default;
    // Fills the grid again from the curriculum.
    virtual void SttNeuFuellen() = 0;
    // Moves the current row by `schritt`: the line of the new row; null
    // (the row unchanged) when the row would leave the lines.
    virtual CSttFach* SttZeileBewegen(int schritt) = 0;
};

// Shows the properties of the line for the class: true after OK.
using SttEStatOeffner = std::function<bool(ISttEStatAnsicht& ansicht, CSttFach& zeile, CKla& kla)>;
// Registers the opener; returns the previous one.
SttEStatOeffner SetSttEStatOeffner(SttEStatOeffner oeffner);
// False without an opener.
bool SttEStatOeffnen(ISttEStatAnsicht& ansicht, CSttFach& zeile, CKla& kla);

// Shows the lessons of the line for the class the exchange takes for the
// curriculum (nothing without one); `standardRechteck` places the dialog
// at its default rectangle instead of the stored one.
using SttUntOeffner =
    std::function<void(ISttEStatAnsicht& ansicht, CSttFach& zeile, CStTafel& tafel, bool standardRechteck)>;
// Registers the opener; returns the previous one.
SttUntOeffner SetSttUntOeffner(SttUntOeffner oeffner);
// False without an opener.
bool SttUntOeffnen(ISttEStatAnsicht& ansicht, CSttFach& zeile, CStTafel& tafel, bool standardRechteck);
