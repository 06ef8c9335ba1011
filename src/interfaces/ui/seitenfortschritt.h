#pragma once
// The progress of a transfer shown in its page's progress bar; the window
// stays painted while the transfer runs.

#include "interfaces/imexbase.h"

class CImExPage;

[[nodiscard]] CImExBase::FortschrittFn SeitenFortschritt(CImExPage& seite);
