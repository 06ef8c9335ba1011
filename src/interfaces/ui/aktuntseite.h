#pragma once
// The current-lesson export (command befehl::kAktUntExport): a sheet with one export page
// that takes the date range, the teachers and the two switches and runs
// AktUntTransfer. The page's settings are those of section "AKTUNT".

#include "interfaces/ui/imexsheet.h"
#include "model/elementptrliste.h"

class CElementAuswahlDlg;
class QCheckBox;
class QDateEdit;
class QGroupBox;

class CExportAktUntPropertyPage : public CExportPropertyPage {
    Q_OBJECT

public:
    explicit CExportAktUntPropertyPage(QWidget* parent = nullptr);
    int Transfer() override;
    // The teacher selection dialog; then the summary again.
    void OnAuswahl();

    [[nodiscard]] QDateEdit& VonFeld() const { return *m_pVon; }
    [[nodiscard]] QDateEdit& BisFeld() const { return *m_pBis; }
    [[nodiscard]] QCheckBox& KlasseJeZeileFeld() const { return *m_pKlasseJeZeile; }
    [[nodiscard]] QCheckBox& AliasFeld() const { return *m_pAlias; }
    [[nodiscard]] QGroupBox& AuswahlGruppe() const { return *m_pGruppe; }
    [[nodiscard]] CElementPtrListe& Lehrer() { return m_Lehrer; }

    // Shows the selection dialog; tests put their own choice here.
    std::function<void(CElementAuswahlDlg& dialog)> m_Auswaehlen;

private:
    void Zusammenfassung();

    CElementPtrListe m_Lehrer{'L', -1};
    QDateEdit* m_pVon = nullptr;
    QDateEdit* m_pBis = nullptr;
    QGroupBox* m_pGruppe = nullptr;
    QCheckBox* m_pKlasseJeZeile = nullptr;
    QCheckBox* m_pAlias = nullptr;
};

// Command befehl::kAktUntExport: the sheet "Export des aktuellen Unterrichts".
void AktUntExportBefehl(QWidget* parent);
