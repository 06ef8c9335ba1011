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

IAutoMeldungen* GetAutoMeldungen() { return g_pAutoMeldungen; }

void AutoMeldungById(int nr, int flags)
{
    if (g_pAutoMeldungen != nullptr) g_pAutoMeldungen->AddById(nr, flags);
}

void AutoMeldungIdText(int nr, std::string_view text, int flags)
{
    if (g_pAutoMeldungen != nullptr) g_pAutoMeldungen->AddIdText(nr, text, flags);
}

void AutoMeldungIdTexts(int nr, std::string_view text1, std::string_view text2, int flags)
{
    if (g_pAutoMeldungen != nullptr) g_pAutoMeldungen->AddIdTexts(nr, text1, text2, flags);
}

void AutoMeldungUnt(int nr, CUnt* unt, std::span<CElement* const> elemente, int flags)
{
    if (g_pAutoMeldungen != nullptr) g_pAutoMeldungen->AddUnt(nr, unt, elemente, flags);
}

void AutoMeldungPlanung(int nr, CUnt& unt, CFa* fach)
{
    if (g_pAutoMeldungen != nullptr) g_pAutoMeldungen->AddPlanung(nr, unt, fach);
}
