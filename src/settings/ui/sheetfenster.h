#pragma once
// Opening a single window whose view holds a settings sheet (the time grid,
// the school data): the default size, the view's close and busy hooks, the
// sheet made at the first initial update and the frame tall enough for the
// sheet's buttons.

#include <cstdint>

#include <QMdiSubWindow>

#include "document/ui/einzelfenster.h"
#include "document/ui/mdichild.h"
#include "document/fenster_statisch.h"

template <class Form>
void SheetFensterOeffnen(CStatischesFenster& fenster, CEinzelVorlage& vorlage, int breite, int hoehe,
                         std::uint8_t beschaeftigt)
{
    if (fenster.m_nBreite <= 0 || fenster.m_nHoehe <= 0) {
        fenster.m_nBreite = breite;
        fenster.m_nHoehe = hoehe;
    }
    const SEinzelFenster offen = EinzelFensterOeffnen(fenster, vorlage);
    if (offen.rahmen == nullptr) return;
    auto* rahmen = offen.rahmen;
    if (auto* form = rahmen->findChild<Form*>(); form != nullptr && form->Sheet() == nullptr) {
        form->m_fnSchliessen = [rahmen] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(rahmen->parentWidget())) {
                sub->close();
            } else {
                rahmen->close();
            }
        };
        form->m_fnBeschaeftigt = [rahmen, beschaeftigt](bool an) {
            const std::uint8_t flags = rahmen->GetFlags();
            rahmen->SetFlags(static_cast<std::uint8_t>(an ? flags | beschaeftigt : flags & ~beschaeftigt));
            if (!an) rahmen->raise();
        };
        form->OnInitialUpdate();
        const QSize noetig = form->sizeHint();
        if (rahmen->height() < noetig.height() + 5) rahmen->resize(rahmen->width(), noetig.height() + 5);
        // Once the frame has laid the sheet out it grows to what its own
        // layout needs (title bar and border included).
        QMetaObject::invokeMethod(
            rahmen,
            [rahmen] {
                const int hoch = rahmen->minimumSizeHint().height();
                if (rahmen->height() < hoch) rahmen->resize(rahmen->width(), hoch);
            },
            Qt::QueuedConnection);
    }
    rahmen->raise();
}
