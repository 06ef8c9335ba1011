#include "base/linguaformat.h"

#include <gtest/gtest.h>

TEST(LinguaFormat, ConversionsMustReadTheSameArguments)
{
    struct Fall {
        const char* format;
        const char* vorlage;
        bool gleich;
    };
    const Fall faelle[] = {
        {"Datei %s laden", "Die Datei %s wird geladen...", true},
        {"%5d von %-3d", "%d / %i", true},           // flags and widths may differ
        {"%x", "%u", true},
        {"%.2f", "%g", true},
        {"100%% %s", "%s", true},                      // "%%" is no conversion
        {"ohne", "ohne", true},
        {"%d", "%s", false},
        {"%s %s", "%s", false},
        {"%s", "%s %d", false},
        {"%ld", "%d", false},
        {"%*d", "%d", false},                          // '*' reads an argument
        {"%s%n", "%s%n", false},                       // "%n" is never used
        {"%1$s", "%1$s", false},
        {"50%", "50", false},                          // a lone '%' at the end
        {"%k", "%k", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(GleicheUmwandlungen(f.format, f.vorlage), f.gleich) << f.format << " | " << f.vorlage;
}
