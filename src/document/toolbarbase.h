#pragma once
// CToolBarBase: the buttons of one customisable toolbar, without the widget.
// It holds the toolbar's current buttons (command numbers in order, 0 for a
// separator), the full set its layout brought (the button list), the
// commands the user removed, and the order saved in the toolbar file under
// the toolbar's state key ("ButtonIds", "DeletedIds"). The widget shows the
// current buttons and calls the operations here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CIniDatei;

// The name of the stored screen set of the current mode that window-group
// button `knopf` (1..9) applies; empty when no set has it or the set is
// not stored.
[[nodiscard]] std::string FensterSatzName(int knopf);

// The modes that decide whether a toolbar may be shown.
struct CToolbarModi {
    bool light = false;
    bool vertretung = false;  // substitution planning
    bool info = false;        // the Info display
};

class CToolBarBase {
public:
    static constexpr int kMaxGespeichert = 50;
    // The customise command of the grid windows; its button stays.
    static constexpr int kAnpassenBefehl = 35166;

    // Visibility flags (IsAllowed).
    static constexpr std::uint32_t kNichtLight = 0x01;
    static constexpr std::uint32_t kNurVertretung = 0x10;
    static constexpr std::uint32_t kOhneVertretung = 0x20;
    static constexpr std::uint32_t kNurInfo = 0x40;
    static constexpr std::uint32_t kOhneInfo = 0x80;

    CToolBarBase();

    // Loads the layout of the resource as the current buttons and, when
    // asked, builds the button list from it. False for an unknown layout
    // (the buttons stay as they were).
    bool LoadToolBar(int ressource, bool buttonListe = true);
    // Loads the layout last loaded again.
    bool ReloadToolBar();
    // The button list becomes the current buttons.
    void BuildButtonList();

    // The button's text from the text table, or the command's own tip where
    // the table has none; empty for a command without either.
    // A window-group button is named after the screen set it applies, or
    // "Schaltfläche nicht zugeordnet" while no set has it.
    [[nodiscard]] static std::string GetButtonText(int befehl);

    void SetIdentity(int barId, std::string_view key, std::string_view name);
    void SetStateKey(std::string_view key) { m_StateKey = key; }
    [[nodiscard]] const std::string& GetStateKey() const { return m_StateKey; }
    void SetDisplayName(std::string_view name) { m_DisplayName = name; }
    [[nodiscard]] const std::string& GetDisplayName() const { return m_DisplayName; }
    [[nodiscard]] int GetBarId() const { return m_nBarId; }
    [[nodiscard]] int GetResourceId() const { return m_nRessource; }
    void SetVisibilityFlags(std::uint32_t flags) { m_nSichtbarkeit = flags; }
    [[nodiscard]] std::uint32_t GetVisibilityFlags() const { return m_nSichtbarkeit; }
    // Whether the toolbar may be shown in these modes.
    [[nodiscard]] bool IsAllowed(const CToolbarModi& modi) const;

    // Reads the saved order and appends the saved deleted commands; true
    // when an order is saved.
    bool LoadState(const CIniDatei& datei);
    // Deletes the buttons the user removed and brings the rest into the
    // saved order; buttons the saved order lacks stay behind it.
    void RestoreState(const CIniDatei& datei);
    bool SaveState(const CIniDatei& datei) const;
    // Every button but the first becomes deleted; saved and restored.
    void MakeEmpty(const CIniDatei& datei);

    // The current buttons.
    [[nodiscard]] const std::vector<int>& Buttons() const { return m_Buttons; }
    [[nodiscard]] const std::vector<int>& ButtonList() const { return m_ButtonListe; }
    [[nodiscard]] const std::vector<int>& DeletedIds() const { return m_Geloescht; }
    [[nodiscard]] const std::array<int, kMaxGespeichert>& StoredOrder() const { return m_Gespeichert; }
    // The index of the command's button; -1 when it is not on the toolbar.
    [[nodiscard]] int CommandToIndex(int befehl) const;

    // Removes a button the program does not offer now (and its entry in the
    // button list): a positive value is a command, 0 or -n the index n.
    // False when there is no such button.
    bool DeleteButton(int befehlOderIndex);
    // Inserts the command before the button of `vor` (-1: at the end); a
    // command <= 0 inserts a separator, shifted by `verschiebung` buttons. A
    // command already on the toolbar is not inserted again (false).
    bool InsertButton(int vor, int befehl, int verschiebung = 0);
    // Moves the button at `von` to the index `nach`.
    void MoveButton(int von, int nach);

    // The customisation steps. The user removes the button at `index`
    // (refused for an undeletable command) or puts a command of the button
    // list back at `index`; ToolbarChanged records the result.
    [[nodiscard]] bool QueryDelete(int befehl) const;
    bool RemoveByUser(int index);
    bool InsertByUser(int index, int befehl);
    // Whether the user may add a button: the toolbar holds fewer than the
    // 50 buttons whose order the file keeps.
    [[nodiscard]] bool CanInsertByUser() const { return m_Buttons.size() < kMaxGespeichert; }
    // The commands of the button list that are not on the toolbar, in the
    // list's order: what the customisation offers to add.
    [[nodiscard]] std::vector<int> AvailableButtons() const;
    // After the user changed the toolbar: the deleted commands become the
    // commands of the button list that are not on it.
    void ToolbarChanged();
    // Brings back the whole layout and forgets the deleted commands.
    void Reset();

private:
    std::vector<int> m_Unloeschbar{kAnpassenBefehl};
    std::vector<int> m_Buttons;
    std::vector<int> m_ButtonListe;
    std::vector<int> m_Geloescht;
    std::array<int, kMaxGespeichert> m_Gespeichert{};
    int m_nRessource = 0;
    int m_nBarId = 0;
    std::string m_StateKey;
    std::string m_DisplayName;
    std::uint32_t m_nSichtbarkeit = 0;
};

// The numbers of a saved list ("30007,0,30021,"): each number followed by a
// comma, at most `max`; a number without its comma ends the list.
[[nodiscard]] std::vector<int> GespeicherteIds(std::string_view text, std::size_t max);
// The list as it is saved: every number followed by a comma.
[[nodiscard]] std::string IdsText(const std::vector<int>& ids);
