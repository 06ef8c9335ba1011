#pragma once
// CMenuTextGruppe: the texts already labelled in one popup with the access
// letters they took, so that every item of a popup gets its own key. The
// menu-text cache holds one group per popup number, lives for the process
// and is emptied group by group when a popup opens again.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CMenuTextGruppe {
public:
    // Labels `text` (reference `ref`) in this group and returns it with its
    // "&". With `reserve` a text without a free key of its own takes its
    // first character.
    std::string Beschriften(std::string_view text, int ref, bool reserve = false);
    // The text labelled earlier under the reference (low 16 bits compared).
    [[nodiscard]] const std::string* Gefunden(int ref) const;
    void Leeren();
    [[nodiscard]] const std::string& Buchstaben() const { return m_Buchstaben; }

private:
    std::vector<std::string> m_Texte;
    std::string m_Buchstaben;  // the access letters taken, upper case
    std::vector<std::uint16_t> m_Refs;
};

// The process-wide table of groups, addressed from 1; it grows on demand.
class CMenuTextCache {
public:
    CMenuTextGruppe& Gruppe(int nr);
    // Empties the group and labels t1..t5 first (zero numbers skipped).
    void FillMenuTexte(int gruppe, int t1, int t2 = 0, int t3 = 0, int t4 = 0, int t5 = 0);
    // The text of the reference labelled in the group ("" for 0; the earlier
    // text when the group already holds the reference).
    std::string GetMenuText(int gruppe, int ref);
    // Labels the item's current text (dynamic entries whose text is a name).
    std::string ApplyMenuMnemonic(std::string_view text, int gruppe);

private:
    std::vector<CMenuTextGruppe> m_Gruppen;
};

// The cache of the main menus.
CMenuTextCache& MenuTextCache();
