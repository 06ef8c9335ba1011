// The recalculation of all lessons, its statistics warnings, and the
// processing of the lesson list's change flags at the end of an edit.

#include "base/periodenzahl.h"
#include "base/zeitbereich.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/periodenverw.h"
#include "model/planungszustand.h"
#include "model/untliste.h"

namespace {

constexpr int kMeldungKennzeichenD = 10099;  // "Mehr als 20 % des Unterrichts haben das Kennzeichen D." ...
constexpr int kMeldungPrioritaet = 10100;    // "Für mehr als 20 % des Unterrichts wurde im Feld PRIORITÄT ..."
constexpr int kStatistikFlags = 7;

constexpr std::uint8_t kBits1bis3 = CUntListe::kGeaendert | CUntListe::kGeaendert2 | CUntListe::kWerteNeu;

// A share of at least a fifth, and more than ten lessons.
bool ZuViele(int anzahl, int gezaehlt) { return anzahl >= gezaehlt / 5 && anzahl > 10; }

}  // namespace

void CUntListe::ReportStatistik() const
{
    const Statistik& statistik = m_Statistik;
    if (ZuViele(statistik.mitD, statistik.gezaehlt)) {
        if (GetPeriodenZahl() > 1) {
            AutoMeldungIdText(kMeldungKennzeichenD, ThePeriodenVerw().GetPeriodenName(statistik.periode, 1),
                              kStatistikFlags);
        } else {
            AutoMeldungById(kMeldungKennzeichenD, kStatistikFlags);
        }
    }
    if (ZuViele(statistik.mitPrioritaet, statistik.gezaehlt)) AutoMeldungById(kMeldungPrioritaet, kStatistikFlags);
}

void CUntListe::Recalc()
{
    ResetStatistik();
    for (const char art : {'K', 'L', 'R', 'T'}) {
        if (CElListe* liste = TheDaten().GetListe(art)) liste->ResetForRecalc();
    }
    if (m_apUnterrichte.empty()) NewUnt();
    {
        // The calendar stays as it is while the lessons are recalculated.
        const CZeitbereichZaehlung zaehlung;
        CListenLauf lauf(*this);
        for (const auto& unt : m_apUnterrichte) {
            lauf.Schritt(*unt);
            unt->Recalc();
        }
    }
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if ((folge->m_nFlags1 & CUntFolg::kFixiert) == 0 || folge->m_cArt != CUntFolg::kAltFolge) continue;
        for (CUnt* unt : folge->m_apUnterrichte) {
            if (unt != nullptr) unt->m_nZustand2 |= CUnt::kZ2AlleFix;
        }
    }
    ClearAenderung(kBits1bis3);
    ReportStatistik();
}

void CUntListe::UpdateIfChanged(int flags)
{
    if (!HatAenderung(kGeaendert2 | kWerteNeu)) {
        ClearAenderung(kBits1bis3);
        return;
    }
    CPeriodenVerw& perioden = ThePeriodenVerw();
    perioden.NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
    if (perioden.m_pAktivePeriode != nullptr && HatAenderung(kUntNeu)) {
        ClearAenderung(kUntNeu);
        perioden.Wechseln(perioden.m_pAktivePeriode, perioden.m_pAktivePeriode, 0);
    }
    MarkDokumentGeaendert();
    if (HatAenderung(kWerteNeu)) {
        ClearAenderung(kWerteNeu);
        SetAenderung(kKurswahlen);
        Recalc();
        TheDaten().UpdateGleichzeitig();
        KursDatenAktualisieren();
    }
    SetPlanVorbereitung(0);
    SetPlanSchuelerStruktur(0);
    ClearAenderung(kGeaendert2);
    if ((flags & kOhneAnsichten) == 0) TheDaten().UpdateAllViews(CDaten::kHintUnterricht);
    ClearAenderung(kBits1bis3);
}
