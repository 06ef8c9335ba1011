#include "interfaces/interfacedatei.h"

#include "base/pfade.h"

std::filesystem::path InterfaceDatei(std::string_view name)
{
    std::error_code fehler;
    return GespeicherteDatei(name, KonfigOrdner(), std::filesystem::current_path(fehler));
}
