#include "app/anzeige.h"

#include <cstdlib>
#include <string_view>

namespace {

bool AnzeigeGesetzt(const UmgebungsFn& umgebung, const char* name)
{
    const char* wert = umgebung(name);
    return wert != nullptr && wert[0] != '\0';
}

}  // namespace

bool AnzeigeVorhanden(const UmgebungsFn& umgebung)
{
    const char* plattform = umgebung("QT_QPA_PLATFORM");
    const std::string_view name = plattform != nullptr ? plattform : "";
    // "xcb", "wayland" and their variants ("wayland-egl", "xcb:...") need
    // their server; an empty value lets Qt choose one of the two.
    const bool x11 = name.empty() || name.starts_with("xcb");
    const bool wayland = name.empty() || name.starts_with("wayland");
    if (!x11 && !wayland) return true;
    return (x11 && AnzeigeGesetzt(umgebung, "DISPLAY")) || (wayland && AnzeigeGesetzt(umgebung, "WAYLAND_DISPLAY"));
}

bool AnzeigeVorhanden()
{
    return AnzeigeVorhanden([](const char* name) -> const char* { return std::getenv(name); });
}

std::string AnzeigeFehltText()
{
    return "horix: keine Anzeige für das Programmfenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt);\n"
           "       das Programm in einer Desktop-Sitzung starten oder eine Batch-Option wählen (siehe horix --help)\n";
}
