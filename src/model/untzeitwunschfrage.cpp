#include "model/untzeitwunschfrage.h"

#include <string>

#include "base/meldung.h"
#include "model/zeitraster.h"

int UntZeitwunschFrage(int meldungNr, std::string_view text, int stunde, IPlanFenster* fenster)
{
    if (meldungNr == 0) return 1;
    const CZrStunde* zeit = TheZeitraster().GetStunde(stunde);
    std::string zeile(text);
    zeile += " - ";
    if (zeit != nullptr) zeile += zeit->m_strName;
    zeile += '\n';
    const int antwort = ShowMeldung(0, zeile, meldungNr, {}, 0, MB_OKCANCEL);
    if (fenster != nullptr) fenster->NachObenHolen();
    return antwort == IDCANCEL ? 1 : 0;
}
