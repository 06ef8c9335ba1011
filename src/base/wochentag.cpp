#include "base/wochentag.h"

#include "base/teilespeicher.h"

namespace {

// The current school's first weekday.
struct CWochentagOffset {
    int k = 1;
};

WochentagTextQuelle g_pWochentagText = nullptr;

}  // namespace

int GetWochentagOffset() { return SchulTeile().Teil<CWochentagOffset>().k; }

void SetWochentagOffset(int k) { SchulTeile().Teil<CWochentagOffset>().k = k; }

void SetWochentagTextQuelle(WochentagTextQuelle quelle) { g_pWochentagText = quelle; }

std::string WochentagName(int w, int form)
{
    return g_pWochentagText != nullptr ? g_pWochentagText(w, form) : std::string();
}
