#pragma once
// CProgModus: the program's Light mode (the reduced menus and windows), kept
// by CProgramm. The application shell sets it at start-up; the model reads
// it.

class CProgModus {
public:
    [[nodiscard]] static bool IsLightModus();
    static void SetLightModus(bool light);
};
