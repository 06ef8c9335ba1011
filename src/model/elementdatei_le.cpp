// A teacher's data-file records: it becomes the file reader's current
// teacher for its own records; after the class-and-teacher records it
// writes "LE" (targets and limits at fixed columns), "Le" (departments,
// personal data, dates), then its list records
// (elementdatei_le_listen.cpp); and the readers of "LE" and "Le".

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/flagbits.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/detail/elementdatei.h"
#include "model/detail/klalespalten.h"
#include "model/detail/satzschreiben.h"
#include "model/detail/satzspalten.h"
#include "model/elementdatei.h"
#include "model/elementfeld.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/lesezustand.h"

using satzschreiben::FesteZahl;
using satzschreiben::FesteZeit;
using satzspalten::FelderAb;

using namespace klalespalten;

namespace {

constexpr int kLeZeitBreite = 4;

constexpr int kMaxJahresSoll = 9999999;
constexpr int kMaxWochenSoll = 99999;
constexpr int kStandardJahresSollMax = 999999;
constexpr int kWochenSollZuschlag = 2000;  // the default maximum lies this much above the target
constexpr int kMaxAufsicht = 999;
// Files before data version 1 stored the week target in hundredths.
constexpr int kAlteWochenSoll = 2000;
constexpr int kAlterFaktor = 10;

// "Le" fields, counted from column 2.
enum LeFeld : int {
    kLeAbt2 = 1,
    kLeAbt3,
    kLePersonalNr,
    kLeStatus,
    kLeVorname,
    kLeTitel,
    kLeGeburt,
    kLeStammschule,
    kLeEntfallGrund,
    kLeBereitschaft,
    kLeSperre,
    kLeEintritt,
    kLeAustritt,
    kLeEmail,
    kLeTelefon,
    kLeStundensatz,
    kLeExternId,
    kLeHandy,
    kLeAbtListe = 20,
};
constexpr std::size_t kLeFelderAb = 2;

// The week target: the lower five digits at kLEWochenSoll, the
// hundred-thousands digit at kLEWochenSollHundert.
constexpr int kLeHunderttausend = 100000;
constexpr int kLeMaxWochenSoll = 999999;
constexpr int kLeMaxJahresSoll = 999999;

// "Le": the first comma at column 3.
constexpr int kLeErstesKomma = 3;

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
    FesteZahl(zeilen, le, std::min(lehrer.m_nJahresSoll, kLeMaxJahresSoll), kLEJahresSoll, 6,
              leerB(CLe::kJahresSollLeer));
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
    for (const std::string* text :
         {&lehrer.m_strPersonalNr, &lehrer.m_strStatus, &lehrer.m_strVorname, &lehrer.m_strTitel}) {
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

    WriteLeListenRecords(lehrer, zeilen);
}

void ReadLeLE(CLe& le, std::string_view satz)
{
    const std::string zeile = satzspalten::Aufgefuellt(satz, kLELaenge);
    const char* text = zeile.data();

    SetzeBits(le.m_nLeFlagsB, CLe::kJahresSollLeer,
              ParseFixedIntRange(text + kLEJahresSoll, 6, le.m_nJahresSoll, 0, kMaxJahresSoll, 0) != 0);
    const bool altesFormat = TheDaten().m_nDatenVersion < 1;
    int wochenSoll = 0;
    SetzeBits(le.m_nLeFlagsB, CLe::kWochenSollLeer,
              ParseFixedIntRange(text + kLEWochenSoll, 5, wochenSoll, 0, kMaxWochenSoll,
                                 altesFormat ? kAlteWochenSoll : CLe::kStandardWochenSoll) != 0);
    if (altesFormat) wochenSoll *= kAlterFaktor;
    const char hundert = zeile[kLEWochenSollHundert];
    if (hundert > '0' && hundert <= '9') wochenSoll += (hundert - '0') * kLeHunderttausend;
    le.m_nWochenSoll = wochenSoll;

    SetzeBits(le.m_nLeFlagsB, CLe::kFolgeLeer,
              ParseFixedByte(text + kLEFolge, 2, le.m_nFolgeMax, 0, CLe::kKeineGrenze, CLe::kKeineGrenze) != 0);
    SetzeBits(le.m_nLeFlagsB, CLe::kHohlMinLeer,
              ParseFixedByte(text + kLEHohlMin, 2, le.m_nHohlMin, 0, CLe::kKeineGrenze, 0) != 0);
    SetzeBits(
        le.m_nLeFlagsB, CLe::kHohlMaxLeer,
        ParseFixedByte(text + kLEHohlMax, 2, le.m_nHohlMax, le.m_nHohlMin, CLe::kKeineGrenze, CLe::kKeineGrenze) != 0);
    // The break-supervision maximum stands in two places (older readers
    // knew only the two-column one); the larger value counts.
    int aufsichtAlt = 0;
    int aufsicht = 0;
    ParseFixedIntRange(text + kLEAufsichtAlt, 2, aufsichtAlt, 0, kMaxAufsicht, kMaxAufsicht);
    SetzeBits(le.m_nLeFlagsA, CLe::kAufsichtLeer,
              ParseFixedIntRange(text + kLEAufsicht, 3, aufsicht, 0, kMaxAufsicht, kMaxAufsicht) != 0);
    le.m_nAufsichtMax = static_cast<std::uint32_t>(std::max(aufsichtAlt, aufsicht));
    SetzeBits(le.m_nLeFlagsB, CLe::kTagesrandLeer,
              ParseFixedByte(text + kLETagesrand, 2, le.m_nTagesrandPause, 0, CLe::kKeineGrenze, 0) != 0);
    SetzeBits(le.m_nLeFlagsB, CLe::kWochenSollMaxLeer,
              ParseFixedIntRange(text + kLEWochenSollMax, 6, le.m_nWochenSollMax, 0, kMaxWochenSoll,
                                 le.m_nWochenSoll + kWochenSollZuschlag) != 0);
    SetzeBits(le.m_nLeFlagsB, CLe::kJahresSollMaxLeer,
              ParseFixedIntRange(text + kLEJahresSollMax, 6, le.m_nJahresSollMax, 0, kMaxJahresSoll,
                                 kStandardJahresSollMax) != 0);
    SetzeBits(le.m_nLeFlagsC, CLe::kHohlZeitLeer, satzspalten::LeseZeit(zeile, kLEHohlZeit, le.m_nHohlZeitMin, 0));
    SetzeBits(le.m_nLeFlagsC, CLe::kPausenZeitLeer,
              satzspalten::LeseZeit(zeile, kLEPausenZeit, le.m_nPausenZeitMax, CLe::kGanzerTag));
    SetzeBits(le.m_nLeFlagsC, CLe::kFolgeZeitLeer,
              satzspalten::LeseZeit(zeile, kLEFolgeZeit, le.m_nFolgeZeitMax, CLe::kGanzerTag));
}

void ReadLeLe(CLe& le, std::string_view satz, bool difImport)
{
    const CFeldZeile felder(FelderAb(satz, kLeFelderAb));
    // A department of the file; while an import runs also the department
    // found by its name (otherwise ResolveRefs links it).
    const auto abteilungDazu = [&](std::string name) {
        if (difImport) {
            CElListe* abteilungen = TheDaten().GetListe('M');
            auto* abt = abteilungen != nullptr ? dynamic_cast<CAbt*>(abteilungen->FindByName(name, 0)) : nullptr;
            if (abt != nullptr) le.m_apAbt.push_back(abt);
        }
        le.m_aAbtNamen.push_back(std::move(name));
    };
    // The second and third department (the first came with "SP").
    for (const int feld : {kLeAbt2, kLeAbt3}) {
        std::string name = felder.Feld(feld, kFeldTrenner);
        if (!name.empty()) abteilungDazu(std::move(name));
    }
    le.m_strPersonalNr = felder.Text(kLePersonalNr);
    le.m_strStatus = felder.Text(kLeStatus);
    le.m_strVorname = felder.Text(kLeVorname);
    le.m_strTitel = felder.Text(kLeTitel);
    SetzeBits(le.m_nLeFlagsC, CLe::kGeburtLeer, felder.DatumFeld(kLeGeburt, le.m_Geburtsdatum) != 0);
    le.m_strStammschule = felder.Text(kLeStammschule);
    le.m_strEntfallGrund = felder.Text(kLeEntfallGrund);
    le.m_nBereitschaftMax = static_cast<std::uint8_t>(felder.IntFeld(kLeBereitschaft));
    le.m_nVertretungsSperre = static_cast<std::uint8_t>(felder.IntFeld(kLeSperre));
    SetzeBits(le.m_nLeFlagsC, CLe::kEintrittLeer, felder.DatumFeld(kLeEintritt, le.m_Eintritt) != 0);
    SetzeBits(le.m_nLeFlagsC, CLe::kAustrittLeer, felder.DatumFeld(kLeAustritt, le.m_Austritt) != 0);
    le.m_strEmail = felder.Text(kLeEmail);
    le.m_strTelefon = felder.Text(kLeTelefon);
    SetzeBits(le.m_nLeFlagsC, CLe::kStundensatzLeer, felder.Feld(kLeStundensatz).empty());
    le.m_nStundensatz = felder.IntFeld(kLeStundensatz);
    le.m_strExternId = felder.Text(kLeExternId);
    le.m_strHandy = felder.Text(kLeHandy);

    // The whole department list, when the file gives it, replaces the
    // departments read so far.
    std::string name = felder.Feld(kLeAbtListe, kFeldTrenner);
    if (name.empty()) return;
    le.m_aAbtNamen.clear();
    le.m_apAbt.clear();
    for (int feld = kLeAbtListe; !name.empty(); name = felder.Feld(++feld, kFeldTrenner)) {
        abteilungDazu(std::move(name));
    }
}
