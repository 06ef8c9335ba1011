#include "views/periodenmasken.h"

#include "views/mask0.h"
#include "views/maske_abs.h"

std::unique_ptr<CMaske> CreatePeriodenMaske(CMask0& maske0)
{
    switch (maske0.GetTyp()) {
        case masktyp::kAb: return std::make_unique<CMaskeAbs>(maske0);
        default: return nullptr;
    }
}
