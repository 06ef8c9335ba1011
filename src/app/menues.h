#pragma once
// The two main menus as data: the full menu 129 and the Light menu 137, put
// together from the skeleton (menues_daten.cpp) and the places the command
// records name. The interface builds its menus from them; the texts come
// from the command table and the text table, never from the titles here
// (those are the resource's placeholders, used only for popups without a
// text number).

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/menueplatz.h"

enum class MenuArt : unsigned char {
    Befehl,         // one command item
    Popup,          // a sub-menu
    Trenner,        // a separator
    LetzteDateien,  // the recent-file entries (command befehl::kLetzteDatei upwards)
    Dynamisch,      // entries rebuilt on opening (ids id..idBis)
};

struct SMenuEintrag {
    MenuArt art = MenuArt::Befehl;
    int id = 0;      // command number; Dynamisch: the first id of its range
    int idBis = 0;   // Dynamisch: the last id of its range
    int textNr = 0;  // Popup: text number of the title (0: titel is shown)
    // Popup: placeholder title with its "&"; Befehl: the item's own text
    // where no text number labels it.
    std::string_view titel;
    int gruppe = 0;          // Popup: the menu-text group of its items
    std::span<const SMenuEintrag> kinder;  // Popup: its entries
};

// A menu put together: its top-level popups, which own their entries.
class CMenueBaum {
public:
    [[nodiscard]] std::span<const SMenuEintrag> Popups() const { return m_Oben; }
    [[nodiscard]] auto begin() const { return m_Oben.begin(); }
    [[nodiscard]] auto end() const { return m_Oben.end(); }
    [[nodiscard]] std::size_t size() const { return m_Oben.size(); }
    [[nodiscard]] bool empty() const { return m_Oben.empty(); }
    [[nodiscard]] const SMenuEintrag& operator[](std::size_t i) const { return m_Oben[i]; }

    // Keeps a list of entries and gives the span a popup points to.
    std::span<const SMenuEintrag> Ablegen(std::vector<SMenuEintrag> liste);

private:
    friend CMenueBaum Hauptmenue(int menueId);

    std::vector<std::unique_ptr<std::vector<SMenuEintrag>>> m_Listen;
    std::span<const SMenuEintrag> m_Oben;
};

// Menu 129 or 137 with the items of every record registered now; empty for
// any other number.
[[nodiscard]] CMenueBaum Hauptmenue(int menueId);

// A command a popup gets when it opens, at a position (-1: at the end).
struct SEinfuegung {
    int befehl = 0;
    int position = -1;
};
// The insertion the popup whose command items are `ids` (in order, sub-popups
// and separators counted as 0) needs now, if any: "Mailen..." at position 13
// of the File popup outside Light mode, "Light-Modus" at the end of the
// Settings popup.
[[nodiscard]] std::optional<SEinfuegung> PopupEinfuegung(std::span<const int> ids, bool light);

// The popup at `index` of its parent whose first command is `erster` is the
// Import/Export popup of the menu of that mode (index 9 / befehl::kExportAltFormat full, index
// 6 / befehl::kFormate Light), which the Import/Export composition rebuilds.
[[nodiscard]] bool IstImExPopup(int index, int erster, bool light);
// The fixed head of the Import/Export popup: its entries up to the
// separator before the first country interface; the rest is composed at
// every opening.
[[nodiscard]] std::size_t ImExKopfLaenge(std::span<const SMenuEintrag> popup);
