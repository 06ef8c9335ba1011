#include "model/ansichtenmarke.h"

namespace {

std::int32_t g_nAnsichtenUpdate = 0;

}  // namespace

void SetAnsichtenUpdate(std::int32_t wert) { g_nAnsichtenUpdate = wert; }

std::int32_t GetAnsichtenUpdate() { return g_nAnsichtenUpdate; }
