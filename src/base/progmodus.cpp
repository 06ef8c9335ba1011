#include "base/progmodus.h"

namespace {

bool g_bLightModus = false;

}  // namespace

bool CProgModus::IsLightModus() { return g_bLightModus; }

void CProgModus::SetLightModus(bool light) { g_bLightModus = light; }
