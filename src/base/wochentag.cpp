#include "base/wochentag.h"

namespace {
int g_nWochentagOffset = 1;
WochentagTextQuelle g_pWochentagText = nullptr;
}  // namespace

int GetWochentagOffset() { return g_nWochentagOffset; }

void SetWochentagOffset(int k) { g_nWochentagOffset = k; }

void SetWochentagTextQuelle(WochentagTextQuelle quelle) { g_pWochentagText = quelle; }

std::string WochentagName(int w, int form)
{
    return g_pWochentagText != nullptr ? g_pWochentagText(w, form) : std::string();
}
