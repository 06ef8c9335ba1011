#pragma once
// Planung/Optimierung: a run of the optimiser over the current document with
// the settings of its data file. The run works on a copy of the document's
// school and writes its chosen plan back into the school. The work files of the best plans are
// written through the document's writer into the storage folder of the data
// files (kind 3), or beside the data file when none is set.

#include <filesystem>

#include "optimiser/optbericht.h"

class CHDoc;

class CDocOptBericht final : public IOptBericht {
public:
    explicit CDocOptBericht(CHDoc& doc) : m_Doc(doc) {}
    // The school's data file read into a new school.
    [[nodiscard]] std::unique_ptr<CSchule> SchuleFuerLauf() override;
    // Saves a copy under the path; the document keeps its own path.
    bool SpeichereArbeitsdatei(const std::filesystem::path& pfad) override;
    [[nodiscard]] std::filesystem::path Ablageordner() const override;
    [[nodiscard]] std::filesystem::path Dateipfad() const override;
    // The progress rows are the status view's, when the run shows one.
    [[nodiscard]] bool FortschrittZeilen() const override { return false; }

private:
    CHDoc& m_Doc;
};

// Runs the optimisation over the document; false when it did not start.
bool OptimierungStarten(CHDoc& doc);
