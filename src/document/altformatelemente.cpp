// The old data file's element records: the description and main records,
// the second line of a kind and its further records, then the text, the
// time requests and, for classes and teachers, the day rules.

#include <algorithm>
#include <array>
#include <utility>
#include <cstddef>
#include <string>
#include <vector>

#include "base/ascizeilen.h"
#include "base/schuljahrbasis.h"
#include "base/tageswerte.h"
#include "document/altformatsatz.h"
#include "document/altformatschreiben.h"
#include "model/abt.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/gang.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/klale.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/sttafel.h"
#include "model/sttfach.h"
#include "model/zeitraster.h"

using namespace altsatz;

namespace {

bool AltLeer(std::uint8_t flags, std::uint8_t bit) { return (flags & bit) != 0; }

// A limit written blank when it is not set.
void AltGrenze(CAsciZeilen& zeilen, int zeile, int wert, bool leer, int spalte, int breite)
{
    if (!leer) AltZahlLinks(zeilen, zeile, wert, spalte, breite);
}

char AltErstesMerkmal(const CElement& element)
{
    return element.m_aMerkmale.empty() ? ' ' : static_cast<char>(element.m_aMerkmale.front());
}

void AltFarbe(const CElement& element, CAsciZeilen& zeilen, int zeile)
{
    AltZeichen(zeilen, zeile,
               AltFarbCode((element.m_nFlags1 & CElement::kEigeneFarben) != 0, element.m_nVordergrund,
                           element.m_nHintergrund),
               7);
}

// "x1" of classes, teachers and rooms: flag letters and colour.
int WriteAltStpEl(const CElement& element, CAsciZeilen& zeilen)
{
    const int zeile = StartAltRecord(zeilen, std::string{element.m_cArt, '1'});
    AltFlagLetters(element, zeilen, zeile, 2);
    AltFarbe(element, zeilen, zeile);
    return zeile;
}

void WriteAltKla(const CKla& kla, CAsciZeilen& zeilen, int k1)
{
    AltGrenze(zeilen, k1, kla.m_nStdProTagMin, AltLeer(kla.m_nGrenzFlags, CKlaLe::kStdMinLeer), 8, 2);
    AltGrenze(zeilen, k1, kla.m_nStdProTagMax, AltLeer(kla.m_nGrenzFlags, CKlaLe::kStdMaxLeer), 10, 2);
    AltGrenze(zeilen, k1, kla.m_nMittagMin, AltLeer(kla.m_nGrenzFlags, CKlaLe::kMittagMinLeer), 12, 1);
    AltGrenze(zeilen, k1, kla.m_nMittagMax, AltLeer(kla.m_nGrenzFlags, CKlaLe::kMittagMaxLeer), 13, 1);
    AltGrenze(zeilen, k1, kla.m_nHfFolgeMax, AltLeer(kla.m_nKlaFlagsA, CKla::kHfFolgeLeer), 15, 1);
    AltGrenze(zeilen, k1, kla.m_nHfTagMax, AltLeer(kla.m_nKlaFlagsA, CKla::kHfTagLeer), 16, 1);
    AltZeichen(zeilen, k1, kla.m_cKlGruppe, 17);
    AltGrenze(zeilen, k1, kla.m_nJahrgang, AltLeer(kla.m_nKlaFlagsB, CKla::kJahrgangLeer), 18, 2);
    if (const char merkmal = AltErstesMerkmal(kla); merkmal >= '!') AltZeichen(zeilen, k1, merkmal, 20);
    AltTextToRecord(zeilen, k1, AltShortName(kla.m_pAbt), 21, 4);
    AltFaktorText(kla, zeilen, k1);

    const int k2 = StartAltRecord(zeilen, "K2");
    AltGrenze(zeilen, k2, kla.m_nWeiblich, AltLeer(kla.m_nKlaFlagsA, CKla::kWeiblichLeer), 2, 3);
    AltGrenze(zeilen, k2, kla.m_nMaennlich, AltLeer(kla.m_nKlaFlagsA, CKla::kMaennlichLeer), 6, 3);
    AltTextToRecord(zeilen, k2, kla.m_strKlassenlehrer, 10, 5);
    if (!AltLeer(kla.m_nKlaFlagsA, CKla::kVonLeer)) AltDatum4(zeilen, k2, kla.m_DatumVon, 15);
    if (!AltLeer(kla.m_nKlaFlagsA, CKla::kBisLeer)) AltDatum4(zeilen, k2, kla.m_DatumBis, 19);
    EmitAltRecord(zeilen, k2);

    const int k4 = StartAltRecord(zeilen, "K4");
    AltTextToRecord(zeilen, k4, kla.m_strVorjahrName, 7, 5);
    AltZahlNullen(zeilen, k4, kla.m_TagesWerte.m_nGrenzen[0], 12, 2);
    AltZahlNullen(zeilen, k4, kla.m_TagesWerte.m_nGrenzen[1], 14, 2);
    AltZahlNullen(zeilen, k4, kla.m_TagesWerte.m_nGrenzen[2], 16, 1);
    EmitAltRecord(zeilen, k4);
}

void WriteAltLe(const CLe& le, CAsciZeilen& zeilen, int l1)
{
    AltGrenze(zeilen, l1, le.m_nStdProTagMin, AltLeer(le.m_nGrenzFlags, CKlaLe::kStdMinLeer), 8, 2);
    AltGrenze(zeilen, l1, le.m_nStdProTagMax, AltLeer(le.m_nGrenzFlags, CKlaLe::kStdMaxLeer), 10, 2);
    AltGrenze(zeilen, l1, le.m_nHohlMin, AltLeer(le.m_nLeFlagsB, CLe::kHohlMinLeer), 12, 1);
    AltGrenze(zeilen, l1, le.m_nHohlMax, AltLeer(le.m_nLeFlagsB, CLe::kHohlMaxLeer), 13, 1);
    AltGrenze(zeilen, l1, le.m_nMittagMin, AltLeer(le.m_nGrenzFlags, CKlaLe::kMittagMinLeer), 14, 1);
    AltGrenze(zeilen, l1, le.m_nMittagMax, AltLeer(le.m_nGrenzFlags, CKlaLe::kMittagMaxLeer), 15, 1);
    AltGrenze(zeilen, l1, le.m_nFolgeMax, AltLeer(le.m_nLeFlagsB, CLe::kFolgeLeer), 16, 1);
    if (!AltLeer(le.m_nLeFlagsB, CLe::kWochenSollLeer)) AltZahlNullen(zeilen, l1, le.m_nWochenSoll / 10, 17, 4);
    // The departments: the first in "L1", the second and third in "L4";
    // departments marked deleted stay blank.
    std::vector<std::string> abteilungen;
    for (const std::string& name : le.m_aAbtNamen) {
        CElListe* liste = TheDaten().GetListe('M');
        const CElement* abt = liste != nullptr ? liste->FindByName(name, 0) : nullptr;
        abteilungen.push_back(abt != nullptr && abt->IsGeloescht() ? std::string() : name);
    }
    abteilungen.resize(std::max<std::size_t>(abteilungen.size(), 3));
    AltTextToRecord(zeilen, l1, abteilungen[0], 21, 4);
    AltFaktorText(le, zeilen, l1);

    const int l4 = StartAltRecord(zeilen, "L4");
    AltTextToRecord(zeilen, l4, le.m_strPersonalNr, 2, 13);
    AltTextToRecord(zeilen, l4, le.m_strStatus, 15, 6);
    AltTextToRecord(zeilen, l4, abteilungen[1], 21, 4);
    AltTextToRecord(zeilen, l4, abteilungen[2], 25, 4);
    AltZeichen(zeilen, l4, AltErstesMerkmal(le), 29);
    EmitAltRecord(zeilen, l4);

    const int l5 = StartAltRecord(zeilen, "L5");
    if (!AltLeer(le.m_nLeFlagsA, CLe::kAufsichtLeer)) AltZahlLinks(zeilen, l5, static_cast<int>(le.m_nAufsichtMax), 2, 2);
    AltGrenze(zeilen, l5, le.m_nTagesrandPause, AltLeer(le.m_nLeFlagsB, CLe::kTagesrandLeer), 4, 1);
    AltGrenze(zeilen, l5, le.m_nJahresSoll, AltLeer(le.m_nLeFlagsB, CLe::kJahresSollLeer), 6, 6);
    AltZahlLinks(zeilen, l5, le.m_TagesWerte.m_nGrenzen[0], 12, 2);
    AltZahlLinks(zeilen, l5, le.m_TagesWerte.m_nGrenzen[1], 14, 2);
    AltZahlLinks(zeilen, l5, le.m_TagesWerte.m_nGrenzen[2], 16, 1);
    EmitAltRecord(zeilen, l5);

    // "L3": two teaching qualifications a record.
    int l3 = -1;
    int gruppe = 0;
    for (const CLbef& lbef : le.m_aLbef) {
        if (l3 < 0 || gruppe == 2) {
            if (l3 >= 0) EmitAltRecord(zeilen, l3);
            l3 = StartAltRecord(zeilen, "L3");
            gruppe = 0;
        }
        const int spalte = 2 + 14 * gruppe++;
        AltTextToRecord(zeilen, l3, lbef.m_strFach, spalte, 5);
        AltGrenze(zeilen, l3, lbef.m_nVon, AltLeer(lbef.m_nFlags, CLbef::kVonLeer), spalte + 5, 2);
        AltGrenze(zeilen, l3, lbef.m_nBis, AltLeer(lbef.m_nFlags, CLbef::kBisLeer), spalte + 7, 2);
    }
    if (l3 >= 0) EmitAltRecord(zeilen, l3);
}

void WriteAltRaum(const CRaum& raum, CAsciZeilen& zeilen, int r1)
{
    AltZeichen(zeilen, r1, raum.m_cDisloz, 8);
    if (!AltLeer(raum.m_nRaumFlags, CRaum::kGewichtLeer)) AltZahlNullen(zeilen, r1, raum.m_nGewicht, 9, 1);
    if (!AltLeer(raum.m_nRaumFlags, CRaum::kKapazitaetLeer)) AltZahlLinks(zeilen, r1, raum.m_nKapazitaet, 10, 3);
    AltZeichen(zeilen, r1, AltErstesMerkmal(raum), 20);
    AltTextToRecord(zeilen, r1, AltShortName(raum.m_pAbt), 21, 5);
    const int r2 = StartAltRecord(zeilen, "R2");
    AltTextToRecord(zeilen, r2, raum.m_strGang1, 2, 5);
    AltTextToRecord(zeilen, r2, raum.m_strGang2, 7, 5);
    EmitAltRecord(zeilen, r2);
}

void WriteAltFa(const CFa& fa, CAsciZeilen& zeilen)
{
    constexpr std::uint8_t kAltWochenMinLeer = 0x01;  // m_nLeer
    constexpr std::uint8_t kAltNachmittagMinLeer = 0x01;  // m_nCodes2
    constexpr std::uint8_t kAltNachmittagMaxLeer = 0x02;
    const int f1 = StartAltRecord(zeilen, "F1");
    AltFlagLetters(fa, zeilen, f1, 2);
    AltFarbe(fa, zeilen, f1);
    AltGrenze(zeilen, f1, fa.m_nWochenMin, AltLeer(fa.m_nLeer, kAltWochenMinLeer), 8, 2);
    AltGrenze(zeilen, f1, fa.m_nWochenMax, AltLeer(fa.m_nCodes2, CFa::kWochenMaxLeer), 10, 2);
    AltGrenze(zeilen, f1, fa.m_nNachmittagMin, AltLeer(fa.m_nCodes2, kAltNachmittagMinLeer), 12, 2);
    AltGrenze(zeilen, f1, fa.m_nNachmittagMax, AltLeer(fa.m_nCodes2, kAltNachmittagMaxLeer), 14, 2);
    AltZeichen(zeilen, f1, fa.m_cFolgeKla, 16);
    AltZeichen(zeilen, f1, fa.m_cFolgeLe, 17);
    AltZeichen(zeilen, f1, AltErstesMerkmal(fa), 19);
    AltTextToRecord(zeilen, f1, fa.m_strFachgruppe, 20, 5);
    AltFaktorText(fa, zeilen, f1);
}

void WriteAltGru(const CGru& gru, CAsciZeilen& zeilen)
{
    const int g1 = StartAltRecord(zeilen, "G1");
    AltFlagLetters(gru, zeilen, g1, 2);
    AltFarbe(gru, zeilen, g1);
    if (!AltLeer(gru.m_nDatumFlags, CGru::kVonLeer)) AltDatum4(zeilen, g1, gru.m_Von, 13);
    if (!AltLeer(gru.m_nDatumFlags, CGru::kBisLeer)) AltDatum4(zeilen, g1, gru.m_Bis, 17);
    // The week pattern: only with week types, and only a mask that is not
    // all ones (0 means every week type).
    const int wochentypen = TheSchuljahr().m_nWochenTypen;
    if (wochentypen > 1 && gru.m_nWochentypen != 0 && gru.m_nWochentypen != 0xFFFF) {
        for (int i = 0; i < 8; ++i) {
            if ((gru.m_nWochentypen & (1U << (15 - i))) != 0) zeilen.PutText(g1, "X", 22 + i);
        }
    }
    const int g2 = StartAltRecord(zeilen, "G2");
    std::string faktor = GetFaktorText(&gru);
    AltTextToRecord(zeilen, g2, faktor, 23, 7);
    EmitAltRecord(zeilen, g2);
    for (const CTeilbereich& pause : gru.m_aUnterbrechungen) {
        const int g5 = StartAltRecord(zeilen, "G5");
        AltDatum4(zeilen, g5, pause.m_Von, 2);
        AltDatum4(zeilen, g5, pause.m_Bis, 6);
    }
}

void WriteAltGang(const CGang& gang, CAsciZeilen& zeilen)
{
    StartAltRecord(zeilen, "H1");
    int pn = -1;
    int gruppe = 0;
    for (const CAufsichtEintrag& eintrag : gang.m_aAufsichten) {
        if (eintrag.m_nWochentag == 0 || eintrag.IsGeloescht()) continue;
        if (pn < 0 || gruppe == 3) {
            pn = StartAltRecord(zeilen, "PN");
            gruppe = 0;
        }
        const int spalte = 2 + 8 * gruppe++;
        zeilen.PutText(pn, std::string(1, static_cast<char>('0' + eintrag.m_nWochentag % 10)), spalte);
        AltZahlNullen(zeilen, pn, eintrag.m_nPause, spalte + 1, 2);
        AltTextToRecord(zeilen, pn, eintrag.m_strName, spalte + 3, 5);
    }
}

void WriteAltStTafel(const CStTafel& tafel, CAsciZeilen& zeilen)
{
    for (const CSttFach& fach : tafel.m_aFaecher) {
        const int s1 = StartAltRecord(zeilen, "S1");
        AltTextToRecord(zeilen, s1, fach.m_strFach, 2, 5);
        AltGrenze(zeilen, s1, fach.m_nWochenMin, AltLeer(fach.m_nFlags, CSttFach::kWochenMinLeer), 7, 2);
        AltGrenze(zeilen, s1, fach.m_nWochenMax, AltLeer(fach.m_nFlags, CSttFach::kWochenMaxLeer), 9, 2);
        AltGrenze(zeilen, s1, fach.m_nDoppelMin, AltLeer(fach.m_nFlags, CSttFach::kDoppelMinLeer), 11, 2);
        AltGrenze(zeilen, s1, fach.m_nDoppelMax, AltLeer(fach.m_nFlags, CSttFach::kDoppelMaxLeer), 13, 2);
        EmitAltRecord(zeilen, s1);
    }
}

// The day rules of a class or teacher as "Z1" count groups: per day the
// counts of "V", "N" and "T", then the week counts of "V", "N", "T", "H".
void WriteAltTagesRegeln(const CTagesWerte& werte, CAsciZeilen& zeilen)
{
    std::vector<std::string> eintraege;
    const int tage = std::min(TheZeitraster().GetTage(), CTagesWerte::kWochentage - 1);
    constexpr std::array<std::pair<int, char>, 3> kTeile{{{CTagesWerte::kVormittag, 'V'},
                                                         {CTagesWerte::kNachmittag, 'N'},
                                                         {CTagesWerte::kGanzerTag, 'T'}}};
    for (int tag = 1; tag <= tage; ++tag) {
        for (const auto& [shift, buchstabe] : kTeile) {
            const int zahl = TagesCode(werte.m_Tag[static_cast<std::size_t>(tag)], shift);
            if (zahl != 0) {
                eintraege.push_back(std::string{static_cast<char>('0' + zahl), static_cast<char>('0' + tag % 10), ' ', buchstabe});
            }
        }
    }
    constexpr std::array<std::pair<int, char>, 4> kFrei{{{CTagesWerte::kFreieVormittage, 'V'},
                                                        {CTagesWerte::kFreieNachmittage, 'N'},
                                                        {CTagesWerte::kFreieTage, 'T'},
                                                        {CTagesWerte::kFreieHalbtage, 'H'}}};
    for (std::size_t wort = 0; wort < werte.m_Frei.size(); ++wort) {
        for (const auto& [shift, buchstabe] : kFrei) {
            const int zahl = TagesCode(werte.m_Frei[wort], shift);
            if (zahl != 0) {
                eintraege.push_back(std::string{static_cast<char>('1' + wort), ' ', static_cast<char>('0' + zahl), buchstabe});
            }
        }
    }
    // Two sub-entries a group, three groups a record.
    int z1 = -1;
    int gruppe = 0;
    for (std::size_t i = 0; i < eintraege.size(); i += 2) {
        if (z1 < 0 || gruppe == 3) {
            z1 = StartAltRecord(zeilen, "Z1");
            gruppe = 0;
        }
        const int spalte = 2 + 9 * gruppe++;
        zeilen.PutText(z1, "2" + eintraege[i], spalte);
        if (i + 1 < eintraege.size()) zeilen.PutText(z1, eintraege[i + 1], spalte + 5);
    }
}

}  // namespace

void WriteAltElement(const CElement& element, CAsciZeilen& zeilen)
{
    const char art = element.m_cArt;
    // Students write nothing; descriptions no main record.
    // The placeholder "." of a list is the program's own.
    if (element.IsGeloescht() || art == 'T' || art == '=' || element.m_strName.empty() || element.m_strName == ".") {
        return;
    }

    WriteAltBeschreibung(art, element.m_pBeschreibung, zeilen);
    const int haupt = StartAltRecord(zeilen, std::string{art, '0'});
    AltTextToRecord(zeilen, haupt, element.m_strName, 2, 5);
    AltTextToRecord(zeilen, haupt, element.m_strLangname, 7, 18);
    AltTextToRecord(zeilen, haupt, AltShortName(element.m_pRaum), 25, 5);
    std::string& satz = zeilen.Zeilen()[static_cast<std::size_t>(haupt)];
    const auto* gang = dynamic_cast<const CGang*>(&element);
    if (dynamic_cast<const CAbt*>(&element) != nullptr) satz[6] = ' ';
    if (dynamic_cast<const CGru*>(&element) != nullptr) satz[25] = 'U';
    if (gang != nullptr && gang->m_cDisloz > ' ') satz[25] = gang->m_cDisloz;

    const CTagesWerte* tagesRegeln = nullptr;
    if (const auto* kla = dynamic_cast<const CKla*>(&element)) {
        WriteAltKla(*kla, zeilen, WriteAltStpEl(element, zeilen));
        tagesRegeln = &kla->m_TagesWerte;
    } else if (const auto* le = dynamic_cast<const CLe*>(&element)) {
        WriteAltLe(*le, zeilen, WriteAltStpEl(element, zeilen));
        tagesRegeln = &le->m_TagesWerte;
    } else if (const auto* raum = dynamic_cast<const CRaum*>(&element)) {
        WriteAltRaum(*raum, zeilen, WriteAltStpEl(element, zeilen));
    } else if (const auto* fa = dynamic_cast<const CFa*>(&element)) {
        WriteAltFa(*fa, zeilen);
    } else if (const auto* gru = dynamic_cast<const CGru*>(&element)) {
        WriteAltGru(*gru, zeilen);
    } else if (gang != nullptr) {
        WriteAltGang(*gang, zeilen);
    } else if (const auto* tafel = dynamic_cast<const CStTafel*>(&element)) {
        WriteAltStTafel(*tafel, zeilen);
        return;
    } else {
        return;
    }
    WriteAltText(zeilen, element.m_strText);
    WriteAltZeitwuensche(zeilen, element.m_Zeitwunsch, gang != nullptr);
    if (tagesRegeln != nullptr) WriteAltTagesRegeln(*tagesRegeln, zeilen);
}
