#include "app/infomodus_start.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "document/bildschirmsatz.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "model/daten.h"
#include "publishing/infoanzeige_modus.h"
#include "substitution/tavero.h"

namespace {

CScreenSet* InfoFensterSatz(const CInfoModus& modus)
{
    return TheFensterFenGru().FindSet(modus.Abschnitt(), {}, CFensterFenGru::kNichtAnlegen);
}

}  // namespace

bool InfoModusStarten(CInfoModus& modus, const std::function<void()>& fensterEinrichten)
{
    if (!modus.IsInfo()) return false;
    CFensterFenGru& gruppen = TheFensterFenGru();
    gruppen.AnlegenStandard();
    const CScreenSet* set = InfoFensterSatz(modus);
    if (set == nullptr) {
        ShowMeldung(10119, LinguaText(11532, 4) + ": " + modus.Abschnitt());
        modus.Stop();
        HDocUmgebung().KillTimer(CHDoc::kInfoTimer);
        return false;
    }
    CDaten& daten = TheDaten();
    if (!daten.IstModusZeichen(set->m_cModus)) {
        // Substitution planning on for 'V', off otherwise; the working mode
        // follows. Gap: no rule gives database mode a letter ('M' names the
        // minute timetable too), so a set of mode 'M' shows in the file's mode.
        TheTavero().SetVtrModus(set->m_cModus == 'V');
        daten.SetModus(0);
    }
    CHDoc* doc = CHDoc::GetAktuell();
    if (doc != nullptr) {
        doc->SetOhneSicherung(true);
        doc->KillAutoSaveTimer();
    }
    if (fensterEinrichten) fensterEinrichten();
    gruppen.Anzeigen(set->m_strName);
    HDocUmgebung().SetTimer(CHDoc::kInfoTimer, CInfoModus::ReloadSekunden() * 1000);
    if (doc != nullptr) {
        doc->SetSicherung(0, 0);
        // The path name is given once the read ended; the file being read
        // is the last one.
        modus.CheckFile(doc->GetPathName().empty() ? CHDoc::GetLetzteDatei() : doc->GetPathName());
    }
    return true;
}

bool InfoFensterSatzZeigen(const CInfoModus& modus)
{
    const CScreenSet* set = modus.IsInfo() ? InfoFensterSatz(modus) : nullptr;
    if (set == nullptr) return false;
    TheFensterFenGru().Anzeigen(set->m_strName);
    return true;
}
