// The rating of a teacher for a break supervision and the automatic
// assignment built on it. A score is a penalty: 0 is ideal, 999999 or more
// is not possible.

#include <algorithm>

#include "base/meldung.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/untdatenbank.h"
#include "model/vtreinstellungen.h"
#include "model/zeitraster.h"
#include "substitution/paersatz.h"
#include "substitution/padaten.h"
#include "substitution/paplan.h"
#include "substitution/vtrzustand.h"

namespace {

constexpr int kPaRecht = 238;
constexpr int kPaMeldungFixiert = -(16532 * 100 + 1);
// Steps in a row whose supervision has gone (the temporary corridor) end the
// optimisation.
constexpr int kPaLeereSchritteMax = 11;

}  // namespace

std::int32_t CPaDaten::Strafe(CPaGewichte::Index index, int faktor) const
{
    const int gewicht = m_Gewichte.Gewicht(index);
    // In weekly planning the highest weight makes the rule absolute.
    if (!m_bDatum && gewicht == CPaGewichte::kHoechster) return kUnmoeglich;
    return gewicht * faktor;
}

std::int32_t CPaDaten::Bewerte(CPaLehrer& zeile, int option)
{
    const bool zugeordnet = (option & kZugeordnet) != 0;
    auto ergebnis = [&zeile](std::int32_t wert) {
        zeile.m_nWert = wert;
        return wert;
    };
    zeile.m_nFlags = 0;
    zeile.m_nFlags2 = 0;
    CLe* le = zeile.m_pLehrer;
    CGang* gang = m_Aufsicht.m_pGang;
    if (le == nullptr || gang == nullptr) return ergebnis(kUnmoeglich);
    if (le->IsIgnoriert() || (le->m_nAufsichtMax == 0 && (le->m_nLeFlagsA & CLe::kAufsichtLeer) == 0))
        return ergebnis(kUnmoeglich);

    const int tag = m_Aufsicht.m_nTag;
    const int pause = m_Aufsicht.m_nPause;
    const CZeitraster& raster = TheZeitraster();
    const int perioden = raster.m_nStundenProTag;
    const int t = SlotVon(tag, pause);
    // The break after the last period has a supervision slot of its own
    // (AufsichtSlot); its grid slot t is the last period's, before it. (A
    // change of the rating's step 3, where that break shared the slot of the
    // break before the last period: taking a teacher off one emptied the
    // other's candidate row, and the break before was never counted as the
    // one in a row; its time requests are now those of the last period.)
    const bool nachLetzter = pause > perioden;
    const int aufsichtSlot = AufsichtSlot(tag, pause);
    const CZrStunde* cur = raster.GetStunde(t);
    const CZrStunde* prev = cur != nullptr && (cur->m_nFlags & CZrStunde::kErsteHalbtag) == 0 ? raster.GetStunde(t - 1) : nullptr;

    if (!zugeordnet && zeile.HatSlot(aufsichtSlot)) return ergebnis(kUnmoeglich);

    const int datum = m_bDatum ? DatumVon(tag) : 0;
    if (m_bDatum) {
        if (le->m_nVertretungsSperre == 9) return ergebnis(kUnmoeglich);
        if (FindPaVertretung(le, datum, pause) != nullptr) return ergebnis(kUnmoeglich);
        CVtrZustand zustand;
        zustand.Get(le, datum, pause, 0);
        if (zustand.IstBlockiert()) return ergebnis(kUnmoeglich);
    }

    std::int32_t wert = 0;
    // The break before: the one before the last period for the break after
    // it.
    const bool vorher = nachLetzter ? cur != nullptr && zeile.HatSlot(t)
                                    : prev != nullptr && prev->m_nTag == tag && zeile.HatSlot(t - 1);
    if (vorher) {
        wert += Strafe(CPaGewichte::kFolge, 100);
        zeile.m_nFlags |= CPaLehrer::kAufsichtVor;
    }
    // The break after counts only on the same day: a supervision in the
    // first break of the next day is no supervision in a row; after the
    // day's last period comes the break after it.
    bool nachher = false;
    if (cur != nullptr && !nachLetzter) {
        const CZrStunde* naechste = raster.GetStunde(t + 1);
        nachher = naechste != nullptr && naechste->m_nTag == tag ? zeile.HatSlot(t + 1) : zeile.HatSlot(t | kSlotNachLetzter);
    }
    if (nachher) {
        wert += Strafe(CPaGewichte::kFolge, 100);
        zeile.m_nFlags |= CPaLehrer::kAufsichtNach;
    }
    if (!zugeordnet && wert >= kUnmoeglich) return ergebnis(kUnmoeglich);

    if (m_Gewichte.m_nMaxProTag > 0) {
        int amTag = 0;
        for (const std::uint16_t slot : zeile.m_aSlots)
            if (const CZrStunde* s = raster.GetStunde(RasterSlot(slot)); s != nullptr && s->m_nTag == tag) ++amTag;
        const int grenze = m_Gewichte.m_nMaxProTag + (zugeordnet ? 1 : 0);
        if (amTag >= grenze) return ergebnis(kUnmoeglich);
    }
    const auto& sperren = le->m_aAufsichtSperren;
    if (std::find(sperren.begin(), sperren.end(), static_cast<std::uint16_t>(aufsichtSlot)) != sperren.end())
        return ergebnis(kUnmoeglich);

    // The teacher's lessons of the day around the break.
    auto unterrichtIn = [&](int periode) {
        const int slot = raster.GetStundenNr(tag, periode);
        return slot != 0 && le->m_aSlots.GetUnt(slot) != nullptr;
    };
    auto irgendeiner = [&](int von, int bis) {
        for (int p = std::max(von, 1); p <= std::min(bis, perioden); ++p)
            if (unterrichtIn(p)) return true;
        return false;
    };
    int slotVor = 0;
    int slotNach = 0;
    if (pause <= perioden) {
        if (!irgendeiner(1, pause - 1) && irgendeiner(pause, perioden)) zeile.m_nFlags |= CPaLehrer::kVorErster;
        if (!irgendeiner(pause, perioden) && irgendeiner(1, pause - 1)) zeile.m_nFlags |= CPaLehrer::kNachLetzter;
        slotVor = t - 1;
        slotNach = t;
    } else {
        if (irgendeiner(1, perioden)) zeile.m_nFlags |= CPaLehrer::kNachLetzter;
        slotVor = t;
    }

    // A room next to the break: another location excludes the teacher, the
    // corridor's own rooms set the corridor flag.
    auto raumPruefen = [&](const CRaum* raum, std::uint8_t gangFlag) {
        if (raum == nullptr) return;
        if (raum->m_cDisloz != gang->m_cDisloz) wert += kUnmoeglich;
        if (GangPasst(gang->m_strName, raum->m_strGang1) || GangPasst(gang->m_strName, raum->m_strGang2))
            zeile.m_nFlags |= gangFlag;
    };
    // In date planning a timetable lesson counts only when the teacher still
    // holds it that day.
    auto haeltUnterricht = [&](int slot, int periode) {
        if (slot < 1 || le->m_aSlots.GetUnt(slot) == nullptr) return false;
        if (!m_bDatum) return true;
        CVtrZustand zustand;
        zustand.Get(le, datum, periode, 0);
        return (zustand.m_nS0 & CVtrZustand::kBelegt) != 0;
    };

    if (cur != nullptr && (cur->m_nFlags & CZrStunde::kErsteTag) == 0) {
        if (haeltUnterricht(slotVor, pause <= perioden ? pause - 1 : perioden)) {
            zeile.m_nFlags |= CPaLehrer::kUnterrichtVor;
            zeile.m_nFlags &= static_cast<std::uint8_t>(~CPaLehrer::kVorErster);
            raumPruefen(le->GetRaumAnStunde(slotVor), CPaLehrer::kGangVor);
        } else if ((zeile.m_nFlags & (CPaLehrer::kVorErster | CPaLehrer::kNachLetzter)) == 0) {
            zeile.m_nFlags2 |= CPaLehrer::kHohlVor;
        }
    }
    if (!zugeordnet && wert >= kUnmoeglich) return ergebnis(kUnmoeglich);
    if (haeltUnterricht(slotNach, pause)) {
        zeile.m_nFlags |= CPaLehrer::kUnterrichtNach;
        zeile.m_nFlags &= static_cast<std::uint8_t>(~CPaLehrer::kNachLetzter);
        raumPruefen(le->GetRaumAnStunde(slotNach), CPaLehrer::kGangNach);
    } else if ((zeile.m_nFlags & (CPaLehrer::kVorErster | CPaLehrer::kNachLetzter)) == 0) {
        zeile.m_nFlags2 |= CPaLehrer::kHohlNach;
    }

    // A lesson in the corridor is a lesson too.
    if ((zeile.m_nFlags & CPaLehrer::kGangVor) != 0) {
        zeile.m_nFlags |= CPaLehrer::kUnterrichtVor;
        zeile.m_nFlags &= static_cast<std::uint8_t>(~CPaLehrer::kVorErster);
    }
    if ((zeile.m_nFlags & CPaLehrer::kGangNach) != 0) {
        zeile.m_nFlags |= CPaLehrer::kUnterrichtNach;
        zeile.m_nFlags &= static_cast<std::uint8_t>(~CPaLehrer::kNachLetzter);
    }
    if ((zeile.m_nFlags & (CPaLehrer::kGangVor | CPaLehrer::kGangNach)) == 0) wert += Strafe(CPaGewichte::kGang, 100);
    if ((zeile.m_nFlags & (CPaLehrer::kUnterrichtVor | CPaLehrer::kUnterrichtNach)) == 0)
        wert += Strafe(CPaGewichte::kUnterricht, 100);
    if ((zeile.m_nFlags2 & CPaLehrer::kHohlVor) == 0) wert += Strafe(CPaGewichte::kHohlVor, 100);
    if ((zeile.m_nFlags2 & CPaLehrer::kHohlNach) == 0) wert += Strafe(CPaGewichte::kHohlNach, 100);
    if (zugeordnet && wert >= kUnmoeglich) return ergebnis(kUnmoeglich);

    // The periods around the break: after the last period that period is
    // the one before and none follows.
    const int slotDavor = nachLetzter ? (cur != nullptr ? t : 0) : (prev != nullptr ? t - 1 : 0);
    if (slotDavor != 0 && le->GetZeitwunsch(slotDavor) == 1) {
        wert += Strafe(CPaGewichte::kNichtNachSperrung, 100);
        zeile.m_nFlags2 |= CPaLehrer::kSperrungVor;
    }
    if (cur != nullptr && !nachLetzter && le->GetZeitwunsch(t) == 1) {
        wert += Strafe(CPaGewichte::kNichtVorSperrung, 100);
        zeile.m_nFlags2 |= CPaLehrer::kSperrungNach;
    }

    if (!m_bDatum) {
        int minuten = GetPaAnzahl(*le, 1, 0);
        if (!zugeordnet) minuten += m_Aufsicht.m_nMinuten;
        const int maximum = static_cast<int>(le->m_nAufsichtMax);
        if ((le->m_nLeFlagsA & CLe::kAufsichtLeer) == 0 && minuten > maximum) {
            const int gewicht = m_Gewichte.Gewicht(CPaGewichte::kMinuten);
            wert += gewicht == CPaGewichte::kHoechster ? kUnmoeglich : (minuten - maximum) * gewicht * 50;
        }
        wert += minuten;
    }
    return ergebnis(wert);
}

void CPaDaten::BewerteAlle(int option)
{
    if (m_Aufsicht.Eintrag() == nullptr) return;
    // Rows of teachers not rated now must not win with an old score.
    for (const auto& zeile : m_apZeilen) zeile->m_nWert = kUnmoeglich;
    const CElListe* liste = TheDaten().GetListe('L');
    if (liste == nullptr) return;
    for (const auto& element : liste->Elemente()) {
        if (element->IsGeloescht() || element->IsIgnoriert() || element->m_strName == "?") continue;
        CPaLehrer* zeile = FindZeile(element.get());
        if (zeile == nullptr) continue;
        const std::int32_t wert = Bewerte(*zeile, 0);
        if ((option & kPerfekteZuordnen) != 0 && wert == 0) m_Aufsicht.SetLehrer(element.get());
    }
}

CLe* CPaDaten::BestenZuordnen()
{
    const CPaLehrer* bester = nullptr;
    for (const auto& zeile : m_apZeilen)
        if (bester == nullptr || zeile->m_nWert < bester->m_nWert) bester = zeile.get();
    if (bester == nullptr || bester->m_nWert >= kUnmoeglich) return nullptr;
    CLe* lehrer = bester->m_pLehrer;
    m_Aufsicht.SetLehrer(lehrer);
    return lehrer;
}

void CPaDaten::Pruefen()
{
    CPaLehrer* zeile = FindZeile(m_Aufsicht.m_pLehrer);
    if (zeile == nullptr) return;
    if (Bewerte(*zeile, kZugeordnet) >= kUnmoeglich) m_Aufsicht.SetLehrer(nullptr);
}

int CPaDaten::DurchlaufOffene(int option)
{
    int offen = 0;
    for (CGang* gang : Gaenge()) {
        if (m_pGangFilter != nullptr && gang != m_pGangFilter) continue;
        FuerEintraege(*gang, [&](int index, const CAufsichtEintrag& e) {
            if ((option & kPruefen) != 0) {
                if (e.m_pElement == nullptr) return;
                m_Aufsicht.Laden(gang, index);
                Pruefen();
                return;
            }
            if (e.m_pElement != nullptr || (e.m_nFlags & kFehlgeschlagen) != 0) return;
            if (e.m_nArt < m_nKuerzeste || e.m_nPause < m_nVonPause) return;
            if (m_nBisPause != 0 && e.m_nPause > m_nBisPause) return;
            m_Aufsicht.Laden(gang, index);
            BewerteAlle(kPerfekteZuordnen);
            if (m_Aufsicht.m_pLehrer == nullptr) ++offen;
        });
    }
    return offen;
}

void CPaDaten::SetOptimierungsGrenzen(int von, int bis, int kuerzeste)
{
    // "bis" 0 is no upper bound; only a bound below "von" is taken as every
    // break.
    if (bis > 0 && bis < von) {
        von = 0;
        bis = TheZeitraster().m_nStundenProTag + 1;
    }
    m_nVonPause = std::max(von, 0);
    m_nBisPause = std::max(bis, 0);
    m_nKuerzeste = std::max(kuerzeste, 0);
}

bool CPaDaten::GewichteUebernehmen(const CPaGewichte& gewichte)
{
    constexpr int kAktionEinstellungen = 18;
    {
        const CDbAktionsKlammer aktion(kAktionEinstellungen);
        if (!aktion.Erlaubt()) return false;
        m_Gewichte = gewichte;
        m_Gewichte.InZiffern(TheVtrEinstellungen().m_aZiffern);
    }
    CDbTabUser::ResetRecht();
    MarkDokumentGeaendert();
    return true;
}

bool CPaDaten::GewichtungErlaubt() { return CDbTabUser::CheckRecht(kPaRecht) != 0; }

bool CPaDaten::Optimieren(const std::function<bool(CPaDaten&)>& dialog, const COptimierungsAnzeige& anzeige)
{
    if (IstPeriodeFixiert()) {
        ShowMeldung(kPaMeldungFixiert);
        return false;
    }
    if (CDbTabUser::CheckRecht(kPaRecht) == 0) return false;
    if (dialog && !dialog(*this)) return false;
    {
        const CDbAktionsKlammer aktion(kPaRecht);
        if (!aktion.Erlaubt()) return false;
        if (m_bPruefen) {
            DurchlaufOffene(kPruefen);
        } else {
            for (CGang* gang : Gaenge())
                for (CAufsichtEintrag& e : gang->m_aAufsichten) e.m_nFlags &= static_cast<std::uint8_t>(~kFehlgeschlagen);
            const int anzahl = DurchlaufOffene(0);
            if (anzeige.fnStart) anzeige.fnStart(anzahl);
            int leereSchritte = 0;
            for (int rest = DurchlaufOffene(0); rest > 0; rest = DurchlaufOffene(0)) {
                if (CAufsichtEintrag* eintrag = m_Aufsicht.Eintrag(); eintrag != nullptr && !eintrag->IsGeloescht()) {
                    if (anzeige.fnPosition) anzeige.fnPosition(anzahl - rest + 1);
                    BewerteAlle(kPerfekteZuordnen);
                    if (m_Aufsicht.m_pLehrer == nullptr) BestenZuordnen();
                    if (m_Aufsicht.m_pLehrer == nullptr) {
                        if (CAufsichtEintrag* offen = m_Aufsicht.Eintrag()) offen->m_nFlags |= kFehlgeschlagen;
                    }
                } else if (++leereSchritte >= kPaLeereSchritteMax) {
                    break;
                }
            }
            if (anzeige.fnEnde) anzeige.fnEnde();
        }
    }
    m_Plan.Fuellen();
    return true;
}
