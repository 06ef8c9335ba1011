#include "optimiser/opttausch.h"

#include "base/texttabelle.h"
#include "optimiser/fehlprotokoll.h"
#include "optimiser/optimierung.h"

void COptTausch::RunStufe(COptimierung& opt, int code)
{
    (void)code;
    if ((opt.m_nLaufFlags & COptimierung::kStop) != 0) return;
    // Gap: the chain swaps of the stage (the score-matrix search over every
    // plannable lesson, the swap store and the class's worst hour) run here
    // once the swap store exists.
}

void COptTausch::RunStage(COptimierung& opt, int code)
{
    const auto laeuft = [&opt] { return (opt.m_nLaufFlags & COptimierung::kStop) == 0; };
    if ((code & kEinzel) != 0 && laeuft()) {
        opt.m_strStufe = LinguaText(16013, 6);
        RunStufe(opt, kEinzel);
    }
    if ((code & kKopplung) != 0 && laeuft()) {
        opt.m_strStufe = LinguaText(16013, 8);
        RunStufe(opt, kKopplung);
    }
    if ((code & kDoppel) != 0 && laeuft()) {
        opt.m_strStufe = LinguaText(16013, 7);
        RunStufe(opt, kDoppel);
    }
    if ((opt.m_nOptionen & COptimierung::kOptTageVerschieben) != 0) {
        if ((code & kTagVerschieben) != 0) opt.AdjustFreiTage(COptimierung::kFreiTageTausch);
        // Gap: bit 0x10 sets the teachers' costs of the day-request codes 2
        // and 3 to 0 once the weights keep their reference values.
    }
    if ((code & kNachsetzen) != 0 || !laeuft()) {
        NachsetzStufe(opt);
        opt.m_SetzListe.PlaceRemaining(opt);
        // Gap: the room stage's re-placement of the room optimisation runs here.
    }
}
