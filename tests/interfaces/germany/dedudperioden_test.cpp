// The DedUD import through its sheet into the demo school's two terms: the
// class and teacher it read are there after saving and opening again.

#include <gtest/gtest.h>

#include "interfaces/germany/dedudtransfer.h"
#include "interfaces/imexseite.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"

namespace {

using DedUDPerioden = DemoImportTest;

TEST_F(DedUDPerioden, TheImportedClassAndTeacherSurviveSaving)
{
    const auto ordner = testenv::FreshDir("dedud_perioden");
    DateiSchreiben(ordner / "STDLEHR.TXT", "Neu,Neumann,Nora,,,W\r\n");
    DateiSchreiben(ordner / "STDKLAS.TXT", "9z,,Musik,1234,,\r\n");
    // Every file of the set is there (a missing one fails the import).
    DateiSchreiben(ordner / "STDFACH.TXT", "");
    DateiSchreiben(ordner / "STDPLAN.TXT", "");
    const int klassen = Anzahl('K');
    ImportAusfuehren(imexseite::kOhneName, {}, [&] { return DedUDImport(ordner.string() + "/", false); });
    ASSERT_EQ(Anzahl('K'), klassen + 1);
    SpeichernUndOeffnen();
    EXPECT_EQ(Anzahl('K'), klassen + 1);
    EXPECT_TRUE(Gefunden('K', "9z"));
    EXPECT_TRUE(Gefunden('L', "Neu"));
}

}  // namespace
