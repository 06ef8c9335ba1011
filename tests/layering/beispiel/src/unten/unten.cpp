#include "unten/unten.h"

#include <QString>
