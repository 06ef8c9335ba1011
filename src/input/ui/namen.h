#pragma once
// CNamen: the names form, the upper pane of the master-data windows of the
// kinds that have little more than a name: descriptions (=), reduction
// reasons (E), corridors (H), departments (M) and absence reasons (W). It
// shows the mask's current element: short name with a spin, long name, the
// buttons to change or delete it; for absence reasons the four counting
// flags, for descriptions the statistics code. Edits and clicks store
// through the mask's fields; the form follows the element of its kind that
// another view makes current.

#include <cstdint>
#include <functional>
#include <memory>

#include <QList>
#include <QPointer>
#include <QWidget>

#include "document/hdocansicht.h"
#include "input/ui/formelement.h"

class CElementEdit;
class CFeldEdit;
class CGrid;
class CHDoc;
class CMaske;
class QCheckBox;
class QToolButton;

class CNamen final : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // The kinds that have the names form.
    [[nodiscard]] static bool HatNamenForm(char art);

    CNamen(CMaske& maske, CGrid* grid, QWidget* parent = nullptr);
    ~CNamen() override;
    CNamen(const CNamen&) = delete;
    CNamen& operator=(const CNamen&) = delete;

    // Shows the mask's current element.
    void LoadElement();
    // Stores what is still being typed.
    void Speichern();
    // The current element of the mask's kind made current elsewhere is shown.
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;

    // The right to edit elements of the kind (New, Delete, Serial change).
    [[nodiscard]] bool HatEditRecht() const { return m_bEditRecht; }
    // 12106: the short and long name through the short-name dialog.
    void OnAendern();
    // 12107: the current element is deleted.
    void OnLoeschen();
    // 12462, 12407, 13103, 13182: a flag of an absence reason clicked.
    void OnCheck(int id);
    // 18391: collapses the pane to the button, or restores it.
    void OnHideForm();
    [[nodiscard]] bool IstGezeigt() const { return m_bGezeigt; }
    // When the window closes: a collapsed pane gives the splitter its
    // saved sizes back, so that the window keeps them; a shown one nothing.
    void RestoreSplitter();
    // 32090: the window fits its grid, then the form (at least 580 by
    // 100), then takes the size it was opened with again; keys held choose.
    void OnNormalSize(bool strg, bool alt, bool esc);
    // The default help topic of the kind (0 for none).
    [[nodiscard]] int HilfeThema() const;

    // The frame's handling of layout hints; the form hands on the hints
    // that made it follow another element.
    std::function<void(std::uint32_t)> m_fnLayoutHinweis;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    // The window's size when it was first shown.
    void showEvent(QShowEvent* ereignis) override;

private:
    [[nodiscard]] CMaske* Maske() const;
    void ElementGewechselt();

    CMaske* m_pMaske;
    std::weak_ptr<const int> m_pLebt;
    QPointer<CGrid> m_pGrid;
    CHDoc* m_pDoc = nullptr;
    CElementEdit* m_pKurzname = nullptr;
    CFeldEdit* m_pLangname = nullptr;
    CFeldEdit* m_pStatistik = nullptr;  // descriptions only
    QToolButton* m_pVerbergen = nullptr;
    bool m_bEditRecht = true;
    bool m_bGezeigt = true;
    bool m_bLaedt = false;
    QList<int> m_aGespeichert;  // the splitter's sizes while collapsed
    CFormFensterGroesse m_Groesse;  // the sizes of 32090
};
