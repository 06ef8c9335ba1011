// The export fills of the interchange record: each runs its kind's next
// step and writes the entity it reached into the fields.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "document/detail/kopfspalten.h"
#include "exams/klausur.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/druckkopffuss.h"
#include "model/elementetext.h"
#include "model/elementimex.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/ferien.h"
#include "model/gru.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/student.h"
#include "model/stundenzeit.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "values/wertsumme.h"

namespace {

std::string Hhmm(int stunde, int minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d", stunde % 100, minute % 100);
    return text;
}

// The interchange language code of the program's interface language.
std::string SprachCode(const std::string& sprache)
{
    static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"DE", "de"}, {"DK", "da"}, {"EN", "en"}, {"NL", "nl"}, {"SF", "fi"}, {"SP", "es"}, {"SW", "sv"},
    };
    for (const auto& [programm, code] : kCodes) {
        if (sprache == programm) return std::string(code);
    }
    return "??";
}

std::string SchuljahrText(const CDatum& beginn)
{
    const int jahr = beginn.GetYmd() / 10000;
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d", jahr, (jahr + 1) % 100);
    return text;
}

// Entries joined by "~".
std::string Liste(const std::vector<std::string>& eintraege)
{
    std::string text;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (i > 0) text += '~';
        text += eintraege[i];
    }
    return text;
}

std::string KlassenDerErstenZeile(CUnt& unt)
{
    if (unt.m_aKoppZeilen.empty()) return {};
    std::vector<CKla*> klassen;
    unt.m_aKoppZeilen.front().GetKlassen(unt, klassen);
    std::vector<std::string> namen;
    for (const CKla* kla : klassen) {
        if (kla != nullptr) namen.push_back(kla->m_strName);
    }
    return Liste(namen);
}

// The totals of a class (field 26, weekly periods with one decimal) and of a
// teacher (field 32 the value total, field 42 the weekly periods in tenths);
// a time request carries neither.
void SetzeElementSummen(CImExSatz& satz, CElement& element)
{
    if (element.m_cArt != 'K' && element.m_cArt != 'L') return;
    if (IstImExZeitwunsch(satz)) return;
    CWertSumme summe;
    summe.Rechnen(&element);
    if (element.m_cArt == 'K') {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.1f", summe.m_nStunden * 0.1);
        satz.SetFeld(CKlaFeld::Wochenstunden, text.data());
    } else {
        satz.SetFeldInt(CLeFeld::Wert, summe.m_nWert);
        satz.SetFeldInt(CLeFeld::Wochenstunden, summe.m_nStunden);
    }
}

}  // namespace

int CImExSatz::ExportElement()
{
    if (NextStep() != 0) return 1;
    CElement* element = m_pElListe != nullptr ? m_pElListe->GetAt(m_nPos) : nullptr;
    if (element == nullptr) return 2;
    m_pAktuell = element;
    WriteImEx(*element, *this);
    SetzeElementSummen(*this, *element);
    return 0;
}

int CImExSatz::ExportUnterricht()
{
    if (NextStep() != 0) return 1;
    CUnt* unt = UntAnPos();
    if (unt == nullptr) return 2;
    m_pAktuell = unt;
    // The workers ask the record for the lesson it holds.
    SetUnterricht(unt);
    unt->WriteImEx(*this);
    // A whole coupling line in one record (a class alias or all its
    // classes): the walk moves on to the next line, for placements once
    // their last one of the line is written.
    const std::string marker = GetFeld(CUntFeld::KlassenArt);
    if (marker == "A" || marker == "M") m_nSchritt = kZeileGanz;
    if ((m_nArt & 0xFFF) == kImExStunde) {
        // Placements merged into this record are not yielded again.
        std::int32_t anzahl = 0;
        GetFeldInt(CUntStundeFeld::Anzahl, anzahl);
        if (anzahl > 1) m_nSub3 = static_cast<std::int16_t>(m_nSub3 + anzahl - 1);
    }
    return 0;
}

int CImExSatz::ExportAlias()
{
    if (NextStep() != 0) return 1;
    CAlias* alias = TheDaten().m_apAliases[static_cast<std::size_t>(m_nPos)].get();
    if (alias == nullptr) return 2;
    m_pAktuell = alias;
    SetZeile(0, alias->m_strName, kFeldErsetzen);
    SetFeld(CAliasFeld::Name, alias->m_strName);
    // The alias keeps its set in memory order: the names go out in list order.
    std::vector<CElement*> elemente = alias->m_apElemente;
    if (const CElListe* liste = TheDaten().GetListe(alias->m_cArt); liste != nullptr) {
        std::ranges::stable_sort(elemente, {}, [liste](const CElement* e) { return liste->GetAktivIndex(e); });
    }
    SetFeld(CAliasFeld::Elemente, ElementeText(alias->m_cArt, elemente, -1, kElTextOhneAlias));
    return 0;
}

int CImExSatz::ExportFerien()
{
    if (NextStep() != 0) return 1;
    auto* ferien = dynamic_cast<CFerien*>(TheDaten().GetListe('I')->GetAt(m_nPos));
    if (ferien == nullptr) return 2;
    m_pAktuell = ferien;
    SetZeile(0, ferien->m_strName, kFeldErsetzen);
    SetFeld(CFerienFeld::Name, ferien->m_strName);
    SetFeld(CFerienFeld::Langname, ferien->m_strLangname);
    if (!ferien->m_Von.IsEmpty()) SetFeldDatum(CFerienFeld::Von, ferien->m_Von);
    if (!ferien->m_Bis.IsEmpty()) SetFeldDatum(CFerienFeld::Bis, ferien->m_Bis);
    if (ferien->m_nFlagF != 0) SetFeld(CFerienFeld::Art, "F");
    return 0;
}

int CImExSatz::ExportGruppe()
{
    if (NextStep() != 0) return 1;
    auto* gru = dynamic_cast<CGru*>(TheDaten().GetListe('G')->GetAt(m_nPos));
    if (gru == nullptr) return 2;
    m_pAktuell = gru;
    SetZeile(0, gru->m_strName, kFeldErsetzen);
    SetFeld(CFerienFeld::Name, gru->m_strName);
    SetFeld(CFerienFeld::Langname, gru->m_strLangname);
    if (!gru->m_Von.IsEmpty()) SetFeldDatum(CFerienFeld::Von, gru->m_Von);
    if (!gru->m_Bis.IsEmpty()) SetFeldDatum(CFerienFeld::Bis, gru->m_Bis);
    // The foreign data, as every element kind carries it.
    if (!gru->m_strFremddaten.empty()) SetFeld(CElFeld::Fremddaten, gru->m_strFremddaten);
    return 0;
}

int CImExSatz::ExportSchuldaten()
{
    // One record: the second call ends the walk.
    if (m_nPos == kEnde) return 1;
    if (m_nPos >= 0) return WalkEnde();
    m_nPos = 0;
    CDaten& daten = TheDaten();
    const CDruckKopfFuss& kopf = TheDruckKopfFuss();
    const CSchuljahrBasis& jahr = AktuellesSchuljahr();
    SetZeile(0, kopf.m_strSchule, kFeldErsetzen);
    SetFeld(CSchulFeld::Name, kopf.m_strSchule);
    SetFeld(CSchulFeld::Version, kopf::kProgrammJahrText);
    SetFeld(CSchulFeld::Kopf1, kopf.m_strTitel);
    SetFeld(CSchulFeld::Kopf2, kopf.m_strGueltig);
    SetFeld(CSchulFeld::Schulart, daten.m_strSchulart);
    SetFeld(CSchulFeld::SchulNummer, daten.m_strSchulNummer);
    SetFeld(CSchulFeld::Land, daten.GetLandCode());
    SetFeld(CSchulFeld::Region, GetBundeslandKz());
    SetFeldDatum(CSchulFeld::Beginn, jahr.m_Beginn);
    SetFeldDatum(CSchulFeld::Ende, jahr.m_Ende);
    SetFeld(CSchulFeld::Sprache, SprachCode(GetTextSprache()));
    SetFeldInt(CSchulFeld::Wochentypen, jahr.m_nWochenTypen);
    SetFeld(CSchulFeld::Schuljahr, SchuljahrText(jahr.m_Beginn));
    SetFeld(CSchulFeld::KopfText1, kopf.m_strSchule);
    SetFeld(CSchulFeld::KopfText2, kopf.m_strSchule2);
    SetFeld(CSchulFeld::Fusszeile, kopf.GetFusszeile());
    return 0;
}

int CImExSatz::ExportZeitraster()
{
    if (NextStep() != 0) return 1;
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* tag = raster.GetTagDef(m_nPos);
    const int periode = m_nSub1;
    SetZeile(0, std::to_string(m_nPos), kFeldErsetzen);
    SetFeldInt(CZeitrasterFeld::Tag, m_nPos);
    if (tag != nullptr) {
        SetFeldInt(CZeitrasterFeld::TagWert1, tag->m_nErste);
        SetFeldInt(CZeitrasterFeld::TagWert2, tag->m_nLetzte);
        SetFeldInt(CZeitrasterFeld::TagWert3, tag->m_nNmErste);
    }
    SetFeldInt(CZeitrasterFeld::Stunde, periode);
    StundenZeit zeit = GetStundenZeit(m_nPos, periode);
    if (HasOption(kOpt12Stunden)) {
        // A 12-hour clock: afternoon hours written from 1 on count from noon.
        if (periode > (tag != nullptr && tag->m_nErste > 0 ? tag->m_nErste : 1)) {
            const StundenZeit vorher = GetStundenZeit(m_nPos, periode - 1);
            if (zeit.vonStunde < vorher.bisStunde && zeit.vonStunde < 12) zeit.vonStunde += 12;
            if (zeit.bisStunde < 12) zeit.bisStunde += 12;
        }
        if (zeit.bisStunde * 60 + zeit.bisMinute < zeit.vonStunde * 60 + zeit.vonMinute) zeit.bisStunde += 12;
    }
    SetFeld(CZeitrasterFeld::Beginn, Hhmm(zeit.vonStunde, zeit.vonMinute));
    SetFeld(CZeitrasterFeld::Ende, Hhmm(zeit.bisStunde, zeit.bisMinute));
    if (const CZrStundenDef* def = raster.GetStundenDef(periode); def != nullptr) SetFeld(CZeitrasterFeld::Bezeichnung, def->m_strLabel);
    return 0;
}

int CImExSatz::ExportPeriode()
{
    if (NextStep() != 0) return 1;
    const CPeriodenVerw& verw = ThePeriodenVerw();
    const CPeriode* periode = verw.m_apPerioden[static_cast<std::size_t>(m_nPos)].get();
    if (periode == nullptr) return 2;
    m_pAktuell = const_cast<CPeriode*>(periode);
    SetZeile(0, periode->m_strName, kFeldErsetzen);
    SetFeld(CPeriodeFeld::Name, periode->m_strName);
    SetFeld(CPeriodeFeld::Langname, periode->m_strLangName);
    SetFeldInt(CPeriodeFeld::Index, periode->m_nIndex);
    SetFeldInt(CPeriodeFeld::Aktuell, verw.m_nAktivIndex);
    if (!periode->m_Von.IsEmpty()) SetFeldDatum(CPeriodeFeld::Von, periode->m_Von);
    if (!periode->m_Bis.IsEmpty()) SetFeldDatum(CPeriodeFeld::Bis, periode->m_Bis);
    return 0;
}

int CImExSatz::ExportUntFolg()
{
    if (NextStep() != 0) return 1;
    CUntFolg* folge = TheDaten().m_apUntFolgen[static_cast<std::size_t>(m_nPos)].get();
    if (folge == nullptr) return 2;
    m_pAktuell = folge;
    SetZeile(0, folge->m_strName, kFeldErsetzen);
    SetFeld(CUntFolgeFeld::Name, folge->m_strName);
    SetFeldChar(CUntFolgeFeld::Art, folge->m_cArt);
    SetFeldInt(CUntFolgeFeld::Einstellung, folge->m_nGleichzeitig);
    std::vector<std::string> nummern;
    std::vector<std::string> aliase;
    std::vector<std::string> texte;
    std::vector<std::string> klassen;
    const auto aufnehmen = [&](CUnt& unt) {
        nummern.push_back(std::to_string(unt.m_nNummer));
        aliase.push_back(GetAliasNameUnt(&unt, 0));
        texte.push_back(unt.m_strText1);
        klassen.push_back(KlassenDerErstenZeile(unt));
    };
    if (HasOption(kOptListen)) {
        for (CUnt* unt : folge->m_apUnterrichte) {
            if (unt != nullptr && !unt->IsGeloescht()) aufnehmen(*unt);
        }
        SetFeld(CUntFolgeFeld::Unterricht, Liste(nummern));
        SetFeld(CUntFolgeFeld::Alias, Liste(aliase));
        SetFeld(CUntFolgeFeld::KlassenText, Liste(texte));
        SetFeld(CUntFolgeFeld::Klassen, Liste(klassen));
        return 0;
    }
    CUnt* unt = folge->m_apUnterrichte[static_cast<std::size_t>(m_nSub1)];
    aufnehmen(*unt);
    SetFeld(CUntFolgeFeld::Unterricht, nummern.front());
    SetFeld(CUntFolgeFeld::Alias, aliase.front());
    SetFeld(CUntFolgeFeld::KlassenText, texte.front());
    SetFeld(CUntFolgeFeld::Klassen, klassen.front());
    return 0;
}

int CImExSatz::ExportBandBed()
{
    if (NextStep() != 0) return 1;
    CBandBed& bedingung = TheBandBedingungen()[static_cast<std::size_t>(m_nPos)];
    m_pAktuell = &bedingung;
    const auto eintrag = static_cast<std::size_t>(m_nSub1);
    SetZeile(0, std::to_string(bedingung.m_nNummer), kFeldErsetzen);
    SetFeldInt(CBandBedFeld::Nummer, bedingung.m_nNummer);
    const int verknuepft = bedingung.m_pVerknuepft != nullptr ? bedingung.m_pVerknuepft->m_nNummer
                                                               : bedingung.m_nVerknuepftNr;
    if (verknuepft > 0) SetFeldInt(CBandBedFeld::Partner, verknuepft);
    SetFeldInt(CBandBedFeld::Maximum, bedingung.m_nMaxKurse);
    const int nummer = bedingung.m_aNummern[eintrag];
    SetFeldInt(CBandBedFeld::Unterricht, nummer);
    if (CUnt* unt = TheUntListe().FindByNr(nummer, 0); unt != nullptr) SetFeld(CBandBedFeld::Alias, GetAliasNameUnt(unt, 0));
    if (eintrag < bedingung.m_aTexte.size()) SetFeld(CBandBedFeld::Fach, bedingung.m_aTexte[eintrag]);
    return 0;
}

int CImExSatz::ExportKlausur()
{
    if (NextStep() != 0) return 1;
    CKlausur* klausur = TheKlausurListe().m_apKlausuren[static_cast<std::size_t>(m_nPos)].get();
    if (klausur == nullptr) return 2;
    m_pAktuell = klausur;
    SetZeile(0, klausur->m_strName, kFeldErsetzen);
    SetFeld(CKlausurFeld::Name, klausur->m_strName);
    SetFeld(CKlausurFeld::Text, klausur->m_strText);
    SetFeldInt(CKlausurFeld::Nummer, klausur->m_nNummer);
    if (klausur->m_nTag > 0) SetFeldDatum(CKlausurFeld::Datum, CDatum::FromTag(klausur->m_nTag));
    SetFeldInt(CKlausurFeld::Von, klausur->m_nErsteStunde);
    SetFeldInt(CKlausurFeld::Bis, klausur->m_nLetzteStunde);
    std::vector<std::string> faecher;
    std::vector<std::string> unterrichte;
    for (const CKlausurKurs& kurs : klausur->m_aKurse) {
        if (kurs.pFach == nullptr) continue;
        faecher.push_back(kurs.pFach->m_strName);
        unterrichte.push_back(kurs.pUnt != nullptr ? std::to_string(kurs.pUnt->m_nNummer) : std::string());
    }
    SetFeld(CKlausurFeld::Faecher, Liste(faecher));
    SetFeld(CKlausurFeld::Unterrichte, Liste(unterrichte));
    std::vector<std::string> studenten;
    for (const CStudent* student : klausur->m_apStudenten) {
        if (student != nullptr) studenten.push_back(student->m_strName);
    }
    SetFeld(CKlausurFeld::Studenten, Liste(studenten));
    std::vector<std::string> lehrer;
    std::vector<std::string> raeume;
    for (const CKlausurAufsicht& aufsicht : klausur->m_aAufsichten) {
        for (const CLe* le : aufsicht.apLehrer) {
            if (le != nullptr) lehrer.push_back(le->m_strName);
        }
        for (const CRaum* raum : aufsicht.apRaeume) {
            if (raum != nullptr) raeume.push_back(raum->m_strName);
        }
    }
    SetFeld(CKlausurFeld::Aufsichten, Liste(lehrer));
    SetFeld(CKlausurFeld::Raeume, Liste(raeume));
    return 0;
}
