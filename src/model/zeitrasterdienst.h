#pragma once
// What the base services read of the time grid, served from the active
// grid (TheZeitraster). ModellDiensteAnmelden registers it with the base.

#include "base/zeitrasterbasis.h"

const CZeitrasterBasis& AktivesZeitrasterDienst();
