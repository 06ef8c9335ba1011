#include "app/ui/teilopt_befehl.h"

#include <QDialog>

#include "app/befehlsweg.h"
#include "app/ui/mainframe.h"
#include "courses/teilopt_ablauf.h"
#include "courses/ui/teilopt_dlg.h"
#include "document/teilopt_fenster.h"
#include "model/kursplanung.h"
#include "model/untdatenbank.h"
#include "planning/meldungen.h"

namespace {

constexpr int kTeilOptBefehl = 30120;

// The preparation reports into the planning's message list.
class CTeilOptPlanungsMeldungen final : public ITeilOptMeldungen {
public:
    void Clear(int ueberschrift) override { TheMeldungen().Clear(ueberschrift); }
    void Add(std::string_view text, int flags) override { TheMeldungen().Add(text, flags); }
    int Show(int modus) override { return TheMeldungen().Show(modus); }
};

}  // namespace

bool TeilOptDialogZeigen(CFensterTeilOpt& fenster, bool wiederOffen, CMainFrame& rahmen)
{
    for (bool wieder = wiederOffen;; wieder = false) {
        if (!TeilOptVorDialog(fenster, wieder)) {
            CDbTabUser::ResetRecht();
            return false;
        }
        CTeilOptPlanungsMeldungen meldungen;
        CTeilOptDlg dlg(fenster, TheKursPlanung(), meldungen, &rahmen);
        const int ergebnis = dlg.exec();
        if (dlg.Stop()) continue;
        // Gap: the window of the search opens here once the search is built.
        return ergebnis == QDialog::Accepted && !fenster.m_bMeldungen;
    }
}

void TeilOptBefehlRegistrieren(CBefehlsWeg& weg, CMainFrame& rahmen)
{
    // The command's row has the command path test right 251 first.
    weg.Registrieren(kTeilOptBefehl, [&rahmen](int) {
        CFensterTeilOpt& fenster = TheTeilOptFenster();
        const int jahrgang = TheKursPlanung().GetJahrgang();
        if (jahrgang > 0) fenster.m_nJahrgang = jahrgang;
        fenster.m_bWiederOffen = false;
        TeilOptDialogZeigen(fenster, false, rahmen);
    });
}
