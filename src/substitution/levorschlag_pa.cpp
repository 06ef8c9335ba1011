// The teacher proposals for the break supervision at the break-supervision
// window's current cell: the optimisation's rating plus the two rules only
// the proposals weigh (not before the first, not after the last lesson of
// the teacher's day), and the rules each teacher misses.

#include <algorithm>
#include <string>
#include <utility>

#include "base/texttabelle.h"
#include "base/wochentag.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/le.h"
#include "model/zeitraster.h"
#include "substitution/levorschlag.h"
#include "substitution/padaten.h"
#include "substitution/paeingabe.h"
#include "substitution/paplan.h"

std::int32_t CPaDaten::BewerteVorschlag(CPaLehrer& zeile, bool zugeordnet)
{
    std::int32_t wert = Bewerte(zeile, zugeordnet ? kZugeordnet : 0);
    if (wert >= kUnmoeglich) return kUnmoeglich;
    if ((zeile.m_nFlags & CPaLehrer::kVorErster) != 0) wert += Strafe(CPaGewichte::kNichtVorErster, 100);
    if ((zeile.m_nFlags & CPaLehrer::kNachLetzter) != 0) wert += Strafe(CPaGewichte::kNichtNachLetzter, 100);
    return std::min(wert, kUnmoeglich);
}

namespace {

// The rules the rated teacher misses, by the flags of the rating; rules
// of weight 0 do not count.
std::string PaVorschlagHinweise(const CPaDaten& daten, const CPaLehrer& zeile, bool zugeordnet)
{
    const std::uint8_t f = zeile.m_nFlags;
    const std::uint8_t f2 = zeile.m_nFlags2;
    const CLe& le = *zeile.m_pLehrer;
    bool ueberMinuten = false;
    if (!daten.m_bDatum && (le.m_nLeFlagsA & CLe::kAufsichtLeer) == 0) {
        const int minuten = GetPaAnzahl(le, 1, 0) + (zugeordnet ? 0 : daten.m_Aufsicht.m_nMinuten);
        ueberMinuten = minuten > static_cast<int>(le.m_nAufsichtMax);
    }
    const std::pair<CPaGewichte::Index, bool> regeln[] = {
        {CPaGewichte::kUnterricht, (f & (CPaLehrer::kUnterrichtVor | CPaLehrer::kUnterrichtNach)) == 0},
        {CPaGewichte::kGang, (f & (CPaLehrer::kGangVor | CPaLehrer::kGangNach)) == 0},
        {CPaGewichte::kNichtVorSperrung, (f2 & CPaLehrer::kSperrungNach) != 0},
        {CPaGewichte::kNichtVorErster, (f & CPaLehrer::kVorErster) != 0},
        {CPaGewichte::kNichtNachSperrung, (f2 & CPaLehrer::kSperrungVor) != 0},
        {CPaGewichte::kNichtNachLetzter, (f & CPaLehrer::kNachLetzter) != 0},
        {CPaGewichte::kFolge, (f & (CPaLehrer::kAufsichtVor | CPaLehrer::kAufsichtNach)) != 0},
        {CPaGewichte::kMinuten, ueberMinuten},
        {CPaGewichte::kHohlVor, (f2 & CPaLehrer::kHohlVor) == 0},
        {CPaGewichte::kHohlNach, (f2 & CPaLehrer::kHohlNach) == 0},
    };
    std::string text;
    for (const auto& [regel, verfehlt] : regeln) {
        if (!verfehlt || daten.m_Gewichte.Gewicht(regel) == 0) continue;
        if (!text.empty()) text += ", ";
        text += CPaGewichte::Text(regel);
    }
    return text;
}

int PaAufsichtenAmTag(const CPaLehrer& zeile, int tag)
{
    const CZeitraster& raster = TheZeitraster();
    return static_cast<int>(std::count_if(zeile.m_aSlots.begin(), zeile.m_aSlots.end(), [&](std::uint16_t slot) {
        const CZrStunde* s = raster.GetStunde(CPaDaten::RasterSlot(slot));
        return s != nullptr && s->m_nTag == tag;
    }));
}

}  // namespace

CLeVorschlagListe PaLehrerVorschlaege(CPaDaten& daten)
{
    CLeVorschlagListe liste;
    liste.cArt = 'P';
    liste.aKopf = {LinguaText(1052, 2),  LinguaText(16009, 2), LinguaText(22125, 2), LinguaText(23542, 2),
                   LinguaText(23541, 2), LinguaText(6072, 2)};
    levorschlag::WerteKopfAnhaengen(liste.aKopf);
    const int tag = daten.m_nAktTag;
    const int pause = daten.m_nAktPause;
    if (!daten.LadeZelle(tag, pause) || daten.m_Aufsicht.m_pGang == nullptr) {
        liste.strTitel = LinguaText(23507, 1);
        return liste;
    }
    const CPaAufsicht& aufsicht = daten.m_Aufsicht;
    liste.strTitel = LinguaText(23500, 1) + " " + aufsicht.m_pGang->m_strName + " " + WochentagName(tag, 1) + " " +
                     std::to_string(pause);
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return liste;
    for (const auto& element : lehrer->Elemente()) {
        if (element->IsGeloescht() || element->IsIgnoriert() || element->m_strName == "?") continue;
        CPaLehrer* kandidat = daten.FindZeile(element.get());
        if (kandidat == nullptr || kandidat->m_pLehrer == nullptr) continue;
        CLe* le = kandidat->m_pLehrer;
        const bool zugeordnet = aufsicht.m_pLehrer == le;
        CLeVorschlagZeile zeile{CLeVorschlagEintrag(le, nullptr), daten.BewerteVorschlag(*kandidat, zugeordnet), {}};
        const bool moeglich = zeile.nWert < CPaDaten::kUnmoeglich;
        zeile.eintrag.m_nFarbe1 = zugeordnet ? 1 : 0;
        zeile.eintrag.m_nFarbe2 = moeglich ? 0 : 1;
        zeile.eintrag.m_bImUnt = zugeordnet ? 1 : 0;
        zeile.aTexte = {levorschlag::LehrerText(zeile.eintrag),
                        moeglich ? std::to_string(zeile.nWert) : std::string(),
                        std::to_string(PaAufsichtenAmTag(*kandidat, tag)),
                        std::to_string(GetPaAnzahl(*le, 1, 0)),
                        std::to_string(PaMaxMinuten(*le)),
                        moeglich ? PaVorschlagHinweise(daten, *kandidat, zugeordnet) : std::string()};
        levorschlag::WerteAnhaengen(zeile);
        liste.aZeilen.push_back(std::move(zeile));
    }
    levorschlag::Sortieren(liste.aZeilen);
    return liste;
}
