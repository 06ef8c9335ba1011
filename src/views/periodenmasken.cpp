#include "views/periodenmasken.h"

#include "base/progmodus.h"
#include "substitution/tavero.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_abs.h"
#include "views/maske_anr.h"
#include "views/maske_va.h"
#include "views/maske_vtr.h"

std::unique_ptr<CMaske> CreatePeriodenMaske(CMask0& maske0)
{
    switch (maske0.GetTyp()) {
        case masktyp::kAb: return std::make_unique<CMaskeAbs>(maske0);
        case masktyp::kLR: return std::make_unique<CMaskeAnr>(maske0);
        case masktyp::kWv: return std::make_unique<CMaskeVA>(maske0);
        case masktyp::kVt: return std::make_unique<CMaskeVtr>(maske0);
        default: return nullptr;
    }
}

void CAnsichtenVerw::Leeren()
{
    DeleteAll();
    TheTavero().DeleteAll();
}

void CAnsichtenVerw::FinishMaskenLoad()
{
    TheTavero().CheckAbsenzen();
    // Light mode works with the reduced columns of its masks.
    if (CProgModus::IsLightModus()) SetLightFelder();
    m_bAenderungenAus = false;
}
