#include "base/ui/farbdialog.h"

#include <QColor>
#include <QColorDialog>

#include "base/benutzerfarben.h"

QColor FarbeAusWert(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t WertAusFarbe(const QColor& farbe)
{
    return static_cast<std::uint32_t>(farbe.red()) | (static_cast<std::uint32_t>(farbe.green()) << 8) |
           (static_cast<std::uint32_t>(farbe.blue()) << 16);
}

std::optional<std::uint32_t> ColorDialogInit(std::uint32_t anfang, int /*flags*/, QWidget* parent)
{
    CBenutzerFarben& tabelle = UserColors();
    for (int i = 0; i < static_cast<int>(tabelle.size()) && i < QColorDialog::customCount(); ++i) {
        QColorDialog::setCustomColor(i, FarbeAusWert(tabelle[static_cast<std::size_t>(i)]));
    }
    QColorDialog dialog(FarbeAusWert(anfang), parent);
    const bool ok = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < static_cast<int>(tabelle.size()) && i < QColorDialog::customCount(); ++i) {
        tabelle[static_cast<std::size_t>(i)] = WertAusFarbe(QColorDialog::customColor(i));
    }
    if (!ok) return std::nullopt;
    return WertAusFarbe(dialog.selectedColor());
}
