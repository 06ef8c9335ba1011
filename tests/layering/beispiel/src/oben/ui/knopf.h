#pragma once
#include <QPushButton>

#include "oben/oben.h"
#include "unten/ui/fenster.h"
#include "spaet/ui/liste.h"
