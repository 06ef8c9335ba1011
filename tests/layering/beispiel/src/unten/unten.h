#pragma once
#include <string>

#include "oben/oben.h"
#include "unten/ui/fenster.h"
