// An absence reason's data-file records: its main record (the reason stays
// the element being read) and, unless it is deleted, the element's records.

#include "model/absenzgrund.h"
#include "model/detail/elementdatei.h"
#include "model/lesezustand.h"

void ReadAbsenzGrundRecord(CAbsenzGrund& grund, std::string_view line)
{
    TheLeseZustand().m_pElement = &grund;
    ReadElRecord(grund, line);
}

void WriteAbsenzGrundRecords(const CAbsenzGrund& grund, CAsciZeilen& zeilen)
{
    if (grund.IsGeloescht()) return;
    WriteElRecords(grund, zeilen);
}
