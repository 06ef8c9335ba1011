#pragma once
// CErfForm: the element input form, the upper pane of a master-data mask
// window. It shows the mask's current element: its short name with a spin
// to step through the elements, long name, text, description, statistics
// code, the four flag check boxes, the time-request indicator, the value
// line, and the property sheet with the kind's pages. Every edit and click
// stores through the mask's fields, the way a grid edit does; the form
// follows the element the grid or another view makes current.

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "document/hdocansicht.h"
#include "input/ui/formelement.h"

class CElementEdit;
class CErfPropSheet;
class CFeldEdit;
class CGrid;
class CHDoc;
class CMaske;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;

class CErfForm final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // The form of the runtime mask above the mask's grid view (both not
    // owned; the grid may be null).
    CErfForm(CMaske& maske, CGrid* grid, QWidget* parent = nullptr);
    ~CErfForm() override;
    CErfForm(const CErfForm&) = delete;
    CErfForm& operator=(const CErfForm&) = delete;

    // Shows the mask's current element (with the sheet's pages).
    void LoadElement();
    // Stores what is still being typed (form and pages).
    void Speichern();
    // The document's update hints: the form shows the current element again.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The sheet; null when the kind or mode has none.
    [[nodiscard]] CErfPropSheet* GetSheet() const { return m_pSheet; }
    // The right to edit elements of the kind (New, Delete, Serial change,
    // Colour).
    [[nodiscard]] bool HatEditRecht() const { return m_bEditRecht; }
    // 12106: the short and long name through the short-name dialog.
    void OnAendern();
    // 18391: collapses the pane to its top line, or restores it.
    void OnHideForm();
    [[nodiscard]] bool IstGezeigt() const { return m_bGezeigt; }
    // 32090: the window fits its grid, then its form, then takes the size
    // it was opened with again; keys held choose (ErfGroessenWahl).
    void OnNormalSize(bool strg, bool alt, bool esc);
    // 32032, 32031, 32033, 32018: the master-data window of subjects,
    // classes, teachers or rooms opens (or comes to the front).
    void OnStammdaten(int befehl);
    // The form's pop-up menu of those commands; the short-name edit shows
    // it on a right click.
    [[nodiscard]] QMenu& ArtenMenue();

protected:
    // The window's size when it was first shown.
    void showEvent(QShowEvent* event) override;
    // The grid's context menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // F1: the help topic of the control with the focus, else the form's.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    [[nodiscard]] CMaske* Maske() const;
    // A flag check box clicked: the field toggles; the form reloads.
    void OnCheck(int id);
    // The element edit stepped or typed to another element: the grid and
    // the form follow.
    void ElementGewechselt();

    CMaske* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CGrid> m_pGrid;
    CHDoc* m_pDoc = nullptr;
    CElementEdit* m_pKurzname = nullptr;
    CFeldEdit* m_pLangname = nullptr;
    CFeldEdit* m_pText = nullptr;
    CFeldEdit* m_pBeschreibung = nullptr;
    CFeldEdit* m_pStatistik = nullptr;
    QCheckBox* m_pZeitwuensche = nullptr;
    QLabel* m_pWertZeile = nullptr;
    QToolButton* m_pVerbergen = nullptr;
    CErfPropSheet* m_pSheet = nullptr;
    QMenu* m_pArtenMenue = nullptr;  // child of the form
    bool m_bEditRecht = true;
    bool m_bGezeigt = true;
    bool m_bLaedt = false;
    QList<int> m_aGespeichert;  // the splitter's sizes while collapsed
    CFormFensterGroesse m_Groesse;  // the sizes of 32090
    std::vector<QPointer<QWidget>> m_aVerborgen;  // hidden while collapsed
};
