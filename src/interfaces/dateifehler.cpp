#include "interfaces/dateifehler.h"

#include <string>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "interfaces/imexdatei.h"

void DateiFehlerZeigen(const CImExFile& datei)
{
    // Refused lines were named one by one in the message list already; a
    // worker that reads several files tells each file's own error.
    if (datei.GetLaufAblehnungen() > 0) return;
    ShowMeldung(0, datei.GetFehlerText(), 0, datei.GetPfad().string());
}

void ImExFehlerZeigen(std::string_view text)
{
    ShowMeldungText(LinguaText(3000, 2) + ": " + LinguaText(16140, 1) + "\n" + std::string(text));
}
