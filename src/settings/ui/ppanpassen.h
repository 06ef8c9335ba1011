#pragma once
// CPPAnpassen: the page "Anpassen" of the miscellaneous settings: how the
// import/export menu is built and how input forms, grids and loupes
// behave. The values live in the program profile; the page also sets the
// live values the forms read, so a change acts without a restart. It
// writes when the sheet applies it or the user leaves it.

#include <array>
#include <functional>

#include "settings/ui/dlgpropertysheet.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class CPPAnpassen : public CDlgPropertyPage {
    Q_OBJECT
public:
    // The check boxes in the order they are written.
    enum Haken { kAutoComplete, kUntForm, kDoppelklick, kEditCell, kElroUpdate, kToolTips,
                 kSulzUpdaten, kDynamicLoupe, kAutosizeLoupe, kSortIgnoreCase, kStammdatComboBoxes, kHakenAnzahl };

    // `menuModus`: the current import/export menu mode (1, 2 or 4);
    // `menuModusSetzen` sets it live.
    CPPAnpassen(QWidget* parent, int menuModus, std::function<void(int)> menuModusSetzen);

    void Speichern() override;

    [[nodiscard]] QCheckBox& HakenFeld(Haken haken) const { return *m_apHaken[static_cast<std::size_t>(haken)]; }
    [[nodiscard]] QRadioButton& MenuKnopf(int index) const { return *m_apMenu[static_cast<std::size_t>(index)]; }

private:
    std::function<void(int)> m_fnMenuModus;
    std::array<QCheckBox*, kHakenAnzahl> m_apHaken{};
    std::array<QRadioButton*, 3> m_apMenu{};
};
