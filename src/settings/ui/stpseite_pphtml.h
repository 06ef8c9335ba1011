#pragma once
// CPPHtml: the page "HTML" (dialog 4152) of the miscellaneous settings:
// the navigation buttons of HTML pages, the footer of HTML timetables and
// the extra attributes of the body and table tags. Saving (OK, or leaving
// the page) refuses an attribute text holding "<" or ">" with message
// 40349 and keeps the page open on that edit.

#include <array>

#include "settings/ui/dlgpropertysheet.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CPPHtml : public CDlgPropertyPage {
    Q_OBJECT
public:
    static constexpr int kDialog = 4152;
    static constexpr int kIdOben = 16511;
    static constexpr int kIdUnten = 16512;
    static constexpr int kIdBody = 16620;
    static constexpr int kIdTabelle = 16621;
    // The footer's radio buttons: none, under the timetable, end of page.
    static constexpr std::array<int, 3> kIdFuss{16682, 16683, 16685};

    explicit CPPHtml(QWidget* parent = nullptr);
    bool Anwenden() override;
    void Speichern() override;

private:
    QCheckBox* m_pOben = nullptr;
    QCheckBox* m_pUnten = nullptr;
    QLineEdit* m_pBody = nullptr;
    QLineEdit* m_pTabelle = nullptr;
    std::array<QRadioButton*, 3> m_apFuss{};
};
