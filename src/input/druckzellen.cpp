#include "input/druckzellen.h"

#include <cstdint>

#include "report/liste.h"

namespace {

constexpr std::uint32_t kDruckZellFormat = 0x40000;
constexpr std::uint32_t kDruckZellBreite = 0x400000;
constexpr std::uint32_t kDruckRumpfFormat = 0xf7000010;
constexpr std::uint32_t kDruckKopfFormat = 0xf7000200;

}  // namespace

void DruckTeileAnlegen(CListe& liste, int variante, int& kopf, int& rumpf)
{
    kopf = liste.Teil(1, 8);
    rumpf = liste.Teil(1, 1);
    if (variante == 1) liste.SetTeilFormat(kopf, 8, 16, kDruckKopfFormat);
    if (variante == 2) liste.SetTeilFormat(kopf, 0, 12, kDruckKopfFormat);
    liste.SetTeilFormat(rumpf, 0, 0, kDruckRumpfFormat);
}

int DruckZelle(CListe& liste, int band, int breite)
{
    const int zelle = liste.NeueZelle(band);
    liste.SetZellFormat(zelle, 0, kDruckZellFormat);
    if (breite > 0) liste.SetZellFormat(zelle, breite, kDruckZellBreite);
    return zelle;
}
