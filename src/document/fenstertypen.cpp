// The window-type table and its lookups.

#include "document/fenstertypen.h"

#include <array>

#include "base/progmodus.h"
#include "document/bildschirmsatz.h"
#include "document/fenster.h"
#include "model/daten.h"

namespace {

using FtZeile = CFensterTypZeile;

constexpr std::uint16_t kFtKeinTyp = 0xFFFF;
constexpr std::uint32_t kFtKeinBit = 0xFFFFFFFF;
constexpr std::uint8_t kFtT = FtZeile::kNurStundenplanung;
constexpr std::uint8_t kFtM = FtZeile::kNurMinuten;
constexpr std::uint8_t kFtV = FtZeile::kNurVertretung;
constexpr std::uint8_t kFtL = FtZeile::kNichtLight;

constexpr FtZeile FtStatisch(const char* typ, std::uint32_t bit, std::uint32_t wort, std::uint8_t bedingungen)
{
    return {FensterTyp(typ), bit, wort, true, 0, bedingungen, 0};
}
constexpr FtZeile FtMaske(const char* typ, char buchstabe, std::uint32_t bit, std::uint32_t wort, std::uint8_t bedingungen)
{
    return {FensterTyp(typ), bit, wort, false, FtZeile::kMaske, bedingungen, buchstabe};
}
constexpr FtZeile FtAnsicht(const char* typ, char buchstabe, std::uint32_t bit, std::uint32_t wort, std::uint8_t bedingungen)
{
    return {FensterTyp(typ), bit, wort, false, FtZeile::kAnsicht, bedingungen, buchstabe};
}
constexpr FtZeile FtOhneTyp(std::uint32_t wort) { return {kFtKeinTyp, 4, wort, false, 0, 0, 0}; }

constexpr std::array<FtZeile, 58> kFtTypen{{
    FtStatisch("Di", 0x40000, 0x800, 0),
    FtStatisch("Ks", 0x80000, 0, kFtL),
    FtStatisch("Op", 0x2, 0x100, kFtT | kFtL),
    FtStatisch("Ps", 0x20000, 0x400, kFtT),
    FtStatisch("Pd", 0x10000, 0x400, kFtT | kFtL),
    FtStatisch("Pm", 0x800000, 0x400, kFtM | kFtL),
    {FensterTyp("St"), 0x1, 0x2, false, FtZeile::kStundenplan, 0, 0},
    FtStatisch("Kb", 0, 0, kFtT | kFtL),
    FtStatisch("Sk", 0, 0, kFtT | kFtL),
    FtStatisch("Cj", 0, 0, kFtT | kFtL),
    FtStatisch("Pf", 0, 0, kFtT | kFtL),
    FtStatisch("Ex", 0, 0, kFtT | kFtL),
    FtStatisch("Fg", 0, 0, kFtT | kFtL),
    FtStatisch("To", 0, 0, kFtT | kFtL),
    FtStatisch("Cc", 0, 0, kFtT | kFtL),
    FtStatisch("Fp", 0, 0, kFtT | kFtL),
    FtStatisch("TD", 0, 0, kFtT | kFtL),
    FtOhneTyp(0x10),
    FtOhneTyp(0x20),
    FtOhneTyp(0x200),
    FtOhneTyp(0x40),
    FtAnsicht("Al", '?', 0x100000, 0x20000, kFtL),
    FtMaske("Ab", 'A', kFtKeinBit, kFtKeinBit, kFtV),
    FtMaske("Wv", 'E', kFtKeinBit, kFtKeinBit, kFtV | kFtL),
    FtAnsicht("Ka", 'K', kFtKeinBit, kFtKeinBit, 0),
    FtMaske("Ma", '4', 0x400, 0x20, kFtL),
    FtMaske("Ms", '7', 0x4000, 0x80, kFtL),
    FtMaske("Mu", '9', 0x2000, 0x40, kFtL),
    FtMaske("Mv", 'W', 0x400000, 0x4000, kFtV | kFtL),
    FtAnsicht("Pa", 'Q', kFtKeinBit, kFtKeinBit, kFtL),
    FtMaske("Sd", '1', 0x8, 0x1, 0),
    FtStatisch("Uf", 0, 0, kFtL),
    FtMaske("Uf", '8', 0x200000, 0x200, kFtL),
    FtStatisch("UM", 0, 0, kFtL),
    FtStatisch("Fe", 0, 0, kFtL),
    FtAnsicht("Be", 'C', kFtKeinBit, kFtKeinBit, kFtV | kFtL),
    FtAnsicht("TT", 'T', kFtKeinBit, kFtKeinBit, kFtV | kFtL),
    FtMaske("Un", '2', 0x8, 0x1, 0),
    FtMaske("Vr", 'X', 0x8, 0x1, kFtV | kFtL),
    FtMaske("LR", 'c', kFtKeinBit, kFtKeinBit, 0),
    FtMaske("Vt", 'V', kFtKeinBit, kFtKeinBit, kFtV),
    FtAnsicht("Vp", 'B', kFtKeinBit, kFtKeinBit, kFtV),
    FtAnsicht("Vv", 'Y', kFtKeinBit, kFtKeinBit, kFtV),
    FtMaske("Zw", '3', 0x8, 0x1, 0),
    FtStatisch("Gw", 0, 0, kFtT),
    FtStatisch("Kk", 0, 0, kFtT | kFtL),
    FtAnsicht("Pv", 'q', kFtKeinBit, kFtKeinBit, kFtL),
    FtAnsicht("Lv", 'l', kFtKeinBit, kFtKeinBit, kFtL),
    FtStatisch("Sm", 0, 0, kFtT | kFtL),
    FtStatisch("KP", 0, 0, kFtL),
    FtStatisch("UE", 0, 0, kFtL),
    FtStatisch("Kw", 0, 0, kFtT | kFtL),
    FtStatisch("KM", 0, 0, kFtT | kFtL),
    FtStatisch("ME", 0, 0, kFtT),
    FtStatisch("WP", 0, 0, kFtT),
    FtStatisch("ZM", 0, 0, kFtM),
    FtStatisch("Su", 0, 0, 0),
    FtStatisch("Zr", 0, 0, 0),
}};

// The window bits of the format-layout window, which have no row.
constexpr std::array<std::uint32_t, 4> kFormatLayoutBits{16, 32, 64, 512};
constexpr std::uint32_t kFormatLayoutWort = 4;

}  // namespace

std::span<const CFensterTypZeile> FensterTypen() { return kFtTypen; }

const CFensterTypZeile* FindFensterTyp(std::uint16_t typ)
{
    for (const FtZeile& zeile : kFtTypen) {
        if (zeile.typ == typ) return &zeile;
    }
    return nullptr;
}

const CFensterTypZeile* FindFensterBit(std::uint32_t fensterBit)
{
    for (const FtZeile& zeile : kFtTypen) {
        if (zeile.fensterBit == fensterBit) return &zeile;
    }
    return nullptr;
}

std::uint32_t RahmenWort(std::uint32_t fensterBit)
{
    if (const FtZeile* zeile = FindFensterBit(fensterBit)) return zeile->rahmenWort;
    for (const std::uint32_t bit : kFormatLayoutBits) {
        if (bit == fensterBit) return kFormatLayoutWort;
    }
    return 0;
}

char TypZuBuchstabe(std::uint16_t typ)
{
    for (const FtZeile& zeile : kFtTypen) {
        if (zeile.typ == typ && zeile.buchstabe != 0) return zeile.buchstabe;
    }
    return 0;
}

std::uint16_t BuchstabeZuTyp(char buchstabe)
{
    if (buchstabe == 0) return 0;
    for (const FtZeile& zeile : kFtTypen) {
        if (zeile.buchstabe == buchstabe) return zeile.typ;
    }
    return 0;
}

bool FensterErlaubt(std::uint16_t typ, char modus, bool light)
{
    const FtZeile* zeile = FindFensterTyp(typ);
    if (zeile == nullptr) return true;
    if ((zeile->bedingungen & FtZeile::kNichtLight) != 0 && light) return false;
    if ((zeile->bedingungen & FtZeile::kNurStundenplanung) != 0 && modus != 'U') return false;
    if ((zeile->bedingungen & FtZeile::kNurMinuten) != 0 && modus != 'M') return false;
    if ((zeile->bedingungen & FtZeile::kNurVertretung) != 0 && modus != 'V') return false;
    return true;
}

bool FensterErlaubt(const CFenster& fenster)
{
    return FensterErlaubt(fenster.m_nTyp, TheDaten().GetModusZeichen(), CProgModus::IsLightModus());
}

void FensterTypenAnmelden() { SetFensterErlaubtFn(FensterErlaubt); }
