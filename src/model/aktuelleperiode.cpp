#include "model/aktuelleperiode.h"

namespace {
std::uint8_t g_nAktuellePeriode = 0;
}  // namespace

std::uint8_t AktuellePeriode() { return g_nAktuellePeriode; }

void SetAktuellePeriode(std::uint8_t periode) { g_nAktuellePeriode = periode; }
