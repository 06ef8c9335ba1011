// Writing the "SP" record of a class, teacher or room: the minimum break
// and the department.

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/abt.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
#include "model/stpel.h"

namespace {

constexpr int kSchreibenPauseSpalte = 3;
constexpr int kSchreibenPauseBreite = 3;
constexpr int kStpelErstesKomma = 6;

}  // namespace

void CStpEl::WriteRecords(CAsciZeilen& zeilen) const
{
    const std::size_t vorher = zeilen.Zeilen().size();
    CElement::WriteRecords(zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int zeile = zeilen.AddLine("SP", 0);
    satzschreiben::FesteZeit(zeilen, zeile, m_nMinPause, kSchreibenPauseSpalte, kSchreibenPauseBreite, (m_nStpFlags & kPauseLeer) != 0);
    const int spalte = zeilen.PutFeld(zeile, kStpelErstesKomma, kPutLeer);
    PutElementFeld(zeilen, GetSPAbteilung(), zeile, spalte, kElFeldName);
}
