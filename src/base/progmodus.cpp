#include "base/progmodus.h"

#include "base/programm.h"

bool CProgModus::IsLightModus() { return TheProgramm().IsLightModus(); }

void CProgModus::SetLightModus(bool light) { TheProgramm().SetLightModus(light); }
