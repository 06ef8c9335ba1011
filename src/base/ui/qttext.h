#pragma once
// UTF-8 texts of the core as Qt strings.

#include <QString>

#include <string_view>

#include "base/texttabelle.h"

inline QString QtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Line zeile of text nr of the language table.
inline QString QtLinguaText(int nr, int zeile = 1) { return QtText(LinguaText(nr, zeile)); }
