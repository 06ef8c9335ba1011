#pragma once
// CKalenderForm: the upper pane of the calendar window. It shows the
// current day of the substitution planning (date, calendar week, week type,
// marks, free periods, reason, note, the first day text) and stores what the
// user changes into the day; the date field and the week arrows change the
// current day, the button opens the day texts. The values and their rules
// are CKalenderFormWerte's.

#include <cstdint>
#include <functional>

#include <QWidget>

#include "calendar/kalenderformwerte.h"
#include "document/hdocansicht.h"

class CDatumEdit;
class CElementCombo;
class CHDoc;
class CKalenderGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class CKalenderForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    explicit CKalenderForm(QWidget* parent = nullptr);
    ~CKalenderForm() override;
    CKalenderForm(const CKalenderForm&) = delete;
    CKalenderForm& operator=(const CKalenderForm&) = delete;

    // The grid of the same window.
    void SetGrid(CKalenderGrid* grid) { m_pGrid = grid; }
    // Control texts, the reasons, the day's marks from the school year; the
    // controls show the current day.
    void OnInitialUpdate();
    // The window became active: the marks from the school year again, the
    // grid shows the current week.
    void OnActivateView();
    // The controls show the current day.
    void Fuellen();
    // The controls into the day; false when nothing was stored.
    bool Lesen();

    void OnFeiertag();
    void OnUnterrichtsfrei();
    void OnGrund();
    void OnTagestexte();
    void OnDatum();
    // One week forward (1) or back (-1).
    void OnWoche(int schritt);

    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    [[nodiscard]] const CKalenderFormWerte& Werte() const { return m_Werte; }
    [[nodiscard]] QCheckBox& Feiertag() const { return *m_pFeiertag; }
    [[nodiscard]] QCheckBox& Unterrichtsfrei() const { return *m_pUnterrichtsfrei; }
    [[nodiscard]] QLineEdit& FreieStunden() const { return *m_pFreieStunden; }
    [[nodiscard]] QLineEdit& Notiz() const { return *m_pNotiz; }
    [[nodiscard]] QLineEdit& Woche() const { return *m_pWoche; }
    [[nodiscard]] CDatumEdit& Datum() const { return *m_pDatum; }
    [[nodiscard]] CElementCombo& Grund() const { return *m_pGrund; }
    [[nodiscard]] QLabel& GrundText() const { return *m_pGrundText; }
    [[nodiscard]] QPushButton& TagesTexte() const { return *m_pTagesTexte; }
    [[nodiscard]] QLabel& ErsterText() const { return *m_pErsterText; }
    [[nodiscard]] QLabel& TagesTitel() const { return *m_pTitel; }

    // The window comes to the top and is restored (set by the window).
    std::function<void()> m_fnNachVorn;
    // The window's own handling of a view update.
    std::function<void(std::uint32_t)> m_fnLayoutHint;
    // The day's reason changed: the substitution planning recounts its
    // free-day marks (set by the window).
    std::function<void()> m_fnGrundGeaendert;
    // Opens the day-texts window, or brings it to the top (set by the window).
    std::function<void()> m_fnTagestexte;

private:
    void Markierung(int textZeile);

    CKalenderFormWerte m_Werte;
    CKalenderGrid* m_pGrid = nullptr;
    CHDoc* m_pDoc = nullptr;
    bool m_bSperre = false;  // the controls are being filled
    QLabel* m_pTitel = nullptr;
    QLabel* m_pWocheText = nullptr;
    QLineEdit* m_pWoche = nullptr;
    QToolButton* m_pWocheVor = nullptr;
    QToolButton* m_pWocheZurueck = nullptr;
    QLabel* m_pWochenTyp = nullptr;
    CDatumEdit* m_pDatum = nullptr;
    QCheckBox* m_pUnterrichtsfrei = nullptr;
    QCheckBox* m_pFeiertag = nullptr;
    QLabel* m_pFreieStundenText = nullptr;
    QLineEdit* m_pFreieStunden = nullptr;
    QLabel* m_pGrundText = nullptr;
    CElementCombo* m_pGrund = nullptr;
    QLabel* m_pNotizText = nullptr;
    QLineEdit* m_pNotiz = nullptr;
    QPushButton* m_pTagesTexte = nullptr;
    QLabel* m_pErsterText = nullptr;
};
