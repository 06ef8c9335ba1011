// The batch import road into the demo school (two terms): 100,000 new
// teachers from the teacher file "KVU004.TXT" and 100,000 new lessons from
// the lesson file "KVU002.TXT", each followed by saving the school and
// opening it again, with the program's core modules loaded as the batch
// run loads them (so the steps after reading of every module run). The
// time is the process's CPU time of import, save and open together; the
// counters give the elements the reopened school holds.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/kernmodule.h"
#include "base/modulliste.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "interfaces/kvudateien.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/untliste.h"

namespace {

namespace fs = std::filesystem;

constexpr int kZeilen = 100000;
// The new lessons' numbers start beyond the demo school's.
constexpr int kErsteNummer = 100000;

class DemoImportUmgebung {
public:
    DemoImportUmgebung()
    {
        SetTextTabelle(&m_Texte);
        m_Module.Laden(KernModule());
        m_pMeldungenVorher = SetAutoMeldungen(nullptr);
        fs::copy_file(HORIX_DEMO_DATEI, m_Datei, fs::copy_options::overwrite_existing);
    }
    ~DemoImportUmgebung()
    {
        m_Doc.OnCloseDocument();
        m_Module.Entladen();
        SetAutoMeldungen(m_pMeldungenVorher);
        SetTextTabelle(nullptr);
        fs::remove(m_Datei);
    }
    DemoImportUmgebung(const DemoImportUmgebung&) = delete;
    DemoImportUmgebung& operator=(const DemoImportUmgebung&) = delete;

    bool Oeffnen() { return m_Doc.OnOpenDocument(m_Datei); }
    bool SpeichernUndOeffnen()
    {
        if (!m_Doc.OnSaveDocument(m_Datei)) return false;
        m_Doc.OnCloseDocument();
        return m_Doc.OnOpenDocument(m_Datei);
    }

private:
    CLinguaTabelle m_Texte;
    CModulListe m_Module{TheDienste()};
    CHDoc m_Doc;
    IAutoMeldungen* m_pMeldungenVorher = nullptr;
    fs::path m_Datei = fs::temp_directory_path() / "horix_bench_demoimport.kvn";
};

// The short name of element `i` (cycling) of the list of kind `art`.
std::string Name(char art, int i)
{
    const auto elemente = TheDaten().GetListe(art)->Elemente();
    return elemente[static_cast<std::size_t>(i) % elemente.size()]->m_strName;
}

// Opens the demo school, writes the file `schreiben` makes, then times
// import number `nummer`, save and reopening.
template <class Schreiben>
void DemoImportMessen(benchmark::State& state, int nummer, Schreiben schreiben)
{
    const fs::path datei = fs::temp_directory_path() / "horix_bench_demoimport.txt";
    for (auto _ : state) {
        state.PauseTiming();
        {
            DemoImportUmgebung umgebung;
            if (!umgebung.Oeffnen()) {
                state.SkipWithError("the demo school could not be opened");
                break;
            }
            {
                std::ofstream aus(datei, std::ios::binary);
                schreiben(aus);
            }
            state.ResumeTiming();
            const SKvuErgebnis ergebnis = ImportKvuDatei(nummer, datei.string(), ',');
            const bool gespeichert = ergebnis.ergebnis >= 0 && umgebung.SpeichernUndOeffnen();
            state.PauseTiming();
            if (ergebnis.ergebnis < 0) state.SkipWithError(ergebnis.fehler.c_str());
            if (!gespeichert) state.SkipWithError("save or reopen failed");
            state.counters["teachers"] = TheDaten().GetListe('L')->GetSize();
            state.counters["lessons"] = TheUntListe().GetCount();
        }
        state.ResumeTiming();
    }
    fs::remove(datei);
}

void BM_DemoImportLehrer100000(benchmark::State& state)
{
    DemoImportMessen(state, 4, [](std::ofstream& aus) {
        for (int i = 0; i < kZeilen; ++i) aus << "\"N" << i << "\",\"Lehrer " << i << "\"\r\n";
    });
}
BENCHMARK(BM_DemoImportLehrer100000)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

void BM_DemoImportUnterricht100000(benchmark::State& state)
{
    DemoImportMessen(state, 2, [](std::ofstream& aus) {
        for (int i = 0; i < kZeilen; ++i) {
            aus << kErsteNummer + i << ",2,,,\"" << Name('K', i) << "\",\"" << Name('L', i) << "\",\"" << Name('F', i)
                << "\"\r\n";
        }
    });
}
BENCHMARK(BM_DemoImportUnterricht100000)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

}  // namespace
