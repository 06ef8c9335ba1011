// Writing a subject's own records: "FA" (sequence codes, lesson and minute
// limits at fixed columns) and "Fa" (the subject group).

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/detail/fasatzspalten.h"
#include "model/fa.h"

using namespace fasatzspalten;

namespace {

constexpr int kFaBreite = 203;
constexpr int kFaErstesKomma = 3;

// A fixed number unless it is not given; 0 stays blank unless `nullSchreiben`.
void Zahl(CAsciZeilen& zeilen, int zeile, int wert, int spalte, int breite, bool leer, bool nullSchreiben)
{
    if (!leer) zeilen.PutDatum(zeile, wert, spalte, breite, nullSchreiben ? 1 : 0);
}

// A given time of 0 minutes is written as "0", so that it does not read
// back as not given.
void Zeit(CAsciZeilen& zeilen, int zeile, int minuten, MinutenSpalte feld, bool leer)
{
    if (leer) return;
    std::string text(static_cast<std::size_t>(feld.breite), ' ');
    if (minuten == 0) {
        text.back() = '0';
    } else {
        zeilen.PruefeZeit(zeile, minuten, feld.breite);
        PutFixedTime(minuten, text.data(), feld.breite);
    }
    zeilen.PutText(zeile, text, feld.spalte);
}

}  // namespace

void CFa::WriteRecords(CAsciZeilen& zeilen) const
{
    const std::size_t vorher = zeilen.Zeilen().size();
    CElement::WriteRecords(zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    const int fa = zeilen.AddLine("FA", static_cast<int>(kFALaenge));
    zeilen.InsertLineChar(fa, m_cFolgeKla, kFolgeKlaSpalte);
    zeilen.InsertLineChar(fa, m_cFolgeLe, kFolgeLeSpalte);
    Zahl(zeilen, fa, m_nNachmittagMin, kNachmittagMinSpalte, kNachmittagBreite,
         (m_nCodes2 & kNachmittagMinLeer) != 0, false);
    Zahl(zeilen, fa, m_nNachmittagMax, kNachmittagMaxSpalte, kNachmittagBreite,
         (m_nCodes2 & kNachmittagMaxLeer) != 0, true);
    Zahl(zeilen, fa, m_nWochenMin, kWochenMinSpalte, kWochenBreite, (m_nLeer & kWochenMinLeer) != 0, false);
    Zahl(zeilen, fa, m_nWochenMax, kWochenMaxSpalte, kWochenBreite, (m_nCodes2 & kWochenMaxLeer) != 0, true);
    for (std::size_t i = 0; i < kMinutenGrenzen; ++i) {
        Zeit(zeilen, fa, m_aMinuten[i], kMinutenSpalten[i], (m_nLeer & MinutenLeer(i)) != 0);
    }

    const int gruppe = zeilen.AddLine("Fa", kFaBreite);
    zeilen.PutFeld(gruppe, zeilen.PutFeld(gruppe, kFaErstesKomma, kPutLeer), kPutText, m_strFachgruppe);
}
