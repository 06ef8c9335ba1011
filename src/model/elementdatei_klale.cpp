// The data-file records a class and a teacher share: the element becomes
// the file reader's current class or teacher for "LK" and "Ad"; after the
// timetable element's records it writes "LK" (the day limits and the
// unspecified blocking), "ZT" (the per-day rules) and "Ad" (the address,
// only when it holds anything).
// The readers of "LK" and "Ad" follow the writer.

#include <charconv>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/textrand.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/klale.h"
#include "model/lesezustand.h"

namespace {

// "LK" columns.
constexpr int kLKBreite = 48;
constexpr int kKlaleSpalteMittagMin = 2;
constexpr int kKlaleSpalteMittagMax = 4;
constexpr int kKlaleSpalteStdMin = 6;
constexpr int kKlaleSpalteStdMax = 8;
constexpr int kSpalteSperre = 10;  // from, to, days: two columns each
constexpr int kKlaleSchreibZahlBreite = 2;
constexpr int kKlaleSpalteMinutenMin = 32;
constexpr int kKlaleSpalteMinutenMax = 36;
constexpr int kKlaleSpalteMittagMinutenMin = 40;
constexpr int kKlaleSpalteMittagMinutenMax = 44;
constexpr int kKlaleSchreibZeitBreite = 4;

// "Ad".
constexpr int kAdErstesKomma = 3;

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

void ReadKlaLeRecord(CKlaLe& el, std::string_view line)
{
    TheLeseZustand().m_pKlaLe = &el;
    ReadStpElRecord(el, line);
}

void WriteKlaLeRecords(const CKlaLe& el, CAsciZeilen& zeilen)
{
    using satzschreiben::FesteZahl;
    using satzschreiben::FesteZeit;
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteStpElRecords(el, zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int lk = zeilen.AddLine("LK", kLKBreite);
    const auto leer = [](std::uint8_t flags, std::uint8_t bit) { return (flags & bit) != 0; };
    FesteZahl(zeilen, lk, el.m_nMittagMin, kKlaleSpalteMittagMin, kKlaleSchreibZahlBreite,
              leer(el.m_nGrenzFlags, CKlaLe::kMittagMinLeer));
    FesteZahl(zeilen, lk, el.m_nMittagMax, kKlaleSpalteMittagMax, kKlaleSchreibZahlBreite,
              leer(el.m_nGrenzFlags, CKlaLe::kMittagMaxLeer), true);
    FesteZahl(zeilen, lk, el.m_nStdProTagMin, kKlaleSpalteStdMin, kKlaleSchreibZahlBreite,
              leer(el.m_nGrenzFlags, CKlaLe::kStdMinLeer));
    FesteZahl(zeilen, lk, el.m_nStdProTagMax, kKlaleSpalteStdMax, kKlaleSchreibZahlBreite,
              leer(el.m_nGrenzFlags, CKlaLe::kStdMaxLeer), true);
    // The blocking has no not-given bits: a 0 stays blank.
    for (std::size_t i = 0; i < el.m_TagesWerte.m_nGrenzen.size(); ++i) {
        FesteZahl(zeilen, lk, el.m_TagesWerte.m_nGrenzen[i],
                  kSpalteSperre + kKlaleSchreibZahlBreite * static_cast<int>(i), kKlaleSchreibZahlBreite, false);
    }
    FesteZeit(zeilen, lk, el.m_nMinutenProTagMin, kKlaleSpalteMinutenMin, kKlaleSchreibZeitBreite,
              leer(el.m_nGrenzFlags, CKlaLe::kMinutenMinLeer));
    FesteZeit(zeilen, lk, el.m_nMinutenProTagMax, kKlaleSpalteMinutenMax, kKlaleSchreibZeitBreite,
              leer(el.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer));
    FesteZeit(zeilen, lk, el.m_nMittagMinutenMin, kKlaleSpalteMittagMinutenMin, kKlaleSchreibZeitBreite,
              leer(el.m_nGrenzFlags2, CKlaLe::kMittagMinutenMinLeer));
    FesteZeit(zeilen, lk, el.m_nMittagMinutenMax, kKlaleSpalteMittagMinutenMax, kKlaleSchreibZeitBreite,
              leer(el.m_nGrenzFlags2, CKlaLe::kMittagMinutenMaxLeer));

    el.m_TagesWerte.WriteRecord(zeilen);

    // An address that holds nothing is not stored (reading it back gives
    // the element no address).
    if (el.m_pAdresse == nullptr || el.m_pAdresse->IsLeer()) return;
    const CAdresse& adresse = *el.m_pAdresse;
    const int ad = zeilen.AddLine("Ad", 0);
    int spalte = zeilen.PutFeld(ad, kAdErstesKomma, kPutLeer);
    spalte = satzschreiben::Zahl64Feld(zeilen, ad, spalte, adresse.m_nNummer);
    for (const std::string* text :
         {&adresse.m_strPlz, &adresse.m_strOrt, &adresse.m_strStrasse, &adresse.m_strHausnummer, &adresse.m_strLand}) {
        spalte = zeilen.PutFeld(ad, spalte, kPutText, *text);
    }
}

void ReadKlaLeLK(CKlaLe& el, std::string_view line)
{
    // The writer drops trailing blanks: the missing columns read as blank.
    const std::string satz = satzspalten::Aufgefuellt(line, kLKLaenge);
    const char* text = satz.data();

    SetzeBits(
        el.m_nGrenzFlags, CKlaLe::kMittagMinLeer,
        ParseFixedByte(text + kSpalteMittagMin, kKlaleZahlBreite, el.m_nMittagMin, 0, CKlaLe::kKeineGrenze, 0) != 0);
    SetzeBits(el.m_nGrenzFlags, CKlaLe::kMittagMaxLeer,
              ParseFixedByte(text + kSpalteMittagMax, kKlaleZahlBreite, el.m_nMittagMax, el.m_nMittagMin,
                             CKlaLe::kKeineGrenze, CKlaLe::kKeineGrenze) != 0);
    SetzeBits(
        el.m_nGrenzFlags, CKlaLe::kStdMinLeer,
        ParseFixedByte(text + kSpalteStdMin, kKlaleZahlBreite, el.m_nStdProTagMin, 0, CKlaLe::kKeineGrenze, 0) != 0);
    SetzeBits(el.m_nGrenzFlags, CKlaLe::kStdMaxLeer,
              ParseFixedByte(text + kSpalteStdMax, kKlaleZahlBreite, el.m_nStdProTagMax, el.m_nStdProTagMin,
                             CKlaLe::kKeineGrenze, CKlaLe::kKeineGrenze) != 0);

    std::uint8_t von = 0;
    std::uint8_t bis = 0;
    std::uint8_t tage = 0;
    ParseFixedByte(text + kSpalteSperreVon, kKlaleZahlBreite, von, 0, CKlaLe::kKeineGrenze, 0);
    ParseFixedByte(text + kSpalteSperreBis, kKlaleZahlBreite, bis, von, CKlaLe::kKeineGrenze, 0);
    ParseFixedByte(text + kSpalteSperreTage, kKlaleZahlBreite, tage, 0, kMaxSperrTage, 0);
    if (tage != 0 && von == 0) {
        // Older files counted the blocked periods from 0.
        von = 1;
        ++bis;
    }
    el.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreVon] = von;
    el.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreBis] = bis;
    el.m_TagesWerte.m_nGrenzen[CKlaLe::kSperreTage] = tage;

    LeseZeit(text + kSpalteMinutenMin, el.m_nMinutenProTagMin, 0, el.m_nGrenzFlags, CKlaLe::kMinutenMinLeer);
    LeseZeit(text + kSpalteMinutenMax, el.m_nMinutenProTagMax, CKlaLe::kGanzerTag, el.m_nGrenzFlags2,
             CKlaLe::kMinutenMaxLeer);
    LeseZeit(text + kSpalteMittagMinutenMin, el.m_nMittagMinutenMin, 0, el.m_nGrenzFlags2,
             CKlaLe::kMittagMinutenMinLeer);
    LeseZeit(text + kSpalteMittagMinutenMax, el.m_nMittagMinutenMax, CKlaLe::kMittagMinutenStandard, el.m_nGrenzFlags2,
             CKlaLe::kMittagMinutenMaxLeer);
}

void ReadKlaLeAd(CKlaLe& el, std::string_view line)
{
    if (Getrimmt(line).size() <= kAdMinLaenge) return;
    if (el.m_pAdresse == nullptr) el.m_pAdresse = std::make_unique<CAdresse>();
    CAdresse& adresse = *el.m_pAdresse;
    adresse.m_nNummer = Zahl64(GetFeld(line, kAdFeldNummer));
    adresse.m_strPlz = GetFeld(line, kAdFeldPlz);
    adresse.m_strOrt = GetFeld(line, kAdFeldOrt);
    adresse.m_strStrasse = GetFeld(line, kAdFeldStrasse);
    adresse.m_strHausnummer = GetFeld(line, kAdFeldHausnummer);
    adresse.m_strLand = GetFeld(line, kAdFeldLand);
}
