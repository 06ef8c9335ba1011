#pragma once
// The pages of the sheet "Diverse Einstellungen" (command befehl::kDiverseEinstellungen) in their
// order: the settings pages of saving, file storage, timetable,
// customising, value calculation, warnings, HTML, mail, periods and the
// automatic info output. Three of them are not shown in Light mode. The
// pages themselves belong to the settings, publishing and period
// subsystems.

#include <string_view>
#include <vector>

struct SDiverseSeite {
    std::string_view klasse;
    int hilfeId;          // the page's dialog number
    std::string_view name;  // the dialog's name, the page's tab
    bool nichtLight;      // left out in Light mode
};

// The pages shown in the mode, in their order.
std::vector<SDiverseSeite> DiverseSeiten(bool light);
// CDiverseEinst::GetPageHelpId: the dialog number of the page; 0 for a page
// the sheet does not have.
int DiversePageHelpId(std::string_view klasse);
