#include "excel/common/exceltexte.h"

std::string ExcelTextMit(int nummer, int zeile, std::initializer_list<std::string_view> werte)
{
    const std::string_view text = ExcelText(nummer, zeile);
    std::string ergebnis;
    ergebnis.reserve(text.size());
    auto wert = werte.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool platzhalter = text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd');
        if (platzhalter && wert != werte.end()) {
            ergebnis += *wert++;
            ++i;
        } else {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}
