#include "base/wochentag.h"

#include "base/programm.h"
#include "base/teilespeicher.h"

namespace {

// The current school's first weekday.
struct CWochentagOffset {
    int k = 1;
};

struct CWochentagTextHaken {
    using Typ = WochentagTextQuelle;
};

}  // namespace

int GetWochentagOffset() { return SchulTeile().Teil<CWochentagOffset>().k; }

void SetWochentagOffset(int k) { SchulTeile().Teil<CWochentagOffset>().k = k; }

void SetWochentagTextQuelle(WochentagTextQuelle quelle) { TheDienste().SetFn<CWochentagTextHaken>(quelle); }

std::string WochentagName(int w, int form)
{
    const auto haken = TheDienste().GetFn<CWochentagTextHaken>();
    return haken != nullptr ? haken(w, form) : std::string();
}
