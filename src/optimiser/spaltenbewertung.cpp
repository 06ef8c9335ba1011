#include "optimiser/spaltenbewertung.h"

#include <algorithm>

#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/elstunde.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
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

}  // namespace

void CBewMatrix::Dimensionieren(int stunden)
{
    m_nN = stunden;
    const auto seite = static_cast<std::size_t>(stunden) + 1;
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
    for (int r = 1; r <= n; ++r) {
        std::copy(m_aS0.begin(), m_aS0.end(), bew.Zeile().begin());
        m_bGefunden = false;
        if (m_aS0[static_cast<std::size_t>(r)].m_nWert < sperre || m_bModusA) {
            RateColumn(r, m_bModusB ? CBewertung::kNurEigene : 0);
            if (m_bModusA) {
                if (CZrStunde* zr = TheZeitraster().GetStunde(r)) {
                    zr->m_nSpalte &= static_cast<std::uint8_t>(~(kSpalteBelegt | kSpalteUnt));
                    if (m_bGefunden && r != m_nAusgeschlossen) zr->m_nSpalte |= kSpalteUnt;
                }
            }
        }
        for (int c = 0; c <= n; ++c) m_M.At(r, c) = bew.Zeile()[static_cast<std::size_t>(c)];
    }
}

void CSpaltenBewertung::RateColumn(int eigen, int optionen)
{
    CBewertung& bew = TheBewertung();
    bew.m_nStunde = eigen;
    RaumReservierungenLoeschen();
    // In normal mode the lessons of the column are taken out of the slot and
    // put back, so that their rooms and marks are fresh.
    if (!m_bModusA && !m_bModusB && TotalDiagAufzeichnung() == nullptr && !m_apGruppe.empty()) {
        for (CKla* kla : m_apGruppe) {
            CUnt* unt = kla->m_aSlots.GetUnt(eigen);
            if (unt == nullptr || SpalteFest(*unt, eigen)) continue;
            if (unt->DeleteStd(eigen, CUnt::kBereichBleibt) != 0) SetStunde(*unt, eigen);
        }
    }
    m_apUnt.clear();
    for (CKla* kla : m_apGruppe) RateColumnEntry(*kla, optionen);
    const CSlotWert& eigenWert = bew.Zeile()[static_cast<std::size_t>(eigen)];
    if (eigenWert.m_nWert >= slotwert::kGesperrt && (eigenWert.m_nFlags & CSlotWert::kGruppeZu) == 0 && !m_bHalten &&
        !m_apGruppe.empty()) {
        if (CUnt* erste = m_apGruppe.front()->m_aSlots.GetUnt(eigen)) erste->m_OptDaten.m_bKannNichtBleiben = true;
    }
}

void CSpaltenBewertung::RateColumnEntry(CKla& kla, int optionen)
{
    CBewertung& bew = TheBewertung();
    const CStpElSlot* slot = kla.m_aSlots.GetSlot(bew.m_nStunde);
    CUnt* unt = slot != nullptr ? slot->m_pUnt : nullptr;
    if (unt != nullptr) {
        m_bGefunden = true;
        if (!SeenUnt(unt)) {
            bew.SetUnt(*unt, optionen);
            m_nSumme += bew.Summe();
        }
        return;
    }
    bew.RateFree(kla, optionen);
    m_nSumme += bew.Summe();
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
