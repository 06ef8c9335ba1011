#pragma once
// CKalTagesTexte: the day-texts window's view. A one-column grid lists the
// addressees of the current day's texts with an empty row for a new text;
// beside it the addressee box (Alle, Klassen, Lehrer), the button that
// chooses the addressed elements and the text of the entry chosen in the
// grid. Leaving the text stores it; the view follows the current day and
// stores the edited text for the day shown before. The rules are
// CKalTagesTexteWerte's.

#include <cstdint>
#include <functional>

#include <QWidget>

#include "calendar/kaltagestextewerte.h"
#include "document/hdocansicht.h"

class CElementAuswahlDlg;
class CHDoc;
class CVSFlexGrid;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class CKalTagesTexte final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    explicit CKalTagesTexte(QWidget* parent = nullptr);
    ~CKalTagesTexte() override;
    CKalTagesTexte(const CKalTagesTexte&) = delete;
    CKalTagesTexte& operator=(const CKalTagesTexte&) = delete;

    // The current day's texts; the first is edited.
    void OnInitialUpdate();
    // The texts of the day again (empty ones dropped); the first is edited.
    void FuelleListe();
    // The grid row of the edited entry and the addressee controls.
    void ZeigeZeile();
    // The edit left: its text is stored.
    void OnTextVerlassen();
    // The addressee box changed.
    void OnArt();
    // The elements button.
    void OnElemente();
    // A grid row was chosen.
    void OnZeile(int zeile);

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    [[nodiscard]] const CKalTagesTexteWerte& Werte() const { return m_Werte; }
    [[nodiscard]] CVSFlexGrid& Grid() const { return *m_pGrid; }
    [[nodiscard]] QPlainTextEdit& Text() const { return *m_pText; }
    [[nodiscard]] QComboBox& Art() const { return *m_pArt; }
    [[nodiscard]] QPushButton& Elemente() const { return *m_pElemente; }

    // The window's title (set by the window; the view sets it on filling).
    std::function<void(const std::string&)> m_fnTitel;
    // Runs the element selection; the dialog's result (the view sets
    // QDialog::exec, tests their own choice).
    std::function<int(CElementAuswahlDlg&)> m_fnAuswahl;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ControlsFuellen();
    void ZeigeArt();

    CKalTagesTexteWerte m_Werte;
    CHDoc* m_pDoc = nullptr;
    bool m_bSperre = false;  // the controls are being filled
    CVSFlexGrid* m_pGrid = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QLabel* m_pFuer = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QComboBox* m_pArt = nullptr;
    QPushButton* m_pElemente = nullptr;
};
