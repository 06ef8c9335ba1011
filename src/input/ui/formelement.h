#pragma once
// What the forms above a master-data grid share: showing the mask's current
// element in the short-name edit and the field edits, the grid's row
// following the element the short-name edit stepped to, and the window
// sizes of command 32090.

#include <initializer_list>

#include <QList>
#include <QSize>

class CElement;
class CElementEdit;
class CFeldEdit;
class CMaske;
class QWidget;

// Loads the mask's current element into its fields; the short-name edit
// and the edits (null ones skipped) show it unless the user is typing in
// them. The element shown; null when the mask has none.
CElement* FormElementZeigen(CMaske& maske, CElementEdit& kurzname, std::initializer_list<CFeldEdit*> edits);
// The grid's current row becomes the row of the mask's current element.
void FormZeileFolgen(CMaske& maske);

// The window sizes of command 32090 for a form in the upper pane of a mask
// window: the window fits its grid, then its form, then takes the size it
// was opened with again; keys held choose (ErfGroessenWahl).
class CFormFensterGroesse {
public:
    // The window's and the panes' sizes as the planner first sees them:
    // when the form shows, and again once the frame has grown to its
    // content, up to the first step.
    void Merken(const QWidget& form);
    // The next size. `gitter` is the grid's widget, `formGroesse` the
    // form's own size.
    void Naechste(QWidget& form, const CMaske* maske, const QWidget* gitter, QSize formGroesse, bool strg, bool alt,
                  bool esc);

private:
    int m_nNaechste = 1;  // the size taken next
    QSize m_Anfang;       // the frame's size when first shown
    QList<int> m_aAnfang;  // the splitter's sizes then
    bool m_bGeschritten = false;  // a size was taken: the start stays
};
