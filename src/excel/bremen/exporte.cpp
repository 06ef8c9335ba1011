// The exports of HorixBremen.

#include "excel/bremen/bremenschreiber.h"
#include "excel/common/excelexporte.h"
#include "excel/common/excelsitzung.h"

namespace {

// The exports take no handle, so the library's one open workbook lives here,
// from OpenExcelFile until the program unloads the library after the export.
CExcelSitzung<CBremenSchreiber>& BremenSitzung()
{
    static CExcelSitzung<CBremenSchreiber> sitzung;
    return sitzung;
}

}  // namespace

extern "C" {

int OpenExcelFile(const char* text, int monat, const char* pfad)
{
    return BremenSitzung().Oeffnen([&] {
        return CBremenSchreiber(pfad != nullptr ? pfad : "", text != nullptr ? text : "", monat);
    });
}

int WriteDayData(const SExcelTag* tag)
{
    return BremenSitzung().Aufruf([tag](CBremenSchreiber& schreiber) {
        if (tag != nullptr) schreiber.WriteDayData(*tag);
    });
}

int CloseExcelFile()
{
    return BremenSitzung().Schliessen();
}

int DllGetVersion()
{
    return kExcelVersion;
}

const char* GetExcelErrorText()
{
    return BremenSitzung().FehlerText();
}

}  // extern "C"
