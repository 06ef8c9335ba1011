// A description's main record: it becomes the file reader's current
// description. A description has no records of its own.

#include "model/beschreibung.h"
#include "model/detail/elementdatei.h"
#include "model/lesezustand.h"

void ReadBeschreibungRecord(CBeschreibung& beschreibung, std::string_view line)
{
    TheLeseZustand().m_pBeschreibung = &beschreibung;
    ReadElRecord(beschreibung, line);
}
