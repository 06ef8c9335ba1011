// Field values from master-data elements: the parts of subjects, groups,
// classes, teachers, rooms, students and absence reasons.

#include <string>
#include <vector>

#include "base/datumtext.h"
#include "base/minutentext.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/werteinstellungen.h"
#include "base/werttext.h"
#include "base/zahltext.h"
#include "base/zellwert.h"
#include "model/abt.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/element.h"
#include "model/daten.h"
#include "model/detail/fasatzspalten.h"
#include "model/elementetext.h"
#include "model/fa.h"
#include "model/feld.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/klale.h"
#include "model/le.h"
#include "model/minutenstundenplan.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/student.h"
#include "values/wertsumme.h"
#include "views/detail/feldtexte.h"
#include "views/mask0.h"

namespace {

std::string ArtWerteCheck(bool gesetzt) { return gesetzt ? "x" : " "; }

// The text of one field from the field tables; false when the field is no
// plain attribute of the element's kind.
bool ArtWerteTabelle(CFeld& feld, CElement& element)
{
    const int id = feld.m_nId;
    if (const std::string* text = feldtexte::Text(element, id)) {
        feld.m_strNeu = *text;
        return true;
    }
    if (const feldtexte::CFlagFeld flag = feldtexte::Flag(element, id); flag.byte != nullptr) {
        feld.m_strNeu = ArtWerteCheck((*flag.byte & flag.bit) != 0);
        return true;
    }
    if (const feldtexte::CGeschlechtFeld geschlecht = feldtexte::Geschlecht(element, id); geschlecht.byte != nullptr) {
        feld.m_strNeu = ArtWerteCheck((*geschlecht.byte & geschlecht.bit) != 0);
        return true;
    }
    if (const char* zeichen = feldtexte::Zeichen(element, id)) {
        feld.m_strNeu = *zeichen > ' ' ? std::string(1, *zeichen) : std::string(" ");
        return true;
    }
    CZellWert zelle;
    if (const feldtexte::CZahlFeld zahl = feldtexte::Zahl(element, id); zahl.wert != nullptr) {
        const bool leer = zahl.leer != nullptr && (*zahl.leer & zahl.leerBit) != 0;
        feld.m_strNeu = leer ? std::string() : std::to_string(*zahl.wert);
        return true;
    }
    if (const feldtexte::CKurzFeld kurz = feldtexte::Kurz(element, id); kurz.wert != nullptr) {
        feld.m_strNeu = (*kurz.leer & kurz.leerBit) != 0 ? std::string() : std::to_string(*kurz.wert);
        return true;
    }
    if (const feldtexte::CPaarFeld paar = feldtexte::Paar(element, id); paar.a != nullptr) {
        const bool leer = (*paar.leer & paar.leerA) != 0 && (*paar.leer & paar.leerB) != 0;
        CellPairText(zelle, *paar.a, *paar.b, leer);
        feld.m_strNeu = zelle.m_strText;
        return true;
    }
    if (const feldtexte::CDatumFeld datum = feldtexte::Datum(element, id); datum.datum != nullptr) {
        const bool lang = datum.person || (feld.m_nAnzeige & CFeld::kLangname) != 0;
        if (lang) zelle.m_nArt = CZellWert::kPersonenDatum;
        CellDateText(zelle, *datum.datum, (*datum.leer & datum.leerBit) != 0, 0);
        feld.m_strNeu = zelle.m_strText;
        return true;
    }
    if (const feldtexte::CDezimalFeld dezimal = feldtexte::Dezimal(element, id); dezimal.wert != nullptr) {
        const bool leer = (*dezimal.leer & dezimal.leerBit) != 0;
        if (leer) {
            feld.m_strNeu.clear();
        } else if (dezimal.stellen == 3) {
            CellNumberText(zelle, *dezimal.wert, false, 3);
            feld.m_strNeu = zelle.m_strText;
        } else if (dezimal.begrenzt) {
            DecimalText(zelle, *dezimal.wert, false, dezimal.stellen);
            feld.m_strNeu = zelle.m_strText;
        } else {
            // Hundredths shown with two decimals, not limited by the setting.
            feld.m_strNeu = FormatFixed5(*dezimal.wert * 1000, 2);
        }
        return true;
    }
    if (const feldtexte::CMinutenFeld minuten = feldtexte::Minuten(element, id); minuten.Gueltig()) {
        // Minute values are shown in the minute timetable only.
        if (IsMinutenStundenplan()) CellMinutesText(zelle, minuten.Lesen(), (*minuten.leer & minuten.leerBit) != 0);
        feld.m_strNeu = zelle.m_strText;
        return true;
    }
    if (feldtexte::IsFaktorFeld(id)) {
        feld.m_strNeu = GetFaktorAnzeige(&element);
        return true;
    }
    if (feldtexte::IsAliasFeld(id)) {
        feld.m_strNeu = GetAliasName(&element, CAliasIter::kAktuellePeriode, 0);
        return true;
    }
    return false;
}

// An element reference by its short name, the long name when the field
// asks for it.
std::string ArtWerteName(const CFeld& feld, const CElement* element, const std::string& gelesen)
{
    if (element == nullptr) return gelesen;
    const bool lang = (feld.m_nAnzeige & CFeld::kLangname) != 0 && !element->m_strLangname.empty();
    return lang ? element->m_strLangname : element->m_strName;
}

}  // namespace

void CMask0::SetArtFeldWerte(CElement& element)
{
    for (const auto& feld : GetWertFelder()) ArtWerteTabelle(*feld, element);
    switch (element.m_cArt) {
    case 'F': SetFachWerte(element); break;
    case 'G': SetGruppenWerte(element); break;
    case 'K': SetKlassenWerte(element); break;
    case 'L': SetLehrerWerte(element); break;
    case 'R': SetRaumWerte(element); break;
    case 'T': SetStudentWerte(element); break;
    default: break;
    }
    SetKennzeichenWerte(element);
    SetSummenWerte(element);
}

namespace {

bool ArtWerteGezeigt(const CFeld* feld) { return feld != nullptr && feld->IsGezeigt(); }

}  // namespace

void CMask0::SetSummenWerte(CElement& element)
{
    const char art = element.m_cArt;
    CFeld* wert = WertFeld(12027);
    CFeld* stunden = art == 'F' ? WertFeld(12827) : nullptr;
    CFeld* differenz = art == 'L' ? WertFeld(12183) : nullptr;
    CFeld* anrechnung = art == 'L' ? WertFeld(13177) : nullptr;
    if (art != 'F' && art != 'K' && art != 'L') return;
    // The totals are computed only for a column that shows them.
    if (!ArtWerteGezeigt(wert) && !ArtWerteGezeigt(stunden) && !ArtWerteGezeigt(differenz) &&
        !ArtWerteGezeigt(anrechnung)) {
        return;
    }
    CWertSumme summe;
    summe.Rechnen(&element);
    if (art == 'F') {
        if (stunden != nullptr) stunden->m_strNeu = FormatFixed5(summe.m_nStunden * 10000, 1);
        if (wert != nullptr) wert->m_strNeu = FormatWert(summe.m_nWert, 3);
        return;
    }
    if (art == 'K') {
        // The class's weekly hours, tenths scaled to value units.
        if (wert != nullptr) wert->m_strNeu = FormatWert(summe.m_nStunden * 10000, 1);
        return;
    }
    // Teachers: the actual value, the difference to the target and the
    // reductions total.
    const auto& le = static_cast<const CLe&>(element);
    const int soll = (le.m_nLeFlagsB & CLe::kWochenSollLeer) != 0 ? 0 : le.m_nWochenSoll * 100;
    if (anrechnung != nullptr) anrechnung->m_strNeu = FormatWert(le.SummeAnrechnungen(0), 3);
    if (GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte)) {
        // Teacher totals in hours: the annual total in tenths of a period,
        // against the yearly target or else the school weeks of the weekly one.
        const int jahresSoll = (le.m_nLeFlagsB & CLe::kJahresSollLeer) == 0
                                   ? le.m_nJahresSoll / 10
                                   : AktuellesSchuljahr().m_nSchulwochen * soll / 10000;
        if (wert != nullptr) wert->m_strNeu = FormatFixed5(summe.m_nWert * 10000, 1);
        if (differenz != nullptr) differenz->m_strNeu = FormatFixed5((summe.m_nWert - jahresSoll) * 10000, 1);
        return;
    }
    if (wert != nullptr) wert->m_strNeu = FormatWert(summe.m_nWert, 3);
    if (differenz != nullptr) differenz->m_strNeu = FormatWert(summe.m_nWert - soll, 3);
}

void CMask0::SetFachWerte(CElement& element)
{
    const auto& fa = static_cast<const CFa&>(element);
    if (CFeld* feld = WertFeld(12005)) {
        feld->m_strNeu = std::to_string(fa.m_nNachmittagMin) + "," + std::to_string(fa.m_nNachmittagMax);
    }
    if (CFeld* feld = WertFeld(12802)) {
        CZellWert zelle;
        CellPairText(zelle, fa.m_nWochenMin, fa.m_nWochenMax,
                     (fa.m_nCodes2 & CFa::kWochenMaxLeer) != 0 && (fa.m_nLeer & fasatzspalten::kWochenMinLeer) != 0);
        feld->m_strNeu = zelle.m_strText;
    }
}

void CMask0::SetGruppenWerte(CElement& element)
{
    const auto& gru = static_cast<const CGru&>(element);
    for (int id = 18082; id <= 18097; ++id) {
        const int bit = 18097 - id;
        if (CFeld* feld = WertFeld(id)) feld->m_strNeu = ArtWerteCheck(((gru.m_nWochentypen >> bit) & 1U) != 0);
    }
}

void CMask0::SetKlassenWerte(CElement& element)
{
    const auto& kla = static_cast<const CKla&>(element);
    if (CFeld* feld = WertFeld(12808)) feld->m_strNeu = ArtWerteName(*feld, kla.m_pAbt, kla.m_strAbtName);
    if (CFeld* feld = WertFeld(12037)) feld->m_strNeu = ArtWerteName(*feld, kla.m_pStTafel, kla.m_strStTafelName);
    if (CFeld* feld = WertFeld(12696)) feld->m_strNeu = std::to_string(kla.m_nMaennlich + kla.m_nWeiblich);
    if (CFeld* feld = WertFeld(12490)) {
        feld->m_strNeu = kla.m_strKlassenlehrer;
        if ((feld->m_nAnzeige & CFeld::kLangname) != 0 && !kla.m_strKlassenlehrer.empty()) {
            if (const CElement* lehrer = TheDaten().FindElement(kla.m_strKlassenlehrer, "L", 0)) {
                feld->m_strNeu = ArtWerteName(*feld, lehrer, kla.m_strKlassenlehrer);
            }
        }
    }
}

void CMask0::SetLehrerWerte(CElement& element)
{
    const auto& le = static_cast<const CLe&>(element);
    if (CFeld* feld = WertFeld(12810)) {
        std::string text;
        for (const std::string& name : le.m_aAbtNamen) {
            if (!text.empty()) text += ',';
            text += name;
        }
        feld->m_strNeu = text;
    }
    if (CFeld* feld = WertFeld(12627)) {
        feld->m_strNeu = (le.m_nLeFlagsA & CLe::kAufsichtLeer) != 0 ? std::string() : std::to_string(le.m_nAufsichtMax);
    }
}

void CMask0::SetRaumWerte(CElement& element)
{
    const auto& raum = static_cast<const CRaum&>(element);
    if (CFeld* feld = WertFeld(12834)) feld->m_strNeu = ArtWerteName(*feld, raum.m_pAbt, raum.m_strAbtName);
}

void CMask0::SetStudentWerte(CElement& element)
{
    const auto& student = static_cast<const CStudent&>(element);
    if (CFeld* feld = WertFeld(12259)) feld->m_strNeu = ArtWerteName(*feld, student.m_pKlasse, std::string());
    if (CFeld* feld = WertFeld(12789)) {
        std::vector<CElement*> klassen;
        if (student.m_pKlasse != nullptr) klassen.push_back(student.m_pKlasse);
        for (CKla* kla : student.m_apKlassen) klassen.push_back(kla);
        feld->m_strNeu = ElementeText('K', klassen, -1, 0);
    }
    if (CFeld* feld = WertFeld(17080)) {
        // Gap: no rule says what sets a student's link member, so the cell
        // follows the external flag alone.
        feld->m_strNeu = ArtWerteCheck((student.m_nStudentFlags & CStudent::kExtern) != 0);
    }
}

char GetKennzeichenBuchstabe(std::string_view text)
{
    const std::size_t auf = text.find('(');
    const std::size_t zu = auf == std::string_view::npos ? auf : text.find(')', auf);
    if (zu == std::string_view::npos || zu != auf + 2) return '?';
    return text[auf + 1];
}

void CMask0::AddKennzeichen(CFeld& feld, std::string_view text)
{
    if (!feld.m_strNeu.empty()) feld.m_strNeu += ',';
    feld.m_strNeu += GetKennzeichenBuchstabe(text);
}

void CMask0::AddKennzeichenOnce(std::string& ziel, std::string_view text)
{
    const char buchstabe = GetKennzeichenBuchstabe(text);
    if (ziel.find(buchstabe) != std::string::npos) return;
    if (!ziel.empty()) ziel += ',';
    ziel += buchstabe;
}

namespace {

// One flag of the letter column: its heading text and whether it is set.
struct CKennzeichenWert {
    int text;
    int zeile;
    bool gesetzt;
};

}  // namespace

void CMask0::SetKennzeichenWerte(CElement& element)
{
    CFeld* feld = WertFeld(18206);
    if (CFeld* wunsch = WertFeld(12917)) wunsch->m_strNeu = ArtWerteCheck(element.m_Zeitwunsch.HasValues());
    if (feld == nullptr || (feld->m_nAnzeige & CFeld::kGezeigt) == 0) return;
    feld->m_strNeu.clear();
    const std::uint8_t f1 = element.m_nFlags1;
    std::vector<CKennzeichenWert> werte{{1016, 2, (f1 & CElement::kMarkiert) != 0}};
    const char art = element.m_cArt;
    if (art == 'F' || art == 'K' || art == 'L') werte.push_back({1006, 2, (f1 & CElement::kIgnoriert) != 0});
    if (art != 'T') werte.push_back({1005, 2, (f1 & CElement::kFixiert) != 0});
    werte.push_back({1007, 2, (f1 & CElement::kNichtDrucken) != 0});
    if (art == 'F') {
        const auto& fa = static_cast<const CFa&>(element);
        const std::uint8_t c1 = fa.m_nCodes1;
        const std::uint8_t c2 = fa.m_nCodes2;
        werte.insert(werte.end(), {{11106, 2, (c1 & CFa::kDoppelStreng) != 0},
                                   {11107, 2, (c1 & CFa::kDoppelUeberPause) != 0},
                                   {11104, 2, (c1 & CFa::kWahlfach) != 0},
                                   {11109, 2, (c1 & CFa::kNichtRand) != 0},
                                   {11108, 2, (c1 & CFa::kHauptfach) != 0},
                                   {11105, 2, (c1 & CFa::kRandfach) != 0},
                                   {11110, 2, (c1 & CFa::kMehrmalsAmTag) != 0},
                                   {22146, 3, (c2 & CFa::kBereitschaft) != 0},
                                   {22147, 3, (c2 & CFa::kNichtVertreten) != 0},
                                   {22148, 3, (c2 & CFa::kEntfallNichtZaehlen) != 0}});
    }
    if (art == 'K' || art == 'L') {
        const std::uint8_t grenz = static_cast<const CKlaLe&>(element).m_nGrenzFlags;
        werte.insert(werte.end(), {{11311, 2, (grenz & CKlaLe::kEinHalbtag) != 0},
                                   {11310, 2, (grenz & CKlaLe::kMittagHohl) != 0},
                                   {11312, 2, (grenz & CKlaLe::kRandSperren) != 0}});
    }
    if (art == 'K') {
        const std::uint8_t a = static_cast<const CKla&>(element).m_nKlaFlagsA;
        werte.insert(werte.end(), {{11213, 2, (a & CKla::kTeilzeit) != 0}, {11214, 2, (a & CKla::kHohlstunden) != 0}});
    }
    werte.push_back({61352, 3, element.m_Zeitwunsch.HasValues()});
    for (const CKennzeichenWert& wert : werte) {
        if (wert.gesetzt) AddKennzeichen(*feld, LinguaText(wert.text, wert.zeile));
    }
}
