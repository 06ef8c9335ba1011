#include "model/abt.h"

CAbt::CAbt() { CAbt::Reset(); }

void CAbt::Reset() { m_cArt = 'M'; }
