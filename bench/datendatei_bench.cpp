// Saving and loading the data file through the document: a generated
// school of 40 classes, 80 teachers, 30 subjects, 50 rooms and 1,200
// lessons (a tenth of them placed), and a large one of 700 classes, 600
// teachers, 60 subjects, 300 rooms and 2,000 lessons, each built once, then
// saved to a file and loaded from it, each timed on its own; and the fixed
// cost of a document: create it, load a file of one line, close it; and the
// copy of each school in memory that an optimiser run works on.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "document/schulkopie.h"
#include "model/daten.h"
#include "model/modelldienste.h"
#include "model/schule.h"
#include "model/untliste.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr std::array<SchulGroesse, 2> kGroessen{{
    {.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200, .platzierteUnterrichte = 120},
    {.klassen = 700, .lehrer = 600, .faecher = 60, .raeume = 300, .unterrichte = 2000, .platzierteUnterrichte = 200},
}};

// The text table, the model's services and a folder for the file; the
// generated school (when one is asked for) in the model, emptied again at
// the end.
class DateiBenchUmgebung {
public:
    explicit DateiBenchUmgebung(const SchulGroesse* groesse)
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        std::string vorlage = (std::filesystem::temp_directory_path() / "horix-bench-XXXXXX").string();
        if (mkdtemp(vorlage.data()) != nullptr) m_Ordner = vorlage;
        if (groesse != nullptr) CSchulGenerator(1, *groesse).Erzeuge();
    }
    ~DateiBenchUmgebung()
    {
        CHDoc().OnCloseDocument();
        SetTextTabelle(nullptr);
        std::error_code ignoriert;
        if (!m_Ordner.empty()) std::filesystem::remove_all(m_Ordner, ignoriert);
    }
    DateiBenchUmgebung(const DateiBenchUmgebung&) = delete;
    DateiBenchUmgebung& operator=(const DateiBenchUmgebung&) = delete;

    [[nodiscard]] std::filesystem::path Datei() const { return m_Ordner / "schule.kvn"; }

private:
    CLinguaTabelle m_Texte;
    std::filesystem::path m_Ordner;
};

void BM_DatenDateiSpeichern(benchmark::State& state)
{
    const SchulGroesse& groesse = kGroessen[static_cast<std::size_t>(state.range(0))];
    DateiBenchUmgebung umgebung(&groesse);
    CHDoc doc;
    for (auto _ : state) {
        if (!doc.OnSaveDocument(umgebung.Datei())) state.SkipWithError("not saved");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(umgebung.Datei())));
}
BENCHMARK(BM_DatenDateiSpeichern)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DatenDateiLaden(benchmark::State& state)
{
    const SchulGroesse& groesse = kGroessen[static_cast<std::size_t>(state.range(0))];
    DateiBenchUmgebung umgebung(&groesse);
    {
        CHDoc doc;
        if (!doc.OnSaveDocument(umgebung.Datei())) state.SkipWithError("not saved");
    }
    // The school of the file; each load begins on the empty model the
    // close of the document before leaves (the close is not timed).
    CHDoc().OnCloseDocument();
    int unterrichte = 0;
    for (auto _ : state) {
        CHDoc doc;
        if (!doc.OnOpenDocument(umgebung.Datei())) state.SkipWithError("not loaded");
        state.PauseTiming();
        unterrichte = TheUntListe().GetCount();
        doc.OnCloseDocument();
        state.ResumeTiming();
    }
    if (unterrichte != groesse.unterrichte) state.SkipWithError("lessons lost");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(umgebung.Datei())));
}
BENCHMARK(BM_DatenDateiLaden)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A copy of the school for an optimiser run: its data file written to
// memory and read into a new school.
void BM_SchuleKopieren(benchmark::State& state)
{
    const SchulGroesse& groesse = kGroessen[static_cast<std::size_t>(state.range(0))];
    DateiBenchUmgebung umgebung(&groesse);
    int unterrichte = 0;
    for (auto _ : state) {
        std::unique_ptr<CSchule> kopie = SchuleKopieren();
        if (kopie == nullptr) {
            state.SkipWithError("not copied");
            return;
        }
        unterrichte = kopie->UntListe().GetCount();
    }
    if (unterrichte != groesse.unterrichte) state.SkipWithError("lessons lost");
}
BENCHMARK(BM_SchuleKopieren)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Create a document, load a file holding only the header line, close it.
void BM_LeeresDokument(benchmark::State& state)
{
    DateiBenchUmgebung umgebung(nullptr);
    std::ofstream(umgebung.Datei(), std::ios::binary) << "AA01 kv-Horix    2007 0  1    7\r\n";
    for (auto _ : state) {
        CHDoc doc;
        if (!doc.OnOpenDocument(umgebung.Datei())) state.SkipWithError("not loaded");
        doc.OnCloseDocument();
    }
}
BENCHMARK(BM_LeeresDokument)->Unit(benchmark::kMicrosecond);

}  // namespace
