#include "model/automeldungen.h"

namespace {

IAutoMeldungen* g_pAutoMeldungen = nullptr;

}  // namespace

IAutoMeldungen* SetAutoMeldungen(IAutoMeldungen* meldungen)
{
    IAutoMeldungen* vorher = g_pAutoMeldungen;
    g_pAutoMeldungen = meldungen;
    return vorher;
}

void AutoMeldungIdText(int nr, std::string_view text, int flags)
{
    if (g_pAutoMeldungen != nullptr) g_pAutoMeldungen->AddIdText(nr, text, flags);
}
