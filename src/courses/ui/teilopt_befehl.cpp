#include "courses/ui/teilopt_befehl.h"

#include <QDialog>

#include "courses/coursesbefehle.h"
#include "courses/teilopt_ablauf.h"
#include "courses/ui/teilopt_dlg.h"
#include "courses/ui/teilopt_rahmen.h"
#include "document/befehlsweg.h"
#include "document/teilopt_fenster.h"
#include "document/ui/hauptfenster.h"
#include "model/kursplanung.h"
#include "model/untdatenbank.h"

namespace {


// The dialog, and on its OK the window; the window shows the dialog again
// when it closes by OK or Cancel.
void TeilOptAblauf(CFensterTeilOpt& fenster, bool wiederOffen, QWidget& eigner)
{
    if (!TeilOptDialogZeigen(fenster, wiederOffen, eigner)) return;
    TeilOptRahmenOeffnen(fenster, [&fenster, &eigner](bool wieder) { TeilOptAblauf(fenster, wieder, eigner); });
}

}  // namespace

bool TeilOptDialogZeigen(CFensterTeilOpt& fenster, bool wiederOffen, QWidget& eigner)
{
    for (bool wieder = wiederOffen;; wieder = false) {
        if (!TeilOptVorDialog(fenster, wieder)) {
            CDbTabUser::ResetRecht();
            return false;
        }
        CTeilOptPlanungsMeldungen meldungen;
        CTeilOptDlg dlg(fenster, TheKursPlanung(), meldungen, &eigner);
        const int ergebnis = dlg.exec();
        if (dlg.Stop()) continue;
        return ergebnis == QDialog::Accepted && !fenster.m_bMeldungen;
    }
}

void TeilOptBefehlRegistrieren(CBefehlsWeg& weg)
{
    // The command's row has the command path test right 251 first.
    weg.Registrieren(befehl::kTeilOptBefehl, [](int) {
        QWidget* eigner = DialogEigner();
        if (eigner == nullptr) return;
        CFensterTeilOpt& fenster = TheTeilOptFenster();
        const int jahrgang = TheKursPlanung().GetJahrgang();
        if (jahrgang > 0) fenster.m_nJahrgang = jahrgang;
        fenster.m_bWiederOffen = false;
        if (CChildFrameTeilOpt::Offen() != nullptr) {
            TeilOptRahmenOeffnen(fenster, {});
            return;
        }
        TeilOptAblauf(fenster, false, *eigner);
    });
}
