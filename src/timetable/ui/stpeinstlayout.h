#pragma once
// The two layout pages of the format sheet: Layout 1 ("Gestaltung der
// Felder") sets the style of the heading fields, the occupied and the free
// lesson fields; Layout 2 the on/off options of the lesson field, the
// printout and the substitution display. Both write into the sheet's
// working copy when they are left, applied or confirmed.

#include <array>

#include "timetable/einstsheet.h"
#include "timetable/ui/einstpropsheet.h"

class QCheckBox;
class QRadioButton;

// What both layout pages do with their buttons.
class CStpEinstLayoutSeite : public CEinstSeite {
    Q_OBJECT
public:
    static constexpr int kHilfeKontext = 132106;
    static constexpr int kDialog = 1034;

    CStpEinstLayoutSeite(CEinstPropSheet& sheet, QWidget* parent);

    // OK: the page stored, Apply, the editors closed without commit and
    // the format window closed. "Übernahme": stored and applied.
    void OnOK();
    void OnUebernahme();
    void OnHilfe();

protected:
    void showEvent(QShowEvent* ereignis) override;
    virtual void OnInitDialog() = 0;
    // The buttons under the page's controls.
    void KnoepfeAnlegen(class QBoxLayout& layout);

    CEinstPropSheet& m_Sheet;
    bool m_bInitialisiert = false;
};

class CStpEinstLayout1 final : public CStpEinstLayoutSeite {
    Q_OBJECT
public:
    // The group boxes: heading, occupied, free; each with the radios
    // raised, sunken, flat, grey, white.
    static constexpr std::array<int, 3> kGruppen{10144, 10146, 10145};
    static constexpr std::array<std::array<int, 5>, 3> kRadios{{{10679, 10680, 10681, 10682, 10683},
                                                                 {10684, 10685, 10686, 10687, 10688},
                                                                 {10689, 10690, 10691, 10692, 10693}}};

    CStpEinstLayout1(CEinstPropSheet& sheet, QWidget* parent);

    void OnInitDialog() override;
    // The checked radio of each group into the working copy's styles
    // (raised when none is checked).
    bool Store() override;
    [[nodiscard]] QRadioButton& Radio(int gruppe, int stil) const;

private:
    std::array<std::array<QRadioButton*, 5>, 3> m_aRadios{};
};

class CStpEinstLayout2 final : public CStpEinstLayoutSeite {
    Q_OBJECT
public:
    CStpEinstLayout2(CEinstPropSheet& sheet, QWidget* parent);

    void OnInitDialog() override;
    // Every box into its flag bit of the working copy; the styles stay
    // Layout 1's.
    bool Store() override;
    [[nodiscard]] QCheckBox& Box(int id) const;

private:
    std::array<QCheckBox*, 19> m_aBoxen{};
    SEinstLayoutZustand m_Zustand;
};
