#pragma once
// The progress of a transfer shown in its page's progress bar; the window
// stays painted while the transfer runs.

#include <functional>
#include <string>

#include "interfaces/imexbase.h"

class CImExPage;

[[nodiscard]] CImExBase::FortschrittFn SeitenFortschritt(CImExPage& seite);
// The text of the part being worked on, shown in the page's info line.
[[nodiscard]] std::function<void(const std::string&)> SeitenInfo(CImExPage& seite);
