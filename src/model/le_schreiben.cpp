// Writing a teacher's own records: "LE" (targets and limits at fixed
// columns), "Le" (departments, personal data, dates), one "BF" per teaching
// qualification, one "BA" per additional activity, the lists of the
// statistics exchange "BR", "FK", "VG", the period list "Lp" and the blocked
// supervision slots "Ls".

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/abt.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
#include "model/le.h"

using satzschreiben::FesteZahl;
using satzschreiben::FesteZeit;

using namespace klalespalten;

namespace {

constexpr int kLeZeitBreite = 4;

// The week target: the lower five digits at kLEWochenSoll, the
// hundred-thousands digit at kLEWochenSollHundert.
constexpr int kLeHunderttausend = 100000;
constexpr int kLeMaxWochenSoll = 999999;
constexpr int kLeMaxJahresSoll = 999999;

// "Le", "Lp": the first comma at column 3.
constexpr int kLeErstesKomma = 3;
constexpr int kLpLeereFelder = 5;

// "BF": grades at columns 2-3 and 4-5, the first comma at column 7.
constexpr int kLeBFVon = 2;
constexpr int kLeBFBis = 4;
constexpr int kBFErstesKomma = 7;

// "BA", "BR", "FK", "VG": the first comma at column 9.
constexpr int kListeErstesKomma = 9;
constexpr int kLeBAArtSpalte = 2;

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

void CLe::WriteRecords(CAsciZeilen& zeilen) const
{
    const std::size_t vorher = zeilen.Zeilen().size();
    CKlaLe::WriteRecords(zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    // ---- "LE" ----
    const int le = zeilen.AddLine("LE", static_cast<int>(kLELaenge));
    const auto leerB = [this](std::uint8_t bit) { return (m_nLeFlagsB & bit) != 0; };
    const auto leerC = [this](std::uint8_t bit) { return (m_nLeFlagsC & bit) != 0; };
    // The year targets have six columns: a larger value is stored as the
    // largest that fits, never with its last digit cut off.
    FesteZahl(zeilen, le, std::min(m_nJahresSoll, kLeMaxJahresSoll), kLEJahresSoll, 6, leerB(kJahresSollLeer));
    if (!leerB(kWochenSollLeer)) {
        // A target of 0 is written as 0: blank columns would read as the
        // default target.
        const int wochenSoll = std::clamp(m_nWochenSoll, 0, kLeMaxWochenSoll);
        FesteZahl(zeilen, le, wochenSoll % kLeHunderttausend, kLEWochenSoll, 5, false, true);
        if (wochenSoll >= kLeHunderttausend) {
            zeilen.InsertLineChar(le, static_cast<char>('0' + wochenSoll / kLeHunderttausend), kLEWochenSollHundert);
        }
    }
    FesteZahl(zeilen, le, m_nFolgeMax, kLEFolge, 2, leerB(kFolgeLeer), true);
    FesteZahl(zeilen, le, m_nHohlMin, kLEHohlMin, 2, leerB(kHohlMinLeer));
    FesteZahl(zeilen, le, m_nHohlMax, kLEHohlMax, 2, leerB(kHohlMaxLeer), true);
    // The break-supervision maximum twice: cut to two columns for older
    // readers, then whole.
    const bool aufsichtLeer = (m_nLeFlagsA & kAufsichtLeer) != 0;
    const int aufsicht = static_cast<int>(m_nAufsichtMax);
    if (!aufsichtLeer) zeilen.PutDatum(le, aufsicht, kLEAufsichtAlt, 2, 1, CAsciZeilen::kDatumGekuerzt);
    FesteZahl(zeilen, le, m_nTagesrandPause, kLETagesrand, 2, leerB(kTagesrandLeer));
    FesteZahl(zeilen, le, aufsicht, kLEAufsicht, 3, aufsichtLeer, true);
    FesteZahl(zeilen, le, m_nWochenSollMax, kLEWochenSollMax, 6, leerB(kWochenSollMaxLeer), true);
    FesteZahl(zeilen, le, std::min(m_nJahresSollMax, kLeMaxJahresSoll), kLEJahresSollMax, 6, leerB(kJahresSollMaxLeer), true);
    FesteZeit(zeilen, le, m_nHohlZeitMin, kLEHohlZeit, kLeZeitBreite, leerC(kHohlZeitLeer));
    FesteZeit(zeilen, le, m_nPausenZeitMax, kLEPausenZeit, kLeZeitBreite, leerC(kPausenZeitLeer));
    FesteZeit(zeilen, le, m_nFolgeZeitMax, kLEFolgeZeit, kLeZeitBreite, leerC(kFolgeZeitLeer));

    // ---- "Le" ----
    const int texte = zeilen.AddLine("Le", 0);
    const auto abteilung = [this](std::size_t i) -> const CElement* { return i < m_apAbt.size() ? m_apAbt[i] : nullptr; };
    int spalte = zeilen.PutFeld(texte, kLeErstesKomma, kPutLeer);
    spalte = PutElementFeld(zeilen, abteilung(1), texte, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, abteilung(2), texte, spalte, kElFeldName);
    for (const std::string* text : {&m_strPersonalNr, &m_strStatus, &m_strVorname, &m_strTitel}) {
        spalte = zeilen.PutFeld(texte, spalte, kPutText, *text);
    }
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, m_Geburtsdatum, leerC(kGeburtLeer));
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strStammschule);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strEntfallGrund);
    spalte = zeilen.PutFeld(texte, spalte, kPutZahl, {}, m_nBereitschaftMax);
    spalte = zeilen.PutFeld(texte, spalte, kPutZahl, {}, m_nVertretungsSperre);
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, m_Eintritt, leerC(kEintrittLeer));
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, m_Austritt, leerC(kAustrittLeer));
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strEmail);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strTelefon);
    spalte = zeilen.PutFeld(texte, spalte, kPutZahl, {}, leerC(kStundensatzLeer) ? 0 : m_nStundensatz);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strExternId);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, m_strHandy);
    spalte = zeilen.PutFeld(texte, spalte, kPutLeer);  // field 19
    // Every department that is still there; an empty field would end the
    // list on reading.
    for (const CAbt* abt : m_apAbt) {
        if (abt == nullptr || abt->IsGeloescht() || NameFeldText(abt->m_strName).empty()) continue;
        spalte = PutElementFeld(zeilen, abt, texte, spalte, kElFeldName);
    }

    // ---- "BF" ----
    for (const CLbef& lbef : m_aLbef) {
        if (lbef.m_strFach.empty()) continue;
        const int bf = zeilen.AddLine("BF", 0);
        FesteZahl(zeilen, bf, lbef.m_nVon, kLeBFVon, 2, (lbef.m_nFlags & CLbef::kVonLeer) != 0);
        FesteZahl(zeilen, bf, lbef.m_nBis, kLeBFBis, 2, (lbef.m_nFlags & CLbef::kBisLeer) != 0);
        int feld = zeilen.PutFeld(bf, kBFErstesKomma, kPutLeer);
        feld = zeilen.PutFeld(bf, feld, kPutText, lbef.m_strFach);
        feld = zeilen.PutFeld(bf, feld, kPutZahl, {}, lbef.m_nNummer);
        zeilen.PutFeld(bf, feld, kPutText, lbef.m_strText);
    }

    // ---- "BA" ----
    for (const CZuschlag& taetigkeit : m_aZusatz) {
        const int ba = zeilen.AddLine("BA", 0);
        zeilen.InsertLineChar(ba, static_cast<char>(taetigkeit.m_nArt), kLeBAArtSpalte);
        int feld = zeilen.PutFeld(ba, kListeErstesKomma, kPutLeer);
        feld = zeilen.PutFeld(ba, feld, kPutZahl, {}, taetigkeit.m_nWert);
        feld = zeilen.PutFeld(ba, feld, kPutZahl, {}, taetigkeit.m_nProzent);
        zeilen.PutFeld(ba, feld, kPutText, taetigkeit.m_strText);
    }

    // ---- "BR", "FK", "VG" ----
    SchreibeListe(zeilen, "BR", m_pReduktionen.get(), true);
    SchreibeListe(zeilen, "FK", m_pFunktionen.get(), true);
    SchreibeListe(zeilen, "VG", m_pVorgaenge.get(), false);

    // ---- "Lp" ----
    // A 0 would end the list on reading and, sorted first, take every
    // number with it: it is not stored.
    std::vector<std::uint16_t> liste = m_aLpListe;
    std::erase(liste, std::uint16_t{0});
    if (!liste.empty()) {
        std::sort(liste.begin(), liste.end());
        const int lp = zeilen.AddLine("Lp", 0);
        int feld = zeilen.PutFeld(lp, kLeErstesKomma, kPutLeer);
        for (int leer = 0; leer < kLpLeereFelder; ++leer) feld = zeilen.PutFeld(lp, feld, kPutLeer);
        for (const std::uint16_t nummer : liste) feld = zeilen.PutFeld(lp, feld, kPutZahl, {}, nummer);
    }

    // ---- "Ls" ----
    // The blocked supervision slots in their order (0 is no slot).
    std::vector<std::uint16_t> sperren = m_aAufsichtSperren;
    std::erase(sperren, std::uint16_t{0});
    if (sperren.empty()) return;
    const int ls = zeilen.AddLine("Ls", 0);
    int feld = zeilen.PutFeld(ls, kLeErstesKomma, kPutLeer);
    for (const std::uint16_t slot : sperren) feld = zeilen.PutFeld(ls, feld, kPutZahl, {}, slot);
}
