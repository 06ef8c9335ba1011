#include "interfaces/other/uniodatei.h"

#include <cstdint>

#include "interfaces/other/imexunio.h"

std::string UnioDatei(const std::vector<std::string>& zeilen, const std::string& zeit)
{
    std::vector<std::string> alle{"kv-Horix\t" + zeit + "\t"};
    alle.insert(alle.end(), zeilen.begin(), zeilen.end());
    std::int32_t summe = 0;
    for (const std::string& zeile : alle) summe += CImExUnio::ZeichenSumme(zeile);
    alle.push_back("EOF\t" + CImExUnio::PruefText(zeit, summe) + "\t");
    std::string text;
    for (const std::string& zeile : alle) text += zeile + "\r\n";
    return text;
}
