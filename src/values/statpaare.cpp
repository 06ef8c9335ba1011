#include "values/statpaare.h"

#include "base/int64text.h"
#include "model/element.h"
#include "model/klammerfeld.h"

CStatPaarListe StatPaareAusText(std::string_view feld)
{
    CStatPaarListe liste;
    while (!feld.empty()) {
        const std::size_t ende = feld.find('~');
        const std::string_view teil = feld.substr(0, ende);
        if (!teil.empty()) {
            const std::size_t trenner = teil.find(':');
            CStatPaar paar;
            paar.erstes = StrToInt64(teil.substr(0, trenner));
            if (trenner != std::string_view::npos) paar.zweites = StrToInt64(teil.substr(trenner + 1));
            liste.push_back(paar);
        }
        if (ende == std::string_view::npos) break;
        feld.remove_prefix(ende + 1);
    }
    return liste;
}

std::string StatPaareText(const CStatPaarListe& liste)
{
    std::string text;
    for (const CStatPaar& paar : liste) {
        if (!text.empty()) text += '~';
        text += Int64ToStr(paar.erstes);
        text += ':';
        text += Int64ToStr(paar.zweites);
    }
    return text;
}

int ReadStatPaare(const CElement& element, CStatPaarListe& liste)
{
    liste = StatPaareAusText(GetKlammerFeld(element.m_strFremddaten, kStatPaareFeld));
    return static_cast<int>(liste.size());
}

void WriteStatPaare(CElement& element, const CStatPaarListe& liste)
{
    SetKlammerFeld(element.m_strFremddaten, kStatPaareFeld, StatPaareText(liste));
}
