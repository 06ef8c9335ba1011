#include "report/stpkopietext.h"

std::string StpKopierText(std::string_view titel, const std::vector<SStpTextGruppe>& gruppen)
{
    std::string text(titel);
    text += '\n';
    if (gruppen.empty()) return text;
    text += '\n';
    for (const SStpTextGruppe& gruppe : gruppen) {
        text += gruppe.text;
        for (const std::array<std::string, 4>& eintrag : gruppe.eintraege) {
            for (const std::string& teil : eintrag) {
                text += '\t';
                text += teil;
            }
            text += '\n';
        }
    }
    return text;
}
