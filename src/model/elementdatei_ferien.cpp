// A holiday's data-file record "FE" (or an old-format holiday record),
// which stands in place of an element's main record.
// The current layout: columns 2-3 the week after, the first comma at column
// 5, then the fields short name, long name, from date, to date (empty: the
// school year's start and end) and flag letters. Read, a range covering the
// whole school year leaves both dates empty. The old layout: the short name
// in 5 characters from column 2, the long name in 18 from column 7.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzspalten.h"
#include "model/ferien.h"
#include "model/lesezustand.h"

namespace {

enum FeldFerien : int {
    kFerienFeldName = 1,
    kFerienFeldLangname,
    kFerienFeldVon,
    kFerienFeldBis,
    kFerienFeldFlags,
};

// The "FE" record: the week after in columns 2-3, the fields from column 4.
constexpr std::size_t kWocheSpalte = 2;
constexpr int kWocheBreite = 2;
constexpr std::size_t kFerienFelderAb = 4;
constexpr int kFerienZeilenBreite = 355;
constexpr int kFerienErstesKomma = 5;

// The old layout.
constexpr int kFerienAltNameSpalte = 2;
constexpr int kFerienAltNameBreite = 5;
constexpr int kFerienAltLangnameSpalte = 7;
constexpr int kFerienAltLangnameBreite = 18;

}  // namespace

void ReadFerienRecord(CFerien& ferien, std::string_view line)
{
    ferien.Reset();
    if (line.starts_with("FE")) {
        const std::string kopf = satzspalten::Aufgefuellt(line.substr(0, kFerienFelderAb), kFerienFelderAb);
        ferien.m_nWocheNach = static_cast<std::uint8_t>(ParseFixedInt(kopf.data() + kWocheSpalte, kWocheBreite));
        const std::string_view felder = satzspalten::FelderAb(line, kFerienFelderAb);
        ferien.m_strName = GetFeld(felder, kFerienFeldName);
        ferien.m_strLangname = GetFeld(felder, kFerienFeldLangname);
        GetDatumFeld(felder, kFerienFeldVon, ferien.m_Von, kDatumLeerBeginn);
        GetDatumFeld(felder, kFerienFeldBis, ferien.m_Bis, kDatumLeerEnde);
        ferien.ReadFlagLetters(GetFeld(felder, kFerienFeldFlags));
        CSchuljahrBasis& schuljahr = AktuellesSchuljahr();
        if (ferien.m_Von.GetTag() <= schuljahr.GetBeginn().GetTag() &&
            ferien.m_Bis.GetTag() >= schuljahr.GetEnde().GetTag()) {
            ferien.m_Von.Reset();
            ferien.m_Bis.Reset();
        }
    } else {
        const std::string alt = satzspalten::Aufgefuellt(line, kFerienAltLangnameSpalte + kFerienAltLangnameBreite);
        ferien.m_strName = FixedFieldText(alt.data() + kFerienAltNameSpalte, kFerienAltNameBreite);
        ferien.m_strLangname = FixedFieldText(alt.data() + kFerienAltLangnameSpalte, kFerienAltLangnameBreite);
    }
    TheLeseZustand().m_pFerien = &ferien;
    ferien.m_strName = std::string(OhneLeerraumAmEnde(ferien.m_strName));
    ferien.m_strLangname = std::string(OhneLeerraumAmEnde(ferien.m_strLangname));
}

void WriteFerienRecords(const CFerien& ferien, CAsciZeilen& zeilen)
{
    if (ferien.IsGeloescht() || zeilen.IsFestSatz()) return;
    const int zeile = zeilen.AddLine("FE", kFerienZeilenBreite);
    zeilen.PutDatum(zeile, ferien.m_nWocheNach, static_cast<int>(kWocheSpalte), kWocheBreite);
    int spalte = zeilen.PutFeld(zeile, kFerienErstesKomma, kPutLeer);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, ferien.m_strName);
    spalte = zeilen.PutFeld(zeile, spalte, kPutText, ferien.m_strLangname);
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, ferien.m_Von.GetTag());
    spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, ferien.m_Bis.GetTag());
    std::string flags;
    ferien.WriteFlagLetters(flags);
    zeilen.PutFeld(zeile, spalte, kPutText, flags);
}
