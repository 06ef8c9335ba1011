#include "model/automeldungen.h"

#include "base/programm.h"

IAutoMeldungen* SetAutoMeldungen(IAutoMeldungen* meldungen)
{
    return TheDienste().Set<IAutoMeldungen>(meldungen);
}

IAutoMeldungen* GetAutoMeldungen() { return TheDienste().Get<IAutoMeldungen>(); }

void AutoMeldungById(int nr, int flags)
{
    if (auto* haken = TheDienste().Get<IAutoMeldungen>()) haken->AddById(nr, flags);
}

void AutoMeldungIdText(int nr, std::string_view text, int flags)
{
    if (auto* haken = TheDienste().Get<IAutoMeldungen>()) haken->AddIdText(nr, text, flags);
}

void AutoMeldungIdTexts(int nr, std::string_view text1, std::string_view text2, int flags)
{
    if (auto* haken = TheDienste().Get<IAutoMeldungen>()) haken->AddIdTexts(nr, text1, text2, flags);
}

void AutoMeldungUnt(int nr, CUnt* unt, std::span<CElement* const> elemente, int flags)
{
    if (auto* haken = TheDienste().Get<IAutoMeldungen>()) haken->AddUnt(nr, unt, elemente, flags);
}

void AutoMeldungPlanung(int nr, CUnt& unt, CFa* fach)
{
    if (auto* haken = TheDienste().Get<IAutoMeldungen>()) haken->AddPlanung(nr, unt, fach);
}
