// The small settings records: the substitution digits ("AA54"), the course
// planning's selection ("AA56"), the database value ("AA60") and the
// settings object's text ("AA61").

#include <array>
#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/kopfwerte.h"
#include "model/kursplanung.h"
#include "model/vtreinstellungen.h"

namespace kopf {

namespace {

// The column of each digit of "AA54"; the first two values stand twice.
constexpr std::array<int, 13> kWeitereZiffernSpalten{5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr std::array<int, 2> kDoppelteSpalten{6, 8};

}  // namespace

void LeseZiffernSatz(std::string_view line)
{
    const std::string z = PadRightText(line, kBreiteAA54);
    CVtrEinstellungen& vtr = TheVtrEinstellungen();
    for (std::size_t i = 0; i < kWeitereZiffernSpalten.size(); ++i) {
        const char c = z[static_cast<std::size_t>(kWeitereZiffernSpalten[i])];
        vtr.m_aZiffern[i] = static_cast<std::uint8_t>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
}

void WriteZiffernSatz(CAsciZeilen& zeilen)
{
    const CVtrEinstellungen& vtr = TheVtrEinstellungen();
    const int i = zeilen.AddLine("AA54", kBreiteAA54);
    const auto ziffer = [&](std::size_t n, int spalte) {
        const int wert = vtr.m_aZiffern[n];
        if (wert >= 1 && wert <= 9) zeilen.PutText(i, std::string(1, static_cast<char>('0' + wert)), spalte);
    };
    for (std::size_t n = 0; n < kWeitereZiffernSpalten.size(); ++n) ziffer(n, kWeitereZiffernSpalten[n]);
    for (std::size_t n = 0; n < kDoppelteSpalten.size(); ++n) ziffer(n, kDoppelteSpalten[n]);
}

void LeseKursSatz(std::string_view line)
{
    CKursPlanung& kurse = TheKursPlanung();
    kurse.SetJahrgang(GetIntFeld(line, 1));
    kurse.SelectKlasse(GetFeld(line, 2));
}

void WriteKursSatz(CAsciZeilen& zeilen)
{
    const CKursPlanung& kurse = TheKursPlanung();
    const int i = zeilen.AddLine("AA56", kBreiteAA55);
    int spalte = zeilen.PutFeld(i, kKommaAA55, kPutLeer);
    spalte = zeilen.PutFeld(i, spalte, kPutText, ZahlText(kurse.GetJahrgang()));
    zeilen.PutFeld(i, spalte, kPutText, kurse.GetKlassenName());
}

void LeseDbSatz(std::string_view line) { TheKopfWerte().m_nDbZahl = GetIntFeld(line, 1, 0); }

void WriteDbSatz(CAsciZeilen& zeilen)
{
    const int i = zeilen.AddLine("AA60", kBreiteAA60);
    const int spalte = zeilen.PutFeld(i, kKommaAA60, kPutLeer);
    zeilen.PutFeld(i, spalte, kPutZahl, {}, TheKopfWerte().m_nDbZahl);
}

void LeseTextSatz(std::string_view line) { TheDaten().m_strKopfText = GetFeld(FelderAb(line, kFelderAA61), 1); }

void WriteTextSatz(CAsciZeilen& zeilen)
{
    const int i = zeilen.AddLine("AA61", kBreiteAA61);
    const int spalte = zeilen.PutFeld(i, kKommaAA61, kPutLeer);
    zeilen.PutFeld(i, spalte, kPutText, TheDaten().m_strKopfText);
}

}  // namespace kopf
