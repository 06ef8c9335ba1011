#pragma once
// The interface module of app/ui loaded for the life of a test's main
// window, as the program loads it after building the main window: the
// windows' frame classes, openers and commands. Its end takes them back.

#include <memory>

#include "app/ui/appuimodul.h"
#include "base/modulliste.h"
#include "base/programm.h"

class CAppUiModulGeladen {
public:
    CAppUiModulGeladen() { m_Module.Laden(std::make_unique<CAppUiModul>()); }

private:
    CModulListe m_Module{TheDienste()};
};
