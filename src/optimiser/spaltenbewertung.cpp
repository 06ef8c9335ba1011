#include "optimiser/spaltenbewertung.h"

#include <algorithm>
#include <functional>
#include <span>

#include "base/schuljahrbasis.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/elstunde.h"
#include "optimiser/fachverteilung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/rechenfaeden.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/totaldiaghaken.h"

namespace {

constexpr std::uint16_t kSpalteBereichGesperrt = 0x100;
constexpr std::uint8_t kSpalteBelegt = 0x04;
constexpr std::uint8_t kSpalteUnt = 0x08;

// The lesson stands in a course band: it moves only with the band's other
// lessons, which a column exchange does not move along.
bool ImKursband(const CUnt& unt)
{
    return std::any_of(TheDaten().m_apUntFolgen.begin(), TheDaten().m_apUntFolgen.end(), [&unt](const auto& folge) {
        return folge != nullptr && folge->m_cArt == CUntFolg::kKursband && folge->m_nInaktiv == 0 &&
               std::find(folge->m_apUnterrichte.begin(), folge->m_apUnterrichte.end(), &unt) != folge->m_apUnterrichte.end();
    });
}

bool SpalteBereichGesperrt(const CUnt& unt)
{
    return unt.m_pZeitbereich != nullptr && (unt.m_pZeitbereich->m_wFlags & kSpalteBereichGesperrt) != 0;
}

// The lesson may not leave its slot.
bool SpalteFest(const CUnt& unt, int stunde)
{
    if ((unt.m_nFlags & CUnt::kFixiert) != 0) return true;
    const CUntStd* std = unt.GetStd(stunde);
    return std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0;
}

// A slot of a class or teacher of the group's lessons is marked as holding
// several lessons but holds fewer: the class and teacher passes clear such a
// mark when they meet it, and the rows meet the classes and teachers of the
// lessons in the group's classes.
bool MarkeVeraltet(const std::vector<CKla*>& gruppe, std::vector<const CStpEl*>& gesehen)
{
    gesehen.clear();
    const auto veraltet = [&gesehen](const CStpEl* element) {
        if (element == nullptr || std::find(gesehen.begin(), gesehen.end(), element) != gesehen.end()) return false;
        gesehen.push_back(element);
        const CStpElSlotArray& slots = element->m_aSlots;
        for (std::size_t s = 1; s < slots.size(); ++s) {
            const CStpElSlot& slot = slots[s];
            if ((slot.m_nZustand & elstunde::kMehrere) == 0) continue;
            if (slot.m_pUnt == nullptr) return true;
            CUntAnStunde lessons;
            element->GetUntAnStunde(lessons, static_cast<int>(s));
            if (lessons.GetAnzahl() < 2) return true;
        }
        return false;
    };
    for (const CKla* kla : gruppe) {
        for (const CStpElSlot& klassenSlot : kla->m_aSlots) {
            const CUnt* unt = klassenSlot.m_pUnt;
            if (unt == nullptr) continue;
            if (std::any_of(unt->m_apKla.begin(), unt->m_apKla.end(), veraltet) ||
                std::any_of(unt->m_apLe.begin(), unt->m_apLe.end(), veraltet)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

CSpaltenBewertung::CSpaltenBewertung() = default;

CSpaltenBewertung::CSpaltenBewertung(CSpaltenBewertung&&) noexcept = default;

CSpaltenBewertung& CSpaltenBewertung::operator=(CSpaltenBewertung&&) noexcept = default;

CSpaltenBewertung::~CSpaltenBewertung() = default;

void CBewMatrix::Dimensionieren(int stunden)
{
    // Building a matrix writes every row but the unused row 0, so a matrix
    // of the same size is not emptied first.
    const auto seite = static_cast<std::size_t>(stunden) + 1;
    if (m_nN == stunden && m_a.size() == seite * seite) return;
    m_nN = stunden;
    m_a.assign(seite * seite, CSlotWert{});
}

CSpaltenBewertung& TheSpaltenBewertung() { return TheOptKontext().Teil<CSpaltenBewertung>(); }

int CSpaltenBewertung::RateGroup(CUnt& unt)
{
    CBewertung& bew = TheBewertung();
    bew.m_bGruppenLauf = true;
    CopyGroup(unt);
    RateBase();
    BuildMatrix();
    bew.m_bGruppenLauf = false;
    bew.m_bLehrerAus = false;
    m_nAusgeschlossen = 0;
    return m_nSumme;
}

void CSpaltenBewertung::CopyGroup(const CUnt& unt)
{
    m_apGruppe.clear();
    for (CKla* kla : unt.m_apKla) {
        if (kla != nullptr && std::find(m_apGruppe.begin(), m_apGruppe.end(), kla) == m_apGruppe.end()) {
            m_apGruppe.push_back(kla);
        }
    }
}

bool CSpaltenBewertung::FitsGroup(const CUnt& unt, int stunde) const
{
    if (unt.m_apKla.empty() || SpalteBereichGesperrt(unt) || ImKursband(unt)) return false;
    for (const CKla* kla : unt.m_apKla) {
        if (kla == nullptr) continue;
        if (std::find(m_apGruppe.begin(), m_apGruppe.end(), kla) == m_apGruppe.end()) return false;
        const CStpElSlot* slot = kla->m_aSlots.GetSlot(stunde);
        if (slot != nullptr && (slot->m_nZustand & elstunde::kMehrere) != 0) return false;
    }
    return true;
}

void CSpaltenBewertung::RateBase()
{
    const int n = TheZeitraster().GetStunden();
    const int sperre = TheOptimierung().m_nSperrKosten;
    m_aS0.assign(static_cast<std::size_t>(n) + 1, CSlotWert{});
    m_nSumme = 0;
    for (int a = 1; a <= n; ++a) {
        CSlotWert& s0 = m_aS0[static_cast<std::size_t>(a)];
        m_apUnt.clear();
        m_apLe.clear();
        const auto schliessen = [&s0, sperre]() {
            s0.m_nWert = sperre;
            s0.m_nFlags |= CSlotWert::kGruppeZu;
        };
        for (CKla* kla : m_apGruppe) {
            const CStpElSlot* slot = kla->m_aSlots.GetSlot(a);
            if (slot == nullptr) continue;
            if ((slot->m_nZustand & (elstunde::kFixiert | elstunde::kGeschlossen)) != 0) schliessen();
            CUnt* unt = slot->m_pUnt;
            if (unt == nullptr) continue;
            s0.m_nFlags |= CSlotWert::kBelegt;
            if ((slot->m_nZustand & elstunde::kMehrere) != 0 || s0.m_nWert == sperre || SpalteFest(*unt, a) ||
                SpalteBereichGesperrt(*unt)) {
                schliessen();
                break;
            }
            if (!SeenUnt(unt)) {
                if (m_apUnt.size() > 1) s0.m_nFlags |= CSlotWert::kGruppeZu;
                if (SeenTeachers(*unt) || !FitsGroup(*unt, a)) {
                    schliessen();
                    break;
                }
            }
        }
        m_nSumme += s0.m_nWert;
    }
}

void CSpaltenBewertung::BuildMatrix()
{
    CBewertung& bew = TheBewertung();
    bew.Dimensionieren();
    const int n = bew.Stunden();
    const int sperre = TheOptimierung().m_nSperrKosten;
    m_M.Dimensionieren(n);
    m_nSumme = 0;
    if (const int faeden = Faeden(); faeden > 1 && ZeilenGetrenntMoeglich()) {
        BuildMatrixGetrennt(faeden, m_Zeilen.Offen() ? &m_Zeilen : nullptr);
        return;
    }
    if (m_aFreiWege.size() < m_apGruppe.size()) m_aFreiWege.resize(m_apGruppe.size());
    for (CFreiWeg& weg : m_aFreiWege) weg.Vergessen();
    m_bFreiWege = true;
    // Where the rows are rated from the plan alone, every column is put
    // back first, in row order, and the rows then read the same plan (the
    // plan the rows rated in several threads read). Rows kept from the
    // group's last matrix are taken where nothing they read has changed (the
    // store keeps no row that reads a half-period lesson or a slot of
    // several lessons); the last rated row is always rated, so that the
    // evaluation ends with the state of the rows rated one after the other.
    const bool vorab = ZeilenEinzelnMoeglich();
    CZeilenSpeicher* speicher = m_Zeilen.Offen() && vorab ? &m_Zeilen : nullptr;
    int letzte = 0;
    if (vorab) {
        if (speicher != nullptr) speicher->MatrixBeginnen(m_apGruppe, m_aS0, AktuellesSchuljahr().m_pAktuellerBereich);
        // Putting a column back reserves no room: the rooms are cleared
        // once, before the first column.
        for (int r = 1; r <= n; ++r) {
            if (m_aS0[static_cast<std::size_t>(r)].m_nWert >= sperre) continue;
            SpalteZuruecklegenGemerkt(r, speicher, letzte != 0);
            letzte = r;
        }
    }
    // Only a rated row reserves rooms: after the columns put back and after
    // a kept row none are left to clear.
    bool raeumeFrei = letzte != 0;
    for (int r = 1; r <= n; ++r) {
        m_bGefunden = false;
        const bool offen = m_aS0[static_cast<std::size_t>(r)].m_nWert < sperre;
        if (vorab && offen) {
            bew.m_nStunde = r;
            if (!raeumeFrei) RaumReservierungenLoeschen();
            raeumeFrei = true;
            int summe = 0;
            const CSlotZeile* gemerkt = speicher != nullptr && r != letzte ? speicher->Finden(r, summe) : nullptr;
            if (gemerkt != nullptr) {
                // A kept row is never the last of the matrix: the next row
                // starts from the base row again.
                std::copy_n(gemerkt->begin(), n + 1, &m_M.At(r, 0));
                m_nSumme += summe;
                ++m_nBehalten;
                KannNichtBleibenMarken(r, (*gemerkt)[static_cast<std::size_t>(r)]);
                continue;
            }
            std::copy(m_aS0.begin(), m_aS0.end(), bew.Zeile().begin());
            raeumeFrei = false;
            const int summeVorher = m_nSumme;
            RateColumnEntries(r, 0);
            if (speicher != nullptr) speicher->Merken(r, bew.Zeile(), m_nSumme - summeVorher);
        } else if (!vorab && (offen || m_bModusA)) {
            std::copy(m_aS0.begin(), m_aS0.end(), bew.Zeile().begin());
            RateColumn(r, m_bModusB ? CBewertung::kNurEigene : 0);
            if (m_bModusA) {
                if (CZrStunde* zr = TheZeitraster().GetStunde(r)) {
                    zr->m_nSpalte &= static_cast<std::uint8_t>(~(kSpalteBelegt | kSpalteUnt));
                    if (m_bGefunden && r != m_nAusgeschlossen) zr->m_nSpalte |= kSpalteUnt;
                }
            }
        } else {
            std::copy(m_aS0.begin(), m_aS0.end(), bew.Zeile().begin());
        }
        std::copy_n(bew.Zeile().begin(), n + 1, &m_M.At(r, 0));
    }
    m_bFreiWege = false;
}

int CSpaltenBewertung::Faeden() const
{
    const int einstellung = TheOptimierung().m_nRechenFaeden;
    return einstellung > 0 ? einstellung : RechenFaedenStandard();
}

bool CSpaltenBewertung::ZeilenEinzelnMoeglich() const
{
    const COptimierung& opt = TheOptimierung();
    if (TheOptKontext().FindeTeil<CSpaltenBewertung>() != this) return false;
    if (m_bModusA || m_bModusB || m_apGruppe.empty() || TheOptKontext().DiagHaken() != nullptr) return false;
    if (opt.m_bStreng || opt.m_bEntfernen) return false;
    if (opt.m_nSchlechtModus == 1 && (opt.m_nOptionen & COptimierung::kOptKlassenTausch) != 0) return false;
    return opt.TestZeichen(38) != 'B' && opt.TestZeichen(39) != 'B' && opt.TestZeichen(40) != 'B';
}

bool CSpaltenBewertung::ZeilenGetrenntMoeglich()
{
    // Only the plain column exchange, whose rows read the plan and write
    // nothing but their own row: the modes mark the time grid, a recording
    // diagnosis sees every rule in order, the strict and re-placement modes
    // note reasons in the lessons, the partner table of the worst-hour mode
    // and the other room and rule sets keep state from row to row, and
    // half-period lessons carry their half rows along.
    // The workers belong to the column evaluation of a context (a run's or
    // a window's), whose parts they use; an evaluation of its own (a swap
    // proposal's) rates its rows one after the other.
    if (!ZeilenEinzelnMoeglich()) return false;
    for (const CKla* kla : m_apGruppe) {
        for (const CStpElSlot& slot : kla->m_aSlots) {
            if (slot.m_pUnt != nullptr && (slot.m_pUnt->m_nFlags & CUnt::kHalbeStunde) != 0) return false;
        }
    }
    return !MarkeVeraltet(m_apGruppe, m_apGeprueft);
}

// The rows of the matrix in several threads. The columns are put back first,
// one after the other in row order, as BuildMatrix puts them back; the rows
// kept in the row store are taken; the others are then rated at the same
// time, each by an evaluation of its own that reads the plan and writes only
// its row, while the store notes what they read. The run's own evaluation
// keeps its room reservations to itself meanwhile, rates rows like the
// workers and then the last row, and so ends with the room reservations and
// the state of the rows rated one after the other. The totals, the
// can-not-stay marks and the kept rows follow in row order.
void CSpaltenBewertung::BuildMatrixGetrennt(int faeden, CZeilenSpeicher* speicher)
{
    CBewertung& bew = TheBewertung();
    const int n = bew.Stunden();
    const int sperre = TheOptimierung().m_nSperrKosten;
    std::vector<int>& zeilen = m_aGetrenntZeilen;
    zeilen.clear();
    for (int r = 1; r <= n; ++r) {
        if (m_aS0[static_cast<std::size_t>(r)].m_nWert < sperre) zeilen.push_back(r);
    }
    if (speicher != nullptr) speicher->MatrixBeginnen(m_apGruppe, m_aS0, AktuellesSchuljahr().m_pAktuellerBereich);
    for (const int r : zeilen) {
        SpalteZuruecklegenGemerkt(r, speicher, r != zeilen.front());
        // What the rating would make on first use is made here.
        for (CKla* kla : m_apGruppe) {
            if (CUnt* unt = kla->m_aSlots.GetUnt(r)) {
                for (CFachTagZaehler* zaehler : unt->m_apFachTagZaehler) {
                    if (zaehler != nullptr) zaehler->AllocArrays();
                }
            }
        }
    }
    const int letzte = zeilen.empty() ? 0 : zeilen.back();
    // The rows the workers rate (index into zeilen), the others taken from
    // the store.
    std::vector<int>& frisch = m_aGetrenntFrisch;
    frisch.clear();
    m_aGetrenntSummen.assign(zeilen.size(), 0);
    m_aGetrenntFrischBits.assign(zeilen.size(), 0);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int r = zeilen[i];
        if (r == letzte) continue;
        int summe = 0;
        if (const CSlotZeile* gemerkt = speicher != nullptr ? speicher->Finden(r, summe) : nullptr) {
            std::copy_n(gemerkt->begin(), n + 1, &m_M.At(r, 0));
            m_aGetrenntSummen[i] = summe;
            ++m_nBehalten;
            continue;
        }
        frisch.push_back(static_cast<int>(i));
        m_aGetrenntFrischBits[i] = 1;
    }
    if (!frisch.empty()) {
        // Each worker keeps the free-slot walks of the group's classes for
        // the rows it rates: no row changes the plan while the workers run.
        m_aFreiWegeFaeden.resize(static_cast<std::size_t>(faeden));
        m_aGesehenFaeden.resize(static_cast<std::size_t>(faeden));
        for (std::vector<CFreiWeg>& wege : m_aFreiWegeFaeden) {
            if (wege.size() < m_apGruppe.size()) wege.resize(m_apGruppe.size());
            for (CFreiWeg& weg : wege) weg.Vergessen();
        }
        const std::function<void(int, int)> zeile = [&](int k, int faden) {
            const auto i = static_cast<std::size_t>(frisch[static_cast<std::size_t>(k)]);
            const int r = zeilen[i];
            CBewertung& eigene = TheBewertung();
            eigene.EigeneReservierungenLeeren();
            eigene.m_nStunde = r;
            std::copy(m_aS0.begin(), m_aS0.end(), eigene.Zeile().begin());
            const auto f = static_cast<std::size_t>(faden);
            m_aGetrenntSummen[i] = SpalteBewerten(eigene, m_aGesehenFaeden[f], &m_aFreiWegeFaeden[f], 0).m_nSumme;
            std::copy_n(eigene.Zeile().begin(), n + 1, &m_M.At(r, 0));
        };
        // Meanwhile the store notes what the rows read, and the run's own
        // evaluation (its room reservations kept to itself until the
        // workers are done) rates rows like a worker, then the last row.
        CRechenFaeden::CMitarbeit mitarbeit;
        mitarbeit.vorher = [&]() {
            bew.NebenArbeitern();
            if (speicher != nullptr) {
                for (const int k : frisch) speicher->Vormerken(zeilen[static_cast<std::size_t>(k)]);
            }
        };
        mitarbeit.eigenerKontext = true;
        mitarbeit.nachher = [&]() {
            bew.EigeneReservierungenLeeren();
            LetzteZeile(letzte, m_aFreiWegeFaeden.front());
        };
        Arbeiter(faeden, bew).Ausfuehren(static_cast<int>(frisch.size()), zeile, mitarbeit);
        bew.NebenEnde();
        ++m_nGetrennt;
    } else if (letzte != 0) {
        RaumReservierungenLoeschen();
        if (m_aFreiWege.size() < m_apGruppe.size()) m_aFreiWege.resize(m_apGruppe.size());
        for (CFreiWeg& weg : m_aFreiWege) weg.Vergessen();
        LetzteZeile(letzte, m_aFreiWege);
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int r = zeilen[i];
        if (r == letzte) continue;
        m_nSumme += m_aGetrenntSummen[i];
        KannNichtBleibenMarken(r, m_M.At(r, r));
        if (speicher != nullptr && m_aGetrenntFrischBits[i] != 0) {
            speicher->Eintragen(r, std::span<const CSlotWert>(&m_M.At(r, 0), static_cast<std::size_t>(n) + 1),
                                m_aGetrenntSummen[i]);
        }
    }
    if (letzte != 0) {
        m_nSumme += m_nLetzteSumme;
        KannNichtBleibenMarken(letzte, m_M.At(letzte, letzte));
        if (speicher != nullptr) speicher->Merken(letzte, bew.Zeile(), m_nLetzteSumme);
    }
    for (int r = 1; r <= n; ++r) {
        if (m_aS0[static_cast<std::size_t>(r)].m_nWert >= sperre) {
            std::copy_n(m_aS0.begin(), n + 1, &m_M.At(r, 0));
        }
    }
    if (letzte != n) {
        std::copy(m_aS0.begin(), m_aS0.end(), bew.Zeile().begin());
        m_bGefunden = false;
    }
}

void CSpaltenBewertung::LetzteZeile(int letzte, std::vector<CFreiWeg>& wege)
{
    CBewertung& bew = TheBewertung();
    const int n = bew.Stunden();
    m_nLetzteSumme = 0;
    m_bGefunden = false;
    std::copy(m_aS0.begin(), m_aS0.end(), bew.Zeile().begin());
    if (letzte == 0) return;
    bew.m_nStunde = letzte;
    const CZeilenLauf lauf = SpalteBewerten(bew, m_apUnt, &wege, 0);
    m_nLetzteSumme = lauf.m_nSumme;
    m_bGefunden = lauf.m_bGefunden;
    std::copy_n(bew.Zeile().begin(), n + 1, &m_M.At(letzte, 0));
}

CRechenFaeden& CSpaltenBewertung::Arbeiter(int faeden, const CBewertung& bew)
{
    if (m_pFaeden == nullptr || m_pFaeden->Faeden() != faeden || !m_pFaeden->FuerSchule(TheSchule())) {
        m_pFaeden = std::make_unique<CRechenFaeden>(faeden);
        // The workers' evaluations are made here, one after the other:
        // making one makes its empty lesson, which marks the school's lesson
        // list; the list keeps its marks as they were.
        CUntListe& liste = TheUntListe();
        const std::uint32_t zustand = liste.m_nZustand;
        for (int faden = 0; faden < faeden; ++faden) {
            const COptKontextAuswahl kontext(m_pFaeden->Kontext(faden));
            TheBewertung();
            TheFachVerteilung();
        }
        liste.m_nZustand = zustand;
    }
    // The workers' evaluations take the run's settings before they begin:
    // the run's own evaluation rates beside them.
    for (int faden = 0; faden < faeden; ++faden) {
        const COptKontextAuswahl kontext(m_pFaeden->Kontext(faden));
        TheBewertung().ArbeiterVon(bew);
    }
    return *m_pFaeden;
}

bool CSpaltenBewertung::WerteGetrennt(const std::vector<std::pair<CUnt*, int>>& stunden, std::vector<int>& werte)
{
    const int faeden = Faeden();
    if (faeden < 2 || stunden.size() < 2 || !ZeilenEinzelnMoeglich()) return false;
    // A rating writes to the plan only where it meets a stale several-
    // lessons mark (it clears it) or a half-period lesson's half rows; such
    // lessons are rated one after the other.
    const auto ohneMarken = [](const CStpEl* element) {
        return element == nullptr || std::none_of(element->m_aSlots.begin(), element->m_aSlots.end(), [](const CStpElSlot& slot) {
                   return (slot.m_nZustand & elstunde::kMehrere) != 0;
               });
    };
    for (const auto& [unt, stunde] : stunden) {
        if (unt == nullptr || (unt->m_nFlags & CUnt::kHalbeStunde) != 0 || unt->m_pSchueler != nullptr) return false;
        if (!std::all_of(unt->m_apKla.begin(), unt->m_apKla.end(), ohneMarken) ||
            !std::all_of(unt->m_apLe.begin(), unt->m_apLe.end(), ohneMarken)) {
            return false;
        }
    }
    for (const auto& [unt, stunde] : stunden) {
        for (CFachTagZaehler* zaehler : unt->m_apFachTagZaehler) {
            if (zaehler != nullptr) zaehler->AllocArrays();
        }
    }
    CBewertung& bew = TheBewertung();
    bew.Dimensionieren();
    werte.assign(stunden.size(), 0);
    // The workers find no room reserved in the plan; each keeps its own.
    RaumReservierungenLoeschen();
    const std::function<void(int, int)> wert = [&](int i, int /*faden*/) {
        const auto& [unt, stunde] = stunden[static_cast<std::size_t>(i)];
        CBewertung& eigene = TheBewertung();
        eigene.EigeneReservierungenLeeren();
        eigene.m_nStunde = stunde;
        eigene.SetUnt(*unt, CBewertung::kLeeren);
        werte[static_cast<std::size_t>(i)] = eigene.Wert(stunde);
    };
    const std::function<void()> letzte = [&]() {
        const auto& [unt, stunde] = stunden.back();
        bew.NebenArbeitern();
        bew.m_nStunde = stunde;
        bew.SetUnt(*unt, CBewertung::kLeeren);
        werte.back() = bew.Wert(stunde);
    };
    CRechenFaeden::CMitarbeit mitarbeit;
    mitarbeit.vorher = letzte;
    Arbeiter(faeden, bew).Ausfuehren(static_cast<int>(stunden.size()) - 1, wert, mitarbeit);
    bew.NebenEnde();
    return true;
}

void CSpaltenBewertung::RateColumn(int eigen, int optionen)
{
    SpalteZuruecklegen(eigen);
    RateColumnEntries(eigen, optionen);
}

void CSpaltenBewertung::SpalteStaende(int eigen, std::vector<std::uintptr_t>& staende) const
{
    staende.clear();
    for (const CKla* kla : m_apGruppe) {
        const CUnt* unt = kla->m_aSlots.GetUnt(eigen);
        const CUntStd* std = unt != nullptr ? unt->GetStd(eigen) : nullptr;
        if (std == nullptr) continue;
        staende.push_back(reinterpret_cast<std::uintptr_t>(unt));
        staende.push_back(std->m_nFlags);
        for (const CRaum* raum : std->m_apRaeume) staende.push_back(reinterpret_cast<std::uintptr_t>(raum));
        for (const CStpEl* element : unt->m_apLe) {
            const CStpElSlot* slot = element != nullptr ? element->m_aSlots.GetSlot(eigen) : nullptr;
            if (slot != nullptr) staende.push_back(slot->m_nZustand);
        }
        if (const CStpElSlot* slot = kla->m_aSlots.GetSlot(eigen)) staende.push_back(slot->m_nZustand);
    }
}

void CSpaltenBewertung::SpalteZuruecklegen(int eigen, bool raeumeFrei)
{
    TheBewertung().m_nStunde = eigen;
    if (!raeumeFrei) RaumReservierungenLoeschen();
    // In normal mode the lessons of the column are taken out of the slot and
    // put back, so that their rooms and marks are fresh.
    // A lesson of several of the group's classes is put back once: taking
    // it out and putting it back again leaves it as it is.
    if (!m_bModusA && !m_bModusB && TotalDiagAufzeichnung() == nullptr && !m_apGruppe.empty()) {
        m_apZurueckgelegt.clear();
        for (CKla* kla : m_apGruppe) {
            CUnt* unt = kla->m_aSlots.GetUnt(eigen);
            if (unt == nullptr || SpalteFest(*unt, eigen)) continue;
            if (std::find(m_apZurueckgelegt.begin(), m_apZurueckgelegt.end(), unt) != m_apZurueckgelegt.end()) continue;
            m_apZurueckgelegt.push_back(unt);
            if (unt->DeleteStd(eigen, CUnt::kBereichBleibt) != 0) SetStunde(*unt, eigen);
        }
    }
}

void CSpaltenBewertung::SpalteZuruecklegenGemerkt(int eigen, CZeilenSpeicher* speicher, bool raeumeFrei)
{
    if (speicher == nullptr) {
        SpalteZuruecklegen(eigen, raeumeFrei);
        return;
    }
    SpalteStaende(eigen, m_aStaendeVorher);
    SpalteZuruecklegen(eigen, raeumeFrei);
    SpalteStaende(eigen, m_aStaendeNachher);
    // Putting the column back took other rooms or marks: the store looks at
    // what its rows read afresh.
    if (m_aStaendeVorher != m_aStaendeNachher) speicher->Vergessen();
}

void CSpaltenBewertung::RateColumnEntries(int eigen, int optionen)
{
    CBewertung& bew = TheBewertung();
    const CZeilenLauf lauf = SpalteBewerten(bew, m_apUnt, m_bFreiWege ? &m_aFreiWege : nullptr, optionen);
    m_nSumme += lauf.m_nSumme;
    if (lauf.m_bGefunden) m_bGefunden = true;
    KannNichtBleibenMarken(eigen, bew.Zeile()[static_cast<std::size_t>(eigen)]);
}

CSpaltenBewertung::CZeilenLauf CSpaltenBewertung::SpalteBewerten(CBewertung& bew, std::vector<CUnt*>& gesehen,
                                                                 std::vector<CFreiWeg>* wege, int optionen) const
{
    gesehen.clear();
    CZeilenLauf lauf{gesehen};
    for (std::size_t i = 0; i < m_apGruppe.size(); ++i) {
        CFreiWeg* weg = wege != nullptr && i < wege->size() ? &(*wege)[i] : nullptr;
        // The first entry of the column finds the row as the base row left it.
        RateEntry(bew, lauf, *m_apGruppe[i], optionen, weg, i == 0 && optionen == 0 ? &m_aS0 : nullptr);
    }
    return lauf;
}

void CSpaltenBewertung::KannNichtBleibenMarken(int eigen, const CSlotWert& eigenWert)
{
    if (eigenWert.m_nWert >= slotwert::kGesperrt && (eigenWert.m_nFlags & CSlotWert::kGruppeZu) == 0 && !m_bHalten &&
        !m_apGruppe.empty()) {
        if (CUnt* erste = m_apGruppe.front()->m_aSlots.GetUnt(eigen)) erste->m_OptDaten.m_bKannNichtBleiben = true;
    }
}

void CSpaltenBewertung::RateEntry(CBewertung& bew, CZeilenLauf& lauf, CKla& kla, int optionen, CFreiWeg* weg,
                                  const CSlotZeile* basis)
{
    const CStpElSlot* slot = kla.m_aSlots.GetSlot(bew.m_nStunde);
    CUnt* unt = slot != nullptr ? slot->m_pUnt : nullptr;
    if (unt != nullptr) {
        lauf.m_bGefunden = true;
        if (std::find(lauf.m_apGesehen.begin(), lauf.m_apGesehen.end(), unt) == lauf.m_apGesehen.end()) {
            lauf.m_apGesehen.push_back(unt);
            bew.SetUnt(*unt, optionen);
            lauf.m_nSumme += bew.Summe();
        }
        return;
    }
    bew.RateFree(kla, optionen, weg, basis);
    lauf.m_nSumme += bew.Summe();
}

bool CSpaltenBewertung::SeenUnt(CUnt* unt)
{
    if (std::find(m_apUnt.begin(), m_apUnt.end(), unt) != m_apUnt.end()) return true;
    m_apUnt.push_back(unt);
    return false;
}

bool CSpaltenBewertung::SeenTeachers(const CUnt& unt)
{
    bool gesehen = false;
    for (CLe* le : unt.m_apLe) {
        if (le == nullptr) continue;
        if (std::find(m_apLe.begin(), m_apLe.end(), le) != m_apLe.end()) {
            gesehen = true;
        } else {
            m_apLe.push_back(le);
        }
    }
    return gesehen;
}
