// A teacher's data-file records: it becomes the file reader's current
// teacher for its own records; after the class-and-teacher records it
// writes "LE" (targets and limits at fixed columns), "Le" (departments,
// personal data, dates), one "BF" per teaching qualification with a
// subject, one "BA" per additional activity, the lists of the statistics
// exchange "BR", "FK", "VG", the period list "Lp" (sorted) and the blocked
// supervision slots "Ls" (in their order).

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "model/abt.h"
#include "model/detail/elementdatei.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzschreiben.h"
#include "model/elementfeld.h"
#include "model/le.h"
#include "model/lesezustand.h"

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

void ReadLeRecord(CLe& le, std::string_view line)
{
    TheLeseZustand().m_pLe = &le;
    ReadKlaLeRecord(le, line);
    if (le.m_strName.starts_with('?')) le.m_nLeFlagsA |= CLe::kPlatzhalter;
}

void WriteLeRecords(const CLe& lehrer, CAsciZeilen& zeilen)
{
    const std::size_t vorher = zeilen.Zeilen().size();
    WriteKlaLeRecords(lehrer, zeilen);
    if (!satzschreiben::Geschrieben(zeilen, vorher)) return;

    // ---- "LE" ----
    const int le = zeilen.AddLine("LE", static_cast<int>(kLELaenge));
    const auto leerB = [&lehrer](std::uint8_t bit) { return (lehrer.m_nLeFlagsB & bit) != 0; };
    const auto leerC = [&lehrer](std::uint8_t bit) { return (lehrer.m_nLeFlagsC & bit) != 0; };
    // The year targets have six columns: a larger value is stored as the
    // largest that fits, never with its last digit cut off.
    FesteZahl(zeilen, le, std::min(lehrer.m_nJahresSoll, kLeMaxJahresSoll), kLEJahresSoll, 6, leerB(CLe::kJahresSollLeer));
    if (!leerB(CLe::kWochenSollLeer)) {
        // A target of 0 is written as 0: blank columns would read as the
        // default target.
        const int wochenSoll = std::clamp(lehrer.m_nWochenSoll, 0, kLeMaxWochenSoll);
        FesteZahl(zeilen, le, wochenSoll % kLeHunderttausend, kLEWochenSoll, 5, false, true);
        if (wochenSoll >= kLeHunderttausend) {
            zeilen.InsertLineChar(le, static_cast<char>('0' + wochenSoll / kLeHunderttausend), kLEWochenSollHundert);
        }
    }
    FesteZahl(zeilen, le, lehrer.m_nFolgeMax, kLEFolge, 2, leerB(CLe::kFolgeLeer), true);
    FesteZahl(zeilen, le, lehrer.m_nHohlMin, kLEHohlMin, 2, leerB(CLe::kHohlMinLeer));
    FesteZahl(zeilen, le, lehrer.m_nHohlMax, kLEHohlMax, 2, leerB(CLe::kHohlMaxLeer), true);
    // The break-supervision maximum twice: cut to two columns for older
    // readers, then whole.
    const bool aufsichtLeer = (lehrer.m_nLeFlagsA & CLe::kAufsichtLeer) != 0;
    const int aufsicht = static_cast<int>(lehrer.m_nAufsichtMax);
    if (!aufsichtLeer) zeilen.PutDatum(le, aufsicht, kLEAufsichtAlt, 2, 1, CAsciZeilen::kDatumGekuerzt);
    FesteZahl(zeilen, le, lehrer.m_nTagesrandPause, kLETagesrand, 2, leerB(CLe::kTagesrandLeer));
    FesteZahl(zeilen, le, aufsicht, kLEAufsicht, 3, aufsichtLeer, true);
    FesteZahl(zeilen, le, lehrer.m_nWochenSollMax, kLEWochenSollMax, 6, leerB(CLe::kWochenSollMaxLeer), true);
    FesteZahl(zeilen, le, std::min(lehrer.m_nJahresSollMax, kLeMaxJahresSoll), kLEJahresSollMax, 6,
              leerB(CLe::kJahresSollMaxLeer), true);
    FesteZeit(zeilen, le, lehrer.m_nHohlZeitMin, kLEHohlZeit, kLeZeitBreite, leerC(CLe::kHohlZeitLeer));
    FesteZeit(zeilen, le, lehrer.m_nPausenZeitMax, kLEPausenZeit, kLeZeitBreite, leerC(CLe::kPausenZeitLeer));
    FesteZeit(zeilen, le, lehrer.m_nFolgeZeitMax, kLEFolgeZeit, kLeZeitBreite, leerC(CLe::kFolgeZeitLeer));

    // ---- "Le" ----
    const int texte = zeilen.AddLine("Le", 0);
    const auto abteilung = [&lehrer](std::size_t i) -> const CElement* {
        return i < lehrer.m_apAbt.size() ? lehrer.m_apAbt[i] : nullptr;
    };
    int spalte = zeilen.PutFeld(texte, kLeErstesKomma, kPutLeer);
    spalte = PutElementFeld(zeilen, abteilung(1), texte, spalte, kElFeldName);
    spalte = PutElementFeld(zeilen, abteilung(2), texte, spalte, kElFeldName);
    for (const std::string* text : {&lehrer.m_strPersonalNr, &lehrer.m_strStatus, &lehrer.m_strVorname, &lehrer.m_strTitel}) {
        spalte = zeilen.PutFeld(texte, spalte, kPutText, *text);
    }
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, lehrer.m_Geburtsdatum, leerC(CLe::kGeburtLeer));
    spalte = zeilen.PutFeld(texte, spalte, kPutText, lehrer.m_strStammschule);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, lehrer.m_strEntfallGrund);
    spalte = zeilen.PutFeld(texte, spalte, kPutZahl, {}, lehrer.m_nBereitschaftMax);
    spalte = zeilen.PutFeld(texte, spalte, kPutZahl, {}, lehrer.m_nVertretungsSperre);
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, lehrer.m_Eintritt, leerC(CLe::kEintrittLeer));
    spalte = satzschreiben::DatumFeld(zeilen, texte, spalte, lehrer.m_Austritt, leerC(CLe::kAustrittLeer));
    spalte = zeilen.PutFeld(texte, spalte, kPutText, lehrer.m_strEmail);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, lehrer.m_strTelefon);
    spalte = zeilen.PutFeld(texte, spalte, kPutZahl, {}, leerC(CLe::kStundensatzLeer) ? 0 : lehrer.m_nStundensatz);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, lehrer.m_strExternId);
    spalte = zeilen.PutFeld(texte, spalte, kPutText, lehrer.m_strHandy);
    spalte = zeilen.PutFeld(texte, spalte, kPutLeer);  // field 19
    // Every department that is still there; an empty field would end the
    // list on reading.
    for (const CAbt* abt : lehrer.m_apAbt) {
        if (abt == nullptr || abt->IsGeloescht() || NameFeldText(abt->m_strName).empty()) continue;
        spalte = PutElementFeld(zeilen, abt, texte, spalte, kElFeldName);
    }

    // ---- "BF" ----
    for (const CLbef& lbef : lehrer.m_aLbef) {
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
    for (const CZuschlag& taetigkeit : lehrer.m_aZusatz) {
        const int ba = zeilen.AddLine("BA", 0);
        zeilen.InsertLineChar(ba, static_cast<char>(taetigkeit.m_nArt), kLeBAArtSpalte);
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
        int feld = zeilen.PutFeld(lp, kLeErstesKomma, kPutLeer);
        for (int leer = 0; leer < kLpLeereFelder; ++leer) feld = zeilen.PutFeld(lp, feld, kPutLeer);
        for (const std::uint16_t nummer : liste) feld = zeilen.PutFeld(lp, feld, kPutZahl, {}, nummer);
    }

    // ---- "Ls" ----
    // The blocked supervision slots in their order (0 is no slot).
    std::vector<std::uint16_t> sperren = lehrer.m_aAufsichtSperren;
    std::erase(sperren, std::uint16_t{0});
    if (sperren.empty()) return;
    const int ls = zeilen.AddLine("Ls", 0);
    int feld = zeilen.PutFeld(ls, kLeErstesKomma, kPutLeer);
    for (const std::uint16_t slot : sperren) feld = zeilen.PutFeld(ls, feld, kPutZahl, {}, slot);
}
