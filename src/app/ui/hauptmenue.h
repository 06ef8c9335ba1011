#pragma once
// CHauptmenue: the main frame's menu bar built from the menu data (the full
// menu 129 or the Light menu 137). Items carry their command number; before
// a popup shows, each item is enabled, checked and labelled by the command
// enabling, and the popup gets the commands it inserts on opening. The same
// rule (Anzeige) enables the toolbar buttons and the keyboard shortcuts.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QObject>

#include "document/befehlsfreigabe.h"
#include "document/dynamischeeintraege.h"

class QAction;
class QMenu;
class QMenuBar;
struct SMenuEintrag;

class CHauptmenue : public QObject {
    Q_OBJECT
public:
    using LageFn = std::function<SBefehlsLage()>;
    using BefehlFn = std::function<void(int)>;
    using HandlerFn = std::function<bool(int)>;

    // `hatHandler` tells whether the main frame itself runs a command.
    CHauptmenue(QMenuBar& leiste, LageFn lage, BefehlFn befehl, HandlerFn hatHandler);

    // Empties the bar and builds the menu; nothing for an unknown number.
    void Aufbauen(int menueId);
    [[nodiscard]] int MenueId() const { return m_nMenue; }

    // The popup that holds the recent files, and the hidden item they
    // follow; null while the menu has none.
    [[nodiscard]] QMenu* DateiMenu() const { return m_pDateiMenu; }
    [[nodiscard]] QAction* LetzteDateienAnker() const { return m_pMruAnker; }
    // The action of a command item; null when the menu has none.
    [[nodiscard]] QAction* Aktion(int befehl) const;
    // The popup that holds the command's item; null when the menu has none.
    [[nodiscard]] QMenu* Popup(int befehl) const;
    // Enables, checks and labels the items of the popup.
    void PopupAktualisieren(QMenu& popup);
    // The state, check mark and text of a command now: the rule of the
    // active window for a command it takes, else the main frame's rule; a
    // command that no window takes and the main frame does not run is
    // disabled.
    [[nodiscard]] SBefehlsAnzeige Anzeige(int id, const SBefehlsLage& lage, const SMenuOrt& ort = {});

private:
    void Fuellen(QMenu& popup, const SMenuEintrag& eintrag);
    QAction* BefehlAnlegen(QMenu& popup, int id, std::string_view text = {});
    [[nodiscard]] std::vector<int> PopupIds(const QMenu& popup) const;

    QMenuBar& m_Leiste;
    LageFn m_Lage;
    BefehlFn m_Befehl;
    HandlerFn m_HatHandler;
    CBefehlsFreigabe m_Freigabe;
    int m_nMenue = 0;
    QMenu* m_pDateiMenu = nullptr;
    QAction* m_pMruAnker = nullptr;
    std::map<int, QAction*> m_Aktionen;
    // The sub-menus titled from the text table: the group of the popup they
    // stand in and their text number.
    struct STitel {
        int gruppe = 0;
        int textNr = 0;
    };
    std::map<const QMenu*, STitel> m_Titel;
    // The dynamic ranges: their popup, ids and the hidden item they stand before.
    struct SDynamisch {
        QMenu* popup = nullptr;
        int von = 0;
        int bis = 0;
        QAction* anker = nullptr;
    };
    std::vector<SDynamisch> m_Dynamisch;
    // Rebuilds the dynamic items of the popup.
    void DynamischFuellen(QMenu& popup);
    // Items of the popup that label their text in another group than the
    // popup's (and so may repeat a key of it) get a key of their own.
    static void TastenEindeutig(QMenu& popup);

    // The Import/Export popup and the number of its fixed items; the
    // interfaces after them are composed anew at every opening.
    QMenu* m_pImExPopup = nullptr;
    int m_nImExKopf = 0;
    void ImExAufbauen(QMenu& popup, const SBefehlsLage& lage);
};
