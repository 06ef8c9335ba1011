#include "excel/common/excelsitzung.h"

#include "excel/common/excelfehler.h"

#include <exception>

int ExcelFehlerErgebnis(std::string& text) noexcept
{
    int ergebnis = kExcelFehlerZelle;
    try {
        try {
            throw;
        } catch (const CExcelFehler& fehler) {
            ergebnis = fehler.Ergebnis();
            text = fehler.what();
        } catch (const std::exception& fehler) {
            text = fehler.what();
        }
    } catch (...) {
        text.clear();
    }
    return ergebnis;
}
