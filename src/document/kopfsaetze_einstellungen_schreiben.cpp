// Writing the header settings records "AA30" and "AA51" to "AA61", and the
// head of "AA53".

#include <algorithm>
#include <array>
#include <string>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/land.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "document/hdoc.h"
#include "document/kopfsaetze.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/zeitraster.h"

namespace {

using namespace kopf;

// Two digits right-aligned, blank for 0.
std::string ZweiEinstellungen(int wert)
{
    std::array<char, 2> feld{};
    PutFixedNumber(feld.data(), wert, 2, kFixLeerBeiNull);
    return {feld.data(), feld.size()};
}

void WriteStundenZeiten(CAsciZeilen& zeilen, int nr, int erste)
{
    const CZeitraster& raster = TheZeitraster();
    const int letzte = std::min(raster.m_nStundenProTag, erste + kZeitenJeSatz - 1);
    const int i = zeilen.AddLine(nr == kZeitenSatz1 ? "AA51" : "AA52", kBreiteZeiten);
    for (int periode = erste; periode <= letzte; ++periode) {
        const CZrStundenDef* def = raster.GetStundenDef(periode);
        if (def == nullptr) break;
        const int spalte = kZeitenAb + kZeitenGruppe * (periode - erste);
        for (const int wert : {def->m_nVonStunde, def->m_nVonMinute, def->m_nBisStunde, def->m_nBisMinute}) {
            zeilen.PruefeZahl(i, wert, 2);
        }
        zeilen.PutText(i, ZweiEinstellungen(def->m_nVonStunde) + ZweiEinstellungen(def->m_nVonMinute) + "-" + ZweiEinstellungen(def->m_nBisStunde) +
                              ZweiEinstellungen(def->m_nBisMinute),
                       spalte);
    }
}

void WriteSchulSatz(CAsciZeilen& zeilen)
{
    const CHDoc* doc = CHDoc::GetAktuell();
    const int generationen = doc != nullptr ? doc->GetSicherungsGenerationen() : CHDoc::kSicherungsGenerationen;
    const int intervall = doc != nullptr ? doc->GetSicherungsIntervall() : CHDoc::kSicherungsIntervall;
    const int i = zeilen.AddLine("AA53", kBreiteAA53);
    zeilen.PutDatum(i, generationen, kSicherungsZahl, 2, 1);
    zeilen.PutDatum(i, intervall, kSicherungsIntervall, 3, 1);
    zeilen.PutText(i, GetLandKz().substr(0, 2), kLandKz);
    zeilen.PutText(i, GetBundeslandKz().substr(0, 5), kRegionKz);
    zeilen.PutText(i, TheDaten().m_strSchulart.substr(0, kSchulKzBreite), kSchulart);
    zeilen.PutText(i, TheDaten().m_strSchulNummer.substr(0, kSchulKzBreite), kSchulNummer);
    WriteSchulFelder(zeilen, i);
}

// A text inside a tilde list: its separators turned into ':'.
std::string ListenText(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ';' || c == '~'; }, ':');
    return text;
}

void WritePeriodenSatz(CAsciZeilen& zeilen)
{
    const CZeitraster& raster = TheZeitraster();
    const int i = zeilen.AddLine("AA58", kKommaAA58);
    int spalte = zeilen.PutFeld(i, kKommaAA58, kPutLeer);
    for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
        const CZrStundenDef* def = raster.GetStundenDef(periode);
        if (def == nullptr) break;
        const std::string feld = std::to_string(def->m_nVonStunde * 100 + def->m_nVonMinute) + "~" +
                                 std::to_string(def->m_nBisStunde * 100 + def->m_nBisMinute) + "~" +
                                 ListenText(def->m_aTexte[0]) + "~" + ListenText(def->m_aTexte[1]);
        spalte = zeilen.PutFeld(i, spalte, kPutText, feld);
    }
}

}  // namespace

void WriteKopfEinstellungen(CAsciZeilen& zeilen)
{
    WriteModusSatz(zeilen);
    WriteStundenZeiten(zeilen, kZeitenSatz1, 1);
    if (TheZeitraster().m_nStundenProTag > kZeitenJeSatz) WriteStundenZeiten(zeilen, kZeitenSatz2, kZeitenJeSatz + 1);
    WriteSchulSatz(zeilen);
    WriteZiffernSatz(zeilen);
    WriteInfoSatz(zeilen);
    WriteKursSatz(zeilen);
    WriteZeitplanSaetze(zeilen);
    WritePeriodenSatz(zeilen);
    WriteProfilSaetze(zeilen);
    WriteDbSatz(zeilen);
    WriteTextSatz(zeilen);
}
