#pragma once
// The colour dialog bound to the program's shared table of 16 custom
// colours. Colours are 0x00BBGGRR values.

#include <cstdint>
#include <optional>

class QColor;
class QWidget;

// Runs the dialog with the initial colour; the chosen colour, or none when
// cancelled. The custom colours the user changed go back into the table.
std::optional<std::uint32_t> ColorDialogInit(std::uint32_t anfang, int flags, QWidget* parent);

QColor FarbeAusWert(std::uint32_t bgr);
std::uint32_t WertAusFarbe(const QColor& farbe);
