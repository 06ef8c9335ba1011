#pragma once
// CUnterrForm: the lesson form above the lesson grid of a lesson window. It
// shows the window's element (short name with a spin to step through the
// elements, long name, its weekly hours or value units) and the current
// lesson (number, description, the ignore mark, whether it has time
// requests) with the element sheet's lesson pages, steps through the
// lessons of the list, and collapses to a small strip (18131). In date
// mode it carries the reference date of the list (12436 with its spin);
// it fits the window's panes step by step (32090) and gives its room to
// the grid while a lesson comparison runs (32088).

#include <memory>

#include <QList>
#include <QSize>
#include <QPointer>
#include <QWidget>

#include "document/hdocansicht.h"

class CDatumEdit;
class CElementCombo;
class CElement;
class CElementEdit;
class CErfPropSheet;
class CFeldEdit;
class CGrid;
class CHDoc;
class CMaskeUnt;
class QCheckBox;
class CSpinButtonEx;
class QLabel;
class QSplitter;
class QToolButton;

class CUnterrForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // The form of the lesson mask above its grid view (both not owned).
    CUnterrForm(CMaskeUnt& maske, CGrid* grid, QWidget* parent = nullptr);
    ~CUnterrForm() override;
    CUnterrForm(const CUnterrForm&) = delete;
    CUnterrForm& operator=(const CUnterrForm&) = delete;

    // The controls from the mask (nothing once the mask is gone).
    void UpdateFelder();
    // The element's weekly hours or value units in 12026.
    void ShowSumme();
    // Stores what is still being typed.
    void Speichern();
    // 18131: hides the form to a strip of 16 pixels, or shows it again
    // at the height it had.
    void OnHideForm();
    [[nodiscard]] bool IstGezeigt() const { return m_bGezeigt; }
    // The spin 12136: the next (positive), previous (negative) lesson of
    // the list; 0 the next or else the previous. False when there is none.
    bool Schritt(int schritt);
    // The right to change lessons, taken when the form is made.
    [[nodiscard]] bool DarfAendern() const { return m_bDarfAendern; }
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // 32090: one step of the normal-form cycle (mode 0 the next step, 1
    // restore, 2 fit the grid, 3 fit the form, 4 fit the coupling lines).
    void Normalform(int modus);
    [[nodiscard]] int GetNormalformSchritt() const { return m_nNormalSchritt; }
    // 32088: starts the lesson comparison (the form pane collapses) or ends
    // it (the pane gets its height back).
    void OnUnterrichtsvergleich();
    [[nodiscard]] bool IstVergleich() const { return m_bVergleich; }
    // The form pane's own height again while it is hidden or collapsed by a
    // comparison, so that a closing window stores its normal layout.
    void RestoreFormPane();
    // The reference date typed or stepped in 12436 becomes the list's.
    void DatumUebernehmen();
    // The element box of the window's toolbar (not owned): filled with the
    // window's kind, it follows the window's element, and an element picked
    // in it becomes the window's (a query view shows "Abfrage-Ansicht.").
    void SetElementBox(CElementCombo* box);
    void ElementGewaehlt(CElement* element);

    [[nodiscard]] CErfPropSheet* GetSheet() const { return m_pSheet; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    [[nodiscard]] CMaskeUnt* Maske() const;
    [[nodiscard]] QSplitter* Teiler() const;
    void GroessenMerken();
    void VergleichAufklappen();

    CMaskeUnt* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CGrid> m_pGrid;
    CHDoc* m_pDoc = nullptr;
    CElementEdit* m_pElement = nullptr;
    QLabel* m_pLangname = nullptr;
    CFeldEdit* m_pNummer = nullptr;
    CFeldEdit* m_pBeschreibung = nullptr;
    QLabel* m_pSumme = nullptr;
    QLabel* m_pIgnore = nullptr;
    QCheckBox* m_pZeitwuensche = nullptr;
    CDatumEdit* m_pDatum = nullptr;
    CSpinButtonEx* m_pDatumSpin = nullptr;
    QPointer<CElementCombo> m_pElementBox;
    QToolButton* m_pVerbergen = nullptr;
    CErfPropSheet* m_pSheet = nullptr;
    bool m_bDarfAendern = true;
    bool m_bGezeigt = true;
    bool m_bLaedt = false;
    QList<int> m_aGespeichert;  // the splitter's sizes while hidden
    bool m_bVergleich = false;
    QList<int> m_aVglGroessen;  // the splitter's sizes while comparing
    // The normal-form cycle: the next step, and the frame's size and the
    // splitter's sizes it restores (taken when shown first and after the
    // panes were moved by hand).
    int m_nNormalSchritt = 1;
    bool m_bLayoutFest = true;
    QSize m_Anfang;
    QList<int> m_aAnfang;
};
