#pragma once
// COptLauf: a run of the optimiser on its own copy of a school, in its own
// optimiser context. The run reads and writes only its copy and its
// context; the school it was copied from gets the run's results and its
// chosen plan when the run hands them over. A run selects its copy and its
// context in the thread it works in, so runs on copies of one school may
// work side by side in threads of their own.

#include <memory>
#include <optional>

#include "optimiser/optergebnisse.h"
#include "optimiser/optkontext.h"
#include "optimiser/schulzuordnung.h"
#include "optimiser/stufenzeiten.h"

class COptimierung;
class CSchule;
class IOptBericht;

class COptLauf {
public:
    COptLauf();
    COptLauf(const COptLauf&) = delete;
    COptLauf& operator=(const COptLauf&) = delete;
    ~COptLauf();

    // The copy of `schule`, the current school, that the report makes, read
    // in the run's context (the load's preparation of the planning
    // structures is the run's). False when the report makes none or the
    // copy does not match the school lesson for lesson and room for room.
    bool Kopieren(CSchule& schule, IOptBericht& bericht);
    // Once Kopieren succeeded: the strategies with the values of the
    // controller `auftrag` on the copy, in the run's context: the copy's plannable lessons prepared,
    // the series of plan variants, the work files (the copy's data file,
    // written through the report).
    void Laufen(const COptimierung& auftrag, IOptBericht& bericht);
    // Into the school copied, which is current again, and its controller
    // `ziel`: the run's state, status view and results (the copy's lessons
    // and rooms replaced by the school's), then the chosen plan into the
    // timetable as a run on the school itself leaves it.
    void Uebergeben(COptimierung& ziel) const;
    // Once Kopieren succeeded: plan variant `plan` of the current series of
    // `auftrag` alone on the copy, in the run's context, reporting to
    // nothing (the thread it works in may be any), its swap stages' score
    // matrix rated in `matrixFaeden` threads.
    void VarianteRechnen(const COptimierung& auftrag, int plan, int matrixFaeden);
    // Once Kopieren succeeded: the copy's timetable completed as plan 1 of
    // the current series of `auftrag` (COptimierung::ZwischenplanRechnen).
    // True when the plan has neither open hours nor hours on a collision or
    // a blocked slot; the report then hears of it, in the run's context.
    bool Vervollstaendigen(const COptimierung& auftrag, IOptBericht& bericht);
    // The variant's row and its plan with the school's lessons and rooms.
    [[nodiscard]] COptErgebnis VarianteZeile() const;
    [[nodiscard]] CPlanAbbild VariantePlan() const;
    [[nodiscard]] long long VariantePlatzierungen() const;
    // The CPU seconds of its stages.
    [[nodiscard]] COptStufenZeiten StufenZeiten() const;

    [[nodiscard]] CSchule* Kopie() const { return m_pKopie.get(); }

private:
    // In the run's context, selected by the caller: its controller takes
    // `auftrag`'s values and series, reports to nothing and rates the
    // score matrix in `matrixFaeden` threads; null when the copy has no
    // plannable lesson.
    COptimierung* NebenherBeginnen(const COptimierung& auftrag, int matrixFaeden);

    // The copy outlives the context whose parts point into it.
    std::unique_ptr<CSchule> m_pKopie;
    COptKontext m_Kontext;
    std::optional<CSchulZuordnung> m_Zuordnung;
    bool m_bGestoppt = false;
    CPlanAbbild m_Danach;
};
