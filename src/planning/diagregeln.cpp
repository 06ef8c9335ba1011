// The walks of the diagnosis and the rules of its checks in the period
// timetable: lessons, elements period by period and day by day, the
// subjects of a class, and the course bands.

#include <algorithm>

#include "base/tageswerte.h"
#include "model/daten.h"
#include "model/elementiter.h"
#include "model/fa.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/opteinstellungen.h"
#include "model/planungszustand.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untschueler.h"
#include "model/schuljahr.h"
#include "model/untstd.h"
#include "model/untstdliste.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/stprechner.h"
#include "planning/diagfenster.h"
#include "planning/diaglauf.h"

namespace {

bool DiagUntGeloescht(const CUnt& unt) { return (unt.m_nFlags2 & CUnt::kGeloescht) != 0; }

}  // namespace

// ---- Helpers ------------------------------------------------------------------

const CStpElSlot* CDiagLauf::Eintrag(int stunde) const
{
    if (m_pEl == nullptr) return nullptr;
    const CStpElSlot* slot = m_pEl->m_aSlots.GetSlot(stunde);
    if (m_pStudent != nullptr && (slot == nullptr || slot->m_pUnt == nullptr) && m_pKla != nullptr) {
        const CStpElSlot* klasse = m_pKla->m_aSlots.GetSlot(stunde);
        if (klasse != nullptr && klasse->m_pUnt != nullptr && klasse->m_pUnt->m_pSchueler == nullptr) return klasse;
    }
    return slot;
}

std::uint32_t CDiagLauf::Marken(int stunde) const
{
    const CStpElSlot* slot = Eintrag(stunde);
    return slot != nullptr ? slot->m_nZustand : 0;
}

CUnt* CDiagLauf::UntAn(int stunde) const
{
    const CStpElSlot* slot = Eintrag(stunde);
    return slot != nullptr ? slot->m_pUnt : nullptr;
}

bool CDiagLauf::IstMittagIgnoriert() const
{
    return m_pKlaLe != nullptr && (m_pKlaLe->m_nGrenzFlags & CKlaLe::kMittagHohl) != 0;
}

bool CDiagLauf::IstAktiv(const CUnt& unt) const
{
    return unt.m_pZeitbereich == nullptr || unt.m_pZeitbereich->Overlaps(&m_F.m_Arbeitsbereich);
}

std::uint32_t CDiagLauf::TagWort(int tag) const
{
    if (m_pKlaLe == nullptr || tag <= 0 || tag >= CTagesWerte::kWochentage) return 0;
    return m_pKlaLe->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)];
}

bool CDiagLauf::IstHauptfach(const CUnt& unt)
{
    if ((unt.m_nZustand2 & CUnt::kZ2Hauptfach) != 0) return true;
    return std::any_of(unt.m_apFa.begin(), unt.m_apFa.end(),
                       [](const CFa* fa) { return fa != nullptr && (fa->m_nCodes1 & CFa::kHauptfach) != 0; });
}

bool CDiagLauf::HalbeLuecke(std::uint32_t marken) const
{
    const CUnt* unt = m_pAkt != nullptr ? m_pAkt->m_pUnt : nullptr;
    if (unt == nullptr || (unt->m_nFlags & CUnt::kHalbeStunde) == 0 || m_pEl == nullptr) return false;
    // The period's state: bit 0 a whole placement, bit 1 the second half
    // used, bit 2 the first half.
    const int art = m_pEl->GetStundenArt(m_nStunde);
    if ((art & 1) != 0 || ((art & 2) != 0 && (art & 4) != 0)) return false;
    if ((marken & elstunde::kInnen) != 0) return true;
    const bool vorBelegt = m_pVor != nullptr && m_pVor->m_pUnt != nullptr;
    const bool nachBelegt = m_pNach != nullptr && m_pNach->m_pUnt != nullptr;
    return (vorBelegt || (art & 2) == 0) && (nachBelegt || (art & 4) == 0);
}

void CDiagLauf::Fehler(CUnt* unt, const CZrStunde* stunde)
{
    CDiagFehler& f = m_F.m_Akt;
    f.pBesitzer = m_pEl;
    f.pUnt = unt;
    f.pStunde = stunde;
    if (f.pElement == nullptr) f.pElement = m_pEl;
    m_F.AddDefect();
}

// ---- The walk of a line ---------------------------------------------------------

void CDiagLauf::Run()
{
    switch (m_Z.cArt) {
    case 'B':
        for (const auto& band : TheDaten().m_apUntFolgen) {
            if (band != nullptr) BandRule(*band);
        }
        break;
    case 'K':
    case 'L':
    case 'R':
    case 'T': {
        // The list's elements: with several periods they show the loaded
        // period and carry its timetable.
        CElementIter iter(m_Z.cArt, -1, 0);
        for (CElement* el = iter.ErstesEl(); el != nullptr; el = iter.NaeEl()) {
            auto* stpEl = dynamic_cast<CStpEl*>(el);
            if (stpEl == nullptr) continue;
            CheckElement(*stpEl, true);
            if ((m_Z.nFlags & diagflag::kZweiLaeufe) != 0) CheckElement(*stpEl, false);
        }
        break;
    }
    case 'U':
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (DiagUntGeloescht(*unt)) continue;
            if ((m_Z.nFlags & diagflag::kAlleUnt) == 0 && (unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
            CheckLesson(*unt);
        }
        break;
    default: break;
    }
}

// ---- Lessons --------------------------------------------------------------------

void CDiagLauf::UnplacedRule(CUnt& unt)
{
    int ganze = 0;
    int halbe = 0;
    unt.GetOffeneStd(ganze, halbe);
    if (ganze == 0 && halbe == 0) return;
    if (m_nPruefung == 1) {
        if ((unt.m_nFlags & CUnt::kManuell) != 0) return;
        if (TheOptimierung().m_bTeilLauf && (unt.m_nFlags & CUnt::kFlagA) == 0) return;
    }
    if (m_nPruefung == 45 && ((unt.m_nFlags & CUnt::kFlagO) == 0 || unt.m_aBloecke.empty())) return;
    CDiagFehler& f = m_F.m_Akt;
    f.pBesitzer = unt.m_apKla.empty() ? nullptr : unt.m_apKla.front();
    f.pUnt = &unt;
    const bool minuten = TheMinutenEinstellungen().m_bMinutenModus;
    f.nGanze = minuten ? 1 : ganze;
    f.nHalbe = minuten ? 0 : halbe;
    f.nZahl = ganze;
    f.nHalbMarke = halbe != 0 ? 1 : 0;
    if (!minuten && ganze == 0) f.nZahl = 0;
    f.pStunde = m_Raster.GetStunde(unt.m_OptDaten.m_nGrundStunde);
    f.nGrund = unt.m_OptDaten.m_nGrund;
    m_F.AddDefect();
}

void CDiagLauf::CheckLesson(CUnt& unt)
{
    m_F.m_nNenner += unt.m_nStunden * std::max<int>(1, static_cast<int>(unt.m_apLe.size()));
    CDiagFehler& f = m_F.m_Akt;
    switch (m_nPruefung) {
    case 1:
    case 41:
    case 45: UnplacedRule(unt); return;
    case 2: {
        bool gefunden = false;
        for (CLe* le : unt.m_apLe) {
            if (le == nullptr) continue;
            const bool platzhalter = !le->m_strName.empty() && le->m_strName.front() == '?';
            if (platzhalter) {
                le->m_Planung.m_nOptFlags |= CStpElPlanung::kUeberspringen;
            } else {
                le->m_Planung.m_nOptFlags &= static_cast<std::uint8_t>(~CStpElPlanung::kUeberspringen);
            }
            gefunden = gefunden || platzhalter;
        }
        if (gefunden) {
            f.pUnt = &unt;
            f.nWochenStd = unt.m_nStunden;
            m_F.AddDefect();
        }
        return;
    }
    case 48: {
        if (unt.m_nStunden == 0 || unt.m_pZeitbereich == nullptr || (unt.m_nFlags2 & CUnt::kFlag5) != 0) return;
        bool fehler = unt.m_pZeitbereich->m_nSchultage == 0;
        const CZeitbereichListe& bereiche = TheSchuljahr().m_apZeitbereiche;
        if (!fehler && bereiche.size() > 1 && bereiche.front() != nullptr) {
            fehler = !unt.m_pZeitbereich->Overlaps(bereiche.front().get());
        }
        if (fehler) {
            f.pUnt = &unt;
            m_F.AddDefect();
        }
        return;
    }
    case 49: {
        const CFa* fa = nullptr;
        if ((unt.m_nFlags & CUnt::kDoppelStrikt) == 0) {
            for (const CFa* kandidat : unt.m_apFa) {
                if (kandidat != nullptr && (kandidat->m_nCodes1 & CFa::kDoppelStreng) != 0) {
                    fa = kandidat;
                    break;
                }
            }
            if (fa == nullptr) return;
        }
        f.pUnt = &unt;
        f.pFa = fa;
        m_F.AddDefect();
        return;
    }
    case 50:
        if ((unt.m_nLeer & CUnt::kLeerPrioritaet) != 0) return;
        f.pUnt = &unt;
        m_F.AddDefect();
        return;
    case 54:
        for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
            auto* le = dynamic_cast<CLe*>(zeile.GetElement(unt, 'L'));
            const bool tausch = (zeile.m_nFlags & CKoppZeile::kFlagF) != 0;
            if (zeile.m_pVorLe == nullptr && !tausch) continue;
            if (tausch && IsLePlatzhalter(le)) continue;
            f.pUnt = &unt;
            f.pElement = le;
            f.pLe2 = zeile.m_pVorLe;
            m_F.AddDefect();
        }
        return;
    case 24:
    case 25:
    case 26:
    case 27:
    case 42:
        if (IstAktiv(unt)) CheckPlacedPeriods(unt);
        return;
    default: return;
    }
}

void CDiagLauf::CheckPlacedPeriods(CUnt& unt)
{
    CDiagFehler& f = m_F.m_Akt;
    // In the minute timetable the lesson's minute placements.
    std::vector<CUntStd> minuten;
    const bool minutenModus = TheMinutenEinstellungen().m_bMinutenModus;
    if (minutenModus && unt.m_pMinStd != nullptr) {
        for (int n = 0; n < unt.m_pMinStd->GetAnzahl(); ++n) minuten.push_back(*unt.m_pMinStd->GetAt(n));
    }
    const auto& stunden = minutenModus ? minuten : unt.m_aStd;
    for (std::size_t i = 0; i < stunden.size(); ++i) {
        const CUntStd& std = stunden[i];
        if (!std.IstPlatziert()) continue;
        const CZrStunde* zs = m_Raster.GetStunde(std.m_nStunde);
        if (m_nPruefung == 42) {
            if (unt.m_Zeitwunsch.Get(std.m_nStunde) == 1) {
                f.pUnt = &unt;
                f.pStunde = zs;
                m_F.AddDefect();
            }
            continue;
        }
        const CUntStd* naechste = nullptr;
        for (std::size_t j = 0; j < stunden.size(); ++j) {
            if (stunden[j].m_nStunde == std.m_nStunde + 1) naechste = &stunden[j];
        }
        for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
            if (zeile.m_nRaumIndex == 0) continue;
            const std::size_t r = zeile.m_nRaumIndex - 1U;
            if (r >= unt.m_aRaumZeilen.size()) continue;
            const CRaum* eingetragen = unt.m_aRaumZeilen[r].m_pWunschRaum;
            const CRaum* gesetzt = r < std.m_apRaeume.size() ? std.m_apRaeume[r] : nullptr;
            f.pBesitzer = unt.m_apKla.empty() ? nullptr : unt.m_apKla.front();
            bool fehler = false;
            switch (m_nPruefung) {
            case 24:
                fehler = eingetragen != nullptr &&
                         (gesetzt == nullptr || (gesetzt != eingetragen && !CRaum::IsInAusweichKette(gesetzt, eingetragen)));
                f.pRaum = eingetragen;
                break;
            case 25:
                fehler = gesetzt == nullptr;
                f.pRaum = eingetragen;
                break;
            case 26: {
                if (zs == nullptr || zs->m_nNachher == 0 || naechste == nullptr) break;
                const CRaum* dort = r < naechste->m_apRaeume.size() ? naechste->m_apRaeume[r] : nullptr;
                fehler = dort != gesetzt;
                f.pRaum = gesetzt != nullptr ? gesetzt : dort;
                break;
            }
            case 27: {
                const int schueler = zeile.GetSchueler();
                fehler = gesetzt != nullptr && gesetzt->m_nKapazitaet != 0 && gesetzt->m_nKapazitaet < schueler;
                f.pRaum = gesetzt;
                f.nBeginn = static_cast<std::int16_t>(std.m_nBeginn);
                break;
            }
            default: break;
            }
            if (fehler) {
                f.pUnt = &unt;
                f.pStunde = zs;
                m_F.AddDefect();
            } else {
                m_F.m_Akt = {};
            }
        }
    }
}

// ---- Elements ---------------------------------------------------------------------

void CDiagLauf::CheckElement(CStpEl& element, bool zweiterLauf)
{
    m_pEl = &element;
    m_pKlaLe = dynamic_cast<CKlaLe*>(&element);
    m_pLe = dynamic_cast<CLe*>(&element);
    m_pStudent = dynamic_cast<CStudent*>(&element);
    m_pKla = m_pStudent != nullptr ? m_pStudent->m_pKlasse : dynamic_cast<CKla*>(&element);
    m_bZweiterLauf = zweiterLauf;
    // The first of two passes looks for hits of this element alone.
    if (zweiterLauf && (m_Z.nFlags & diagflag::kZweiLaeufe) != 0) m_F.m_bGefunden = false;
    if (m_pLe != nullptr && (m_pLe->m_Planung.m_nOptFlags & CStpElPlanung::kUeberspringen) != 0) return;
    m_F.m_Zeitwuensche = element.m_Zeitwunsch;
    m_F.m_Zeitwuensche.EnsureSize();
    if (m_pKlaLe != nullptr) m_F.m_Zeitwuensche.MergeDayRules(m_pKlaLe->m_TagesWerte, 0);
    m_nSoll = element.m_nWochenStunden;
    if (m_pKla != nullptr && m_pStudent == nullptr) {
        m_nSoll = 0;
        for (const CUnt* unt : element.m_apUnterrichte) {
            if (unt != nullptr && IstAktiv(*unt) && (unt->m_pSchueler == nullptr || unt->m_pSchueler->m_apStudenten.empty())) {
                m_nSoll += unt->m_nStunden;
            }
        }
    }
    m_nGaps = 0;
    m_bRandErledigt = false;
    m_pRandUnt = nullptr;
    m_bBelegtIrgendwo = false;
    m_F.m_nVerfuegbar = 0;
    const int ganzeVorher = m_F.m_nGanze;
    const int halbeVorher = m_F.m_nHalbe;
    const std::size_t anzahlVorher = m_F.m_aFehler.size();
    if (m_pLe != nullptr) {
        for (int s = 1; s <= m_Raster.GetStunden(); ++s) {
            const std::uint32_t marken = Marken(s);
            if ((marken & elstunde::kFrei) != 0 && UntAn(s) == nullptr && ((marken >> elstunde::kHohlShift) & 0xF) == 0) {
                const CZrStunde* zs = m_Raster.GetStunde(s);
                if (zs != nullptr && zs->m_nTagBeginn != s && !(s == m_Raster.GetStunden()) &&
                    m_Raster.GetStunde(s + 1) != nullptr && m_Raster.GetStunde(s + 1)->m_nTag == zs->m_nTag) {
                    ++m_nGaps;
                }
            }
        }
    }
    if (TheMinutenEinstellungen().m_bMinutenModus) {
        m_nHohlMinuten = 0;
        MinuteWalk();
        if ((m_Z.nFlags & diagflag::kElement) != 0) MinuteElementRule();
    } else if ((m_Z.nFlags & diagflag::kFachLauf) != 0) {
        if (m_pKla != nullptr && m_pStudent == nullptr) SubjectWalk(*m_pKla);
    } else {
        PeriodWalk();
        if ((m_Z.nFlags & diagflag::kElement) != 0) ElementRule();
    }
    if (m_nPruefung == 6 && !m_bBelegtIrgendwo) {
        m_F.m_nGanze = ganzeVorher;
        m_F.m_nHalbe = halbeVorher;
        m_F.m_aFehler.resize(anzahlVorher);
        if (!m_F.m_aFehler.empty()) m_F.m_Letzter = m_F.m_aFehler.back();
    }
}

void CDiagLauf::PeriodWalk()
{
    const int stunden = m_Raster.GetStunden();
    const bool wenigeTage = m_F.m_Arbeitsbereich.m_nSchultage <= 7;
    for (int s = 1; s <= stunden; ++s) {
        m_nStunde = s;
        m_pStunde = m_Raster.GetStunde(s);
        if (m_pStunde == nullptr) continue;
        const bool tagAnfang = m_pStunde->m_nTagBeginn == s;
        const bool tagEnde = s == stunden || m_Raster.GetStunde(s + 1) == nullptr || m_Raster.GetStunde(s + 1)->m_nTag != m_pStunde->m_nTag;
        if (tagAnfang) {
            m_nTag = m_pStunde->m_nTag;
            m_bSchultag = true;
            if (wenigeTage && !m_F.m_Von.IsEmpty()) {
                const CDatum datum = CDatum::FromTag(m_F.m_Von.GetTag() + m_nTag - 1);
                if (!datum.IstSchultag()) {
                    ++m_F.m_nNichtSchultage;
                    m_bSchultag = false;
                }
            }
        }
        m_pAkt = Eintrag(s);
        const bool halbtagAnfang = m_pStunde->m_nVorher == 0;
        const bool halbtagEnde = m_pStunde->m_nNachher == 0;
        m_pVor = tagAnfang || (halbtagAnfang && !IstMittagIgnoriert()) ? nullptr : Eintrag(s - 1);
        m_pNach = tagEnde || (halbtagEnde && !IstMittagIgnoriert()) ? nullptr : Eintrag(s + 1);
        if (!m_bSchultag) continue;
        if ((m_Z.nFlags & diagflag::kTag) != 0 && tagAnfang) CheckDay();
        if ((m_Z.nFlags & diagflag::kStunde) != 0) CheckSlot();
        if (m_pAkt != nullptr && m_pAkt->m_pUnt != nullptr) m_bBelegtIrgendwo = true;
    }
}

void CDiagLauf::CheckSlot()
{
    const bool belegt = m_pAkt != nullptr && m_pAkt->m_pUnt != nullptr;
    const std::uint32_t flags = m_Z.nFlags;
    const bool nurFrei = (flags & diagflag::kFrei) != 0 && (flags & diagflag::kBelegt) == 0;
    const bool nurBelegt = (flags & diagflag::kBelegt) != 0 && (flags & diagflag::kFrei) == 0;
    if ((nurFrei && belegt) || (nurBelegt && !belegt)) return;
    const std::uint32_t marken = m_pAkt != nullptr ? m_pAkt->m_nZustand : 0;
    CUnt* unt = belegt ? m_pAkt->m_pUnt : nullptr;
    const int s = m_nStunde;
    const CZrStunde* zs = m_pStunde;
    const auto vorUnt = [&] { return m_pVor != nullptr ? m_pVor->m_pUnt : nullptr; };
    const auto nachUnt = [&] { return m_pNach != nullptr ? m_pNach->m_pUnt : nullptr; };
    switch (m_nPruefung) {
    case 3:
        if (!belegt && (marken & elstunde::kNachMittag) != 0) Fehler(nullptr, zs);
        break;
    case 4: {
        if ((marken & elstunde::kMittagPause) == 0) break;
        const CZrStunde* folgende = m_Raster.GetStunde(s + 1);
        const bool letzte = folgende == nullptr || folgende->m_nTag != zs->m_nTag;
        const CStpElSlot* naechster = letzte ? nullptr : Eintrag(s + 1);
        const bool naechsterFrei = naechster == nullptr || naechster->m_pUnt == nullptr ||
                                   (naechster->m_nZustand & elstunde::kMittagPause) == 0;
        // The school-wide window of periods in which the lunch break may lie.
        const int fensterBis = m_Raster.m_nMittagBis;
        if (letzte || naechsterFrei || (fensterBis > 0 && zs->m_nPeriode + 1 > fensterBis)) Fehler(unt, zs);
        break;
    }
    case 5: {
        if (m_pKla != nullptr && m_pStudent == nullptr && (m_pKla->m_nKlaFlagsA & CKla::kHohlstunden) != 0) break;
        if (HalbeLuecke(marken)) {
            Fehler(unt, zs);
            break;
        }
        if (!belegt && (marken & elstunde::kInnen) != 0 && (marken & elstunde::kFrei) != 0) {
            // A class whose level may not use the period has no gap there.
            if (m_pKla != nullptr && m_pStudent == nullptr && !KlasseStufeFrei(*m_pKla, s)) break;
            Fehler(nullptr, zs);
        }
        break;
    }
    case 6:
        if (!belegt && (marken & elstunde::kFrei) != 0 && m_pEl->m_Zeitwunsch.Get(s) == 6 && m_pEl->m_nWochenStunden != 0) {
            Fehler(nullptr, zs);
        }
        break;
    case 9:
    case 10: {
        if (unt == nullptr) break;
        if (m_nPruefung == 9) {
            if ((unt->m_nFlags & CUnt::kRandstunden) == 0) break;
            if ((marken & elstunde::kInnen) == 0) {
                m_pRandUnt = unt;
                break;
            }
            if (nachUnt() == unt || m_pRandUnt == unt) break;
        } else if ((unt->m_nFlags & CUnt::kNichtRand) == 0 || (marken & elstunde::kInnen) != 0) {
            break;
        }
        Fehler(unt, zs);
        break;
    }
    case 11: {
        if (unt == nullptr) break;
        const char code = m_pLe != nullptr ? unt->m_cFolgeLe : unt->m_cFolgeKla;
        if (code == 0 || code == ' ') break;
        const auto gleicherCode = [&](const CUnt* anderer) {
            if (anderer == nullptr || anderer == unt) return false;
            return (m_pLe != nullptr ? anderer->m_cFolgeLe : anderer->m_cFolgeKla) == code;
        };
        if (vorUnt() == unt) break;  // periods of one lesson in a row count once
        bool fehler = false;
        if (code >= 'A') {
            fehler = gleicherCode(vorUnt()) || gleicherCode(nachUnt());
        } else if (code >= '0' && code <= '9') {
            const CUnt* nach = nachUnt();
            int weiter = s + 1;
            while (nach == unt && m_Raster.GetStunde(weiter) != nullptr && m_Raster.GetStunde(weiter)->m_nNachher != 0) {
                nach = UntAn(++weiter);
            }
            fehler = !gleicherCode(vorUnt()) && !gleicherCode(nach);
        }
        if (fehler) Fehler(unt, zs);
        break;
    }
    case 12:
        if (unt != nullptr && (marken & elstunde::kGrenze) != 0 && IstHauptfach(*unt)) Fehler(unt, zs);
        break;
    case 13: {
        if (unt == nullptr) break;
        const auto code = [](const CUnt* u) -> int {
            if (u == nullptr) return 0;
            for (const CUntRaumZeile& zeile : u->m_aRaumZeilen) {
                if (zeile.m_pRaum != nullptr && zeile.m_pRaum->m_cDisloz != ' ') return zeile.m_pRaum->m_cDisloz;
            }
            return 0;
        };
        const int dieser = code(unt);
        if (dieser == 0) break;
        // Codes up to 64 (digits) are places along a line: a change that
        // keeps going one way (previous <= this <= next) is allowed only
        // with a break, any other change is allowed.
        const int vorCode = code(vorUnt() != unt ? vorUnt() : nullptr);
        const int nachCode = code(nachUnt() != unt ? nachUnt() : nullptr);
        const bool zeitFolge = vorCode != 0 && nachCode != 0 && vorCode <= dieser && dieser <= nachCode;
        const auto erlaubt = [&](const CUnt* anderer, bool davor) {
            if (anderer == nullptr || anderer == unt) return true;
            const int andererCode = code(anderer);
            if (andererCode == 0 || andererCode == dieser) return true;
            if (dieser <= 64 && !zeitFolge) return true;
            return (zs->m_nMarken & (davor ? CZrStunde::kPauseVor : CZrStunde::kPauseNach)) != 0;
        };
        if (!erlaubt(vorUnt(), true) || !erlaubt(nachUnt(), false)) Fehler(unt, zs);
        break;
    }
    case 14: {
        if ((marken & elstunde::kMehrere) == 0 || m_pEl == nullptr) break;
        CUntAnStunde anStunde;
        m_pEl->GetUntAnStunde(anStunde, s);
        if (anStunde.GetAnzahl() < 2) break;
        const auto& liste = anStunde.m_apUnt;
        // Two lessons that alternate: one in the first half of the period,
        // the other in the second.
        if (anStunde.GetAnzahl() == 2 && anStunde.m_apStd[0] != nullptr && anStunde.m_apStd[1] != nullptr) {
            const std::uint8_t a = anStunde.m_apStd[0]->m_nFlags;
            const std::uint8_t b = anStunde.m_apStd[1]->m_nFlags;
            const auto halb = [](std::uint8_t x, std::uint8_t y) {
                return (x & CUntStd::kZweiteHaelfte) != 0 && (y & CUntStd::kErsteHaelfte) != 0;
            };
            if (halb(a, b) || halb(b, a)) break;
        }
        if (m_pKla != nullptr) {
            const char erster = liste.front()->m_cKollision;
            const bool ziffer = erster >= '1' && erster <= '9' &&
                                std::all_of(liste.begin() + 1, liste.end(), [&](const CUnt* u) { return u->m_cKollision == erster; });
            const bool buchstabe = std::all_of(liste.begin() + 1, liste.end(), [&](const CUnt* u) {
                return u->m_cKollision >= 'A' && u->m_cKollision <= 'H' && u->m_cKollision != erster;
            });
            if (ziffer || buchstabe) break;
            for (std::size_t i = 0; i < liste.size(); ++i) {
                for (std::size_t j = i + 1; j < liste.size(); ++j) {
                    const bool ohneListe = liste[i]->m_pSchueler == nullptr || liste[j]->m_pSchueler == nullptr;
                    if (ohneListe || StudentKollision(*liste[i], *liste[j]) != nullptr) {
                        m_F.m_Akt.pUnt2 = liste[j];
                        Fehler(liste[i], zs);
                        return;
                    }
                }
            }
            break;
        }
        m_F.m_Akt.pUnt2 = liste[1];
        Fehler(liste[0], zs);
        break;
    }
    case 42:
        if (unt != nullptr && Zeitwunsch(s) == 1) Fehler(unt, zs);
        break;
    case 52: {
        if (unt == nullptr) break;
        const auto* raum = dynamic_cast<const CRaum*>(m_pEl);
        for (const CUntRaumZeile& zeile : unt->m_aRaumZeilen) {
            if (zeile.m_pRaum == raum && zeile.m_pWunschRaum != nullptr && zeile.m_pWunschRaum != raum &&
                zeile.m_pWunschRaum->m_cDisloz != (raum != nullptr ? raum->m_cDisloz : ' ')) {
                m_F.m_Akt.pRaum = raum;
                m_F.m_Akt.pRaum2 = zeile.m_pWunschRaum;
                Fehler(unt, zs);
                break;
            }
        }
        break;
    }
    case 20:
        if (unt != nullptr && (marken & (0x200000U | 0x400000U)) != 0) Fehler(unt, zs);
        break;
    case 21: {
        if (unt == nullptr || m_bRandErledigt || m_pLe == nullptr) break;
        if (zs->m_nNachher != 0) break;
        m_bRandErledigt = true;
        const int grenze = TheOptEinstellungen().m_nMaxLetzteVormittag;
        const int anzahl = m_pLe->m_Planung.m_nLetzteVormittag;
        if (grenze > 0 && anzahl > grenze) {
            m_F.m_Akt.nGanze = anzahl - grenze;
            m_F.m_Akt.nDifferenz = anzahl - grenze;
            Fehler(unt, zs);
        }
        break;
    }
    case 22:
        if (unt != nullptr && (marken & elstunde::kGrenze) != 0) Fehler(unt, zs);
        break;
    case 23: {
        if (unt == nullptr) break;
        const std::uint32_t tag = TagWort(zs->m_nTag);
        const bool vormittag = (zs->m_nFlags & CZrZeiten::kVormittag) != 0;
        const bool nachmittag = (zs->m_nFlags & CZrZeiten::kNachmittag) != 0;
        if ((vormittag && elstunde::VmZahl(tag) == 1) || (nachmittag && elstunde::NmZahl(tag) == 1)) Fehler(unt, zs);
        break;
    }
    case 17: {
        if (belegt || m_pLe == nullptr) break;
        if (((marken >> elstunde::kHohlShift) & 0xF) != 0 || (marken & elstunde::kFrei) == 0) break;
        const bool rand = m_pStunde->m_nTagBeginn == s || m_Raster.GetStunde(s + 1) == nullptr ||
                          m_Raster.GetStunde(s + 1)->m_nTag != zs->m_nTag ||
                          (!IstMittagIgnoriert() && (zs->m_nVorher == 0 || zs->m_nNachher == 0));
        if (rand) break;
        if (vorUnt() != nullptr && nachUnt() != nullptr) break;
        Fehler(nullptr, zs);
        break;
    }
    case 16: {
        if (m_pLe != nullptr && belegt && m_nGaps >= m_pLe->m_nHohlMax && HalbeLuecke(marken)) {
            Fehler(unt, zs);
            break;
        }
        if (m_pLe == nullptr || belegt) break;
        if (((marken >> elstunde::kHohlShift) & 0xF) != 0 || (marken & elstunde::kFrei) == 0) break;
        if (m_nGaps > m_pLe->m_nHohlMax) {
            CDiagFehler& f = m_F.m_Akt;
            f.nGanze = m_nGaps - m_pLe->m_nHohlMax;
            f.nDifferenz = f.nGanze;
            f.nZahl = m_nGaps;
            Fehler(nullptr, zs);
        }
        break;
    }
    case 44:
        if (belegt) {
            ++m_F.m_nVerfuegbar;
            if (m_pEl != nullptr) {
                const int weitere = m_pEl->m_aSlots.GetAnzahl(s) - 1;
                if (weitere > 0) m_nSoll -= weitere;
            }
        } else if (Zeitwunsch(s) != 1) {
            ++m_F.m_nVerfuegbar;
        }
        break;
    default: break;
    }
}

void CDiagLauf::CheckDay()
{
    const std::uint32_t wort = TagWort(m_nTag);
    const int vm = elstunde::VmZahl(wort);
    const int nm = elstunde::NmZahl(wort);
    const int n = vm + nm;
    const int ganz = TagesCode(wort, CTagesWerte::kGanzerTag);
    const int morgen = TagesCode(wort, CTagesWerte::kVormittag);
    const int mittag = TagesCode(wort, CTagesWerte::kNachmittag);
    const auto weich = [](int code) { return code == 2 || code == 3; };
    const int minTag = m_pKlaLe != nullptr ? m_pKlaLe->m_nStdProTagMin : 0;
    const int maxTag = m_pKlaLe != nullptr ? m_pKlaLe->m_nStdProTagMax : CKlaLe::kKeineGrenze;
    const CZrStunde* zs = m_pStunde;
    switch (m_nPruefung) {
    case 8:
        if (n >= 1 && n < minTag) Fehler(nullptr, zs);
        break;
    case 7:
        if (n > maxTag) Fehler(nullptr, zs);
        break;
    case 19:
        if (weich(ganz) && n > 0) Fehler(nullptr, zs);
        break;
    case 38:
        if ((weich(morgen) && vm > 0) || (weich(mittag) && nm > 0)) Fehler(nullptr, zs);
        break;
    case 18:
    case 37: {
        // Pass 1 (the first walk of the element) only notes a hit with the
        // codes in force; pass 2 tests the codes as entered when pass 1 found
        // nothing.
        const int g = CTagesWerte::kGespeichert;
        if (m_bZweiterLauf) {
            m_F.m_bNurTest = true;
            const bool treffer = m_nPruefung == 18 ? weich(ganz) && n > 0 : (weich(morgen) && vm > 0) || (weich(mittag) && nm > 0);
            if (treffer) Fehler(nullptr, zs);
            m_F.m_bNurTest = false;
        } else if (!m_F.m_bGefunden) {
            const bool treffer = m_nPruefung == 18
                                     ? weich(TagesCode(wort, g + CTagesWerte::kGanzerTag)) && n > 0
                                     : (weich(TagesCode(wort, g + CTagesWerte::kVormittag)) && vm > 0) ||
                                           (weich(TagesCode(wort, g + CTagesWerte::kNachmittag)) && nm > 0);
            if (treffer) Fehler(nullptr, zs);
        }
        break;
    }
    case 47: {
        if (n != 0 || (ganz != 0 && ganz < 4)) break;
        const int g = CTagesWerte::kGespeichert;
        if (TagesCode(wort, g + CTagesWerte::kVormittag) == 1 && TagesCode(wort, g + CTagesWerte::kNachmittag) == 1) break;
        bool fehler = !m_pEl->HasZeitwuensche();
        for (int s = m_nStunde; !fehler && m_Raster.GetStunde(s) != nullptr && m_Raster.GetStunde(s)->m_nTag == m_nTag; ++s) {
            const int code = Zeitwunsch(s);
            fehler = code == 0 || code >= 4;
        }
        if (fehler) Fehler(nullptr, zs);
        break;
    }
    default: break;
    }
}

void CDiagLauf::ElementRule()
{
    CDiagFehler& f = m_F.m_Akt;
    switch (m_nPruefung) {
    case 15:
        if (m_pLe != nullptr && m_nGaps < m_pLe->m_nHohlMin) {
            f.nGanze = m_pLe->m_nHohlMin - m_nGaps;
            f.nDifferenz = f.nGanze;
            f.nZahl = m_nGaps;
            f.pElement = m_pLe;
            Fehler(nullptr, nullptr);
        }
        break;
    case 44:
        if (m_F.m_nVerfuegbar < m_nSoll && m_F.m_nNichtSchultage == 0) {
            f.nVerfuegbar = m_F.m_nVerfuegbar;
            f.nWochenStd = m_nSoll;
            Fehler(nullptr, nullptr);
        }
        break;
    case 51: {
        const auto* raum = dynamic_cast<const CRaum*>(m_pEl);
        const CRaum* ausweich = raum != nullptr ? raum->GetAusweichraum() : nullptr;
        if (ausweich != nullptr && ausweich->m_cDisloz != raum->m_cDisloz) {
            f.pRaum = raum;
            Fehler(nullptr, nullptr);
        }
        break;
    }
    default: break;
    }
}

// ---- Subjects of a class -------------------------------------------------------

void CDiagLauf::SubjectWalk(CKla& kla)
{
    for (CFachTagZaehler* satz : kla.m_apFachTagZaehler) {
        if (satz == nullptr) continue;
        FachTageZaehlen(kla, *satz);
        if (m_nPruefung == 43) {
            const bool ausgenommen = m_bFachAusgenommen;
            const bool wiederholt = m_F.m_Letzter.pBesitzer == &kla && m_F.m_Letzter.pFa == satz->m_pFa && !m_F.m_aFehler.empty();
            if (!ausgenommen && m_nFachEinheiten > m_Raster.GetTage() && !wiederholt) {
                m_F.m_Akt.pFa = satz->m_pFa;
                m_F.m_Akt.pFachSatz = satz;
                m_F.m_Akt.nFachStunden = m_nFachStunden;
                Fehler(nullptr, nullptr);
            }
            continue;
        }
        if (m_nPruefung == 46) {
            for (CUnt* unt : kla.m_apUnterrichte) {
                if (unt == nullptr || std::find(unt->m_apFa.begin(), unt->m_apFa.end(), satz->m_pFa) == unt->m_apFa.end()) continue;
                int bloecke = 0;
                for (const std::uint8_t b : unt->m_aBloecke) bloecke += b;
                if (unt->m_nStunden - bloecke >= 2 * unt->m_nDoppelMin) continue;
                const int einheiten = std::min<int>(m_nFachStunden / 2, m_nFachEinheiten);
                if (einheiten < m_nFachDoppelMin) {
                    m_F.m_Akt.pFa = satz->m_pFa;
                    m_F.m_Akt.pFachSatz = satz;
                    m_F.m_Akt.nFachStunden = m_nFachStunden;
                    Fehler(unt, nullptr);
                }
            }
            continue;
        }
        for (int tag = 1; tag <= m_Raster.GetTage(); ++tag) {
            m_nTag = tag;
            m_pStunde = m_Raster.GetStunde(m_Raster.GetStundenNr(tag, 1));
            SubjectDay(*satz, tag);
        }
    }
}

void CDiagLauf::FachTageZaehlen(const CKla& kla, const CFachTagZaehler& satz)
{
    // The subject's periods per day, its double periods (two periods of
    // the subject in a row within a half day) and its afternoon periods,
    // counted from the class's timetable.
    m_aFachTage = {};
    m_nFachDoppel = 0;
    m_nFachNachmittag = 0;
    // The record's totals over the class's lessons of the subject: weekly
    // periods, teaching units, required and allowed double periods.
    m_nFachStunden = m_nFachEinheiten = m_nFachDoppelMin = m_nFachDoppelMax = 0;
    m_bFachAusgenommen = satz.m_pFa != nullptr && (satz.m_pFa->m_nCodes1 & CFa::kMehrmalsAmTag) != 0;
    m_bFachBlockListe = false;
    m_bFachHalbe = (satz.m_nFlags & CFachTagZaehler::kHalbeStunde) != 0;
    for (const CUnt* unt : kla.m_apUnterrichte) {
        if (unt == nullptr || (unt->m_nFlags2 & CUnt::kGeloescht) != 0 || (unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
        if (std::find(unt->m_apFa.begin(), unt->m_apFa.end(), satz.m_pFa) == unt->m_apFa.end() || !IstAktiv(*unt)) continue;
        int bloecke = 0;
        for (const std::uint8_t b : unt->m_aBloecke) bloecke += b;
        const int einheiten = unt->m_nStunden - bloecke + static_cast<int>(unt->m_aBloecke.size());
        m_nFachStunden += unt->m_nStunden;
        m_bFachAusgenommen = m_bFachAusgenommen || (unt->m_nFlags2 & CUnt::kMehrmalsAmTag) != 0 || (unt->m_nFlags & CUnt::kBloecke) != 0;
        m_bFachBlockListe = m_bFachBlockListe || !unt->m_aBloecke.empty();
        m_bFachHalbe = m_bFachHalbe || (unt->m_nFlags & CUnt::kHalbeStunde) != 0;
        m_nFachEinheiten += einheiten - std::min<int>(einheiten / 2, unt->m_nDoppelMax);
        m_nFachDoppelMin += unt->m_nDoppelMin;
        m_nFachDoppelMax += unt->m_nDoppelMax;
    }
    const auto hatFach = [&](int stunde) {
        return kla.EinerAnStunde(stunde, [&](const CUnt& unt) {
            return std::find(unt.m_apFa.begin(), unt.m_apFa.end(), satz.m_pFa) != unt.m_apFa.end();
        });
    };
    bool vorher = false;
    for (int s = 1; s <= m_Raster.GetStunden(); ++s) {
        const CZrStunde* zs = m_Raster.GetStunde(s);
        if (zs == nullptr || zs->m_nTag >= m_aFachTage.size()) continue;
        const bool hier = hatFach(s);
        if (zs->m_nVorher == 0) vorher = false;
        if (hier) {
            CFachTagZaehler::Tag& tag = m_aFachTage[zs->m_nTag];
            ++tag.m_nStunden;
            if ((zs->m_nFlags & CZrZeiten::kNachmittag) != 0) ++m_nFachNachmittag;
            if (vorher && (tag.m_nMarke & CFachTagZaehler::kTagMarke) == 0) {
                tag.m_nMarke |= CFachTagZaehler::kTagMarke;
                ++m_nFachDoppel;
            }
        }
        vorher = hier;
    }
}

void CDiagLauf::SubjectDay(CFachTagZaehler& satz, int tag)
{
    if (&satz == m_pGemerkt) return;
    const auto& tage = m_aFachTage;
    const auto tagDaten = [&](int t) -> const CFachTagZaehler::Tag& {
        const int w = ((t - 1 + m_Raster.GetTage()) % m_Raster.GetTage()) + 1;
        return tage[static_cast<std::size_t>(w)];
    };
    const CFachTagZaehler::Tag& heute = tagDaten(tag);
    const bool gelehrt = heute.m_nStunden != 0;
    const bool doppelMarke = (heute.m_nMarke & CFachTagZaehler::kTagMarke) != 0;
    const bool ausgenommen = m_bFachAusgenommen;
    int tageGelehrt = 0;
    for (int t = 1; t <= m_Raster.GetTage(); ++t) tageGelehrt += tage[static_cast<std::size_t>(t)].m_nStunden != 0 ? 1 : 0;
    // The first period of the day at which the subject is placed.
    const CZrStunde* erste = nullptr;
    CUnt* untDort = nullptr;
    for (int p = 1; m_pKla != nullptr; ++p) {
        const int s = m_Raster.GetStundenNr(tag, p);
        if (s == 0) break;
        CUnt* unt = m_pKla->m_aSlots.GetUnt(s);
        if (unt != nullptr && std::find(unt->m_apFa.begin(), unt->m_apFa.end(), satz.m_pFa) != unt->m_apFa.end()) {
            erste = m_Raster.GetStunde(s);
            untDort = unt;
            break;
        }
    }
    const int grenze = TheOptEinstellungen().m_nGrenzstunde;
    const bool hauptfach = satz.m_pFa != nullptr && (satz.m_pFa->m_nCodes1 & CFa::kHauptfach) != 0;
    bool fehler = false;
    bool merken = false;
    switch (m_nPruefung) {
    case 28:
        fehler = !ausgenommen && !doppelMarke &&
                 (heute.m_nStunden == 2 || (heute.m_nStunden > 2 && !m_bFachBlockListe));
        break;
    case 29:
        fehler = m_nFachDoppel < m_nFachDoppelMin && gelehrt && !doppelMarke &&
                 (untDort == nullptr || untDort->m_nDoppelMin != 0);
        merken = fehler;
        break;
    case 30:
        // A record with a lesson that ends in a half period is exempt too.
        fehler = !ausgenommen && !m_bFachHalbe && heute.m_nStunden == 2 && doppelMarke && m_nFachDoppel > m_nFachDoppelMax;
        merken = fehler;
        break;
    case 31:
        fehler = m_nFachEinheiten == 2 && gelehrt && (tagDaten(tag - 1).m_nStunden != 0 || tagDaten(tag + 1).m_nStunden != 0) &&
                 tageGelehrt <= 2;
        merken = fehler;
        break;
    case 32:
        fehler = m_nFachEinheiten == 3 && gelehrt && tagDaten(tag - 1).m_nStunden != 0 && tagDaten(tag + 1).m_nStunden != 0 &&
                 tageGelehrt <= 3;
        merken = fehler;
        break;
    case 33:
        fehler = gelehrt && satz.m_pFa != nullptr && m_nFachNachmittag < satz.m_pFa->m_nNachmittagMin && erste != nullptr &&
                 (erste->m_nFlags & CZrZeiten::kNachmittag) == 0;
        merken = fehler;
        break;
    case 34:
        fehler = gelehrt && satz.m_pFa != nullptr && m_nFachNachmittag > satz.m_pFa->m_nNachmittagMax && erste != nullptr &&
                 (erste->m_nFlags & CZrZeiten::kVormittag) == 0;
        merken = fehler;
        break;
    case 35:
    case 36: {
        if (!hauptfach || grenze == 0 || !gelehrt) break;
        merken = true;
        int nachGrenze = 0;
        int inGrenze = 0;
        for (int s = 1; s <= m_Raster.GetStunden() && m_pKla != nullptr; ++s) {
            const CUnt* unt = m_pKla->m_aSlots.GetUnt(s);
            if (unt == nullptr || std::find(unt->m_apFa.begin(), unt->m_apFa.end(), satz.m_pFa) == unt->m_apFa.end()) continue;
            const CZrStunde* zs = m_Raster.GetStunde(s);
            if (zs != nullptr && zs->m_nPeriode > grenze) ++nachGrenze;
            if (zs != nullptr && zs->m_nPeriode <= grenze) ++inGrenze;
        }
        if (m_nPruefung == 35) {
            fehler = erste != nullptr && erste->m_nPeriode > grenze && nachGrenze >= 2;
        } else {
            fehler = inGrenze == 0;
        }
        break;
    }
    default: break;
    }
    if (fehler) {
        m_F.m_Akt.pFa = satz.m_pFa;
        m_F.m_Akt.pFachSatz = &satz;
        m_F.m_Akt.nFachStunden = m_nFachStunden;
        Fehler(untDort, erste != nullptr ? erste : m_pStunde);
    }
    if (merken) m_pGemerkt = &satz;
}

// ---- Course bands -------------------------------------------------------------------

void CDiagLauf::BandRule(CUntFolg& band)
{
    if (band.m_cArt != '2') return;
    int stunden = -1;
    for (const CUnt* unt : band.m_apUnterrichte) {
        if (unt != nullptr && !DiagUntGeloescht(*unt)) {
            stunden = unt->m_nStunden;
            break;
        }
    }
    const CUnt* gehalten = nullptr;
    int unten = 0;
    int oben = 0;
    for (CUnt* unt : band.m_apUnterrichte) {
        if (unt == nullptr || DiagUntGeloescht(*unt) || (unt->m_nStunden | 1) != (stunden | 1)) continue;
        if (gehalten == nullptr) {
            gehalten = unt;
            unten = unt->m_nDoppelMin;
            oben = unt->m_nDoppelMax;
            continue;
        }
        if (unt->m_nDoppelMax < unten || unt->m_nDoppelMin > oben) {
            m_F.m_Akt.pBand = &band;
            m_F.m_Akt.pUnt2 = gehalten;
            m_F.m_Akt.pUnt = unt;
            m_F.AddDefect();
            gehalten = nullptr;
            continue;
        }
        unten = std::max<int>(unten, unt->m_nDoppelMin);
        oben = std::min<int>(oben, unt->m_nDoppelMax);
    }
}

// ---- The computation of a line ----------------------------------------------------

void CDiagFenster::ComputeCheck()
{
    const CDiagZeile* zeile = AktZeile();
    if (zeile == nullptr) return;
    if (m_bLetzteMitPlanung && COptimierung::GetPlanung() == 0 && !m_bBeschaeftigt) {
        m_bLetzteMitPlanung = false;
        ApplyWeek();
        return;
    }
    m_bLetzteMitPlanung = COptimierung::GetPlanung() != 0;
    if ((TheOptimierung().m_nRecalc & 1U) != 0 && COptimierung::GetPlanung() == 0) TheDaten().RecalcStpLists(1);
    if (m_Arbeitsbereich.m_Von.IsEmpty()) m_Arbeitsbereich = m_Woche;
    m_bFuellen = true;
    ShowCheckHeader();
    m_aFehler.clear();
    m_nGanze = m_nHalbe = m_nZaehler = m_nNenner = m_nSummeW = m_nBelegt = 0;
    m_nNichtSchultage = m_nVerfuegbar = m_nProzent = 0;
    m_Akt = {};
    m_Letzter = {};
    m_bGefunden = false;
    {
        const CDiagZeile kopie = *zeile;
        CDiagLauf lauf(*this, kopie);
        lauf.Run();
    }
    if ((zeile->nFlags & diagflag::kProzent) != 0) {
        m_nProzent = m_nNenner != 0 ? 100 * m_nZaehler / m_nNenner : 0;
        if (m_nProzent < 10) m_nProzent = 0;
    }
    FillDefectGrid();
    const auto row = static_cast<std::size_t>(zeile->nZeile);
    if (row < m_Liste.aZellen.size()) m_Liste.aZellen[row][2] = CountText();
    ColourCount();
    m_bFuellen = false;
    if (!m_aFehler.empty()) {
        m_Akt = m_aFehler.front();
        SelectDefect();
    }
    Benachrichtigen();
}
