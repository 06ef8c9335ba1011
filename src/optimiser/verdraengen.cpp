#include "optimiser/verdraengen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "optimiser/besterslot.h"
#include "optimiser/optimierung.h"
#include "optimiser/setzliste.h"
#include "optimiser/stpliste.h"
#include "optimiser/verdraengregeln.h"

namespace {

constexpr int kVdTiefe = 5;        // lessons pushed on one after another at most
constexpr int kVdKnoten = 400;     // lessons rated in the search for one hour at most
constexpr int kVdVersuche = 8;     // chains tried for one hour at most

// One repair: finds a chain of moves on the hard rules alone (each lesson
// of the chain takes the slot of the next one, the last one a free slot),
// then makes the moves.
class CVerdraengen {
public:
    explicit CVerdraengen(COptimierung& opt) : m_Opt(opt) {}

    // Places the open hours of the lesson; the hours placed.
    int Setze(CUnt& unt)
    {
        int gesetzt = 0;
        int versuche = 0;
        m_aVerboten.clear();
        while (unt.m_nOffen > 0 && !m_Opt.Gestoppt()) {
            m_aKette.clear();
            m_aBelegung.clear();
            m_nKnoten = 0;
            if (!Suche(unt, kVdTiefe)) break;
            if (Ausfuehren()) {
                ++gesetzt;
                versuche = 0;
                m_aVerboten.clear();
            } else if (++versuche >= kVdVersuche) {
                break;  // the refused move is barred: the next search finds another chain
            }
        }
        return gesetzt;
    }

    [[nodiscard]] bool Beweglich(const CUnt& unt) const { return m_Regeln.Beweglich(unt); }

private:
    // A move of the chain: the lesson leaves slot `m_nVon` (0: an open
    // hour) for slot `m_nNach`.
    struct CZug {
        CUnt* m_pUnt;
        int m_nVon;
        int m_nNach;
    };
    // A cell of the planned state that differs from the timetable.
    struct CZelle {
        const CStpEl* m_pElement;
        int m_nStunde;
        CUnt* m_pUnt;
    };

    // The lesson at the element's slot in the planned state.
    [[nodiscard]] CUnt* Belegt(const CStpEl& element, int stunde) const
    {
        for (auto it = m_aBelegung.rbegin(); it != m_aBelegung.rend(); ++it) {
            if (it->m_pElement == &element && it->m_nStunde == stunde) return it->m_pUnt;
        }
        return element.m_aSlots.GetUnt(stunde);
    }

    // The lessons holding the lesson's classes and teachers at the slot in
    // the planned state; false when the slot is blocked for the lesson, one
    // of its elements or rooms, holds a collision already, or holds the
    // lesson itself.
    bool Halter(const CUnt& unt, int stunde, std::vector<CUnt*>& halter) const
    {
        return CVerdraengRegeln::Halter(unt, stunde, halter,
                                        [this](const CStpEl& element, int slot) { return Belegt(element, slot); });
    }

    // A move the evaluation refused in an earlier chain for this hour.
    [[nodiscard]] bool Verboten(const CUnt& unt, int stunde) const
    {
        return std::find(m_aVerboten.begin(), m_aVerboten.end(), std::pair<const CUnt*, int>(&unt, stunde)) !=
               m_aVerboten.end();
    }

    [[nodiscard]] bool InKette(const CUnt& unt) const
    {
        return std::any_of(m_aKette.begin(), m_aKette.end(), [&unt](const CZug& zug) { return zug.m_pUnt == &unt; });
    }

    // Enters the lesson's move into the planned state.
    void Planen(CUnt& unt, int von, int nach)
    {
        const auto setze = [this, &unt](int stunde, CUnt* wer) {
            for (const CKla* kla : unt.m_apKla) m_aBelegung.push_back({kla, stunde, wer});
            for (const CLe* le : unt.m_apLe) m_aBelegung.push_back({le, stunde, wer});
        };
        if (von != 0) setze(von, nullptr);
        setze(nach, &unt);
        m_aKette.push_back({&unt, von, nach});
    }

    // A chain for one hour of the lesson, leaving slot `von` (0: an open
    // hour): the free slot the evaluation rates best (and possible), else a
    // slot held by one movable lesson that finds a chain of its own with one
    // step less, or by two that each find a free slot.
    bool Suche(CUnt& unt, int tiefe, int von = 0)
    {
        if (++m_nKnoten > kVdKnoten) return false;
        const int slots = TheZeitraster().GetStunden();
        std::vector<CUnt*> halter;
        Bewerte(unt);
        int beste = 0;
        int besterWert = CSetzListe::kUnmoeglich + 1;
        for (int s = 1; s <= slots; ++s) {
            const int wert = m_aWerte[static_cast<std::size_t>(s)];
            if (s == von || wert >= besterWert || Verboten(unt, s) || !Halter(unt, s, halter) || !halter.empty()) {
                continue;
            }
            beste = s;
            besterWert = wert;
        }
        if (beste != 0) {
            Planen(unt, von, beste);
            return true;
        }
        if (tiefe <= 1) return false;
        for (int s = 1; s <= slots && m_nKnoten <= kVdKnoten && !m_Opt.Gestoppt(); ++s) {
            if (s == von || Verboten(unt, s) || !Halter(unt, s, halter) || halter.empty() || halter.size() > 2) continue;
            if (!std::all_of(halter.begin(), halter.end(), [this, &unt, s](const CUnt* weg) {
                    return weg != &unt && Beweglich(*weg) && !InKette(*weg) && CVerdraengRegeln::StundeBeweglich(*weg, s);
                })) {
                continue;
            }
            const std::size_t kette = m_aKette.size();
            const std::size_t belegung = m_aBelegung.size();
            Planen(unt, von, s);
            const int weiter = halter.size() == 1 ? tiefe - 1 : 1;
            const std::vector<CUnt*> wege = halter;
            if (std::all_of(wege.begin(), wege.end(), [this, weiter, s](CUnt* weg) { return Suche(*weg, weiter, s); })) {
                return true;
            }
            m_aKette.resize(kette);
            m_aBelegung.resize(belegung);
        }
        return false;
    }

    void Bewerte(CUnt& unt) { CVerdraengRegeln::Bewerte(unt, m_aWerte); }

    // The slot of the chain's last move: of the free slots (other than the
    // one it leaves) the one the evaluation rates best; 0 when it rates
    // none possible.
    int LetzterSlot(CUnt& unt, const CZug& zug)
    {
        m_aBelegung.clear();
        Bewerte(unt);
        std::vector<CUnt*> halter;
        int beste = 0;
        int besterWert = CSetzListe::kUnmoeglich + 1;
        for (int s = 1; s < static_cast<int>(m_aWerte.size()); ++s) {
            const int wert = m_aWerte[static_cast<std::size_t>(s)];
            if (s == zug.m_nVon || wert >= besterWert) continue;
            if (!Halter(unt, s, halter) || !halter.empty()) continue;
            beste = s;
            besterWert = wert;
        }
        return beste;
    }

    // Makes the moves of the chain: every lesson leaves its slot, then each
    // takes its new one where the evaluation rates it possible, the last
    // one its best free slot. When a place is rated impossible, everything
    // goes back; false then.
    bool Ausfuehren()
    {
        for (const CZug& zug : m_aKette) {
            if (zug.m_nVon != 0) zug.m_pUnt->DeleteStd(zug.m_nVon, CUnt::kBereichBleibt);
        }
        RecalcStpLists(kStpLast);
        std::size_t gesetzt = 0;
        for (; gesetzt < m_aKette.size(); ++gesetzt) {
            CZug& zug = m_aKette[gesetzt];
            const int geplant = zug.m_nNach;
            const bool letzter = gesetzt + 1 == m_aKette.size();
            if (letzter) {
                zug.m_nNach = LetzterSlot(*zug.m_pUnt, zug);
            } else {
                Bewerte(*zug.m_pUnt);
                if (m_aWerte[static_cast<std::size_t>(zug.m_nNach)] > CSetzListe::kUnmoeglich) zug.m_nNach = 0;
            }
            if (zug.m_nNach == 0 || !SetStunde(*zug.m_pUnt, zug.m_nNach)) {
                Verbieten(zug, geplant, letzter);
                zug.m_nNach = 0;
                break;
            }
            RecalcStpLists(kStpLast);
        }
        if (gesetzt == m_aKette.size()) return true;
        for (std::size_t i = gesetzt; i > 0; --i) m_aKette[i - 1].m_pUnt->DeleteStd(m_aKette[i - 1].m_nNach, CUnt::kBereichBleibt);
        for (const CZug& zug : m_aKette) {
            if (zug.m_nVon != 0) SetStunde(*zug.m_pUnt, zug.m_nVon);
        }
        RecalcStpLists(kStpLast);
        return false;
    }

    // Bars the refused move from the next searches for this hour: a lesson
    // that found no free slot bars the move that took its slot (itself when
    // it left an open hour), any other its planned slot.
    void Verbieten(const CZug& zug, int geplant, bool letzter)
    {
        if (letzter && zug.m_nVon != 0) {
            const auto nahm = std::find_if(m_aKette.begin(), m_aKette.end(),
                                           [&zug](const CZug& z) { return z.m_pUnt != zug.m_pUnt && z.m_nNach == zug.m_nVon; });
            if (nahm != m_aKette.end()) {
                m_aVerboten.emplace_back(nahm->m_pUnt, nahm->m_nNach);
                return;
            }
        }
        m_aVerboten.emplace_back(zug.m_pUnt, geplant);
    }

    COptimierung& m_Opt;
    CVerdraengRegeln m_Regeln;
    std::vector<CZug> m_aKette;
    std::vector<CZelle> m_aBelegung;
    std::vector<int> m_aWerte;
    std::vector<std::pair<const CUnt*, int>> m_aVerboten;  // refused moves of the current hour
    int m_nKnoten = 0;  // lessons rated in the current search
};

}  // namespace

int OffeneVerdraengen(COptimierung& opt)
{
    if (opt.m_bTeilLauf || (opt.m_nProzent >= 1 && opt.m_nProzent <= 99) || opt.m_nZeitbereiche > 1) return 0;
    CVerdraengen verdraengen(opt);
    int gesetzt = 0;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (opt.Gestoppt()) break;
        if (unt == nullptr || unt->m_nOffen == 0 || unt->m_aStd.empty() || !verdraengen.Beweglich(*unt)) continue;
        gesetzt += verdraengen.Setze(*unt);
    }
    return gesetzt;
}
