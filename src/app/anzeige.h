#pragma once
// Whether the interface can start: Qt needs a display server (X11 through
// DISPLAY, Wayland through WAYLAND_DISPLAY) unless QT_QPA_PLATFORM names a
// platform that draws without one (offscreen, minimal, vnc, a frame buffer).
// Without one Qt would abort; the program checks first and says so.

#include <functional>
#include <string>

// Reads an environment variable; null when it is not set.
using UmgebungsFn = std::function<const char*(const char*)>;

[[nodiscard]] bool AnzeigeVorhanden(const UmgebungsFn& umgebung);
// The same for the process's own environment.
[[nodiscard]] bool AnzeigeVorhanden();

// The message printed when there is none.
[[nodiscard]] std::string AnzeigeFehltText();
