#pragma once
// CVtrSettings: the substitution settings (command befehl::kVtrEinstellungen): the pages of the
// absence header, the day texts, the counting, the proposal factors, the
// notifications and the kinds' colours. Closing it records database
// action 24.

#include <string>

#include "settings/ui/dlgpropertysheet.h"

class CVtrSettings : public CDlgPropertySheet {
    Q_OBJECT
public:
    // The kind of the sheet for the database action.
    static constexpr int kDbAktionArt = 3;

    CVtrSettings(const std::string& titel, QWidget* parent, int startSeite);
    ~CVtrSettings() override;

    // The dialog template of each page; 0 for none.
    [[nodiscard]] int GetHilfeId(int seite) const override;
};

// Command befehl::kVtrEinstellungen: the sheet runs modally, its pages store on OK. `ausfuehren`
// runs the sheet (null: exec); tests pass their own.
void CVtrSettingsOeffnen(QWidget* parent, void (*ausfuehren)(CVtrSettings&) = nullptr);
