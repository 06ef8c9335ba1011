// A curriculum's data-file records: it becomes the file reader's current
// curriculum for the "TT" records that follow; after the element's records
// it writes one "TT" per subject line, in order. A "TT" record read appends
// the subject line it holds.

#include "base/ascizeilen.h"
#include "model/detail/elementdatei.h"
#include "model/elementdatei.h"
#include "model/lesezustand.h"
#include "model/sttafel.h"

void ReadStTafelRecord(CStTafel& tafel, std::string_view line)
{
    TheLeseZustand().m_pStTafel = &tafel;
    ReadElRecord(tafel, line);
}

void WriteStTafelRecords(const CStTafel& tafel, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(tafel, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;
    for (const CSttFach& fach : tafel.m_aFaecher) fach.WriteRecord(zeilen);
}

void ReadStTafelTT(CStTafel& tafel, std::string_view line) { tafel.m_aFaecher.push_back(CSttFach::FromRecord(line)); }
