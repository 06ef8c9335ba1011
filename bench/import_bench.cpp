// The interface import of 100,000 teacher lines (the generic DIF/ASCII
// reader of the teacher file) into a small generated school: every line
// names a new teacher, so each lookup by short name misses and appends.
// And the export of the teacher file of a school with those teachers, the
// Brandenburg teacher file of 100,000 lines (teachers found by foreign key)
// and the WinKD import of a student table of 100,000 records. And the PDAK
// lesson file of 100,000 new lessons, each with its alias and a new number.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "base/schuljahrbasis.h"
#include "interfaces/austria/pdakdatei.h"
#include "interfaces/difschnittstelle.h"
#include "interfaces/germany/brandenburgtransfer.h"
#include "interfaces/germany/winkdtransfer.h"
#include "interfaces/imexdif.h"
#include "model/automeldungen.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/untliste.h"
#include "schulgenerator/schulgenerator.h"
#include "support/dbftexttabelle.h"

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

// The WinKD tables with `schueler` students of the upper school (entry in
// the school year's start year: grade 12) and nothing else in them.
bool WinKdTabellen(const std::filesystem::path& ordner, int schueler)
{
    std::filesystem::create_directories(ordner);
    const auto leer = [&](const char* name, const char* typen) {
        CDbfTextTabelle tabelle(typen);
        return tabelle.Create(ordner / name) && tabelle.Close(0);
    };
    bool gut = leer("schjahr.dbf", "CC") && leer("lehrer.dbf", "CCCCC") && leer("kurs.dbf", "CCCCCCCCCCCCCCCCCCN") &&
               leer("beleg_lk.dbf", "CCCCC") && leer("beleg_gk.dbf", "CCCCCC") && leer("ckkurs.dbf", "CCCC") &&
               leer("block.dbf", "CCCCCN") && leer("stpl.dbf", "CCCCCNC");
    CDbfTextTabelle kolleg("CNCCCCCCCCC");
    gut = gut && kolleg.Create(ordner / "kolleg.dbf");
    const std::string eintritt = std::to_string(AktuellesSchuljahr().m_Beginn.GetYmd() / 10000);
    for (int i = 0; gut && i < schueler; ++i) {
        const std::string n = std::to_string(i);
        gut = kolleg.Zeile({"S" + n, eintritt, "", "", "", "Name" + n, "", "", "Vorname" + n}) == 0;
    }
    return gut && kolleg.Close(0);
}

// Times `importieren` (0 or more: done) in a fresh school whose data
// `vorbereiten` makes; counts the elements of list `art` afterwards.
template <class Vorbereiten, class Importieren>
void ImportMessen(benchmark::State& state, char art, const char* zaehler, Vorbereiten vorbereiten, Importieren importieren)
{
    int anzahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ImportBenchUmgebung umgebung;
            if (!vorbereiten()) state.SkipWithError("files");
            state.ResumeTiming();
            const int ergebnis = importieren();
            state.PauseTiming();
            if (ergebnis < 0) state.SkipWithError("import");
            anzahl = TheDaten().GetListe(art)->GetSize();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * kImportZeilen);
    state.counters[zaehler] = anzahl;
}

void BM_WinKdSchueler100000(benchmark::State& state)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "horix_bench_winkd";
    ImportMessen(state, 'T', "students", [&] { return WinKdTabellen(ordner, kImportZeilen); },
                 [&] { return WinKDImport(ordner.string(), false); });
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_WinKdSchueler100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Brandenburg teacher file of 100,000 new teachers: each line names its
// teacher by a key (surname and forename), looked up by foreign key.
void BM_BrandenburgLehrer100000(benchmark::State& state)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "horix_bench_brandenburg";
    const auto datei = [&] {
        std::filesystem::create_directories(ordner);
        std::ofstream aus(ordner / "lehrkstd.txt", std::ios::binary);
        for (int i = 0; i < kImportZeilen; ++i) aus << "123456;P" << i << ";Name" << i << ";Vorname" << i << ";22,5\r\n";
        return aus.good();
    };
    ImportMessen(state, 'L', "teachers", datei, [&] { return BrandenburgImport(ordner.string(), false, true); });
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_BrandenburgLehrer100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The PDAK lesson file of 100,000 lessons: each line a new lesson named by
// its key (which becomes its alias) with a class, teacher and subject of
// the generated school, so each line looks up the lesson by key and alias
// and numbers a new lesson.
void BM_PdakUnterricht100000(benchmark::State& state)
{
    const std::filesystem::path datei = std::filesystem::temp_directory_path() / "horix_bench_pdak.txt";
    const auto schreiben = [&] {
        const auto name = [](char art, int i) {
            const auto elemente = TheDaten().GetListe(art)->Elemente();
            return elemente[static_cast<std::size_t>(i) % elemente.size()]->m_strName;
        };
        std::ofstream aus(datei, std::ios::binary);
        for (int i = 0; i < kImportZeilen; ++i)
            aus << "UN;U" << i << ";" << name('K', i) << ";" << name('L', i) << ";" << name('F', i) << ";2;;\r\n";
        return aus.good();
    };
    int unterrichte = 0;
    ImportMessen(state, 'K', "classes", schreiben, [&] {
        const int ergebnis = PdakImport(datei.string());
        unterrichte = TheUntListe().GetCount();
        return ergebnis;
    });
    state.counters["lessons"] = unterrichte;
    std::filesystem::remove(datei);
}
BENCHMARK(BM_PdakUnterricht100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
