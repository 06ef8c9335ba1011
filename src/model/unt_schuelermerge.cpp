// Coupling two courses: the check that no student would hold two subjects
// in the coupled lesson, and the move of the other lesson's students and
// course choices (both by CUnt::MergeKursStudenten).

#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"

int CUnt::MergeSchueler(CUnt* andere, int option)
{
    if (andere == nullptr || andere == this || andere->m_pSchueler == nullptr) return 1;
    if (option == kMergePruefen) return MergeKursStudenten(*andere, 0) ? 1 : 0;
    if (option != kMergeVerschieben) return 1;
    MergeKursStudenten(*andere, kKursMergeStill);
    andere->m_pSchueler->m_apStudenten.clear();
    return 1;
}
