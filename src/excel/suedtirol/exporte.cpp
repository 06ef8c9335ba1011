// The exports of HorixSuedtirol.

#include "excel/common/excelexporte.h"
#include "excel/common/excelsitzung.h"
#include "excel/suedtirol/suedtirolschreiber.h"

namespace {

// The exports take no handle, so the library's one open workbook lives here,
// from OpenExcelFile until the program unloads the library after the export.
CExcelSitzung<CSuedtirolSchreiber>& SuedtirolSitzung()
{
    static CExcelSitzung<CSuedtirolSchreiber> sitzung;
    return sitzung;
}

}  // namespace

extern "C" {

int OpenExcelFile(const char* text, int jahr, const char* pfad)
{
    return SuedtirolSitzung().Oeffnen([&] {
        return CSuedtirolSchreiber(pfad != nullptr ? pfad : "", text != nullptr ? text : "", jahr);
    });
}

int WriteRow(const SExcelZeile* zeile)
{
    return SuedtirolSitzung().Aufruf([zeile](CSuedtirolSchreiber& schreiber) {
        if (zeile != nullptr) schreiber.WriteRow(*zeile);
    });
}

int CloseExcelFile()
{
    return SuedtirolSitzung().Schliessen();
}

int DllGetVersion()
{
    return kExcelVersion;
}

const char* GetExcelErrorText()
{
    return SuedtirolSitzung().FehlerText();
}

}  // extern "C"
