#include "optimiser/tauschspeicher.h"

#include <algorithm>
#include <cstdio>

#include "model/element.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/optsteuerung.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/besterslot.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/setzliste.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/slotwert.h"
#include "optimiser/spaltenbewertung.h"
#include "optimiser/suchmatrix.h"

namespace {

// The lessons of the slot's column: those of the group's classes at the
// slot. False when one of them must not move (fixed, or coupled beyond the
// group).
bool SpeicherSpalte(const CSpaltenBewertung& spalten, int stunde, std::vector<CUnt*>& spalte)
{
    spalte.clear();
    bool beweglich = true;
    const auto nimm = [&](CUnt* u) {
        if (u == nullptr || std::find(spalte.begin(), spalte.end(), u) != spalte.end()) return;
        if ((u->m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) != 0 || !spalten.FitsGroup(*u, stunde)) beweglich = false;
        for (const CUntStd& std : u->m_aStd) {
            if (std.m_nStunde == stunde && (std.m_nFlags & CUntStd::kFixiert) != 0) beweglich = false;
        }
        spalte.push_back(u);
    };
    for (CKla* kla : spalten.Gruppe()) {
        if (kla == nullptr) continue;
        nimm(kla->m_aSlots.GetUnt(stunde));
        kla->m_aSlots.FuerWeitere(stunde, [&](const CUnt* u) { nimm(const_cast<CUnt*>(u)); });
    }
    return beweglich;
}

// The rating of the lesson's hour at the slot where it stands.
int SpeicherWert(CUnt& unt, int stunde)
{
    IBewertung* bewertung = GetBewertung();
    if (bewertung == nullptr) return 0;
    TheBewertung().m_nStunde = stunde;
    bewertung->SetUnt(unt, 1);
    return std::min(bewertung->Wert(stunde), CSetzListe::kKeinSlot);
}

int SpeicherWerte(const std::vector<CTauschZug>& zuege, bool ziel)
{
    COptimierung& opt = TheOptimierung();
    const std::uint8_t modus = opt.m_nSchlechtModus;
    opt.m_nSchlechtModus = 0;
    int summe = 0;
    // The moves are rated in the column evaluation's worker threads where
    // it can; the values are those rated one after the other.
    std::vector<std::pair<CUnt*, int>> stunden;
    stunden.reserve(zuege.size());
    for (const CTauschZug& zug : zuege) stunden.emplace_back(zug.m_pUnt, ziel ? zug.m_nNach : zug.m_nVon);
    std::vector<int> werte;
    CBewertung& eigene = TheBewertung();
    if (GetBewertung() == static_cast<IBewertung*>(&eigene) && TheSpaltenBewertung().WerteGetrennt(stunden, werte)) {
        for (const int wert : werte) summe += std::min(wert, CSetzListe::kKeinSlot);
    } else {
        for (const auto& [unt, stunde] : stunden) summe += SpeicherWert(*unt, stunde);
    }
    opt.m_nSchlechtModus = modus;
    return summe;
}

// The rings of the chain: entries 0 to 2, then 3 to 5 for a double chain;
// a crossed exchange of two doubles is one ring over its four slots.
std::vector<std::vector<int>> SpeicherRinge(const CTauschKette& kette)
{
    std::vector<std::vector<int>> ringe;
    const auto ring = [&](std::size_t von, std::size_t bis) {
        std::vector<int> r;
        for (std::size_t i = von; i <= bis; ++i) {
            if (kette.m_aStunden[i] != 0) r.push_back(kette.m_aStunden[i]);
        }
        if (r.size() >= 2) ringe.push_back(std::move(r));
    };
    if (kette.m_bDoppel && kette.m_bGekreuzt) {
        ring(0, 5);
    } else {
        ring(0, 2);
        if (kette.m_bDoppel) ring(3, 5);
    }
    return ringe;
}

std::string SpeicherSlotText(int stunde)
{
    const CZrStunde* zr = TheZeitraster().GetStunde(stunde);
    return zr != nullptr ? zr->m_strName : std::to_string(stunde);
}

}  // namespace

void CTauschSpeicher::Reset()
{
    m_aKetten.clear();
    m_pVerdraengt = nullptr;
    m_nVerdraengtStunde = 0;
    m_bMehrfach = false;
}

int CTauschSpeicher::FindKlasp(const CSpaltenBewertung& spalten, char art)
{
    const CBewMatrix& m = spalten.Matrix();
    const CSlotZeile& basis = spalten.Basis();
    int beste = 0;
    int wert = 0;
    for (int s = 1; s <= m.Stunden(); ++s) {
        const CSlotWert& b = basis[static_cast<std::size_t>(s)];
        if ((b.m_nFlags & CSlotWert::kBelegt) == 0 || (b.m_nFlags & CSlotWert::kGruppeZu) != 0) continue;
        const CSlotWert& d = m.At(s, s);
        if ((d.m_nFlags & CSuchMatrix::kKeinStart) != 0) continue;
        if (art == 'D' && d.m_nFlags <= 0x3F) continue;
        // Only an hour that costs something is worth swapping away.
        if (d.m_nWert <= 0 || d.m_nWert >= slotwert::kUnmoeglich) continue;
        if (beste == 0 || d.m_nWert > wert) {
            beste = s;
            wert = d.m_nWert;
        }
    }
    return beste;
}

bool CTauschSpeicher::BuildChain(const CSpaltenBewertung& spalten, const CUnt& /*unt*/, const CSuchKandidat& kandidat,
                                 CTauschKette& kette) const
{
    for (std::size_t i = 0; i < kette.m_aStunden.size(); ++i) kette.m_aStunden[i] = kandidat.Stunde(i);
    kette.m_bDoppel = kandidat.HatDoppel();
    kette.m_bGekreuzt = (kandidat.m_nFlags & CSuchKandidat::kDoppelGekreuzt) != 0 &&
                        kandidat.Stunde(CSuchKandidat::kFuenfter) == 0 && kandidat.Stunde(CSuchKandidat::kSechster) == 0;
    kette.m_nErwartet = kandidat.m_nGewinn;
    kette.m_aZuege.clear();
    std::vector<CUnt*> spalte;
    std::vector<int> gesehen;
    for (const std::vector<int>& ring : SpeicherRinge(kette)) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int von = ring[i];
            const int nach = ring[(i + 1) % ring.size()];
            if (von <= 0 || nach <= 0 || von == nach) return false;
            if (std::find(gesehen.begin(), gesehen.end(), von) != gesehen.end()) return false;
            gesehen.push_back(von);
            if (!SpeicherSpalte(spalten, von, spalte)) return false;
            for (CUnt* u : spalte) kette.m_aZuege.push_back({u, von, nach});
        }
    }
    return !kette.m_aZuege.empty();
}

void CTauschSpeicher::Ziehen(const std::vector<CTauschZug>& zuege, bool zurueck)
{
    for (const CTauschZug& zug : zuege) zug.m_pUnt->DeleteStd(zurueck ? zug.m_nNach : zug.m_nVon, CUnt::kBereichBleibt);
    for (const CTauschZug& zug : zuege) SetStunde(*zug.m_pUnt, zurueck ? zug.m_nVon : zug.m_nNach);
}

void CTauschSpeicher::FindVerdraengt(const CTauschKette& kette)
{
    m_pVerdraengt = nullptr;
    m_nVerdraengtStunde = 0;
    m_bMehrfach = false;
    const auto bewegt = [&kette](const CUnt* u) {
        return std::any_of(kette.m_aZuege.begin(), kette.m_aZuege.end(),
                           [u](const CTauschZug& zug) { return zug.m_pUnt == u; });
    };
    for (const CTauschZug& zug : kette.m_aZuege) {
        for (CLe* le : zug.m_pUnt->m_apLe) {
            if (le == nullptr) continue;
            const auto pruefe = [&](const CUnt* anderer) {
                if (anderer == nullptr || anderer == zug.m_pUnt || bewegt(anderer)) return;
                if (!zug.m_pUnt->OverlapsDates(anderer, 0)) return;
                if (m_pVerdraengt != nullptr && m_pVerdraengt != anderer) m_bMehrfach = true;
                m_pVerdraengt = const_cast<CUnt*>(anderer);
                m_nVerdraengtStunde = zug.m_nNach;
            };
            pruefe(le->m_aSlots.GetUnt(zug.m_nNach));
            le->m_aSlots.FuerWeitere(zug.m_nNach, pruefe);
        }
    }
}

void CTauschSpeicher::Apply(COptimierung& opt, CTauschKette kette)
{
    kette.m_nVorher = SpeicherWerte(kette.m_aZuege, false);
    opt.m_pGemerkt = nullptr;
    opt.m_bKollision = false;
    Ziehen(kette.m_aZuege, false);
    kette.m_nNachher = SpeicherWerte(kette.m_aZuege, true);
    FindVerdraengt(kette);
    opt.m_pGemerkt = m_pVerdraengt;
    TheOptSteuerung().m_nAenderung |= 0x01;
    m_aKetten.push_back(std::move(kette));
}

void CTauschSpeicher::Rueckausch(COptimierung& opt)
{
    const std::uint8_t modus = opt.m_nSchlechtModus;
    // Taking back a worst-hour swap marks no shared slots.
    if (modus == 1) opt.m_nSchlechtModus = 2;
    for (auto it = m_aKetten.rbegin(); it != m_aKetten.rend(); ++it) Ziehen(it->m_aZuege, true);
    opt.m_nSchlechtModus = modus;
    opt.m_pGemerkt = nullptr;
    Reset();
}

bool CTauschSpeicher::Vollstaendig(bool klasp) const
{
    if (klasp && (m_pVerdraengt != nullptr || m_bMehrfach)) return false;
    for (const CTauschKette& kette : m_aKetten) {
        for (const CTauschZug& zug : kette.m_aZuege) {
            // A later chain may have moved the lesson on.
            if (zug.m_pUnt->GetStd(zug.m_nNach) != nullptr) continue;
            const bool weiter = std::any_of(m_aKetten.begin(), m_aKetten.end(), [&zug](const CTauschKette& k) {
                return std::any_of(k.m_aZuege.begin(), k.m_aZuege.end(), [&zug](const CTauschZug& z) {
                    return z.m_pUnt == zug.m_pUnt && z.m_nVon == zug.m_nNach;
                });
            });
            if (!weiter) return false;
        }
    }
    return true;
}

int CTauschSpeicher::Gewinn() const
{
    int gewinn = 0;
    for (const CTauschKette& kette : m_aKetten) gewinn += kette.m_nVorher - kette.m_nNachher;
    return gewinn;
}

std::string CTauschSpeicher::CellText(const CUnt* unt, int stunde, int wert, int doppel)
{
    std::string text = unt != nullptr ? "U=" + std::to_string(unt->m_nNummer) + "  " : std::string();
    text += SpeicherSlotText(stunde) + " (" + std::to_string(wert) + ")";
    if (doppel == 1) text += "-D1";
    if (doppel == 2) text += "-D2";
    return text;
}

void CTauschSpeicher::TraceChain(const CSpaltenBewertung& spalten, const CTauschKette& kette, int modus,
                                 std::vector<std::string>& zeilen) const
{
    const CBewMatrix& m = spalten.Matrix();
    int gewinn = 0;
    const auto doppel = [&m](int s) {
        const std::uint8_t f = m.At(s, s).m_nFlags;
        return (f & 0x80) != 0 ? 1 : (f & 0x40) != 0 ? 2 : 0;
    };
    for (const std::vector<int>& ring : SpeicherRinge(kette)) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int von = ring[i];
            const int nach = ring[(i + 1) % ring.size()];
            const int g = m.Wert(von, von) - m.Wert(von, nach);
            gewinn += g;
            const CUnt* unt = nullptr;
            for (const CTauschZug& zug : kette.m_aZuege) {
                if (zug.m_nVon == von) unt = zug.m_pUnt;
            }
            std::string zeile = CellText(unt, von, m.Wert(von, von), doppel(von)) + " --> " +
                                CellText(nullptr, nach, m.Wert(von, nach), doppel(nach)) +
                                "  Gewinn: " + std::to_string(g);
            if ((m.At(von, nach).m_nFlags & 0x20) != 0) zeile += " *K*";
            zeilen.push_back(std::move(zeile));
        }
    }
    std::string klasse;
    for (const CKla* kla : spalten.Gruppe()) {
        if (kla != nullptr) klasse += (klasse.empty() ? "" : ",") + ElementName(kla);
    }
    zeilen.push_back("Tausch Kla=" + klasse + ", Gewinn=" + std::to_string(gewinn) + ", " +
                     (modus == 1 ? "Klasp-Tausch, " : modus == 2 ? "Klasp-Rücktausch, " : " ") +
                     ",---------------------------------Anz-Ts=" + std::to_string(m_aKetten.size() + 1));
}
