// "AA53" beyond the backup counts and the school's codes: the
// value-calculation options, the backup switch and the comma fields of the
// course planning, the active window, the value display and the settings
// object's numbers.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/land.h"
#include "base/werteinstellungen.h"
#include "document/detail/kopfeinstellungen.h"
#include "document/detail/kopfeinstellungen_saetze.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/kopfwerte.h"
#include "model/kursplanung.h"

namespace kopf {

namespace {

// The course planning's list: item 3 stands again as item 8.
constexpr int kPlanungItems = 8;
constexpr int kPlanungDoppelt = 3;
constexpr int kPlanungStandard7 = 3;
// The course optimisation's list is taken when item 6 is not 0.
constexpr int kOptimierungPruefItem = 6;
// Defaults of the settings object's numbers in fields 6 to 8.
constexpr int kStandard6 = 10;
constexpr int kStandard7 = 1;
constexpr int kStandard8 = 13;

template <std::size_t N>
std::string TildeListe(const std::array<int, N>& werte)
{
    std::string text;
    for (const int wert : werte) text += (text.empty() ? "" : "~") + std::to_string(wert);
    return text;
}

std::string PlanungsListe(const CKursPlanung& kurse)
{
    std::array<int, kPlanungItems> werte{};
    std::copy(kurse.m_aPlanung.begin(), kurse.m_aPlanung.end(), werte.begin());
    werte[kPlanungItems - 1] = kurse.m_aPlanung[kPlanungDoppelt - 1];
    return TildeListe(werte);
}

void LesePlanung(CKursPlanung& kurse, std::string_view feld)
{
    if (SplitPartInt(feld, 1) == 0) return;
    for (std::size_t i = 0; i < kurse.m_aPlanung.size(); ++i) {
        kurse.m_aPlanung[i] = SplitPartInt(feld, static_cast<int>(i) + 1);
    }
    if (kurse.m_aPlanung[6] == 0) kurse.m_aPlanung[6] = kPlanungStandard7;
}

void LeseOptimierung(CKursPlanung& kurse, std::string_view feld)
{
    if (SplitPartInt(feld, kOptimierungPruefItem) == 0) return;
    for (std::size_t i = 0; i < kurse.m_aOptimierung.size(); ++i) {
        kurse.m_aOptimierung[i] = SplitPartInt(feld, static_cast<int>(i) + 1);
    }
}

void LeseWertAnzeige(WertEinstellungen& werte, std::string_view feld)
{
    const int einheit = SplitPartInt(feld, 1);
    werte.m_nFaktor = einheit == 0 ? WertEinstellungen::kFaktorEins : einheit;
    const int stellen = SplitPart(feld, 2).empty() ? 3 : SplitPartInt(feld, 2);
    werte.m_nDezimalstellen = static_cast<std::uint8_t>(stellen < 0 ? 0 : stellen > 3 ? 3 : stellen);
}

}  // namespace

void LeseSchulFelder(std::string_view line)
{
    const std::string z = PadRightText(line, kKommaAA53 + 1);
    WertEinstellungen werte = GetWertEinstellungen();
    // The option columns only ever set their bits.
    for (std::size_t i = 0; i < kWertOptionBits.size(); ++i) {
        if (z[kWertOptionen + i] == '1') werte.m_nFlags = static_cast<std::uint8_t>(werte.m_nFlags | kWertOptionBits[i]);
    }
    if (z[kWertOption2] == '1') werte.m_nFlags2 |= 0x01;
    const char sicherung = z[kSicherungsFlag];
    TheKopfWerte().m_bSicherung = sicherung == ' ' || (sicherung & 1) == 0;

    const std::string_view felder = FelderAb(line, kFelderAA53);
    CKursPlanung& kurse = TheKursPlanung();
    LesePlanung(kurse, GetFeld(felder, 1));
    LeseOptimierung(kurse, GetFeld(felder, 2));
    SetStartFensterText(TheKopfWerte(), GetFeld(felder, 3));
    LeseWertAnzeige(werte, GetFeld(felder, 4));

    CDaten& daten = TheDaten();
    daten.m_nKopfZahl5 = SplitPartInt(GetFeld(felder, 5), 1);
    daten.m_nKopfZahl6 = GetIntFeld(felder, 6, kStandard6);
    daten.m_nKopfZahl7 = GetIntFeld(felder, 7, kStandard7);
    daten.m_nKopfZahl8 = GetIntFeld(felder, 8, kStandard8);
    if (const std::string schalter = GetFeld(felder, 9); !schalter.empty()) {
        daten.m_bKopfSchalter9 = TextToInt(schalter) == 1;
    }
    if (const std::string ziffer = GetFeld(felder, 10); !ziffer.empty()) {
        werte.m_nJahresWochenModus = static_cast<std::uint8_t>(TextToInt(ziffer));
    } else if (GetLandKz() == "DE" && GetBundeslandKz() == "NRWE") {
        werte.m_nJahresWochenModus = WertEinstellungen::kWochenAusEinzeltagen;
    }
    SetWertEinstellungen(werte);
}

void WriteSchulFelder(CAsciZeilen& zeilen, int index)
{
    const WertEinstellungen& werte = GetWertEinstellungen();
    for (std::size_t i = 0; i < kWertOptionBits.size(); ++i) {
        if ((werte.m_nFlags & kWertOptionBits[i]) != 0) zeilen.PutText(index, "1", kWertOptionen + static_cast<int>(i));
    }
    if ((werte.m_nFlags2 & 0x01) != 0) zeilen.PutText(index, "1", kWertOption2);
    zeilen.PutText(index, TheKopfWerte().m_bSicherung ? "b" : "a", kSicherungsFlag);

    const CKursPlanung& kurse = TheKursPlanung();
    const CDaten& daten = TheDaten();
    int spalte = zeilen.PutFeld(index, kKommaAA53, kPutLeer);
    spalte = zeilen.PutFeld(index, spalte, kPutText, PlanungsListe(kurse));
    spalte = zeilen.PutFeld(index, spalte, kPutText, TildeListe(kurse.m_aOptimierung));
    spalte = zeilen.PutFeld(index, spalte, kPutText, StartFensterText(TheKopfWerte()));
    spalte = zeilen.PutFeld(index, spalte, kPutText,
                            ZahlText(werte.m_nFaktor) + "~" + ZahlText(werte.m_nDezimalstellen));
    spalte = zeilen.PutFeld(index, spalte, kPutText, ZahlText(daten.m_nKopfZahl5));
    // 0 is written as "0": an empty field would read back as the default.
    spalte = zeilen.PutFeld(index, spalte, kPutText, ZahlText(daten.m_nKopfZahl6));
    spalte = zeilen.PutFeld(index, spalte, kPutText, ZahlText(daten.m_nKopfZahl7));
    spalte = zeilen.PutFeld(index, spalte, kPutText, ZahlText(daten.m_nKopfZahl8));
    spalte = zeilen.PutFeld(index, spalte, kPutText, daten.m_bKopfSchalter9 ? "1" : "0");
    zeilen.PutFeld(index, spalte, kPutText, ZahlText(werte.m_nJahresWochenModus));
}

}  // namespace kopf
