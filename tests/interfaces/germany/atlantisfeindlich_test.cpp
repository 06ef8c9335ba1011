// Hostile Atlantis files into the demo school (two terms): a file of
// another encoding or separator, or a line the reader cannot take, is named
// with its line and reason and changes nothing, also after saving and
// opening the school again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaces/germany/atlantistransfer.h"
#include "support/dateitext.h"
#include "support/demoimportschule.h"
#include "support/schulstand.h"

namespace {

using AtlantisFeindlich = DemoImportTest;
using schulstand::Abweichung;
using schulstand::Stand;

void Atlantis(const std::filesystem::path&, const std::filesystem::path& datei)
{
    EXPECT_LT(AtlantisImport(datei.string(), nullptr, {}), 0);
}

TEST_F(AtlantisFeindlich, AHostileFileIsNamedWithItsLineAndChangesNothing)
{
    const std::string vorher = Stand();
    const schulstand::SFeindlicherLeserFall faelle[] = {
        {"NUL byte in a teacher", Atlantis, "ATLANHO.TXT", std::string("LE\tI\tN\0u\t99\tNeu\tNora\t\tW\r\n", 25), 1,
         "Steuerzeichen 0"},
        {"UTF-16 file", Atlantis, "ATLANHO.TXT", std::string("\xff\xfe" "F\0A\0\t\0", 8), 1, "Steuerzeichen"},
        {"semicolons instead of tabs", Atlantis, "ATLANHO.TXT", "FA;I;CH2;17;Chemie\r\nLE;I;Neu;99;Neu\r\n", 1,
         "mit ';' getrennt statt mit"},
        {"weekly periods no number", Atlantis, "ATLANHO.TXT", "UN\tI\t7\t\t1a\tDE\tHugo\t\tzwei\r\n", 1,
         "Feld 9: 'zwei' ist keine Zahl"},
        {"weekly periods out of range after a good subject", Atlantis, "ATLANHO.TXT",
         "FA\tI\tCH2\t17\tChemie\r\nUN\tI\t7\t\t1a\tDE\tHugo\t\t300\r\n", 2, "'300' liegt nicht zwischen"},
        // A teacher's qualifications take a line each.
        {"a teacher given twice", Atlantis, "ATLANHO.TXT",
         "LE\tI\tNeu\t99\tNeumann\r\nLB\tI\tNeu\t\tDE\r\nLB\tI\tNeu\t\tMA\r\nLE\tI\tNeu\t98\tNeuer\r\n", 4,
         "der Schlüssel 'Neu' stand schon in Zeile 1"},
        {"a class without key", Atlantis, "ATLANHO.TXT", "KL\tI\t \t\tNeun\r\n", 1, "Feld 3 fehlt"},
    };
    schulstand::FeindlicheLeserPruefen(vorher, faelle);
    SpeichernUndOeffnen();
    EXPECT_EQ(Abweichung(vorher), "");
}

}  // namespace
