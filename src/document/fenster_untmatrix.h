#pragma once
// CFensterUntMatrix: the descriptor of the lesson matrix window. Behind its
// main "0D" record it keeps the records of the lesson input (kept as read),
// then its two fonts ("Ft", "Ft") and its page layout ("DR").

#include "document/fenster_druck.h"

class CFensterUntMatrix : public CDruckFenster {
public:
    CFensterUntMatrix();
};
