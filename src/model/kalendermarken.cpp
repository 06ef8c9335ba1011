#include "model/kalendermarken.h"

#include <utility>

namespace {

StundeMarkiertFn g_pStundeMarkiert = nullptr;

}  // namespace

StundeMarkiertFn SetStundeMarkiertFn(StundeMarkiertFn fn) { return std::exchange(g_pStundeMarkiert, fn); }

bool IstStundeMarkiert(int tag, int periode) { return g_pStundeMarkiert != nullptr && g_pStundeMarkiert(tag, periode); }
