// A timetable element's (class, teacher, student, room) data-file records:
// it becomes the file reader's current timetable element for "SP"; "SP"
// holds the minimum break and the department.

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/abt.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
#include "model/lesezustand.h"
#include "model/stpel.h"

namespace {

constexpr int kSchreibenPauseSpalte = 3;
constexpr int kSchreibenPauseBreite = 3;
constexpr int kStpelErstesKomma = 6;

}  // namespace

void ReadStpElRecord(CStpEl& el, std::string_view line)
{
    TheLeseZustand().m_pStpEl = &el;
    ReadElRecord(el, line);
}

void WriteStpElRecords(const CStpEl& el, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(el, zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int zeile = zeilen.AddLine("SP", 0);
    satzschreiben::FesteZeit(zeilen, zeile, el.m_nMinPause, kSchreibenPauseSpalte, kSchreibenPauseBreite,
                             (el.m_nStpFlags & CStpEl::kPauseLeer) != 0);
    const int spalte = zeilen.PutFeld(zeile, kStpelErstesKomma, kPutLeer);
    PutElementFeld(zeilen, el.GetSPAbteilung(), zeile, spalte, kElFeldName);
}
