// Completing and comparing the date texts of mask cells.
#include "views/datumvergleich.h"

#include <cctype>
#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"

namespace {

// The one or two digits of a day or month part, 0 when the part is no such number.
int DatumTeilZahl(std::string_view teil)
{
    if (teil.empty() || teil.size() > 2) return 0;
    int wert = 0;
    for (const char c : teil) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return 0;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

}  // namespace

std::string ParseDatumText(std::string_view text)
{
    const auto punkt1 = text.find('.');
    if (punkt1 == std::string_view::npos) return {};
    const std::string_view rest = text.substr(punkt1 + 1);
    const auto punkt2 = rest.find('.');
    const int tag = DatumTeilZahl(text.substr(0, punkt1));
    const int monat = DatumTeilZahl(rest.substr(0, punkt2));
    if (tag == 0 || monat == 0) return {};
    int jahr = 0;
    const std::string_view jahrText = punkt2 == std::string_view::npos ? std::string_view{} : rest.substr(punkt2 + 1);
    if (jahrText.empty()) {
        const int beginn = AktuellesSchuljahr().m_Beginn.GetYmd();
        jahr = beginn / 10000;
        if (monat < beginn / 100 % 100) ++jahr;
    } else {
        if (jahrText.size() != 4) return {};
        for (const char c : jahrText) {
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) return {};
            jahr = jahr * 10 + (c - '0');
        }
    }
    if (jahr < 1 || jahr > 9999) return {};
    return std::to_string(jahr * 10000 + monat * 100 + tag);
}

int VergleicheDatumText(std::string_view a, std::string_view b)
{
    const std::string x = ParseDatumText(a);
    const std::string y = ParseDatumText(b);
    // flag 4: no messages for texts that are no dates
    const int tagA = x.empty() ? 0 : DatumFromText(x, 4).GetTag();
    const int tagB = y.empty() ? 0 : DatumFromText(y, 4).GetTag();
    return tagA < tagB ? -1 : (tagB < tagA ? 1 : 0);
}
