// Writing a lesson to the data file: the head record "0U", "UN", the
// element lists, the coupling lines "Uz", the minute placements "UT", the
// students "US", the placements "UZ" and the time requests "ZA".

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/detail/untsatzspalten.h"
#include "model/elementfeld.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/satzzaehler.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/zeitraster.h"

using namespace untsatz;

namespace {

constexpr int kKopfBreite = 0;
constexpr int kUZSumme = 9;  // the counter of the "UZ" lines in the counter block

// The element, or with a period index its copy for that period (null when
// it has none).
const CElement* FuerPeriode(CElement* element, int periode)
{
    if (element == nullptr || periode < 0) return element;
    return element->GetPeriodEl(periode, 0);
}

// A number always written, 0 included.
void Immer(CAsciZeilen& zeilen, int zeile, int wert, int spalte, int breite)
{
    zeilen.PutDatum(zeile, wert, spalte, breite, 1);
}

// A character at its column; nothing for a character up to blank.
void ZeichenSchreiben(CAsciZeilen& zeilen, int zeile, char zeichen, int spalte) { zeilen.InsertLineChar(zeile, zeichen, spalte); }

// A value code as nine characters: characters outside blank to 'z' become
// blanks (control characters always).
std::string WertText(const WertCode& code, bool nurDruckbar)
{
    std::string text(code.begin(), code.end());
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < ' ' || (nurDruckbar && u > 'z')) c = ' ';
    }
    return text;
}

// The names of the lesson groups, '~'-separated in the order of the group
// list; the single group when the lesson keeps no set of groups.
std::string GruppenText(const CUnt& unt)
{
    if (!unt.m_GruBereiche.has_value() || unt.m_GruBereiche->empty()) {
        return unt.m_pGru != nullptr && !unt.m_pGru->IsGeloescht() ? NameFeldText(unt.m_pGru->m_strName) : "";
    }
    std::vector<const CGru*> gruppen;
    for (const auto& [gru, bereich] : *unt.m_GruBereiche) {
        if (gru != nullptr && !gru->IsGeloescht()) gruppen.push_back(gru);
    }
    std::sort(gruppen.begin(), gruppen.end(),
              [](const CGru* a, const CGru* b) { return ElementIndex(a) < ElementIndex(b); });
    std::string text;
    for (const CGru* gru : gruppen) {
        if (!text.empty()) text += kGruppenTrenner;
        text += NameFeldText(gru->m_strName);
    }
    return text;
}

// The class positions of a coupling line, expanded from a range.
std::vector<int> KlassenPositionen(const CKoppZeile& kz)
{
    std::vector<int> positionen(kz.m_aKlaIndex.begin(), kz.m_aKlaIndex.end());
    if ((kz.m_nFlags & CKoppZeile::kKlaBereich) != 0 && positionen.size() == 2) {
        const int von = positionen[0];
        const int bis = positionen[1];
        positionen.clear();
        for (int k = von; k <= bis; ++k) positionen.push_back(k);
    }
    return positionen;
}

// True when the positions form one ascending run of consecutive numbers.
bool IstLauf(const std::vector<int>& positionen)
{
    if (positionen.empty()) return false;
    for (std::size_t i = 1; i < positionen.size(); ++i) {
        if (positionen[i] != positionen[i - 1] + 1) return false;
    }
    return true;
}

// An empty first field at the column of the record's first comma.
int ErstesKomma(CAsciZeilen& zeilen, int zeile, int spalte) { return zeilen.PutFeld(zeile, spalte, kPutLeer); }

// One field per room of the placement: the room's copy for the period,
// empty for none or a deleted one.
void SchreibeRaeume(CAsciZeilen& zeilen, int zeile, int spalte, const CUntStd& std, int periode)
{
    for (CRaum* raum : std.m_apRaeume) {
        spalte = PutElementFeld(zeilen, FuerPeriode(raum, periode), zeile, spalte, kElFeldName);
    }
}

// The sum of the signed codes of a line as it is stored: trailing blanks
// and commas cut.
int GespeicherteSumme(std::string zeile)
{
    while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == ',')) zeile.pop_back();
    return CAsciZeilen::ZeichenSumme(zeile);
}

}  // namespace

// ---- One lesson ------------------------------------------------------------------------

void CUnt::WriteRecords(CAsciZeilen& zeilen, int periode)
{
    BuildStatText();
    const CDaten& daten = TheDaten();

    // "0U".
    {
        const int zeile = zeilen.AddLine("0U", kKopfBreite);
        int spalte = ErstesKomma(zeilen, zeile, static_cast<int>(kKopfFelderAb));
        spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, m_nNummer);
        spalte = PutElementFeld(zeilen, m_pGru, zeile, spalte, kElFeldName);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, GruppenText(*this));
        spalte = zeilen.PutFeld(zeile, spalte, kPutText | kPutQuotes, m_strText1);
        spalte = PutElementFeld(zeilen, m_pBeschreibung, zeile, spalte, kElFeldName);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, WertText(m_szWert, false));
        const bool farben = (m_nFlags2 & kEigeneFarben) != 0;
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, farben ? std::to_string(m_nVordergrund) : "");
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, farben ? std::to_string(m_nHintergrund) : "");
        spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, (m_nLeer & kLeerVon) != 0 ? 0 : m_VonDatum.GetTag());
        spalte = zeilen.PutFeld(zeile, spalte, kPutDatum, {}, (m_nLeer & kLeerBis) != 0 ? 0 : m_BisDatum.GetTag());
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText2);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, m_strText3);
        std::string flags;
        WriteFlagLetters(flags);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, flags);
        std::string codes;
        for (const char c : m_strCodes) {
            if (static_cast<unsigned char>(c) > ' ') codes += c;
        }
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, codes);
        std::string feld15;
        if (m_nFeld15Nr != 0) feld15 = std::to_string(m_nFeld15Nr) + "~" + std::to_string(m_nFeld15Wert);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, feld15);
        for (int n = kKopfFeld15 + 1; n < kKopfBloecke; ++n) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
        if (m_aBloecke.size() >= 2) {
            for (const std::uint8_t laenge : m_aBloecke) spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, laenge);
        }
    }

    // "UN".
    {
        const int zeile = zeilen.AddLine("UN", static_cast<int>(kUNLaenge));
        const auto gesetzt = [this](std::uint8_t bit) { return (m_nLeer & bit) == 0; };
        // Weekly periods above 99 need columns 21-23, which files of an
        // older header layout do not read.
        if (m_nStunden > kStundenAlt && daten.m_nKopfVersion < kVersionStunden250) {
            throw CSpaltenUeberlauf("UN", m_nStunden);
        }
        Immer(zeilen, zeile, std::min<int>(m_nStunden, kStundenAlt), kUNStunden, 2);
        if (gesetzt(kLeerDoppelMin)) zeilen.PutDatum(zeile, m_nDoppelMin, kUNDoppelMin, 2);
        if (gesetzt(kLeerDoppelMax)) zeilen.PutDatum(zeile, m_nDoppelMax, kUNDoppelMax, 2);
        if (gesetzt(kLeerBlock) && !m_aBloecke.empty()) zeilen.PutDatum(zeile, m_aBloecke.front(), kUNBlock, 2);
        // Periods in the room equal to the weekly periods are what blank
        // columns read as; so they come back also above 99.
        const bool raumWieStunden = m_nRaumStunden == m_nStunden && m_nStunden > kStundenAlt;
        if (gesetzt(kLeerRaumStunden) && !raumWieStunden) {
            zeilen.PutDatum(zeile, m_nRaumStunden, kUNRaumStunden, 2, m_nStunden);
        }
        if (gesetzt(kLeerPrioritaet)) Immer(zeilen, zeile, m_nPrioritaet, kUNPrioritaet, 1);
        if ((m_nZustand1 & kZ1FolgeKlaLeer) == 0) ZeichenSchreiben(zeilen, zeile, m_cFolgeKla, kUNFolgeKla);
        if ((m_nZustand1 & kZ1FolgeLeLeer) == 0) ZeichenSchreiben(zeilen, zeile, m_cFolgeLe, kUNFolgeLe);
        ZeichenSchreiben(zeilen, zeile, m_cKollision, kUNKollision);
        if (m_strCodes.size() >= 2) ZeichenSchreiben(zeilen, zeile, m_strCodes.front(), kUNCode);
        if (gesetzt(kLeerNummernFeld)) zeilen.PutDatum(zeile, m_nNummernFeld, kUNNummernFeld, 4);
        if (daten.m_nKopfVersion >= kVersionStunden250) {
            Immer(zeilen, zeile, std::min<int>(m_nStunden, kStundenNeu), kUNStunden250, 3);
        }
        if (m_pMinStd != nullptr) {
            zeilen.PruefeZeit(zeile, m_pMinStd->m_nMinuten, kUNMinutenBreite);
            zeilen.PruefeZeit(zeile, m_pMinStd->m_nMinutenGesamt, kUNMinutenGesamtBreite);
            std::string minuten(static_cast<std::size_t>(kUNMinutenBreite + kUNMinutenGesamtBreite), ' ');
            PutFixedTime(m_pMinStd->m_nMinuten, minuten.data(), kUNMinutenBreite);
            PutFixedTime(m_pMinStd->m_nMinutenGesamt, minuten.data() + kUNMinutenBreite, kUNMinutenGesamtBreite);
            zeilen.PutText(zeile, minuten, kUNMinuten);
        }
    }

    // "Uf", "Uk", "Ul", "Ur", "Us".
    const auto liste = [&zeilen](std::string_view tag) {
        const int zeile = zeilen.AddLine(tag, kKopfBreite);
        const int spalte = ErstesKomma(zeilen, zeile, static_cast<int>(kKopfFelderAb));
        return std::pair{zeile, zeilen.PutFeld(zeile, spalte, kPutLeer)};
    };
    {
        auto [zeile, spalte] = liste("Uf");
        for (CFa* fa : m_apFa) {
            spalte = PutElementFeld(zeilen, fa, zeile, spalte, kElFeldName);
            spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
        }
    }
    {
        auto [zeile, spalte] = liste("Uk");
        for (std::size_t i = 0; i < m_apKla.size(); ++i) {
            spalte = PutElementFeld(zeilen, FuerPeriode(m_apKla[i], periode), zeile, spalte, kElFeldName);
            const char zeichen = i < m_aKlaZeichen.size() ? static_cast<char>(m_aKlaZeichen[i]) : ' ';
            spalte = zeilen.PutFeld(zeile, spalte, kPutText,
                                    static_cast<unsigned char>(zeichen) > ' ' ? std::string(1, zeichen) : "");
        }
    }
    {
        auto [zeile, spalte] = liste("Ul");
        for (std::size_t i = 0; i < m_apLe.size(); ++i) {
            CLe* le = m_apLe[i];
            spalte = PutElementFeld(zeilen, FuerPeriode(le, periode), zeile, spalte, kElFeldName);
            const CKoppZeile* kz = FindKoppZeileIdx(static_cast<int>(i), kZeileLe);
            CLe* vorLe = kz != nullptr ? kz->m_pVorLe : nullptr;
            if (vorLe == le || (vorLe != nullptr && vorLe->IsGeloescht())) vorLe = nullptr;
            spalte = PutElementFeld(zeilen, vorLe, zeile, spalte, kElFeldName);
        }
    }
    {
        std::vector<CRaum*> geplant;
        std::vector<CRaum*> wunsch;
        GetRaeume(geplant, wunsch, 0);
        for (const auto& [tag, raeume] : {std::pair{"Ur", &geplant}, std::pair{"Us", &wunsch}}) {
            auto [zeile, spalte] = liste(tag);
            for (CRaum* raum : *raeume) {
                spalte = PutElementFeld(zeilen, FuerPeriode(raum, periode), zeile, spalte, kElFeldName);
                spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
            }
        }
    }

    // "Uz".
    for (const CKoppZeile& kz : m_aKoppZeilen) {
        if (kz.m_nLeIndex >= kUzGrenze || kz.m_nFaIndex >= kUzGrenze || kz.m_nRaumIndex >= kUzGrenze) continue;
        const int zeile = zeilen.AddLine("Uz", static_cast<int>(kUzLaenge));
        zeilen.PutDatum(zeile, kz.m_nLeIndex, kUzLe, 2);
        // A run of consecutive classes stands in columns 4-7 as far as its
        // positions have two digits; the positions from 100 on, and every
        // line that is no run, follow as class fields from field 8 on
        // (the reader takes both).
        const std::vector<int> positionen = KlassenPositionen(kz);
        std::vector<int> klassenFelder = positionen;
        if (IstLauf(positionen) && positionen.front() <= kUzZweistellig) {
            const int bis = std::min(positionen.back(), kUzZweistellig);
            zeilen.PutDatum(zeile, positionen.front(), kUzKlaVon, 2);
            zeilen.PutDatum(zeile, bis, kUzKlaBis, 2);
            std::erase_if(klassenFelder, [bis](int k) { return k <= bis; });
        }
        zeilen.PutDatum(zeile, kz.m_nFaIndex, kUzFa, 2);
        zeilen.PutDatum(zeile, kz.m_nRaumIndex, kUzRaum, 2);
        ZeichenSchreiben(zeilen, zeile, kz.m_cCode, kUzCode);
        if ((kz.m_nFlags & CKoppZeile::kAnzahl1Leer) == 0) zeilen.PutDatum(zeile, kz.m_nSchueler1, kUzSchueler1, 4);
        if ((kz.m_nFlags & CKoppZeile::kAnzahl2Leer) == 0) zeilen.PutDatum(zeile, kz.m_nSchueler2, kUzSchueler2, 4);
        if (kz.m_cZeile != ',') ZeichenSchreiben(zeilen, zeile, kz.m_cZeile, kUzZeile);
        int spalte = ErstesKomma(zeilen, zeile, kUzKomma);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText | kPutQuotes, kz.m_strText1);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, WertText(kz.m_szWert, true));
        spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText | kPutQuotes, kz.m_strText2);
        std::string teile = std::to_string(kz.m_nNummer) + "~" + kz.m_strText3 + "~" + kz.m_strText4;
        if (teile == "0~~") teile.clear();
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, teile);
        std::string flags;
        kz.WriteFlagLetters(flags);
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, flags);
        spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
        for (const int k : klassenFelder) {
            if (k >= 1 && static_cast<std::size_t>(k) <= m_apKla.size()) {
                spalte = zeilen.PutFeld(zeile, spalte, kPutZahl, {}, k);
            }
        }
    }

    // "UT".
    if (m_pMinStd != nullptr) {
        for (const auto& eintrag : m_pMinStd->m_apStd) {
            const CUntStd& std = *eintrag;
            if (!std.HatTag()) continue;
            const int zeile = zeilen.AddLine("UT", static_cast<int>(kUZLaenge));
            if ((std.m_nFlags & CUntStd::kFixiert) != 0) ZeichenSchreiben(zeilen, zeile, '1', kUZFix);
            if ((std.m_nFlags & CUntStd::kMarkeK) != 0) ZeichenSchreiben(zeilen, zeile, '1', kUZMarke);
            int spalte = ErstesKomma(zeilen, zeile, kUZKomma);
            std::string zeit = "1- 800-0050";
            zeit[0] = static_cast<char>('0' + std.m_nTag % 10);
            PutFixedTime(SchritteZuMinuten(std.m_nBeginn), zeit.data() + kUTBeginn, 4);
            PutFixedTime(std.m_nLaenge * kMinutenProSchritt, zeit.data() + kUTLaenge, 4);
            spalte = zeilen.PutFeld(zeile, spalte, kPutText, zeit);
            spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
            SchreibeRaeume(zeilen, zeile, spalte, std, -1);
        }
    }

    // "US": four students per record; an empty list still writes its limits.
    if (m_pSchueler != nullptr) {
        const std::vector<CStudent*>& studenten = m_pSchueler->m_apStudenten;
        std::size_t i = 0;
        do {
            const int zeile = zeilen.AddLine("US", static_cast<int>(kUSLaenge));
            if ((m_pSchueler->m_nLeer & CUntSchueler::kMinimumLeer) == 0) {
                zeilen.PutDatum(zeile, m_pSchueler->m_nMinimum, kUSMinimum, 4);
            }
            if ((m_pSchueler->m_nLeer & CUntSchueler::kMaximumLeer) == 0) {
                zeilen.PutDatum(zeile, m_pSchueler->m_nMaximum, kUSMaximum, 4);
            }
            int spalte = kUSKommas;
            for (int n = 0; n < kUSErsterStudent; ++n) spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
            const std::size_t ende = std::min(studenten.size(), i + kUSJeSatz);
            for (; i < ende; ++i) spalte = PutElementFeld(zeilen, studenten[i], zeile, spalte, kElFeldName);
        } while (i < studenten.size());
    }

    // "UZ": one per placed period among the weekly periods.
    EnsureStdAnzahl();
    const int stunden = std::min<int>(m_nStunden, static_cast<int>(m_aStd.size()));
    for (int n = 0; n < stunden; ++n) {
        const CUntStd& std = m_aStd[static_cast<std::size_t>(n)];
        if (!std.IstPlatziert()) continue;
        int tag = 0;
        int periodeImTag = 0;
        GetTagStunde(n, tag, periodeImTag);
        const int zeile = zeilen.AddLine("UZ", static_cast<int>(kUZLaenge));
        if ((std.m_nFlags & CUntStd::kFixiert) != 0) ZeichenSchreiben(zeilen, zeile, '1', kUZFix);
        if ((std.m_nFlags & CUntStd::kMarkeK) != 0) ZeichenSchreiben(zeilen, zeile, '1', kUZMarke);
        int spalte = ErstesKomma(zeilen, zeile, kUZKomma);
        std::string zeit = std::to_string(tag) + "/" + std::to_string(periodeImTag);
        if ((std.m_nFlags & CUntStd::kZweiteHaelfte) != 0) {
            zeit += "/2";
        } else if ((std.m_nFlags & CUntStd::kErsteHaelfte) != 0) {
            zeit += "/1";
        }
        spalte = zeilen.PutFeld(zeile, spalte, kPutText, zeit);
        spalte = zeilen.PutFeld(zeile, spalte, kPutLeer);
        SchreibeRaeume(zeilen, zeile, spalte, std, periode);
        auto& zaehler = TheSatzZaehler().m_aBlock[kUZSumme];
        zaehler += static_cast<std::uint32_t>(GespeicherteSumme(zeilen.Zeilen()[static_cast<std::size_t>(zeile)]));
    }

    // "ZA".
    if (m_Zeitwunsch.HasValues()) m_Zeitwunsch.WriteRecord(zeilen, "ZA");
}
