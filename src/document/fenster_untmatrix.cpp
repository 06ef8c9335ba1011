// The lesson matrix window's descriptor.

#include "document/fenster_untmatrix.h"

CFensterUntMatrix::CFensterUntMatrix() : CDruckFenster("UM", 'U', CSchrift()) {}
