#include "calendar/kalendermarkierung.h"

#include <algorithm>

#include "base/meldung.h"
#include "calendar/kalenderbereiche.h"
#include "model/ferien.h"
#include "model/gru.h"

namespace {

constexpr int kMeldEndpunktAusserhalbPeriode = 61105;
constexpr int kMeldFerienAmSchuljahresrand = 61111;

bool InFerien(const std::vector<const CFerien*>& liste, int tag)
{
    return std::any_of(liste.begin(), liste.end(), [tag](const CFerien* f) {
        return !f->IsGeloescht() && f->m_strName != "." && f->m_Von.GetTag() <= tag && tag <= f->m_Bis.GetTag();
    });
}

}  // namespace

CKalTagZustand SchuljKalTagZustand(const CSchuljKalenderBereiche& kalender, const CGru* gru,
                                   const std::vector<const CFerien*>& ferien,
                                   const std::vector<const CFerien*>& feiertage, const CDatum& datum)
{
    const int tag = datum.GetTag();
    CKalTagZustand zustand;
    if (tag >= kalender.m_Von.GetTag() && tag <= kalender.m_Bis.GetTag())
        zustand.m_Art = CGru::GiltAmTag(gru, tag) != 0 ? KalTagArt::Markiert : KalTagArt::AndereWoche;
    const bool imBereich = kalender.BereichMitTag(datum) >= 0;
    if (kalender.m_bFerienModus) {
        if (imBereich) zustand.m_Art = KalTagArt::Ferien;
    } else {
        if (kalender.m_bFokusModus && kalender.FokusIndex(datum) >= 0) {
            zustand.m_Art = KalTagArt::Fokus;
            zustand.m_nFokus = kalender.FokusIndex(datum);
        }
        if (InFerien(ferien, tag)) zustand.m_Art = KalTagArt::Ferien;
    }
    if (InFerien(feiertage, tag)) zustand.m_Art = KalTagArt::Feiertag;
    if (!kalender.m_bFerienModus && !kalender.m_bFokusModus && imBereich) zustand.m_Art = KalTagArt::Leer;
    return zustand;
}

CKalZiehen SchuljKalFarbeWaehlen(const CSchuljKalenderBereiche& kalender, const CKalTagZustand& zustand,
                                 const CDatum& datum)
{
    const bool fokus = kalender.m_bFokusModus;
    const bool ferien = kalender.m_bFerienModus;
    const int tag = datum.GetTag();
    const bool inPeriode = tag >= kalender.m_Von.GetTag() && tag <= kalender.m_Bis.GetTag();
    // Grey, or a holiday outside holidays mode: the period's days lose, the
    // others gain the day.
    const CKalZiehen grau =
        inPeriode ? CKalZiehen{KalMalArt::Leer, KalMalArt::Markiert} : CKalZiehen{KalMalArt::Markiert, KalMalArt::Leer};
    switch (zustand.m_Art) {
    case KalTagArt::Leer:
        return {KalMalArt::Markiert, fokus ? KalMalArt::Fokus : KalMalArt::Leer};
    case KalTagArt::Markiert:
        if (ferien) return {KalMalArt::Ferien, KalMalArt::Markiert};
        if (fokus) return {KalMalArt::Fokus, KalMalArt::Markiert};
        return {KalMalArt::Leer, KalMalArt::Markiert};
    case KalTagArt::Fokus:
        // The current focus period is cleared, another one overpainted.
        if (zustand.m_nFokus == kalender.m_nFokusIndex) return {KalMalArt::Markiert, KalMalArt::Fokus};
        return {KalMalArt::Fokus, KalMalArt::Markiert};
    case KalTagArt::Ferien:
        if (ferien) return {KalMalArt::Markiert, KalMalArt::Ferien};
        return grau;
    case KalTagArt::Feiertag:
        if (ferien) {
            if (kalender.BereichMitTag(datum) >= 0) return {KalMalArt::Markiert, KalMalArt::Ferien};
            return {KalMalArt::Ferien, KalMalArt::Markiert};
        }
        return grau;
    case KalTagArt::AndereWoche:
        return grau;
    }
    return grau;
}

bool SchuljKalMarkierungAnwenden(CSchuljKalenderBereiche& kalender, const CKalZiehen& ziehen, const CDatum& anker,
                                 const CDatum& ende)
{
    CDatum d1 = anker.GetTag() <= ende.GetTag() ? anker : ende;
    CDatum d2 = anker.GetTag() <= ende.GetTag() ? ende : anker;
    if (kalender.m_bFokusModus && (ziehen.m_Malen == KalMalArt::Markiert || ziehen.m_Malen == KalMalArt::Fokus)) {
        kalender.FokusWochenSetzen(d1, d2, ziehen.m_Malen == KalMalArt::Markiert);
        return true;
    }
    if (ziehen.m_Malen == KalMalArt::Leer &&
        (ende.GetTag() < kalender.m_Von.GetTag() || ende.GetTag() > kalender.m_Bis.GetTag())) {
        ShowMeldung(kMeldEndpunktAusserhalbPeriode);
        return false;
    }
    if (ziehen.m_Malen == KalMalArt::Leer || ziehen.m_Malen == KalMalArt::Ferien) {
        if (d1 != kalender.m_Von && d2 != kalender.m_Bis) {
            kalender.UnterbrechungEinfuegen(d1, d2);
        } else if (kalender.m_bFerienModus) {
            ShowMeldung(kMeldFerienAmSchuljahresrand);
            return false;
        } else {
            kalender.PeriodeVerkuerzen(d1, d2);
        }
        return true;
    }
    kalender.TageHinzufuegen(d1, d2);
    return true;
}
