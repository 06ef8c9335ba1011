// The data-file records a class and a teacher share: the element becomes
// the file reader's current class or teacher for "LK" and "Ad"; after the
// timetable element's records it writes "LK" (the day limits and the
// unspecified blocking), "ZT" (the per-day rules) and "Ad" (the address,
// only when it holds anything).

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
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
    FesteZahl(zeilen, lk, el.m_nMittagMin, kKlaleSpalteMittagMin, kKlaleSchreibZahlBreite, leer(el.m_nGrenzFlags, CKlaLe::kMittagMinLeer));
    FesteZahl(zeilen, lk, el.m_nMittagMax, kKlaleSpalteMittagMax, kKlaleSchreibZahlBreite, leer(el.m_nGrenzFlags, CKlaLe::kMittagMaxLeer), true);
    FesteZahl(zeilen, lk, el.m_nStdProTagMin, kKlaleSpalteStdMin, kKlaleSchreibZahlBreite, leer(el.m_nGrenzFlags, CKlaLe::kStdMinLeer));
    FesteZahl(zeilen, lk, el.m_nStdProTagMax, kKlaleSpalteStdMax, kKlaleSchreibZahlBreite, leer(el.m_nGrenzFlags, CKlaLe::kStdMaxLeer), true);
    // The blocking has no not-given bits: a 0 stays blank.
    for (std::size_t i = 0; i < el.m_TagesWerte.m_nGrenzen.size(); ++i) {
        FesteZahl(zeilen, lk, el.m_TagesWerte.m_nGrenzen[i], kSpalteSperre + kKlaleSchreibZahlBreite * static_cast<int>(i),
                  kKlaleSchreibZahlBreite, false);
    }
    FesteZeit(zeilen, lk, el.m_nMinutenProTagMin, kKlaleSpalteMinutenMin, kKlaleSchreibZeitBreite, leer(el.m_nGrenzFlags, CKlaLe::kMinutenMinLeer));
    FesteZeit(zeilen, lk, el.m_nMinutenProTagMax, kKlaleSpalteMinutenMax, kKlaleSchreibZeitBreite, leer(el.m_nGrenzFlags2, CKlaLe::kMinutenMaxLeer));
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
