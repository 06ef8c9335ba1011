#include "document/schulkopie.h"

#include <sstream>
#include <string>

#include "document/asciarchiv.h"
#include "document/hdoc.h"
#include "model/schule.h"

std::unique_ptr<CSchule> SchuleKopieren()
{
    std::string bytes;
    {
        CHDoc schreiber{CHDoc::NurDaten{}};
        CAsciArchiv archiv = CAsciArchiv::ZumSchreiben();
        schreiber.Serialize(archiv);
        bytes = archiv.NimmBytes();
    }
    auto kopie = std::make_unique<CSchule>();
    const CSchulAuswahl auswahl(*kopie);
    CHDoc leser{CHDoc::NurDaten{}};
    std::istringstream quelle(bytes);
    CAsciArchiv archiv = CAsciArchiv::ZumLesen(quelle, bytes.size());
    leser.Serialize(archiv);
    if (leser.IsLeseFehler() || leser.GetZeilenGelesen() <= 1) return nullptr;
    return kopie;
}
