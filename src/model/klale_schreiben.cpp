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
constexpr int kSpalteMittagMin = 2;
constexpr int kSpalteMittagMax = 4;
constexpr int kSpalteStdMin = 6;
constexpr int kSpalteStdMax = 8;
constexpr int kSpalteSperre = 10;  // from, to, days: two columns each
constexpr int kZahlBreite = 2;
constexpr int kSpalteMinutenMin = 32;
constexpr int kSpalteMinutenMax = 36;
constexpr int kSpalteMittagMinutenMin = 40;
constexpr int kSpalteMittagMinutenMax = 44;
constexpr int kZeitBreite = 4;

// "Ad".
constexpr int kAdBreite = 383;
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
    FesteZahl(zeilen, lk, m_nMittagMin, kSpalteMittagMin, kZahlBreite, leer(m_nGrenzFlags, kMittagMinLeer));
    FesteZahl(zeilen, lk, m_nMittagMax, kSpalteMittagMax, kZahlBreite, leer(m_nGrenzFlags, kMittagMaxLeer), true);
    FesteZahl(zeilen, lk, m_nStdProTagMin, kSpalteStdMin, kZahlBreite, leer(m_nGrenzFlags, kStdMinLeer));
    FesteZahl(zeilen, lk, m_nStdProTagMax, kSpalteStdMax, kZahlBreite, leer(m_nGrenzFlags, kStdMaxLeer), true);
    // The blocking has no not-given bits: a 0 stays blank.
    for (std::size_t i = 0; i < m_TagesWerte.m_nGrenzen.size(); ++i) {
        FesteZahl(zeilen, lk, m_TagesWerte.m_nGrenzen[i], kSpalteSperre + kZahlBreite * static_cast<int>(i),
                  kZahlBreite, false);
    }
    FesteZeit(zeilen, lk, m_nMinutenProTagMin, kSpalteMinutenMin, kZeitBreite, leer(m_nGrenzFlags, kMinutenMinLeer));
    FesteZeit(zeilen, lk, m_nMinutenProTagMax, kSpalteMinutenMax, kZeitBreite, leer(m_nGrenzFlags2, kMinutenMaxLeer));
    FesteZeit(zeilen, lk, m_nMittagMinutenMin, kSpalteMittagMinutenMin, kZeitBreite,
              leer(m_nGrenzFlags2, kMittagMinutenMinLeer));
    FesteZeit(zeilen, lk, m_nMittagMinutenMax, kSpalteMittagMinutenMax, kZeitBreite,
              leer(m_nGrenzFlags2, kMittagMinutenMaxLeer));

    m_TagesWerte.WriteRecord(zeilen);

    // An address that holds nothing is not stored (reading it back gives
    // the element no address).
    if (m_pAdresse == nullptr || m_pAdresse->IsLeer()) return;
    const CAdresse& adresse = *m_pAdresse;
    const int ad = zeilen.AddLine("Ad", kAdBreite);
    int spalte = zeilen.PutFeld(ad, kAdErstesKomma, kPutLeer);
    spalte = satzschreiben::Zahl64Feld(zeilen, ad, spalte, adresse.m_nNummer);
    for (const std::string* text :
         {&adresse.m_strPlz, &adresse.m_strOrt, &adresse.m_strStrasse, &adresse.m_strHausnummer, &adresse.m_strLand}) {
        spalte = zeilen.PutFeld(ad, spalte, kPutText, *text);
    }
}
