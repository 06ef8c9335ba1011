// The recalculation of one lesson: the derived state bits from the flag
// letters, the subjects' codes and the elements, the lesson's entries in
// its elements' lesson lists, and the repairs of inconsistent lessons, each
// reported to the automatic messages.

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/zeitrasterbasis.h"
#include "model/automeldungen.h"
#include "model/bundesland.h"
#include "model/elperioden.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/listenlauf.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "base/zahlen.h"

namespace {

constexpr int kMeldungGeloescht = 10149;      // "Unterricht ohne Lehrer, Klasse und Fach wurde gelöscht"
constexpr int kRecalcMeldungDatum = 10144;          // "Datum falsch - Datum wurde korrigiert"
constexpr int kMeldungKlGruppen = 10096;      // "Achtung: Widersprüchliche Eingabe" ...
constexpr int kMeldungMehrmals = 10098;       // "Kennzeichen (2) ..." with double periods or blocks
constexpr int kMeldungStammRaum = 10109;      // "Raum hat andere Dislozierung als Stamm-Raum"
constexpr int kMeldungRaumEingabe = 10110;    // "Raum laut Eingabe hat andere Dislozierung als zugeordneter Raum"
constexpr int kMeldungDislozFolge = 10148;    // "Achtung dadurch können Fehler ... auftreten !!!"
constexpr int kMeldungLeOhneRaum = 10150;     // "Lehrer ohne Raum"
constexpr int kMeldungZeileDoppelt = 10151;   // "Lehrerzeile doppelt, eine Zeile wurde gelöscht"
constexpr int kMeldungRaumDoppelt = 10152;    // "Für 2 Lehrer ist der selbe Raum eingetragen"
constexpr int kMeldungHalbeStunden = 10162;   // "Unterricht mit halben Stunden sollte ..."

// Placement flag bit 1: set again while the lesson is fixed.
constexpr std::uint8_t kStdFixMarke = 0x02;
// The time request +3 at a placed slot fixes the placement.
constexpr std::uint8_t kZeitwunschFix = 6;

constexpr std::uint8_t Bit(bool an, std::uint8_t bit) { return an ? bit : 0; }

std::uint8_t Ohne(std::uint8_t wert, std::uint8_t bits) { return static_cast<std::uint8_t>(wert & ~bits); }


// The dislocation marks of two existing, different rooms differ.
bool AndereDislozierung(const CRaum* a, const CRaum* b)
{
    return a != nullptr && b != nullptr && a != b && a->m_cDisloz != b->m_cDisloz;
}

template <class T>
void EntferneRecalc(std::vector<T*>& liste, const T* wert)
{
    liste.erase(std::remove(liste.begin(), liste.end(), wert), liste.end());
}

}  // namespace

void CUnt::TakeElementMarks(const CElement* element)
{
    if (element == nullptr) return;
    if ((element->m_nFlags1 & CElement::kIgnoriert) != 0 && element->m_cArt != 'T') m_nZustand2 |= kZ2Inaktiv;
    if ((element->m_nFlags1 & CElement::kFixiert) != 0) m_nZustand2 |= kZ2AlleFix;
    if ((element->m_nFlags1 & CElement::kEigeneFarben) != 0 && (m_nZustand4 & kZ4Farben) == 0) {
        m_nZustand4 |= kZ4Farben;
        m_nVordergrund = element->m_nVordergrund;
        m_nHintergrund = element->m_nHintergrund;
    }
}

void CUnt::AddToElement(CStpEl* element, int flags)
{
    if (element == nullptr) return;
    const bool neu = (flags & kListenNeu) != 0;
    listenlauf::UnterrichtEintragen(*element, *this, neu);
    if (m_pPerioden == nullptr) return;
    listenlauf::TabelleEintragen(*element, *this, *m_pPerioden, neu);
    const CElPerioden* gruppe = element->m_pPerioden;
    if (gruppe == nullptr || gruppe->m_apKopien.size() < 2) return;
    for (const auto& kopie : gruppe->m_apKopien) {
        // The other periods' copies keep their lists through a rebuild.
        auto* stpEl = dynamic_cast<CStpEl*>(kopie.get());
        if (stpEl != nullptr && stpEl != element) listenlauf::TabelleEintragen(*stpEl, *this, *m_pPerioden);
    }
}

void CUnt::RemoveFromElement(CStpEl* element, int flags)
{
    if (element == nullptr) return;
    if ((flags & kAusSlots) == 0 && element->m_cArt == 'L' &&
        std::find(m_apLe.begin(), m_apLe.end(), element) != m_apLe.end()) {
        return;
    }
    if ((flags & kAusSlots) != 0) {
        const int slots = AktivesZeitraster().GetStunden();
        for (int stunde = 1; stunde <= slots; ++stunde) {
            CStpElSlot* slot = element->m_aSlots.GetSlot(stunde);
            if (slot == nullptr || slot->m_pUnt != this) continue;
            slot->m_pUnt = nullptr;
            slot->m_nZustand &= ~(CStpElSlot::kFixiert | CStpElSlot::kMarkiert);
        }
        element->m_aSlots.Vergiss(this);
    }
    EntferneRecalc(element->m_apUnterrichte, static_cast<CUnt*>(this));
    if (m_pPerioden != nullptr) EntferneRecalc(element->m_apUntPerioden, m_pPerioden);
}

void CUnt::RemoveFromElementUndKopien(CStpEl* element)
{
    if (element == nullptr) return;
    RemoveFromElement(element, kAusSlots);
    if (element->m_pPerioden == nullptr) return;
    for (const auto& kopie : element->m_pPerioden->m_apKopien) {
        auto* stpEl = dynamic_cast<CStpEl*>(kopie.get());
        if (stpEl != nullptr && stpEl != element) RemoveFromElement(stpEl, kAusSlots);
    }
}

void CUnt::RemoveFromAllElements()
{
    RemoveFromElements(m_apKla);
    RemoveFromElements(m_apLe);
    std::vector<CRaum*> raeume;
    for (const CUntRaumZeile& zeile : m_aRaumZeilen) {
        if (zeile.m_pRaum != nullptr) raeume.push_back(zeile.m_pRaum);
        if (zeile.m_pWunschRaum != nullptr) raeume.push_back(zeile.m_pWunschRaum);
    }
    RemoveFromElements(raeume);
}

void CUnt::MergeSubject(CFa* fa)
{
    if (fa == nullptr) return;
    TakeElementMarks(fa);
    const bool doppelOderBloecke = m_nDoppelMin > 0 || !m_aBloecke.empty();
    if ((fa->m_nCodes1 & CFa::kMehrmalsAmTag) != 0 && (m_nZustand2 & kZ2MehrmalsAmTag) == 0 && doppelOderBloecke) {
        AutoMeldungPlanung(kMeldungMehrmals, *this, fa);
    }

    CUntListe::Statistik& statistik = TheUntListe().GetStatistik();
    if (statistik.letzte != this) {
        statistik.letzte = this;
        ++statistik.gezaehlt;
        if (statistik.periode < 0) statistik.periode = m_nPeriode;
        if (m_nPeriode == statistik.periode) {
            if ((fa->m_nCodes1 & CFa::kDoppelStreng) != 0 || (m_nFlags & kDoppelStrikt) != 0) ++statistik.mitD;
            if (m_nPrioritaet != kPrioritaetStandard) ++statistik.mitPrioritaet;
        }
        if ((m_nZustand2 & kZ2MehrmalsAmTag) != 0 && doppelOderBloecke) AutoMeldungPlanung(kMeldungMehrmals, *this, nullptr);
    }

    const std::uint8_t c1 = fa->m_nCodes1;
    const std::uint8_t c2 = fa->m_nCodes2;
    m_nZustand1 |= Bit((c1 & CFa::kDoppelStreng) != 0, kZ1DoppelStrikt) |
                   Bit((c1 & CFa::kDoppelUeberPause) != 0, kZ1PausenUeber) | Bit((c1 & CFa::kWahlfach) != 0, kZ1Freifach);
    m_nZustand2 |= Bit((c1 & CFa::kNichtRand) != 0, kZ2NichtRand) | Bit((c1 & CFa::kHauptfach) != 0, kZ2Hauptfach) |
                   Bit((c1 & CFa::kRandfach) != 0, kZ2Randstunden) |
                   Bit((c1 & CFa::kMehrmalsAmTag) != 0, kZ2MehrmalsAmTag);
    const bool hambMitKlassen = GetBundeslandKz() == "HAMB" && !m_apKla.empty();
    if ((c2 & CFa::kBereitschaft) != 0 && !hambMitKlassen) m_nZustand2 |= kZ2Bereitschaft;
    constexpr std::uint8_t kNundZ = CFa::kNichtVertreten | CFa::kEntfallNichtZaehlen;
    if ((c2 & kNundZ) == kNundZ) m_nZustand2 |= kZ2NichtVertreten;
    if ((c2 & CFa::kEntfallNichtZaehlen) != 0) m_nZustand3 |= kZ3EntfallNichtZaehlen;

    if (m_cFolgeKla == 0) m_cFolgeKla = fa->m_cFolgeKla;
    if (m_cFolgeLe == 0) m_cFolgeLe = fa->m_cFolgeLe;
}

void CUnt::Recalc(bool bereichGebaut)
{
    if (IsGeloescht()) return;
    if (m_apLe.empty() && m_apKla.empty() && m_apFa.empty()) {
        AutoMeldungIdText(kMeldungGeloescht, GetNrText(kTextMitTitel), 3);
        m_nFlags2 |= kGeloescht;
        return;
    }
    if (m_VonDatum.GetTag() > m_BisDatum.GetTag()) {
        m_VonDatum.Swap(m_BisDatum);
        AutoMeldungIdText(kRecalcMeldungDatum, GetNrText(kTextMitTitel), 9);
        bereichGebaut = false;
    }
    if (m_aStd.size() < 3U * m_nStunden) m_aStd.resize(3U * m_nStunden);
    // A range built with one group and school days is found again the same
    // way; building it again would only repeat its message.
    const bool bereichBleibt = bereichGebaut && m_pZeitbereich != nullptr &&
                               (!m_GruBereiche.has_value() || m_GruBereiche->size() < 2) &&
                               (m_pZeitbereich->m_nSchultage > 0 || m_nStunden == 0);
    if ((m_nZustand4 & kZ4Zeitbereich) != 0 && !bereichBleibt) UpdateZeitbereich();

    // The derived bits from the lesson's own letters.
    m_nZustand1 = static_cast<std::uint8_t>(Ohne(m_nZustand1, kZ1DoppelStrikt | kZ1PausenUeber | kZ1Freifach) |
                                            Bit((m_nFlags & kDoppelStrikt) != 0, kZ1DoppelStrikt) |
                                            Bit((m_nFlags & kPausenUeber) != 0, kZ1PausenUeber) |
                                            Bit((m_nFlags & kFreifach) != 0, kZ1Freifach));
    m_nZustand2 = static_cast<std::uint8_t>((m_nZustand2 & kZ2Hauptfach) |
                                            Bit((m_nFlags & kNichtRand) != 0, kZ2NichtRand) |
                                            Bit((m_nFlags & kIgnoriert) != 0, kZ2Inaktiv) |
                                            Bit((m_nFlags & kRandstunden) != 0, kZ2Randstunden) |
                                            Bit((m_nFlags & kFixiert) != 0, kZ2AlleFix) |
                                            Bit((m_nFlags2 & kMehrmalsAmTag) != 0, kZ2MehrmalsAmTag));
    m_nZustand4 = static_cast<std::uint8_t>(Ohne(m_nZustand4, kZ4Farben | kZ4PlanBits) |
                                            Bit((m_nFlags2 & kEigeneFarben) != 0, kZ4Farben));
    m_nZustand3 = Ohne(m_nZustand3, kZ3EntfallNichtZaehlen);
    m_nZustandWeiter = 0;

    TakeElementMarks(m_pGru);
    for (CFa* fa : m_apFa) MergeSubject(fa);
    RecalcKlassen();
    if (m_pSchueler != nullptr) {
        for (CStudent* student : m_pSchueler->m_apStudenten) {
            TakeElementMarks(student);
            AddToElement(student);
        }
    }
    for (CLe* le : m_apLe) {
        TakeElementMarks(le);
        AddToElement(le);
    }
    RecalcRaumZeilen();
    RecalcStunden();
    if (IsMinutenStundenplan() && m_pMinStd != nullptr) {
        for (const auto& minStd : m_pMinStd->m_apStd) {
            for (CRaum*& raum : minStd->m_apRaeume) {
                if (raum == nullptr) continue;
                if (GetPeriodenZahl() > 1) {
                    if (auto* haupt = dynamic_cast<CRaum*>(raum->GetHauptEl())) raum = haupt;
                }
                AddToElement(raum);
            }
        }
    }
    RecalcKoppZeilen();
    if (m_nStunden < 2 && (m_nZustand2 & kZ2Inaktiv) == 0 && (m_nFlags & kHalbeStunde) != 0) {
        AutoMeldungUnt(kMeldungHalbeStunden, this, {}, 0x42);
    }
}

void CUnt::RecalcKlassen()
{
    for (std::size_t i = 0; i < m_apKla.size(); ++i) {
        CKla* kla = m_apKla[i];
        if (kla == nullptr) continue;
        if (kla->m_cKlGruppe > ' ') {
            for (std::size_t j = i + 1; j < m_apKla.size(); ++j) {
                const CKla* andere = m_apKla[j];
                if (andere == nullptr || andere->m_pGruppenTabelle != kla->m_pGruppenTabelle) continue;
                if (!IstZiffer(kla->m_cKlGruppe) || !IstZiffer(andere->m_cKlGruppe)) continue;
                if (kla->m_cKlGruppe == andere->m_cKlGruppe || (m_nZustand2 & kZ2AlleFix) != 0) continue;
                m_nFlags |= kFixiert;
                m_nZustand2 |= kZ2AlleFix;
                AutoMeldungIdText(kMeldungKlGruppen, GetNrText(kTextMitTitel), 0x49);
            }
        }
        TakeElementMarks(kla);
        AddToElement(kla);
    }
}

void CUnt::RecalcRaumZeilen()
{
    for (const CUntRaumZeile& zeile : m_aRaumZeilen) {
        CRaum* geplant = zeile.m_pRaum;
        if (geplant != nullptr) {
            if (geplant->m_cDisloz > '0') m_nZustandWeiter = static_cast<std::uint8_t>(geplant->m_cDisloz);
            TakeElementMarks(geplant);
            AddToElement(geplant);
        }
        AddToElement(zeile.m_pWunschRaum);
        if (AndereDislozierung(geplant, zeile.m_pWunschRaum)) {
            std::string text = geplant->m_strName + " - " + zeile.m_pWunschRaum->m_strName;
            if (GetPeriodenZahl() > 1) text += " - " + geplant->GetPeriodText(0);
            AutoMeldungIdTexts(kMeldungStammRaum, GetNrText(kTextMitTitel), text, 0x23);
            AutoMeldungById(kMeldungDislozFolge, 0x40);
        }
    }
}

void CUnt::RecalcStunden()
{
    const std::size_t wochenstunden = std::min<std::size_t>(m_nStunden, m_aStd.size());
    const bool fix = (m_nZustand2 & kZ2AlleFix) != 0;
    for (std::size_t i = 0; i < wochenstunden; ++i) {
        CUntStd& eintrag = m_aStd[i];
        eintrag.m_nFlags = Ohne(eintrag.m_nFlags, kStdFixMarke);
        if (eintrag.m_nStunde > 0) {
            if (fix) eintrag.m_nFlags |= kStdFixMarke;
            if (m_Zeitwunsch.Get(eintrag.m_nStunde) == kZeitwunschFix) {
                eintrag.m_nFlags |= CUntStd::kFixiert;
                m_Zeitwunsch.Set(eintrag.m_nStunde, 0);
            }
        }
        for (std::size_t pos = 0; pos < m_aStd[i].m_apRaeume.size(); ++pos) {
            CRaum* raum = m_aStd[i].m_apRaeume[pos];
            AddToElement(raum);
            const std::size_t laenge = m_aStd[i].m_apRaeume.size();
            for (std::size_t k = 0; k < wochenstunden; ++k) {
                CUntStd& andere = m_aStd[k];
                if (andere.m_apRaeume.size() < laenge) andere.m_apRaeume.resize(laenge, nullptr);
                const CRaum* andererRaum = andere.m_apRaeume[pos];
                if (AndereDislozierung(raum, andererRaum)) {
                    AutoMeldungIdTexts(kMeldungRaumEingabe, GetNrText(kTextMitTitel),
                                       raum->m_strName + " - " + andererRaum->m_strName, 0x2b);
                    AutoMeldungById(kMeldungDislozFolge, 0x40);
                }
            }
        }
    }
}

void CUnt::RecalcKoppZeilen()
{
    // Room rows a coupling line names (a line names rows up to 255).
    std::bitset<256> benannt;
    const std::size_t raumZeilen = m_aRaumZeilen.size();
    for (CKoppZeile& zeile : m_aKoppZeilen) {
        if (zeile.m_nRaumIndex > 0 && zeile.m_nRaumIndex <= raumZeilen) benannt.set(zeile.m_nRaumIndex - 1U);
        if (zeile.m_nFaIndex > m_apFa.size()) zeile.m_nFaIndex = 0;
        if (zeile.m_nLeIndex > m_apLe.size()) zeile.m_nLeIndex = 0;
    }
    std::size_t alteZeilen = m_aKoppZeilen.size();
    for (std::size_t r = 0; r < raumZeilen; ++r) {
        if (r < benannt.size() && benannt.test(r)) continue;
        CKoppZeile& neu = m_aKoppZeilen.emplace_back();
        neu.m_nRaumIndex = static_cast<std::uint8_t>(r + 1);
    }

    const CFa* erstesFach = m_apFa.empty() ? nullptr : m_apFa.front();
    constexpr std::uint8_t kKeinRaumNoetig = CFa::kBereitschaft | CFa::kNichtVertreten | CFa::kEntfallNichtZaehlen;
    for (std::size_t i = 0; i < alteZeilen;) {
        const CKoppZeile& zeile = m_aKoppZeilen[i];
        CLe* le = GetLe(zeile.m_nLeIndex);
        const bool platzhalter = le != nullptr && (le->m_nLeFlagsA & CLe::kPlatzhalter) != 0;
        if (zeile.m_nLeIndex > 0 && zeile.m_nRaumIndex == 0 && erstesFach != nullptr && !m_apKla.empty() &&
            !platzhalter && (erstesFach->m_nCodes2 & kKeinRaumNoetig) == 0 && (m_nZustand2 & kZ2Inaktiv) == 0) {
            const std::array<CElement*, 1> elemente{le};
            AutoMeldungUnt(kMeldungLeOhneRaum, this, elemente, 0x42);
        }
        bool geloescht = false;
        for (std::size_t j = 0; j < i; ++j) {
            const CKoppZeile& frueher = m_aKoppZeilen[j];
            if (zeile.m_nLeIndex > 0 && zeile.IsEqual(frueher, 0)) {
                if (platzhalter) break;
                const std::array<CElement*, 1> elemente{le};
                AutoMeldungUnt(kMeldungZeileDoppelt, this, elemente, 0);
                m_aKoppZeilen.erase(m_aKoppZeilen.begin() + static_cast<std::ptrdiff_t>(i));
                --alteZeilen;
                geloescht = true;
                break;
            }
            if (zeile.m_nRaumIndex != 0 && zeile.m_nRaumIndex == frueher.m_nRaumIndex) {
                const std::array<CElement*, 2> elemente{le, GetGeplRaum(zeile.m_nRaumIndex)};
                AutoMeldungUnt(kMeldungRaumDoppelt, this, elemente, 0x42);
            }
        }
        if (!geloescht) ++i;
    }
}
