// Storing and showing the plain master-data fields.

#include "input/detail/stammzugriff.h"

#include <algorithm>
#include <cstdio>

#include "base/bytemenge.h"
#include "base/datum.h"
#include "base/datumtext.h"
#include "base/eingabetext.h"
#include "base/minutentext.h"
#include "base/textrand.h"

namespace stammzugriff {

namespace {

void ZgrBit(std::uint8_t* byte, std::uint8_t bit, bool an)
{
    if (byte == nullptr || bit == 0) return;
    *byte = static_cast<std::uint8_t>(an ? *byte | bit : *byte & ~bit);
}

bool ZgrLeer(const std::uint8_t* byte, std::uint8_t bit) { return byte != nullptr && bit != 0 && (*byte & bit) != 0; }

bool ZgrBlank(std::string_view text) { return Getrimmt(text).empty(); }

struct ZgrSpeichern {
    const std::string& text;

    bool operator()(std::monostate) const { return false; }
    bool operator()(std::string* feld) const
    {
        *feld = text;
        return true;
    }
    bool operator()(const Flag& f) const
    {
        ZgrBit(f.byte, f.bit, IstAn(text));
        return true;
    }
    bool operator()(const Zahl<std::uint8_t>& z) const
    {
        ZgrBit(z.leer, z.bit, ParseCellByte(text, *z.wert, z.minimum, z.maximum, z.standard) != 0);
        return true;
    }
    bool operator()(const Zahl<std::int16_t>& z) const
    {
        ZgrBit(z.leer, z.bit, ParseCellShort(text, *z.wert, z.minimum, z.maximum, z.standard) != 0);
        return true;
    }
    bool operator()(const Paar& p) const
    {
        ZgrBit(p.leer, p.bits, ParseByteRange(text, *p.a, *p.b, 0, 99) != 0);
        return true;
    }
    bool operator()(const Zeit<std::int16_t>& z) const
    {
        ZgrBit(z.leer, z.bit, ParseTimeCell(text, *z.wert) != 0);
        return true;
    }
    bool operator()(const Zeit<std::uint16_t>& z) const
    {
        std::int16_t wert = static_cast<std::int16_t>(*z.wert);
        const bool leer = ParseTimeCell(text, wert) != 0;
        if (!leer) *z.wert = static_cast<std::uint16_t>(std::max<std::int16_t>(wert, 0));
        ZgrBit(z.leer, z.bit, leer);
        return true;
    }
    bool operator()(const Dezimal& d) const
    {
        int wert = *d.wert;
        const bool leer = ParseFixedDecimals(text, wert, d.stellen) != 0;
        *d.wert = wert;
        ZgrBit(d.leer, d.bit, leer);
        return true;
    }
    bool operator()(const Datum& d) const
    {
        const bool leer = ZgrBlank(text);
        if (!leer && !d.tagMonat) {
            // A person's date (birth, entry, leaving) lies outside the
            // school year as well; a date that does not parse is kept.
            CDatum neu = *d.datum;
            if (neu.ParseInput(Getrimmt(text), 3) == 0) return true;
            *d.datum = neu;
        } else {
            ParseDateCell(text, *d.datum, d.modus);
        }
        ZgrBit(d.leer, d.bit, leer);
        return true;
    }
    bool operator()(const Zeichen& z) const
    {
        if (!text.empty()) {
            *z.zeichen = text.front();
        } else if (z.leerIstBlank) {
            *z.zeichen = ' ';
        }
        return true;
    }
    bool operator()(const Liste& l) const
    {
        CharListFromText(*l.liste, text);
        return true;
    }
};

std::string ZgrDezimal(std::int32_t wert, int stellen)
{
    char puffer[32];
    const double teiler = stellen == 2 ? 100.0 : 1000.0;
    std::snprintf(puffer, sizeof puffer, stellen == 2 ? "%.2f" : "%.3f", wert / teiler);
    return puffer;
}

struct ZgrZeigen {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string* feld) const { return *feld; }
    std::string operator()(const Flag& f) const { return Haken((*f.byte & f.bit) != 0); }
    template <class T>
    std::string operator()(const Zahl<T>& z) const
    {
        return ZgrLeer(z.leer, z.bit) ? std::string() : std::to_string(static_cast<int>(*z.wert));
    }
    std::string operator()(const Paar& p) const
    {
        if (p.leer != nullptr && (*p.leer & p.bits) == p.bits) return {};
        return std::to_string(*p.a) + "," + std::to_string(*p.b);
    }
    template <class T>
    std::string operator()(const Zeit<T>& z) const
    {
        return ZgrLeer(z.leer, z.bit) ? std::string() : MinutesToText(static_cast<std::int16_t>(*z.wert));
    }
    std::string operator()(const Dezimal& d) const
    {
        return ZgrLeer(d.leer, d.bit) ? std::string() : ZgrDezimal(*d.wert, d.stellen);
    }
    std::string operator()(const Datum& d) const
    {
        if (ZgrLeer(d.leer, d.bit) || d.datum->GetTag() == 0) return {};
        const int ymd = d.datum->GetYmd();
        std::string text = std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + ".";
        return d.tagMonat ? text : text + std::to_string(ymd / 10000);
    }
    std::string operator()(const Zeichen& z) const
    {
        return static_cast<unsigned char>(*z.zeichen) > ' ' ? std::string(1, *z.zeichen) : std::string();
    }
    std::string operator()(const Liste& l) const { return CharListToText(*l.liste); }
};

}  // namespace

bool Speichern(const CZugriff& zugriff, const std::string& text) { return std::visit(ZgrSpeichern{text}, zugriff); }

std::string Zeigen(const CZugriff& zugriff) { return std::visit(ZgrZeigen{}, zugriff); }

}  // namespace stammzugriff
