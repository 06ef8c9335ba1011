#pragma once
// CAssistent: the set-up wizard. A dialog around a tab widget (the user can
// also click a page's tab) with the title and help text of the active page
// and the buttons Overview, Back, Next and Finish; the steps and the page
// order come from CAssistFolge. CDlgAssistentEnde is the dialog shown on
// finishing that opens the master-data or lesson windows.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "grid/ui/groessendialog.h"
#include "settings/assistent_zeilen.h"
#include "settings/assistseiten.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QRadioButton;
class QCheckBox;
class CAssistSeiteUi;

class CAssistent final : public CDialogEx, private IAssistSeitenDienste {
public:
    // Runs a main-window command (the end dialog's choices).
    using Befehl = std::function<void(int)>;

    explicit CAssistent(QWidget* parent = nullptr, Befehl befehl = {});
    ~CAssistent() override;

    void OnNext();
    void OnBack();
    void OnOverview();
    void OnOK();
    void ShowPageTexts(EAssistSeite seite);
    // A notification of the lesson overview: code 18286 with a lesson
    // number loads the overview's selected lesson and opens the subject page.
    void OnNotify(int code, int id);

    [[nodiscard]] CAssistFolge& Folge() { return m_Folge; }
    [[nodiscard]] QTabWidget* Tabs() const { return m_pTabs; }
    [[nodiscard]] CAssistSeiteUi* Seite(EAssistSeite seite) const;
    [[nodiscard]] QPushButton* Taste(int id) const;
    [[nodiscard]] QLabel* Titel() const { return m_pTitel; }
    [[nodiscard]] QLabel* Hilfe() const { return m_pHilfe; }
    // The lesson lines the three lesson pages share.
    [[nodiscard]] AssistZeilen& Zeilen() { return m_aZeilen; }

protected:
    void OnInitDialog() override;

private:
    void SeiteVerlassen(EAssistSeite seite) override;
    void SeiteAktiviert(EAssistSeite seite) override;
    void KeinUnterrichtMoeglich() override;
    bool KannUnterrichtAnlegen() override;
    void UnterrichtUebernehmen() override;
    void UebersichtLaden() override;

    void Abgleichen();
    // All tabs in sight where the screen is wide enough for the dialog to
    // hold them side by side; else the bar scrolls.
    void TabsEinpassen();
    void TabGewaehlt(int index);

    AssistZeilen m_aZeilen;
    CAssistFolge m_Folge;
    Befehl m_fnBefehl;
    std::array<std::unique_ptr<CAssistSeiteUi>, kAssistSeiten> m_apSeiten;
    QTabWidget* m_pTabs = nullptr;
    QLabel* m_pTitel = nullptr;
    QLabel* m_pHilfe = nullptr;
    QPushButton* m_pUebersicht = nullptr;
    QPushButton* m_pZurueck = nullptr;
    QPushButton* m_pWeiter = nullptr;
    QPushButton* m_pBeenden = nullptr;
    bool m_bAbgleich = false;
};

// The end dialog: which window to open after the wizard.
class CDlgAssistentEnde final : public QDialog {
public:
    explicit CDlgAssistentEnde(QWidget* parent);
    // The command of the checked choice; 0 for "nothing".
    [[nodiscard]] int GewaehlterBefehl() const;
    std::array<QRadioButton*, 4> m_apWahl{};
    QCheckBox* m_pNichtMehr = nullptr;
};

// Command kKommandoEingabeassistent: right and action 255, then the wizard modally.
void AssistentOeffnen(QWidget* parent, const CAssistent::Befehl& befehl);
