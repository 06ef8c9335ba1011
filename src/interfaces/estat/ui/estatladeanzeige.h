#pragma once
// What a load of the E-Stat value tables shows: the wait window while the
// background load runs, the hourglass, the progress window without Cancel;
// and the Ctrl key, read from the keyboard.

#include <QPointer>

#include "interfaces/estat/estatanzeige.h"

class CFortschrittDlg;

class CEStatLadeAnzeigeUi final : public IEStatLadeAnzeige {
public:
    void WartenZeigen(std::string_view text) override;
    void WartenEnde() override;
    void SanduhrZeigen() override;
    void SanduhrEnde() override;
    void FortschrittOeffnen() override;
    void FortschrittBereich(int zeilen, std::string_view text) override;
    void FortschrittSchritt() override;
    void FortschrittSchliessen() override;
    [[nodiscard]] bool IsStrgGehalten() const override;

private:
    QPointer<CFortschrittDlg> m_pWarten;
    QPointer<CFortschrittDlg> m_pFortschritt;
};

// Registers the display of the interface.
void EStatLadeAnzeigeAnmelden();
