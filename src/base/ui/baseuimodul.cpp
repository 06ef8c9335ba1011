#include "base/ui/baseuimodul.h"

#include <QGuiApplication>

#include "base/ui/listdialog.h"
#include "base/ui/nachfragedlg.h"
#include "base/ui/schriftdialog.h"
#include "base/wartezeiger.h"

namespace {

// Core work on the interface thread shows the wait pointer.
void WarteZeigerZeigen(bool an)
{
    if (an) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace

void CBaseUiModul::Anmelden(CDienstRegister& /*dienste*/)
{
    SchriftDiensteAnmelden(m_Hauptfenster, m_fnSchriftGewaehlt);
    CNachfrageDlg::Anmelden(&m_Hauptfenster);
    ListDialogPumpeAnmelden();
    SetWarteZeigerFn(&WarteZeigerZeigen);
}

// The list dialog's pump lives outside the register.
void CBaseUiModul::Abmelden() { ListDialogPumpeAbmelden(); }
