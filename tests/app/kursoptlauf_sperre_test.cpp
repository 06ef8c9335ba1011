// While the course optimisation runs, guarded commands and field edits are
// refused with its message.

#include <gtest/gtest.h>

#include "app/befehlsfreigabe_lage.h"
#include "document/befehlsweg.h"
#include "model/kursplanung.h"

namespace {

TEST(KursOptSperre, ARunningCourseOptimisationRefusesCommandsAndFieldEdits)
{
    CKursOptLaufwerte& lauf = TheKursPlanung().m_OptLauf;
    EXPECT_FALSE(BefehlsLageVomDokument().kursOptimierung);
    lauf.m_bLaeuft = true;
    const SBefehlsLage lage = BefehlsLageVomDokument();
    lauf.m_bLaeuft = false;
    EXPECT_TRUE(lage.kursOptimierung);
    EXPECT_EQ(CheckCommandAllowedMeldung(lage, 0), -(10133 * 100 + 2));
    EXPECT_EQ(CheckCommandAllowedMeldung(lage, befehl::kFeldWortlaut), -(10133 * 100 + 3));
}

}  // namespace
