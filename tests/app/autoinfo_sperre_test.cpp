// The automatic Info output waits while there is no document, while it is
// read or written, and while a long operation works on the data.

#include <gtest/gtest.h>

#include "app/autoinfo_sperre.h"
#include "document/befehlsfreigabe.h"

namespace {

TEST(AutoInfoSperre, EachLongOperationLocksTheOutput)
{
    SBefehlsLage frei;
    frei.dokumentDa = true;
    EXPECT_FALSE(AutoInfoGesperrt(frei));
    // Views and modes that change no data do not lock it.
    SBefehlsLage ansicht = frei;
    ansicht.vertretungsModus = ansicht.nurLesen = ansicht.kindAktiv = true;
    EXPECT_FALSE(AutoInfoGesperrt(ansicht));

    bool SBefehlsLage::*const sperren[] = {&SBefehlsLage::liestOderSchreibt, &SBefehlsLage::periodenWechsel,
                                           &SBefehlsLage::optimierung,       &SBefehlsLage::konfliktAnalyse,
                                           &SBefehlsLage::kursOptimierung,   &SBefehlsLage::teilOptimierung};
    for (bool SBefehlsLage::*feld : sperren) {
        SBefehlsLage lage = frei;
        lage.*feld = true;
        EXPECT_TRUE(AutoInfoGesperrt(lage));
    }
    SBefehlsLage ohneDokument = frei;
    ohneDokument.dokumentDa = false;
    EXPECT_TRUE(AutoInfoGesperrt(ohneDokument));
}

}  // namespace
