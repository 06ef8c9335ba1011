#include "model/detail/folgfragen.h"

#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/winstil.h"

CNachfrageObj& GleichzeitigFrage()
{
    static CNachfrageObj frage(0, MB_ICONEXCLAMATION);
    return frage;
}

int GleichzeitigFragen(int nr, const std::string& text)
{
    return GleichzeitigFrage().AskFor(NachfrageSchluessel(nr), MeldungText(nr) + '\n' + text);
}
