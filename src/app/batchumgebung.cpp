#include "app/batchumgebung.h"

#include "base/winstil.h"

int CBatchUmgebung::FrageSpeichern(const CHDoc& /*doc*/) { return IDNO; }
