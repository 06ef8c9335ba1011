#include "optimiser/reparatur.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/tageswerte.h"
#include "base/zeitwunscharray.h"
#include "model/fa.h"
#include "model/fachtage.h"
#include "model/fachtagzaehler.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untraumzeile.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "optimiser/besterslot.h"
#include "optimiser/blockteilung.h"
#include "optimiser/optimierung.h"
#include "optimiser/schluesselsummen.h"
#include "optimiser/slotbewertung.h"
#include "optimiser/stpliste.h"
#include "optimiser/stufenzeiten.h"
#include "optimiser/verdraengregeln.h"

namespace {

constexpr int kRpKettenTiefe = 4;          // lessons moved on one after another in a chain at most
constexpr int kRpKettenKnoten = 2000;      // slots tried for one open hour's chains at most
constexpr int kRpSchritteGrund = 1000000;   // ejection steps at most: these
constexpr int kRpSchritteJeStunde = 20000; // and this many more per open hour
constexpr int kRpStillstand = 400000;      // steps without fewer open hours end the search
constexpr int kRpNeustart = 30000;         // steps without fewer open hours go back to the best state
constexpr int kRpZufallProzent = 3;        // steps that take any slot the hour may take
constexpr int kRpTabuGrund = 10;           // steps a lesson stays off the slot it was pushed out of
constexpr int kRpTabuStreuung = 10;
constexpr int kRpRunden = 3;               // rounds of placing and taking hours off room collisions
constexpr int kVdRunden = 30;              // rounds over all hours of a complete plan's compaction at most
constexpr int kVdSeitwaertsRunden = 3;     // rounds in a row without gain that take moves keeping the cost
constexpr int kVdLehrerRunden = 10;        // rounds with a teacher's gap weighing more at most, once no round gains
constexpr int kVdFolgeRunden = 10;         // rounds parting a subject's neighbouring days at most
constexpr int kVdKlassenLuecke = 6;        // costs of the compaction: a gap of a class,
constexpr int kVdLehrerLuecke = 5;         // a gap of a teacher (in those last rounds 100),
constexpr int kVdLehrerLueckeSpaet = 100;
constexpr int kVdZweimal = 5;              // a subject twice on a day of a class,
constexpr int kVdGetrennt = 8;             // and more in two runs (where a subject must stand twice, a pair is better),
constexpr int kVdPaar = 6;                 // a lesson's day with a pair beyond its maximum of double periods,
constexpr int kVdTagesLast = 1;            // an hour of a class's day beyond its day's limits,
constexpr int kVdLeerTag = 20;             // an empty weekday of a class,
constexpr int kVdGeteilt = 30;             // a double period or block standing split,
constexpr int kVdFehlend = 10;             // a period such a block lacks of a run of its own
constexpr int kVdPaarNachlass = 40;        // what a chain that parts a pair beyond a maximum may cost more,
constexpr int kVdPaarRunden = 3;           // in as many rounds without gain at most, and at the end
constexpr std::size_t kVdKettenStunden = 48;  // hours changing slots in one swap chain at most (in the last rounds 96)
constexpr std::size_t kVdLehrerKettenStunden = 96;

// The bits set, without the library call std::popcount becomes where the
// processor's own instruction is not to be assumed.
constexpr int BitAnzahl(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Two lessons the timetable lets share a class: both carry the same digit
// code, or both letter codes that differ.
bool TeilenErlaubt(const CUnt& a, const CUnt& b)
{
    const char x = a.m_cKollision;
    const char y = b.m_cKollision;
    if (x >= '1' && x <= '9') return x == y;
    return x >= 'A' && x <= 'H' && y >= 'A' && y <= 'H' && x != y;
}

bool HatKollisionsCode(const CUnt& unt)
{
    const char c = unt.m_cKollision;
    return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'H');
}

bool Gesperrt(const CStpEl& element, int stunde)
{
    return element.GetZeitwunsch(stunde) == CZeitwunschArray::kGesperrt;
}

// Another lesson stands at the element's slot beside the lesson, one it may
// not share the slot with.
bool Kollision(const CStpEl& element, int stunde, const CUnt& unt, bool klasse)
{
    if (element.m_aSlots.GetAnzahl(stunde) < 2) return false;
    bool kollision = false;
    const auto pruefe = [&](const CUnt* andere) {
        if (andere == nullptr || andere == &unt) return;
        if (!klasse || !TeilenErlaubt(unt, *andere)) kollision = true;
    };
    pruefe(element.m_aSlots.GetUnt(stunde));
    element.m_aSlots.FuerWeitere(stunde, pruefe);
    return kollision;
}

// The hour stands on a collision or on a slot blocked for the lesson, one
// of its subjects or rooms, classes or teachers, or the rooms it holds.
bool FalschPlatziert(const CUnt& unt, const CUntStd& std)
{
    const int s = std.m_nStunde;
    if (CVerdraengRegeln::SlotGesperrt(unt, s)) return true;
    for (const CKla* kla : unt.m_apKla) {
        if (kla != nullptr && (Gesperrt(*kla, s) || Kollision(*kla, s, unt, true))) return true;
    }
    for (const CLe* le : unt.m_apLe) {
        if (le != nullptr && (Gesperrt(*le, s) || Kollision(*le, s, unt, false))) return true;
    }
    for (const CRaum* raum : std.m_apRaeume) {
        if (raum != nullptr && (Gesperrt(*raum, s) || Kollision(*raum, s, unt, false))) return true;
    }
    return false;
}

// The lessons the stage may move.
class CBeweglich {
public:
    [[nodiscard]] bool Lektion(const CUnt& unt) const
    {
        // A lesson of teachers alone moves here too.
        const bool elemente = !unt.m_apKla.empty() || !unt.m_apLe.empty();
        return elemente && (unt.m_nFlags & (CUnt::kFixiert | CUnt::kManuell)) == 0 && !m_Regeln.InFolge(unt) &&
               !unt.m_aStd.empty() && unt.m_nStunden > 0 && !HatKollisionsCode(unt);
    }
    [[nodiscard]] static bool Stunde(const CUnt& unt, const CUntStd& std)
    {
        return std.IstPlatziert() && CVerdraengRegeln::StundeBeweglich(unt, std.m_nStunde);
    }

private:
    CVerdraengRegeln m_Regeln;
};

// The placed entries of the weekly periods.
template <class Fn>
void FuerPlatzierte(CUnt& unt, Fn&& fn)
{
    const std::size_t eintraege = std::min<std::size_t>(unt.m_nStunden, unt.m_aStd.size());
    for (std::size_t i = 0; i < eintraege; ++i) {
        if (unt.m_aStd[i].IstPlatziert()) fn(unt.m_aStd[i]);
    }
}

// Takes every movable hour off a collision or a blocked slot; the hours
// taken out. Of two hours on one collision the first in the plan list goes.
int Herausnehmen(const std::vector<CUnt*>& lektionen, const CBeweglich& beweglich)
{
    int anzahl = 0;
    for (CUnt* unt : lektionen) {
        if (unt == nullptr || !beweglich.Lektion(*unt)) continue;
        std::vector<int> weg;
        FuerPlatzierte(*unt, [&](const CUntStd& std) {
            if (CBeweglich::Stunde(*unt, std) && FalschPlatziert(*unt, std)) weg.push_back(std.m_nStunde);
        });
        for (const int s : weg) anzahl += unt->DeleteStd(s, CUnt::kBereichBleibt);
    }
    if (anzahl > 0) RecalcStpLists(kStpLast);
    return anzahl;
}

// The compact copy of the slots the search works on: the elements (classes,
// teachers and the planned rooms without alternatives of the movable
// lessons) by slot, which hour of a
// movable lesson holds each, and where anything else stands or the slot is
// blocked.
class CReparatur {
public:
    // With `bloecke` the double periods and blocks asked for move as one:
    // those standing whole, and the open periods (and the periods standing
    // split) of the others; without, every hour goes on its own.
    CReparatur(COptimierung& opt, const std::vector<CUnt*>& lektionen, const CBeweglich& beweglich, bool bloecke)
        : m_Opt(opt),
          m_bBloecke(bloecke),
          m_Zufall(0x2e9a0000U + static_cast<std::uint32_t>(opt.m_nSerie * 64 + opt.m_nPlanInSerie)),
          m_nSlots(TheZeitraster().GetStunden())
    {
        const CZeitraster& raster = TheZeitraster();
        m_aTag.assign(static_cast<std::size_t>(m_nSlots) + 1, 0);
        for (int s = 1; s <= m_nSlots; ++s) {
            const CZrStunde* zr = raster.GetStunde(s);
            m_aTag[static_cast<std::size_t>(s)] = zr != nullptr ? zr->m_nTag : 0;
        }
        for (CUnt* unt : lektionen) {
            if (unt != nullptr && beweglich.Lektion(*unt)) Aufnehmen(*unt);
        }
        m_aBelegt.assign(m_apElemente.size() * Breite(), -1);
        m_aFremd.assign(m_apElemente.size() * Breite(), 0);
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            for (int s = 1; s <= m_nSlots; ++s) {
                if (FremdBelegt(*m_apElemente[e], s, beweglich)) {
                    m_aFremd[Zelle(static_cast<int>(e), s)] = kFremdBelegt;
                    if (m_apElemente[e]->m_cArt == 'K') FremdeFaecher(*m_apElemente[e], static_cast<int>(e), s, beweglich);
                } else if (Gesperrt(*m_apElemente[e], s)) {
                    m_aFremd[Zelle(static_cast<int>(e), s)] = kFremdGesperrt;
                }
            }
        }
        for (CLektion& lektion : m_aLektionen) {
            lektion.m_abErlaubt.assign(Breite(), 0);
            for (int s = 1; s <= m_nSlots; ++s) {
                const bool frei = !CVerdraengRegeln::SlotGesperrt(*lektion.m_pUnt, s) &&
                                  std::none_of(lektion.m_aElemente.begin(), lektion.m_aElemente.end(),
                                               [&](int e) { return m_aFremd[Zelle(e, s)] != 0; });
                lektion.m_abErlaubt[static_cast<std::size_t>(s)] = frei ? 1 : 0;
            }
        }
        // The hours as they stand; every one of them is on a free slot (the
        // hours on collisions were taken out before).
        for (std::size_t u = 0; u < m_aStunden.size(); ++u) {
            const int s = m_aStunden[u].m_nSlot;
            m_aStunden[u].m_nSlot = 0;
            if (s != 0 && Erlaubt(static_cast<int>(u), s) && Hindernisse(static_cast<int>(u), s).empty()) {
                Setzen(static_cast<int>(u), s);
            }
        }
        m_aTabu.assign(m_aLektionen.size() * Breite(), 0);
        m_aAusgeworfen.assign(m_aLektionen.size(), 0);
    }

    // Places open hours; the search's result enters the timetable only
    // when it leaves fewer hours open than the timetable has (the table
    // holds each room as one, so it may find an hour in the way of another
    // where the timetable gave them rooms otherwise). The hours placed.
    int Lauf()
    {
        std::vector<int> offen = Offene();
        int vorher = 0;
        int geteiltVorher = 0;
        for (const CLektion& lektion : m_aLektionen) {
            vorher += lektion.m_pUnt->m_nOffen;
            geteiltVorher += GeteilteBloecke(*lektion.m_pUnt);
        }
        if (offen.empty() || (vorher == 0 && geteiltVorher == 0)) return 0;
        for (const int u : offen) {
            if (m_Opt.Gestoppt()) break;
            m_nKnoten = 0;
            std::vector<std::pair<int, int>> protokoll;
            if (!Kette(u, kRpKettenTiefe, -1, protokoll)) Zuruecknehmen(protokoll);
        }
        offen = Offene();
        if (!offen.empty() && !m_Opt.Gestoppt()) Auswerfen(offen);
        const int nachher = OffeneStunden(Offene());
        if (nachher > vorher || (nachher == vorher && Geteilt() >= geteiltVorher)) return 0;
        Eintragen();
        return vorher - nachher;
    }

    // Moves hours of a complete plan, alone or past one equally long hour in
    // the way (which takes the hour's slot or another of that day), to slots
    // free for them on the hard rules,
    // while that lowers the gaps of the classes and teachers, the days
    // with a subject twice and the blocks standing split, never raising the
    // plan's subjects twice a day; true when the timetable took the result.
    bool Verdichten()
    {
        if (!Offene().empty()) return false;
        VerdichtenVorbereiten();
        m_abPaarKette.assign(m_aStunden.size(), 0);
        std::vector<int> reihe = AlleStunden();
        bool geaendert = false;
        std::vector<int> weg;
        // After a round without gain the moves that keep the cost are taken
        // too, so that the search leaves a flat stretch; it ends after a few
        // such rounds in a row without gain. No move raises the cost, so the
        // last state is the best; a plan that gained nothing stays as it was.
        // The plan completed beside the run is wanted soon: it keeps to the
        // moves that gain and ends with the first move that leaves every
        // block whole.
        const bool bisGanz = m_Opt.m_bNurVervollstaendigen;
        const int seitwaertsRunden = bisGanz ? 0 : kVdSeitwaertsRunden;
        bool seitwaerts = false;
        int ohneGewinn = 0;
        int paarRunden = 0;
        for (int runde = 0; runde < kVdRunden && !m_Opt.Gestoppt(); ++runde) {
            std::shuffle(reihe.begin(), reihe.end(), m_Zufall);
            bool besser = false;
            bool ganz = false;
            for (const int u : reihe) {
                const int zug = BesterZug(u, weg, seitwaerts);
                besser |= zug == kVdGewinn;
                ganz = bisGanz && zug == kVdGewinn && Geteilt() == 0;
                if (ganz) break;
            }
            if (!ganz) besser |= TauschKetten(reihe, ohneGewinn > 0);
            // A round without gain lets the pairs beyond a maximum part at
            // some cost (a few times in a compaction); the subjects twice
            // a day may then not rise again, so that the rounds after it
            // lower the gaps without making those pairs again.
            if (!besser && !bisGanz && paarRunden < kVdPaarRunden) {
                ++paarRunden;
                if (PaareTeilen(reihe)) {
                    besser = true;
                    m_nZweimalGrenze = std::min(m_nZweimalGrenze, m_nZweimal);
                }
            }
            geaendert |= besser;
            if (bisGanz && (ganz || Geteilt() == 0)) break;
            if (besser) {
                ohneGewinn = 0;
                continue;
            }
            if (++ohneGewinn > seitwaertsRunden) break;
            seitwaerts = true;
        }
        if (!bisGanz && !m_Opt.Gestoppt()) geaendert |= PaareTeilen(reihe);
        if (!bisGanz && m_bBloecke) geaendert |= LehrerRunden(reihe, weg);
        if (geaendert) Eintragen();
        return geaendert;
    }

    // The series' best plan, compacted already: the rounds with a
    // teacher's gap weighing more once more, the hours of teachers with a
    // gap trying chains of three runs as well (too dear for every variant);
    // true when the timetable took the result.
    bool LehrerNachbessern()
    {
        if (!Offene().empty() || !m_bBloecke) return false;
        VerdichtenVorbereiten();
        m_abPaarKette.assign(m_aStunden.size(), 1);
        std::vector<int> reihe = AlleStunden();
        std::vector<int> weg;
        m_bLehrerDreier = true;
        const bool geaendert = LehrerRunden(reihe, weg);
        if (geaendert) Eintragen();
        return geaendert;
    }
    // Then, with a teacher's gap weighing as in those rounds, the rounds
    // that part a subject's neighbouring days; true when the timetable took
    // the result.
    bool FolgeNachbessern()
    {
        if (!Offene().empty() || !m_bBloecke) return false;
        VerdichtenVorbereiten();
        SpaeteRundenGewichte();
        std::vector<int> reihe = AlleStunden();
        std::vector<int> weg;
        const bool geaendert = FolgeRunden(reihe, weg);
        if (geaendert) Eintragen();
        return geaendert;
    }

    // The classes' subjects twice a day over the week: the days the
    // compaction counts, and the pairs beyond a maximum of double periods
    // above 0, which only the week shows.
    int FachZweimalZaehlen()
    {
        VerdichtenVorbereiten();
        int zweimal = 0;
        std::vector<CFachTagLauf> tage(m_aTagSlots.size());
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            const std::vector<CFachRegel>& regeln = m_aFachRegeln[e];
            for (std::size_t r = 0; r < regeln.size(); ++r) {
                if (regeln[r].regel.bAusgenommen) continue;
                for (std::size_t tag = 0; tag < m_aTagSlots.size(); ++tag) tage[tag] = FachLauf(m_aRegelNr[e] + r, tag);
                zweimal += FachWoche(tage, regeln[r].regel).nZweimal;
            }
        }
        return zweimal;
    }

    // Takes `zuege` moves drawn at random: swap chains of two or three runs
    // and swaps of an hour with the one in its way, which goes to a slot of
    // the hour's day. Each is rated before it is made from its days' bits
    // and its subject rows as they would stand, and after it is made from
    // the days' counts (but for the blocks, which its bits do not rate).
    // The moves whose two ratings differ or whose subjects but those of the
    // moving lessons cost more than all its subjects, the chains that the
    // hours in the way kept since the last move make otherwise than those
    // found afresh, and then the class days whose subjects' counts, kept
    // as the hours came and went, differ from those counted afresh.
    int Nachrechnen(int zuege)
    {
        VerdichtenVorbereiten();
        if (!m_bMasken || m_aStunden.empty()) return 0;
        int fehler = 0;
        std::array<std::vector<int>, 3> listen;
        std::vector<int> elemente;
        std::vector<int> lektionen;
        std::vector<int> weg;
        for (int n = 0; n < zuege; ++n) {
            const int u = static_cast<int>(m_Zufall() % m_aStunden.size());
            const int a = m_aStunden[static_cast<std::size_t>(u)].m_nSlot;
            if (a == 0) continue;
            const int b = 1 + static_cast<int>(m_Zufall() % static_cast<std::uint32_t>(m_nSlots));
            if (m_Zufall() % 2 == 0) {
                fehler += TauschNachrechnen(u, a, b, weg) ? 0 : 1;
                continue;
            }
            CKettenLaeufe laeufe;
            laeufe.anzahl = 2 + static_cast<int>(m_Zufall() % 2);
            if (n % 50 == 0) {
                // The best chain found rating each chain tried again as
                // well is the one found rating it once.
                int zweimal = 0;
                const std::optional<CKettenLaeufe> einmal = BesteKette(u, laeufe.anzahl, zweimal);
                m_bKettenMerken = false;
                const std::optional<CKettenLaeufe> jedesmal = BesteKette(u, laeufe.anzahl, zweimal);
                m_bKettenMerken = true;
                if (einmal.has_value() != jedesmal.has_value() ||
                    (einmal && (einmal->anfang != jedesmal->anfang || einmal->laenge != jedesmal->laenge)))
                    ++fehler;
            }
            laeufe.laenge = Laenge(u);
            laeufe.anfang = {a, b, 1 + static_cast<int>(m_Zufall() % static_cast<std::uint32_t>(m_nSlots))};
            bool frei = true;
            for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) frei = frei && LaufFrei(laeufe, i);
            if (!frei) continue;
            // The hours in the way kept since the last move taken name the
            // chain they name counted afresh.
            const bool kette = TauschKette(u, laeufe, listen);
            const std::array<std::vector<int>, 3> gehaltenListen = listen;
            WegVergessen();
            if (TauschKette(u, laeufe, listen) != kette || listen != gehaltenListen) ++fehler;
            if (!kette || listen[1].empty()) continue;
            KettenElemente(listen, laeufe.anzahl, elemente, &lektionen);
            std::array<std::size_t, 3> tage{};
            for (std::size_t i = 0; i < tage.size(); ++i)
                tage[i] = m_aTag[static_cast<std::size_t>(laeufe.anfang[i < static_cast<std::size_t>(laeufe.anzahl) ? i : 0])];
            const int faecher = KettenFaecher(listen, laeufe, elemente, tage);
            if (UnberuehrteFaecher(elemente, lektionen, tage, laeufe.anzahl) > faecher) ++fehler;
            const int vorher = KettenKostenMindestens(listen, laeufe, elemente, std::numeric_limits<int>::max()) + faecher;
            KetteSetzen(listen, laeufe, true);
            WegVergessen();
            int nachher = KettenKosten(elemente, lektionen, laeufe, false).nKosten;
            for (const int l : lektionen) nachher -= BloeckeKosten(l).nKosten;
            fehler += vorher == nachher ? 0 : 1;
            StandVergessen(elemente, tage);
            for (const int l : lektionen) BloeckeVergessen(l);
        }
        const std::vector<CTagZahl> gehalten = m_aTagZahl;
        FachZahlAnlegen();
        for (std::size_t i = 0; i < gehalten.size(); ++i) {
            fehler += gehalten[i].zweimal == m_aTagZahl[i].zweimal && gehalten[i].getrennt == m_aTagZahl[i].getrennt ? 0 : 1;
        }
        return fehler;
    }

private:
    // Where no round gains any more, a teacher's gap often closes only where
    // classes get gaps, which the descent's weights do not take: rounds of
    // gaining moves and swap chains (longer ones) with a teacher's gap
    // weighing far more, while the plan's subjects twice a day stay at most
    // as many as the descent left and no lesson's day gets a pair beyond its
    // maximum; true when a move was taken.
    bool LehrerRunden(std::vector<int>& reihe, std::vector<int>& weg)
    {
        SpaeteRundenGewichte();
        m_nZweimalGrenze = m_nZweimal;
        m_nKettenStunden = kVdLehrerKettenStunden;
        StandVergessen();
        WegVergessen();
        bool geaendert = false;
        int vorher = m_bLehrerDreier ? LehrerLuecken() : 0;
        for (int runde = 0; runde < kVdLehrerRunden && !m_Opt.Gestoppt(); ++runde) {
            std::shuffle(reihe.begin(), reihe.end(), m_Zufall);
            bool besser = false;
            for (const int u : reihe) besser |= BesterZug(u, weg, false) == kVdGewinn;
            besser |= TauschKetten(reihe, true);
            geaendert |= besser;
            // In the best plan's pass, a round that closes no teacher's gap
            // ends it.
            if (m_bLehrerDreier) {
                const int luecken = LehrerLuecken();
                if (luecken >= vorher) break;
                vorher = luecken;
            }
            if (!besser) break;
        }
        return geaendert;
    }

    // Every hour of the search, by number.
    [[nodiscard]] std::vector<int> AlleStunden() const
    {
        std::vector<int> stunden(m_aStunden.size());
        std::iota(stunden.begin(), stunden.end(), 0);
        return stunden;
    }
    // The weights of the last rounds: a teacher's gap far more than a
    // class's, and no move gives a lesson's day a pair beyond its maximum.
    void SpaeteRundenGewichte()
    {
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            if (m_apElemente[e]->m_cArt == 'L') m_aLast[e].nGewicht = kVdLehrerLueckeSpaet;
        }
        m_bPaareHalten = true;
    }
    // Last, the hours of a class's subject of two or three weekly hours
    // standing on neighbouring days of the week move apart where a move
    // raises nothing else: neither the cost nor the gaps of the classes,
    // the subjects twice, the pairs beyond a maximum or the blocks split.
    // The days weigh as the placement's rating weighs them (its weights of
    // a subject's days); true when an hour moved.
    bool FolgeRunden(std::vector<int>& reihe, std::vector<int>& weg)
    {
        FolgeVorbereiten();
        if (m_nFolgeZwei == 0 && m_nFolgeDrei == 0) return false;
        m_nZweimalGrenze = m_nZweimal;
        StandVergessen();
        WegVergessen();
        m_bFolge = true;
        bool geaendert = false;
        std::vector<int> stunden;
        for (int runde = 0; runde < kVdFolgeRunden && !m_Opt.Gestoppt(); ++runde) {
            stunden.clear();
            for (const int u : reihe) {
                const std::array<int, 1> lektion{m_aStunden[static_cast<std::size_t>(u)].m_nLektion};
                if (LektionenFolge(lektion) > 0) stunden.push_back(u);
            }
            std::shuffle(stunden.begin(), stunden.end(), m_Zufall);
            bool besser = false;
            for (const int u : stunden) besser |= BesterZug(u, weg, false) == kVdGewinn;
            geaendert |= besser;
            if (!besser) break;
        }
        m_bFolge = false;
        return geaendert;
    }
    // The days of the week as the time grid pairs them (the week a ring),
    // and the placement's weights of them.
    void FolgeVorbereiten()
    {
        const CZeitraster& raster = TheZeitraster();
        const std::size_t tage = m_aTagSlots.size();
        m_aWochenTag.assign(tage, 0);
        m_aNachbarTage.assign(tage, 0);
        m_aNachbar2Tage.assign(tage, 0);
        for (std::size_t tag = 0; tag < tage; ++tag) {
            if (m_aTagSlots[tag].empty()) continue;
            const CZrStunde* zr = raster.GetStunde(m_aTagSlots[tag].front());
            if (zr == nullptr) continue;
            m_aWochenTag[tag] = zr->m_nTagBit;
            m_aNachbarTage[tag] = zr->m_nNachbarBits;
            m_aNachbar2Tage[tag] = zr->m_nNachbar2Bits;
        }
        const CBewertung& bewertung = TheBewertung();
        m_nFolgeZwei = bewertung.Gewicht(4);
        m_nFolgeDrei = bewertung.Gewicht(5);
    }
    // The days of the week on which subject row `zeile` has hours, as the
    // time grid's day bits.
    [[nodiscard]] std::uint32_t ZeilenTage(std::size_t zeile) const
    {
        std::uint32_t tage = 0;
        const std::size_t anzahl = m_aTagSlots.size();
        for (std::size_t tag = 0; tag < anzahl; ++tag) {
            bool da = false;
            if (m_bMasken) {
                da = m_aRegelTag[zeile * anzahl + tag].maske != 0;
            } else {
                const std::size_t anfang = zeile * Breite();
                da = std::any_of(m_aTagSlots[tag].begin(), m_aTagSlots[tag].end(),
                                 [&](int slot) { return m_aRegelSlots[anfang + static_cast<std::size_t>(slot)] != 0; });
            }
            if (da) tage |= m_aWochenTag[tag];
        }
        return tage;
    }
    // What the neighbouring days of subject row `zeile` cost: for each of its
    // days a neighbour with hours too (three times where both are), and, with
    // two weekly hours, a quarter of that for a day two days away.
    [[nodiscard]] int ZeilenFolge(std::size_t zeile) const
    {
        const int woche = m_aZeilenWoche[zeile];
        if (woche != 2 && woche != 3) return 0;
        const int nachbar = woche == 2 ? m_nFolgeZwei : m_nFolgeDrei;
        const int zweiWeiter = woche == 2 ? m_nFolgeZwei / 4 : 0;
        const std::uint32_t tage = ZeilenTage(zeile);
        if ((tage & (tage - 1)) == 0) return 0;
        int kosten = 0;
        for (std::size_t tag = 0; tag < m_aWochenTag.size(); ++tag) {
            if ((tage & m_aWochenTag[tag]) == 0) continue;
            const std::uint32_t nachbarn = tage & m_aNachbarTage[tag];
            if (nachbarn != 0) kosten += std::popcount(nachbarn) >= 2 ? 3 * nachbar : nachbar;
            if ((tage & m_aNachbar2Tage[tag]) != 0) kosten += zweiWeiter;
        }
        return kosten;
    }
    // The same for the subject rows of the lessons, each row once.
    template <std::size_t N>
    [[nodiscard]] int LektionenFolge(const std::array<int, N>& lektionen) const
    {
        int kosten = 0;
        for (std::size_t i = 0; i < N; ++i) {
            for (const CFachZeile& z : m_aFachZeilen[static_cast<std::size_t>(lektionen[i])]) {
                bool schon = false;
                for (std::size_t k = 0; k < i && !schon; ++k) {
                    const auto& vorige = m_aFachZeilen[static_cast<std::size_t>(lektionen[k])];
                    schon = std::any_of(vorige.begin(), vorige.end(), [&z](const CFachZeile& y) { return y.zeile == z.zeile; });
                }
                if (!schon) kosten += ZeilenFolge(z.zeile);
            }
        }
        return kosten;
    }

    // Hour u from a to b past the one equally long hour in its way there,
    // which goes to a slot of a's day drawn at random, when that is free:
    // true when the least cost of the days' bits with the subjects as they
    // would stand is that of the days after the swap, and the subjects but
    // those of the two lessons cost no more than all of them (nothing to
    // rate: true).
    bool TauschNachrechnen(int u, int a, int b, std::vector<int>& weg)
    {
        if (b == a || !Erlaubt(u, b)) return true;
        Hindernisse(u, b, weg);
        if (weg.size() != 1) return true;
        const int v = weg.front();
        if (m_aStunden[static_cast<std::size_t>(v)].m_nSlot != b || Laenge(v) != Laenge(u) ||
            m_aStunden[static_cast<std::size_t>(v)].m_nLektion == m_aStunden[static_cast<std::size_t>(u)].m_nLektion)
            return true;
        const std::vector<int>& slots = m_aTagSlots[m_aTag[static_cast<std::size_t>(a)]];
        const int c = slots[m_Zufall() % slots.size()];
        if (c == b || !Erlaubt(v, c)) return true;
        TauschMindestensAnlegen(u, a, b, v);
        const std::vector<int> elemente = TauschElemente(u, v);
        m_aTauschLektionen = {m_aStunden[static_cast<std::size_t>(u)].m_nLektion, m_aStunden[static_cast<std::size_t>(v)].m_nLektion};
        const std::array<std::size_t, 3> tageAB{m_aTag[static_cast<std::size_t>(a)], m_aTag[static_cast<std::size_t>(b)], 0};
        const int faecher = TauschFaecher(u, a, b, v, c);
        if (UnberuehrteFaecher(elemente, m_aTauschLektionen, tageAB, 2) > faecher) return false;
        const int vorher = TauschMindestens(v, c) + faecher;
        if (!Ziehen(u, a, b, v, b, c, weg)) return true;
        WegVergessen();
        const std::array<std::size_t, 2> tage{m_aTag[static_cast<std::size_t>(a)], m_aTag[static_cast<std::size_t>(b)]};
        int nachher = 0;
        for (const int e : elemente) {
            for (std::size_t t = 0; t < (tage[1] == tage[0] ? 1U : 2U); ++t) nachher += ElementKosten(e, tage[t]).nKosten;
        }
        StandVergessen(elemente, tage);
        BloeckeVergessen(m_aStunden[static_cast<std::size_t>(u)].m_nLektion);
        BloeckeVergessen(m_aStunden[static_cast<std::size_t>(v)].m_nLektion);
        return vorher == nachher;
    }
    // A move's cost on the days and lessons it touches, with the subjects
    // twice a day and the double periods and blocks standing split in it.
    struct CVdKosten {
        int nKosten = 0;
        int nZweimal = 0;
        int nGeteilt = 0;
        int nKlassenLuecken = 0;
        int nPaare = 0;  // a lesson's days with a pair beyond its maximum of double periods
        CVdKosten& operator+=(const CVdKosten& k)
        {
            nPaare += k.nPaare;
            nKosten += k.nKosten;
            nZweimal += k.nZweimal;
            nGeteilt += k.nGeteilt;
            nKlassenLuecken += k.nKlassenLuecken;
            return *this;
        }
    };
    struct CFachRegel {
        const CFa* pFa;
        CFachTagRegel regel;
        int nWoche = 0;  // the class's planned weekly hours of the subject
    };
    static constexpr int kVdKeinZug = 0;  // what a move search did: nothing,
    static constexpr int kVdSeitwaerts = 1;  // a move that keeps the cost,
    static constexpr int kVdGewinn = 2;      // a move that lowers it
    static constexpr std::uint8_t kFremdGesperrt = 1;
    static constexpr std::uint8_t kFremdBelegt = 2;

    struct CLektion {
        CUnt* m_pUnt = nullptr;
        std::vector<int> m_aElemente;
        std::vector<std::uint8_t> m_abErlaubt;  // by slot: neither blocked nor held by anything else
        std::vector<int> m_aVorher;             // the slots of its movable hours before the search
        std::vector<int> m_aFest;               // the slots of its hours that do not move
        std::vector<int> m_aStunden;            // its hours (single, double periods, blocks) in the search
        std::vector<int> m_aBloecke;            // the double periods and blocks it asks for
        int m_nPaareMax = -1;  // its maximum of double periods; -1: its pairs cost nothing
    };
    // One hour of the search, or a double period or block moved as one
    // from its first slot.
    struct CStunde {
        int m_nLektion = 0;
        int m_nSlot = 0;  // 0: open
        int m_nLaenge = 1;
    };

    [[nodiscard]] std::size_t Breite() const { return static_cast<std::size_t>(m_nSlots) + 1; }
    [[nodiscard]] std::size_t Zelle(int element, int slot) const
    {
        return static_cast<std::size_t>(element) * Breite() + static_cast<std::size_t>(slot);
    }

    int ElementIndex(const CStpEl* element)
    {
        const auto [it, neu] = m_Index.try_emplace(element, static_cast<int>(m_apElemente.size()));
        if (neu) m_apElemente.push_back(element);
        return it->second;
    }

    void Aufnehmen(CUnt& unt)
    {
        CLektion lektion;
        lektion.m_pUnt = &unt;
        const auto dazu = [&](const CStpEl* element) {
            if (element == nullptr) return;
            const int e = ElementIndex(element);
            if (std::find(lektion.m_aElemente.begin(), lektion.m_aElemente.end(), e) == lektion.m_aElemente.end()) {
                lektion.m_aElemente.push_back(e);
            }
        };
        for (const CKla* kla : unt.m_apKla) dazu(kla);
        for (const CLe* le : unt.m_apLe) dazu(le);
        // A room with alternatives is the room assignment's to choose; one
        // without is held like a teacher.
        for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
            if (zeile.m_pRaum != nullptr && zeile.m_pRaum->GetAusweichraum() == nullptr) dazu(zeile.m_pRaum);
        }
        const int index = static_cast<int>(m_aLektionen.size());
        const auto stunde = [&](int slot, int laenge) {
            lektion.m_aStunden.push_back(static_cast<int>(m_aStunden.size()));
            m_aStunden.push_back({index, slot, laenge});
        };
        FuerPlatzierte(unt, [&](const CUntStd& std) {
            if (CBeweglich::Stunde(unt, std))
                lektion.m_aVorher.push_back(std.m_nStunde);
            else
                lektion.m_aFest.push_back(std.m_nStunde);
        });
        lektion.m_aBloecke = GewuenschteBloecke(unt);
        if (!PaareFrei(unt)) lektion.m_nPaareMax = unt.m_nDoppelMax;
        // The double periods and blocks standing whole move as one; the
        // other movable hours one by one.
        const CBlockZuordnung zuordnung =
            m_bBloecke ? BloeckeZuordnen(lektion.m_aBloecke, lektion.m_aVorher) : CBlockZuordnung{};
        std::vector<int> einzeln = lektion.m_aVorher;
        for (const CBlockZuordnung::CBlock& block : zuordnung.aGanz) {
            stunde(block.nStart, block.nLaenge);
            for (int k = 0; k < block.nLaenge; ++k) {
                einzeln.erase(std::find(einzeln.begin(), einzeln.end(), block.nStart + k));
            }
        }
        int offen = unt.m_nOffen;
        {
            // Each block that finds no run takes open hours, else hours
            // that stand single, and goes as one.
            for (const int laenge : zuordnung.aOhne) {
                if (offen + static_cast<int>(einzeln.size()) < laenge) break;
                const int genommen = std::max(0, laenge - offen);
                offen -= laenge - genommen;
                einzeln.resize(einzeln.size() - static_cast<std::size_t>(genommen));
                stunde(0, laenge);
            }
        }
        for (const int slot : einzeln) stunde(slot, 1);
        for (int i = 0; i < offen; ++i) stunde(0, 1);
        m_aLektionen.push_back(std::move(lektion));
    }

    // Something the search does not move stands at the element's slot: a
    // lesson it does not move, or a fixed hour or half period.
    static bool FremdBelegt(const CStpEl& element, int s, const CBeweglich& beweglich)
    {
        bool fremd = false;
        const auto pruefe = [&](const CUnt* unt) {
            if (unt == nullptr) return;
            const CUntStd* std = unt->GetStd(s);
            if (!beweglich.Lektion(*unt) || std == nullptr || !CBeweglich::Stunde(*unt, *std)) fremd = true;
        };
        pruefe(element.m_aSlots.GetUnt(s));
        element.m_aSlots.FuerWeitere(s, pruefe);
        return fremd;
    }

    // The subjects of the lessons that stay at the class's slot, to count
    // the subjects twice a day.
    void FremdeFaecher(const CStpEl& kla, int e, int s, const CBeweglich& beweglich)
    {
        std::vector<const CFa*>& faecher = m_aFremdeFaecher[Zelle(e, s)];
        const auto dazu = [&](const CUnt* unt) {
            if (unt == nullptr) return;
            const CUntStd* std = unt->GetStd(s);
            if (beweglich.Lektion(*unt) && std != nullptr && CBeweglich::Stunde(*unt, *std)) return;
            for (const CFa* fa : unt->m_apFa) {
                if (std::find(faecher.begin(), faecher.end(), fa) == faecher.end()) faecher.push_back(fa);
            }
        };
        dazu(kla.m_aSlots.GetUnt(s));
        kla.m_aSlots.FuerWeitere(s, [&](const CUnt* unt) {
            if (unt != nullptr && kla.IstWeitererPlatziert(*unt, s)) dazu(unt);
        });
    }

    [[nodiscard]] const CLektion& LektionVon(int u) const
    {
        return m_aLektionen[static_cast<std::size_t>(m_aStunden[static_cast<std::size_t>(u)].m_nLektion)];
    }
    [[nodiscard]] int Laenge(int u) const { return m_aStunden[static_cast<std::size_t>(u)].m_nLaenge; }
    // Every slot of the hour (the block) from s lies on the day of s and
    // is free of what does not move.
    [[nodiscard]] bool Erlaubt(int u, int s) const
    {
        const int laenge = Laenge(u);
        if (s + laenge - 1 > m_nSlots) return false;
        const CLektion& lektion = LektionVon(u);
        for (int k = 0; k < laenge; ++k) {
            const auto slot = static_cast<std::size_t>(s + k);
            if (lektion.m_abErlaubt[slot] == 0 || m_aTag[slot] != m_aTag[static_cast<std::size_t>(s)]) return false;
        }
        return true;
    }

    // The hours in the way of hour u at slot s.
    [[nodiscard]] std::vector<int> Hindernisse(int u, int s) const
    {
        std::vector<int> wer;
        Hindernisse(u, s, wer);
        return wer;
    }
    void Hindernisse(int u, int s, std::vector<int>& wer) const
    {
        wer.clear();
        int zuletzt = -1;  // the elements of one lesson mostly meet the same hour
        for (int k = 0; k < Laenge(u); ++k) {
            for (const int e : LektionVon(u).m_aElemente) {
                const int x = m_aBelegt[Zelle(e, s + k)];
                if (x < 0 || x == u || x == zuletzt) continue;
                zuletzt = x;
                if (std::find(wer.begin(), wer.end(), x) == wer.end()) wer.push_back(x);
            }
        }
    }

    void Setzen(int u, int s)
    {
        for (int k = 0; k < Laenge(u); ++k) {
            for (const int e : LektionVon(u).m_aElemente) m_aBelegt[Zelle(e, s + k)] = u;
            if (m_bMasken && s + k > 0) ElementBits(u, s + k, true);
        }
        m_aStunden[static_cast<std::size_t>(u)].m_nSlot = s;
        if (m_bFachZahl) FachZahlAendern(u, s, 1);
    }
    void Entfernen(int u)
    {
        CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
        if (m_bFachZahl && stunde.m_nSlot != 0) FachZahlAendern(u, stunde.m_nSlot, -1);
        for (int k = 0; k < stunde.m_nLaenge; ++k) {
            for (const int e : LektionVon(u).m_aElemente) m_aBelegt[Zelle(e, stunde.m_nSlot + k)] = -1;
            if (m_bMasken && stunde.m_nSlot + k > 0) ElementBits(u, stunde.m_nSlot + k, false);
        }
        stunde.m_nSlot = 0;
    }
    // The hour's elements' bits of the slot as the slot is taken or left.
    void ElementBits(int u, int s, bool belegt)
    {
        const std::size_t tage = m_aTagSlots.size();
        const std::size_t tag = m_aTag[static_cast<std::size_t>(s)];
        const std::uint64_t bit = std::uint64_t{1} << m_aTagBit[static_cast<std::size_t>(s)];
        for (const int e : LektionVon(u).m_aElemente) {
            std::uint64_t& maske = m_aTagMasken[static_cast<std::size_t>(e) * tage + tag].belegt;
            maske = belegt ? maske | bit : maske & ~bit;
        }
    }

    [[nodiscard]] std::vector<int> Offene() const
    {
        std::vector<int> offen;
        for (std::size_t u = 0; u < m_aStunden.size(); ++u) {
            if (m_aStunden[u].m_nSlot == 0) offen.push_back(static_cast<int>(u));
        }
        return offen;
    }
    [[nodiscard]] int OffeneStunden(const std::vector<int>& offen) const
    {
        int stunden = 0;
        for (const int u : offen) stunden += Laenge(u);
        return stunden;
    }
    // The slots the lesson's hours take in the search.
    void LektionSlots(const CLektion& lektion, std::vector<int>& slots) const
    {
        slots = lektion.m_aFest;
        for (const int u : lektion.m_aStunden) {
            const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
            if (stunde.m_nSlot == 0) continue;
            for (int k = 0; k < stunde.m_nLaenge; ++k) slots.push_back(stunde.m_nSlot + k);
        }
    }
    // The double periods and blocks of the search's state that stand split.
    [[nodiscard]] int Geteilt() const
    {
        int geteilt = 0;
        std::vector<int> slots;
        for (const CLektion& lektion : m_aLektionen) {
            if (lektion.m_aBloecke.empty()) continue;
            LektionSlots(lektion, slots);
            int offen = 0;
            for (const int u : lektion.m_aStunden) {
                if (m_aStunden[static_cast<std::size_t>(u)].m_nSlot == 0) offen += Laenge(u);
            }
            geteilt += GeteilteBloecke(lektion.m_aBloecke, slots, offen);
        }
        return geteilt;
    }

    // The hours of the lesson on the slot's day.
    [[nodiscard]] int TagStunden(int u, int s) const
    {
        const std::uint8_t tag = m_aTag[static_cast<std::size_t>(s)];
        int anzahl = 0;
        for (const int andere : LektionVon(u).m_aStunden) {
            const int slot = m_aStunden[static_cast<std::size_t>(andere)].m_nSlot;
            if (slot != 0 && m_aTag[static_cast<std::size_t>(slot)] == tag) anzahl += Laenge(andere);
        }
        return anzahl;
    }

    // A chain for hour u (open, or leaving slot `von`): a free slot, else a
    // slot whose one hour in the way finds a chain of its own one step
    // shorter. Each move is noted (hour, slot it left) so that a failed
    // chain can be undone.
    bool Kette(int u, int tiefe, int von, std::vector<std::pair<int, int>>& protokoll)
    {
        std::vector<std::pair<int, int>> wahl;  // (day hours, slot) of the free slots
        for (int s = 1; s <= m_nSlots; ++s) {
            if (s == von || !Erlaubt(u, s) || !Hindernisse(u, s).empty()) continue;
            wahl.emplace_back(TagStunden(u, s), s);
        }
        if (!wahl.empty()) {
            const int s = std::min_element(wahl.begin(), wahl.end())->second;
            protokoll.emplace_back(u, m_aStunden[static_cast<std::size_t>(u)].m_nSlot);
            if (m_aStunden[static_cast<std::size_t>(u)].m_nSlot != 0) Entfernen(u);
            Setzen(u, s);
            return true;
        }
        if (tiefe <= 1) return false;
        for (int s = 1; s <= m_nSlots && m_nKnoten < kRpKettenKnoten; ++s) {
            if (s == von || !Erlaubt(u, s)) continue;
            const std::vector<int> weg = Hindernisse(u, s);
            if (weg.size() != 1) continue;
            ++m_nKnoten;
            const int w = weg.front();
            const std::size_t marke = protokoll.size();
            protokoll.emplace_back(w, s);
            Entfernen(w);
            protokoll.emplace_back(u, m_aStunden[static_cast<std::size_t>(u)].m_nSlot);
            if (m_aStunden[static_cast<std::size_t>(u)].m_nSlot != 0) Entfernen(u);
            Setzen(u, s);
            if (Kette(w, tiefe - 1, s, protokoll)) return true;
            std::vector<std::pair<int, int>> rest(protokoll.begin() + static_cast<std::ptrdiff_t>(marke), protokoll.end());
            protokoll.resize(marke);
            Zuruecknehmen(rest);
        }
        return false;
    }

    // Undoes the noted moves, newest first.
    void Zuruecknehmen(std::vector<std::pair<int, int>>& protokoll)
    {
        for (auto it = protokoll.rbegin(); it != protokoll.rend(); ++it) {
            const auto [u, vorher] = *it;
            if (m_aStunden[static_cast<std::size_t>(u)].m_nSlot != 0) Entfernen(u);
            if (vorher != 0) Setzen(u, vorher);
        }
        protokoll.clear();
    }

    // The ejection search over the open hours; keeps the state with the
    // fewest open hours.
    void Auswerfen(std::vector<int> offen)
    {
        const int grenze = kRpSchritteGrund + kRpSchritteJeStunde * static_cast<int>(offen.size());
        const int mindestens = MindestensOffen();
        int beste = OffeneStunden(offen);
        if (beste <= mindestens) return;
        std::vector<int> besteSlots = Slots();
        int besserBei = 0;
        std::vector<std::pair<int, int>> kandidaten;  // (cost, slot)
        std::vector<int> weg;
        for (m_nSchritt = 0; m_nSchritt < grenze && m_nSchritt - besserBei < kRpStillstand && !offen.empty(); ++m_nSchritt) {
            if (m_nSchritt % 256 == 0 && m_Opt.Gestoppt()) break;
            if (m_nSchritt > besserBei && (m_nSchritt - besserBei) % kRpNeustart == 0) {
                // Long without progress: back to the best state, the
                // history forgotten.
                Uebernehmen(besteSlots);
                offen = Offene();
                std::fill(m_aAusgeworfen.begin(), m_aAusgeworfen.end(), 0);
            }
            const std::size_t i = m_Zufall() % offen.size();
            const int u = offen[i];
            kandidaten.clear();
            const int lektion = m_aStunden[static_cast<std::size_t>(u)].m_nLektion;
            for (int s = 1; s <= m_nSlots; ++s) {
                if (!Erlaubt(u, s)) continue;
                int kosten = 0;
                Hindernisse(u, s, weg);
                for (const int w : weg) {
                    kosten += 10 + m_aAusgeworfen[static_cast<std::size_t>(m_aStunden[static_cast<std::size_t>(w)].m_nLektion)];
                }
                if (m_aTabu[static_cast<std::size_t>(lektion) * Breite() + static_cast<std::size_t>(s)] > m_nSchritt) kosten += 1000;
                kosten += 4 * TagStunden(u, s);
                kandidaten.emplace_back(kosten * 16 + static_cast<int>(m_Zufall() % 16), s);
            }
            if (kandidaten.empty()) {
                // The hour has no slot at all: it stays open.
                offen.erase(offen.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            int s = std::min_element(kandidaten.begin(), kandidaten.end())->second;
            if (static_cast<int>(m_Zufall() % 100) < kRpZufallProzent) s = kandidaten[m_Zufall() % kandidaten.size()].second;
            Hindernisse(u, s, weg);
            for (const int w : weg) {
                Entfernen(w);
                const auto l = static_cast<std::size_t>(m_aStunden[static_cast<std::size_t>(w)].m_nLektion);
                ++m_aAusgeworfen[l];
                m_aTabu[l * Breite() + static_cast<std::size_t>(s)] =
                    m_nSchritt + kRpTabuGrund + static_cast<int>(m_Zufall() % kRpTabuStreuung);
                offen.push_back(w);
            }
            Setzen(u, s);
            offen.erase(offen.begin() + static_cast<std::ptrdiff_t>(i));
            if (OffeneStunden(offen) < beste) {
                beste = OffeneStunden(offen);
                besteSlots = Slots();
                besserBei = m_nSchritt;
                if (beste <= mindestens) break;
            }
        }
        if (Slots() != besteSlots) Uebernehmen(besteSlots);
    }

    // Hours that stay open in any state. Of the hours that need one
    // element, those beyond the slots where any of them may stand cannot
    // all be placed; the shortfalls of elements that share no lesson add
    // up (the largest taken first).
    [[nodiscard]] int MindestensOffen() const
    {
        const std::size_t elemente = m_apElemente.size();
        std::vector<int> stunden(elemente, 0);
        std::vector<std::uint8_t> erlaubt(elemente * Breite(), 0);
        std::vector<std::vector<int>> lektionen(elemente);
        for (std::size_t l = 0; l < m_aLektionen.size(); ++l) {
            const CLektion& lektion = m_aLektionen[l];
            for (const int e : lektion.m_aElemente) {
                const auto ei = static_cast<std::size_t>(e);
                for (const int u : lektion.m_aStunden) stunden[ei] += Laenge(u);
                lektionen[ei].push_back(static_cast<int>(l));
                for (int s = 1; s <= m_nSlots; ++s) {
                    if (lektion.m_abErlaubt[static_cast<std::size_t>(s)] != 0) erlaubt[Zelle(e, s)] = 1;
                }
            }
        }
        std::vector<std::pair<int, std::size_t>> fehlend;  // (hours beyond the slots, element)
        for (std::size_t e = 0; e < elemente; ++e) {
            const auto zeile = erlaubt.begin() + static_cast<std::ptrdiff_t>(e * Breite());
            const auto slots = std::count(zeile, zeile + static_cast<std::ptrdiff_t>(Breite()), std::uint8_t{1});
            const int zuviel = stunden[e] - static_cast<int>(slots);
            if (zuviel > 0) fehlend.emplace_back(zuviel, e);
        }
        std::sort(fehlend.begin(), fehlend.end(), std::greater<>());
        std::vector<std::uint8_t> gezaehlt(m_aLektionen.size(), 0);
        int mindestens = 0;
        for (const auto& [zuviel, e] : fehlend) {
            const std::vector<int>& eigene = lektionen[e];
            if (std::any_of(eigene.begin(), eigene.end(), [&](int l) { return gezaehlt[static_cast<std::size_t>(l)] != 0; })) continue;
            for (const int l : eigene) gezaehlt[static_cast<std::size_t>(l)] = 1;
            mindestens += zuviel;
        }
        return mindestens;
    }

    [[nodiscard]] std::vector<int> Slots() const
    {
        std::vector<int> slots;
        slots.reserve(m_aStunden.size());
        for (const CStunde& stunde : m_aStunden) slots.push_back(stunde.m_nSlot);
        return slots;
    }
    void Uebernehmen(const std::vector<int>& slots)
    {
        for (std::size_t u = 0; u < m_aStunden.size(); ++u) {
            if (m_aStunden[u].m_nSlot != 0) Entfernen(static_cast<int>(u));
        }
        for (std::size_t u = 0; u < m_aStunden.size(); ++u) {
            if (slots[u] != 0) Setzen(static_cast<int>(u), slots[u]);
        }
    }

    // The search's result into the timetable: every lesson leaves the slots
    // it no longer holds, then takes its new ones.
    void Eintragen()
    {
        std::vector<std::vector<int>> nachher(m_aLektionen.size());
        for (const CStunde& stunde : m_aStunden) {
            for (int k = 0; stunde.m_nSlot != 0 && k < stunde.m_nLaenge; ++k) {
                nachher[static_cast<std::size_t>(stunde.m_nLektion)].push_back(stunde.m_nSlot + k);
            }
        }
        const auto enthaelt = [](const std::vector<int>& v, int s) { return std::find(v.begin(), v.end(), s) != v.end(); };
        for (std::size_t l = 0; l < m_aLektionen.size(); ++l) {
            for (const int s : m_aLektionen[l].m_aVorher) {
                if (!enthaelt(nachher[l], s)) m_aLektionen[l].m_pUnt->DeleteStd(s, CUnt::kBereichBleibt);
            }
        }
        for (std::size_t l = 0; l < m_aLektionen.size(); ++l) {
            for (const int s : nachher[l]) {
                if (!enthaelt(m_aLektionen[l].m_aVorher, s)) SetStunde(*m_aLektionen[l].m_pUnt, s);
            }
        }
        RecalcStpLists(kStpLast);
    }

    // The weights of the elements' gaps and the slots of each day.
    void VerdichtenVorbereiten()
    {
        m_aTagSlots.clear();
        for (int s = 1; s <= m_nSlots; ++s) {
            const std::size_t tag = m_aTag[static_cast<std::size_t>(s)];
            if (m_aTagSlots.size() <= tag) m_aTagSlots.resize(tag + 1);
            m_aTagSlots[tag].push_back(s);
        }
        const int tage = static_cast<int>(std::count_if(m_aTagSlots.begin(), m_aTagSlots.end(),
                                                         [](const std::vector<int>& slots) { return !slots.empty(); }));
        const CZeitraster& raster = TheZeitraster();
        m_abHalbtagAnfang.assign(static_cast<std::size_t>(m_nSlots) + 1, 1);
        for (int s = 1; s <= m_nSlots; ++s) {
            const CZrStunde* zr = raster.GetStunde(s);
            m_abHalbtagAnfang[static_cast<std::size_t>(s)] = zr == nullptr || zr->m_nVorher == 0 ? 1 : 0;
        }
        m_aLast.assign(m_apElemente.size(), CElementLast{});
        m_aFachRegeln.assign(m_apElemente.size(), {});
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            const CStpEl& element = *m_apElemente[e];
            CElementLast& last = m_aLast[e];
            if (element.m_cArt == 'K') {
                const auto& kla = static_cast<const CKla&>(element);
                last.nGewicht = (kla.m_nKlaFlagsA & CKla::kHohlstunden) != 0 ? 0 : kVdKlassenLuecke;
                // A class of a period a day and more, without free days
                // asked for, keeps every weekday.
                last.bLeerTag = kla.m_nWochenStunden >= tage &&
                                TagesCode(kla.m_TagesWerte.m_Frei[0], CTagesWerte::kFreieTage) == 0;
                m_aFachRegeln[e] = FachRegeln(kla);
                std::tie(last.nMin, last.nMax) = TagesGrenzen(kla, tage);
            } else if (element.m_cArt == 'L') {
                last.nGewicht = kVdLehrerLuecke;
            }
        }
        FachNummern();
        FachZahlAnlegen();
        m_nZweimal = 0;
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            if (m_apElemente[e]->m_cArt != 'K') continue;
            for (std::size_t tag = 0; tag < m_aTagSlots.size(); ++tag) m_nZweimal += FachZweimal(static_cast<int>(e), tag);
        }
        m_nZweimalGrenze = m_nZweimal;
        StandVergessen();
        WegVergessen();
    }

    // The element's cost of the day: its gaps, a class's subjects twice
    // (more in two runs) and its hours beyond the day's limits, and the day left empty although the element
    // could have an hour there.
    [[nodiscard]] CVdKosten ElementKosten(int e, std::size_t tag) const
    {
        const auto ei = static_cast<std::size_t>(e);
        // One walk over the day: its gaps, its hours, and whether the
        // element could have one there.
        int luecken = 0;
        int frei = 0;
        int stunden = 0;
        bool offen = false;
        if (m_bMasken) {
            const std::size_t i = ei * m_aTagSlots.size() + tag;
            MaskenLast(i, m_aTagMasken[i].belegt, luecken, stunden, offen);
        } else {
            const std::size_t zeile = Zelle(e, 0);
            for (const int s : m_aTagSlots[tag]) {
                const std::size_t zelle = zeile + static_cast<std::size_t>(s);
                const std::uint8_t fremd = m_aFremd[zelle];
                if (m_aBelegt[zelle] >= 0 || fremd == kFremdBelegt) {
                    if (stunden > 0) luecken += frei;
                    ++stunden;
                    frei = 0;
                } else {
                    if (stunden > 0) ++frei;
                    offen |= fremd == 0;
                }
            }
        }
        CVdKosten kosten;
        kosten.nKosten = LastKosten(ei, luecken, stunden, offen);
        if (m_apElemente[ei]->m_cArt == 'K') {
            kosten.nKlassenLuecken = luecken;
            kosten.nZweimal = FachZweimal(e, tag);
            kosten.nKosten += kVdZweimal * kosten.nZweimal + kVdGetrennt * m_aTagZahl[ei * m_aTagSlots.size() + tag].getrennt;
        }
        return kosten;
    }
    // The places in its day hour x takes at the slot.
    [[nodiscard]] std::uint64_t Stellen(int x, int slot) const
    {
        std::uint64_t bits = 0;
        for (int k = 0; k < Laenge(x); ++k) bits |= std::uint64_t{1} << m_aTagBit[static_cast<std::size_t>(slot + k)];
        return bits;
    }
    // The least the day of slot b costs u's elements with u there (u
    // stands nowhere): their gaps, hours beyond the day's limits and empty
    // days; subjects cost nothing or more.
    [[nodiscard]] int LastMindestens(int u, int b) const
    {
        const std::size_t tage = m_aTagSlots.size();
        const std::size_t tag = m_aTag[static_cast<std::size_t>(b)];
        const std::uint64_t bits = Stellen(u, b);
        int kosten = 0;
        for (const int e : LektionVon(u).m_aElemente) {
            const std::size_t i = static_cast<std::size_t>(e) * tage + tag;
            kosten += MaskenKosten(static_cast<std::size_t>(e), i, m_aTagMasken[i].belegt | bits);
        }
        return kosten;
    }
    // The same for the days of slots a and b, with u gone from a to b and
    // v, in its way at b, to c on a's day, for the elements of both: what
    // does not depend on c is counted once for the pair (u at a, v at b),
    // only v's elements on a's day again for each c.
    void TauschMindestensAnlegen(int u, int a, int b, int v)
    {
        const std::size_t tage = m_aTagSlots.size();
        const std::size_t tagA = m_aTag[static_cast<std::size_t>(a)];
        const std::size_t tagB = m_aTag[static_cast<std::size_t>(b)];
        const std::uint64_t ua = Stellen(u, a);
        const std::uint64_t ub = Stellen(u, b);
        const std::uint64_t vb = Stellen(v, b);
        const std::vector<int>& eu = LektionVon(u).m_aElemente;
        const std::vector<int>& ev = LektionVon(v).m_aElemente;
        m_nTauschFest = 0;
        m_aTauschTagA.clear();
        const auto element = [&](int e, bool vonU, bool vonV) {
            for (const std::size_t tag : {tagA, tagB}) {
                std::uint64_t weg = 0;
                std::uint64_t dazu = 0;
                if (vonU && tag == tagA) weg |= ua;
                if (vonU && tag == tagB) dazu |= ub;
                if (vonV && tag == tagB) weg |= vb;
                const std::size_t i = static_cast<std::size_t>(e) * tage + tag;
                const std::uint64_t maske = (m_aTagMasken[i].belegt & ~weg) | dazu;
                if (vonV && tag == tagA) {
                    m_aTauschTagA.push_back({static_cast<std::size_t>(e), i, maske});
                } else {
                    m_nTauschFest += MaskenKosten(static_cast<std::size_t>(e), i, maske);
                }
                if (tagB == tagA) break;
            }
        };
        // Which elements of each hour the other has, by two marks.
        const std::uint32_t marke = ElementMarken();
        for (const int e : ev) m_aElementMarke[static_cast<std::size_t>(e)] = marke;
        for (const int e : eu) {
            std::uint32_t& m = m_aElementMarke[static_cast<std::size_t>(e)];
            element(e, true, m == marke);
            m = marke + 1;
        }
        for (const int e : ev) {
            if (m_aElementMarke[static_cast<std::size_t>(e)] == marke) element(e, false, true);
        }
    }
    [[nodiscard]] int TauschMindestens(int v, int c) const
    {
        const std::uint64_t vc = Stellen(v, c);
        int kosten = m_nTauschFest;
        for (const auto& [e, i, maske] : m_aTauschTagA) kosten += MaskenKosten(e, i, maske | vc);
        return kosten;
    }
    // The cost but for its subjects of element e's day (element x day i)
    // with its moving hours at the places `bewegt`.
    [[nodiscard]] int MaskenKosten(std::size_t e, std::size_t i, std::uint64_t bewegt) const
    {
        int luecken = 0;
        int stunden = 0;
        bool offen = false;
        MaskenLast(i, bewegt, luecken, stunden, offen);
        return LastKosten(e, luecken, stunden, offen);
    }
    // The element's day (element x day i) from its bits, with its moving
    // hours at the places `bewegt`: the gaps lie between the first and the
    // last busy place.
    void MaskenLast(std::size_t i, std::uint64_t bewegt, int& luecken, int& stunden, bool& offen) const
    {
        const CTagMasken& masken = m_aTagMasken[i];
        const std::uint64_t belegt = bewegt | masken.fremd;
        stunden = BitAnzahl(belegt);
        luecken = stunden > 0 ? 64 - std::countl_zero(belegt) - std::countr_zero(belegt) - stunden : 0;
        offen = (masken.offen & ~belegt) != 0;
    }
    // The element's cost of a day but for its subjects: its gaps, a class's
    // hours beyond the day's limits, and the day left empty although the
    // element could have an hour there.
    [[nodiscard]] int LastKosten(std::size_t ei, int luecken, int stunden, bool offen) const
    {
        const CElementLast& last = m_aLast[ei];
        int kosten = last.nGewicht * luecken;
        if (stunden > 0) {
            kosten += kVdTagesLast * (std::max(0, stunden - last.nMax) + std::max(0, last.nMin - stunden));
        } else if (last.bLeerTag && offen) {
            kosten += kVdLeerTag;
        }
        return kosten;
    }

    // The class's subjects that may stand several times a day (by the
    // subject or one of the class's lessons of it, or as a block) and those
    // with a block list, as the plan check takes them.
    static std::vector<CFachRegel> FachRegeln(const CKla& kla)
    {
        std::vector<CFachRegel> regeln;
        // Only the subjects the class keeps a count of per day.
        for (const CFachTagZaehler* zaehler : kla.m_apFachTagZaehler) {
            if (zaehler == nullptr) continue;
            const CFa* fa = zaehler->m_pFa;
            const std::uint8_t flags = zaehler->m_nFlags;
            regeln.push_back({fa,
                              {zaehler->m_nDoppelMax, (flags & CFachTagZaehler::kBlockListe) != 0,
                               (fa != nullptr && (fa->m_nCodes1 & CFa::kMehrmalsAmTag) != 0) ||
                                   (flags & (CFachTagZaehler::kMehrmals | CFachTagZaehler::kBloecke)) != 0},
                              zaehler->m_nGeplant});
        }
        for (const CUnt* unt : kla.m_apUnterrichte) {
            if (unt == nullptr || unt->IsGeloescht() || (unt->m_nFlags & CUnt::kIgnoriert) != 0) continue;
            for (const CFa* fa : unt->m_apFa) {
                const auto it = std::find_if(regeln.begin(), regeln.end(), [fa](const CFachRegel& r) { return r.pFa == fa; });
                if (it == regeln.end()) continue;
                it->regel.bAusgenommen |= (unt->m_nFlags2 & CUnt::kMehrmalsAmTag) != 0 || (unt->m_nFlags & CUnt::kBloecke) != 0;
                it->regel.bBlockListe |= !unt->m_aBloecke.empty();
            }
        }
        return regeln;
    }
    // The runs of a class's subject (row `zeile` of the subject rows) on the day.
    [[nodiscard]] CFachTagLauf FachLauf(std::size_t zeile, std::size_t tag) const
    {
        CFachTagLauf lauf;
        if (m_bMasken) {
            // The day's bits by place: a run breaks where the day does.
            std::uint64_t maske = m_aRegelTag[zeile * m_aTagSlots.size() + tag].maske;
            const std::uint64_t bruch = m_aTagBruch[tag];
            while (maske != 0) {
                const int i = std::countr_zero(maske);
                maske &= maske - 1;
                lauf.Stunde(i, ((bruch >> i) & 1U) != 0);
            }
            return lauf;
        }
        const std::size_t anfang = zeile * Breite();
        for (const int s : m_aTagSlots[tag]) {
            if (m_aRegelSlots[anfang + static_cast<std::size_t>(s)] != 0) lauf.Stunde(s, m_abHalbtagAnfang[static_cast<std::size_t>(s)] != 0);
        }
        return lauf;
    }
    // The subjects of the class that stand on the day twice: in two runs,
    // or in a run longer than their lessons ask (a pair where no double
    // period is allowed); the subjects that may stand more often a day do
    // not count. Kept by day as the hours come and go.
    [[nodiscard]] int FachZweimal(int e, std::size_t tag) const
    {
        return m_aTagZahl[static_cast<std::size_t>(e) * m_aTagSlots.size() + tag].zweimal;
    }
    // The hour stands beside another hour of its lesson in its half-day.
    [[nodiscard]] bool NebenEigener(int u) const
    {
        const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
        if (stunde.m_nSlot == 0) return false;
        std::vector<int>& slots = m_aLektionSlots;
        LektionSlots(m_aLektionen[static_cast<std::size_t>(stunde.m_nLektion)], slots);
        const int vor = stunde.m_nSlot - 1;
        const int nach = stunde.m_nSlot + stunde.m_nLaenge;
        const auto da = [&slots](int s) { return std::find(slots.begin(), slots.end(), s) != slots.end(); };
        return (m_abHalbtagAnfang[static_cast<std::size_t>(stunde.m_nSlot)] == 0 && da(vor)) ||
               (nach <= m_nSlots && m_abHalbtagAnfang[static_cast<std::size_t>(nach)] == 0 && da(nach));
    }
    // A subject of the hour's lesson stands in two runs on the day in one of
    // its classes.
    [[nodiscard]] bool EigenesFachGetrennt(int u, std::size_t tag) const
    {
        const std::vector<int>& ids = m_aLektionFaecher[static_cast<std::size_t>(m_aStunden[static_cast<std::size_t>(u)].m_nLektion)];
        for (const int e : LektionVon(u).m_aElemente) {
            const std::vector<std::int16_t>& regelVon = m_aRegelVon[static_cast<std::size_t>(e)];
            if (regelVon.empty()) continue;
            for (const int id : ids) {
                const int r = regelVon[static_cast<std::size_t>(id)];
                if (r >= 0 && (m_aRegelTag[RegelTag(static_cast<std::size_t>(e), static_cast<std::size_t>(r), tag)].flags & 2) != 0) return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::size_t RegelTag(std::size_t e, std::size_t r, std::size_t tag) const
    {
        return (m_aRegelNr[e] + r) * m_aTagSlots.size() + tag;
    }
    // The hours of the classes' counted subjects by slot, from what stays
    // and the hours as they stand, and each class's days counted.
    void FachZahlAnlegen()
    {
        const std::size_t tage = m_aTagSlots.size();
        m_aRegelNr.assign(m_apElemente.size(), 0);
        std::size_t regeln = 0;
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            m_aRegelNr[e] = regeln;
            regeln += m_aFachRegeln[e].size();
        }
        m_aRegelSlots.assign(regeln * Breite(), 0);
        m_aRegelTag.assign(regeln * tage, CRegelTag{});
        m_aZeilenArt.assign(regeln, 0);
        m_aZeilenWoche.assign(regeln, 0);
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            for (std::size_t r = 0; r < m_aFachRegeln[e].size(); ++r) {
                m_aZeilenArt[m_aRegelNr[e] + r] = FachRegelArt(m_aFachRegeln[e][r].regel);
                m_aZeilenWoche[m_aRegelNr[e] + r] = static_cast<std::uint8_t>(std::clamp(m_aFachRegeln[e][r].nWoche, 0, 255));
            }
        }
        m_aTagZahl.assign(m_apElemente.size() * tage, CTagZahl{});
        FachZeilenAnlegen();
        for (const auto& [zelle, ids] : m_aFremdeFachIds) {
            const std::size_t e = zelle / Breite();
            for (const int id : ids) {
                const int r = m_aRegelVon[e][static_cast<std::size_t>(id)];
                if (r >= 0) ++m_aRegelSlots[(m_aRegelNr[e] + static_cast<std::size_t>(r)) * Breite() + zelle % Breite()];
            }
        }
        m_bFachZahl = false;
        for (std::size_t u = 0; u < m_aStunden.size(); ++u) {
            if (m_aStunden[u].m_nSlot != 0) FachSlots(static_cast<int>(u), m_aStunden[u].m_nSlot, 1);
        }
        MaskenAnlegen(regeln);
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            for (std::size_t r = 0; r < m_aFachRegeln[e].size(); ++r) {
                for (std::size_t tag = 0; tag < tage; ++tag) FachTagNeu(e, m_aRegelNr[e] + r, FachRegelArt(m_aFachRegeln[e][r].regel), tag);
            }
        }
        m_bFachZahl = true;
    }
    // Each subject row's hours by day as bits of the slots' places in the
    // day, and by day the places where a run breaks (a new half-day, a slot
    // not following the one before); only where every day has at most 64
    // slots.
    void MaskenAnlegen(std::size_t regeln)
    {
        const std::size_t tage = m_aTagSlots.size();
        m_bMasken = std::all_of(m_aTagSlots.begin(), m_aTagSlots.end(), [](const std::vector<int>& slots) { return slots.size() <= 64; });
        m_aTagBit.assign(static_cast<std::size_t>(m_nSlots) + 1, 0);
        m_aTagBruch.assign(tage, 0);
        if (!m_bMasken) return;
        for (std::size_t tag = 0; tag < tage; ++tag) {
            const std::vector<int>& slots = m_aTagSlots[tag];
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const auto s = static_cast<std::size_t>(slots[i]);
                m_aTagBit[s] = static_cast<std::uint8_t>(i);
                if (i == 0 || slots[i] != slots[i - 1] + 1 || m_abHalbtagAnfang[s] != 0) m_aTagBruch[tag] |= std::uint64_t{1} << i;
            }
        }
        m_aTagMasken.assign(m_apElemente.size() * tage, CTagMasken{});
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            for (std::size_t tag = 0; tag < tage; ++tag) {
                const std::size_t i = e * tage + tag;
                for (const int s : m_aTagSlots[tag]) {
                    const std::size_t zelle = Zelle(static_cast<int>(e), s);
                    const std::uint64_t bit = std::uint64_t{1} << m_aTagBit[static_cast<std::size_t>(s)];
                    if (m_aBelegt[zelle] >= 0) m_aTagMasken[i].belegt |= bit;
                    if (m_aFremd[zelle] == kFremdBelegt) m_aTagMasken[i].fremd |= bit;
                    if (m_aFremd[zelle] == 0) m_aTagMasken[i].offen |= bit;
                }
            }
        }
        for (std::size_t zeile = 0; zeile < regeln; ++zeile) {
            for (std::size_t tag = 0; tag < tage; ++tag) {
                std::uint64_t& maske = m_aRegelTag[zeile * tage + tag].maske;
                std::uint64_t& mehr = m_aRegelTag[zeile * tage + tag].mehr;
                for (const int s : m_aTagSlots[tag]) {
                    // From here on the row holds the hours beyond the first.
                    std::uint8_t& n = m_aRegelSlots[zeile * Breite() + static_cast<std::size_t>(s)];
                    if (n == 0) continue;
                    const std::uint64_t bit = std::uint64_t{1} << m_aTagBit[static_cast<std::size_t>(s)];
                    maske |= bit;
                    if (--n != 0) mehr |= bit;
                }
            }
        }
    }
    // By lesson the rows of its classes' counted subjects, so that an hour
    // coming or going touches them without looking its subjects up.
    void FachZeilenAnlegen()
    {
        m_aFachZeilen.assign(m_aLektionen.size(), {});
        for (std::size_t l = 0; l < m_aLektionen.size(); ++l) {
            const std::vector<int>& ids = m_aLektionFaecher[l];
            if (ids.empty()) continue;
            for (const int e : m_aLektionen[l].m_aElemente) {
                const std::vector<std::int16_t>& regelVon = m_aRegelVon[static_cast<std::size_t>(e)];
                if (regelVon.empty()) continue;
                for (const int id : ids) {
                    const int r = regelVon[static_cast<std::size_t>(id)];
                    if (r < 0) continue;
                    const auto ei = static_cast<std::size_t>(e);
                    const auto ri = static_cast<std::size_t>(r);
                    m_aFachZeilen[l].push_back({static_cast<std::uint32_t>(ei), static_cast<std::uint32_t>(m_aRegelNr[ei] + ri),
                                                FachRegelArt(m_aFachRegeln[ei][ri].regel)});
                }
            }
        }
    }
    // The hour's subjects in its classes' slots grow or shrink.
    void FachSlots(int u, int s, int delta)
    {
        const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
        const std::size_t breite = Breite();
        for (const CFachZeile& z : m_aFachZeilen[static_cast<std::size_t>(stunde.m_nLektion)]) {
            std::uint8_t* n = &m_aRegelSlots[z.zeile * breite + static_cast<std::size_t>(s)];
            for (int k = 0; k < stunde.m_nLaenge; ++k) n[k] = static_cast<std::uint8_t>(n[k] + delta);
        }
    }
    // As FachSlots, and the day of the hour's subjects in its classes
    // counted again.
    void FachZahlAendern(int u, int s, int delta)
    {
        const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
        const std::size_t breite = Breite();
        const std::size_t tage = m_aTagSlots.size();
        const std::size_t tag = m_aTag[static_cast<std::size_t>(s)];
        for (const CFachZeile& z : m_aFachZeilen[static_cast<std::size_t>(stunde.m_nLektion)]) {
            std::uint8_t* n = &m_aRegelSlots[z.zeile * breite + static_cast<std::size_t>(s)];
            if (m_bMasken) {
                // The row's hours beyond the first are looked at only where
                // the place holds more than one.
                CRegelTag& regelTag = m_aRegelTag[z.zeile * tage + tag];
                for (int k = 0; k < stunde.m_nLaenge; ++k) {
                    const std::uint64_t bit = std::uint64_t{1} << m_aTagBit[static_cast<std::size_t>(s + k)];
                    if (delta > 0) {
                        if ((regelTag.maske & bit) == 0) {
                            regelTag.maske |= bit;
                        } else {
                            ++n[k];
                            regelTag.mehr |= bit;
                        }
                    } else if ((regelTag.mehr & bit) != 0) {
                        if (--n[k] == 0) regelTag.mehr &= ~bit;
                    } else {
                        regelTag.maske &= ~bit;
                    }
                }
            } else {
                for (int k = 0; k < stunde.m_nLaenge; ++k) n[k] = static_cast<std::uint8_t>(n[k] + delta);
            }
            FachTagNeu(z.element, z.zeile, z.art, tag);
        }
    }
    // What of a subject's rule counting a day reads.
    static constexpr std::uint8_t kArtAusgenommen = 1;
    static constexpr std::uint8_t kArtBlockListe = 2;
    static constexpr std::uint8_t kArtDoppel = 4;  // a double period allowed
    static std::uint8_t FachRegelArt(const CFachTagRegel& regel)
    {
        return static_cast<std::uint8_t>((regel.bAusgenommen ? kArtAusgenommen : 0) | (regel.bBlockListe ? kArtBlockListe : 0) |
                                         (regel.nDoppelMax > 0 ? kArtDoppel : 0));
    }
    // The class's (e) subject row `zeile` on the day counted again: 1 the
    // subject stands twice (FachTagZweimal), 2 in two runs or more. From the
    // day's bits: a run begins at an hour where the day breaks or the place
    // before is empty, an hour that begins none goes on a run, and one that
    // goes on a run going on ends a run of three.
    void FachTagNeu(std::size_t e, std::size_t zeile, std::uint8_t art, std::size_t tag)
    {
        std::uint8_t neu = 0;
        if (m_bMasken) {
            neu = FachTagFlags(m_aRegelTag[zeile * m_aTagSlots.size() + tag].maske, art, tag);
        } else if ((art & kArtAusgenommen) == 0) {
            const CFachTagLauf lauf = FachLauf(zeile, tag);
            neu = FachTagFlags(lauf.Stunden() >= 2, lauf.Laeufe() >= 2, lauf.Laengster(), art);
        }
        std::uint8_t& alt = m_aRegelTag[zeile * m_aTagSlots.size() + tag].flags;
        const std::size_t i = e * m_aTagSlots.size() + tag;
        m_aTagZahl[i].zweimal += (neu & 1) - (alt & 1);
        m_aTagZahl[i].getrennt += ((neu >> 1) & 1) - ((alt >> 1) & 1);
        alt = neu;
    }
    // The flags of a subject row's day from its hours: two hours and more,
    // two runs and more, and the longest run (counted up to three).
    static std::uint8_t FachTagFlags(bool stunden, bool laeufe, int laengster, std::uint8_t art)
    {
        const bool zweimal = stunden && (laeufe || ((art & kArtBlockListe) == 0 && laengster > ((art & kArtDoppel) != 0 ? 2 : 1)));
        return static_cast<std::uint8_t>((zweimal ? 1 : 0) | (zweimal && laeufe ? 2 : 0));
    }
    // The same from the day's bits by place.
    [[nodiscard]] std::uint8_t FachTagFlags(std::uint64_t maske, std::uint8_t art, std::size_t tag) const
    {
        if ((art & kArtAusgenommen) != 0) return 0;
        const std::uint64_t anfang = maske & (m_aTagBruch[tag] | ~(maske << 1));
        const std::uint64_t weiter = maske & ~anfang;
        const int laengster = maske == 0 ? 0 : weiter == 0 ? 1 : (weiter & (weiter << 1)) == 0 ? 2 : 3;
        return FachTagFlags((maske & (maske - 1)) != 0, (anfang & (anfang - 1)) != 0, laengster, art);
    }
    // A class's limits of hours a day: its own, else a band of two hours
    // round its weekly hours spread evenly over the days.
    static std::pair<int, int> TagesGrenzen(const CKla& kla, int tage)
    {
        if (kla.m_nStdProTagMin != 0 || kla.m_nStdProTagMax != CKlaLe::kKeineGrenze)
            return {kla.m_nStdProTagMin, kla.m_nStdProTagMax};
        if (tage <= 0 || kla.m_nWochenStunden <= 0) return {0, CKlaLe::kKeineGrenze};
        const int mittel = kla.m_nWochenStunden / tage;
        return {std::max(0, mittel - 1), mittel + 1};
    }
    // Dense numbers of the classes' counted subjects, so that counting a
    // day looks a subject up by index: by class the rule of each number (-1:
    // none, or one that may stand several times a day), by lesson and by
    // staying class slot the numbers of their subjects.
    void FachNummern()
    {
        std::unordered_map<const CFa*, int> nummer;
        for (const std::vector<CFachRegel>& regeln : m_aFachRegeln) {
            for (const CFachRegel& regel : regeln) nummer.try_emplace(regel.pFa, static_cast<int>(nummer.size()));
        }
        m_aRegelVon.assign(m_aFachRegeln.size(), {});
        for (std::size_t e = 0; e < m_aFachRegeln.size(); ++e) {
            const std::vector<CFachRegel>& regeln = m_aFachRegeln[e];
            if (regeln.empty()) continue;
            m_aRegelVon[e].assign(nummer.size(), -1);
            for (std::size_t r = 0; r < regeln.size(); ++r) {
                if (!regeln[r].regel.bAusgenommen) m_aRegelVon[e][static_cast<std::size_t>(nummer[regeln[r].pFa])] = static_cast<std::int16_t>(r);
            }
        }
        const auto nummern = [&](const std::vector<const CFa*>& faecher) {
            std::vector<int> ids;
            for (const CFa* fa : faecher) {
                const auto it = nummer.find(fa);
                if (it != nummer.end()) ids.push_back(it->second);
            }
            return ids;
        };
        m_aLektionFaecher.clear();
        for (const CLektion& lektion : m_aLektionen) {
            std::vector<const CFa*> faecher(lektion.m_pUnt->m_apFa.begin(), lektion.m_pUnt->m_apFa.end());
            m_aLektionFaecher.push_back(nummern(faecher));
        }
        m_aFremdeFachIds.clear();
        for (const auto& [zelle, faecher] : m_aFremdeFaecher) m_aFremdeFachIds.emplace(zelle, nummern(faecher));
    }
    // The lesson's double periods and blocks standing split, with the
    // hours of those standing whole moving one by one.
    [[nodiscard]] CVdKosten BloeckeKosten(int l) const
    {
        const CLektion& lektion = m_aLektionen[static_cast<std::size_t>(l)];
        CVdKosten kosten;
        const bool bloecke = !m_bBloecke && !lektion.m_aBloecke.empty();
        if (!bloecke && lektion.m_nPaareMax < 0) return kosten;
        std::vector<int>& slots = m_aLektionSlots;
        LektionSlots(lektion, slots);
        if (lektion.m_nPaareMax >= 0) {
            kosten.nPaare = PaareUeber(slots, lektion.m_nPaareMax);
            kosten.nKosten = kVdPaar * kosten.nPaare;
            // Beyond a maximum above 0 such a pair costs in each of the
            // lesson's classes what a subject twice a day costs there (with
            // no double allowed the class's day counts it already).
            if (lektion.m_nPaareMax > 0)
                kosten.nKosten += kVdZweimal * kosten.nPaare * static_cast<int>(lektion.m_pUnt->m_apKla.size());
        }
        if (!bloecke) return kosten;
        kosten.nGeteilt = GeteilteBloecke(lektion.m_aBloecke, slots, 0);
        kosten.nKosten += kVdGeteilt * kosten.nGeteilt;
        // What a split block lacks of a run costs too, so that moving its
        // periods together step by step pays.
        if (kosten.nGeteilt > 0) kosten.nKosten += kVdFehlend * FehlendeBlockStunden(lektion.m_aBloecke, slots);
        return kosten;
    }
    // The days on which the slots hold a pair (or a longer run) side by
    // side in one half-day, beyond the maximum of double periods.
    [[nodiscard]] int PaareUeber(std::vector<int>& slots, int maximum) const
    {
        std::sort(slots.begin(), slots.end());
        int paare = 0;
        std::size_t letzterTag = 0;
        for (std::size_t i = 1; i < slots.size(); ++i) {
            const auto s = static_cast<std::size_t>(slots[i]);
            const std::size_t tag = m_aTag[s];
            if (slots[i] != slots[i - 1] + 1 || m_aTag[s - 1] != tag || m_abHalbtagAnfang[s] != 0 || tag == letzterTag) continue;
            ++paare;
            letzterTag = tag;
        }
        return std::max(0, paare - maximum);
    }
    // The day's cost for the elements (`stand`: in the state the search
    // tries its moves from).
    [[nodiscard]] CVdKosten ElementeKosten(const std::vector<int>& elemente, std::size_t tag, bool stand = false)
    {
        CVdKosten kosten;
        for (const int e : elemente) kosten += stand ? StandKosten(e, tag) : ElementKosten(e, tag);
        return kosten;
    }
    // The elements of hours u and v, each once: u's, then those of v's
    // that u's lesson has not.
    const std::vector<int>& TauschElemente(int u, int v)
    {
        const std::vector<int>& eu = LektionVon(u).m_aElemente;
        const std::uint32_t marke = ElementMarken();
        for (const int e : eu) m_aElementMarke[static_cast<std::size_t>(e)] = marke;
        m_aTauschElemente = eu;
        for (const int e : LektionVon(v).m_aElemente) {
            if (m_aElementMarke[static_cast<std::size_t>(e)] != marke) m_aTauschElemente.push_back(e);
        }
        return m_aTauschElemente;
    }
    // The cost of the days of slots a and b for the elements and lessons of
    // hours u and v (v < 0: none; with v, `elemente` are both hours'), in
    // the state the search tries its moves from.
    [[nodiscard]] CVdKosten Kosten(int u, int v, int a, int b, const std::vector<int>& elemente)
    {
        const std::size_t tagA = m_aTag[static_cast<std::size_t>(a)];
        const std::size_t tagB = m_aTag[static_cast<std::size_t>(b)];
        CVdKosten kosten = StandBloecke(m_aStunden[static_cast<std::size_t>(u)].m_nLektion);
        if (v >= 0) kosten += StandBloecke(m_aStunden[static_cast<std::size_t>(v)].m_nLektion);
        kosten += ElementeKosten(elemente, tagA, true);
        if (tagB != tagA) kosten += ElementeKosten(elemente, tagB, true);
        return kosten;
    }

    // An hour other than x and y stands in x's way at slot s.
    [[nodiscard]] bool AndereImWeg(int x, int s, int y) const
    {
        for (int k = 0; k < Laenge(x); ++k) {
            for (const int e : LektionVon(x).m_aElemente) {
                const int z = m_aBelegt[Zelle(e, s + k)];
                if (z >= 0 && z != x && z != y) return true;
            }
        }
        return false;
    }
    // The best move of hour u to a free slot, or past the one equally long
    // hour in its way, which goes to u's slot or to another slot of that
    // day; done when it lowers the cost, or, with `seitwaerts`, when it keeps
    // the cost, the classes' gaps and subjects twice and changes the plan
    // (one such move drawn at random).
    int BesterZug(int u, std::vector<int>& weg, bool seitwaerts)
    {
        const int a = m_aStunden[static_cast<std::size_t>(u)].m_nSlot;
        if (a == 0) return kVdKeinZug;
        // An hour that found no move finds none while its elements' days
        // stay as they were (a swap's partner may have moved meanwhile,
        // which seldom opens one). Moves that keep the cost are drawn at
        // random, so those rounds rate every hour. Trial moves leave the
        // count as it is.
        std::uint64_t& ohneZug = m_aOhneZug[static_cast<std::size_t>(u)];
        const std::uint64_t stand = ElementeStand(u);
        if (!seitwaerts && ohneZug == stand) return kVdKeinZug;
        const int laenge = Laenge(u);
        const int lu = m_aStunden[static_cast<std::size_t>(u)].m_nLektion;
        const std::vector<int>& eu = LektionVon(u).m_aElemente;
        const std::size_t tagA = m_aTag[static_cast<std::size_t>(a)];
        int besterGewinn = seitwaerts ? -1 : 0;
        int besterSlot = 0;
        int besterPartner = -1;
        int besterPartnerSlot = 0;
        int besterZweimal = 0;
        int besterFolge = 0;
        int gleiche = 0;  // the moves of no gain seen so far
        const auto waehlen = [&](int b, int v, int c, const CVdKosten& vorher, const CVdKosten& nachher, int folge) {
            const int gewinn = vorher.nKosten - nachher.nKosten;
            const int zweimal = nachher.nZweimal - vorher.nZweimal;
            // The plan's subjects twice a day stay at most as many as the
            // compaction found, and no block comes apart.
            if (m_nZweimal + zweimal > m_nZweimalGrenze || nachher.nGeteilt > vorher.nGeteilt ||
                (m_bPaareHalten && nachher.nPaare > vorher.nPaare))
                return;
            if (m_bFolge) {
                // Parting neighbouring days raises nothing else; the move
                // that lowers the cost most, then their cost most, is taken.
                if (gewinn < 0 || zweimal > 0 || nachher.nKlassenLuecken > vorher.nKlassenLuecken ||
                    nachher.nPaare > vorher.nPaare || (gewinn == 0 && folge <= 0) || gewinn < besterGewinn ||
                    (gewinn == besterGewinn && folge <= besterFolge))
                    return;
                besterFolge = folge;
            } else if (gewinn > 0) {
                if (gewinn <= besterGewinn) return;
            } else if (gewinn == 0) {
                // Of the moves that keep the cost and the classes' gaps and
                // subjects twice, each is taken with the same chance.
                if (!seitwaerts || besterGewinn > 0 || zweimal > 0 || nachher.nKlassenLuecken > vorher.nKlassenLuecken ||
                    std::uniform_int_distribution<int>(0, gleiche++)(m_Zufall) != 0) {
                    return;
                }
            } else {
                return;
            }
            besterGewinn = gewinn;
            besterSlot = b;
            besterPartner = v;
            besterPartnerSlot = c;
            besterZweimal = zweimal;
        };
        // The cost of u's elements by day with u where it stands.
        std::vector<CVdKosten>& vorherTag = m_aVorherTag;
        std::vector<std::uint8_t>& vorherDa = m_abVorherDa;
        vorherTag.assign(m_aTagSlots.size(), CVdKosten{});
        vorherDa.assign(m_aTagSlots.size(), 0);
        const auto vorherAm = [&](std::size_t tag) -> const CVdKosten& {
            if (vorherDa[tag] == 0) {
                // u stands at a again for the count.
                Setzen(u, a);
                vorherTag[tag] = ElementeKosten(eu, tag, true);
                Entfernen(u);
                vorherDa[tag] = 1;
            }
            return vorherTag[tag];
        };
        const CVdKosten blockVorher = StandBloecke(lu);
        // A move that cannot gain enough to be chosen (nor keep the cost
        // where such moves are drawn, or where it may part neighbouring
        // days) is not made.
        const auto zuWenig = [&](int hoechstens) {
            if (m_bFolge) return hoechstens < 0 || hoechstens < besterGewinn;
            return hoechstens < 0 || (hoechstens <= besterGewinn && (besterGewinn > 0 || !seitwaerts));
        };
        const std::array<int, 1> nurU{lu};
        const int folgeVorher = m_bFolge ? LektionenFolge(nurU) : 0;
        // The free slots; u leaves a once, and the cost of a's day without u
        // holds for every slot of another day.
        std::vector<std::pair<int, int>>& mitPartner = m_aMitPartner;
        mitPartner.clear();
        vorherTag[tagA] = ElementeKosten(eu, tagA, true);
        vorherDa[tagA] = 1;
        Entfernen(u);
        const CVdKosten ohneA = ElementeKosten(eu, tagA);
        for (int b = 1; b <= m_nSlots; ++b) {
            if (b == a || !Erlaubt(u, b)) continue;
            Hindernisse(u, b, weg);
            if (!weg.empty()) {
                // Only one hour in the way can swap; it stays where it is
                // until the swaps are tried.
                if (weg.size() == 1) mitPartner.emplace_back(b, weg.front());
                continue;
            }
            const std::size_t tagB = m_aTag[static_cast<std::size_t>(b)];
            CVdKosten vorher = blockVorher;
            vorher += vorherTag[tagA];
            if (tagB != tagA) vorher += vorherAm(tagB);
            if (m_bMasken) {
                // A move that cannot gain enough to be chosen (nor keep the
                // cost where such moves are drawn) is not made.
                const int hoechstens = vorher.nKosten - LastMindestens(u, b) - (tagB != tagA ? ohneA.nKosten : 0);
                if (zuWenig(hoechstens)) continue;
            }
            Setzen(u, b);
            CVdKosten nachher = BloeckeKosten(lu);
            if (tagB == tagA) {
                nachher += ElementeKosten(eu, tagA);
            } else {
                nachher += ohneA;
                nachher += ElementeKosten(eu, tagB);
            }
            const int folge = m_bFolge ? folgeVorher - LektionenFolge(nurU) : 0;
            Entfernen(u);
            waehlen(b, -1, 0, vorher, nachher, folge);
        }
        Setzen(u, a);
        // Past the one equally long hour in the way, which goes to a's day;
        // b's day after the swap is the same wherever on a's day it goes.
        for (const auto& [b, v] : mitPartner) {
            const CStunde& partner = m_aStunden[static_cast<std::size_t>(v)];
            if (partner.m_nSlot != b || partner.m_nLaenge != laenge || partner.m_nLektion == lu) continue;
            // The slots of a's day v may go to where no hour that stays
            // stands in its way: only those swaps are rated.
            std::vector<int>& ziele = m_aTauschZiele;
            ziele.clear();
            for (const int c : m_aTagSlots[tagA]) {
                if (c != b && Erlaubt(v, c) && !AndereImWeg(v, c, u)) ziele.push_back(c);
            }
            if (ziele.empty()) continue;
            const std::vector<int>& euv = TauschElemente(u, v);
            const std::size_t tagB = m_aTag[static_cast<std::size_t>(b)];
            const CVdKosten vorher = Kosten(u, v, a, b, euv);
            std::optional<CVdKosten> nachB;
            bool mindestens = false;
            std::optional<int> unberuehrt;  // what the subjects but those of u's and v's lessons cost on the two days
            const std::array<int, 2> beide{lu, partner.m_nLektion};
            const int folgeBeide = m_bFolge ? LektionenFolge(beide) : 0;
            for (const int c : ziele) {
                if (m_bMasken) {
                    if (!mindestens) {
                        TauschMindestensAnlegen(u, a, b, v);
                        mindestens = true;
                        // What does not depend on v's slot may leave no gain
                        // at any.
                        if (zuWenig(vorher.nKosten - m_nTauschFest)) break;
                    }
                    // The days' bits, then with the subjects of the other
                    // lessons as they stand, then with those of u's and v's
                    // lessons as they would.
                    const int hoechstens = vorher.nKosten - TauschMindestens(v, c);
                    if (zuWenig(hoechstens)) continue;
                    if (!unberuehrt) {
                        m_aTauschLektionen = {lu, partner.m_nLektion};
                        const std::array<std::size_t, 3> tage{tagA, tagB, 0};
                        unberuehrt = UnberuehrteFaecher(euv, m_aTauschLektionen, tage, 2);
                    }
                    if (zuWenig(hoechstens - *unberuehrt) || zuWenig(hoechstens - TauschFaecher(u, a, b, v, c))) continue;
                }
                if (!Ziehen(u, a, b, v, b, c, weg)) continue;
                CVdKosten nachher = BloeckeKosten(lu);
                nachher += BloeckeKosten(partner.m_nLektion);
                nachher += ElementeKosten(euv, tagA);
                if (tagB != tagA) {
                    if (!nachB) nachB = ElementeKosten(euv, tagB);
                    nachher += *nachB;
                }
                const int folge = m_bFolge ? folgeBeide - LektionenFolge(beide) : 0;
                Ziehen(u, b, a, v, c, b, weg);
                waehlen(b, v, c, vorher, nachher, folge);
            }
        }
        if (besterSlot == 0) {
            if (!seitwaerts) ohneZug = stand;
            return kVdKeinZug;
        }
        WegVergessen();
        Ziehen(u, a, besterSlot, besterPartner, besterSlot, besterPartnerSlot, weg);
        // Only the days the move changed, for the elements it moved.
        const std::array<std::size_t, 2> tage{tagA, m_aTag[static_cast<std::size_t>(besterSlot)]};
        StandVergessen(eu, tage);
        BloeckeVergessen(lu);
        if (besterPartner >= 0) {
            StandVergessen(LektionVon(besterPartner).m_aElemente, tage);
            BloeckeVergessen(m_aStunden[static_cast<std::size_t>(besterPartner)].m_nLektion);
        }
        m_nZweimal += besterZweimal;
        return besterGewinn > 0 || m_bFolge ? kVdGewinn : kVdSeitwaerts;
    }
    // In a full timetable an hour rarely finds a slot that another hour
    // leaves: it swaps slots with the hours in its way, those with the
    // hours in theirs, and so on (a chain of hours of two runs of slots as
    // long as the hour, each hour shifted from the one run to the other and
    // free there once the chain has moved). Where no such chain pays, the
    // hours go round three runs: those of the hour's run to the second,
    // those in their way to the third, those in theirs (if any) to the
    // hour's run; lessons that each hold a whole grade's classes, whose
    // teachers are blocked at some slots, often swap only so. Tried for the hours of lessons
    // whose blocks stand split, the hours whose subject stands in two
    // runs on their day in one of their classes, and (once) the hours of a
    // pair beyond their lesson's maximum of double periods (where the lesson
    // allows no double period, only once a round gained nothing: the
    // pair costs in its classes' days already, and a chain taken first
    // can hold lessons of whole grades with their subject twice on a day
    // that the moves would have parted), and, after each round that gained
    // nothing, chains of two runs into a gap for the hours of teachers
    // with a gap in the week (where the hour's classes are busy at the gap,
    // only the hours in their way going the other way close it); taken
    // where it lowers the cost; true when one was.
    bool TauschKetten(const std::vector<int>& reihe, bool nachRundeOhneGewinn)
    {
        bool besser = false;
        for (const int u : reihe) {
            if (m_Opt.Gestoppt()) break;
            const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
            if (stunde.m_nSlot == 0) continue;
            const std::size_t tag = m_aTag[static_cast<std::size_t>(stunde.m_nSlot)];
            const CVdKosten& bloecke = StandBloecke(stunde.m_nLektion);
            if (bloecke.nGeteilt == 0 && !EigenesFachGetrennt(u, tag)) {
                // A pair beyond the maximum alone: the hour tries its
                // chains once in a compaction, and not in the plan
                // completed beside the run, which is wanted soon.
                const auto i = static_cast<std::size_t>(u);
                if (bloecke.nPaare == 0 || m_Opt.m_bNurVervollstaendigen || m_abPaarKette[i] != 0 ||
                    (!nachRundeOhneGewinn && LektionVon(u).m_nPaareMax == 0) || !NebenEigener(u)) {
                    // An hour of a teacher with a gap in the week tries
                    // chains of two runs into the gap after each round that
                    // gained nothing (one that found none, not again while
                    // its elements' days stay as they were).
                    const std::uint64_t stand = ElementeStand(u);
                    if (nachRundeOhneGewinn && !m_Opt.m_bNurVervollstaendigen && m_aOhneLehrerKette[i] != stand && LehrerMitLuecke(u)) {
                        if (LehrerKette(u, 2) || (m_bLehrerDreier && LehrerKette(u, 3))) {
                            besser = true;
                        } else {
                            m_aOhneLehrerKette[i] = stand;
                        }
                    }
                    continue;
                }
                m_abPaarKette[i] = 1;
            }
            if (BesteTauschKette(u, 2) || BesteTauschKette(u, 3)) besser = true;
        }
        return besser;
    }
    // After a round without gain and at the end of a compaction the hours
    // of a lesson's pair beyond its maximum of double periods try the swap
    // chains of two and three runs again, now taking the cheapest that
    // parts a pair even where the days then cost up to kVdPaarNachlass
    // more: the chains of a group of parallel lessons (of classes whose
    // other lessons hold them all) lead through whole grades and seldom pay
    // in gaps, but a planner reads the pair first. An hour that found none
    // tries again once the days of its elements or of those of the hours of
    // its elements changed. No such chain raises the
    // classes' gaps or the plan's subjects twice a day, nor splits a block.
    bool PaareTeilen(const std::vector<int>& reihe)
    {
        bool besser = false;
        for (const int u : reihe) {
            if (m_Opt.Gestoppt()) break;
            const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
            if (stunde.m_nSlot == 0 || StandBloecke(stunde.m_nLektion).nPaare == 0 || !NebenEigener(u)) continue;
            std::uint64_t& ohne = m_aOhnePaarKette[static_cast<std::size_t>(u)];
            const std::uint64_t stand = NachbarStand(u);
            if (ohne == stand) continue;
            if (BesteTauschKette(u, 2, kVdPaarNachlass) || BesteTauschKette(u, 3, kVdPaarNachlass)) {
                besser = true;
            } else {
                ohne = stand;
            }
        }
        return besser;
    }
    // The element's gaps on the day.
    [[nodiscard]] int TagLuecken(std::size_t e, std::size_t tag) const
    {
        const std::size_t i = e * m_aTagSlots.size() + tag;
        int luecken = 0;
        int stunden = 0;
        bool offen = false;
        MaskenLast(i, m_aTagMasken[i].belegt, luecken, stunden, offen);
        return luecken;
    }
    // The teachers' gaps of the week.
    [[nodiscard]] int LehrerLuecken() const
    {
        int summe = 0;
        for (std::size_t e = 0; e < m_apElemente.size(); ++e) {
            if (m_apElemente[e]->m_cArt != 'L') continue;
            for (std::size_t tag = 0; tag < m_aTagSlots.size(); ++tag) summe += TagLuecken(e, tag);
        }
        return summe;
    }
    // Chains of `anzahl` runs (2 or 3) for an hour of a teacher with a gap:
    // an hour standing first or last in a day of its teacher with a gap
    // tries every run, any other hour only runs that reach into one of its
    // teachers' gaps (so that the gap fills; a chain that moves the hour
    // elsewhere leaves the gap as it is); true when one was taken.
    bool LehrerKette(int u, int anzahl)
    {
        const CStunde& stunde = m_aStunden[static_cast<std::size_t>(u)];
        const std::size_t tage = m_aTagSlots.size();
        const std::size_t eigenerTag = m_aTag[static_cast<std::size_t>(stunde.m_nSlot)];
        const std::uint64_t eigene = ((std::uint64_t{1} << stunde.m_nLaenge) - 1) << m_aTagBit[static_cast<std::size_t>(stunde.m_nSlot)];
        std::vector<std::uint8_t>& ziele = m_abZweiterLauf;
        ziele.assign(static_cast<std::size_t>(m_nSlots) + 1, 0);
        bool ziel = false;
        for (const int e : LektionVon(u).m_aElemente) {
            if (m_apElemente[static_cast<std::size_t>(e)]->m_cArt != 'L') continue;
            for (std::size_t tag = 0; tag < tage; ++tag) {
                const CTagMasken& masken = m_aTagMasken[static_cast<std::size_t>(e) * tage + tag];
                const std::uint64_t belegt = masken.belegt | masken.fremd;
                if (belegt == 0) continue;
                const int erstes = std::countr_zero(belegt);
                const int letztes = 63 - std::countl_zero(belegt);
                const std::uint64_t spanne = (~std::uint64_t{0} >> (63 - letztes)) & (~std::uint64_t{0} << erstes);
                const std::uint64_t luecken = spanne & ~belegt;
                if (luecken == 0) continue;
                if (tag == eigenerTag && (eigene & ((std::uint64_t{1} << erstes) | (std::uint64_t{1} << letztes))) != 0)
                    return BesteTauschKette(u, anzahl);
                for (const int slot : m_aTagSlots[tag]) {
                    if ((luecken >> m_aTagBit[static_cast<std::size_t>(slot)] & 1U) == 0) continue;
                    for (int k = 0; k < stunde.m_nLaenge && slot - k >= 1; ++k) ziele[static_cast<std::size_t>(slot - k)] = 1;
                    ziel = true;
                }
            }
        }
        return ziel && BesteTauschKette(u, anzahl, -1, &ziele);
    }
    // One of the hour's teachers has a gap on a day of the week.
    [[nodiscard]] bool LehrerMitLuecke(int u) const
    {
        if (!m_bMasken) return false;
        for (const int e : LektionVon(u).m_aElemente) {
            if (m_apElemente[static_cast<std::size_t>(e)]->m_cArt != 'L') continue;
            for (std::size_t tag = 0; tag < m_aTagSlots.size(); ++tag) {
                if (TagLuecken(static_cast<std::size_t>(e), tag) > 0) return true;
            }
        }
        return false;
    }
    // The runs of a chain: the first slot of each, one after the other
    // round the cycle, and their common length.
    struct CKettenLaeufe {
        std::array<int, 3> anfang{};
        int anzahl = 2;
        int laenge = 1;
        [[nodiscard]] int Versatz(std::size_t i) const
        {
            return anfang[(i + 1) % static_cast<std::size_t>(anzahl)] - anfang[i];
        }
    };
    // The runs grow, each by as much at its start and at its end, so that
    // run j holds the slots from `von` to before `bis`: false when a run
    // would then leave its day or reach another.
    [[nodiscard]] bool LaeufeWachsen(CKettenLaeufe& laeufe, std::size_t j, int von, int bis) const
    {
        const int vorn = std::max(0, laeufe.anfang[j] - von);
        const int hinten = std::max(0, bis - laeufe.anfang[j] - laeufe.laenge);
        for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) laeufe.anfang[i] -= vorn;
        laeufe.laenge += vorn + hinten;
        for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) {
            if (!LaufFrei(laeufe, i)) return false;
        }
        return true;
    }
    // The hours that change slots when hour u goes from its run to the
    // next and everything in the way of an hour shifts on from its run to
    // the next, round the cycle (by run: the hours leaving it); false when
    // one of them may not (a slot not free of what does not move) or the
    // chain grows too long. An hour in the way that reaches out of its run
    // (a double period in the way of a single hour) makes the runs grow to
    // hold it, as long as they stay on their days and apart. With `imWeg`
    // the hours in u's way in the second run are known (ErstesGlied holds),
    // so the chain goes on from them.
    bool TauschKette(int u, CKettenLaeufe& laeufe, std::array<std::vector<int>, 3>& listen,
                     const std::vector<int>* imWeg = nullptr) const
    {
        const auto anzahl = static_cast<std::size_t>(laeufe.anzahl);
        // An hour in the chain stands wholly in its run, and the runs lie
        // apart: an hour met again is in the list of the run it is met in.
        m_aInKette.resize(m_aStunden.size(), 0);
        if (++m_nInKette == 0) {
            std::fill(m_aInKette.begin(), m_aInKette.end(), 0);
            m_nInKette = 1;
        }
        for (std::vector<int>& liste : listen) liste.clear();
        listen[0].push_back(u);
        m_aInKette[static_cast<std::size_t>(u)] = m_nInKette;
        std::array<std::size_t, 3> weiter{};
        std::size_t stunden = 1;
        std::size_t ab = 0;  // the run the first pass begins with
        if (imWeg != nullptr) {
            listen[1] = *imWeg;
            for (const int y : *imWeg) m_aInKette[static_cast<std::size_t>(y)] = m_nInKette;
            stunden += imWeg->size();
            if (stunden > m_nKettenStunden) return false;
            weiter[0] = 1;
            ab = 1;
        }
        // Hour y, in the way in run j, shifts on with its run.
        const auto dazu = [&](int y, std::size_t j) {
            std::uint32_t& marke = m_aInKette[static_cast<std::size_t>(y)];
            if (marke == m_nInKette) return true;
            const CStunde& stunde = m_aStunden[static_cast<std::size_t>(y)];
            const int anfang = laeufe.anfang[j];
            if ((stunde.m_nSlot < anfang || stunde.m_nSlot + stunde.m_nLaenge > anfang + laeufe.laenge) &&
                !LaeufeWachsen(laeufe, j, stunde.m_nSlot, stunde.m_nSlot + stunde.m_nLaenge))
                return false;
            listen[j].push_back(y);
            marke = m_nInKette;
            return ++stunden <= m_nKettenStunden;
        };
        for (bool mehr = true; mehr; ab = 0) {
            mehr = false;
            for (std::size_t i = ab; i < anzahl; ++i) {
                const std::size_t j = (i + 1) % anzahl;
                for (; weiter[i] < listen[i].size(); ++weiter[i]) {
                    mehr = true;
                    const int x = listen[i][weiter[i]];
                    const int ziel = m_aStunden[static_cast<std::size_t>(x)].m_nSlot + laeufe.Versatz(i);
                    const std::vector<int>& elemente = LektionVon(x).m_aElemente;
                    if (static_cast<std::size_t>(Laenge(x)) * elemente.size() > kWegGemerkt) {
                        const std::uint32_t weg = WegBei(x, ziel);
                        if (weg == kKeinWeg) return false;
                        for (std::size_t w = weg; m_aWegListen[w] >= 0; ++w) {
                            if (!dazu(m_aWegListen[w], j)) return false;
                        }
                        continue;
                    }
                    if (!Erlaubt(x, ziel)) return false;
                    int zuletzt = -1;
                    for (int k = 0; k < Laenge(x); ++k) {
                        for (const int e : elemente) {
                            const int y = m_aBelegt[Zelle(e, ziel + k)];
                            if (y < 0 || y == zuletzt) continue;
                            if (!dazu(y, j)) return false;
                            zuletzt = y;
                        }
                    }
                }
            }
        }
        return true;
    }
    // The hours in hour x's way at slot `ziel` (where x may stand there:
    // else kKeinWeg), in the state the chains are searched from, as the
    // index of the first in m_aWegListen, which ends them with -1; an hour
    // met at several of x's elements one after the other is named once.
    // Kept until the state changes (WegVergessen): one hour of a lesson of
    // many classes meets the same few hours at all of them (an hour that
    // reads no more than kWegGemerkt cells reads them afresh).
    static constexpr std::uint32_t kKeinWeg = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t kWegGemerkt = 4;  // cells an hour must read for its hours in the way to be kept
    std::uint32_t WegBei(int x, int ziel) const
    {
        const auto stunde = static_cast<std::size_t>(x);
        const std::size_t woerter = WegWoerter();
        if (m_aWegStand[stunde] != m_nWegMarke) {
            m_aWegStand[stunde] = m_nWegMarke;
            std::fill_n(m_aWegDa.begin() + static_cast<std::ptrdiff_t>(2 * stunde * woerter), 2 * woerter, 0);
        }
        const std::size_t wort = 2 * stunde * woerter + static_cast<std::size_t>(ziel) / 64;
        std::uint64_t& da = m_aWegDa[wort];
        std::uint64_t& nein = m_aWegDa[wort + woerter];
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(ziel) % 64);
        if ((nein & bit) != 0) return kKeinWeg;
        std::uint32_t& anfang = m_aWegAnfang[stunde * Breite() + static_cast<std::size_t>(ziel)];
        if ((da & bit) == 0) {
            da |= bit;
            if (!Erlaubt(x, ziel)) {
                nein |= bit;
                return kKeinWeg;
            }
            anfang = static_cast<std::uint32_t>(m_aWegListen.size());
            int zuletzt = -1;
            for (int k = 0; k < Laenge(x); ++k) {
                for (const int e : LektionVon(x).m_aElemente) {
                    const int y = m_aBelegt[Zelle(e, ziel + k)];
                    if (y < 0 || y == zuletzt) continue;
                    m_aWegListen.push_back(y);
                    zuletzt = y;
                }
            }
            m_aWegListen.push_back(-1);
        }
        return anfang;
    }
    [[nodiscard]] std::size_t WegWoerter() const { return (Breite() + 63) / 64; }
    void WegVergessen()
    {
        m_aWegAnfang.resize(m_aStunden.size() * Breite());
        m_aWegDa.resize(2 * m_aStunden.size() * WegWoerter());
        m_aWegStand.resize(m_aStunden.size(), 0);
        m_aWegListen.clear();
        if (++m_nWegMarke == 0) {
            std::fill(m_aWegStand.begin(), m_aWegStand.end(), 0);
            m_nWegMarke = 1;
        }
    }
    // Run i lies on one day and apart from the runs before it.
    [[nodiscard]] bool LaufFrei(const CKettenLaeufe& laeufe, std::size_t i) const
    {
        const int von = laeufe.anfang[i];
        if (von < 1 || von + laeufe.laenge - 1 > m_nSlots ||
            m_aTag[static_cast<std::size_t>(von)] != m_aTag[static_cast<std::size_t>(von + laeufe.laenge - 1)])
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (std::abs(von - laeufe.anfang[j]) < laeufe.laenge) return false;
        }
        return true;
    }
    // Hour u may go to the second run, and the hours in its way there
    // stand wholly in that run (the first two runs grow to hold them).
    [[nodiscard]] bool ErstesGlied(int u, CKettenLaeufe& laeufe) const
    {
        const int ziel = m_aStunden[static_cast<std::size_t>(u)].m_nSlot + laeufe.Versatz(0);
        if (!Erlaubt(u, ziel)) return false;
        for (int k = 0; k < Laenge(u); ++k) {
            for (const int e : LektionVon(u).m_aElemente) {
                const int y = m_aBelegt[Zelle(e, ziel + k)];
                if (y < 0) continue;
                const CStunde& stunde = m_aStunden[static_cast<std::size_t>(y)];
                if ((stunde.m_nSlot < laeufe.anfang[1] || stunde.m_nSlot + stunde.m_nLaenge > laeufe.anfang[1] + laeufe.laenge) &&
                    !LaeufeWachsen(laeufe, 1, stunde.m_nSlot, stunde.m_nSlot + stunde.m_nLaenge))
                    return false;
            }
        }
        return true;
    }
    // The cost of the runs' days for the elements and lessons of the hours
    // (`stand`: in the state the search tries its moves from).
    [[nodiscard]] CVdKosten KettenKosten(const std::vector<int>& elemente, const std::vector<int>& lektionen,
                                         const CKettenLaeufe& laeufe, bool stand)
    {
        CVdKosten kosten;
        for (const int l : lektionen) kosten += stand ? StandBloecke(l) : BloeckeKosten(l);
        std::array<std::size_t, 3> tage{};
        std::size_t anzahl = 0;
        for (int i = 0; i < laeufe.anzahl; ++i) {
            const std::size_t tag = m_aTag[static_cast<std::size_t>(laeufe.anfang[static_cast<std::size_t>(i)])];
            if (std::find(tage.begin(), tage.begin() + static_cast<std::ptrdiff_t>(anzahl), tag) ==
                tage.begin() + static_cast<std::ptrdiff_t>(anzahl))
                tage[anzahl++] = tag;
        }
        for (const int e : elemente) {
            for (std::size_t t = 0; t < anzahl; ++t) kosten += stand ? StandKosten(e, tage[t]) : ElementKosten(e, tage[t]);
        }
        return kosten;
    }
    // The least the runs' days cost the chain's elements once its hours
    // have shifted (`hin`): their gaps, hours beyond the day's limits and
    // empty days, from the days' bits as they would stand; subjects and
    // blocks cost nothing or more. Counting stops once it reaches `grenze`.
    [[nodiscard]] int KettenKostenMindestens(const std::array<std::vector<int>, 3>& listen, const CKettenLaeufe& laeufe,
                                             const std::vector<int>& elemente, int grenze)
    {
        const std::size_t tage = m_aTagSlots.size();
        // The runs' days, each once.
        std::array<std::size_t, 3> laufTage{};
        std::size_t anzahlTage = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) {
            const std::size_t tag = m_aTag[static_cast<std::size_t>(laeufe.anfang[i])];
            if (std::find(laufTage.begin(), laufTage.begin() + static_cast<std::ptrdiff_t>(anzahlTage), tag) ==
                laufTage.begin() + static_cast<std::ptrdiff_t>(anzahlTage))
                laufTage[anzahlTage++] = tag;
        }
        // The element days the hours change, each taken from the day as it
        // stands when first met (by mark); the others keep their places.
        std::vector<CKettenMaske>& masken = m_aKettenMasken;
        masken.resize(m_apElemente.size() * tage);
        if (++m_nKettenMarke == 0) {
            std::fill(masken.begin(), masken.end(), CKettenMaske{});
            m_nKettenMarke = 1;
        }
        // The hours' places: all leave, then all arrive.
        for (int hin = 0; hin < 2; ++hin) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) {
                for (const int x : listen[i]) {
                    const int slot = m_aStunden[static_cast<std::size_t>(x)].m_nSlot + (hin != 0 ? laeufe.Versatz(i) : 0);
                    const std::uint64_t bits = Stellen(x, slot);
                    const std::size_t tag = m_aTag[static_cast<std::size_t>(slot)];
                    for (const int e : LektionVon(x).m_aElemente) {
                        const std::size_t zelle = static_cast<std::size_t>(e) * tage + tag;
                        CKettenMaske& maske = masken[zelle];
                        if (maske.marke != m_nKettenMarke) {
                            maske.marke = m_nKettenMarke;
                            maske.belegt = m_aTagMasken[zelle].belegt;
                        }
                        maske.belegt = hin != 0 ? maske.belegt | bits : maske.belegt & ~bits;
                    }
                }
            }
        }
        int kosten = 0;
        for (const int e : elemente) {
            for (std::size_t t = 0; t < anzahlTage; ++t) {
                const std::size_t i = static_cast<std::size_t>(e) * tage + laufTage[t];
                kosten += MaskenKosten(static_cast<std::size_t>(e), i,
                                       masken[i].marke == m_nKettenMarke ? masken[i].belegt : m_aTagMasken[i].belegt);
            }
            if (kosten >= grenze) break;
        }
        return kosten;
    }
    // What the subjects of the classes among the elements cost on the days
    // (the first `anzahl`, each counted once) but for the subjects of the
    // lessons (whose hours are the only ones that move): the classes'
    // counts of the day less the counts of the lessons' subject rows.
    [[nodiscard]] int UnberuehrteFaecher(const std::vector<int>& elemente, const std::vector<int>& lektionen,
                                         const std::array<std::size_t, 3>& tage, int anzahl)
    {
        const auto ende = tage.begin() + anzahl;
        // Each row once.
        if (++m_nZeilenMarke == 0) {
            std::fill(m_aZeilenMarke.begin(), m_aZeilenMarke.end(), 0);
            m_nZeilenMarke = 1;
        }
        m_aZeilenMarke.resize(m_aRegelTag.size() / std::max<std::size_t>(1, m_aTagSlots.size()), 0);
        int zweimal = 0;
        int getrennt = 0;
        for (const int l : lektionen) {
            for (const CFachZeile& z : m_aFachZeilen[static_cast<std::size_t>(l)]) {
                if (m_aZeilenMarke[z.zeile] == m_nZeilenMarke) continue;
                m_aZeilenMarke[z.zeile] = m_nZeilenMarke;
                for (auto t = tage.begin(); t != ende; ++t) {
                    if (std::find(tage.begin(), t, *t) != t) continue;
                    const std::uint8_t flags = m_aRegelTag[static_cast<std::size_t>(z.zeile) * m_aTagSlots.size() + *t].flags;
                    zweimal -= flags & 1;
                    getrennt -= (flags >> 1) & 1;
                }
            }
        }
        for (const int e : elemente) {
            for (auto t = tage.begin(); t != ende; ++t) {
                if (std::find(tage.begin(), t, *t) != t) continue;
                const CTagZahl& zahl = m_aTagZahl[static_cast<std::size_t>(e) * m_aTagSlots.size() + *t];
                zweimal += zahl.zweimal;
                getrennt += zahl.getrennt;
            }
        }
        return kVdZweimal * zweimal + kVdGetrennt * getrennt;
    }
    // What the subjects of the classes among the chain's elements cost on
    // the runs' days once its hours have shifted: their counts now, and
    // for each subject row of the chain's lessons on a day whose hours
    // change, the row's flags as they would stand less those it has.
    [[nodiscard]] int KettenFaecher(const std::array<std::vector<int>, 3>& listen, const CKettenLaeufe& laeufe,
                                    const std::vector<int>& elemente, const std::array<std::size_t, 3>& tage)
    {
        m_aFachAenderungen.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) {
            for (const int x : listen[i]) {
                const int slot = m_aStunden[static_cast<std::size_t>(x)].m_nSlot;
                FachAenderungen(x, slot, slot + laeufe.Versatz(i));
            }
        }
        return FaecherNachAenderungen(elemente, tage, static_cast<std::size_t>(laeufe.anzahl));
    }
    // The same for hour u going from a to b and hour v from b to c.
    [[nodiscard]] int TauschFaecher(int u, int a, int b, int v, int c)
    {
        m_aFachAenderungen.clear();
        FachAenderungen(u, a, b);
        FachAenderungen(v, b, c);
        const std::array<std::size_t, 3> tage{m_aTag[static_cast<std::size_t>(a)], m_aTag[static_cast<std::size_t>(b)], 0};
        return FaecherNachAenderungen(m_aTauschElemente, tage, 2);
    }
    // The subject rows of hour x's lesson lose its places from slot `von`
    // and gain those from `nach`.
    void FachAenderungen(int x, int von, int nach)
    {
        const CStunde& stunde = m_aStunden[static_cast<std::size_t>(x)];
        for (const CFachZeile& z : m_aFachZeilen[static_cast<std::size_t>(stunde.m_nLektion)]) {
            for (int k = 0; k < stunde.m_nLaenge; ++k) {
                m_aFachAenderungen.push_back(FachAenderung(z.zeile, von + k, false));
                m_aFachAenderungen.push_back(FachAenderung(z.zeile, nach + k, true));
            }
        }
    }
    // An hour of subject row `zeile` leaving or reaching a slot, as one
    // number: the row, the day and the slot.
    [[nodiscard]] std::uint64_t FachAenderung(std::uint32_t zeile, int slot, bool dazu) const
    {
        return (std::uint64_t{zeile} << 32) | (std::uint64_t{m_aTag[static_cast<std::size_t>(slot)]} << 24) |
               (static_cast<std::uint64_t>(slot) << 1) | (dazu ? 1U : 0U);
    }
    // The subjects' cost of the elements on the days (the first `anzahl`,
    // each once) with the noted changes of their rows made.
    [[nodiscard]] int FaecherNachAenderungen(const std::vector<int>& elemente, const std::array<std::size_t, 3>& tage,
                                             std::size_t anzahlTage)
    {
        const std::size_t tageZahl = m_aTagSlots.size();
        // Each row's slot: the hours reaching it less those leaving.
        CSchluesselSummen<int>& deltas = m_FachDeltas;
        deltas.Neu(m_aFachAenderungen.size());
        for (const std::uint64_t aenderung : m_aFachAenderungen) deltas.Bei(aenderung >> 1) += (aenderung & 1U) != 0 ? 1 : -1;
        // Each row's day: its bits as the hours leave and arrive.
        CSchluesselSummen<std::uint64_t>& masken = m_FachMasken;
        masken.Neu(deltas.Eintraege().size());
        for (const auto& [zeileSlot, delta] : deltas.Eintraege()) {
            const auto zeile = static_cast<std::size_t>(zeileSlot >> 31);
            const auto tag = static_cast<std::size_t>((zeileSlot >> 23) & 0xffU);
            const CRegelTag& regelTag = m_aRegelTag[zeile * tageZahl + tag];
            std::uint64_t& maske = masken.Bei(zeileSlot >> 23, regelTag.maske);
            if (delta == 0) continue;
            const auto slot = static_cast<std::size_t>(zeileSlot & 0x7fffffU);
            const std::uint64_t bit = std::uint64_t{1} << m_aTagBit[slot];
            int anzahl = 0;
            if ((regelTag.maske & bit) != 0) {
                anzahl = 1;
                if ((regelTag.mehr & bit) != 0) anzahl += m_aRegelSlots[zeile * Breite() + slot];
            }
            maske = anzahl + delta > 0 ? maske | bit : maske & ~bit;
        }
        int zweimal = 0;
        int getrennt = 0;
        for (const auto& [zeileTag, maske] : masken.Eintraege()) {
            const auto zeile = static_cast<std::size_t>(zeileTag >> 8);
            const auto tag = static_cast<std::size_t>(zeileTag & 0xffU);
            const CRegelTag& regelTag = m_aRegelTag[zeile * tageZahl + tag];
            const std::uint8_t neu = FachTagFlags(maske, m_aZeilenArt[zeile], tag);
            zweimal += (neu & 1) - (regelTag.flags & 1);
            getrennt += ((neu >> 1) & 1) - ((regelTag.flags >> 1) & 1);
        }
        const auto ende = tage.begin() + static_cast<std::ptrdiff_t>(anzahlTage);
        for (const int e : elemente) {
            for (auto t = tage.begin(); t != ende; ++t) {
                if (std::find(tage.begin(), t, *t) != t) continue;
                const CTagZahl& zahl = m_aTagZahl[static_cast<std::size_t>(e) * tageZahl + *t];
                zweimal += zahl.zweimal;
                getrennt += zahl.getrennt;
            }
        }
        return kVdZweimal * zweimal + kVdGetrennt * getrennt;
    }
    // The element's cost of the day in the state the search tries its
    // moves from, kept until a move is taken.
    const CVdKosten& StandKosten(int e, std::size_t tag)
    {
        const std::size_t i = static_cast<std::size_t>(e) * m_aTagSlots.size() + tag;
        if (m_abStandDa[i] == 0) {
            m_aStandKosten[i] = ElementKosten(e, tag);
            m_abStandDa[i] = 1;
        }
        return m_aStandKosten[i];
    }
    void StandVergessen()
    {
        m_aStandKosten.resize(m_apElemente.size() * m_aTagSlots.size());
        m_abStandDa.assign(m_apElemente.size() * m_aTagSlots.size(), 0);
        m_aElementZuege.assign(m_apElemente.size(), 0);
        m_aOhneZug.assign(m_aStunden.size(), 0);
        m_aOhneLehrerKette.assign(m_aStunden.size(), 0);
        m_aOhnePaarKette.assign(m_aStunden.size(), 0);
        m_aStandBloecke.resize(m_aLektionen.size());
        m_abStandBloeckeDa.assign(m_aLektionen.size(), 0);
    }
    // The lesson's double periods and blocks split and pairs beyond its
    // maximum in the state the search tries its moves from, kept until a
    // move of one of its hours is taken.
    const CVdKosten& StandBloecke(int l)
    {
        const auto i = static_cast<std::size_t>(l);
        if (m_abStandBloeckeDa[i] == 0) {
            m_aStandBloecke[i] = BloeckeKosten(l);
            m_abStandBloeckeDa[i] = 1;
        }
        return m_aStandBloecke[i];
    }
    void BloeckeVergessen(int l) { m_abStandBloeckeDa[static_cast<std::size_t>(l)] = 0; }
    // A taken move changed only the days of the slots it moved hours from
    // and to, and only for the elements of those hours.
    template <std::size_t N>
    void StandVergessen(const std::vector<int>& elemente, const std::array<std::size_t, N>& tage)
    {
        for (const int e : elemente) {
            ++m_aElementZuege[static_cast<std::size_t>(e)];
            for (const std::size_t tag : tage) m_abStandDa[static_cast<std::size_t>(e) * m_aTagSlots.size() + tag] = 0;
        }
    }
    // The moves taken that changed the days of hour u's elements.
    [[nodiscard]] std::uint64_t ElementeStand(int u) const
    {
        std::uint64_t stand = 1;
        for (const int e : LektionVon(u).m_aElemente) stand += m_aElementZuege[static_cast<std::size_t>(e)];
        return stand;
    }
    // And those that changed the days of the elements of the hours of u's
    // elements: a chain from u moves them first.
    [[nodiscard]] std::uint64_t NachbarStand(int u) const
    {
        std::uint64_t stand = ElementeStand(u);
        for (const int e : LektionVon(u).m_aElemente) {
            int zuletzt = -1;
            for (int s = 1; s <= m_nSlots; ++s) {
                const int y = m_aBelegt[Zelle(e, s)];
                if (y < 0 || y == zuletzt || y == u) continue;
                zuletzt = y;
                for (const int f : LektionVon(y).m_aElemente) stand += m_aElementZuege[static_cast<std::size_t>(f)];
            }
        }
        return stand;
    }
    // The hours of each run shift to the next (`hin`) or back.
    void KetteSetzen(const std::array<std::vector<int>, 3>& listen, const CKettenLaeufe& laeufe, bool hin)
    {
        std::vector<std::pair<int, int>>& ziele = m_aKettenZiele;
        ziele.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) {
            // Back, the hours of run i stand in the next one.
            const int versatz = laeufe.Versatz(i);
            for (const int x : listen[i]) {
                const int slot = m_aStunden[static_cast<std::size_t>(x)].m_nSlot;
                ziele.emplace_back(x, hin ? slot + versatz : slot - versatz);
            }
        }
        for (const auto& [x, ziel] : ziele) Entfernen(x);
        for (const auto& [x, ziel] : ziele) Setzen(x, ziel);
    }
    // A new mark of elements and lessons, and the one after it, unused yet.
    std::uint32_t ElementMarken()
    {
        m_aElementMarke.resize(m_apElemente.size(), 0);
        m_aLektionMarke.resize(m_aLektionen.size(), 0);
        if (m_nMarke >= std::numeric_limits<std::uint32_t>::max() - 2) {
            std::fill(m_aElementMarke.begin(), m_aElementMarke.end(), 0);
            std::fill(m_aLektionMarke.begin(), m_aLektionMarke.end(), 0);
            m_nMarke = 0;
        }
        m_nMarke += 2;
        return m_nMarke - 1;
    }
    // The elements of the chain's hours, each once, and (when asked) their
    // lessons, in the order the hours name them.
    void KettenElemente(const std::array<std::vector<int>, 3>& listen, int anzahl, std::vector<int>& elemente, std::vector<int>* lektionen)
    {
        ElementMarken();
        elemente.clear();
        if (lektionen != nullptr) lektionen->clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(anzahl); ++i) {
            for (const int x : listen[i]) {
                const auto l = static_cast<std::size_t>(m_aStunden[static_cast<std::size_t>(x)].m_nLektion);
                if (lektionen != nullptr && m_aLektionMarke[l] != m_nMarke) {
                    m_aLektionMarke[l] = m_nMarke;
                    lektionen->push_back(static_cast<int>(l));
                }
                for (const int e : LektionVon(x).m_aElemente) {
                    std::uint32_t& marke = m_aElementMarke[static_cast<std::size_t>(e)];
                    if (marke == m_nMarke) continue;
                    marke = m_nMarke;
                    elemente.push_back(e);
                }
            }
        }
    }
    // The chain moves hours it moved in a chain tried before in this
    // search, each as far: runs that grew to hold a longer hour in the way
    // often hold the same hours as runs begun a slot earlier or later. Such a chain costs what it cost then and
    // cannot be better than the best one found since, so it is not rated
    // again. A chain is kept as its moves (hour and distance) in order.
    bool KetteGesehen(const std::array<std::vector<int>, 3>& listen, const CKettenLaeufe& laeufe)
    {
        std::vector<std::uint64_t>& zuege = m_aKettenZug;
        zuege.clear();
        for (std::size_t i = 0; i < static_cast<std::size_t>(laeufe.anzahl); ++i) {
            const auto versatz = static_cast<std::uint32_t>(laeufe.Versatz(i));
            for (const int x : listen[i]) zuege.push_back((std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | versatz);
        }
        std::sort(zuege.begin(), zuege.end());
        std::uint64_t streuung = zuege.size();
        for (const std::uint64_t zug : zuege) streuung = (streuung ^ zug) * 0x100000001B3ULL + (streuung >> 29);
        const auto [platz, neu] = m_aGeseheneKetten.try_emplace(streuung, m_aKettenZuege.size());
        if (!neu) {
            const std::size_t von = platz->second;
            return m_aKettenZuege.size() - von >= zuege.size() + 1 && m_aKettenZuege[von] == zuege.size() &&
                   std::equal(zuege.begin(), zuege.end(), m_aKettenZuege.begin() + static_cast<std::ptrdiff_t>(von) + 1);
        }
        m_aKettenZuege.push_back(zuege.size());
        m_aKettenZuege.insert(m_aKettenZuege.end(), zuege.begin(), zuege.end());
        return false;
    }
    // The best chain of hour u round `anzahl` runs of slots (2 or 3);
    // taken when it lowers the cost without raising the subjects twice or
    // splitting a block more. With a `nachlass` (>= 0) it is taken where it
    // parts pairs beyond a maximum, leaves the classes' gaps as they are
    // and raises the cost by no more than that.
    bool BesteTauschKette(int u, int anzahl, int nachlass = -1, const std::vector<std::uint8_t>* zweite = nullptr)
    {
        int besterZweimal = 0;
        std::optional<CKettenLaeufe> beste = BesteKette(u, anzahl, besterZweimal, nachlass, zweite);
        if (!beste) return false;
        std::array<std::vector<int>, 3> listen;
        std::vector<int> elemente;
        std::vector<int> lektionen;
        TauschKette(u, *beste, listen);
        KettenElemente(listen, anzahl, elemente, &lektionen);
        KetteSetzen(listen, *beste, true);
        WegVergessen();
        for (const int l : lektionen) BloeckeVergessen(l);
        std::array<std::size_t, 3> tage{};
        for (std::size_t i = 0; i < tage.size(); ++i)
            tage[i] = m_aTag[static_cast<std::size_t>(beste->anfang[i < static_cast<std::size_t>(anzahl) ? i : 0])];
        StandVergessen(elemente, tage);
        m_nZweimal += besterZweimal;
        return true;
    }
    // That chain, and how it changes the subjects twice a day; nothing
    // moves.
    std::optional<CKettenLaeufe> BesteKette(int u, int anzahl, int& besterZweimal, int nachlass = -1,
                                            const std::vector<std::uint8_t>* zweite = nullptr)
    {
        const int a = m_aStunden[static_cast<std::size_t>(u)].m_nSlot;
        if (a == 0) return std::nullopt;
        std::array<std::vector<int>, 3> listen;
        std::vector<int> elemente;
        std::vector<int> lektionen;
        int besterGewinn = nachlass < 0 ? 0 : -nachlass - 1;
        std::optional<CKettenLaeufe> beste;
        std::vector<int>& imWeg = m_aImWeg;
        m_aGeseheneKetten.clear();
        m_aKettenZuege.clear();
        const auto frei = [this](const CKettenLaeufe& laeufe, std::size_t i) { return LaufFrei(laeufe, i); };
        const auto pruefen = [&](CKettenLaeufe laeufe, const std::vector<int>* weg) {
            if (!TauschKette(u, laeufe, listen, weg) || listen[1].empty() || (m_bKettenMerken && KetteGesehen(listen, laeufe))) return;
            KettenElemente(listen, anzahl, elemente, &lektionen);
            const CVdKosten vorher = KettenKosten(elemente, lektionen, laeufe, true);
            // What the chain costs at least (its elements' days but for
            // their blocks, first with the subjects it moves at no cost,
            // then with them as they would stand) may already leave no gain.
            if (m_bMasken) {
                const int last = KettenKostenMindestens(listen, laeufe, elemente, vorher.nKosten - besterGewinn);
                std::array<std::size_t, 3> tage{};
                for (std::size_t i = 0; i < static_cast<std::size_t>(anzahl); ++i) tage[i] = m_aTag[static_cast<std::size_t>(laeufe.anfang[i])];
                if (vorher.nKosten - last <= besterGewinn ||
                    vorher.nKosten - last - UnberuehrteFaecher(elemente, lektionen, tage, anzahl) <= besterGewinn)
                    return;
                if (vorher.nKosten - last - KettenFaecher(listen, laeufe, elemente, tage) <= besterGewinn) return;
            }
            KetteSetzen(listen, laeufe, true);
            const CVdKosten nachher = KettenKosten(elemente, lektionen, laeufe, false);
            KetteSetzen(listen, laeufe, false);
            const int gewinn = vorher.nKosten - nachher.nKosten;
            const int zweimal = nachher.nZweimal - vorher.nZweimal;
            if (gewinn <= besterGewinn || m_nZweimal + zweimal > m_nZweimalGrenze || nachher.nGeteilt > vorher.nGeteilt ||
                (m_bPaareHalten && nachher.nPaare > vorher.nPaare))
                return;
            if (nachlass >= 0 && (nachher.nPaare >= vorher.nPaare || nachher.nKlassenLuecken > vorher.nKlassenLuecken)) return;
            besterGewinn = gewinn;
            besterZweimal = zweimal;
            beste = laeufe;
        };
        // The runs: the hour's own and one as long; they grow where the
        // hours in the way stand longer than the hour.
        CKettenLaeufe laeufe;
        laeufe.anzahl = anzahl;
        laeufe.laenge = Laenge(u);
        laeufe.anfang[0] = a;
        if (!frei(laeufe, 0)) return std::nullopt;
        for (int zweiter = 1; zweiter <= m_nSlots; ++zweiter) {
            if (zweite != nullptr && (*zweite)[static_cast<std::size_t>(zweiter)] == 0) continue;
            laeufe.anzahl = std::min(anzahl, 2);
            laeufe.anfang = {a, zweiter, 0};
            laeufe.laenge = Laenge(u);
            if (!frei(laeufe, 1)) continue;
            if (anzahl == 2) {
                pruefen(laeufe, nullptr);
                continue;
            }
            // Where the hour itself may not go to the second run, no third
            // run helps; nor one that an hour in its way there may not go to.
            if (!ErstesGlied(u, laeufe)) continue;
            laeufe.anzahl = anzahl;
            // A chain needs an hour in u's way there; it goes on from the
            // hours found.
            Hindernisse(u, a + laeufe.Versatz(0), imWeg);
            if (imWeg.empty()) continue;
            for (laeufe.anfang[2] = 1; laeufe.anfang[2] <= m_nSlots; ++laeufe.anfang[2]) {
                const int versatz = laeufe.anfang[2] - laeufe.anfang[1];
                if (frei(laeufe, 2) && std::all_of(imWeg.begin(), imWeg.end(), [&](int y) {
                        return Erlaubt(y, m_aStunden[static_cast<std::size_t>(y)].m_nSlot + versatz);
                    }))
                    pruefen(laeufe, &imWeg);
            }
        }
        return beste;
    }
    // Hour u from a to b and hour v (when >= 0) from vVon to vNach, when
    // nothing else stands in the way; else nothing changes.
    bool Ziehen(int u, int a, int b, int v, int vVon, int vNach, std::vector<int>& weg)
    {
        Entfernen(u);
        if (v >= 0) Entfernen(v);
        Hindernisse(u, b, weg);
        bool frei = weg.empty();
        if (frei) {
            Setzen(u, b);
            if (v >= 0) {
                Hindernisse(v, vNach, weg);
                frei = weg.empty();
                if (frei) {
                    Setzen(v, vNach);
                } else {
                    Entfernen(u);
                }
            }
        }
        if (!frei) {
            Setzen(u, a);
            if (v >= 0) Setzen(v, vVon);
        }
        return frei;
    }

    COptimierung& m_Opt;
    bool m_bBloecke;
    std::mt19937 m_Zufall;
    int m_nSlots;
    std::vector<std::uint8_t> m_aTag;  // by slot
    std::unordered_map<const CStpEl*, int> m_Index;
    std::vector<const CStpEl*> m_apElemente;
    std::vector<CLektion> m_aLektionen;
    std::vector<CStunde> m_aStunden;
    std::vector<int> m_aBelegt;           // element x slot: the hour there, -1 none
    std::vector<std::uint8_t> m_aFremd;   // element x slot: blocked or held by what does not move
    std::vector<int> m_aTabu;             // lesson x slot: the step until which it keeps off
    std::vector<int> m_aAusgeworfen;      // by lesson: how often its hours were pushed out
    // By element what its day costs but for its subjects: the weight of
    // one gap, a class's least and most hours a day (any other element's
    // hours cost nothing), and whether an empty weekday costs.
    struct CElementLast {
        int nGewicht = 0;
        int nMin = 0;
        int nMax = std::numeric_limits<int>::max();
        bool bLeerTag = false;
    };
    std::vector<CElementLast> m_aLast;
    std::vector<std::vector<int>> m_aTagSlots;     // by day: its slots in order
    std::vector<std::uint8_t> m_abHalbtagAnfang;   // by slot: the first period of a half-day
    std::vector<std::vector<CFachRegel>> m_aFachRegeln;  // by element: a class's subjects
    std::unordered_map<std::size_t, std::vector<const CFa*>> m_aFremdeFaecher;  // class x slot: the staying lessons' subjects
    std::vector<std::vector<std::int16_t>> m_aRegelVon;  // by element and subject number: a class's rule, -1 none
    std::vector<std::vector<int>> m_aLektionFaecher;     // by lesson: its subjects' numbers
    std::unordered_map<std::size_t, std::vector<int>> m_aFremdeFachIds;  // class x slot: the staying lessons' subject numbers
    std::vector<std::size_t> m_aRegelNr;     // by element: the number of its first subject rule
    std::vector<std::uint8_t> m_aRegelSlots; // class's rule x slot: the subject's hours there (see CRegelTag::mehr)
    // Class's rule x day: 1 the subject stands twice on the day, 2 in two
    // runs; element x day: a class's subjects twice on the day, and of them
    // those in two runs or more. Counted as the hours come and go.
    struct CRegelTag {
        std::uint64_t maske = 0;  // the subject's hours by place in the day (where the days are kept as bits)
        std::uint64_t mehr = 0;   // the places holding more than one (m_aRegelSlots then holds those beyond the first)
        std::uint8_t flags = 0;
    };
    std::vector<CRegelTag> m_aRegelTag;
    struct CTagZahl {
        int zweimal = 0;
        int getrennt = 0;
    };
    std::vector<CTagZahl> m_aTagZahl;
    struct CFachZeile {
        std::uint32_t element;
        std::uint32_t zeile;  // the class's rule's row
        std::uint8_t art;     // what of the rule counting a day reads (FachRegelArt)
    };
    std::vector<std::vector<CFachZeile>> m_aFachZeilen;  // by lesson: its classes' counted subjects
    std::vector<std::uint32_t> m_aElementMarke;  // by element and by lesson: seen in the chain of mark m_nMarke
    std::vector<std::uint32_t> m_aLektionMarke;
    std::uint32_t m_nMarke = 0;
    std::vector<int> m_aImWeg;  // the hours in the way of a chain's first hour
    std::vector<std::uint64_t> m_aKettenZug;  // a chain's moves (hour, distance) in order
    std::unordered_map<std::uint64_t, std::size_t> m_aGeseheneKetten;  // the chains one search has tried: by their moves' hash where
    std::vector<std::uint64_t> m_aKettenZuege;  // their count and moves stand here
    bool m_bKettenMerken = true;  // a search rates a chain it tried already not again
    // Hour x slot: where its hours in the way begin in m_aWegListen
    // (WegBei), known where the hour's bits of m_aWegDa say so, and the
    // slots it may not go to; those hold while the hour's mark is
    // m_nWegMarke (a few bits an hour, so that the look-up seldom leaves
    // the cache).
    mutable std::vector<std::uint32_t> m_aWegAnfang;
    mutable std::vector<std::uint64_t> m_aWegDa;      // hour x (words of slots known, then words of slots it may not go to)
    mutable std::vector<std::uint32_t> m_aWegStand;   // by hour: the mark its bits hold for
    mutable std::vector<int> m_aWegListen;
    std::uint32_t m_nWegMarke = 0;
    mutable std::vector<std::uint32_t> m_aInKette;  // by hour: in the chain of mark m_nInKette
    mutable std::uint32_t m_nInKette = 0;
    bool m_bMasken = false;                  // the days are kept as bits too (CRegelTag::maske, the masks below):
    std::vector<std::uint8_t> m_aTagBit;     // by slot: its place in its day
    std::vector<std::uint64_t> m_aTagBruch;  // by day: the places where a run breaks
    // Element x day: the places its moving hours take, those what stays
    // takes, and those free of what stays (one record, read together).
    struct CTagMasken {
        std::uint64_t belegt = 0;
        std::uint64_t fremd = 0;
        std::uint64_t offen = 0;
    };
    std::vector<CTagMasken> m_aTagMasken;       // element x day
    bool m_bFachZahl = false;                // the counts above are kept as hours come and go
    // What an hour found no move or chain for stays so while the days it
    // was rated on stay as they were: by element the moves taken that
    // changed its days, by hour the sum of them over its elements (for
    // PaareTeilen also over the elements of the hours of its elements) when
    // it last found none, 0 while it has not.
    std::vector<std::uint32_t> m_aElementZuege;
    std::vector<std::uint64_t> m_aOhneZug;
    std::vector<std::uint64_t> m_aOhneLehrerKette;
    std::vector<std::uint64_t> m_aOhnePaarKette;
    std::vector<std::uint8_t> m_abPaarKette;  // by hour: its chains were tried for a pair beyond the maximum
    mutable std::vector<int> m_aLektionSlots;  // a lesson's slots while its cost is counted
    std::vector<CVdKosten> m_aVorherTag;  // the cost of a moving hour's elements before, by day
    std::vector<CVdKosten> m_aStandKosten;   // element x day: its cost in the state moves are tried from
    std::vector<std::uint8_t> m_abStandDa;   // and whether it is known
    std::vector<CVdKosten> m_aStandBloecke;        // by lesson: its blocks' cost in that state
    std::vector<std::uint8_t> m_abStandBloeckeDa;  // and whether it is known
    std::vector<std::uint8_t> m_abVorherDa;  // and whether it is known
    std::vector<std::pair<int, int>> m_aMitPartner;  // the slots an hour finds one other in its way, and that hour
    std::vector<int> m_aTauschZiele;                 // the slots that other hour may go to
    std::vector<std::pair<int, int>> m_aKettenZiele;  // a swap chain's hours and their new slots
    // Element x day: the places a swap chain's elements would take, where
    // the chain of mark m_nKettenMarke changes them.
    struct CKettenMaske {
        std::uint64_t belegt = 0;
        std::uint32_t marke = 0;
    };
    std::vector<CKettenMaske> m_aKettenMasken;
    std::uint32_t m_nKettenMarke = 0;
    std::vector<std::uint32_t> m_aZeilenMarke;        // by subject row: seen in the count of mark m_nZeilenMarke
    std::uint32_t m_nZeilenMarke = 0;
    std::vector<std::uint64_t> m_aFachAenderungen;  // a move's hours of subject rows leaving or reaching slots (FachAenderung)
    CSchluesselSummen<int> m_FachDeltas;            // and, as they are counted, by row and slot the hours' change
    CSchluesselSummen<std::uint64_t> m_FachMasken;  // and by row and day the places as they would stand
    std::vector<std::uint8_t> m_aZeilenArt;         // by subject row: what of its rule counting a day reads (FachRegelArt)
    std::vector<std::uint8_t> m_aZeilenWoche;       // and its class's planned weekly hours of the subject
    std::vector<std::uint32_t> m_aWochenTag;        // by day: its bit in the week, those of its neighbours, those two days away
    std::vector<std::uint32_t> m_aNachbarTage;
    std::vector<std::uint32_t> m_aNachbar2Tage;
    bool m_bFolge = false;  // moves part a subject's neighbouring days, raising nothing else (FolgeRunden)
    int m_nFolgeZwei = 0;   // what the placement's rating asks for neighbouring days of a subject of two weekly hours
    int m_nFolgeDrei = 0;   // and of three
    std::vector<int> m_aTauschElemente;  // the elements of a swap's two hours, each once,
    std::vector<int> m_aTauschLektionen;  // and their lessons
    int m_nTauschFest = 0;  // a swap's least cost but for v's elements on a's day (TauschMindestensAnlegen)
    std::vector<std::tuple<std::size_t, std::size_t, std::uint64_t>> m_aTauschTagA;  // and those days (element, element x day, places) but for v's new ones
    int m_nZweimal = 0;        // the classes' subjects twice a day now
    int m_nZweimalGrenze = 0;  // and at the start of the compaction (of its last rounds, LehrerRunden)
    bool m_bLehrerDreier = false;  // teachers' hours try chains of three runs too
    std::vector<std::uint8_t> m_abZweiterLauf;  // by slot: a second run of such a chain may begin there
    bool m_bPaareHalten = false;  // no move gives a lesson's day a pair beyond its maximum
    std::size_t m_nKettenStunden = kVdKettenStunden;  // hours changing slots in one swap chain at most
    int m_nKnoten = 0;
    int m_nSchritt = 0;
};

// The movable hours of the plan list's lessons as they stand, to go back to.
class CPlanStand {
public:
    CPlanStand(const std::vector<CUnt*>& lektionen, const CBeweglich& beweglich)
    {
        for (CUnt* unt : lektionen) {
            std::vector<int>& slots = m_aSlots.emplace_back();
            if (unt == nullptr || !beweglich.Lektion(*unt)) continue;
            FuerPlatzierte(*unt, [&](const CUntStd& std) {
                if (CBeweglich::Stunde(*unt, std)) slots.push_back(std.m_nStunde);
            });
        }
    }
    void Zurueck(const std::vector<CUnt*>& lektionen) const
    {
        const CBeweglich beweglich;
        for (std::size_t l = 0; l < lektionen.size(); ++l) {
            CUnt* unt = lektionen[l];
            if (unt == nullptr || !beweglich.Lektion(*unt)) continue;
            const std::vector<int>& soll = m_aSlots[l];
            std::vector<int> weg;
            FuerPlatzierte(*unt, [&](const CUntStd& std) {
                if (CBeweglich::Stunde(*unt, std) && std::find(soll.begin(), soll.end(), std.m_nStunde) == soll.end())
                    weg.push_back(std.m_nStunde);
            });
            for (const int s : weg) unt->DeleteStd(s, CUnt::kBereichBleibt);
        }
        for (std::size_t l = 0; l < lektionen.size(); ++l) {
            CUnt* unt = lektionen[l];
            if (unt == nullptr) continue;
            for (const int s : m_aSlots[l]) {
                if (unt->GetStd(s) == nullptr) SetStunde(*unt, s);
            }
        }
        RecalcStpLists(kStpLast);
    }

private:
    std::vector<std::vector<int>> m_aSlots;  // by lesson of the list
};

int OffeneStunden(const std::vector<CUnt*>& lektionen, const CBeweglich& beweglich)
{
    int offen = 0;
    for (const CUnt* unt : lektionen) {
        if (unt != nullptr && beweglich.Lektion(*unt)) offen += unt->m_nOffen;
    }
    return offen;
}

// Rounds of placing open hours (with the blocks whole first when asked)
// and taking the hours off the collisions of the rooms they took.
void Runden(COptimierung& opt, const std::vector<CUnt*>& lektionen, const CBeweglich& beweglich, bool bloecke,
            CReparaturErgebnis& ergebnis)
{
    for (int runde = 0; runde < kRpRunden && !opt.Gestoppt(); ++runde) {
        if (bloecke) ergebnis.m_nGesetzt += CReparatur(opt, lektionen, beweglich, true).Lauf();
        if (OffeneStunden(lektionen, beweglich) > 0 || !bloecke)
            ergebnis.m_nGesetzt += CReparatur(opt, lektionen, beweglich, false).Lauf();
        const int heraus = Herausnehmen(lektionen, beweglich);
        ergebnis.m_nHerausgenommen += heraus;
        if (heraus == 0) break;
    }
}

// A complete plan's hours move where that lowers the gaps, the days with a
// subject twice and the blocks standing split (the double periods and blocks
// standing whole as one; with a block standing split every hour on its own,
// and no move splits one more); the plan goes back when an hour's room then
// collides or a block comes apart. When every hour moved on its own and the
// blocks came whole, the double periods and blocks, which no single move
// may split, move again as one.
void Verdichten(COptimierung& opt, const std::vector<CUnt*>& lektionen, const CBeweglich& beweglich)
{
    for (bool einzeln = true; einzeln;) {
        if (opt.Gestoppt() || OffeneStunden(lektionen, beweglich) > 0 || FalschPlatzierteStunden() > 0) return;
        const int geteilt = GeteilteBloecke();
        // The plan completed beside the run is wanted as soon as it is
        // whole; the run's variants lower its gaps.
        if (opt.m_bNurVervollstaendigen && geteilt == 0) return;
        const CPlanStand vorher(lektionen, beweglich);
        einzeln = geteilt > 0;
        if (!CReparatur(opt, lektionen, beweglich, !einzeln).Verdichten()) return;
        if (Herausnehmen(lektionen, beweglich) > 0 || OffeneStunden(lektionen, beweglich) > 0 || GeteilteBloecke() > geteilt) {
            vorher.Zurueck(lektionen);
            Herausnehmen(lektionen, beweglich);
            return;
        }
        einzeln = einzeln && GeteilteBloecke() == 0;
    }
}

}  // namespace

CReparaturErgebnis PlanReparieren(COptimierung& opt, bool verdichten)
{
    CReparaturErgebnis ergebnis;
    if (opt.m_nZeitbereiche > 1 || opt.Gestoppt()) return ergebnis;
    const std::vector<CUnt*> lektionen = TheUntListe().m_apPlanListe;
    const CBeweglich beweglich;
    ergebnis.m_nHerausgenommen = Herausnehmen(lektionen, beweglich);
    if (opt.m_bTeilLauf || (opt.m_nProzent >= 1 && opt.m_nProzent <= 99)) return ergebnis;
    // First with the double periods and blocks placed whole; when that
    // leaves hours open, every hour moves on its own. When hours stay
    // open, the stage runs once more from the plan it was given with every
    // hour on its own, and the better plan stays: fewer hours open, then
    // fewer blocks split.
    const CPlanStand anfang(lektionen, beweglich);
    const int erstHeraus = ergebnis.m_nHerausgenommen;
    Runden(opt, lektionen, beweglich, true, ergebnis);
    if (OffeneStunden(lektionen, beweglich) > 0 && !opt.Gestoppt()) {
        const CPlanStand mitBloecken(lektionen, beweglich);
        const int offen = OffeneStunden(lektionen, beweglich);
        const int geteilt = GeteilteBloecke();
        anfang.Zurueck(lektionen);
        CReparaturErgebnis einzeln;
        Runden(opt, lektionen, beweglich, false, einzeln);
        const int offenEinzeln = OffeneStunden(lektionen, beweglich);
        if (offenEinzeln > offen || (offenEinzeln == offen && GeteilteBloecke() >= geteilt)) {
            mitBloecken.Zurueck(lektionen);
            ergebnis.m_nHerausgenommen += Herausnehmen(lektionen, beweglich);
        } else {
            ergebnis = einzeln;
            ergebnis.m_nHerausgenommen += erstHeraus;
        }
        // A complete plan whose blocks stand split: they are placed whole
        // where that keeps every hour placed.
        if (OffeneStunden(lektionen, beweglich) == 0 && GeteilteBloecke() > 0 && !opt.Gestoppt()) {
            const CPlanStand komplett(lektionen, beweglich);
            const int geteiltKomplett = GeteilteBloecke();
            CReparaturErgebnis ganz;
            Runden(opt, lektionen, beweglich, true, ganz);
            if (OffeneStunden(lektionen, beweglich) > 0 || GeteilteBloecke() > geteiltKomplett) {
                komplett.Zurueck(lektionen);
                ergebnis.m_nHerausgenommen += Herausnehmen(lektionen, beweglich);
            } else {
                ergebnis.m_nGesetzt += ganz.m_nGesetzt;
                ergebnis.m_nHerausgenommen += ganz.m_nHerausgenommen;
            }
        }
    }
    if (!verdichten && GeteilteBloecke() == 0) return ergebnis;
    const COptStufenUhr uhr(opt.m_StufenZeiten, COptStufenZeiten::kVerdichten);
    Verdichten(opt, lektionen, beweglich);
    return ergebnis;
}

bool BestenPlanNachbessern(COptimierung& opt)
{
    if (opt.m_nZeitbereiche > 1 || opt.Gestoppt() || opt.m_bNurVervollstaendigen) return false;
    const std::vector<CUnt*> lektionen = TheUntListe().m_apPlanListe;
    const CBeweglich beweglich;
    if (OffeneStunden(lektionen, beweglich) > 0 || FalschPlatzierteStunden() > 0 || GeteilteBloecke() > 0) return false;
    const COptStufenUhr uhr(opt.m_StufenZeiten, COptStufenZeiten::kVerdichten);
    // Each of the two passes goes back on its own where its plan lost an
    // hour or split a block.
    const auto pass = [&](bool (CReparatur::*nachbessern)()) {
        if (opt.Gestoppt()) return false;
        const CPlanStand vorher(lektionen, beweglich);
        CReparatur reparatur(opt, lektionen, beweglich, true);
        if (!(reparatur.*nachbessern)()) return false;
        if (Herausnehmen(lektionen, beweglich) > 0 || OffeneStunden(lektionen, beweglich) > 0 || GeteilteBloecke() > 0) {
            vorher.Zurueck(lektionen);
            Herausnehmen(lektionen, beweglich);
            return false;
        }
        return true;
    };
    const bool lehrer = pass(&CReparatur::LehrerNachbessern);
    const bool folge = pass(&CReparatur::FolgeNachbessern);
    return lehrer || folge;
}

int FalschPlatzierteStunden()
{
    int anzahl = 0;
    for (CUnt* unt : TheUntListe().m_apPlanListe) {
        if (unt == nullptr) continue;
        FuerPlatzierte(*unt, [&](const CUntStd& std) { anzahl += FalschPlatziert(*unt, std) ? 1 : 0; });
    }
    return anzahl;
}

int VerdichtenNachrechnen(COptimierung& opt, int zuege)
{
    const CBeweglich beweglich;
    return CReparatur(opt, TheUntListe().m_apPlanListe, beweglich, false).Nachrechnen(zuege);
}

int FachZweimalImPlan(COptimierung& opt)
{
    const CBeweglich beweglich;
    return CReparatur(opt, TheUntListe().m_apPlanListe, beweglich, true).FachZweimalZaehlen();
}

