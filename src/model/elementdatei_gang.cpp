// A corridor's data-file records: it becomes the file reader's current
// corridor for "GA" and "GZ"; after the element's records it writes "GA"
// (dislocation) and the break supervisions, sorted, in "GZ" lines, three
// fields per entry.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/detail/elementdatei.h"
#include "model/gang.h"
#include "model/lesezustand.h"

namespace {

constexpr int kGaBreite = 3;
constexpr int kGangDislozSpalte = 2;
constexpr int kGzBreite = 203;
constexpr int kGangErstesKomma = 3;
// A new "GZ" line starts when the next entry would begin past this column.
constexpr int kLetzteStartSpalte = 70;

}  // namespace

void ReadGangRecord(CGang& gang, std::string_view line)
{
    TheLeseZustand().m_pGang = &gang;
    ReadElRecord(gang, line);
}

void WriteGangRecords(const CGang& gang, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(gang, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    // The entries in their sorted order; the corridor itself stays as it is.
    CGang sortiert;
    sortiert.m_aAufsichten = gang.m_aAufsichten;
    sortiert.SortAufsichten();

    const int ga = zeilen.AddLine("GA", kGaBreite);
    zeilen.InsertLineChar(ga, gang.m_cDisloz, kGangDislozSpalte);

    int zeile = -1;
    int spalte = 0;
    for (const CAufsichtEintrag& eintrag : sortiert.m_aAufsichten) {
        if (eintrag.m_nWochentag == 0 || eintrag.IsGeloescht()) continue;
        if (zeile < 0 || spalte > kLetzteStartSpalte) {
            zeile = zeilen.AddLine("GZ", kGzBreite);
            spalte = zeilen.PutFeld(zeile, kGangErstesKomma, kPutLeer);
        }
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, eintrag.m_strName);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText,
                                std::to_string(eintrag.m_nWochentag) + "/" + std::to_string(eintrag.m_nPause));
        spalte = zeilen.PutFeld(zeile, spalte, kPutText,
                                std::to_string(eintrag.m_nPeriode) + "~" + std::to_string(eintrag.m_nArt));
    }
}
