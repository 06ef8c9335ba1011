// Taking an edited time grid over: the active grid is rebuilt from the
// edited values, and every per-slot value of the model moves to the slot
// that has the same label in the new grid.

#include <algorithm>

#include "base/stundenumnummerung.h"
#include "model/maskendienste.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/zeitraster.h"

namespace {

constexpr int kNurSichern = 0x01;  // ApplyZeitraster: only save the active grid

// Brings the ranges of an edited day record into order: the day has as many
// periods as its later range ends with; an afternoon must start after the
// morning and must not end before it starts; a morning with an end starts
// at period 1 at the latest.
void TagNormalisieren(CZrTagDef& tag)
{
    tag.m_nStunden = std::max(tag.m_nVmLetzte, tag.m_nNmLetzte);
    if (tag.m_nNmErste != 0 && tag.m_nNmErste <= tag.m_nVmLetzte) {
        tag.m_nNmErste = static_cast<std::uint8_t>(tag.m_nVmLetzte + 1);
    }
    if (tag.m_nNmLetzte < tag.m_nNmErste) {
        tag.m_nNmErste = 0;
        tag.m_nNmLetzte = 0;
    }
    if (tag.m_nVmErste == 0 && tag.m_nVmLetzte != 0) tag.m_nVmErste = 1;
}

// The day's further settings that the range setting does not touch.
void TagesEinstellungenKopieren(CZrTagDef& ziel, const CZrTagDef& quelle)
{
    ziel.m_aZeiten = quelle.m_aZeiten;
    ziel.m_nLast = quelle.m_nLast;
    ziel.m_nLastSchritt = quelle.m_nLastSchritt;
    ziel.m_aPausen = quelle.m_aPausen;
    ziel.m_aBereich = quelle.m_aBereich;
}

// Steps 3 to 8: the active grid rebuilt from the working grid's values.
void RasterNeuAufbauen(CZeitraster& aktiv, CZeitraster& arbeit)
{
    arbeit.Copy(aktiv);
    aktiv.SetGrunddaten(arbeit.m_nTage, arbeit.m_nStundenProTag, arbeit.m_nNachmittag, arbeit.m_nMittagKlassen,
                        arbeit.m_nErsteNummer, arbeit.m_nMittagVon, arbeit.m_nMittagBis);
    int groessterNmBeginn = 0;
    int meisteStunden = 0;
    for (int t = 1; t <= arbeit.m_nTage; ++t) {
        const auto index = static_cast<std::size_t>(t);
        if (index >= arbeit.m_aTage.size() || index >= aktiv.m_aTage.size()) break;
        CZrTagDef& tag = arbeit.m_aTage[index];
        TagNormalisieren(tag);
        aktiv.SetTagesbereich(t, tag.m_nVmErste, tag.m_nVmLetzte, tag.m_nNmErste, tag.m_nNmLetzte, tag.m_nEingErste,
                              tag.m_nEingLetzte);
        TagesEinstellungenKopieren(aktiv.m_aTage[index], tag);
        aktiv.BuildTag(t);
        groessterNmBeginn = std::max<int>(groessterNmBeginn, tag.m_nNmErste);
        meisteStunden = std::max<int>(meisteStunden, tag.m_nStunden);
    }
    aktiv.m_nStundenProTag = std::min(aktiv.m_nStundenProTag, meisteStunden);
    if (aktiv.m_nNachmittag == 0 && groessterNmBeginn > 0) {
        aktiv.m_nNachmittag = aktiv.m_nStundenProTag - groessterNmBeginn + 1;
    }
    if (aktiv.GetStunden() == 0) return;
    aktiv.Rebuild();

    // The period definitions keep the edited times; the end follows from
    // the start and the length.
    for (int p = 1; p <= aktiv.m_nStundenProTag; ++p) {
        const auto index = static_cast<std::size_t>(p);
        if (index >= arbeit.m_aStundenDefs.size() || index >= aktiv.m_aStundenDefs.size()) break;
        CZrStundenDef& def = aktiv.m_aStundenDefs[index];
        def = arbeit.m_aStundenDefs[index];
        const int ende = def.m_nVonStunde * 60 + def.m_nVonMinute + def.m_nMinuten;
        def.NormalizeZeit(def.m_nVonStunde, def.m_nVonMinute, ende / 60, ende % 60);
        aktiv.SetStundenZeit(p);
    }
    // Each slot keeps the times the edited grid gave the same day and period.
    for (int n = 1; n <= aktiv.GetStunden(); ++n) {
        const CZrStunde* stunde = aktiv.GetStunde(n);
        const CZrStunde* alt = arbeit.FindStunde(stunde->m_nTag, stunde->m_nPeriode);
        if (alt == nullptr) continue;
        aktiv.SetStundeZeiten(n, alt->m_nVonStunde, alt->m_nVonMinute, alt->m_nBisStunde, alt->m_nBisMinute);
        aktiv.GetStunde(n)->m_bVertretung = alt->m_bVertretung;
    }
    aktiv.ComputeStundenFlags();
}

// Step 9: every old slot goes to the new slot of the same name (day and
// label); the new slots take their breaks from their period definitions.
void TabelleAufbauen(CZeitraster& aktiv, const CZeitraster& alt)
{
    CStundenUmnummerung& tabelle = TheStundenUmnummerung();
    tabelle.Beginnen(alt.GetStunden(), aktiv.GetStunden());
    for (int i = 1; i <= tabelle.GetAlteStunden(); ++i) {
        const CZrStunde* alteStunde = alt.GetStunde(i);
        for (int n = 1; n <= aktiv.GetStunden(); ++n) {
            CZrStunde* neu = aktiv.GetStunde(n);
            if (const CZrStundenDef* def = aktiv.GetStundenDef(neu->m_nPeriode)) {
                neu->m_nPauseVor = def->m_nPauseVor;
                neu->m_nPauseNach = def->m_nPauseNach;
            }
            if (neu->m_strName == alteStunde->m_strName) {
                tabelle.Setzen(i, n);
                break;
            }
        }
    }
}

// Step 10: every element (deleted ones and period copies included) and
// every lesson of every period.
void ModellUmnummerieren(const CDaten& daten)
{
    constexpr int kMitGeloeschten = CElListe::kNaeGeloeschte;
    for (const auto& liste : daten.GetListen()) {
        liste->NaeEl(CElListe::kNaeStart | kMitGeloeschten, 0);
        while (CElement* element = liste->NaeEl(CElListe::kNaeNaechstes | kMitGeloeschten, 0)) {
            element->RemapZeitraster();
        }
    }
    const CUntListe& unterrichte = TheUntListe();
    for (const auto& unt : unterrichte.Unterrichte()) unt->RemapZeitraster();
    for (const auto& kopie : unterrichte.Kopien()) kopie->RemapZeitraster();
}

}  // namespace

void CDaten::ApplyZeitraster(int flags)
{
    CZeitraster& aktiv = TheZeitraster();
    CZeitraster& gespeichert = GespeichertesZeitraster();
    CZeitraster& arbeit = ArbeitsZeitraster();
    if ((flags & kNurSichern) != 0) {
        gespeichert.Copy(aktiv);
        return;
    }
    // Open windows close under the old numbering.
    arbeit.Copy(aktiv);
    aktiv.Copy(gespeichert);
    RefreshViews(0);
    aktiv.Copy(arbeit);

    m_bZeitrasterWechsel = true;
    MarkDokumentGeaendert();
    aktiv.m_nNachmittag = std::min(aktiv.m_nNachmittag, aktiv.m_nStundenProTag);
    aktiv.m_nVormittag = aktiv.m_nStundenProTag - aktiv.m_nNachmittag;

    RasterNeuAufbauen(aktiv, arbeit);
    TabelleAufbauen(aktiv, gespeichert);
    ModellUmnummerieren(*this);
    // The days of the week beyond the grid's days are no school days: the
    // calendar, the periods' school days and the ranges follow a new count.
    if (aktiv.m_nTage != gespeichert.m_nTage) TheSchuljahr().Rebuild();
    if (IMaskenDienste* masken = GetMaskenDienste()) masken->CloseZwMasks();
    // Each stored timetable window renumbers its displayed range.
    for (const auto& fenster : m_apStpFenster) fenster->ZeitrasterUmnummerieren(TheStundenUmnummerung());

    m_bZeitrasterWechsel = false;
    SetPlanVorbereitung(0);
    if (IOptimiererDienste* optimierer = GetOptimiererDienste()) optimierer->StrukturenVorbereiten();
    OpenStartWindows();
}
