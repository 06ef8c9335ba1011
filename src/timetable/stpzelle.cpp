#include "timetable/stpzelle.h"

#include <algorithm>
#include <utility>

#include "base/zeitbereich.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untstd.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "substitution/vtrzustand.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"

namespace {

// The cell's substitution state holds records of the element's lessons or
// records the element gives.
bool ZellHatVertretungen(const CStpZelle& zelle)
{
    const CVtrZustand* zustand = zelle.m_pVtrZustand.get();
    return zustand != nullptr && (!zustand->m_Vertretungen.empty() || !zustand->m_Vertretungen2.empty());
}

// The half of a placement: kCodeZweite, kCodeErste, or 0 for a full one.
std::uint8_t ZellHalbeVon(const CUntStd* std)
{
    if (std == nullptr) return 0;
    if ((std->m_nFlags & CUntStd::kZweiteHaelfte) != 0) return CStpZelle::kCodeZweite;
    if ((std->m_nFlags & CUntStd::kErsteHaelfte) != 0) return CStpZelle::kCodeErste;
    return 0;
}

int ZellGueltigAb(const CUnt* unt)
{
    return unt != nullptr && unt->m_pZeitbereich != nullptr ? unt->m_pZeitbereich->m_Von.GetTag() : 0;
}

}  // namespace

CStpZelle::CStpZelle() { Clear(); }

CStpZelle::CStpZelle(int stunde, CStpEl* element, const CDatum& datum) : m_Datum(datum)
{
    Clear();
    m_nStunde = stunde;
    m_pElement = element;
    if (const CZrStunde* zr = TheZeitraster().GetStunde(stunde)) m_nPeriode = static_cast<std::uint16_t>(zr->m_nPeriode);
}

CStpZelle::~CStpZelle() = default;

void CStpZelle::ClearWerte()
{
    m_pElement = nullptr;
    m_nStunde = 0;
    m_nSpanne = 0;
    m_nMinuteVon = 0;
    m_nMinuteLaenge = 0;
    m_nLueckeVor = 0;
    m_nLueckeNach = 0;
    m_nTeil = 0;
    m_nTeile = 0;
    m_nVerbund = 0;
    m_nZustand = 0;
    m_nFussnote = 0;
    m_nPeriode = 0;
    m_nVordergrund = 0;
    m_nHintergrund = 0;
    m_nMinuteSpalte = 0;
    m_nMinuteSpalten = 0;
    m_nMinutePos = 0;
    m_pVtrZustand.reset();
}

void CStpZelle::CopyWerte(const CStpZelle& quelle)
{
    m_pElement = quelle.m_pElement;
    m_nStunde = quelle.m_nStunde;
    m_nSpanne = quelle.m_nSpanne;
    m_nMinuteVon = quelle.m_nMinuteVon;
    m_nMinuteLaenge = quelle.m_nMinuteLaenge;
    m_nLueckeVor = quelle.m_nLueckeVor;
    m_nLueckeNach = quelle.m_nLueckeNach;
    m_nTeil = quelle.m_nTeil;
    m_nTeile = quelle.m_nTeile;
    m_nVerbund = quelle.m_nVerbund;
    m_nZustand = quelle.m_nZustand;
    m_nFussnote = quelle.m_nFussnote;
    m_nPeriode = quelle.m_nPeriode;
    m_nVordergrund = quelle.m_nVordergrund;
    m_nHintergrund = quelle.m_nHintergrund;
    m_nMinuteSpalte = quelle.m_nMinuteSpalte;
    m_nMinuteSpalten = quelle.m_nMinuteSpalten;
    m_nMinutePos = quelle.m_nMinutePos;
    m_pVtrZustand = quelle.m_pVtrZustand;
}

void CStpZelle::Clear()
{
    m_pErsteHaelfte.reset();
    m_pZweiteHaelfte.reset();
    m_apUnt.clear();
    m_apStd.clear();
    m_aHalbCode.clear();
    ClearWerte();
}

void CStpZelle::Add(CUnt* unt, CUntStd* std)
{
    m_apUnt.push_back(unt);
    m_apStd.push_back(std);
    m_aHalbCode.push_back(0);
}

void CStpZelle::AnsEnde(std::size_t i)
{
    for (std::size_t j = i; j + 1 < m_apUnt.size(); ++j) Tausche(j, j + 1);
}

void CStpZelle::CopyFrom(const CStpZelle& quelle)
{
    if (&quelle == this) return;
    CopyWerte(quelle);
    m_apUnt = quelle.m_apUnt;
    m_apStd = quelle.m_apStd;
    m_aHalbCode = quelle.m_aHalbCode;
}

void CStpZelle::CopyHalf(const CStpZelle& quelle, int optionen)
{
    if (&quelle == this) return;
    CopyWerte(quelle);
    m_apUnt.clear();
    m_apStd.clear();
    m_aHalbCode.clear();
    for (std::size_t i = 0; i < quelle.m_apUnt.size(); ++i) {
        const CUntStd* std = i < quelle.m_apStd.size() ? quelle.m_apStd[i] : nullptr;
        const std::uint8_t halbe = ZellHalbeVon(std);
        const bool nimmt = halbe == 0 || (halbe == kCodeZweite && (optionen & kNurZweite) != 0) ||
                           (halbe == kCodeErste && (optionen & kNurErste) != 0);
        if (!nimmt) continue;
        m_apUnt.push_back(quelle.m_apUnt[i]);
        m_apStd.push_back(quelle.m_apStd[i]);
        m_aHalbCode.push_back(quelle.GetHalbCode(i));
    }
    m_pErsteHaelfte.reset();
    m_pZweiteHaelfte.reset();
}

bool CStpZelle::IsEqual(const CStpZelle& andere) const
{
    if (andere.m_apUnt.empty() || andere.m_apUnt.size() != m_apUnt.size()) return false;
    if (ZellHatVertretungen(*this) || ZellHatVertretungen(andere)) return false;
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        if (m_apUnt[i] != andere.m_apUnt[i]) return false;
        const CUntStd* a = m_apStd[i];
        const CUntStd* b = andere.m_apStd[i];
        if (a == nullptr || b == nullptr) {
            if (a != b) return false;
            continue;
        }
        // This cell's rooms count as lengthened with empty entries to the
        // other's length.
        const std::size_t laenge = std::max(a->m_apRaeume.size(), b->m_apRaeume.size());
        for (std::size_t r = 0; r < laenge; ++r) {
            const CRaum* ra = r < a->m_apRaeume.size() ? a->m_apRaeume[r] : nullptr;
            const CRaum* rb = r < b->m_apRaeume.size() ? b->m_apRaeume[r] : nullptr;
            if (ra != rb) return false;
        }
    }
    return true;
}

int CStpZelle::ClassifyHalves()
{
    int ergebnis = 0;
    m_aHalbCode.assign(m_apUnt.size(), 0);
    const bool minuten = IsMinutenStundenplan();
    const int perioden = std::max<int>(m_nSpanne, 1);
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        CUnt* unt = m_apUnt[i];
        if (unt == nullptr || minuten || (unt->m_nFlags & CUnt::kHalbeStunde) == 0) {
            ergebnis |= kHalbGanz;
            continue;
        }
        std::uint8_t halbe = 0;
        for (int p = 0; p < perioden && halbe == 0; ++p) {
            halbe = ZellHalbeVon(unt->GetStd(m_nStunde + p));
        }
        if (halbe == kCodeZweite) ergebnis |= kHalbZweite | kHalbIrgendeine;
        else if (halbe == kCodeErste) ergebnis |= kHalbErste | kHalbIrgendeine;
        else ergebnis |= kHalbGanz;
        m_aHalbCode[i] = halbe;
    }
    if ((ergebnis & kHalbGanz) != 0) ergebnis = kHalbGanz;
    return ergebnis;
}

void CStpZelle::Tausche(std::size_t a, std::size_t b)
{
    std::swap(m_apUnt[a], m_apUnt[b]);
    std::swap(m_apStd[a], m_apStd[b]);
    if (m_aHalbCode.size() < m_apUnt.size()) m_aHalbCode.resize(m_apUnt.size(), 0);
    std::swap(m_aHalbCode[a], m_aHalbCode[b]);
}

void CStpZelle::HalvesToFront(int optionen)
{
    const std::uint8_t code = (optionen & kNurZweite) != 0 ? kCodeZweite : (optionen & kNurErste) != 0 ? kCodeErste : 0;
    if (code == 0) return;
    std::size_t vorne = 0;
    for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
        if (GetHalbCode(i) != code) continue;
        for (std::size_t j = i; j > vorne; --j) Tausche(j, j - 1);
        ++vorne;
    }
}

void CStpZelle::SortByValidity()
{
    const std::size_t n = m_apUnt.size();
    for (std::size_t ende = n; ende > 1; --ende) {
        for (std::size_t i = 0; i + 1 < ende; ++i) {
            const CUnt* a = m_apUnt[i];
            const CUnt* b = m_apUnt[i + 1];
            if (a == nullptr || b == nullptr || a->m_pZeitbereich == b->m_pZeitbereich) continue;
            if (ZellGueltigAb(a) > ZellGueltigAb(b)) Tausche(i, i + 1);
        }
    }
}

bool CStpZelle::CheckHalfPair()
{
    if (!m_pErsteHaelfte) return false;
    const CStpZelle* erste = m_pErsteHaelfte.get();
    const CStpZelle* zweite = m_pZweiteHaelfte.get();
    if (zweite != nullptr && erste->HatUnterrichte() && zweite->HatUnterrichte() &&
        ZellHalbeVon(erste->m_apStd.front()) == kCodeErste && ZellHalbeVon(zweite->m_apStd.front()) == kCodeZweite) {
        m_pErsteHaelfte->m_nVerbund = static_cast<std::uint8_t>(m_pErsteHaelfte->m_nVerbund & ~kDeckung);
        return true;
    }
    return (m_nVerbund & kDeckung) == 0;
}

void CStpZelle::FlagRelated(const CStpLayout& layout)
{
    m_nVerbund = static_cast<std::uint8_t>(m_nVerbund & ~(kAusgewaehlt | kVerwandt | kVerwandtZweite));
    m_nZustand = static_cast<std::uint8_t>(m_nZustand & ~(kVerwandtErste | kVerwandtGanz));
    const CStpZelle* auswahl = layout.m_pSelZelle;
    if (auswahl == this) {
        m_nVerbund |= kAusgewaehlt;
        return;
    }
    if (auswahl == nullptr || !auswahl->HatUnterrichte() || !HatUnterrichte()) return;
    const CStpZelle* vergleich = auswahl;
    if (layout.m_nHalbModus == 1 && auswahl->m_pErsteHaelfte) vergleich = auswahl->m_pErsteHaelfte.get();
    if (layout.m_nHalbModus == 2 && auswahl->m_pZweiteHaelfte) vergleich = auswahl->m_pZweiteHaelfte.get();
    for (const CUnt* ausgewaehlt : vergleich->m_apUnt) {
        for (std::size_t i = 0; i < m_apUnt.size(); ++i) {
            if (m_apUnt[i] != ausgewaehlt) continue;
            m_nVerbund |= kVerwandt;
            const std::uint8_t halbe = ZellHalbeVon(m_apStd[i]);
            if (halbe == kCodeZweite) m_nVerbund |= kVerwandtZweite;
            else if (halbe == kCodeErste) m_nZustand |= kVerwandtErste;
            else m_nZustand |= kVerwandtGanz;
        }
    }
}

bool CStpZelle::TryJoin(int spalte, int zeile, int richtung, CStpLayout& layout)
{
    if (m_nSpanne >= kMaxVerbund) return false;
    CStpZelle* nachbar = layout.GetCell(zeile, spalte);
    if (nachbar == nullptr) return false;
    if (!layout.PausenaufsichtText(*nachbar, false).empty()) return false;

    const int halben = nachbar->ClassifyHalves();
    if ((halben & kHalbErste) != 0 && nachbar->m_pErsteHaelfte) {
        nachbar->m_pErsteHaelfte->CopyHalf(*nachbar, kNurErste);
        if (!nachbar->m_pErsteHaelfte->IsEqual(*this)) {
            nachbar->m_nVerbund |= kNichtVerbindbar;
            return false;
        }
    } else if (!nachbar->IsEqual(*this)) {
        return false;
    }

    // No join across a "*" break or the format's separator between morning
    // and afternoon.
    const CZeitraster& raster = TheZeitraster();
    const CZrStunde* stunde = raster.GetStunde(nachbar->m_nStunde);
    const CZrStunde* vorher = raster.GetStunde(nachbar->m_nStunde - 1);
    if (vorher != nullptr && stunde != nullptr && vorher->m_nTag == stunde->m_nTag &&
        (vorher->m_nMarken & CZrStunde::kSternFolgt) != 0) {
        return false;
    }
    if (stunde != nullptr && layout.GetStp().HatFlag(CStp::kTrennlinie) &&
        (stunde->m_nFlags & CZrZeiten::kNachmittag) != 0 && vorher != nullptr &&
        (vorher->m_nFlags & CZrZeiten::kNachmittag) == 0) {
        return false;
    }

    if (richtung == kRichtung1) {
        if (layout.StartsBlock(kRichtung1, zeile)) return false;
        m_nVerbund |= kDecktFolgende1;
        nachbar->m_nVerbund |= kGedeckt1;
    } else {
        if (layout.StartsBlock(kRichtung2, spalte)) return false;
        m_nVerbund |= kDecktFolgende2;
        nachbar->m_nVerbund |= kGedeckt2;
    }
    ++m_nSpanne;
    if (IsMinutenStundenplan()) {
        m_nVerbund = static_cast<std::uint8_t>(m_nVerbund & ~(kDecktFolgende1 | kDecktFolgende2));
        nachbar->m_nVerbund = static_cast<std::uint8_t>(nachbar->m_nVerbund & ~(kGedeckt1 | kGedeckt2));
    }
    if (layout.GetStp().HatFlag(CStp::kVergleichsMarke)) m_nZustand |= nachbar->m_nZustand & kAenderung;
    return true;
}

void CStpZelle::JoinRun(CStpLayout& layout, int spalte, int zeile)
{
    const int halben = ClassifyHalves();
    const bool einzeln = layout.GetStp().HatFlag(CStp::kDoppelEinzeln) || layout.m_bStrg;
    if (einzeln) m_nVerbund = static_cast<std::uint8_t>(m_nVerbund & ~(kGedeckt1 | kGedeckt2));

    // A cell of work for the second-half lessons of the cell that starts a run.
    CStpZelle zweite;
    CStpZelle* arbeit = this;
    if ((halben & kHalbZweite) != 0) {
        arbeit = &zweite;
        arbeit->CopyHalf(*this, kNurZweite);
        arbeit->m_nSpanne = 0;
    } else if (IsGedeckt()) {
        return;
    }
    if ((halben & kHalbErste) == 0 || (halben & kHalbZweite) != 0) {
        arbeit->m_nSpanne = 0;
        if (layout.VerbindetZeilen()) {
            for (int z = zeile + 1; z <= layout.m_nZeilen; ++z) {
                if (!arbeit->TryJoin(spalte, z, kRichtung1, layout)) break;
            }
        } else {
            for (int s = spalte + 1; s <= layout.m_nSpalten; ++s) {
                if (!arbeit->TryJoin(s, zeile, kRichtung2, layout)) break;
            }
        }
    }
    if (arbeit->m_nSpanne == 0) {
        if (arbeit == this) m_nSpanne = 0;
        return;
    }
    m_nSpanne = static_cast<std::uint8_t>(arbeit->m_nSpanne + 1);
    if (layout.VerbindetZeilen()) m_nVerbund |= kDecktFolgende1;
    else m_nVerbund |= kDecktFolgende2;
    if (einzeln) {
        m_nSpanne = 1;
        m_nVerbund = static_cast<std::uint8_t>(m_nVerbund & ~(kDecktFolgende1 | kDecktFolgende2));
    }
    if ((halben & kHalbErste) != 0 && (halben & kHalbZweite) == 0) {
        m_nVerbund = static_cast<std::uint8_t>(m_nVerbund & (kNichtVerbindbar | kAusgewaehlt | kVerwandt | kVerwandtZweite));
    }
}
