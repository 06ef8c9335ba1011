#pragma once
// CPPStpInfo: the HTML page of the timetable format sheet (dialog 4151
// "HTML"): the width and alignment of the label column and the width,
// height, alignment and formatting of the period cells when a timetable is
// written as HTML. OK stores the page into the sheet's working copy and
// lets the sheet apply and close, "Übernahme" stores and applies, Cancel
// is the sheet's. A width or height outside 0-999 is refused and the page
// stays. StpInfoSeiteAnmelden makes the sheet add it as its last page.

#include <array>

#include "timetable/ui/einstpropsheet.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
struct CStpHtml;

class CPPStpInfo final : public CEinstSeite {
    Q_OBJECT
public:
    static constexpr int kDialog = 4151;
    static constexpr int kHilfeKontext = 135223;
    // Control ids.
    static constexpr int kIdZeilenKopfBreite = 16607;
    static constexpr int kIdSpaltenBreite = 16630;
    static constexpr int kIdZellenHoehe = 16631;
    static constexpr int kIdErweitert = 16614;
    static constexpr int kIdGanzeBreite = 16622;
    static constexpr int kIdUmbruch = 16993;
    static constexpr std::array<int, 3> kIdZeilenKopfAusrichtung{16611, 16612, 16613};
    static constexpr std::array<int, 3> kIdStundeAusrichtung{16615, 16616, 16617};

    CPPStpInfo(CEinstPropSheet& sheet, QWidget* parent);

    // The page's controls into the working copy; false after the range
    // message.
    bool Store() override;
    [[nodiscard]] bool BleibtBeiAblehnung() const override { return true; }
    // The values of the working copy, which the sheet fills after making
    // its pages.
    void OnSetActive() override;
    void OnOK();
    void OnUebernahme();
    void OnHilfe();

private:
    void Laden(const CStpHtml& html);
    void ErweitertGeaendert();

    CEinstPropSheet& m_Sheet;
    QLineEdit* m_pZeilenKopfBreite = nullptr;
    QLineEdit* m_pSpaltenBreite = nullptr;
    QLineEdit* m_pZellenHoehe = nullptr;
    QCheckBox* m_pErweitert = nullptr;
    QCheckBox* m_pGanzeBreite = nullptr;
    QCheckBox* m_pUmbruch = nullptr;
    std::array<QRadioButton*, 3> m_apZeilenKopf{};
    std::array<QRadioButton*, 3> m_apStunde{};
};

// The sheet's HTML page is this one from now on.
void StpInfoSeiteAnmelden();
