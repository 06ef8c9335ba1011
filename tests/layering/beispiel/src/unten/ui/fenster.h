#pragma once
#include <QWidget>

#include "oben/ui/knopf.h"
#include "unten/unten.h"
