#include "app/ui/shellmodule.h"

#include "app/ui/appuimodul.h"
#include "calendar/ui/calendaruimodul.h"
#include "courses/ui/coursesuimodul.h"
#include "document/ui/documentuimodul.h"
#include "exams/ui/examsuimodul.h"
#include "grid/ui/griduimodul.h"
#include "input/ui/inputuimodul.h"
#include "interfaces/austria/ui/austriauimodul.h"
#include "interfaces/estat/ui/estatuimodul.h"
#include "interfaces/germany/ui/germanyuimodul.h"
#include "interfaces/other/ui/otheruimodul.h"
#include "interfaces/ui/interfacesuimodul.h"
#include "optimiser/ui/optimiseruimodul.h"
#include "planning/ui/planninguimodul.h"
#include "publishing/ui/publishinguimodul.h"
#include "settings/ui/settingsuimodul.h"
#include "substitution/ui/substitutionuimodul.h"
#include "timetable/ui/timetableuimodul.h"
#include "values/ui/valuesuimodul.h"
#include "views/ui/viewsuimodul.h"

std::vector<std::unique_ptr<IModul>> ShellModule()
{
    std::vector<std::unique_ptr<IModul>> module;
    module.push_back(std::make_unique<COtherUiModul>());
    // The frame base, then the shell's windows and the folders' windows.
    module.push_back(std::make_unique<CDocumentUiModul>());
    module.push_back(std::make_unique<CValuesUiModul>());
    module.push_back(std::make_unique<CAppUiModul>());
    module.push_back(std::make_unique<CCoursesUiModul>());
    module.push_back(std::make_unique<CExamsUiModul>());
    module.push_back(std::make_unique<CInputUiModul>());
    module.push_back(std::make_unique<COptimiserUiModul>());
    module.push_back(std::make_unique<CGridUiModul>());
    module.push_back(std::make_unique<CTimetableUiModul>());
    module.push_back(std::make_unique<CSettingsUiModul>());
    module.push_back(std::make_unique<CPlanningUiModul>());
    module.push_back(std::make_unique<CViewsUiModul>());
    module.push_back(std::make_unique<CPublishingUiModul>());
    module.push_back(std::make_unique<CCalendarUiModul>());
    module.push_back(std::make_unique<CSubstitutionUiModul>());
    module.push_back(std::make_unique<CInterfacesUiModul>());
    module.push_back(std::make_unique<CAustriaUiModul>());
    module.push_back(std::make_unique<CGermanyUiModul>());
    module.push_back(std::make_unique<CEStatUiModul>());
    return module;
}
