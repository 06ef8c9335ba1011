#include <gtest/gtest.h>

#include "timetable/grundformen.h"

namespace {

TEST(GrundformenTest, TheSettingsTitleNamesTheFormAndItsDescription)
{
    EXPECT_EQ(StpEinstTitel(30), "Format 30 - Stunden der Woche waagrecht, Klassen (Lehrer, Räume) senkrecht");
    EXPECT_EQ(StpEinstTitel(94), "Format 94 - Fach-Stunden-Liste: Je Klasse / Fach eine Zeile mit Unterrichtszeiten");
    // A number not in the table counts as format 01.
    EXPECT_EQ(StpEinstTitel(2), "Format 01 - Einzelstundenplan Tage waagrecht, Stunden senkrecht");
    EXPECT_EQ(GrundformTextNummer(92), 19015);
}

}  // namespace
