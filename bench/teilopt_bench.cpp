// A run of the partial band optimisation on a generated upper school: 120
// students with five choices over eighteen course lessons of one line each,
// all in the sub-area, to be spread over six bands; every three lessons
// offer one subject in parallel, so each choice has three alternatives. The window's clock is
// a counter that passes 400 ms per reading, so messages are pumped on every
// 200th progress call; the run is aborted there once it tried the fixed
// number of combinations. Each iteration builds and prepares the school
// afresh (not timed). The counters give the combinations, the solutions
// scored, the best score, its collisions and the choices set aside.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "courses/kursbestand.h"
#include "courses/teilopt_ablauf.h"
#include "courses/teilopt_anzeige.h"
#include "document/teilopt_fenster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kursplanung.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"
#include "schulgenerator/kurs_generator.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr std::uint32_t kTeilOptSeed = 93;

class TeilOptBenchMeldungen final : public ITeilOptMeldungen {
public:
    void Clear(int) override {}
    void Add(std::string_view, int) override {}
    int Show(int) override { return 1; }
};

// Counts the clock and aborts the run at the combination limit.
class TeilOptBenchAnzeige final : public ITeilOptAnzeige {
public:
    TeilOptBenchAnzeige(CFensterTeilOpt& fenster, std::int64_t grenze) : m_Fenster(fenster), m_nGrenze(grenze) {}
    std::int64_t Millisekunden() override { return m_nUhr += 400; }
    void PumpMessages() override
    {
        if (m_Fenster.m_Suche.m_nKombinationen >= m_nGrenze) m_Fenster.Abbrechen();
    }
    void LaufBeginnt() override {}
    void LaufEndet() override {}
    void BesteLoesung(const CTeilOptLoesung&) override {}
    void AktuelleLoesung(const CTeilOptLoesung&) override {}
    void Status(const STeilOptStatus&) override {}
    void MatrixNeuZeichnen() override {}
    void LoesungenAuflisten(const std::vector<CTeilOptLoesung>&) override {}
    ITeilOptMeldungen& Meldungen() override { return m_Meldungen; }
    void MeldungenAktualisieren() override {}
    [[nodiscard]] bool DiagnoseTexte() const override { return false; }

private:
    CFensterTeilOpt& m_Fenster;
    std::int64_t m_nGrenze;
    std::int64_t m_nUhr = 0;
    TeilOptBenchMeldungen m_Meldungen;
};

class TeilOptBenchSchule {
public:
    TeilOptBenchSchule() : m_pVorher(SchuleWaehlen(&m_Schule))
    {
        ModellDiensteAnmelden();
        KursPlanungAnmelden();
        SchulGroesse groesse;
        groesse.klassen = 8;
        groesse.lehrer = 30;
        groesse.faecher = 20;
        groesse.raeume = 10;
        groesse.unterrichte = 30;
        CSchulGenerator(kTeilOptSeed, groesse).Erzeuge();
        const std::vector<CUnt*> kurse =
            ErzeugeKursStudenten(kTeilOptSeed, {.studenten = 120, .kursUnterrichte = 18, .wahlen = 5, .hoechstZeilen = 1});
        for (CUnt* unt : kurse) unt->m_nFlags |= CUnt::kFlagT;
        Parallelkurse(kurse);
        TeilOptVorDialog(m_Fenster, false);
        m_Fenster.m_bNeuZuordnen = true;
        m_Fenster.m_nBaender = 6;
        m_Fenster.m_nKollGewichtProzent = 100;
        m_Fenster.m_nMinGewichtProzent = 50;
        m_Fenster.m_nMaxGewichtProzent = 50;
        m_Fenster.Prepare(m_Meldungen);
        m_Fenster.LoesungenLeeren();
    }
    ~TeilOptBenchSchule()
    {
        m_Fenster.SetAnzeige(nullptr);
        m_Fenster.Grundstellung();
        TheKursBestand().Clear();
        SetKursPlanungDienste(nullptr);
        SchuleWaehlen(m_pVorher);
    }
    TeilOptBenchSchule(const TeilOptBenchSchule&) = delete;
    TeilOptBenchSchule& operator=(const TeilOptBenchSchule&) = delete;

    CFensterTeilOpt& Fenster() { return m_Fenster; }

private:
    // Every three lessons offer one subject in parallel: a choice of one of
    // them may take any of the three.
    static void Parallelkurse(const std::vector<CUnt*>& kurse)
    {
        const CElListe* liste = TheDaten().GetListe('T');
        if (liste == nullptr) return;
        for (const auto& element : liste->Elemente()) {
            auto* student = dynamic_cast<CStudent*>(element.get());
            if (student == nullptr) continue;
            for (const std::shared_ptr<CWal>& wal : student->m_apWahlen) {
                if (wal->m_aEintraege.empty()) continue;
                const auto it = std::find(kurse.begin(), kurse.end(), wal->m_aEintraege.front().m_pKurs);
                if (it == kurse.end()) continue;
                const auto gruppe = static_cast<std::size_t>(it - kurse.begin()) / 3 * 3;
                for (std::size_t k = gruppe; k < gruppe + 3 && k < kurse.size(); ++k) {
                    if (kurse[k] == *it) continue;
                    CWalEintrag eintrag;
                    eintrag.m_pKurs = kurse[k];
                    eintrag.m_pFa = kurse[k]->m_apFa.front();
                    eintrag.m_nUntNummer = kurse[k]->m_nNummer;
                    wal->m_aEintraege.push_back(eintrag);
                }
            }
        }
    }

    CSchule m_Schule;
    CSchule* m_pVorher;
    CFensterTeilOpt m_Fenster;
    TeilOptBenchMeldungen m_Meldungen;
};

void TeilOptLauf(benchmark::State& state)
{
    std::int64_t kombinationen = 0;
    int loesungen = 0;
    int wert = 0;
    int kollisionen = 0;
    std::size_t kurse = 0;
    std::size_t zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto schule = std::make_unique<TeilOptBenchSchule>();
        CFensterTeilOpt& f = schule->Fenster();
        TeilOptBenchAnzeige anzeige(f, state.range(0));
        f.SetAnzeige(&anzeige);
        kurse = f.m_apKurse.size();
        zeilen = f.m_aStudenten.size();
        state.ResumeTiming();
        f.Run(0);
        state.PauseTiming();
        kombinationen = f.m_Suche.m_nKombinationen;
        loesungen = f.m_nLoesungsZaehler;
        wert = f.m_aLoesungen.empty() ? -1 : f.m_aLoesungen.front().m_nWert;
        kollisionen = f.m_aLoesungen.empty() ? -1 : f.m_aLoesungen.front().m_nKollisionen;
        schule.reset();
        state.ResumeTiming();
    }
    state.counters["kurse"] = static_cast<double>(kurse);
    state.counters["zeilen"] = static_cast<double>(zeilen);
    state.counters["kombinationen"] = static_cast<double>(kombinationen);
    state.counters["loesungen"] = loesungen;
    state.counters["wert"] = wert;
    state.counters["kollisionen"] = kollisionen;
}
// The run ends by itself, with a solution of no collision, well before the
// limit (about 8100 combinations, 18 solutions scored, best score 38).
BENCHMARK(TeilOptLauf)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
