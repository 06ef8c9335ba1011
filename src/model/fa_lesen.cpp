// Reading a subject's own records: "FA" (limits) and "Fa" (subject group).

#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/detail/fasatzspalten.h"
#include "model/detail/satzspalten.h"
#include "model/fa.h"

using namespace fasatzspalten;

namespace {

constexpr std::size_t kFaFelderAb = 2;

}  // namespace

void CFa::ReadFA(std::string_view line)
{
    const std::string satz = satzspalten::Aufgefuellt(line, kFALaenge);
    m_cFolgeKla = satz[kFolgeKlaSpalte];
    m_cFolgeLe = satz[kFolgeLeSpalte];
    // Each range uses the values read before it.
    bool leer = ParseFixedByte(satz.data() + kWochenMinSpalte, kWochenBreite, m_nWochenMin, 0, kKeineGrenze, 0) != 0;
    SetzeBits(m_nLeer, kWochenMinLeer, leer);
    leer = ParseFixedByte(satz.data() + kWochenMaxSpalte, kWochenBreite, m_nWochenMax, m_nWochenMin, kKeineGrenze,
                          kKeineGrenze) != 0;
    SetzeBits(m_nCodes2, kWochenMaxLeer, leer);
    leer = ParseFixedByte(satz.data() + kNachmittagMinSpalte, kNachmittagBreite, m_nNachmittagMin, 0, m_nWochenMax,
                          0) != 0;
    SetzeBits(m_nCodes2, kNachmittagMinLeer, leer);
    leer = ParseFixedByte(satz.data() + kNachmittagMaxSpalte, kNachmittagBreite, m_nNachmittagMax, m_nNachmittagMin,
                          m_nWochenMax, kKeineGrenze) != 0;
    SetzeBits(m_nCodes2, kNachmittagMaxLeer, leer);
    for (std::size_t i = 0; i < kMinutenGrenzen; ++i) {
        const MinutenSpalte feld = kMinutenSpalten[i];
        leer = ParseFixedTime(m_aMinuten[i], satz.data() + feld.spalte, feld.breite, kMinutenStandard[i]) != 0;
        SetzeBits(m_nLeer, MinutenLeer(i), leer);
    }
    Normalize();
}

void CFa::ReadFa(std::string_view line)
{
    m_strFachgruppe = GetFeld(satzspalten::FelderAb(line, kFaFelderAb), 1);
}
