#include "excel/excelpfade.h"

std::filesystem::path SuedtirolBibliothek()
{
    return HORIX_SUEDTIROL_SO;
}

std::filesystem::path BremenBibliothek()
{
    return HORIX_BREMEN_SO;
}

std::filesystem::path ExcelVorlage(const char* name)
{
    return std::filesystem::path(HORIX_EXCEL_VORLAGEN) / name;
}
