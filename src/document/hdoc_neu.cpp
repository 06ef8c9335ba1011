// A new school: the model's defaults, the set-up wizard and the Light-mode
// question.

#include <string>

#include "base/nachfrage.h"
#include "base/winstil.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "document/neuesdokument.h"
#include "model/daten.h"
#include "model/untdatenbank.h"

namespace {

// The question and the lines of its extra text.
constexpr int kLightFrage = 10244;
constexpr int kLightMenue = 10245;

std::string LightMenueText()
{
    return LinguaText(kLightMenue, 1) + "\n\t" + LinguaText(kLightMenue, 2) + "\n\t" + LinguaText(kLightMenue, 3) +
           "\n\n" + LinguaText(kLightMenue, 4);
}

// Asks whether to work in Light mode; a changed mode installs the main
// menu again.
void LightModusFragen()
{
    CNachfrage frage(MB_YESNO, MB_ICONEXCLAMATION);
    const bool light = frage.Ask(kLightFrage, LightMenueText()) == kNachfrageOk;
    if (light == CProgModus::IsLightModus()) return;
    CProgModus::SetLightModus(light);
    HDocUmgebung().ProgrammModusErneuern();
}

}  // namespace

void NeuesDokumentVorgaben(CHDoc& doc)
{
    // The document of a database login is filled by the login's load: no
    // new school's defaults (they would reach the database through the
    // session that logs in), no wizard, no question.
    if (const CUntDbDienst* db = GetUntDbDienst(); db != nullptr && db->IsDbLaden()) return;
    doc.ResetLoadState();
    TheDaten().NewDocDefaults();
    // The defaults are no change of the user's: a new school that nobody
    // entered anything into closes without the save question.
    doc.SetModifiedFlag(false);
    HDocUmgebung().Kommando(kKommandoEingabeassistent);
    LightModusFragen();
    doc.KvsulGelesen();
}
