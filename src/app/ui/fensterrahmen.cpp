// Child frames bound to their window descriptors.

#include "app/ui/fensterrahmen.h"

#include <QEvent>
#include <QMdiArea>

#include "app/ui/mdichild.h"
#include "app/ui/vorlagenrahmen.h"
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
    if (rahmen == nullptr) return nullptr;
    const auto* bindung = rahmen->findChild<CFensterBindung*>(QString(), Qt::FindDirectChildrenOnly);
    return bindung != nullptr ? &bindung->GetFenster() : nullptr;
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
    // A descriptor that never had a size leaves the frame to the area's
    // choice.
    CFensterErzeugung erzeugung{true};
    const bool hatGroesse = fenster.m_nBreite > 0 && fenster.m_nHoehe > 0;
    CFenster::SetCreateStruct(&fenster, erzeugung);
    CHorixMDIChildWnd* rahmen = CreateNewFrame(vorlage, doc, bereich);
    if (hatGroesse) rahmen->setGeometry(erzeugung.x, erzeugung.y, erzeugung.cx, erzeugung.cy);
    if ((fenster.m_nFlags & CFenster::kMinimiert) != 0) rahmen->showMinimized();
    new CFensterBindung(fenster, *rahmen);  // owned by the frame
    fenster.m_nFlags |= CFenster::kOffen;
    bereich.setActiveSubWindow(rahmen);
    return rahmen;
}

CFensterBindung::CFensterBindung(CFenster& fenster, CHorixMDIChildWnd& rahmen)
    : QObject(&rahmen), m_Fenster(fenster), m_Rahmen(rahmen)
{
    rahmen.installEventFilter(this);
    Speichern();
}

bool CFensterBindung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == &m_Rahmen) {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            Speichern();
            break;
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

void CFensterBindung::Speichern()
{
    if (m_Rahmen.isMinimized()) {
        m_Fenster.m_nFlags |= CFenster::kMinimiert;
        m_Fenster.m_nMinX = m_Rahmen.x();
        m_Fenster.m_nMinY = m_Rahmen.y();
        return;
    }
    m_Fenster.m_nFlags = static_cast<std::uint8_t>(m_Fenster.m_nFlags & ~CFenster::kMinimiert);
    if (m_Rahmen.isMaximized()) return;
    const QRect normal = m_Rahmen.geometry();
    m_Fenster.m_nX = normal.x();
    m_Fenster.m_nY = normal.y();
    m_Fenster.m_nBreite = normal.width();
    m_Fenster.m_nHoehe = normal.height();
}
