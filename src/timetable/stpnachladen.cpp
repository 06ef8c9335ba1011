#include "timetable/stpnachladen.h"

#include <memory>

#include "base/programm.h"
#include "model/daten.h"
#include "timetable/stdformate.h"
#include "timetable/stpoeffnen.h"

namespace {

// The timetables' share of loading a file, while registered, and the
// services it stands in front of.
struct CStpAnmeldung {
    std::shared_ptr<CStpNachLaden> nachLaden;
    INachLadenDienste* vorher = nullptr;
};
struct CStpAnmeldungHaken {
    using Typ = CStpAnmeldung;
};

}  // namespace

void CStpNachLaden::StandardFormateAnlegen()
{
    Weiter().StandardFormateAnlegen();
    TheDaten().CreateStdFormate();
    SwitchStandardFormats(stpoeffnen::kNachLesen);
}

void CStpNachLaden::FormatNutzungenSetzen()
{
    Weiter().FormatNutzungenSetzen();
    ::FormatNutzungenSetzen();
}

void StpDiensteAnmelden()
{
    CStpAnmeldung& anmeldung = TheDienste().Wert<CStpAnmeldungHaken>();
    if (anmeldung.nachLaden) return;
    anmeldung.nachLaden = std::make_shared<CStpNachLaden>(NachLadenDienste());
    anmeldung.vorher = SetNachLadenDienste(anmeldung.nachLaden.get());
}

void StpDiensteAbmelden()
{
    CStpAnmeldung& anmeldung = TheDienste().Wert<CStpAnmeldungHaken>();
    if (!anmeldung.nachLaden) return;
    SetNachLadenDienste(anmeldung.vorher);
    anmeldung = {};
}
