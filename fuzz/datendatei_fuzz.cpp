// Fuzz target over the data-file reader: every input is read, after a file
// header of the current layout, as the lines of a data file through the
// program's document into an empty school. Anything but the read's
// documented failure (a header day-time record for a day without a day
// record ends the read) escapes and counts as a crash.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/texttabelle.h"
#include "document/asciarchiv.h"
#include "document/hdoc.h"
#include "document/linguatabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/elperioden.h"
#include "model/modelldienste.h"

namespace {

constexpr std::string_view kKopf = "AA01 kv-Horix    2024\r\n";

void ModellLeeren()
{
    // What closing a document empties, so that no input reaches the
    // objects of the one before.
    TheDaten().ClearData();
    for (const char art : {'K', 'L', 'R'}) PeriodenGruppen(art)->clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    static CLinguaTabelle texte;
    SetTextTabelle(&texte);
    ModellDiensteAnmelden();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(kKopf);
    bytes.append(reinterpret_cast<const char*>(data), size);
    {
        CHDoc doc;
        std::istringstream quelle(bytes);
        CAsciArchiv archiv = CAsciArchiv::ZumLesen(quelle, bytes.size());
        try {
            doc.Serialize(archiv);
        } catch (const std::invalid_argument&) {
            // The document reports the read as failed.
        }
    }
    ModellLeeren();
    return 0;
}
