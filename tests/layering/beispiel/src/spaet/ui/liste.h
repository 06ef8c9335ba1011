#pragma once
// Added by itself after oben: it may use oben, and oben not it.
#include "oben/ui/knopf.h"
#include "spaet/spaet.h"
