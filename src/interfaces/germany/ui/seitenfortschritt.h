#pragma once
// The progress of a page's transfer lives with the sheet's pages.

#include "interfaces/ui/seitenfortschritt.h"
