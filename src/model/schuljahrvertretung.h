#pragma once
// What a change of the school-year dates asks of substitution planning: its
// calendar, its data and the teachers' stored calendar positions follow the
// new school year. Substitution planning registers the step; while none is
// registered nothing happens.

#include <functional>

using VtrNachSchuljahrFn = std::function<void()>;
// Registers the step (empty: none); returns the one before.
VtrNachSchuljahrFn SetVtrNachSchuljahr(VtrNachSchuljahrFn schritt);
void VtrNachSchuljahrAufrufen();
