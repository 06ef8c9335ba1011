#pragma once
// CFensterOptUntEinheiten: the descriptor of the lesson-units window
// "Bandeigenschaften" (type code "EU"). Placed like the window of fixed
// lessons; it writes no records to the data file.

#include "document/fenster_druck.h"

class CFensterOptUntEinheiten : public CListenDruckFenster {
public:
    CFensterOptUntEinheiten();
    // It writes no records and leaves a stored one to the generic reader.
    bool ReadGruppenSatz(std::string_view /*line*/) override { return false; }
};

// The descriptor the input module put in; null while the plain "EU"
// descriptor stands there.
CFensterOptUntEinheiten* GetEinheitenFenster();
CFensterOptUntEinheiten& TheEinheitenFenster();
