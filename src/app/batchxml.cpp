#include "app/batchxml.h"

#include "interfaces/imexxmlformat.h"
#include "interfaces/xmltransfer.h"

CBatchErgebnis XmlBatchExport(const std::string& pfad)
{
    // The boxes of the worker stay unseen in a batch run: its result
    // becomes the error line and the exit code.
    CImExXmlFormat worker(CImExBase::kExport, pfad);
    const int ergebnis = worker.ExportDocument();
    if (ergebnis == 0) return {};
    if (ergebnis > 0) return {CBatchErgebnis::kFehler, XmlFehlerText(ergebnis)};
    return {CBatchErgebnis::kFehler, worker.GetFehlerText() + ": " + pfad};
}
