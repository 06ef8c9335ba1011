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
    // The letters count as taken (upper case, UTF-8).
    void Belegen(std::string_view buchstaben) { m_Buchstaben += buchstaben; }

private:
    std::vector<std::string> m_Texte;
    std::string m_Buchstaben;  // the access letters taken, upper case
    std::vector<std::uint16_t> m_Refs;
};

// The text (its "&" ignored) labelled with a key that none of `vergeben`
// (upper-case letters, UTF-8) holds, by the same rules; an item that comes
// second to a key taken in another group of the same popup gets its own.
[[nodiscard]] std::string TasteNeuVergeben(std::string_view text, std::string_view vergeben);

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
