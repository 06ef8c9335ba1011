#include "base/wochentag.h"

#include "base/programm.h"

namespace {
int g_nWochentagOffset = 1;
struct CWochentagTextHaken {
    using Typ = WochentagTextQuelle;
};
}  // namespace

int GetWochentagOffset() { return g_nWochentagOffset; }

void SetWochentagOffset(int k) { g_nWochentagOffset = k; }

void SetWochentagTextQuelle(WochentagTextQuelle quelle) { TheDienste().SetFn<CWochentagTextHaken>(quelle); }

std::string WochentagName(int w, int form)
{
    const auto haken = TheDienste().GetFn<CWochentagTextHaken>();
    return haken != nullptr ? haken(w, form) : std::string();
}
