#include "substitution/ui/vtrbefehle.h"

#include <QApplication>

#include "document/befehlsfreigabe.h"
#include "document/befehlsweg.h"
#include "document/hdocumgebung.h"
#include "document/ui/hauptfenster.h"
#include "planning/minutstp.h"
#include "substitution/substitutionbefehle.h"
#include "substitution/ui/vtrstatistikdlg.h"
#include "views/mask0.h"
#include "views/maskeoeffnen.h"
#include "views/maskeoeffnen_vtr.h"

namespace {


// The toolbar's switch: nothing while the period dialog or a switch runs,
// while the document is read or written, or in the Info display.
void VertretungUmschalten(IHauptfenster& haupt)
{
    const SBefehlsLage lage = haupt.BefehlsLage();
    if (lage.periodenWechsel || lage.liestOderSchreibt || HDocUmgebung().IsInfoModus()) return;
    QApplication::processEvents();
    if (haupt.BefehlsLage().vertretungsModus) {
        MaskeOeffnen(' ', befehl::kVtrBeenden);
    } else {
        haupt.OnBefehl(befehl::kVtrBeginn);
    }
}

}  // namespace

void VertretungsBefehleRegistrieren(CBefehlsWeg& weg)
{
    // Beginning leaves the minute timetable first.
    weg.Registrieren(befehl::kVtrBeginn, [](int) {
        TheMinutStp().MinutenModusAus();
        MaskeOeffnen(' ', befehl::kVtrBeginn);
    });
    for (const int id :
         {befehl::kVtrBeenden, befehl::kAbsenzen, befehl::kVertretungen, befehl::kVeranstaltungen, befehl::kVtrAnsichten}) {
        weg.Registrieren(id, [id](int) { MaskeOeffnen(' ', static_cast<std::uint32_t>(id)); });
    }
    weg.Registrieren(befehl::kVtrSchalter, [](int) {
        if (IHauptfenster* haupt = Hauptfenster()) VertretungUmschalten(*haupt);
    });
    weg.Registrieren(befehl::kLehrerReduktion, [](int) { MaskeOeffnen('C', masktyp::kLR); });
    for (const int befehl : {befehl::kVtrStatistik, befehl::kVtrStatistikKnopf})
        weg.Registrieren(befehl, [](int) {
            if (QWidget* eigner = DialogEigner()) VtrStatistikOeffnen(eigner);
        });
}
