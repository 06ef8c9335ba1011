#include "optimiser/tagesstruktur.h"

#include <algorithm>

#include "base/tageswerte.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/klgruppentabelle.h"
#include "model/le.h"
#include "model/minuteneinstellungen.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/freiezeit.h"
#include "optimiser/mittagsfenster.h"
#include "optimiser/mittagslast.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/slotbewertung.h"

namespace {

constexpr std::uint32_t kTsKlassenMarken =
    elstunde::kRand | elstunde::kHfFolge | elstunde::kVorRand | elstunde::kNaheRand | elstunde::kInnen;
constexpr std::uint32_t kTsRast = elstunde::kGrenze;

bool TsZifferGruppe(char c) { return c >= '1' && c <= '@'; }

bool TsRandUnt(const CUnt& unt)
{
    return (unt.m_nFlags & CUnt::kRandstunden) != 0 || (unt.m_nZustand2 & CUnt::kZ2Randstunden) != 0;
}

int TsVormittagsPerioden()
{
    const CZeitraster& raster = TheZeitraster();
    return raster.m_nStundenProTag - raster.m_nNachmittag;
}

}  // namespace

CTagesStruktur& TheTagesStruktur() { return TheOptKontext().Teil<CTagesStruktur>(); }

int RecalcStpAlt(int optionen)
{
    int ergebnis = 0;
    bool erste = true;
    for (const char art : {'K', 'L', 'T'}) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        ergebnis = TheTagesStruktur().RateList(*liste, erste ? optionen : optionen & ~CTagesStruktur::kLast);
        erste = false;
    }
    return ergebnis;
}

int CTagesStruktur::RateList(CElListe& liste, int optionen)
{
    // The minute timetable keeps no period day structure.
    if (TheMinutenEinstellungen().m_bMinutenModus) return 0;
    int anzahl = 0;
    for (const auto& element : liste.Elemente()) {
        if (element == nullptr) continue;
        const char art = element->m_cArt;
        if (art != 'K' && art != 'L' && art != 'T') continue;
        auto& stpEl = static_cast<CStpEl&>(*element);
        CStpElPlanung& plan = stpEl.m_Planung;
        if ((plan.m_nMarke & CStpElPlanung::kNeuBerechnen) == 0 && (optionen & kAlle) == 0) continue;
        Rate(stpEl, optionen);
        if (art == 'K' || art == 'L') TheFreieZeit().RefreshFreieZeit(static_cast<CKlaLe&>(stpEl));
        plan.m_nMarke &= static_cast<std::uint8_t>(~CStpElPlanung::kNeuBerechnen);
        ++anzahl;
    }
    if ((optionen & kLast) != 0 && liste.m_cArt == 'K') MittagsLast(liste, 1);
    return anzahl;
}

bool CTagesStruktur::SetElement(CStpEl& element)
{
    const char art = element.m_cArt;
    if (art != 'K' && art != 'L' && art != 'T') return false;
    if (art == 'L' && (element.m_Planung.m_nOptFlags & CStpElPlanung::kUeberspringen) != 0) return false;
    m_pElement = &element;
    m_pKlaLe = static_cast<CKlaLe*>(&element);
    m_cArt = art;
    return true;
}

bool CTagesStruktur::IsGroupSlot(int stunde) const
{
    if (m_cArt != 'K' && m_cArt != 'T') return true;
    const auto* kla = static_cast<const CKla*>(m_pElement);
    if (!TsZifferGruppe(kla->m_cKlGruppe)) return true;
    const CKlGruppenTabelle* tabelle = kla->m_pGruppenTabelle;
    if (tabelle == nullptr || stunde < 0 || static_cast<std::size_t>(stunde) >= tabelle->m_aStunden.size()) return true;
    const int byte = tabelle->m_aStunden[static_cast<std::size_t>(stunde)];
    return byte == 0 || (byte & 0x0F) == std::min(kla->m_cKlGruppe - '0', 9);
}

bool CTagesStruktur::Belegt(int stunde) const
{
    const CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(stunde);
    if (slot == nullptr) return false;
    if (slot->m_pUnt != nullptr) return true;
    if (m_cArt == 'T') {
        const CKla* kla = static_cast<const CStudent*>(m_pElement)->m_pKlasse;
        const CUnt* dort = kla != nullptr ? kla->m_aSlots.GetUnt(stunde) : nullptr;
        if (dort != nullptr && (dort->m_pSchueler == nullptr || dort->m_pSchueler->m_apStudenten.empty())) return true;
    }
    return !IsGroupSlot(stunde);
}

bool CTagesStruktur::Hauptfach(int stunde) const
{
    return m_pElement->EinerAnStunde(stunde, [](const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Hauptfach) != 0; });
}

bool CTagesStruktur::RandUnt(int stunde) const
{
    const CUnt* unt = m_pElement->m_aSlots.GetUnt(stunde);
    return unt != nullptr && TsRandUnt(*unt);
}

void CTagesStruktur::Rate(CStpEl& element, int optionen)
{
    if (!SetElement(element)) return;
    m_Wuensche = element.m_Zeitwunsch;
    m_Wuensche.MergeDayRules(m_pKlaLe->m_TagesWerte, 2);
    const CZeitraster& raster = TheZeitraster();
    CMittagsFenster& fenster = TheMittagsFenster();
    const bool mittagHohl = (m_pKlaLe->m_nGrenzFlags & CKlaLe::kMittagHohl) != 0;
    for (int tag = 1; tag <= raster.GetTage() && tag < CTagesWerte::kWochentage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr || def->m_nErsteStunde == 0) continue;
        std::uint32_t& wort = m_pKlaLe->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)];
        if ((wort & elstunde::kTagGeaendert) == 0 && (optionen & kAlle) == 0) continue;
        fenster.Compute(element, tag, &m_Wuensche);
        wort &= ~elstunde::kTagGeaendert;
        const int erste = def->m_nErsteStunde;
        const int letzte = def->m_nLetzteStunde;
        const int morgenEnde = fenster.MorgenEnde != 0 ? fenster.MorgenEnde : letzte;
        const auto halbtag = [&](int von, int bis) {
            Zaehlen(von, bis);
            if (m_cArt == 'L') {
                LehrerPass(von, bis);
            } else {
                KlassenPass(von, bis);
            }
        };
        halbtag(erste, morgenEnde);
        if (fenster.NachmittagAnfang != 0 && fenster.NachmittagAnfang > morgenEnde) {
            halbtag(fenster.NachmittagAnfang, letzte);
        }
        MittagPass(tag);
        if (mittagHohl) halbtag(erste, letzte);
        if ((m_cArt == 'K' || m_cArt == 'T') && (wort & elstunde::kTagMarke) != 0 &&
            elstunde::VmZahl(wort) + elstunde::NmZahl(wort) != 0) {
            wort &= ~elstunde::kTagMarke;
            TheZeitraster().m_aTage[static_cast<std::size_t>(tag)].m_nKlassenTage++;
        }
    }
    if (m_cArt == 'L') LehrerNachlauf();
}

void CTagesStruktur::Zaehlen(int von, int bis)
{
    m_nVon = von;
    m_aLauf.assign(static_cast<std::size_t>(bis - von + 5), CLauf{});
    L(von - 1).m_nFlags = L(von - 2).m_nFlags = CLauf::kVor;
    L(bis + 1).m_nFlags = L(bis + 2).m_nFlags = CLauf::kNach;
    m_bRandVorne = m_bRandHinten = false;
    const CZeitraster& raster = TheZeitraster();
    const auto schritt = [&](int s, CLauf& r, int& stunden, int& belegt, int& frei, int& haupt, bool vorwaerts) {
        if (Belegt(s)) {
            r.m_nFlags |= CLauf::kBelegt;
            ++stunden;
            ++belegt;
            frei = 0;
            if (Hauptfach(s)) {
                ++haupt;
                r.m_nFlags |= CLauf::kHaupt;
                if (CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s)) slot->m_nZustand |= elstunde::kHauptfach;
            } else {
                haupt = 0;
            }
            if (stunden == 1 && RandUnt(s)) (vorwaerts ? m_bRandVorne : m_bRandHinten) = true;
        } else {
            ++frei;
            belegt = 0;
            haupt = 0;
        }
        if (stunden == 0) r.m_nFlags |= vorwaerts ? CLauf::kVor : CLauf::kNach;
    };
    int stunden = 0, belegt = 0, frei = 0, haupt = 0;
    for (int s = von; s <= bis; ++s) {
        CLauf& r = L(s);
        r.m_nPeriode = raster.GetStunde(s)->m_nPeriode;
        if (CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s)) slot->m_nZustand &= ~elstunde::kHauptfach;
        schritt(s, r, stunden, belegt, frei, haupt, true);
        r.m_nStdVor = stunden;
        r.m_nBelegtVor = belegt;
        r.m_nFreiVor = frei;
        r.m_nHauptVor = haupt;
    }
    stunden = belegt = frei = haupt = 0;
    for (int s = bis; s >= von; --s) {
        CLauf& r = L(s);
        const std::uint8_t vorher = r.m_nFlags;
        r.m_nFlags &= static_cast<std::uint8_t>(~(CLauf::kBelegt | CLauf::kHaupt));
        schritt(s, r, stunden, belegt, frei, haupt, false);
        r.m_nFlags |= vorher;
        r.m_nStdZur = stunden;
        r.m_nBelegtZur = belegt;
        r.m_nFreiZur = frei;
        r.m_nHauptZur = haupt;
        r.m_nHauptGes = r.m_nHauptVor != 0 || r.m_nHauptZur != 0 ? r.m_nHauptVor + r.m_nHauptZur - 1 : 0;
        r.m_nBelegtGes = r.m_nBelegtVor != 0 || r.m_nBelegtZur != 0 ? r.m_nBelegtVor + r.m_nBelegtZur - 1 : 0;
    }
}

void CTagesStruktur::KlassenPass(int von, int bis)
{
    const auto* kla = static_cast<const CKla*>(m_pElement);
    const int stunden = L(bis).m_nStdVor;
    for (int s = von; s <= bis; ++s) {
        CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
        if (slot == nullptr) continue;
        std::uint32_t& wort = slot->m_nZustand;
        wort &= ~kTsKlassenMarken;
        const CLauf& r = L(s);
        const CLauf& p1 = L(s - 1);
        const CLauf& p2 = L(s - 2);
        const CLauf& n1 = L(s + 1);
        const CLauf& n2 = L(s + 2);
        if (stunden > 0) {
            const int c = (r.m_nFlags & CLauf::kHaupt) != 0 ? r.m_nHauptGes : p1.m_nHauptVor + n1.m_nHauptZur + 1;
            if (c > kla->m_nHfFolgeMax) wort |= elstunde::kHfFolge;
        }
        const std::uint8_t aussen = CLauf::kVor | CLauf::kNach;
        if ((r.m_nFlags & aussen) != 0) {
            const CLauf* blick = nullptr;
            std::uint8_t gleich = 0;
            if ((r.m_nFlags & CLauf::kNach) != 0 && (p1.m_nFlags & CLauf::kNach) != 0) {
                blick = &p2;
                gleich = CLauf::kNach;
            } else if ((r.m_nFlags & CLauf::kVor) != 0 && (n1.m_nFlags & CLauf::kVor) != 0) {
                blick = &n2;
                gleich = CLauf::kVor;
            }
            if (blick != nullptr) {
                wort |= elstunde::kRand;
                if ((blick->m_nFlags & gleich) == 0) wort |= elstunde::kNaheRand;
            }
        } else if (stunden > 1) {
            const auto belegt = [](const CLauf& l) { return (l.m_nFlags & CLauf::kBelegt) != 0; };
            if (belegt(p1) || belegt(n1) || belegt(p2) || belegt(n2)) {
                if ((p1.m_nFlags & aussen) == 0 && (n1.m_nFlags & aussen) == 0) {
                    wort |= elstunde::kInnen;
                    if ((p2.m_nFlags & aussen) != 0 || (n2.m_nFlags & aussen) != 0) wort |= elstunde::kNaheRand;
                } else if (!belegt(p1) && !belegt(n1)) {
                    wort |= elstunde::kRand;
                }
            } else {
                const int vorher = p1.m_nStdVor;
                const int nachher = n1.m_nStdZur;
                if (belegt(r)) {
                    wort |= vorher >= 2 && nachher >= 2 ? elstunde::kInnen : elstunde::kRand;
                } else if (vorher != 0 && nachher != 0) {
                    wort |= elstunde::kInnen;
                } else if (vorher == 0 && nachher == 0) {
                    wort |= elstunde::kRand;
                }
            }
        }
        if (((r.m_nFlags & CLauf::kVor) != 0 && m_bRandVorne) || ((r.m_nFlags & CLauf::kNach) != 0 && m_bRandHinten)) {
            wort |= elstunde::kVorRand;
        }
    }
}

void CTagesStruktur::LehrerPass(int von, int bis)
{
    const int maximum = static_cast<const CLe*>(m_pElement)->m_nFolgeMax;
    const int stunden = L(bis).m_nStdVor;
    for (int s = von; s <= bis; ++s) {
        CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
        if (slot == nullptr) continue;
        const CLauf& r = L(s);
        int a = 0;
        int b = 0;
        const bool belegt = (r.m_nFlags & CLauf::kBelegt) != 0;
        if (stunden == 0 || (belegt && stunden == 1)) {
            b = 1;
        } else if (!belegt && (r.m_nFlags & CLauf::kNach) != 0) {
            b = r.m_nFreiVor;
            const int lauf = L(s - r.m_nFreiVor).m_nBelegtVor;
            if (lauf >= maximum) a = 1;
        } else if (!belegt && (r.m_nFlags & CLauf::kVor) != 0) {
            b = r.m_nFreiZur;
            const int lauf = L(s + r.m_nFreiZur).m_nBelegtZur;
            if (lauf >= maximum) a = 1;
        } else if (!belegt) {
            a = std::max(L(s - 1).m_nBelegtVor + L(s + 1).m_nBelegtZur + 1 - maximum, 0);
        } else if (r.m_nStdVor == 1 || r.m_nStdZur == 1) {
            b = r.m_nStdVor == 1 ? L(s - 1).m_nFreiVor + 1 : L(s + 1).m_nFreiZur + 1;
            if (r.m_nBelegtGes > maximum) a = 1;
        } else if (r.m_nBelegtGes > maximum) {
            a = r.m_nBelegtGes == maximum + 1 ? 1 : std::min({r.m_nBelegtGes - maximum, r.m_nBelegtZur, r.m_nBelegtVor});
        }
        slot->m_nZustand = (slot->m_nZustand & ~(0x3U << elstunde::kBlockShift) & ~(0xFU << elstunde::kHohlShift)) |
                           (static_cast<std::uint32_t>(std::min(a, 3)) << elstunde::kBlockShift) |
                           (static_cast<std::uint32_t>(std::min(b, 15)) << elstunde::kHohlShift);
    }
}

void CTagesStruktur::LehrerNachlauf()
{
    const CZeitraster& raster = TheZeitraster();
    auto& le = static_cast<CLe&>(*m_pElement);
    CStpElPlanung& plan = le.m_Planung;
    plan.m_nLetzteVormittag = 0;
    plan.m_nFreiOhneHohl = 0;
    const int n = raster.GetStunden();
    const int letzteVm = TsVormittagsPerioden();
    for (int s = 1; s <= n; ++s) {
        const CStpElSlot* slot = le.m_aSlots.GetSlot(s);
        if (slot == nullptr) continue;
        const int b = static_cast<int>((slot->m_nZustand >> elstunde::kHohlShift) & 0xF);
        if (slot->m_pUnt != nullptr && raster.GetStunde(s)->m_nPeriode == letzteVm) ++plan.m_nLetzteVormittag;
        if (slot->m_pUnt == nullptr && b == 0) ++plan.m_nFreiOhneHohl;
    }
    const int rast = le.m_nTagesrandPause;
    if (rast <= 0) return;
    const auto lauf = [&](int start, int ende, int schritt, bool loeschen) {
        int frei = 99;
        int tag = 1;
        for (int s = start; s != ende; s += schritt) {
            CStpElSlot* slot = le.m_aSlots.GetSlot(s);
            if (slot == nullptr) continue;
            const int dieser = raster.GetStunde(s)->m_nTag;
            if (loeschen) slot->m_nZustand &= ~kTsRast;
            if (dieser != tag && frei < rast) slot->m_nZustand |= kTsRast;
            if (slot->m_pUnt == nullptr) {
                ++frei;
            } else {
                frei = 0;
                tag = dieser;
            }
        }
    };
    lauf(1, n + 1, 1, true);
    lauf(n, 0, -1, false);
}

void CTagesStruktur::MittagPass(int tag)
{
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* def = raster.GetTagDef(tag);
    const CMittagsFenster& f = TheMittagsFenster();
    std::uint32_t& wort = m_pKlaLe->m_TagesWerte.m_Tag[static_cast<std::size_t>(tag)];
    wort &= ~((elstunde::kZahlMaske << elstunde::kVmShift) | (elstunde::kZahlMaske << elstunde::kNmShift));
    int vm = 0;
    int nm = 0;
    int haupt = 0;
    m_nLuecke = 0;
    m_nNachLuecke = def->m_nErsteStunde;
    m_bGrenzeFest = false;
    for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) {
        const CZrStunde* zr = raster.GetStunde(s);
        const CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
        if (zr == nullptr || slot == nullptr) continue;
        if (s == f.NachmittagAnfang && s > 1 && m_Wuensche.Get(s - 1) < 4) {
            const CZrStunde* vorher = raster.GetStunde(s - 1);
            m_nLuecke += std::max(zr->m_nPeriode - vorher->m_nPeriode - 1, 0);
        }
        const bool nachmittag = f.NachmittagAnfang != 0 && s >= f.NachmittagAnfang;
        if (!Belegt(s)) {
            const bool vorAB = f.ErsteNachmittag == 0 || s < f.ErsteNachmittag;
            const bool imFenster = zr->m_nPeriode >= f.PeriodeVon && zr->m_nPeriode <= f.PeriodeBis &&
                                   (raster.m_nMittagBis == 0 || zr->m_nPeriode <= raster.m_nMittagBis);
            if (vorAB && imFenster && m_Wuensche.Get(s) <= 3) ++m_nLuecke;
        } else {
            ++(nachmittag ? nm : vm);
            const bool fest = (slot->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0;
            if (!nachmittag) {
                if (m_nLuecke > 0) m_nNachLuecke = s;
                m_nLuecke = 0;
                m_bGrenzeFest = fest;
            }
            if (s == f.ErsteNachmittag) m_bGrenzeFest = fest;
            if (Hauptfach(s)) ++haupt;
        }
    }
    wort |= (static_cast<std::uint32_t>(std::min(vm, 63)) << elstunde::kVmShift) |
            (static_cast<std::uint32_t>(std::min(nm, 63)) << elstunde::kNmShift);
    for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) MittagTest(s);
    if (m_cArt != 'K' && m_cArt != 'T') return;
    const int maximum = static_cast<const CKla*>(m_pElement)->m_nHfTagMax;
    for (int s = def->m_nErsteStunde; s <= def->m_nLetzteStunde; ++s) {
        CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
        if (slot == nullptr) continue;
        slot->m_nZustand &= ~elstunde::kGrenze;
        if (haupt > maximum || (haupt == maximum && (slot->m_pUnt == nullptr || !Hauptfach(s)))) {
            slot->m_nZustand |= elstunde::kGrenze;
        }
    }
}

void CTagesStruktur::MittagTest(int s)
{
    CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
    const CZrStunde* zr = TheZeitraster().GetStunde(s);
    if (slot == nullptr || zr == nullptr) return;
    slot->m_nZustand &= ~(elstunde::kMittagPause | elstunde::kNachMittag);
    const CMittagsFenster& f = TheMittagsFenster();
    const int p = zr->m_nPeriode;
    const int mn = m_pKlaLe->m_nMittagMin;
    const int mx = m_pKlaLe->m_nMittagMax;
    const int lg = m_nLuecke;
    const int ab = f.ErsteNachmittag;
    const int mb = f.LetzteVormittag;
    const int fb = f.ErsteStunde;
    const int lb = f.LetzteStunde;
    const int gf = f.FreiVon;
    const int gl = f.FreiBis;
    const int wf = f.PeriodeVon;
    const int wt = f.PeriodeBis;
    const bool h1 = f.Halbtag != 0;
    const bool fw = f.Global != 0;
    const int rem = lg > 0 ? 0 : std::max(wt - p, 0);
    if (f.NachmittagAnfang == 0 || (mn == 0 && mx >= TheZeitraster().m_nStundenProTag) ||
        (m_pElement->m_Planung.m_nOptFlags & CStpElPlanung::kOhneMittag) != 0 || (ab == 0 && mb == 0) ||
        f.HatEinstellung == 0) {
        return;
    }
    const auto bTest4 = [&]() { return s != fb && s != lb && p < wf && !h1 && s >= mb; };
    // Steps 2 and 3.
    bool zuSchritt3 = !h1;
    if (mx < lg && ab != 0 && mb != 0 && !h1 && fw && (s == gf || s == gl)) {
        BMarke(s);
        return;
    }
    if (zuSchritt3) {
        if (mx == 0 && ((wf <= p && p <= wt) || (ab != 0 && p > wt && s < lb && s <= ab) ||
                        (mb != 0 && p < wf && s > fb && s >= mb))) {
            BMarke(s);
            return;
        }
        if (gl != 0 && mb <= s && s <= ab) {
            if (mx < gl - s + 1 && s != fb && s != lb) {
                BMarke(s);
                return;
            }
            if (mx < s - gf + 1 && s != lb && m_Wuensche.Get(s - 1) < 4) {
                BMarke(s);
                return;
            }
        }
    }
    // Step 4.
    if (mn < lg) {
        if (bTest4()) {
            BMarke(s);
            return;
        }
    } else if (lg > 0) {
        const bool andereSeite = (s <= f.MorgenEnde) != (lb <= f.MorgenEnde);
        if (gf <= s && s <= gl && (f.HalbtagWunsch == 0 || andereSeite)) {
            AMarke(s);
            return;
        }
        if (bTest4()) {
            BMarke(s);
            return;
        }
    }
    // Steps 5 to 7.
    const auto schritt7 = [&]() {
        if (ab == 0 || h1 || s > ab) return;
        if (p > wt) {
            if (s == lb) return;
        } else if (s - gf + 1 <= mx || gf == 0) {
            return;
        }
        BMarke(s);
    };
    const auto schritt6b = [&]() {
        if (p > wt) return;
        schritt7();
    };
    const auto schritt6a = [&]() {
        if (fw && lg == 0) {
            schritt6b();
        } else {
            schritt7();
        }
    };
    if (s < f.NachmittagAnfang) {
        if (ab == 0 || (lg > 0 && s < mb) || p < wf) return;
        if ((lg > 0 || mn == 0 || (!fw && s != f.MorgenEnde && s != f.NachmittagAnfang)) &&
            (mn < lg || !fw || (mn - rem <= lg && mn - rem < ab - s))) {
            if (lg == 0 || mn < gl - s + 1) return;
        }
        AMarke(s);
        return;
    }
    if (mb == 0) return;
    if (s <= ab && lg > 0 && !h1 && s != lb && p > wt) {
        BMarke(s);
        return;
    }
    if (ab != 0 && lg > 0 && s > ab) return;
    if (p > wt) {
        schritt6a();
        return;
    }
    if (lg > 0 || mn == 0) {
        if (lg < mn - rem || s - f.LetzteBelegtVormittag <= mn - rem) {
            AMarke(s);
        } else {
            schritt6a();
        }
        return;
    }
    if (f.Vormittage == 0) {
        schritt6a();
        return;
    }
    const int k = s - ab + 1;
    if (fw) {
        if (k <= mn) {
            AMarke(s);
        } else {
            schritt6b();
        }
    } else if (k < 2) {
        AMarke(s);
    } else {
        schritt7();
    }
}

void CTagesStruktur::AMarke(int s)
{
    CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
    const int wunsch = m_Wuensche.Get(s);
    if (s < m_nNachLuecke || wunsch > 3) return;
    const int mn = m_pKlaLe->m_nMittagMin;
    const bool belegt = slot->m_pUnt != nullptr;
    const CMittagsFenster& f = TheMittagsFenster();
    if ((belegt && mn <= m_nLuecke) || (!belegt && f.Global != 0 && mn < m_nLuecke)) return;
    slot->m_nZustand |= elstunde::kMittagPause;
    int stufe = 0;
    if (m_cArt == 'L') {
        if (!m_bGrenzeFest) {
            slot->m_nZustand &= ~elstunde::kMittagPause;
            return;
        }
        stufe = TheBewertung().GewichtStufe(25);
    } else {
        slot->m_nZustand &= ~elstunde::kInnen;
        stufe = TheBewertung().GewichtStufe(8);
    }
    const std::uint8_t phase = COptimierung::GetPlanung();
    const CZrStunde* zr = TheZeitraster().GetStunde(s);
    if (stufe == 5 && (phase == 1 || phase == 2) && TheOptimierung().m_bSlotBewertung == 0 &&
        (m_pKlaLe->m_nGrenzFlags & CKlaLe::kMittagHohl) == 0 && !belegt && f.ErsteNachmittag != 0 &&
        f.LetzteVormittag != 0 && mn >= m_nLuecke && zr != nullptr && static_cast<std::int16_t>(zr->m_nWert3) >= 0) {
        slot->m_nZustand |= elstunde::kGeschlossen;
    }
}

void CTagesStruktur::BMarke(int s)
{
    CStpElSlot* slot = m_pElement->m_aSlots.GetSlot(s);
    const CMittagsFenster& f = TheMittagsFenster();
    const int ab = f.ErsteNachmittag;
    const int mb = f.LetzteVormittag;
    const int luecke = ab - mb - 1;
    const int mx = m_pKlaLe->m_nMittagMax;
    const bool belegt = slot->m_pUnt != nullptr;
    const bool setzen = mx < luecke || ((belegt || s <= mb || s >= ab) && (mx <= luecke || !belegt || s < mb || s > ab));
    if (setzen && !(s == f.ErsteStunde && f.ErsteStunde == mb) && !(s == f.LetzteStunde && f.LetzteStunde == ab)) {
        slot->m_nZustand |= elstunde::kNachMittag;
    }
}
