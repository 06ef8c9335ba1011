// A band's lessons at one time slot: counting them, fixing their placements
// there, removing them, and the pass that fixes the slots where enough of
// them stand together.

#include <string>

#include "base/meldung.h"
#include "base/winstil.h"
#include "model/automeldungen.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untfolgliste.h"

namespace {

constexpr int kFrageEntplanen = 10522;  // "Unterrichtsfolgen (Bänder) wurden teilweise fixiert." ...
constexpr int kMeldungTeilweise = 10156;  // "... nur teilweise fixiert" / "Fixierungen werden aufgehoben"
constexpr int kMeldungCode = 3;

bool GanzFixiert(const CUnt& unt) { return (unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0; }

// The lesson's placement at the slot; null when none (slot 0 names none).
const CUntStd* PlatzAn(const CUnt& unt, int stunde) { return stunde > 0 ? unt.GetStd(stunde) : nullptr; }

// The answer to question 10522, kept for the program run.
struct Entplanen {
    bool m_bGefragt = false;
    bool m_bEntfernen = true;
};

Entplanen& EntplanenAntwort()
{
    static Entplanen antwort;
    return antwort;
}

}  // namespace

void ResetBandEntplanenFrage() { EntplanenAntwort() = Entplanen(); }

bool CUntFolg::HasFixedAt(int stunde, int flags) const
{
    if ((flags & 1) != 0) {
        bool mit = false;
        bool ohne = false;
        for (const CUnt* unt : m_apUnterrichte) {
            if (unt == nullptr) continue;
            ((unt->m_nFlags & CUnt::kBedingtFix) != 0 ? mit : ohne) = true;
        }
        return mit && ohne;
    }
    for (const CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr) continue;
        const CUntStd* std = PlatzAn(*unt, stunde);
        if (std != nullptr && (GanzFixiert(*unt) || (std->m_nFlags & CUntStd::kFixiert) != 0)) return true;
    }
    return false;
}

int CUntFolg::CountPlacedAt(int stunde) const
{
    int anzahl = 0;
    for (const CUnt* unt : m_apUnterrichte) {
        if (unt != nullptr && PlatzAn(*unt, stunde) != nullptr) ++anzahl;
    }
    return anzahl;
}

void CUntFolg::SetStdFlags(int stunde, int flags)
{
    for (CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr) continue;
        if ((flags & 2) != 0) {
            unt->m_nFlags &= ~CUnt::kBedingtFix;
        } else if ((flags & 1) != 0) {
            unt->m_nFlags |= CUnt::kBedingtFix;
        } else if (!GanzFixiert(*unt)) {
            if (CUntStd* std = stunde > 0 ? unt->GetStd(stunde) : nullptr) unt->SetFix(*std, true);
        }
    }
}

void CUntFolg::RemoveStd(int stunde)
{
    for (CUnt* unt : m_apUnterrichte) {
        if (unt != nullptr) unt->DeleteStd(stunde, 0);
    }
}

int CUntFolg::MarkOrRemove(const std::vector<int>& stunden, int prozent, int flags)
{
    const int anzahl = GetCount();
    if (anzahl == 0) return 0;
    int fixiert = 0;
    for (const int stunde : stunden) {
        if (CountPlacedAt(stunde) * 100 / anzahl >= prozent) {
            SetStdFlags(stunde, 0);
            ++fixiert;
            continue;
        }
        if ((flags & 1) != 0) continue;
        Entplanen& antwort = EntplanenAntwort();
        if (!antwort.m_bGefragt) {
            antwort.m_bGefragt = true;
            // Only a clear Yes removes placements; a batch run keeps them.
            antwort.m_bEntfernen = ShowMeldung(kFrageEntplanen, GetText(1), 0, {}, 0, MB_YESNO) == IDYES;
        }
        if (antwort.m_bEntfernen) RemoveStd(stunde);
        AutoMeldungIdText(antwort.m_bEntfernen ? kMeldungTeilweise : -(kMeldungTeilweise * 100 + 1), GetText(1),
                          kMeldungCode);
    }
    return fixiert;
}
