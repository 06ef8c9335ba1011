#include "document/schulkopie.h"

#include <sstream>
#include <string>

#include "document/asciarchiv.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/schule.h"

namespace {

// Reads the data file's bytes into the current school; false when they
// could not be read.
bool BytesLesen(const std::string& bytes)
{
    CHDoc leser{CHDoc::NurDaten{}};
    std::istringstream quelle(bytes);
    CAsciArchiv archiv = CAsciArchiv::ZumLesen(quelle, bytes.size());
    leser.Serialize(archiv);
    return !leser.IsLeseFehler() && leser.GetZeilenGelesen() > 1;
}

}  // namespace

std::string SchulStandSchreiben()
{
    CHDoc schreiber{CHDoc::NurDaten{}};
    CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
    schreiber.Serialize(archiv);
    return archiv.NimmBytes();
}

void SchulStandLesen(const std::string& stand)
{
    CDaten& daten = TheDaten();
    daten.RefreshViews(0);
    SchulDatenLeeren();
    BytesLesen(stand);
    TheDaten().OpenStartWindows();
}

std::unique_ptr<CSchule> SchuleKopieren()
{
    const std::string bytes = SchulStandSchreiben();
    auto kopie = std::make_unique<CSchule>();
    const CSchulAuswahl auswahl(*kopie);
    if (!BytesLesen(bytes)) return nullptr;
    return kopie;
}
