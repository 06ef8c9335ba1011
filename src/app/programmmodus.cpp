// The menu switch between the full and the Light mode.
#include "app/programmmodus.h"

#include <algorithm>
#include <cctype>

#include "app/menues.h"
#include "base/progmodus.h"

namespace progmodus {

std::string HilfedateiFuerMenue(std::string_view name, int menueId) {
    std::string ende(name.substr(name.size() >= 5 ? name.size() - 5 : 0));
    std::transform(ende.begin(), ende.end(), ende.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (menueId == menue::kLight && ende == "S.HLP")
        return std::string(name.substr(0, name.size() - 4)) + "L" + std::string(name.substr(name.size() - 4));
    if (menueId == menue::kVoll && ende == "L.HLP")
        return std::string(name.substr(0, name.size() - 5)) + std::string(name.substr(name.size() - 4));
    return std::string(name);
}

void SwitchMenu(IProgModusRahmen& rahmen, int menueId, int option) {
    rahmen.UpdateToolbars();
    if (rahmen.AktivesMenue() == menueId) return;
    const bool fensterLassen = (option & kFensterLassen) != 0;
    if (!fensterLassen) rahmen.FensterSchliessen();
    rahmen.MenueSetzen(menueId);
    if (!fensterLassen) rahmen.StartFensterOeffnen();
    rahmen.SetHilfedatei(HilfedateiFuerMenue(rahmen.Hilfedatei(), menueId));
}

void ApplyMenu(IProgModusRahmen& rahmen, int option) {
    if (rahmen.InfoModus()) return;
    SwitchMenu(rahmen, CProgModus::IsLightModus() ? menue::kLight : menue::kVoll, option);
}

void OnLightModus(IProgModusRahmen& rahmen) {
    CProgModus::SetLightModus(!CProgModus::IsLightModus());
    ApplyMenu(rahmen, 0);
}

}  // namespace progmodus
