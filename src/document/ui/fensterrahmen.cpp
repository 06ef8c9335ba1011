// Child frames bound to their window descriptors.

#include "document/ui/fensterrahmen.h"

#include <QEvent>
#include <QMdiArea>

#include "document/ui/mdichild.h"
#include "document/ui/vorlagenrahmen.h"
#include "document/fenster.h"

namespace {

bool& BleibenOffen()
{
    static bool an = false;
    return an;
}

}  // namespace

void SetRahmenBleibenOffen(bool an) { BleibenOffen() = an; }

CFenster* GetRahmenFenster(const QObject* rahmen)
{
    const auto* kind = qobject_cast<const CHorixMDIChildWnd*>(rahmen);
    return kind != nullptr ? kind->GetFenster() : nullptr;
}

CHorixMDIChildWnd* FindFensterRahmen(const CFenster& fenster, const QMdiArea& bereich)
{
    for (QMdiSubWindow* unter : bereich.subWindowList()) {
        auto* rahmen = qobject_cast<CHorixMDIChildWnd*>(unter);
        if (rahmen != nullptr && GetRahmenFenster(rahmen) == &fenster) return rahmen;
    }
    return nullptr;
}

CHorixMDIChildWnd* FensterRahmenOeffnen(CFenster& fenster, const CHorixDocTemplate& vorlage, CHDoc& doc,
                                        QMdiArea& bereich)
{
    if (CHorixMDIChildWnd* offen = FindFensterRahmen(fenster, bereich)) {
        // An open window takes the placement an arrangement gave its
        // descriptor.
        const QRect platz(fenster.m_nX, fenster.m_nY, fenster.m_nBreite, fenster.m_nHoehe);
        if (offen->isMinimized()) offen->showNormal();
        if (platz.isValid() && !offen->isMaximized()) offen->setGeometry(platz);
        bereich.setActiveSubWindow(offen);
        fenster.m_nFlags |= CFenster::kOffen;
        return offen;
    }
    CHorixMDIChildWnd* rahmen = CreateNewFrame(vorlage, doc, bereich);
    rahmen->PreCreateWindow(&fenster);
    rahmen->RestoreMinimized();
    new CFensterBindung(fenster, *rahmen);  // owned by the frame
    fenster.m_nFlags |= CFenster::kOffen;
    bereich.setActiveSubWindow(rahmen);
    return rahmen;
}

CFensterBindung::CFensterBindung(CFenster& fenster, CHorixMDIChildWnd& rahmen)
    : QObject(&rahmen), m_Fenster(fenster), m_Rahmen(rahmen)
{
    rahmen.installEventFilter(this);
    rahmen.SaveFensterPos();
}

bool CFensterBindung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &m_Rahmen) {
        switch (ereignis->type()) {
        case QEvent::Show:
            m_Fenster.m_nFlags |= CFenster::kOffen;
            break;
        case QEvent::Hide:
            if (m_Rahmen.isMinimized()) break;
            if (BleibenOffen()) {
                m_Fenster.m_nFlags |= CFenster::kOffen;
            } else {
                m_Fenster.ClearOpen();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
