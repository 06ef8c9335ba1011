// A teacher's list records, written after "Le": one "BF" per teaching
// qualification with a subject, one "BA" per additional activity, the
// lists of the statistics exchange "BR", "FK", "VG", the period list "Lp"
// (sorted) and the blocked supervision slots "Ls" (in their order); and
// their readers, each appending what its line holds.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/flagbits.h"
#include "base/textrand.h"
#include "model/detail/elementdatei.h"
#include "model/detail/satzschreiben.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/le.h"

using satzschreiben::FesteZahl;
using satzspalten::FelderAb;

namespace {

// "Lp", "Ls": the fields count from column 2, the first comma at column 3.
constexpr std::size_t kLpLsFelderAb = 2;
constexpr int kLpLsErstesKomma = 3;
// "Lp": numbers from field 6 on (five empty fields before them).
constexpr int kLpErstesFeld = 6;
constexpr int kLpLeereFelder = 5;
// "Ls": slots from field 1 on; a slot is 16 bits.
constexpr int kLsErstesFeld = 1;
constexpr int kMaxSlot = 0xFFFF;

// "BF": grades at columns 2-3 and 4-5, the fields count from column 6 (the
// first comma at column 7).
constexpr std::size_t kBFLaenge = 6;
constexpr int kBFVon = 2;
constexpr int kBFBis = 4;
constexpr std::size_t kBFFelderAb = 6;
constexpr int kBFErstesKomma = 7;
constexpr int kMaxKlassenstufe = 99;

// "BA", "BR", "FK", "VG": the fields count from column 8 (the first comma
// at column 9); "BA" has its kind at column 2.
constexpr std::size_t kListeFelderAb = 8;
constexpr int kListeErstesKomma = 9;
constexpr int kBAArtSpalte = 2;

// A field as a 64-bit decimal number; 0 when empty or not a number.
std::int64_t GetInt64Feld(std::string_view felder, int n)
{
    const std::string feld = GetFeld(felder, n);
    const std::string_view text = Getrimmt(feld);
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() ? wert : 0;
}

// One entry of an optional list ("BR", "FK", "VG"); the list is made when
// the teacher has none.
void ReadListenEintrag(std::unique_ptr<CLeListe>& liste, std::string_view satz, bool mitText4)
{
    const std::string_view felder = FelderAb(satz, kListeFelderAb);
    if (liste == nullptr) liste = std::make_unique<CLeListe>();
    CLeListenEintrag eintrag;
    eintrag.m_nNummer = GetInt64Feld(felder, 1);
    eintrag.m_strText1 = GetFeld(felder, 2);
    eintrag.m_strText2 = GetFeld(felder, 3);
    eintrag.m_nWert = GetIntFeld(felder, 4);
    GetDatumFeld(felder, 5, eintrag.m_Von);
    GetDatumFeld(felder, 6, eintrag.m_Bis);
    eintrag.m_strText3 = GetFeld(felder, 7);
    if (mitText4) eintrag.m_strText4 = GetFeld(felder, 8);
    liste->m_aEintraege.push_back(std::move(eintrag));
}

void SchreibeListe(CAsciZeilen& zeilen, std::string_view tag, const CLeListe* liste, bool mitText4)
{
    if (liste == nullptr) return;
    for (const CLeListenEintrag& eintrag : liste->m_aEintraege) {
        const int zeile = zeilen.AddLine(tag, 0);
        int spalte = zeilen.PutFeld(zeile, kListeErstesKomma, kPutLeer);
        spalte = satzschreiben::Zahl64Feld(zeilen, zeile, spalte, eintrag.m_nNummer);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, eintrag.m_strText1);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, eintrag.m_strText2);
        spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, eintrag.m_nWert);
        spalte = satzschreiben::DatumFeld(zeilen, zeile, spalte, eintrag.m_Von);
        spalte = satzschreiben::DatumFeld(zeilen, zeile, spalte, eintrag.m_Bis);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, eintrag.m_strText3);
        if (mitText4) zeilen.PutFeld(zeile, spalte, kPutText, eintrag.m_strText4);
    }
}

}  // namespace

// ---- "BF" ----

void ReadLeBF(CLe& le, std::string_view satz)
{
    const std::string zeile = satzspalten::Aufgefuellt(satz, kBFLaenge);
    CLbef lbef;
    SetzeBits(lbef.m_nFlags, CLbef::kVonLeer,
              ParseFixedByte(zeile.data() + kBFVon, 2, lbef.m_nVon, 0, kMaxKlassenstufe, 0) != 0);
    SetzeBits(lbef.m_nFlags, CLbef::kBisLeer,
              ParseFixedByte(zeile.data() + kBFBis, 2, lbef.m_nBis, lbef.m_nVon, kMaxKlassenstufe, lbef.m_nVon) != 0);
    const std::string_view felder = FelderAb(satz, kBFFelderAb);
    lbef.m_strFach = GetFeld(felder, 1);
    lbef.m_nNummer = GetIntFeld(felder, 2);
    lbef.m_strText = GetFeld(felder, 3);
    le.m_aLbef.push_back(std::move(lbef));
}

// ---- "BA" ----

void ReadLeBA(CLe& le, std::string_view satz)
{
    const std::string_view felder = FelderAb(satz, kListeFelderAb);
    CZuschlag taetigkeit;
    taetigkeit.m_nArt = satz.size() > kBAArtSpalte ? static_cast<unsigned char>(satz[kBAArtSpalte]) : ' ';
    taetigkeit.m_nWert = GetIntFeld(felder, 1);
    taetigkeit.m_nProzent = GetIntFeld(felder, 2);
    taetigkeit.m_strText = GetFeld(felder, 3);
    le.m_aZusatz.push_back(std::move(taetigkeit));
}

// ---- "BR", "FK", "VG" ----

void ReadLeBR(CLe& le, std::string_view zeile) { ReadListenEintrag(le.m_pReduktionen, zeile, true); }
void ReadLeFK(CLe& le, std::string_view zeile) { ReadListenEintrag(le.m_pFunktionen, zeile, true); }
void ReadLeVG(CLe& le, std::string_view zeile) { ReadListenEintrag(le.m_pVorgaenge, zeile, false); }

// ---- "Lp" ----

void ReadLeLp(CLe& le, std::string_view satz)
{
    const std::string_view felder = FelderAb(satz, kLpLsFelderAb);
    // Every number the writer stored, up to the first empty field or 0.
    for (int feld = kLpErstesFeld;; ++feld) {
        const int nummer = GetIntFeld(felder, feld, 0);
        if (nummer == 0) break;
        le.m_aLpListe.push_back(static_cast<std::uint16_t>(nummer));
    }
}

// ---- "Ls" ----

void ReadLeLs(CLe& le, std::string_view satz)
{
    const std::string_view felder = FelderAb(satz, kLpLsFelderAb);
    for (int feld = kLsErstesFeld;; ++feld) {
        const int slot = GetIntFeld(felder, feld, 0);
        if (slot <= 0 || slot > kMaxSlot) break;
        const auto wert = static_cast<std::uint16_t>(slot);
        if (std::find(le.m_aAufsichtSperren.begin(), le.m_aAufsichtSperren.end(), wert) == le.m_aAufsichtSperren.end())
            le.m_aAufsichtSperren.push_back(wert);
    }
}

void WriteLeListenRecords(const CLe& lehrer, CAsciZeilen& zeilen)
{
    // ---- "BF" ----
    for (const CLbef& lbef : lehrer.m_aLbef) {
        if (lbef.m_strFach.empty()) continue;
        const int bf = zeilen.AddLine("BF", 0);
        FesteZahl(zeilen, bf, lbef.m_nVon, kBFVon, 2, (lbef.m_nFlags & CLbef::kVonLeer) != 0);
        FesteZahl(zeilen, bf, lbef.m_nBis, kBFBis, 2, (lbef.m_nFlags & CLbef::kBisLeer) != 0);
        int feld = zeilen.PutFeld(bf, kBFErstesKomma, kPutLeer);
        feld = zeilen.PutFeld(bf, feld, kPutText, lbef.m_strFach);
        feld = zeilen.PutFeld(bf, feld, kPutZahl, {}, lbef.m_nNummer);
        zeilen.PutFeld(bf, feld, kPutText, lbef.m_strText);
    }

    // ---- "BA" ----
    for (const CZuschlag& taetigkeit : lehrer.m_aZusatz) {
        const int ba = zeilen.AddLine("BA", 0);
        zeilen.InsertLineChar(ba, static_cast<char>(taetigkeit.m_nArt), kBAArtSpalte);
        int feld = zeilen.PutFeld(ba, kListeErstesKomma, kPutLeer);
        feld = zeilen.PutFeld(ba, feld, kPutZahl, {}, taetigkeit.m_nWert);
        feld = zeilen.PutFeld(ba, feld, kPutZahl, {}, taetigkeit.m_nProzent);
        zeilen.PutFeld(ba, feld, kPutText, taetigkeit.m_strText);
    }

    // ---- "BR", "FK", "VG" ----
    SchreibeListe(zeilen, "BR", lehrer.m_pReduktionen.get(), true);
    SchreibeListe(zeilen, "FK", lehrer.m_pFunktionen.get(), true);
    SchreibeListe(zeilen, "VG", lehrer.m_pVorgaenge.get(), false);

    // ---- "Lp" ----
    // A 0 would end the list on reading and, sorted first, take every
    // number with it: it is not stored.
    std::vector<std::uint16_t> liste = lehrer.m_aLpListe;
    std::erase(liste, std::uint16_t{0});
    if (!liste.empty()) {
        std::sort(liste.begin(), liste.end());
        const int lp = zeilen.AddLine("Lp", 0);
        int feld = zeilen.PutFeld(lp, kLpLsErstesKomma, kPutLeer);
        for (int leer = 0; leer < kLpLeereFelder; ++leer) feld = zeilen.PutFeld(lp, feld, kPutLeer);
        for (const std::uint16_t nummer : liste) feld = zeilen.PutFeld(lp, feld, kPutZahl, {}, nummer);
    }

    // ---- "Ls" ----
    // The blocked supervision slots in their order (0 is no slot).
    std::vector<std::uint16_t> sperren = lehrer.m_aAufsichtSperren;
    std::erase(sperren, std::uint16_t{0});
    if (sperren.empty()) return;
    const int ls = zeilen.AddLine("Ls", 0);
    int feld = zeilen.PutFeld(ls, kLpLsErstesKomma, kPutLeer);
    for (const std::uint16_t slot : sperren) feld = zeilen.PutFeld(ls, feld, kPutZahl, {}, slot);
}
