#pragma once
// The switch between the full and the Light program mode: which main menu is
// installed, what happens to the windows and toolbars when it changes, and
// the help file's Light variant. The Light flag itself is CProgModus
// (base/progmodus.h); the frame is reached through IProgModusRahmen.

#include <string>
#include <string_view>

class IProgModusRahmen {
public:
    virtual ~IProgModusRahmen() = default;
    [[nodiscard]] virtual bool InfoModus() const = 0;
    virtual void UpdateToolbars() = 0;
    // The menu installed now (129, 137, 0 for none).
    [[nodiscard]] virtual int AktivesMenue() const = 0;
    virtual void MenueSetzen(int menueId) = 0;
    // CDaten::RefreshViews (0) and CDaten::OpenStartWindows.
    virtual void FensterSchliessen() = 0;
    virtual void StartFensterOeffnen() = 0;
    [[nodiscard]] virtual std::string Hilfedatei() const = 0;
    virtual void SetHilfedatei(const std::string& name) = 0;
};

namespace progmodus {
// SwitchMenu's option bit that keeps the windows open.
inline constexpr int kFensterLassen = 4;

// The help file name for the menu: "...S.HLP" gets an "L" before ".HLP" for
// the Light menu, "...L.HLP" loses it for the full one (compared in upper
// case); any other name stays.
[[nodiscard]] std::string HilfedateiFuerMenue(std::string_view name, int menueId);

// CProgModus::SwitchMenu.
void SwitchMenu(IProgModusRahmen& rahmen, int menueId, int option);
// CProgModus::ApplyMenu: the menu of the current mode, nothing in Info mode.
void ApplyMenu(IProgModusRahmen& rahmen, int option);
// Command befehl::kLightModus: inverts the Light flag and applies the menu.
void OnLightModus(IProgModusRahmen& rahmen);
}  // namespace progmodus
