#include "input/ui/formelement.h"

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>

#include "base/progmodus.h"
#include "grid/gridkern.h"
#include "grid/ui/vsflexgrid.h"
#include "input/erfregeln.h"
#include "input/ui/formmass.h"
#include "views/maske.h"
#include "views/ui/elementedit.h"
#include "views/ui/feldedit.h"

CElement* FormElementZeigen(CMaske& maske, CElementEdit& kurzname, std::initializer_list<CFeldEdit*> edits)
{
    CElement* element = maske.m_pAktElement;
    if (element == nullptr) return nullptr;
    maske.LoadFeldWerte(element, 0);
    // A name being typed stays; the edit follows the typed name itself.
    if (!(kurzname.hasFocus() && kurzname.isModified())) {
        kurzname.SetElement(element);
        kurzname.ShowValue(0);
    }
    for (CFeldEdit* edit : edits) {
        if (edit != nullptr && !(edit->hasFocus() && edit->isModified())) edit->ShowValue();
    }
    return element;
}

void FormZeileFolgen(CMaske& maske)
{
    CGridKern* gitter = maske.GetGrid();
    if (gitter == nullptr || maske.m_pAktElement == nullptr) return;
    const int zeile = maske.FindZeile(maske.m_pAktElement);
    if (zeile > 0 && zeile != gitter->GetRow()) gitter->SetRow(zeile);
}


void CFormFensterGroesse::Merken(const QWidget& form)
{
    const QMdiSubWindow* rahmen = ErfRahmen(form);
    const auto* splitter = qobject_cast<const QSplitter*>(form.parentWidget());
    if (m_bGeschritten || rahmen == nullptr || splitter == nullptr) return;
    m_Anfang = rahmen->size();
    m_aAnfang = splitter->sizes();
}

void CFormFensterGroesse::Naechste(QWidget& form, const CMaske* maske, const QWidget* gitterSicht, QSize formGroesse,
                                   bool strg, bool alt, bool esc)
{
    QMdiSubWindow* rahmen = ErfRahmen(form);
    auto* splitter = qobject_cast<QSplitter*>(form.parentWidget());
    if (rahmen == nullptr || splitter == nullptr || splitter->count() < 2) return;
    Merken(form);
    m_bGeschritten = true;
    const int modus = ErfGroessenWahl(m_nNaechste, strg, alt, esc, CProgModus::IsLightModus());
    m_nNaechste = ErfGroesseDanach(modus);
    // The window stays within the room of the windows' area.
    QSize grenze = rahmen->mdiArea() != nullptr ? rahmen->mdiArea()->viewport()->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    grenze -= QSize(rahmen->x(), rahmen->y());
    const auto begrenzt = [&grenze](QSize groesse) { return groesse.boundedTo(grenze).expandedTo(QSize(100, 100)); };
    QWidget* unten = splitter->widget(1);
    if (modus == 1) {
        const CGridKern* gitter = maske != nullptr ? maske->GetGrid() : nullptr;
        if (gitter == nullptr || gitterSicht == nullptr) return;
        // The grid widget's frame lines around the cells.
        QSize mehr = GridInhalt(*gitter) + QSize(4, 4) - gitterSicht->size();
        // The grid pane keeps the room it needs at least; the form its own.
        mehr.setHeight(std::max(mehr.height(), unten->minimumSizeHint().height() - unten->height()));
        const int oben = splitter->sizes().value(0);
        rahmen->resize(begrenzt(rahmen->size() + mehr));
        const int gesamt = splitter->sizes().value(0) + splitter->sizes().value(1);
        splitter->setSizes({oben, std::max(0, gesamt - oben)});
    } else if (modus == 2) {
        // The form's own size; the grid keeps its height below it.
        const int oben = splitter->sizes().value(0);
        rahmen->resize(begrenzt(rahmen->size() + QSize(formGroesse.width() - form.width(), formGroesse.height() - oben)));
        const int gesamt = splitter->sizes().value(0) + splitter->sizes().value(1);
        splitter->setSizes({formGroesse.height(), std::max(unten->minimumSizeHint().height(), gesamt - formGroesse.height())});
    } else if (m_Anfang.isValid()) {
        rahmen->resize(m_Anfang);
        if (!m_aAnfang.isEmpty()) splitter->setSizes(m_aAnfang);
    }
}
