// While the partial band optimisation searches, guarded commands and field
// edits are refused: the search holds pointers into the model.

#include <gtest/gtest.h>

#include "app/befehlsfreigabe_lage.h"
#include "document/befehlsweg.h"
#include "document/teilopt_fenster.h"

namespace {

TEST(TeilOptSperre, ARunningBandSearchRefusesCommandsAndFieldEdits)
{
    CFensterTeilOpt& fenster = TheTeilOptFenster();
    EXPECT_FALSE(BefehlsLageVomDokument().teilOptimierung);
    fenster.m_bLaeuft = true;
    const SBefehlsLage lage = BefehlsLageVomDokument();
    fenster.m_bLaeuft = false;
    EXPECT_TRUE(lage.teilOptimierung);
    EXPECT_EQ(CheckCommandAllowedMeldung(lage, 0), -(10133 * 100 + 1));
    EXPECT_EQ(CheckCommandAllowedMeldung(lage, befehl::kFeldWortlaut), -(10133 * 100 + 3));
}

}  // namespace
