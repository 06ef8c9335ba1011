#pragma once
// The main window's part of entering or leaving substitution planning: it
// closes the planning's room window when the planning ends, and it keeps
// its toolbar layout per mode, so it saves the layout of the mode
// being left and, once the mode has changed, loads the layout of the new
// one and rebuilds the main toolbar (the data windows follow the working
// mode computed next). The shell registers the function; without one
// nothing happens.

#include <functional>

// Called with false before the mode changes and with true after it.
using VtrModusLeisteFn = std::function<void(bool gewechselt)>;

// Returns the function registered before.
VtrModusLeisteFn SetVtrModusLeisteFn(VtrModusLeisteFn fn);
void VtrModusLeiste(bool gewechselt);
