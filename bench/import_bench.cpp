// The interface import of 100,000 teacher lines (the generic DIF/ASCII
// reader of the teacher file) into a small generated school: every line
// names a new teacher, so each lookup by short name misses and appends.
// And the export of the teacher file of a school with those teachers.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/imexdif.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr int kImportZeilen = 100000;

class ImportBenchUmgebung {
public:
    ImportBenchUmgebung()
    {
        SetTextTabelle(&m_Texte);
        m_pMeldungenVorher = SetAutoMeldungen(nullptr);
        CSchulGenerator(1, {.klassen = 5, .lehrer = 10, .faecher = 10, .raeume = 5, .unterrichte = 20}).Erzeuge();
    }
    ~ImportBenchUmgebung()
    {
        m_Doc.OnCloseDocument();
        SetAutoMeldungen(m_pMeldungenVorher);
        SetTextTabelle(nullptr);
    }
    ImportBenchUmgebung(const ImportBenchUmgebung&) = delete;
    ImportBenchUmgebung& operator=(const ImportBenchUmgebung&) = delete;

private:
    CLinguaTabelle m_Texte;
    CHDoc m_Doc;
    IAutoMeldungen* m_pMeldungenVorher = nullptr;
};

std::filesystem::path LehrerDatei()
{
    const std::filesystem::path datei = std::filesystem::temp_directory_path() / "horix_bench_lehrer.txt";
    std::ofstream aus(datei, std::ios::binary);
    for (int i = 0; i < kImportZeilen; ++i) aus << "\"T" << i << "\",\"Lehrer " << i << "\",,,,,,,,,,,,,\"22.500\"\r\n";
    return datei;
}

void BM_ImportLehrer100000(benchmark::State& state)
{
    const std::filesystem::path datei = LehrerDatei();
    int lehrer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ImportBenchUmgebung umgebung;
            state.ResumeTiming();
            const SDifErgebnis ergebnis = DifArtAusfuehren(3, CImExDif::kImport, datei, ',', '"');
            state.PauseTiming();
            if (ergebnis.ergebnis < 0) state.SkipWithError(ergebnis.fehler.c_str());
            lehrer = TheDaten().GetListe('L')->GetSize();
        }
        state.ResumeTiming();
    }
    std::filesystem::remove(datei);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * kImportZeilen);
    state.counters["teachers"] = lehrer;
}
BENCHMARK(BM_ImportLehrer100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportLehrer100000(benchmark::State& state)
{
    const std::filesystem::path datei = LehrerDatei();
    const std::filesystem::path ziel = std::filesystem::temp_directory_path() / "horix_bench_lehrer_export.txt";
    for (auto _ : state) {
        state.PauseTiming();
        {
            ImportBenchUmgebung umgebung;
            if (DifArtAusfuehren(3, CImExDif::kImport, datei, ',', '"').ergebnis < 0) state.SkipWithError("import");
            state.ResumeTiming();
            const SDifErgebnis ergebnis = DifArtAusfuehren(3, CImExDif::kExport, ziel, ',', '"');
            state.PauseTiming();
            if (ergebnis.ergebnis < 0) state.SkipWithError(ergebnis.fehler.c_str());
        }
        state.ResumeTiming();
    }
    std::filesystem::remove(datei);
    std::filesystem::remove(ziel);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * kImportZeilen);
}
BENCHMARK(BM_ExportLehrer100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
