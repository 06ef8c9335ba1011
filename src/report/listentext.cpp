#include "report/listentext.h"

#include <cstdio>

#include "base/taginfo.h"
#include "base/utf8.h"

namespace listentext {

namespace {

bool IstLeer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string Gruppiert(unsigned long long zahl)
{
    if (zahl < 1000)
        return std::to_string(zahl);
    char gruppe[8];
    std::snprintf(gruppe, sizeof gruppe, " %.3d", static_cast<int>(zahl % 1000));
    return Gruppiert(zahl / 1000) + gruppe;
}

}  // namespace

std::string RechtsGetrimmt(std::string_view text)
{
    while (!text.empty() && IstLeer(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string LinksGetrimmt(std::string_view text)
{
    while (!text.empty() && IstLeer(text.front()))
        text.remove_prefix(1);
    return std::string(text);
}

std::string Getrimmt(std::string_view text) { return LinksGetrimmt(RechtsGetrimmt(text)); }

std::size_t Zeichenzahl(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); ++n)
        NextUtf8Zeichen(text, pos);
    return n;
}

std::size_t ZeichenOffset(std::string_view text, std::size_t n)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i)
        NextUtf8Zeichen(text, pos);
    return pos;
}

std::string_view ErsteZeichen(std::string_view text, std::size_t n) { return text.substr(0, ZeichenOffset(text, n)); }

std::string ZahlText(long long zahl)
{
    const unsigned long long betrag = zahl < 0 ? 0ULL - static_cast<unsigned long long>(zahl)
                                               : static_cast<unsigned long long>(zahl);
    return (zahl < 0 ? "-" : "") + Gruppiert(betrag);
}

std::string DezimalText(long long zahl, int dezimal)
{
    if (dezimal > 18)
        dezimal = 18;
    unsigned long long teiler = 1;
    for (int i = 0; i < dezimal; ++i)
        teiler *= 10;
    const unsigned long long betrag = zahl < 0 ? 0ULL - static_cast<unsigned long long>(zahl)
                                               : static_cast<unsigned long long>(zahl);
    std::string bruch = std::to_string(betrag % teiler);
    bruch.insert(0, static_cast<std::size_t>(dezimal) - bruch.size(), '0');
    return (zahl < 0 ? "-" : "") + Gruppiert(betrag / teiler) + "." + bruch;
}

std::string MinutenText(long long minuten)
{
    if (minuten < 0)
        return "-" + MinutenText(-minuten);
    char rest[8];
    std::snprintf(rest, sizeof rest, ":%.2d", static_cast<int>(minuten % 60));
    return Gruppiert(static_cast<unsigned long long>(minuten / 60)) + rest;
}

std::string DatumText(int tag)
{
    const CTagInfo info(tag);
    return std::to_string(info.m_nMonatsTag) + "." + std::to_string(info.m_nMonat) + "." +
           std::to_string(info.m_nJahr);
}

}  // namespace listentext
