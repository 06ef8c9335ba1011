#pragma once
// CDiverseEinst: the sheet "Diverse Einstellungen" that gathers the
// settings pages of several subsystems in one modal dialog. Each page is
// made by the factory its subsystem registers under the page's class name;
// a page nobody registered yet is an empty placeholder with the dialog's
// name.

#include <functional>
#include <string_view>
#include <vector>

#include "settings/ui/dlgpropertysheet.h"

// A settings page: its widget (the sheet takes it over) and what it does
// when the sheet is confirmed or the user leaves the page. A page derived
// from CDlgPropertyPage brings its own data exchange instead.
struct SDiverseSeiteWidget {
    QWidget* widget = nullptr;
    std::function<void()> uebernehmen;
};
using DiverseSeitenFabrik = std::function<SDiverseSeiteWidget(QWidget* parent)>;
// Registers (or with an empty factory removes) the factory of a page.
void RegisterDiverseSeite(std::string_view klasse, DiverseSeitenFabrik fabrik);
// Registers the pages of the subsystems built so far (the value
// calculation's and the file storage page).
void DiverseSeitenAnmelden();

class CDiverseEinst : public CDlgPropertySheet {
    Q_OBJECT
public:
    // The sheet's kind: closing it records database action 3.
    static constexpr int kDbAktionArt = 1;

    // Starts on the first page; the caption is text 9210 line 1.
    explicit CDiverseEinst(QWidget* parent);
    ~CDiverseEinst() override;

    // Command befehl::kDiverseEinstellungen (its access right is checked by the command's guard):
    // shows the sheet modally; after OK the pages take over their settings.
    static void Run(QWidget* parent);

    // The help id of the page at the index.
    [[nodiscard]] int GetPageHelpId(int index) const;
    [[nodiscard]] int GetHilfeId(int seite) const override { return GetPageHelpId(seite); }

private:
    std::vector<std::string_view> m_aKlassen;
};
