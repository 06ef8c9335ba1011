#include "interfaces/spaltenlesen.h"

#include "interfaces/imexdatei.h"
#include "interfaces/imexsatz.h"

SZeilenKopf NaechsteZeile(CImExFile& datei, CImExSatz& satz)
{
    satz.ClearFelder();
    datei.CImExFile::ReadRecord(satz);
    SZeilenKopf kopf;
    datei.GetQuotedFeld(1, kopf.code);
    datei.GetQuotedFeld(2, kopf.schluessel);
    return kopf;
}

void SpaltenLesen(const CImExFile& datei, CImExSatz& satz, std::initializer_list<CImExFeld> felder)
{
    int spalte = 3;
    std::string text;
    for (const CImExFeld feld : felder) {
        datei.GetQuotedFeld(spalte++, text);
        if (feld >= 0) satz.SetFeld(feld, text);
    }
}

void SpaltenInFelder(const CImExFile& datei, CImExSatz& satz,
                     std::initializer_list<std::pair<CImExFeld, int>> feldSpalte)
{
    for (const auto& [feld, spalte] : feldSpalte) satz.SetFeld(feld, datei.Spalte(spalte));
}
