#pragma once
// CNachfrageDlg: the dialog of a switchable question: the text, one to
// three buttons and the check box against asking again. Its results are
// those of base/nachfrage.h: "Ok" and "Ja" 1, "Nein" 7, "Abbrechen",
// Escape and the close box 2 (without taking the check box).

#include <QDialog>
#include <QPointer>
#include <vector>

#include "base/nachfrage.h"

class QCheckBox;
class QLabel;
class QPushButton;

// A push button that carries the text number of its caption and its
// command identifier.
class CNachfrageButton final {
public:
    CNachfrageButton(int textNr, int id) : m_nTextNr(textNr), m_nId(id) {}
    [[nodiscard]] int GetTextNr() const { return m_nTextNr; }
    [[nodiscard]] int GetId() const { return m_nId; }
    QPointer<QPushButton> m_pKnopf;

private:
    int m_nTextNr;
    int m_nId;
};

class CNachfrageDlg final : public QDialog, public INachfrageDialog {
    Q_OBJECT
public:
    static constexpr int kTextId = 16366;
    static constexpr int kCheckId = 16367;

    CNachfrageDlg(int buttonSet, int iconKind, QWidget* owner);
    ~CNachfrageDlg() override;

    void SetButtons(int buttonSet) override;
    void SetStyle(int iconKind) override;
    int Ausfuehren(const std::string& text, bool dauerhaft, bool& haken) override;

    // Prepares the window for the text without running it (tests look at
    // the layout through this).
    void Vorbereiten(const std::string& text, bool dauerhaft);
    [[nodiscard]] QLabel* Text() const { return m_pText; }
    [[nodiscard]] QCheckBox* Haken() const { return m_pHaken; }
    [[nodiscard]] const std::vector<CNachfrageButton>& Knoepfe() const { return m_aKnoepfe; }

    // Registers the factory that makes this dialog, placed over the window;
    // null unregisters it.
    static void Anmelden(QWidget* owner);

protected:
    void reject() override;

private:
    void KnoepfeAnlegen();
    void Layout(const std::string& text);
    void Beenden(int id);

    QPointer<QWidget> m_pBesitzer;
    int m_nButtons = 0;
    int m_nIcon = 0;
    bool m_bHervorhebung = false;
    QLabel* m_pText = nullptr;
    QCheckBox* m_pHaken = nullptr;
    std::vector<CNachfrageButton> m_aKnoepfe;
};
