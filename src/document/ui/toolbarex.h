#pragma once
// CToolBarEx: a toolbar whose buttons the user may remove, add back and
// reorder, whose order and removed buttons persist in the toolbar file under
// its state key, and which hosts controls (combo boxes) in the place of
// buttons. The button logic is CToolBarBase; this widget shows its current
// buttons, one action per command, and reports the command chosen.

#include <map>
#include <memory>
#include <span>
#include <string>

#include <QToolBar>

#include "document/toolbarbase.h"

class CIniDatei;
class QComboBox;
class QWidgetAction;

class CToolBarEx : public QToolBar {
    Q_OBJECT
public:
    explicit CToolBarEx(QWidget* parent = nullptr);
    ~CToolBarEx() override;

    [[nodiscard]] CToolBarBase& Basis() { return m_Basis; }
    [[nodiscard]] const CToolBarBase& Basis() const { return m_Basis; }

    // Loads the layout and shows it (hosted controls keep their places);
    // false for an unknown layout.
    bool LoadToolBar(int ressource, bool buttonListe = true);
    void SetIdentity(int barId, const std::string& key, const std::string& name);

    bool DeleteButton(int befehlOderIndex);
    bool InsertButton(int vor, int befehl, int verschiebung = 0);
    void HideButton(int befehl, bool verbergen);
    // The action of the command's button; null when it is not on the bar.
    [[nodiscard]] QAction* ButtonAktion(int befehl) const;
    // A button's status line and tip, where the command has no button text
    // of its own.
    struct SKnopfText {
        int befehl;
        const char* status;
        const char* tipp;
    };
    // Sets the texts on the buttons that are on the bar.
    void KnopfTexteSetzen(std::span<const SKnopfText> texte);

    // Puts a control (a new combo box when none is given) in the place of
    // the command's button with the width; false when the command is not on
    // the toolbar or already hosts a control.
    bool SetControl(int befehl, std::unique_ptr<QWidget> control = nullptr, int breite = 120);
    [[nodiscard]] QWidget* FindControl(int befehl) const;
    void RemoveControl(int befehl);

    // The state in the toolbar file (see CToolBarBase).
    void RestoreState(const CIniDatei& datei);
    bool SaveState(const CIniDatei& datei) const;
    // Shows the current buttons of the base again (after a customisation).
    void Aufbauen();

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void BefehlGewaehlt(int befehl);

private:
    QAction* Aktion(int befehl);

    CToolBarBase m_Basis;
    std::map<int, QAction*> m_Aktionen;            // owned by the toolbar
    std::map<int, QWidgetAction*> m_Controls;      // owned by the toolbar
};

// The toolbar file of the running program.
[[nodiscard]] CIniDatei ToolbarDatei();
