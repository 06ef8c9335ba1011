#pragma once
// IOptBericht: what a run of the optimiser needs of its caller until the
// control dialog and the status view exist: the copy of the school the run
// works on, the data-file writer for the work files, the folders they go
// to, and the progress of the run.

#include <filesystem>
#include <memory>

#include "model/schule.h"

struct COptErgebnis;

class IOptBericht {
public:
    virtual ~IOptBericht() = default;
    // A copy of the current school for the run to work on (the run then
    // writes only its chosen plan back into the school); null: the run
    // works on the school itself.
    [[nodiscard]] virtual std::unique_ptr<CSchule> SchuleFuerLauf() { return nullptr; }
    // Saves the whole data file of the current school (while the run works
    // on a copy, the copy's) under the path; false when it failed (the
    // writer reports the failure).
    virtual bool SpeichereArbeitsdatei(const std::filesystem::path& pfad) = 0;
    // The folder of the work files; empty when there is none.
    [[nodiscard]] virtual std::filesystem::path Ablageordner() const { return {}; }
    // The path of the open data file; empty when it has none.
    [[nodiscard]] virtual std::filesystem::path Dateipfad() const { return {}; }
    // A plan variant ended with the row (series and plan number from 1).
    virtual void VarianteFertig(int serie, int plan, const COptErgebnis& zeile) { (void)serie, (void)plan, (void)zeile; }
    // The run has its first whole plan (no open hours, none on a collision
    // or a blocked slot), completed beside the run from the start plan or
    // a series' plan of strategies C and D (COptimierung::ZwischenplanRechnen;
    // series from 1). The plan is in the copy of the school it was
    // completed on, which is current while this is called.
    virtual void PlanVollstaendig(int serie, const COptErgebnis& zeile) { (void)serie, (void)zeile; }
    // The progress step: the current row of the timetable.
    virtual void Fortschritt(const COptErgebnis& zeile) { (void)zeile; }
    // The report wants the row of every progress step; false: without a
    // status view a progress step does not rate the timetable, and
    // Fortschritt gets the row last rated (the variants' rows are rated
    // all the same).
    [[nodiscard]] virtual bool FortschrittZeilen() const { return true; }
};
