#pragma once
// CBefehlsFreigabe: decides for a menu item or toolbar button whether it is
// enabled and checked and which text it carries, from the state of the
// program (document, modes, rights). It holds no state of its own besides
// the menu-text cache it labels in; the interface asks it before a popup or
// toolbar shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CMenuTextCache;

// What the enabling looks at. Every field is a plain value the interface
// fills from the document, the modes and the settings.
struct SBefehlsLage {
    bool sprachtabelle = true;     // the text table exists
    bool datenGeladen = false;     // a school is loaded
    bool dokumentDa = false;       // a current document exists
    bool leseFehler = false;       // reading stopped: not a data file
    bool liestOderSchreibt = false;  // the document is being read or written
    bool periodenWechsel = false;  // the period dialog or switch runs
    bool mehrerePerioden = false;  // the school year is divided into two or more periods
    bool minutenModus = false;
    bool kindAktiv = false;        // an MDI child window is active
    bool vertretungsModus = false;
    bool nurLesen = false;         // the document is read-only
    bool studentenDa = false;
    bool optimierung = false;
    bool konfliktAnalyse = false;
    bool teilOptimierung = false;
    bool kursOptimierung = false;
    bool aenderungenDa = false;    // the change list is not empty
    bool wiederholenDa = false;    // a change taken back waits for a redo
    bool datenbankModus = false;
    bool lightModus = false;
    int schulart = 0;              // 1: the Austrian reports apply
    // The user's right (item, sub-item); null grants every right.
    std::function<bool(int, int)> hatRecht;
    // The text line of an interface item of the Import/Export popup (1 or 3).
    std::function<int(int)> imExZeile;
    // The arrangement of the Import/Export popup's interfaces (1, 2 or 4)
    // and the school's country code.
    int imExMenuModus = 2;
    std::string schulLand;
    // Whether the toolbar of a command shows (the main toolbar, the module and
// user toolbars, the toolbar and the status bar items).
    std::function<bool(int)> leisteSichtbar;
    // The name of the stored screen set with a button number, if any.
    std::function<std::optional<std::string>(int)> fensterSatz;
};

struct SBefehlsAnzeige {
    bool enabled = false;
    bool checked = false;
    std::optional<std::string> text;  // no value: leave the text as it is
};

// Where the item stands: the command numbers of its popup in order (0 for
// separators and sub-popups) and its current text (dynamic entries).
struct SMenuOrt {
    std::span<const int> popupIds;
    std::string_view aktuellerText;
};

class CBefehlsFreigabe {
public:
    explicit CBefehlsFreigabe(CMenuTextCache& cache);

    // The state, check mark and text of one command.
    [[nodiscard]] SBefehlsAnzeige Aktualisieren(int id, const SBefehlsLage& lage,
                                                const SMenuOrt& ort = {}) const;
    // CMainFrame::UpdateMenuItem: the enable state from the text reference,
    // flags, suffix, group and right pair; `text` receives the label.
    [[nodiscard]] bool UpdateMenuItem(const SBefehlsLage& lage, int ref, std::uint32_t flags,
                                      std::string_view suffix, int gruppe, int recht,
                                      int rechtSub, int id, std::optional<std::string>* text) const;
    // The texts that opening a popup gives items without an update handler
    // (print, preview, extended paste, close all), as (command, text).
    [[nodiscard]] std::vector<std::pair<int, std::string>> PopupTexte(std::span<const int> ids,
                                                                      const SBefehlsLage& lage) const;
    // Whether the command's update empties its popup's menu-text group first.
    [[nodiscard]] static bool IstPopupStart(int id);
    // The four states that refuse a command while they last.
    [[nodiscard]] static bool Beschaeftigt(const SBefehlsLage& lage);

private:
    CMenuTextCache& m_Cache;
};
