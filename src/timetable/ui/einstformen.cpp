#include "timetable/ui/einstformen.h"

#include "timetable/einstformsicht.h"
#include "timetable/ui/einzeluebform.h"
#include "timetable/ui/kopfformen.h"
#include "timetable/ui/stufenform.h"
#include "timetable/ui/uebwochform.h"

std::unique_ptr<CEinstFormBasis> NeueEinstForm(int editorArt, QWidget* parent)
{
    switch (editorArt) {
    case einstart::kWochentag: return std::make_unique<CUebwForm01>(parent);
    case einstart::kPeriode: return std::make_unique<CUebSForm01>(parent);
    case einstart::kWochenstunde:
    case einstart::kWoche: return std::make_unique<CUebWochForm>(parent);
    case einstart::kKurzname: return std::make_unique<CUebNamForm>(parent);
    case einstart::kStundenfeld: return std::make_unique<CStufenForm>(parent);
    case einstart::kEinzelKopf: return std::make_unique<CEinzelUebForm>(parent);
    default: return nullptr;
    }
}
