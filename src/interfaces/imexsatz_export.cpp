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
        satz.SetFeld(26, text.data());
    } else {
        satz.SetFeldInt(32, summe.m_nWert);
        satz.SetFeldInt(42, summe.m_nStunden);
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
    const std::string marker = GetFeld(16);
    if (marker == "A" || marker == "M") m_nSchritt = kZeileGanz;
    if ((m_nArt & 0xFFF) == kImExStunde) {
        // Placements merged into this record are not yielded again.
        std::int32_t anzahl = 0;
        GetFeldInt(27, anzahl);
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
    SetFeld(0, alias->m_strName);
    // The alias keeps its set in memory order: the names go out in list order.
    std::vector<CElement*> elemente = alias->m_apElemente;
    if (const CElListe* liste = TheDaten().GetListe(alias->m_cArt); liste != nullptr) {
        std::ranges::stable_sort(elemente, {}, [liste](const CElement* e) { return liste->GetAktivIndex(e); });
    }
    SetFeld(3, ElementeText(alias->m_cArt, elemente, -1, kElTextOhneAlias));
    return 0;
}

int CImExSatz::ExportFerien()
{
    if (NextStep() != 0) return 1;
    auto* ferien = dynamic_cast<CFerien*>(TheDaten().GetListe('I')->GetAt(m_nPos));
    if (ferien == nullptr) return 2;
    m_pAktuell = ferien;
    SetZeile(0, ferien->m_strName, kFeldErsetzen);
    SetFeld(0, ferien->m_strName);
    SetFeld(4, ferien->m_strLangname);
    if (!ferien->m_Von.IsEmpty()) SetFeldDatum(5, ferien->m_Von);
    if (!ferien->m_Bis.IsEmpty()) SetFeldDatum(6, ferien->m_Bis);
    if (ferien->m_nFlagF != 0) SetFeld(7, "F");
    return 0;
}

int CImExSatz::ExportGruppe()
{
    if (NextStep() != 0) return 1;
    auto* gru = dynamic_cast<CGru*>(TheDaten().GetListe('G')->GetAt(m_nPos));
    if (gru == nullptr) return 2;
    m_pAktuell = gru;
    SetZeile(0, gru->m_strName, kFeldErsetzen);
    SetFeld(0, gru->m_strName);
    SetFeld(4, gru->m_strLangname);
    if (!gru->m_Von.IsEmpty()) SetFeldDatum(5, gru->m_Von);
    if (!gru->m_Bis.IsEmpty()) SetFeldDatum(6, gru->m_Bis);
    // The foreign data, as every element kind carries it.
    if (!gru->m_strFremddaten.empty()) SetFeld(10, gru->m_strFremddaten);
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
    SetFeld(0, kopf.m_strSchule);
    SetFeld(1, kopf::kProgrammJahrText);
    SetFeld(2, kopf.m_strTitel);
    SetFeld(3, kopf.m_strGueltig);
    SetFeld(4, daten.m_strSchulart);
    SetFeld(5, daten.m_strSchulNummer);
    SetFeld(6, daten.GetLandCode());
    SetFeld(7, GetBundeslandKz());
    SetFeldDatum(8, jahr.m_Beginn);
    SetFeldDatum(9, jahr.m_Ende);
    SetFeld(10, SprachCode(GetTextSprache()));
    SetFeldInt(11, jahr.m_nWochenTypen);
    SetFeld(12, SchuljahrText(jahr.m_Beginn));
    SetFeld(13, kopf.m_strSchule);
    SetFeld(14, kopf.m_strSchule2);
    SetFeld(15, kopf.GetFusszeile());
    return 0;
}

int CImExSatz::ExportZeitraster()
{
    if (NextStep() != 0) return 1;
    const CZeitraster& raster = TheZeitraster();
    const CZrTagDef* tag = raster.GetTagDef(m_nPos);
    const int periode = m_nSub1;
    SetZeile(0, std::to_string(m_nPos), kFeldErsetzen);
    SetFeldInt(0, m_nPos);
    if (tag != nullptr) {
        SetFeldInt(4, tag->m_nErste);
        SetFeldInt(5, tag->m_nLetzte);
        SetFeldInt(6, tag->m_nNmErste);
    }
    SetFeldInt(1, periode);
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
    SetFeld(2, Hhmm(zeit.vonStunde, zeit.vonMinute));
    SetFeld(3, Hhmm(zeit.bisStunde, zeit.bisMinute));
    if (const CZrStundenDef* def = raster.GetStundenDef(periode); def != nullptr) SetFeld(7, def->m_strLabel);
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
    SetFeld(0, periode->m_strName);
    SetFeld(5, periode->m_strLangName);
    SetFeldInt(6, periode->m_nIndex);
    SetFeldInt(7, verw.m_nAktivIndex);
    if (!periode->m_Von.IsEmpty()) SetFeldDatum(8, periode->m_Von);
    if (!periode->m_Bis.IsEmpty()) SetFeldDatum(9, periode->m_Bis);
    return 0;
}

int CImExSatz::ExportUntFolg()
{
    if (NextStep() != 0) return 1;
    CUntFolg* folge = TheDaten().m_apUntFolgen[static_cast<std::size_t>(m_nPos)].get();
    if (folge == nullptr) return 2;
    m_pAktuell = folge;
    SetZeile(0, folge->m_strName, kFeldErsetzen);
    SetFeld(0, folge->m_strName);
    SetFeldChar(20, folge->m_cArt);
    SetFeldInt(21, folge->m_nGleichzeitig);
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
        SetFeld(22, Liste(nummern));
        SetFeld(23, Liste(aliase));
        SetFeld(24, Liste(texte));
        SetFeld(25, Liste(klassen));
        return 0;
    }
    CUnt* unt = folge->m_apUnterrichte[static_cast<std::size_t>(m_nSub1)];
    aufnehmen(*unt);
    SetFeld(22, nummern.front());
    SetFeld(23, aliase.front());
    SetFeld(24, texte.front());
    SetFeld(25, klassen.front());
    return 0;
}

int CImExSatz::ExportBandBed()
{
    if (NextStep() != 0) return 1;
    CBandBed& bedingung = TheBandBedingungen()[static_cast<std::size_t>(m_nPos)];
    m_pAktuell = &bedingung;
    const auto eintrag = static_cast<std::size_t>(m_nSub1);
    SetZeile(0, std::to_string(bedingung.m_nNummer), kFeldErsetzen);
    SetFeldInt(0, bedingung.m_nNummer);
    const int verknuepft = bedingung.m_pVerknuepft != nullptr ? bedingung.m_pVerknuepft->m_nNummer
                                                               : bedingung.m_nVerknuepftNr;
    if (verknuepft > 0) SetFeldInt(20, verknuepft);
    SetFeldInt(21, bedingung.m_nMaxKurse);
    const int nummer = bedingung.m_aNummern[eintrag];
    SetFeldInt(22, nummer);
    if (CUnt* unt = TheUntListe().FindByNr(nummer, 0); unt != nullptr) SetFeld(23, GetAliasNameUnt(unt, 0));
    if (eintrag < bedingung.m_aTexte.size()) SetFeld(24, bedingung.m_aTexte[eintrag]);
    return 0;
}

int CImExSatz::ExportKlausur()
{
    if (NextStep() != 0) return 1;
    CKlausur* klausur = TheKlausurListe().m_apKlausuren[static_cast<std::size_t>(m_nPos)].get();
    if (klausur == nullptr) return 2;
    m_pAktuell = klausur;
    SetZeile(0, klausur->m_strName, kFeldErsetzen);
    SetFeld(0, klausur->m_strName);
    SetFeld(6, klausur->m_strText);
    SetFeldInt(7, klausur->m_nNummer);
    if (klausur->m_nTag > 0) SetFeldDatum(8, CDatum::FromTag(klausur->m_nTag));
    SetFeldInt(9, klausur->m_nErsteStunde);
    SetFeldInt(10, klausur->m_nLetzteStunde);
    std::vector<std::string> faecher;
    std::vector<std::string> unterrichte;
    for (const CKlausurKurs& kurs : klausur->m_aKurse) {
        if (kurs.pFach == nullptr) continue;
        faecher.push_back(kurs.pFach->m_strName);
        unterrichte.push_back(kurs.pUnt != nullptr ? std::to_string(kurs.pUnt->m_nNummer) : std::string());
    }
    SetFeld(11, Liste(faecher));
    SetFeld(12, Liste(unterrichte));
    std::vector<std::string> studenten;
    for (const CStudent* student : klausur->m_apStudenten) {
        if (student != nullptr) studenten.push_back(student->m_strName);
    }
    SetFeld(13, Liste(studenten));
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
    SetFeld(14, Liste(lehrer));
    SetFeld(15, Liste(raeume));
    return 0;
}
