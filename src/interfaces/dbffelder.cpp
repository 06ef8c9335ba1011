// The field values of a dBase record: numbers, texts and dates between the
// record bytes and the table's members.
#include "interfaces/dbftabelle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/datum.h"

namespace {

// printf into a string.
template <typename T>
std::string DbfFormat(const char* format, int breite, int genauigkeit, T wert)
{
    char puffer[512];
    const int n = std::snprintf(puffer, sizeof puffer, format, breite, genauigkeit, wert);
    if (n < 0) return {};
    return std::string(puffer, static_cast<std::size_t>(std::min<int>(n, sizeof puffer - 1)));
}

}  // namespace

int CDbfTabelle::IntFeld(int richtung, int index, int& wert)
{
    const CDbfFeld* feld = Feld(index);
    if (feld == nullptr) return -1;
    if (richtung == kLesen) {
        const std::string text = FeldBytes(*feld);
        if (feld->typ == 'L') {
            const char c = text.empty() ? ' ' : text.front();
            wert = c == 'T' || c == 'Y' || c == 't' || c == 'y' ? 1 : 0;
        } else {
            wert = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
        }
        return 0;
    }
    if (feld->typ == 'N') {
        // Precision 0 writes nothing for the value 0: the field stays blank.
        FeldSetzen(*feld, DbfFormat("%*.*d", feld->laenge, feld->dezimalen, wert), true);
    } else if (feld->typ == 'L') {
        FeldSetzen(*feld, wert != 0 ? "T" : "F", false);
    }
    return 0;
}

int CDbfTabelle::DoubleFeld(int richtung, int index, double& wert)
{
    const CDbfFeld* feld = Feld(index);
    if (feld == nullptr) return -1;
    if (richtung == kLesen) {
        wert = std::strtod(FeldBytes(*feld).c_str(), nullptr);
        return 0;
    }
    FeldSetzen(*feld, DbfFormat("%*.*f", feld->laenge, feld->dezimalen, wert), true);
    return 0;
}

int CDbfTabelle::StringFeld(int richtung, int index, std::string& wert)
{
    const CDbfFeld* feld = Feld(index);
    if (feld == nullptr) return -1;
    if (richtung == kLesen) {
        wert = CodepageToUtf8(FeldBytes(*feld), m_Cp);
        return 0;
    }
    switch (feld->typ) {
    case 'L':
        if (wert.empty()) FeldSetzen(*feld, "?", false);
        else FeldSetzen(*feld, std::strtol(wert.c_str(), nullptr, 10) != 0 ? "T" : "F", false);
        break;
    case 'N':
        // A number given as text is written as it stands, right-aligned.
        FeldSetzen(*feld, wert.empty() ? std::string("0") : Utf8ToCodepage(wert, m_Cp), true);
        break;
    default: FeldSetzen(*feld, Utf8ToCodepage(wert, m_Cp), false); break;
    }
    return 0;
}

int CDbfTabelle::DateFeld(int richtung, int index, CDatum& wert)
{
    const CDbfFeld* feld = Feld(index);
    if (feld == nullptr) return -1;
    if (richtung == kLesen) {
        const std::string text = FeldBytes(*feld);
        if (text.size() < 8) return -1;
        const int jahr = std::atoi(text.substr(0, 4).c_str());
        const int monat = std::atoi(text.substr(4, 2).c_str());
        const int tag = std::atoi(text.substr(text.size() - 2).c_str());
        if (jahr < 1900 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return -1;
        wert.Set(jahr * 10000 + monat * 100 + tag, 1);
        return 0;
    }
    // No date leaves the field blank.
    std::string text = wert.IsEmpty() ? std::string() : wert.YmdText();
    return StringFeld(kSchreiben, index, text);
}

int CDbfTabelle::DateFeldByName(int richtung, std::string_view name, CDatum& wert)
{
    const int index = FindFeld(name);
    return index < 0 ? -1 : DateFeld(richtung, index, wert);
}

int CDbfTabelle::DoubleFeldByName(int richtung, std::string_view name, double& wert)
{
    const int index = FindFeld(name);
    return index < 0 ? -1 : DoubleFeld(richtung, index, wert);
}

int CDbfTabelle::IntFeldByName(int richtung, std::string_view name, int& wert)
{
    const int index = FindFeld(name);
    return index < 0 ? -1 : IntFeld(richtung, index, wert);
}

int CDbfTabelle::StringFeldByName(int richtung, std::string_view name, std::string& wert)
{
    const int index = FindFeld(name);
    return index < 0 ? -1 : StringFeld(richtung, index, wert);
}
