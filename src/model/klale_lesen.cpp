// The sub-records of a class or teacher: "LK" (the day limits and the
// unspecified blocking) and "Ad" (the address).

#include <charconv>
#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/textrand.h"
#include "model/detail/satzspalten.h"
#include "model/klale.h"

namespace {

// "LK": fixed columns from the start of the line.
constexpr std::size_t kLKLaenge = 48;
constexpr int kSpalteMittagMin = 2;
constexpr int kSpalteMittagMax = 4;
constexpr int kSpalteStdMin = 6;
constexpr int kSpalteStdMax = 8;
constexpr int kSpalteSperreVon = 10;
constexpr int kSpalteSperreBis = 12;
constexpr int kSpalteSperreTage = 14;
constexpr int kKlaleZahlBreite = 2;
constexpr int kSpalteMinutenMin = 32;
constexpr int kSpalteMinutenMax = 36;
constexpr int kSpalteMittagMinutenMin = 40;
constexpr int kSpalteMittagMinutenMax = 44;
constexpr int kKlaleZeitBreite = 4;
constexpr int kMaxSperrTage = 6;

// "Ad": taken only when the trimmed line is longer than this.
constexpr std::size_t kAdMinLaenge = 5;
enum AdFeld : int { kAdFeldNummer = 1, kAdFeldPlz, kAdFeldOrt, kAdFeldStrasse, kAdFeldHausnummer, kAdFeldLand };


// A time field into a 16-bit value; the not-given bit follows the field.
void LeseZeit(const char* feld, std::int16_t& wert, int standard, std::uint8_t& flags, std::uint8_t bit)
{
    std::uint16_t minuten = 0;
    SetzeBits(flags, bit, ParseFixedTime(minuten, feld, kKlaleZeitBreite, standard) != 0);
    wert = static_cast<std::int16_t>(minuten);
}

// A 64-bit decimal number; 0 for an empty or unreadable text.
std::int64_t Zahl64(std::string_view text)
{
    text = Getrimmt(text);
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    (void)ende;
    return fehler == std::errc() ? wert : 0;
}

}  // namespace

void CKlaLe::ReadLK(std::string_view line)
{
    // The writer drops trailing blanks: the missing columns read as blank.
    const std::string satz = satzspalten::Aufgefuellt(line, kLKLaenge);
    const char* text = satz.data();

    SetzeBits(m_nGrenzFlags, kMittagMinLeer,
              ParseFixedByte(text + kSpalteMittagMin, kKlaleZahlBreite, m_nMittagMin, 0, kKeineGrenze, 0) != 0);
    SetzeBits(m_nGrenzFlags, kMittagMaxLeer,
              ParseFixedByte(text + kSpalteMittagMax, kKlaleZahlBreite, m_nMittagMax, m_nMittagMin, kKeineGrenze,
                             kKeineGrenze) != 0);
    SetzeBits(m_nGrenzFlags, kStdMinLeer,
              ParseFixedByte(text + kSpalteStdMin, kKlaleZahlBreite, m_nStdProTagMin, 0, kKeineGrenze, 0) != 0);
    SetzeBits(m_nGrenzFlags, kStdMaxLeer,
              ParseFixedByte(text + kSpalteStdMax, kKlaleZahlBreite, m_nStdProTagMax, m_nStdProTagMin, kKeineGrenze,
                             kKeineGrenze) != 0);

    std::uint8_t von = 0;
    std::uint8_t bis = 0;
    std::uint8_t tage = 0;
    ParseFixedByte(text + kSpalteSperreVon, kKlaleZahlBreite, von, 0, kKeineGrenze, 0);
    ParseFixedByte(text + kSpalteSperreBis, kKlaleZahlBreite, bis, von, kKeineGrenze, 0);
    ParseFixedByte(text + kSpalteSperreTage, kKlaleZahlBreite, tage, 0, kMaxSperrTage, 0);
    if (tage != 0 && von == 0) {
        // Older files counted the blocked periods from 0.
        von = 1;
        ++bis;
    }
    m_TagesWerte.m_nGrenzen[kSperreVon] = von;
    m_TagesWerte.m_nGrenzen[kSperreBis] = bis;
    m_TagesWerte.m_nGrenzen[kSperreTage] = tage;

    LeseZeit(text + kSpalteMinutenMin, m_nMinutenProTagMin, 0, m_nGrenzFlags, kMinutenMinLeer);
    LeseZeit(text + kSpalteMinutenMax, m_nMinutenProTagMax, kGanzerTag, m_nGrenzFlags2, kMinutenMaxLeer);
    LeseZeit(text + kSpalteMittagMinutenMin, m_nMittagMinutenMin, 0, m_nGrenzFlags2, kMittagMinutenMinLeer);
    LeseZeit(text + kSpalteMittagMinutenMax, m_nMittagMinutenMax, kMittagMinutenStandard, m_nGrenzFlags2,
             kMittagMinutenMaxLeer);
}

void CKlaLe::ReadAd(std::string_view line)
{
    if (Getrimmt(line).size() <= kAdMinLaenge) return;
    if (m_pAdresse == nullptr) m_pAdresse = std::make_unique<CAdresse>();
    CAdresse& adresse = *m_pAdresse;
    adresse.m_nNummer = Zahl64(GetFeld(line, kAdFeldNummer));
    adresse.m_strPlz = GetFeld(line, kAdFeldPlz);
    adresse.m_strOrt = GetFeld(line, kAdFeldOrt);
    adresse.m_strStrasse = GetFeld(line, kAdFeldStrasse);
    adresse.m_strHausnummer = GetFeld(line, kAdFeldHausnummer);
    adresse.m_strLand = GetFeld(line, kAdFeldLand);
}
