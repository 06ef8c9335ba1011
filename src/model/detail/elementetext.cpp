#include "model/detail/elementetext.h"

#include "base/textmenge.h"
#include "model/element.h"

namespace elementetext {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// Sorted short names joined in groups: a name that shares the group's
// beginning up to a character that is not a digit adds only its characters
// from the first differing one on; any other name starts a new group.
std::string Gruppiert(const std::vector<CElement*>& elemente)
{
    StringArray namen;
    for (const CElement* element : elemente) {
        if (element != nullptr && !element->IsGeloescht()) namen.push_back(element->m_strName);
    }
    SortStringArray(namen);
    std::string text;
    std::size_t gruppe = 0;  // where the current group begins in the text
    for (const std::string& name : namen) {
        const std::string_view gruppenText = std::string_view(text).substr(gruppe);
        std::size_t i = 0;
        while (i < name.size() && i < gruppenText.size() && name[i] == gruppenText[i]) ++i;
        bool neu = gruppenText.empty() || i == 0;
        if (!neu && i < name.size()) {
            neu = true;
            for (std::size_t k = 0; k <= i; ++k) {
                if (!IstZiffer(name[k])) {
                    neu = false;
                    break;
                }
            }
        }
        if (neu) {
            gruppe = text.size();
            text += name;
        } else {
            text += name.substr(i);
        }
    }
    return text;
}

}  // namespace

std::string Text(char art, const std::vector<CElement*>& elemente, int optionen)
{
    if ((optionen & kNurAlias) != 0) return {};
    if (art == 'K' && (optionen & kGruppiert) != 0) return Gruppiert(elemente);
    std::string text;
    for (const CElement* element : elemente) {
        if (element == nullptr || element->IsGeloescht()) continue;
        if (!text.empty()) text += ", ";
        text += ElementText(element, (optionen & kLangname) != 0, 0);
    }
    return text;
}

}  // namespace elementetext
