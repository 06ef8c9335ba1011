#include "interfaces/germany/kvusonderexporte.h"

#include "base/programm.h"
#include "interfaces/germany/imexwinprosa.h"
#include "interfaces/germany/imexxxltools.h"
#include "interfaces/germany/xxltoolstransfer.h"
#include "interfaces/imexsatz.h"
#include "interfaces/kvudateien.h"

namespace kvusonderexporte {

constexpr int kXxlTools = 201;
constexpr int kWinprosa = 202;

}  // namespace kvusonderexporte

int KvuSonderExport(int nummer, const std::string& pfad, std::string& fehler)
{
    if (nummer == kvusonderexporte::kXxlTools) {
        // The batch file has no header line.
        CImExXxlTools worker(CImExBase::kExport, XxlToolsDatei(pfad.empty() ? xxltools::ExportOrdner() : pfad));
        int ergebnis = worker.Open(0);
        if (ergebnis >= 0) {
            for (const int art : {kImExKlasse, kImExLehrer, kImExFach}) worker.ExportLoop(art, 1, 0);
            worker.WriteUnterricht();
            ergebnis = worker.Close();
        }
        if (ergebnis < 0) fehler = worker.GetFehlerText();
        return ergebnis;
    }
    if (nummer == kvusonderexporte::kWinprosa) {
        const int ergebnis = ExportWinprosa(pfad, &fehler);
        return ergebnis < 0 ? ergebnis : 0;
    }
    return -1;
}

void KvuSonderExporteAnmelden() { TheDienste().SetFn<KvuSonderExportHaken>(&KvuSonderExport); }
