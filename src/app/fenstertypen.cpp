// The window-type table and its lookups.

#include "app/fenstertypen.h"

#include <array>

#include "base/progmodus.h"
#include "document/bildschirmsatz.h"
#include "document/fenster.h"
#include "model/daten.h"

namespace {

using Z = CFensterTypZeile;

constexpr std::uint16_t kKeinTyp = 0xFFFF;
constexpr std::uint32_t kKein = 0xFFFFFFFF;
constexpr std::uint8_t T = Z::kNurStundenplanung;
constexpr std::uint8_t M = Z::kNurMinuten;
constexpr std::uint8_t V = Z::kNurVertretung;
constexpr std::uint8_t L = Z::kNichtLight;

constexpr Z Statisch(const char* typ, std::uint32_t bit, std::uint32_t wort, std::uint8_t bedingungen)
{
    return {FensterTyp(typ), bit, wort, true, 0, bedingungen, 0};
}
constexpr Z Maske(const char* typ, char buchstabe, std::uint32_t bit, std::uint32_t wort, std::uint8_t bedingungen)
{
    return {FensterTyp(typ), bit, wort, false, Z::kMaske, bedingungen, buchstabe};
}
constexpr Z Ansicht(const char* typ, char buchstabe, std::uint32_t bit, std::uint32_t wort, std::uint8_t bedingungen)
{
    return {FensterTyp(typ), bit, wort, false, Z::kAnsicht, bedingungen, buchstabe};
}
constexpr Z OhneTyp(std::uint32_t wort) { return {kKeinTyp, 4, wort, false, 0, 0, 0}; }

constexpr std::array<Z, 58> kTypen{{
    Statisch("Di", 0x40000, 0x800, 0),
    Statisch("Ks", 0x80000, 0, L),
    Statisch("Op", 0x2, 0x100, T | L),
    Statisch("Ps", 0x20000, 0x400, T),
    Statisch("Pd", 0x10000, 0x400, T | L),
    Statisch("Pm", 0x800000, 0x400, M | L),
    {FensterTyp("St"), 0x1, 0x2, false, Z::kStundenplan, 0, 0},
    Statisch("Kb", 0, 0, T | L),
    Statisch("Sk", 0, 0, T | L),
    Statisch("Cj", 0, 0, T | L),
    Statisch("Pf", 0, 0, T | L),
    Statisch("Ex", 0, 0, T | L),
    Statisch("Fg", 0, 0, T | L),
    Statisch("To", 0, 0, T | L),
    Statisch("Cc", 0, 0, T | L),
    Statisch("Fp", 0, 0, T | L),
    Statisch("TD", 0, 0, T | L),
    OhneTyp(0x10),
    OhneTyp(0x20),
    OhneTyp(0x200),
    OhneTyp(0x40),
    Ansicht("Al", '?', 0x100000, 0x20000, L),
    Maske("Ab", 'A', kKein, kKein, V),
    Maske("Wv", 'E', kKein, kKein, V | L),
    Ansicht("Ka", 'K', kKein, kKein, 0),
    Maske("Ma", '4', 0x400, 0x20, L),
    Maske("Ms", '7', 0x4000, 0x80, L),
    Maske("Mu", '9', 0x2000, 0x40, L),
    Maske("Mv", 'W', 0x400000, 0x4000, V | L),
    Ansicht("Pa", 'Q', kKein, kKein, L),
    Maske("Sd", '1', 0x8, 0x1, 0),
    Statisch("Uf", 0, 0, L),
    Maske("Uf", '8', 0x200000, 0x200, L),
    Statisch("UM", 0, 0, L),
    Statisch("Fe", 0, 0, L),
    Ansicht("Be", 'C', kKein, kKein, V | L),
    Ansicht("TT", 'T', kKein, kKein, V | L),
    Maske("Un", '2', 0x8, 0x1, 0),
    Maske("Vr", 'X', 0x8, 0x1, V | L),
    Maske("LR", 'c', kKein, kKein, 0),
    Maske("Vt", 'V', kKein, kKein, V),
    Ansicht("Vp", 'B', kKein, kKein, V),
    Ansicht("Vv", 'Y', kKein, kKein, V),
    Maske("Zw", '3', 0x8, 0x1, 0),
    Statisch("Gw", 0, 0, T),
    Statisch("Kk", 0, 0, T | L),
    Ansicht("Pv", 'q', kKein, kKein, L),
    Ansicht("Lv", 'l', kKein, kKein, L),
    Statisch("Sm", 0, 0, T | L),
    Statisch("KP", 0, 0, L),
    Statisch("UE", 0, 0, L),
    Statisch("Kw", 0, 0, T | L),
    Statisch("KM", 0, 0, T | L),
    Statisch("ME", 0, 0, T),
    Statisch("WP", 0, 0, T),
    Statisch("ZM", 0, 0, M),
    Statisch("Su", 0, 0, 0),
    Statisch("Zr", 0, 0, 0),
}};

// The window bits of the format-layout window, which have no row.
constexpr std::array<std::uint32_t, 4> kFormatLayoutBits{16, 32, 64, 512};
constexpr std::uint32_t kFormatLayoutWort = 4;

}  // namespace

std::span<const CFensterTypZeile> FensterTypen() { return kTypen; }

const CFensterTypZeile* FindFensterTyp(std::uint16_t typ)
{
    for (const Z& zeile : kTypen) {
        if (zeile.typ == typ) return &zeile;
    }
    return nullptr;
}

const CFensterTypZeile* FindFensterBit(std::uint32_t fensterBit)
{
    for (const Z& zeile : kTypen) {
        if (zeile.fensterBit == fensterBit) return &zeile;
    }
    return nullptr;
}

std::uint32_t RahmenWort(std::uint32_t fensterBit)
{
    if (const Z* zeile = FindFensterBit(fensterBit)) return zeile->rahmenWort;
    for (const std::uint32_t bit : kFormatLayoutBits) {
        if (bit == fensterBit) return kFormatLayoutWort;
    }
    return 0;
}

char TypZuBuchstabe(std::uint16_t typ)
{
    for (const Z& zeile : kTypen) {
        if (zeile.typ == typ && zeile.buchstabe != 0) return zeile.buchstabe;
    }
    return 0;
}

std::uint16_t BuchstabeZuTyp(char buchstabe)
{
    if (buchstabe == 0) return 0;
    for (const Z& zeile : kTypen) {
        if (zeile.buchstabe == buchstabe) return zeile.typ;
    }
    return 0;
}

bool FensterErlaubt(std::uint16_t typ, char modus, bool light)
{
    const Z* zeile = FindFensterTyp(typ);
    if (zeile == nullptr) return true;
    if ((zeile->bedingungen & Z::kNichtLight) != 0 && light) return false;
    if ((zeile->bedingungen & Z::kNurStundenplanung) != 0 && modus != 'U') return false;
    if ((zeile->bedingungen & Z::kNurMinuten) != 0 && modus != 'M') return false;
    if ((zeile->bedingungen & Z::kNurVertretung) != 0 && modus != 'V') return false;
    return true;
}

bool FensterErlaubt(const CFenster& fenster)
{
    return FensterErlaubt(fenster.m_nTyp, TheDaten().GetModusZeichen(), CProgModus::IsLightModus());
}

void FensterTypenAnmelden() { SetFensterErlaubtFn(FensterErlaubt); }
