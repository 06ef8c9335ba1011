#include "excel/common/zelladresse.h"

std::string ZellAdresse(char spalte, int zeile)
{
    return std::string(1, spalte) + std::to_string(zeile);
}

std::string ZellAdresse(SZellOrt ort)
{
    std::string buchstaben;
    for (int rest = ort.spalte; rest > 0; rest = (rest - 1) / 26) {
        buchstaben.insert(buchstaben.begin(), static_cast<char>('A' + (rest - 1) % 26));
    }
    return buchstaben + std::to_string(ort.zeile);
}

std::optional<SZellOrt> ZellOrtLesen(std::string_view adresse)
{
    std::size_t i = 0;
    if (i < adresse.size() && adresse[i] == '$') ++i;
    SZellOrt ort;
    const std::size_t buchstabenAb = i;
    for (; i < adresse.size() && adresse[i] >= 'A' && adresse[i] <= 'Z'; ++i) {
        if (i - buchstabenAb >= 3) return std::nullopt;
        ort.spalte = ort.spalte * 26 + (adresse[i] - 'A' + 1);
    }
    if (i == buchstabenAb) return std::nullopt;
    if (i < adresse.size() && adresse[i] == '$') ++i;
    const std::size_t ziffernAb = i;
    for (; i < adresse.size() && adresse[i] >= '0' && adresse[i] <= '9'; ++i) {
        if (i - ziffernAb >= 7) return std::nullopt;
        ort.zeile = ort.zeile * 10 + (adresse[i] - '0');
    }
    if (i == ziffernAb || i != adresse.size() || !ImBlatt(ort)) return std::nullopt;
    return ort;
}

int SpaltenNummer(char spalte)
{
    return spalte >= 'A' && spalte <= 'Z' ? spalte - 'A' + 1 : 0;
}

bool ImBlatt(SZellOrt ort)
{
    return ort.spalte >= 1 && ort.spalte <= kExcelMaxSpalte && ort.zeile >= 1 && ort.zeile <= kExcelMaxZeile;
}
