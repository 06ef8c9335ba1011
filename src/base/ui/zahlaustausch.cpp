#include "base/ui/zahlaustausch.h"

#include <string>

#include <QLineEdit>

#include "base/meldung.h"

namespace {

// The class library's own texts of its number checks.
constexpr const char* kKeineGanzeZahl = "Geben Sie eine ganze Zahl ein.";

std::optional<int> ZahlAustauschAbgelehnt(QLineEdit& edit, const std::string& text)
{
    ShowMeldungText(text, MB_OK | MB_ICONEXCLAMATION);
    edit.setFocus();
    edit.selectAll();
    return std::nullopt;
}

}  // namespace

std::optional<int> ZahlAusEdit(QLineEdit& edit)
{
    bool ok = false;
    const int wert = edit.text().trimmed().toInt(&ok);
    if (!ok) return ZahlAustauschAbgelehnt(edit, kKeineGanzeZahl);
    return wert;
}

std::optional<int> ZahlAusEdit(QLineEdit& edit, int minimum, int maximum)
{
    const std::optional<int> wert = ZahlAusEdit(edit);
    if (!wert) return std::nullopt;
    if (*wert < minimum || *wert > maximum) {
        ZahlBereichAbgelehnt(edit, minimum, maximum);
        return std::nullopt;
    }
    return wert;
}

void ZahlBereichAbgelehnt(QLineEdit& edit, int minimum, int maximum)
{
    ZahlAustauschAbgelehnt(edit, "Geben Sie eine ganze Zahl zwischen " + std::to_string(minimum) + " und " +
                                     std::to_string(maximum) + " ein.");
}
