#include "app/ui/vtrbefehle.h"

#include <QApplication>

#include "document/befehlsfreigabe.h"
#include "document/befehlsweg.h"
#include "app/ui/mainframe.h"
#include "planning/minutstp.h"
#include "substitution/ui/vtrstatistikdlg.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"
#include "views/maskeoeffnen_vtr.h"

namespace {

constexpr int kVtrSchalter = 30113;        // the toolbar's switch into and out of substitution planning
constexpr int kLehrerReduktion = 30253;
constexpr int kVtrStatistik = 30165;
constexpr int kVtrStatistikKnopf = 35302;  // the same on a toolbar

// The toolbar's switch: nothing while the period dialog or a switch runs,
// while the document is read or written, or in the Info display.
void VertretungUmschalten(CMainFrame& rahmen)
{
    const SBefehlsLage lage = rahmen.BefehlsLage();
    if (lage.periodenWechsel || lage.liestOderSchreibt || rahmen.InfoModus()) return;
    QApplication::processEvents();
    if (rahmen.BefehlsLage().vertretungsModus) {
        MaskeOeffnen(' ', kBefehlVtrBeenden);
    } else {
        rahmen.OnBefehl(static_cast<int>(kBefehlVtrBeginn));
    }
}

}  // namespace

void VertretungsBefehleRegistrieren(CBefehlsWeg& weg, CMainFrame* (*rahmen)())
{
    // Beginning leaves the minute timetable first.
    weg.Registrieren(static_cast<int>(kBefehlVtrBeginn), [](int) {
        TheMinutStp().MinutenModusAus();
        MaskeOeffnen(' ', kBefehlVtrBeginn);
    });
    for (const std::uint32_t befehl :
         {kBefehlVtrBeenden, kBefehlAbsenzen, kBefehlVertretungen, kBefehlVeranstaltungen, kBefehlVtrUebersicht}) {
        weg.Registrieren(static_cast<int>(befehl), [befehl](int) { MaskeOeffnen(' ', befehl); });
    }
    weg.Registrieren(kVtrSchalter, [rahmen](int) {
        if (CMainFrame* haupt = rahmen()) VertretungUmschalten(*haupt);
    });
    weg.Registrieren(kLehrerReduktion, [](int) { MaskeOeffnen('C', masktyp::kLR); });
    for (const int befehl : {kVtrStatistik, kVtrStatistikKnopf})
        weg.Registrieren(befehl, [rahmen](int) {
            if (CMainFrame* haupt = rahmen()) VtrStatistikOeffnen(haupt);
        });
}
