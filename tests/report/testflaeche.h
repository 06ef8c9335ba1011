#pragma once
// The recording painter moved to the shared test helpers.
#include "support/testflaeche.h"
