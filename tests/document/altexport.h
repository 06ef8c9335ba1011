#pragma once
// The whole school exported as the old data file, in memory.

#include <string>

#include "document/asciarchiv.h"
#include "document/hdoc.h"

inline std::string AltExportBytes()
{
    CHDoc doc;
    doc.SetFestSatz(true);
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
    doc.Serialize(archiv);
    doc.SetFestSatz(false);
    return archiv.GetBytes();
}
