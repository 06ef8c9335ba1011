// A subject's data-file records: it becomes the file reader's current
// subject for "FA" and "Fa"; after the element's records it writes "FA"
// (sequence codes, lesson and minute limits at fixed columns) and "Fa" (the
// subject group).
// The readers of "FA" and "Fa" follow the writer.

#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/detail/elementdatei.h"
#include "model/detail/fasatzspalten.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/fa.h"
#include "model/lesezustand.h"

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

constexpr std::size_t kFaFelderAb = 2;

}  // namespace

void ReadFaRecord(CFa& fa, std::string_view line)
{
    TheLeseZustand().m_pFa = &fa;
    ReadElRecord(fa, line);
}

void WriteFaRecords(const CFa& fach, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteElRecords(fach, zeilen);
    if (zeilen.Zeilen().size() == vorher) return;

    const int fa = zeilen.AddLine("FA", static_cast<int>(kFALaenge));
    zeilen.InsertLineChar(fa, fach.m_cFolgeKla, kFolgeKlaSpalte);
    zeilen.InsertLineChar(fa, fach.m_cFolgeLe, kFolgeLeSpalte);
    Zahl(zeilen, fa, fach.m_nNachmittagMin, kNachmittagMinSpalte, kNachmittagBreite,
         (fach.m_nCodes2 & kNachmittagMinLeer) != 0, false);
    Zahl(zeilen, fa, fach.m_nNachmittagMax, kNachmittagMaxSpalte, kNachmittagBreite,
         (fach.m_nCodes2 & kNachmittagMaxLeer) != 0, true);
    Zahl(zeilen, fa, fach.m_nWochenMin, kWochenMinSpalte, kWochenBreite, (fach.m_nLeer & kWochenMinLeer) != 0, false);
    Zahl(zeilen, fa, fach.m_nWochenMax, kWochenMaxSpalte, kWochenBreite, (fach.m_nCodes2 & CFa::kWochenMaxLeer) != 0,
         true);
    for (std::size_t i = 0; i < CFa::kMinutenGrenzen; ++i) {
        Zeit(zeilen, fa, fach.m_aMinuten[i], kMinutenSpalten[i], (fach.m_nLeer & MinutenLeer(i)) != 0);
    }

    const int gruppe = zeilen.AddLine("Fa", kFaBreite);
    zeilen.PutFeld(gruppe, zeilen.PutFeld(gruppe, kFaErstesKomma, kPutLeer), kPutText, fach.m_strFachgruppe);
}

void ReadFaFA(CFa& fa, std::string_view line)
{
    const std::string satz = satzspalten::Aufgefuellt(line, kFALaenge);
    fa.m_cFolgeKla = satz[kFolgeKlaSpalte];
    fa.m_cFolgeLe = satz[kFolgeLeSpalte];
    // Each range uses the values read before it.
    bool leer =
        ParseFixedByte(satz.data() + kWochenMinSpalte, kWochenBreite, fa.m_nWochenMin, 0, CFa::kKeineGrenze, 0) != 0;
    SetzeBits(fa.m_nLeer, kWochenMinLeer, leer);
    leer = ParseFixedByte(satz.data() + kWochenMaxSpalte, kWochenBreite, fa.m_nWochenMax, fa.m_nWochenMin,
                          CFa::kKeineGrenze, CFa::kKeineGrenze) != 0;
    SetzeBits(fa.m_nCodes2, CFa::kWochenMaxLeer, leer);
    leer = ParseFixedByte(satz.data() + kNachmittagMinSpalte, kNachmittagBreite, fa.m_nNachmittagMin, 0,
                          fa.m_nWochenMax, 0) != 0;
    SetzeBits(fa.m_nCodes2, kNachmittagMinLeer, leer);
    leer = ParseFixedByte(satz.data() + kNachmittagMaxSpalte, kNachmittagBreite, fa.m_nNachmittagMax,
                          fa.m_nNachmittagMin, fa.m_nWochenMax, CFa::kKeineGrenze) != 0;
    SetzeBits(fa.m_nCodes2, kNachmittagMaxLeer, leer);
    for (std::size_t i = 0; i < CFa::kMinutenGrenzen; ++i) {
        const MinutenSpalte feld = kMinutenSpalten[i];
        leer = ParseFixedTime(fa.m_aMinuten[i], satz.data() + feld.spalte, feld.breite, CFa::kMinutenStandard[i]) != 0;
        SetzeBits(fa.m_nLeer, MinutenLeer(i), leer);
    }
    fa.Normalize();
}

void ReadFaFa(CFa& fa, std::string_view line)
{
    fa.m_strFachgruppe = GetFeld(satzspalten::FelderAb(line, kFaFelderAb), 1);
}
