// The settings command of the planning grid view.

#include <QDialog>

#include "planning/minutstp.h"
#include "planning/pdlg.h"
#include "planning/pdlgeinstellwerte.h"
#include "planning/ui/pdlgeinstelldlg.h"
#include "planning/ui/pdlgflex.h"

void CPDlgFlex::OpenEinstellungen()
{
    CPDlgFenster& fenster = m_Grid.GetFenster();
    const bool minuten = CMinutStp::IstMinutenModus();
    CPDlgEinstellWerte werte = PDlgEinstellWerteAus(fenster, minuten);
    CPDlgEinstellDlg::Lage lage;
    lage.bDialog = m_Grid.IstDialogArt();
    lage.bMinuten = minuten;
    lage.bBandDa = m_Grid.GetAktBand() != nullptr;
    lage.bMaximiert = window()->isMaximized();
    lage.nGanzVon = 1;
    lage.nGanzBis = PDlgPeriodenProTag();
    ChangeGridState(kEreignisseAus | kZeichnenAus);
    CPDlgEinstellDlg dialog(werte, fenster.m_Schrift, lage, this);
    dialog.m_fnSchriftAngewandt = [this] {
        SetupGrid();
        m_Grid.Refresh();
    };
    if (dialog.exec() == QDialog::Accepted) {
        PDlgEinstellWerteNach(werte, fenster, minuten);
        fenster.SaveSettings();
        // The own time grid is copied from the school's and cut to the range.
        m_Grid.BuildSlots();
        ChangeGridState(kEreignisseAus | kZeichnenAus);
        SetupGrid();
        m_Grid.Refresh();
        ChangeGridState(kEreignisseZurueck | kZeichnenZurueck);
    }
    ChangeGridState(kEreignisseZurueck | kZeichnenZurueck);
}
