#include "settings/neuesschuljahr.h"

#include <array>

#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/taginfo.h"
#include "base/winstil.h"
#include "calendar/kalender.h"
#include "database/db_neuesschuljahr.h"
#include "document/hdoc.h"
#include "document/hdocumgebung.h"
#include "exams/klausur.h"
#include "interfaces/austria/neuesschuljahr_at.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/elliste.h"
#include "model/ferien.h"
#include "model/periodenverw.h"
#include "model/schuljahr.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "substitution/padaten.h"
#include "substitution/tavero.h"

namespace {

constexpr int kRechtNeuesSchuljahr = 223;
constexpr int kNsjZuKurz = -1501;           // 15 line 1 "Schuljahr zu kurz"
constexpr int kNsjZuLang = -1502;           // 15 line 2 "Schuljahr zu lang"
constexpr int kNsjOptimierung = -1000501;   // 10005 line 1
constexpr int kNsjVertretung = -1000504;    // 10005 line 4
constexpr int kNsjAbbrechen = -1163504;     // 11635 line 4
constexpr int kMindestTage = 13;       // the last day at least this many days after the first
constexpr int kHoechstTage = 366;      // days of a school year, both ends counted
constexpr int kTageBisJuli = 64;       // Austria: the last day before the next September's first Monday
constexpr int kEinJahr = 366;

// Monday 0 .. Sunday 6 of a day number, counted from a known Monday.
int NsjMontagsIndex(int tag)
{
    const int montag = TagFromParts(1, 9, 2025, 0);
    return ((tag - montag) % 7 + 7) % 7;
}

// The calendar week of a day.
int NsjKalenderWoche(int tag) { return CTagInfo(tag).m_nKW; }

}  // namespace

CDatum DatumNaechstesJahr(const CDatum& datum)
{
    if (datum.IsEmpty()) return datum;
    const int tag = datum.GetTag();
    int neu = tag + kEinJahr;
    // The same weekday: the nearest day (at most three days away).
    int verschiebung = (NsjMontagsIndex(tag) - NsjMontagsIndex(neu) + 7) % 7;
    if (verschiebung > 3) verschiebung -= 7;
    neu += verschiebung;
    // The same calendar week: a week on either side when the calendar
    // weeks of the two years are out of step.
    const int woche = NsjKalenderWoche(tag);
    if (NsjKalenderWoche(neu) != woche) {
        for (const int schritt : {-7, 7}) {
            if (NsjKalenderWoche(neu + schritt) == woche) {
                neu += schritt;
                break;
            }
        }
    }
    return CDatum::FromTag(neu);
}

CDatum ErsterMontagImSeptember(int jahr)
{
    const int ersterSeptember = TagFromParts(1, 9, jahr, 0);
    if (ersterSeptember == 0) return {};
    int montag = ersterSeptember - NsjMontagsIndex(ersterSeptember);
    if (montag < ersterSeptember) montag += 7;
    return CDatum::FromTag(montag);
}

SSchuljahrDaten NeuesSchuljahrVorschlag(const CDatum& beginn, const CDatum& ende, std::string_view land)
{
    SSchuljahrDaten neu{DatumNaechstesJahr(beginn), DatumNaechstesJahr(ende)};
    if (neu.beginn.IsEmpty()) return neu;
    if (land == "AT") {
        const int jahr = CTagInfo(neu.beginn.GetTag()).m_nJahr;
        neu.beginn = ErsterMontagImSeptember(jahr);
        neu.ende = ErsterMontagImSeptember(jahr + 1);
        neu.ende.AddTage(-kTageBisJuli);
        return neu;
    }
    while (PruefeSchuljahrLaenge(neu.beginn, neu.ende) == ESchuljahrLaenge::ZuLang) neu.ende.AddTage(-7);
    return neu;
}

ESchuljahrLaenge PruefeSchuljahrLaenge(const CDatum& beginn, const CDatum& ende)
{
    if (ende.GetTag() - beginn.GetTag() < kMindestTage) return ESchuljahrLaenge::ZuKurz;
    if (CompareDatum(beginn, ende) > kHoechstTage) return ESchuljahrLaenge::ZuLang;
    return ESchuljahrLaenge::Gut;
}

bool SchuljahrLaengeMelden(const CDatum& beginn, const CDatum& ende)
{
    switch (PruefeSchuljahrLaenge(beginn, ende)) {
    case ESchuljahrLaenge::ZuKurz: ShowMeldung(kNsjZuKurz); return false;
    case ESchuljahrLaenge::ZuLang: ShowMeldung(kNsjZuLang); return false;
    case ESchuljahrLaenge::Gut: break;
    }
    return true;
}

bool NeuesSchuljahrErlaubt()
{
    const IHDocUmgebung& umgebung = HDocUmgebung();
    if (umgebung.IsOptimierungAktiv()) {
        ShowMeldung(kNsjOptimierung);
        return false;
    }
    if (umgebung.IsVertretungsModus()) {
        ShowMeldung(kNsjVertretung);
        return false;
    }
    return CDbTabUser::CheckRecht(kRechtNeuesSchuljahr) != 0;
}

ENeuesSchuljahrErgebnis NeuesSchuljahrAnwenden(const SNeuesSchuljahrWerte& werte, const SNeuesSchuljahrFragen& fragen)
{
    CSchuljahr& sj = TheSchuljahr();
    const bool neueDaten = werte.beginn.GetTag() != sj.m_Beginn.GetTag() || werte.ende.GetTag() != sj.m_Ende.GetTag();
    // A refused year changes nothing: it is checked before the database
    // action begins and before anything is reset.
    if (neueDaten && !SchuljahrLaengeMelden(werte.beginn, werte.ende)) return ENeuesSchuljahrErgebnis::Offen;
    if (fragen.fnBestaetigen && !fragen.fnBestaetigen()) return ENeuesSchuljahrErgebnis::Offen;

    CDbAktionsKlammer aktion(kRechtNeuesSchuljahr);
    if (IsUntDbModus()) {
        if (!aktion.Erlaubt()) return ENeuesSchuljahrErgebnis::Offen;
        const bool ok = fragen.fnDbDialog ? fragen.fnDbDialog(werte.beginn, werte.ende)
                                          : CDb_NewSchoolyearDlg(werte.beginn, werte.ende).DoModal() == IDOK;
        if (!ok) {
            const bool abbrechen = fragen.fnAbbrechenFrage
                                       ? fragen.fnAbbrechenFrage()
                                       : ShowMeldung(kNsjAbbrechen, {}, 0, {}, 0, MB_YESNO) == IDYES;
            aktion.SetEnde(0, 2);
            return abbrechen ? ENeuesSchuljahrErgebnis::Abgebrochen : ENeuesSchuljahrErgebnis::Offen;
        }
    }

    CDaten& daten = TheDaten();
    daten.RefreshViews(0);
    if (fragen.fnWarten) fragen.fnWarten(true);

    TheKlausurListe().DeleteAll();
    CPeriodenVerw& perioden = ThePeriodenVerw();
    if (GetPeriodenZahl() >= 2 && werte.nBasisPeriode >= 0) perioden.SetAktivePeriode(werte.nBasisPeriode);
    perioden.NeuesSchuljahr();
    TheTavero().Reset(CTavero::kResetNeu);
    daten.StripLeAttribute();

    if (neueDaten) {
        daten.SetSchuljahr(werte.beginn, werte.ende, 0);
        PausenaufsichtenAnpassen();
    }
    if (werte.bFerienLoeschen) {
        TheFerienListe().DeleteAll();
        daten.KalenderGeaendert();
        TheKalender().Normalize();
        TheKalender().UpdateTagFlags();
        sj.BuildKalender();
    }
    if (fragen.fnWarten) fragen.fnWarten(false);
    return ENeuesSchuljahrErgebnis::Fertig;
}

void NeuesSchuljahrNachOk(const SNeuesSchuljahrWerte& werte, CHDoc* doc)
{
    if (werte.bNeuNummerieren) TheUntListe().NeuNummerieren();
    CDaten& daten = TheDaten();
    if (daten.GetLandCode() == "AT") {
        KlassenKennzeichnenAT();
        LehrerDatumLoeschenAT();
    }
    if (doc != nullptr) doc->SetSpeichernUnter(true);
}
