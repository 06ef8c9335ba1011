// Saving and loading the data file: a generated school of 40 classes, 80
// teachers, 30 subjects, 50 rooms and 1,200 lessons (a tenth of them
// placed) is built once, then saved to a file and loaded from it through
// the document, each timed on its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/modelldienste.h"
#include "model/untliste.h"
#include "schulgenerator/schulgenerator.h"

namespace {

constexpr SchulGroesse kGroesse{.klassen = 40, .lehrer = 80, .faecher = 30, .raeume = 50, .unterrichte = 1200,
                                .platzierteUnterrichte = 120};

// The generated school in the model and a folder for its file; the model
// is emptied again at the end.
class Umgebung {
public:
    Umgebung()
    {
        SetTextTabelle(&m_Texte);
        ModellDiensteAnmelden();
        std::string vorlage = (std::filesystem::temp_directory_path() / "horix-bench-XXXXXX").string();
        if (mkdtemp(vorlage.data()) != nullptr) m_Ordner = vorlage;
        CSchulGenerator(1, kGroesse).Erzeuge();
    }
    ~Umgebung()
    {
        for (const auto& liste : TheDaten().GetListen()) liste->DeleteAll();
        SetTextTabelle(nullptr);
        std::error_code ignoriert;
        if (!m_Ordner.empty()) std::filesystem::remove_all(m_Ordner, ignoriert);
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    [[nodiscard]] std::filesystem::path Datei() const { return m_Ordner / "schule.kvn"; }

private:
    CLinguaTabelle m_Texte;
    std::filesystem::path m_Ordner;
};

void BM_DatenDateiSpeichern(benchmark::State& state)
{
    Umgebung umgebung;
    CHDoc doc;
    for (auto _ : state) {
        if (!doc.OnSaveDocument(umgebung.Datei())) state.SkipWithError("not saved");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(umgebung.Datei())));
}
BENCHMARK(BM_DatenDateiSpeichern)->Unit(benchmark::kMillisecond);

void BM_DatenDateiLaden(benchmark::State& state)
{
    Umgebung umgebung;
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
    if (unterrichte != kGroesse.unterrichte) state.SkipWithError("lessons lost");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(umgebung.Datei())));
}
BENCHMARK(BM_DatenDateiLaden)->Unit(benchmark::kMillisecond);

}  // namespace
