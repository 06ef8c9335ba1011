#include "interfaces/austria/imexzeus.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/happ.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "interfaces/dateifehler.h"
#include "interfaces/exportanzahl.h"
#include "interfaces/imexsatz.h"
#include "interfaces/interfacedatei.h"
#include "interfaces/spaltenlesen.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/gang.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "substitution/pausenaufsicht.h"

namespace {

constexpr int kZeusProfil = 1;
constexpr std::string_view kZeusSektion = "Zeus";
constexpr int kZeusZwoelftel = 12;
// The step of the break supervision, which no record walks.
constexpr int kZeusPausenaufsichten = 999;

struct SZeusText {
    int nr;
    int zeile;
};

struct SZeusTag {
    std::string_view tag;
    int art;
    SZeusText text;
};

constexpr std::array kZeusTags{
    SZeusTag{"FA", kImExFach, {40170, 5}},
    SZeusTag{"LE", kImExLehrer, {40170, 6}},
    SZeusTag{"LB", kImExLehrbefaehigung, {40170, 7}},
    SZeusTag{"KL", kImExKlasse, {40170, 8}},
    SZeusTag{"TA", kImExStTafel, {40172, 3}},
    SZeusTag{"UN", kImExUntZeile, {40171, 1}},
};

struct SZeusTeil {
    int art;
    SZeusText text;
};

// The parts of the export in the file's order.
constexpr std::array kZeusTeile{
    SZeusTeil{kImExFach, {40170, 5}},
    SZeusTeil{kImExLehrer, {40170, 6}},
    SZeusTeil{kImExLehrbefaehigung, {40170, 7}},
    SZeusTeil{kImExStTafel, {40172, 3}},
    SZeusTeil{kImExUntZeile, {40171, 1}},
    SZeusTeil{kImExStunde, {40171, 3}},
    SZeusTeil{kZeusPausenaufsichten, {23500, 2}},
    SZeusTeil{kImExAbsenz, {22101, 2}},
    SZeusTeil{kImExVertretung, {22103, 2}},
};

std::string ZeusText(const SZeusText& text) { return LinguaText(text.nr, text.zeile); }

std::string ZeusEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kZeusSektion, schluessel, vorgabe, kZeusProfil) : std::string(vorgabe);
}

void ZeusEinstellungSchreiben(std::string_view schluessel, const std::string& text)
{
    if (const CHApp* app = CHApp::Get()) app->WriteSettingString(kZeusSektion, schluessel, text, kZeusProfil);
}

bool ZeusEnthaelt(const std::string& text, char zeichen) { return text.find(zeichen) != std::string::npos; }

// The element a lesson record stands for: the subject of its coupling
// line.
const CElement* ZeusZeilenFach(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    const int zeile = satz.GetSub1();
    if (unt == nullptr || zeile < 0 || zeile >= static_cast<int>(unt->m_aKoppZeilen.size())) return nullptr;
    return unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)].GetElement(*unt, 'F');
}

// Lessons and timetable entries marked not to be passed on: the line's
// subject carries the letter "-", or the lesson's first code is "-".
bool ZeusAusgenommen(const CImExSatz& satz)
{
    return HatElementMerkmal(ZeusZeilenFach(satz), "-") || ZeusEnthaelt(satz.GetFeld(CUntFeld::Statistik), '-');
}

// The number of the field in twelfths of a period, in whole periods.
int ZeusPerioden(const CImExSatz& satz, CImExFeld feld)
{
    std::int32_t wert = 0;
    satz.GetFeldInt(feld, wert);
    return wert / kZeusZwoelftel;
}

// The breaks of a day: one before each of its periods.
int ZeusPausenAmTag(const CZeitraster& raster, int tag)
{
    int anzahl = 0;
    for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) anzahl += raster.GetStundenNr(tag, periode) != 0 ? 1 : 0;
    return anzahl;
}

}  // namespace

int CImExZeus::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    const std::string tag = Spalte(1);
    const auto* eintrag = std::find_if(kZeusTags.begin(), kZeusTags.end(), [&tag](const SZeusTag& t) { return t.tag == tag; });
    if (eintrag == kZeusTags.end()) {
        satz.Reset();
        return 0;
    }
    if (tag != m_strLetzterTag) {
        m_strLetzterTag = tag;
        if (m_Info) m_Info(ZeusText(eintrag->text));
    }
    satz.SetSatzArt(eintrag->art);
    if (eintrag->art == kImExUntZeile) {
        if (ZahlPruefen(8, Spalte(8)) < 0) return -1;
        // The lesson is found by its alias, which the key names.
        const std::string alias(Getrimmt(Spalte(3)));
        satz.SetFeld(CUntFeld::Nummer, Spalte(2));
        satz.SetZeile(2, alias, CImExSatz::kFeldErsetzen);
        satz.SetFeld(CUntFeld::Alias, alias);
        SpaltenInFelder(*this, satz, {{CUntFeld::Text, 4}, {CUntFeld::Lehrer, 5}, {CUntFeld::Klasse, 6},
                                      {CUntFeld::Fach, 7}, {CUntFeld::Wochenstunden, 8}});
        return 0;
    }
    // One line per subject, teacher and class, each named by its key.
    const int art = eintrag->art;
    if ((art == kImExFach || art == kImExLehrer || art == kImExKlasse) && ElementSchluesselPruefen(art, 2, Spalte(2)) < 0) {
        return -1;
    }
    satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
    switch (eintrag->art) {
    case kImExFach: SpaltenInFelder(*this, satz, {{CElFeld::Langname, 3}}); break;
    case kImExLehrer: {
        SpaltenInFelder(*this, satz, {{CElFeld::Langname, 3}, {CLeFeld::Vorname, 4}, {CLeFeld::Titel, 5},
                                      {CLeFeld::PersonalNr, 7}, {CElFeld::Text, 8}, {CLeFeld::Status, 9},
                                      {CLeFeld::Geburtsdatum, 10}, {CLeFeld::Telefon, 11}, {CLeFeld::Email, 12}});
        const std::string geschlecht = Spalte(6);
        satz.SetFeld(CLeFeld::Geschlecht, geschlecht.starts_with('W') ? "1" : geschlecht.starts_with('M') ? "2" : geschlecht);
        break;
    }
    case kImExLehrbefaehigung: SpaltenInFelder(*this, satz, {{CLbefFeld::Fach, 3}}); break;
    case kImExKlasse:
        SpaltenInFelder(*this, satz, {{CKlaFeld::Maennlich, 3}, {CKlaFeld::Weiblich, 4}, {CKlaFeld::Klassenlehrer, 5}});
        break;
    case kImExStTafel:
        SpaltenInFelder(*this, satz,
                        {{CStTafelFeld::Fach, 3}, {CStTafelFeld::WochenMin, 4}, {CStTafelFeld::WochenMax, 4}});
        break;
    default: break;
    }
    return 0;
}

int CImExZeus::WriteRecord(CImExSatz& satz)
{
    const auto felder = [&](std::string_view tag, std::initializer_list<CImExFeld> nummern) {
        m_strZeile = std::string(tag) + ";";
        for (const CImExFeld n : nummern) AppendFeld(m_strZeile, satz.GetFeld(n), 0, 0);
    };
    const auto anhaengen = [this](const std::string& text) { AppendFeld(m_strZeile, text, 0, 0); };
    switch (satz.GetSatzArt(0)) {
    case kImExFach:
        if (ZeusEnthaelt(satz.GetFeld(CElFeld::Merkmal1), '-')) return 0;
        felder("FA", {CElFeld::Name, CElFeld::Langname});
        break;
    case kImExLehrer: {
        const std::string geschlecht = satz.GetFeld(CLeFeld::Geschlecht);
        felder("LE", {CElFeld::Name, CElFeld::Langname, CLeFeld::Vorname, CLeFeld::Titel});
        anhaengen(geschlecht.starts_with('1') ? "W" : geschlecht.starts_with('2') ? "M" : "");
        for (const CImExFeld n : std::initializer_list<CImExFeld>{CLeFeld::PersonalNr, CElFeld::Text, CLeFeld::Status,
                                                                  CLeFeld::Geburtsdatum, CLeFeld::Telefon, CLeFeld::Email}) {
            anhaengen(satz.GetFeld(n));
        }
        break;
    }
    case kImExLehrbefaehigung: felder("LB", {CLbefFeld::Lehrer, CLbefFeld::Fach}); break;
    case kImExStTafel: felder("TA", {CStTafelFeld::Name, CStTafelFeld::Fach, CStTafelFeld::WochenMin}); break;
    case kImExUntZeile:
        if (ZeusAusgenommen(satz)) return 0;
        felder("UN", {CUntFeld::Nummer, CUntFeld::Alias, CUntFeld::Text, CUntFeld::Lehrer, CUntFeld::Klasse, CUntFeld::Fach});
        anhaengen(std::to_string(ZeusPerioden(satz, CUntFeld::Wochenstunden)));
        break;
    case kImExStunde:
        if (ZeusAusgenommen(satz)) return 0;
        felder("SP", {CUntFeld::Lehrer, CUntFeld::Klasse, CUntFeld::Fach, CUntStundeFeld::Raum, CUntStundeFeld::Tag});
        anhaengen(std::to_string(ZeusPerioden(satz, CUntStundeFeld::Position) + 1));
        break;
    case kImExAbsenz:
        // Only the absences of teachers.
        if (!satz.GetFeld(CAbsenzFeld::Art).starts_with('L')) return 0;
        felder("AZ", {CAbsenzFeld::Element, CAbsenzFeld::Von, CAbsenzFeld::Bis, CAbsenzFeld::Grund});
        break;
    case kImExVertretung:
        felder("VT", {CVertretungFeld::VtrLehrer, CVertretungFeld::Lehrer, CVertretungFeld::Datum, CVertretungFeld::Stunde,
                      CVertretungFeld::VtrFach, CVertretungFeld::VtrKlassen, CVertretungFeld::Text});
        anhaengen(satz.GetFeld(CVertretungFeld::Typ).starts_with('C') ? "E" : "V");
        break;
    default: return 0;
    }
    return CImExFile::WriteRecord(satz);
}

int CImExZeus::SchreibePausenaufsichten()
{
    const CZeitraster& raster = TheZeitraster();
    std::vector<const CElement*> gaenge;
    if (const CElListe* liste = TheDaten().GetListe('H')) {
        for (int i = 0; i < liste->GetSize(); ++i) {
            const CElement* gang = liste->GetAt(i);
            if (gang != nullptr && !gang->IsGeloescht()) gaenge.push_back(gang);
        }
    }
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        const int pausen = ZeusPausenAmTag(raster, tag);
        for (int pause = 1; pause <= pausen; ++pause) {
            for (const CElement* gang : gaenge) {
                const CAufsichtEintrag* aufsicht = PausenaufsichtSuchen(gang, tag, pause);
                if (aufsicht == nullptr) continue;
                m_strZeile = "PA;";
                AppendFeld(m_strZeile, aufsicht->m_pElement != nullptr ? aufsicht->m_pElement->m_strName : std::string(), 0, 0);
                AppendFeld(m_strZeile, gang->m_strName, 0, 0);
                AppendFeld(m_strZeile, std::to_string(tag), 0, 0);
                AppendFeld(m_strZeile, std::to_string(pause), 0, 0);
                WriteLine(m_strZeile);
            }
        }
    }
    StepProgress();
    return 0;
}

int CImExZeus::ExportTeile(std::string& fehlerTeil)
{
    for (const SZeusTeil& teil : kZeusTeile) {
        const std::string text = ZeusText(teil.text);
        if (m_Info) m_Info(text);
        int ergebnis = 0;
        if (teil.art == kZeusPausenaufsichten) {
            InitProgress(0, 1, 1);
            ergebnis = SchreibePausenaufsichten();
        } else {
            InitProgress(0, ExportAnzahl(teil.art, 0), 1);
            ergebnis = ExportLoop(teil.art, 1, 0);
        }
        if (ergebnis < 0) {
            fehlerTeil = text;
            Verwerfen();
            return -1;
        }
    }
    return 0;
}

namespace zeus {
std::string ImportDatei() { return ZeusEinstellung("Importpath", "ZEUS_HO.TXT"); }
std::string ExportDatei() { return ZeusEinstellung("Exportpath", "HO_ZEUS.TXT"); }
}  // namespace zeus

int ZeusImport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt, const CImExZeus::InfoFn& info)
{
    ZeusEinstellungSchreiben("Importpath", datei);
    CImExZeus worker(CImExBase::kImport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.SetInfo(info);
    if (const int zeilen = worker.CountLines(); zeilen > 0) worker.InitProgress(0, zeilen, 1);
    if (worker.Run(0, 1, 0) < 0) {
        // Refused lines are named in the message list.
        if (worker.GetAblehnungen() == 0) ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    return 0;
}

int ZeusExport(const std::string& datei, const CImExBase::FortschrittFn& fortschritt, const CImExZeus::InfoFn& info)
{
    ZeusEinstellungSchreiben("Exportpath", datei);
    CImExZeus worker(CImExBase::kExport, InterfaceDatei(datei));
    worker.SetFortschritt(fortschritt);
    worker.SetInfo(info);
    if (worker.Open(0) < 0) {
        ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    std::string fehlerTeil;
    if (worker.ExportTeile(fehlerTeil) < 0) {
        worker.Close();
        ImExFehlerZeigen(fehlerTeil);
        return -1;
    }
    if (worker.Close() < 0) {
        ImExFehlerZeigen(worker.GetFehlerText());
        return -1;
    }
    return 0;
}
