#include "app/befehlsfreigabe_lage.h"

#include "app/anwendung.h"
#include "app/imexmenue.h"
#include "document/toolbarbase.h"
#include "base/land.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "courses/kurslaeufe.h"
#include "document/hdoc.h"
#include "document/fensterliste.h"
#include "document/hdocumgebung.h"
#include "document/teilopt_fenster.h"
#include "model/aenderungsliste.h"
#include "model/daten.h"
#include "model/minuteneinstellungen.h"
#include "model/untdatenbank.h"
#include "model/periodenverw.h"
#include "planning/cccfenster.h"

namespace {
// The view right without a message.
constexpr int kRechtZustand = 0x81;
}  // namespace

SBefehlsLage BefehlsLageVomDokument() {
    SBefehlsLage lage;
    const IHDocUmgebung& umgebung = HDocUmgebung();
    lage.sprachtabelle = GetTextTabelle() != nullptr;
    if (const CHDoc* doc = CHDoc::GetAktuell()) {
        // A current document always holds a school: a new one or one read.
        lage.dokumentDa = true;
        lage.datenGeladen = true;
        lage.leseFehler = doc->IsLeseFehler();
        lage.liestOderSchreibt = doc->IsLoading() || doc->IsSicherungLaeuft();
        lage.nurLesen = doc->IsNurLesen();
        lage.schulart = TheDaten().GetSchulart();
        lage.schulLand = GetLandKz();
    }
    if (const CAnwendung* anwendung = CAnwendung::Get()) lage.imExMenuModus = anwendung->ImExMenuModus();
    lage.imExZeile = [modus = lage.imExMenuModus](int id) { return ImExMenuState(modus, id); };
    lage.minutenModus = TheMinutenEinstellungen().m_bMinutenModus;
    lage.vertretungsModus = umgebung.IsVertretungsModus();
    lage.optimierung = umgebung.IsOptimierungAktiv();
    lage.konfliktAnalyse = TheCccFenster().IsRunning();
    lage.kursOptimierung = KursLaeufe().kursOptimierung;
    // The band search holds pointers into courses and students while it
    // pumps events: nothing may change the model or close it meanwhile.
    if (const auto* teilOpt = dynamic_cast<const CFensterTeilOpt*>(FindStatischesFenster(FensterTyp("To")))) {
        lage.teilOptimierung = teilOpt->m_bLaeuft;
    }
    lage.lightModus = CProgModus::IsLightModus();
    // In database mode the commands of the database menu are open and every
    // command asks the logged-in user's rights: quietly, as the view right
    // (a state is asked before and while a user logs in, and often; only a
    // command the user runs may say why it is refused).
    lage.datenbankModus = IsUntDbModus();
    if (lage.datenbankModus) {
        lage.hatRecht = [](int recht, int unter) { return CDbTabUser::HatRecht(recht, unter, kRechtZustand) != 0; };
    }
    lage.mehrerePerioden = ThePeriodenVerw().m_apPerioden.size() > 1;
    lage.aenderungenDa = !TheAenderungsListe().GetEintraege().empty();
    lage.wiederholenDa = !TheAenderungsListe().GetWiederholbare().empty();
    lage.fensterSatz = [](int knopf) -> std::optional<std::string> {
        std::string name = FensterSatzName(knopf);
        if (name.empty()) return std::nullopt;
        return name;
    };
    return lage;
}
