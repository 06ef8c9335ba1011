#include "app/kernmodule.h"

#include "calendar/calendarmodul.h"
#include "courses/coursesmodul.h"
#include "database/databasemodul.h"
#include "document/documentmodul.h"
#include "exams/examsmodul.h"
#include "input/inputmodul.h"
#include "interfaces/austria/austriamodul.h"
#include "interfaces/estat/estatmodul.h"
#include "interfaces/germany/germanymodul.h"
#include "interfaces/interfacesmodul.h"
#include "interfaces/other/othermodul.h"
#include "model/modelmodul.h"
#include "optimiser/optimisermodul.h"
#include "planning/planningmodul.h"
#include "publishing/publishingmodul.h"
#include "settings/settingsmodul.h"
#include "substitution/substitutionmodul.h"
#include "timetable/timetablemodul.h"
#include "views/viewsmodul.h"

std::vector<std::unique_ptr<IModul>> KernModule()
{
    std::vector<std::unique_ptr<IModul>> module;
    module.push_back(std::make_unique<CModelModul>());
    module.push_back(std::make_unique<CDocumentModul>());
    module.push_back(std::make_unique<COptimiserModul>());
    module.push_back(std::make_unique<CCalendarModul>());
    module.push_back(std::make_unique<CCoursesModul>());
    module.push_back(std::make_unique<CExamsModul>());
    module.push_back(std::make_unique<CSettingsModul>());
    module.push_back(std::make_unique<CGermanyModul>());
    module.push_back(std::make_unique<CViewsModul>());
    module.push_back(std::make_unique<CInputModul>());
    module.push_back(std::make_unique<CPlanningModul>());
    module.push_back(std::make_unique<CPublishingModul>());
    module.push_back(std::make_unique<CTimetableModul>());
    module.push_back(std::make_unique<CInterfacesModul>());
    module.push_back(std::make_unique<CSubstitutionModul>());
    module.push_back(std::make_unique<CDatabaseModul>());
    module.push_back(std::make_unique<CEStatModul>());
    module.push_back(std::make_unique<CAustriaModul>());
    module.push_back(std::make_unique<COtherModul>());
    return module;
}
