// Writing the records of a class or teacher that both kinds share: "LK"
// (the day limits and the unspecified blocking), "ZT" (the per-day rules)
// and "Ad" (the address).

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/detail/satzschreiben.h"
#include "model/klale.h"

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

void CKlaLe::WriteRecords(CAsciZeilen& zeilen) const
{
    using satzschreiben::FesteZahl;
    using satzschreiben::FesteZeit;
    const std::size_t vorher = zeilen.Zeilen().size();
    CStpEl::WriteRecords(zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    const int lk = zeilen.AddLine("LK", kLKBreite);
    const auto leer = [](std::uint8_t flags, std::uint8_t bit) { return (flags & bit) != 0; };
    FesteZahl(zeilen, lk, m_nMittagMin, kKlaleSpalteMittagMin, kKlaleSchreibZahlBreite, leer(m_nGrenzFlags, kMittagMinLeer));
    FesteZahl(zeilen, lk, m_nMittagMax, kKlaleSpalteMittagMax, kKlaleSchreibZahlBreite, leer(m_nGrenzFlags, kMittagMaxLeer), true);
    FesteZahl(zeilen, lk, m_nStdProTagMin, kKlaleSpalteStdMin, kKlaleSchreibZahlBreite, leer(m_nGrenzFlags, kStdMinLeer));
    FesteZahl(zeilen, lk, m_nStdProTagMax, kKlaleSpalteStdMax, kKlaleSchreibZahlBreite, leer(m_nGrenzFlags, kStdMaxLeer), true);
    // The blocking has no not-given bits: a 0 stays blank.
    for (std::size_t i = 0; i < m_TagesWerte.m_nGrenzen.size(); ++i) {
        FesteZahl(zeilen, lk, m_TagesWerte.m_nGrenzen[i], kSpalteSperre + kKlaleSchreibZahlBreite * static_cast<int>(i),
                  kKlaleSchreibZahlBreite, false);
    }
    FesteZeit(zeilen, lk, m_nMinutenProTagMin, kKlaleSpalteMinutenMin, kKlaleSchreibZeitBreite, leer(m_nGrenzFlags, kMinutenMinLeer));
    FesteZeit(zeilen, lk, m_nMinutenProTagMax, kKlaleSpalteMinutenMax, kKlaleSchreibZeitBreite, leer(m_nGrenzFlags2, kMinutenMaxLeer));
    FesteZeit(zeilen, lk, m_nMittagMinutenMin, kKlaleSpalteMittagMinutenMin, kKlaleSchreibZeitBreite,
              leer(m_nGrenzFlags2, kMittagMinutenMinLeer));
    FesteZeit(zeilen, lk, m_nMittagMinutenMax, kKlaleSpalteMittagMinutenMax, kKlaleSchreibZeitBreite,
              leer(m_nGrenzFlags2, kMittagMinutenMaxLeer));

    m_TagesWerte.WriteRecord(zeilen);

    // An address that holds nothing is not stored (reading it back gives
    // the element no address).
    if (m_pAdresse == nullptr || m_pAdresse->IsLeer()) return;
    const CAdresse& adresse = *m_pAdresse;
    const int ad = zeilen.AddLine("Ad", 0);
    int spalte = zeilen.PutFeld(ad, kAdErstesKomma, kPutLeer);
    spalte = satzschreiben::Zahl64Feld(zeilen, ad, spalte, adresse.m_nNummer);
    for (const std::string* text :
         {&adresse.m_strPlz, &adresse.m_strOrt, &adresse.m_strStrasse, &adresse.m_strHausnummer, &adresse.m_strLand}) {
        spalte = zeilen.PutFeld(ad, spalte, kPutText, *text);
    }
}
