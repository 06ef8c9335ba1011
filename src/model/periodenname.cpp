#include "model/periodenname.h"

#include <utility>

namespace {

PeriodenNameFn g_pPeriodenName = nullptr;

}  // namespace

PeriodenNameFn SetPeriodenNameFn(PeriodenNameFn fn) { return std::exchange(g_pPeriodenName, fn); }

std::string PeriodenName(int periode) { return g_pPeriodenName != nullptr ? g_pPeriodenName(periode) : std::string(); }
