// Hostile Atlantis files into the demo school (two terms): a file of
// another encoding or separator, or a line the reader cannot take, is named
// with its line and reason and changes nothing, also after saving and
// opening the school again.

#include <gtest/gtest.h>

#include <string>

#include "interfaces/germany/atlantistransfer.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using AtlantisFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::FeindlicheDateienPruefen;
using schulstand::SFeindlicheDatei;
using schulstand::Stand;

TEST_F(AtlantisFeindlich, AHostileFileIsNamedWithItsLineAndChangesNothing)
{
    const std::string vorher = Stand();
    const SFeindlicheDatei faelle[] = {
        {"NUL byte in a teacher", "ATLANHO.TXT", std::string("LE\tI\tN\0u\t99\tNeu\tNora\t\tW\r\n", 25), "Steuerzeichen 0"},
        {"UTF-16 file", "ATLANHO.TXT", std::string("\xff\xfe" "F\0A\0\t\0", 8), "Steuerzeichen"},
        {"semicolons instead of tabs", "ATLANHO.TXT", "FA;I;CH2;17;Chemie\r\nLE;I;Neu;99;Neu\r\n", "mit ';' getrennt statt mit"},
        {"weekly periods no number", "ATLANHO.TXT", "UN\tI\t7\t\t1a\tDE\tHugo\t\tzwei\r\n", "Feld 9: 'zwei' ist keine Zahl"},
    };
    FeindlicheDateienPruefen(vorher, faelle, [](const std::string& name, const std::string& inhalt) {
        const auto pfad = testenv::FreshDir("atlantis_feindlich") / name;
        DateiSchreiben(pfad, inhalt);
        EXPECT_LT(AtlantisImport(pfad.string(), nullptr, {}), 0);
    });
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

}  // namespace
