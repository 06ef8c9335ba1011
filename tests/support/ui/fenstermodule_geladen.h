#pragma once
// The interface modules with windows loaded for the life of a test's main
// window, as the program loads them after building the main window (app/ui
// and the folders whose windows left it): the windows' frame classes,
// openers and commands. Its end takes them back.

#include <memory>

#include "app/ui/appuimodul.h"
#include "base/modulliste.h"
#include "calendar/ui/calendaruimodul.h"
#include "courses/ui/coursesuimodul.h"
#include "document/ui/documentuimodul.h"
#include "exams/ui/examsuimodul.h"
#include "input/ui/inputuimodul.h"
#include "interfaces/austria/ui/austriauimodul.h"
#include "optimiser/ui/optimiseruimodul.h"
#include "planning/ui/planninguimodul.h"
#include "settings/ui/settingsuimodul.h"
#include "substitution/ui/substitutionuimodul.h"
#include "timetable/ui/timetableuimodul.h"
#include "views/ui/viewsuimodul.h"
#include "base/programm.h"

class CFensterModuleGeladen {
public:
    CFensterModuleGeladen()
    {
        m_Module.Laden(std::make_unique<CDocumentUiModul>());
        m_Module.Laden(std::make_unique<CAppUiModul>());
        m_Module.Laden(std::make_unique<CCoursesUiModul>());
        m_Module.Laden(std::make_unique<CExamsUiModul>());
        m_Module.Laden(std::make_unique<CInputUiModul>());
        m_Module.Laden(std::make_unique<COptimiserUiModul>());
        m_Module.Laden(std::make_unique<CPlanningUiModul>());
        m_Module.Laden(std::make_unique<CSettingsUiModul>());
        m_Module.Laden(std::make_unique<CViewsUiModul>());
        m_Module.Laden(std::make_unique<CCalendarUiModul>());
        m_Module.Laden(std::make_unique<CSubstitutionUiModul>());
        m_Module.Laden(std::make_unique<CTimetableUiModul>());
        m_Module.Laden(std::make_unique<CAustriaUiModul>());
    }

private:
    CModulListe m_Module{TheDienste()};
};
