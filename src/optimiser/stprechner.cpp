#include "optimiser/stprechner.h"

#include <algorithm>

#include "model/kla.h"
#include "model/klgruppentabelle.h"
#include "model/le.h"
#include "model/opteinstellungen.h"
#include "model/optsteuerung.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/zeitraster.h"
#include "optimiser/elstunde.h"
#include "optimiser/mittagsfenster.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"

namespace {

constexpr std::uint8_t kRechnerVorne = CLaufStunde::kVorneFrei;
constexpr std::uint8_t kRechnerHinten = CLaufStunde::kHintenFrei;

std::uint8_t RechnerByte(int wert) { return static_cast<std::uint8_t>(std::clamp(wert, 0, 255)); }

bool RechnerIstKlasse(char art) { return art == 'K' || art == 'T'; }

// A digit level of a class: '1' up to the character before 'A'.
bool RechnerZifferStufe(char c) { return c >= '1' && c < 'A'; }

bool RechnerRandUnt(const CUnt& unt)
{
    return (unt.m_nFlags & CUnt::kRandstunden) != 0 || (unt.m_nZustand2 & CUnt::kZ2Randstunden) != 0;
}

// The element's day word of the day; null for a room or a day beyond the
// week.
std::uint32_t* RechnerTagWort(CStpEl& element, int tag)
{
    CTagesWerte* werte = element.GetTagesWerteZumAendern();
    if (werte == nullptr || tag < 0 || tag >= CTagesWerte::kWochentage) return nullptr;
    return &werte->m_Tag[static_cast<std::size_t>(tag)];
}

}  // namespace

CStpRechner& TheStpRechner() { return TheOptKontext().Teil<CStpRechner>(); }

CStpElSlot* CStpRechner::Slot(int stunde) const { return m_pElement->m_aSlots.GetSlot(stunde); }

const CLaufStunde* CStpRechner::Lauf(int stunde) const
{
    const int i = stunde - m_nStart;
    if (i < 0 || i >= m_nAnzahl) return nullptr;
    return &R(i + 2);
}

void CStpRechner::RecalcElement(CStpEl& element, int flags)
{
    m_pElement = &element;
    m_pRaster = &TheZeitraster();
    m_cArt = element.m_cArt;
    m_aLauf.fill(CLaufStunde{});
    m_nStart = m_nAnzahl = 0;
    if (m_cArt == 'L' && (element.m_Planung.m_nOptFlags & CStpElPlanung::kUeberspringen) != 0) return;
    // The requests once per element, as GetZeitwunsch gives them per slot,
    // taken when the first day is recomputed (a placement changes a day or
    // two of the element).
    bool wuensche = false;
    const auto wuenscheNehmen = [&] {
        if (wuensche) return;
        wuensche = true;
        m_Wuensche = element.m_Zeitwunsch;
        if (const CTagesWerte* regeln = element.GetTagesWerte(); regeln != nullptr && (m_cArt == 'K' || m_cArt == 'L' || m_cArt == 'T')) {
            m_Wuensche.MergeDayRules(*regeln, 2);
        }
    };
    const CZeitraster& raster = *m_pRaster;
    CMittagsFenster& fenster = TheMittagsFenster();
    for (int tag = 1; tag <= raster.GetTage() && static_cast<std::size_t>(tag) < raster.m_aTage.size(); ++tag) {
        const CZrTagDef& tagDef = raster.m_aTage[static_cast<std::size_t>(tag)];
        const int s = tagDef.m_nErsteStunde;
        if (s <= 0) continue;
        std::uint32_t leer = 0;
        std::uint32_t* tagWort = RechnerTagWort(element, tag);
        std::uint32_t& wort = tagWort != nullptr ? *tagWort : leer;
        if ((wort & elstunde::kTagGeaendert) == 0 && (flags & kAlleTage) == 0 && tagWort != nullptr) continue;
        wuenscheNehmen();
        m_nTagErste = s;
        m_nTagLetzte = tagDef.m_nLetzteStunde;
        ClearSegment(s, 0);
        fenster.Compute(element, tag, &m_Wuensche);
        wort &= ~elstunde::kTagGeaendert;
        m_nMorgenEnde = fenster.MorgenEnde;
        m_nNachmittag = fenster.MorgenEnde != 0 ? fenster.NachmittagAnfang : 0;
        ScanSegment(s, 0);
        if (m_cArt == 'L') LehrerSegment(); else KlassenSegment();
        if (m_nNachmittag != 0 && m_nNachmittag != s) {
            ScanSegment(m_nNachmittag, 0);
            if (m_cArt == 'L') LehrerSegment(); else KlassenSegment();
        }
        TagesWerte(s, tag);
        if ((element.m_Planung.m_nOptFlags & CStpElPlanung::kGanzerTagLauf) != 0) {
            ClearSegment(s, 1);
            ScanSegment(s, 1);
            if (m_cArt == 'L') LehrerSegment(); else KlassenSegment();
        }
        if (m_cArt == 'K' && (wort & elstunde::kTagMarke) != 0 &&
            elstunde::VmZahl(wort) + elstunde::NmZahl(wort) != 0) {
            wort &= ~elstunde::kTagMarke;
            TheZeitraster().m_aTage[static_cast<std::size_t>(tag)].m_nKlassenTage++;
        }
    }
    if (m_cArt == 'L') LehrerWoche();
}

int CStpRechner::SegmentEnde(int s, int ganzerTag) const
{
    int e = s;
    for (; e < m_nTagLetzte; ++e) {
        if (ganzerTag == 0 && e == m_nMorgenEnde) break;
        if (e - s + 1 >= kMaxSegment) break;
    }
    return e;
}

void CStpRechner::ClearSegment(int s, int ganzerTag)
{
    const std::uint32_t maske = m_cArt == 'L' ? elstunde::kLehrerMaske : elstunde::kKlassenMaske;
    for (int stunde = s; stunde <= m_nTagLetzte; ++stunde) {
        CStpElSlot* slot = Slot(stunde);
        if (slot == nullptr) break;
        if (ganzerTag == 0) slot->m_nZustand &= ~(elstunde::kMittagPause | elstunde::kNachMittag | elstunde::kGrenze);
        slot->m_nZustand &= maske;
    }
}

void CStpRechner::ScanSegment(int s, int ganzerTag)
{
    const int e = SegmentEnde(s, ganzerTag);
    m_nStart = s;
    m_nAnzahl = e - s + 1;
    R(0) = R(1) = CLaufStunde{};
    R(0).b[3] = R(1).b[3] = kRechnerVorne;
    m_nRand = 0;
    int belegt = 0, belegtLauf = 0, freiLauf = 0, hfLauf = 0;
    for (int i = 0; i < m_nAnzahl; ++i) {
        CLaufStunde& r = R(i + 2);
        r = CLaufStunde{};
        ScanStep(s + i, r, kRechnerVorne, belegt, belegtLauf, freiLauf, hfLauf);
        r.b[0] = RechnerByte(hfLauf);
        r.b[4] = RechnerByte(belegt);
        r.b[8] = RechnerByte(belegtLauf);
        r.b[6] = RechnerByte(freiLauf);
    }
    R(m_nAnzahl + 2) = R(m_nAnzahl + 3) = CLaufStunde{};
    R(m_nAnzahl + 2).b[3] = R(m_nAnzahl + 3).b[3] = kRechnerHinten;
    belegt = belegtLauf = freiLauf = hfLauf = 0;
    for (int i = m_nAnzahl - 1; i >= 0; --i) {
        CLaufStunde& r = R(i + 2);
        ScanStep(s + i, r, kRechnerHinten, belegt, belegtLauf, freiLauf, hfLauf);
        r.b[1] = RechnerByte(hfLauf);
        r.b[5] = RechnerByte(belegt);
        r.b[9] = RechnerByte(belegtLauf);
        r.b[7] = RechnerByte(freiLauf);
        r.b[2] = r.b[0] != 0 || r.b[1] != 0 ? RechnerByte(r.b[0] + r.b[1] - 1) : 0;
        r.b[10] = r.b[8] != 0 || r.b[9] != 0 ? RechnerByte(r.b[8] + r.b[9] - 1) : 0;
    }
}

void CStpRechner::ScanStep(int stunde, CLaufStunde& r, std::uint8_t marke, int& belegt, int& belegtLauf,
                           int& freiLauf, int& hfLauf)
{
    CStpElSlot* slot = Slot(stunde);
    if (slot == nullptr) return;
    const CUnt* unt = slot->m_pUnt;
    if (unt == nullptr && m_cArt == 'T') {
        const CKla* klasse = static_cast<const CStudent*>(m_pElement)->m_pKlasse;
        const CUnt* klassenUnt = klasse != nullptr ? klasse->m_aSlots.GetUnt(stunde) : nullptr;
        if (klassenUnt != nullptr && (klassenUnt->m_pSchueler == nullptr || klassenUnt->m_pSchueler->m_apStudenten.empty())) {
            unt = klassenUnt;
        }
    }
    slot->m_nZustand &= ~elstunde::kHauptfach;
    if (unt != nullptr || !StufeFrei(stunde)) {
        r.b[3] |= CLaufStunde::kBelegt;
        ++belegt;
        ++belegtLauf;
        freiLauf = 0;
        if (unt != nullptr && belegt == 1 && RechnerRandUnt(*unt)) m_nRand |= marke;
        if (IsHauptfachStunde(stunde)) {
            ++hfLauf;
            r.b[3] |= CLaufStunde::kHauptfach;
            slot->m_nZustand |= elstunde::kHauptfach;
        } else {
            hfLauf = 0;
        }
    } else {
        ++freiLauf;
        belegtLauf = 0;
        hfLauf = 0;
    }
    if (belegt == 0) r.b[3] |= marke;
}

bool CStpRechner::IsHauptfachStunde(int stunde) const
{
    const CStpElSlot* slot = Slot(stunde);
    if (slot == nullptr || slot->m_pUnt == nullptr) return false;
    if ((slot->m_nZustand & elstunde::kMehrere) == 0) return (slot->m_pUnt->m_nZustand2 & CUnt::kZ2Hauptfach) != 0;
    return m_pElement->EinerAnStunde(stunde, [](const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2Hauptfach) != 0; });
}

bool CStpRechner::StufeFrei(int stunde) const
{
    if (m_cArt != 'K') return true;
    return KlasseStufeFrei(*static_cast<const CKla*>(m_pElement), stunde);
}

bool KlasseStufeFrei(const CKla& kla, int stunde)
{
    if (!RechnerZifferStufe(kla.m_cKlGruppe)) return true;
    const CKlGruppenTabelle* gruppe = kla.m_pGruppenTabelle;
    if (gruppe == nullptr) return false;
    if (stunde < 0 || static_cast<std::size_t>(stunde) >= gruppe->m_aStunden.size()) return true;
    const int marke = gruppe->m_aStunden[static_cast<std::size_t>(stunde)] & 0x0F;
    const int ziffer = std::min(kla.m_cKlGruppe - '0', 9);
    return marke == 0 || marke == ziffer;
}

void CStpRechner::LehrerSegment()
{
    const auto* le = static_cast<const CLe*>(m_pElement);
    const int m = le->m_nFolgeMax;
    for (int i = 2; i < m_nAnzahl + 2; ++i) {
        CStpElSlot* slot = Slot(m_nStart + i - 2);
        if (slot == nullptr) break;
        const CLaufStunde& r = R(i);
        const CLaufStunde& p = R(i - 1);
        const CLaufStunde& n = R(i + 1);
        int hohl = 0;
        int block = 0;
        if ((slot->m_nZustand & elstunde::kFrei) == 0) {
            if (r.b[4] == 1 && r.b[5] == 1) {
                hohl = 1;
            } else if (r.b[4] == 1) {
                hohl = n.b[7] + 1;
                block = r.b[10] > m ? 1 : 0;
            } else if (r.b[5] == 1) {
                hohl = p.b[6] + 1;
                block = r.b[10] > m ? 1 : 0;
            } else if (r.b[10] > m) {
                block = r.b[10] == m + 1 ? 1 : std::min({static_cast<int>(r.b[9]), r.b[10] - m, static_cast<int>(r.b[8])});
            }
        } else if (r.b[4] == 0 && r.b[5] == 0) {
            hohl = 1;
        } else if (r.b[4] == 0) {
            hohl = r.b[7];
            block = n.b[10] >= m ? 1 : 0;
        } else if (r.b[5] == 0) {
            hohl = r.b[6];
            block = p.b[10] >= m ? 1 : 0;
        } else {
            const int e = n.b[10] + p.b[10] + 1;
            if (e > m) block = e - m;
        }
        slot->m_nZustand &= elstunde::kLehrerMaske;
        slot->m_nZustand |= static_cast<std::uint32_t>(std::min(block, 3)) << elstunde::kBlockShift;
        slot->m_nZustand |= static_cast<std::uint32_t>(std::min(hohl, 15)) << elstunde::kHohlShift;
    }
}

void CStpRechner::KlassenSegment()
{
    const auto* kla = static_cast<const CKla*>(m_pElement);
    for (int i = 2; i < m_nAnzahl + 2; ++i) {
        const CLaufStunde& r = R(i);
        if (r.b[4] == 0 && r.b[5] == 0) continue;
        CStpElSlot* slot = Slot(m_nStart + i - 2);
        if (slot == nullptr) break;
        const int lauf = (r.b[3] & CLaufStunde::kHauptfach) != 0 ? r.b[2] : R(i - 1).b[2] + R(i + 1).b[2] + 1;
        if (lauf > kla->m_nHfFolgeMax) slot->m_nZustand |= elstunde::kHfFolge;
        RandFlags(i, slot->m_nZustand);
        if (((m_nRand & kRechnerHinten) != 0 && (r.b[3] & kRechnerHinten) != 0) ||
            ((m_nRand & kRechnerVorne) != 0 && (r.b[3] & kRechnerVorne) != 0)) {
            slot->m_nZustand |= elstunde::kVorRand;
        }
    }
}

void CStpRechner::RandFlags(int i, std::uint32_t& wort) const
{
    const auto vorne = [this](int k) { return (R(k).b[3] & kRechnerVorne) != 0; };
    const auto hinten = [this](int k) { return (R(k).b[3] & kRechnerHinten) != 0; };
    const auto belegt = [this](int k) { return (R(k).b[3] & CLaufStunde::kBelegt) != 0; };
    if (vorne(i) || hinten(i)) {
        int bezug = -1;
        if (hinten(i - 1)) {
            bezug = i - 2;
        } else if (vorne(i + 1)) {
            bezug = i + 2;
        }
        if (bezug < 0) return;
        wort |= elstunde::kRand;
        if (belegt(bezug)) wort |= elstunde::kNaheRand;
        return;
    }
    if (vorne(i - 1) && hinten(i + 1)) return;
    if (belegt(i - 1) && vorne(i - 2)) {
        if (!hinten(i + 1)) wort |= elstunde::kNaheRand;
    } else if (belegt(i + 1) && hinten(i + 2) && !vorne(i - 1)) {
        wort |= elstunde::kNaheRand;
    }
    if (!vorne(i - 1) && !hinten(i + 1)) {
        wort |= elstunde::kInnen;
        return;
    }
    if (hinten(i + 1) && !belegt(i - 1)) wort |= elstunde::kRand;
    if (vorne(i - 1) && !belegt(i + 1)) wort |= elstunde::kRand;
}

void CStpRechner::TagesWerte(int s, int tag)
{
    std::uint32_t leer = 0;
    std::uint32_t* tagWort = RechnerTagWort(*m_pElement, tag);
    std::uint32_t& wort = tagWort != nullptr ? *tagWort : leer;
    wort &= ~((elstunde::kZahlMaske << elstunde::kVmShift) | (elstunde::kZahlMaske << elstunde::kNmShift));
    const CMittagsFenster& f = TheMittagsFenster();
    bool vmGenutzt = false;
    bool nmGenutzt = false;
    int vm = 0;
    int nm = 0;
    int hf = 0;
    for (int stunde = s; stunde <= m_nTagLetzte; ++stunde) {
        const CStpElSlot* slot = Slot(stunde);
        const CZrStunde* zr = m_pRaster->GetStunde(stunde);
        if (slot == nullptr || zr == nullptr) break;
        const bool unt = (slot->m_nZustand & elstunde::kFrei) == 0;
        const bool genutzt = unt || Wunsch(stunde) > 3;
        if (m_nMorgenEnde != 0 && stunde <= m_nMorgenEnde && genutzt) vmGenutzt = true;
        if (m_nNachmittag != 0 && stunde >= m_nNachmittag && genutzt) nmGenutzt = true;
        if (unt && (zr->m_nFlags & CZrStunde::kVormittag) != 0) ++vm;
        if (unt && (zr->m_nFlags & CZrStunde::kNachmittag) != 0) ++nm;
        if ((slot->m_nZustand & elstunde::kHauptfach) != 0) ++hf;
    }
    wort |= (static_cast<std::uint32_t>(std::min(vm, 63)) << elstunde::kVmShift) |
            (static_cast<std::uint32_t>(std::min(nm, 63)) << elstunde::kNmShift);
    if (RechnerIstKlasse(m_cArt)) {
        const int max = static_cast<const CKla*>(m_pElement)->m_nHfTagMax;
        for (int stunde = m_nTagLetzte; stunde >= s; --stunde) {
            CStpElSlot* slot = Slot(stunde);
            if (slot == nullptr) continue;
            if (hf > max || (hf == max && (slot->m_nZustand & elstunde::kHauptfach) == 0)) {
                slot->m_nZustand |= elstunde::kGrenze;
            } else if (hf < max) {
                slot->m_nZustand &= ~elstunde::kGrenze;
            }
        }
    }

    // Lunch-break marks.
    const CStpElPlanung& plan = m_pElement->m_Planung;
    if ((plan.m_nOptFlags & CStpElPlanung::kOhneMittag) != 0) return;
    if (f.LetzteVormittag == 0 && f.ErsteNachmittag == 0) return;
    const int lambda = plan.m_nMittagLaenge;
    if (vmGenutzt && nmGenutzt && f.HatEinstellung != 0) {
        if (f.FreiVon != 0 && f.FreiBis != 0) {
            int von = f.FreiVon;
            int bis = f.FreiBis;
            if (f.Global == 0) {
                von = std::max(m_nMorgenEnde - lambda + 1, f.FreiVon);
                bis = std::min(m_nNachmittag + lambda - 1, f.FreiBis);
            }
            const int breite = f.FreiBis - f.FreiVon + 1;
            MittagLauf(von, breite, f.Halbtag, 1);
            MittagLauf(bis, breite, f.Halbtag, -1);
            MittagBereich(f.FreiVon, f.FreiBis);
        } else if (plan.m_nMittagModus == 0) {
            MittagLauf(f.Von, 0, f.Halbtag, 1);
            MittagLauf(f.Bis, 0, f.Halbtag, -1);
        } else if (lambda != 0) {
            for (int stunde = f.Von; stunde != 0 && stunde <= f.Bis; ++stunde) {
                CStpElSlot* slot = Slot(stunde);
                if (slot == nullptr || Wunsch(stunde) > 4) continue;
                slot->m_nZustand |= elstunde::kMittagPause;
                if (m_cArt == 'K') slot->m_nZustand &= ~elstunde::kInnen;
            }
        }
    } else if (vmGenutzt != nmGenutzt && f.HatEinstellung != 0 && f.FreiVon != 0 && f.FreiBis != 0) {
        // One half day used: a break is searched on its lesson-free side
        // when the permitted bounds lie closer to it than the break length.
        const int abstand = vmGenutzt ? f.FreiBis - m_nMorgenEnde : m_nNachmittag - f.FreiVon;
        if (abstand >= lambda) return;
        int von = 0;
        int bis = 0;
        if (f.Global != 0) {
            von = std::max(f.Von, f.FreiVon);
            bis = std::min(f.Bis, f.FreiBis);
        } else if (vmGenutzt) {
            von = std::max(f.Von, f.FreiBis + 1);
            bis = m_nMorgenEnde + lambda;
        } else {
            von = m_nNachmittag - lambda;
            bis = std::min(f.Bis, f.FreiVon - 1);
        }
        von = std::max(von, m_nTagErste);
        bis = std::min(bis, m_nTagLetzte);
        while (von <= bis && Wunsch(von) > 3) ++von;
        while (bis >= von && Wunsch(bis) > 3) --bis;
        if (von > bis) return;
        MittagLauf(von, bis - von + 1, f.Halbtag, 1);
        MittagLauf(bis, bis - von + 1, f.Halbtag, -1);
        MittagBereich(f.Von, f.Bis);
    }
}

void CStpRechner::MittagLauf(int start, int anzahl, int status, int schritt)
{
    const CStpElPlanung& plan = m_pElement->m_Planung;
    int strecke = plan.m_nMittagLaenge;
    if (plan.m_nMittagModus != 0 && TheMittagsFenster().Global == 0 && anzahl > 0) strecke = std::min(strecke, anzahl);
    for (int stunde = start, i = 0; stunde >= m_nTagErste && stunde <= m_nTagLetzte; stunde += schritt, ++i) {
        CStpElSlot* slot = Slot(stunde);
        if (slot == nullptr) break;
        const bool frei = (slot->m_nZustand & elstunde::kFrei) != 0;
        const int wunsch = Wunsch(stunde);
        if (i < strecke) {
            if (!frei) {
                if (schritt < 0 && wunsch < 4) slot->m_nZustand |= elstunde::kMittagPause;
                continue;
            }
            if (wunsch < 4) slot->m_nZustand |= elstunde::kMittagPause;
            break;
        }
        if (!frei) break;
        if (wunsch < 4 && status == 0) slot->m_nZustand |= elstunde::kNachMittag;
    }
}

void CStpRechner::MittagBereich(int von, int bis)
{
    const CStpElPlanung& plan = m_pElement->m_Planung;
    const std::string& gewichte = TheOptEinstellungen().m_strGewichte;
    const std::size_t buchstabe = m_cArt == 'L' ? 25 : 8;
    const bool vollesGewicht = buchstabe < gewichte.size() && gewichte[buchstabe] == '5';
    const int planung = TheOptSteuerung().m_nLaufZustand;
    for (int stunde = von - 1; stunde <= bis + 1; ++stunde) {
        CStpElSlot* slot = Slot(stunde);
        if (slot == nullptr || (slot->m_nZustand & elstunde::kMittagPause) == 0) continue;
        if (m_cArt == 'K') slot->m_nZustand &= ~elstunde::kInnen;
        if (stunde <= von || stunde >= bis) continue;
        const CZrStunde* zr = m_pRaster->GetStunde(stunde);
        const bool schliessen = vollesGewicht && (planung == 1 || planung == 2) && TheOptimierung().m_bSlotBewertung == 0 &&
                                (plan.m_nOptFlags & CStpElPlanung::kGanzerTagLauf) == 0 &&
                                plan.m_nMittagLaenge >= bis - von + 1 && zr != nullptr &&
                                static_cast<std::int16_t>(zr->m_nWert3) >= 0;
        if (!schliessen) break;
        slot->m_nZustand |= elstunde::kGeschlossen;
    }
}

void CStpRechner::LehrerWoche()
{
    CStpElPlanung& plan = m_pElement->m_Planung;
    plan.m_nFreiOhneHohl = 0;
    plan.m_nLetzteVormittag = 0;
    const int stunden = m_pRaster->GetStunden();
    constexpr std::uint32_t kHohlMaske = 0xFU << elstunde::kHohlShift;
    for (int stunde = 1; stunde <= stunden; ++stunde) {
        const CStpElSlot* slot = Slot(stunde);
        const CZrStunde* zr = m_pRaster->GetStunde(stunde);
        if (slot == nullptr || zr == nullptr) break;
        if ((slot->m_nZustand & elstunde::kFrei) != 0) {
            if ((slot->m_nZustand & kHohlMaske) == 0) ++plan.m_nFreiOhneHohl;
        } else if ((zr->m_nFlags & (CZrStunde::kLetzteHalbtag | CZrStunde::kVormittag)) ==
                   (CZrStunde::kLetzteHalbtag | CZrStunde::kVormittag)) {
            ++plan.m_nLetzteVormittag;
        }
    }
    const int ruhe = static_cast<const CLe*>(m_pElement)->m_nTagesrandPause;
    if (ruhe <= 0) return;
    // The first R slots of a day after a lesson day, and (backward) the last
    // R slots before one, are rest time.
    for (const int schritt : {1, -1}) {
        int zaehler = 99;
        int ruheTag = 1;
        for (int stunde = schritt > 0 ? 1 : stunden; stunde >= 1 && stunde <= stunden; stunde += schritt) {
            CStpElSlot* slot = Slot(stunde);
            const CZrStunde* zr = m_pRaster->GetStunde(stunde);
            if (slot == nullptr || zr == nullptr) break;
            if (schritt > 0) slot->m_nZustand &= ~elstunde::kGrenze;
            if (zr->m_nTag != ruheTag && zaehler < ruhe) slot->m_nZustand |= elstunde::kGrenze;
            if ((slot->m_nZustand & elstunde::kFrei) != 0) {
                ++zaehler;
            } else {
                zaehler = 0;
                ruheTag = zr->m_nTag;
            }
        }
    }
}
