#pragma once
// CPaDruckDlg: the print choice of the break-supervision plan
// ("Druckauswahl"): the teachers or corridors to print, the print font
// ("Layout") and the margins ("Seite Einrichten"). The element selection
// of the views manager takes the kind of the plan's current element and
// that element; the caller copies the plan's font in before and out after
// OK.

#include <functional>
#include <memory>

#include <QDialog>

#include "base/schrift.h"
#include "views/padruck.h"

class CElement;
class CElementAuswahl;
class CSeitenLayout;
class QGroupBox;
class QPushButton;

class CPaDruckDlg final : public QDialog {
    Q_OBJECT
public:
    // The plan's current element (or none: teachers) and its page layout.
    CPaDruckDlg(CElement* aktuell, CSeitenLayout* layout, QWidget* parent = nullptr);
    ~CPaDruckDlg() override;

    void OnInitDialog();
    void UpdateAuswahl();
    void OnAuswahl();
    void OnSchrift();
    void OnRaender();
    void accept() override;
    void reject() override;

    CSchrift m_Schrift;
    int m_nModus = 1;  // selection mode: 1 fill by the kind, 4 keep

    [[nodiscard]] QGroupBox& AuswahlGruppe() const { return *m_pGruppe; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    CElement* m_pAktuell = nullptr;
    CSeitenLayout* m_pLayout = nullptr;
    bool m_bInitialisiert = false;
    std::unique_ptr<CElementAuswahl> m_pElementAuswahl;
    QGroupBox* m_pGruppe = nullptr;
    QPushButton* m_pAuswahl = nullptr;
    QPushButton* m_pLayoutKnopf = nullptr;
    QPushButton* m_pRaender = nullptr;
    QPushButton* m_pDetails = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pAbbrechen = nullptr;
    QPushButton* m_pHilfe = nullptr;
};

// The print options dialog of the break-supervision plan's print commands
// (PaDruVordialog): CPaDruckDlg over `parent` on the plan's current element
// and page layout; `ausfuehren` runs it modally (tests answer it
// themselves; none: exec).
[[nodiscard]] PaDruckDialog PaDruckDialogFenster(CPaPlan& plan, QWidget* parent,
                                                 std::function<int(CPaDruckDlg&)> ausfuehren = {});
