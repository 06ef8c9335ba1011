// The school's identification in the settings object: country code and
// school type.

#include "base/kennbuchstaben.h"
#include "base/land.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "model/daten.h"

int CDaten::GetSchulart() const
{
    if (GetLandKz() != "AT") return 0;
    const std::string art = MakeUpperNational(Getrimmt(m_strSchulart));
    if (art == "HS") return 2;
    if (art == "BS") return 3;
    if (art == "FHS") return 0;
    return 1;
}

const std::string& CDaten::GetLandCode()
{
    if (GetLandKz().empty() && GetTextSprache() == "DE") SetLandKz("DE");
    return GetLandKz();
}

void CDaten::SetLandCode(std::string_view land) { SetLandKz(land); }
