#include "interfaces/other/imexphoenix.h"

#include <algorithm>
#include <cstdint>

#include "base/happ.h"
#include "base/minutentext.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "interfaces/imexsatz.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/fa.h"
#include "model/daten.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zeitrasteruebernahme.h"

namespace {

constexpr int kPhoenixProfil = 1;
constexpr std::string_view kPhoenixSektion = "Phoenix";
constexpr int kPhxMaxTage = 7;
constexpr int kPhxMaxPerioden = 50;
constexpr int kPhxSchuelerListe = 0x2;

// The import's record tags of the elements: kind and info text line.
struct SPhoenixElement {
    std::string_view tag;
    int art;
    int text;
    int zeile;
};
constexpr std::array kPhoenixElemente{
    SPhoenixElement{"DE", 7, 40170, 3},  SPhoenixElement{"RM", kImExRaum, 40170, 4},
    SPhoenixElement{"SU", kImExFach, 40170, 5}, SPhoenixElement{"TE", kImExLehrer, 40170, 6},
    SPhoenixElement{"TS", kImExLehrbefaehigung, 40170, 7}, SPhoenixElement{"CL", kImExKlasse, 40170, 8},
    SPhoenixElement{"ST", kImExStudent, 40170, 9},
};

// The fields of an element line from position 3 on, by tag.
struct SPhoenixFelder {
    std::string_view tag;
    std::array<CImExFeld, 9> felder;  // kKein: none
};
constexpr int kKein = -1;
constexpr std::array kPhoenixFelder{
    SPhoenixFelder{"DE", {CElFeld::Langname, kKein, kKein, kKein, kKein, kKein, kKein, kKein, kKein}},
    SPhoenixFelder{"RM", {CElFeld::Langname, CRaumFeld::Kapazitaet, CElFeld::Text, kKein, kKein, kKein, kKein, kKein,
                          kKein}},
    SPhoenixFelder{"SU", {CElFeld::Langname, CFaFeld::Alias, CFaFeld::Fachgruppe, kKein, kKein, kKein, kKein, kKein,
                          kKein}},
    SPhoenixFelder{"TE", {CElFeld::Langname, CLeFeld::Titel, CLeFeld::Vorname, CLeFeld::PersonalNr,
                          CLeFeld::Geburtsdatum, CLeFeld::Geschlecht, CElFeld::Text, CElFeld::Beschreibung,
                          CElFeld::Raum}},
    SPhoenixFelder{"TS", {CLbefFeld::Fach, kKein, kKein, kKein, kKein, kKein, kKein, kKein, kKein}},
    SPhoenixFelder{"CL", {CElFeld::Langname, CKlaFeld::Maennlich, CKlaFeld::Weiblich, kKein, kKein, kKein, kKein,
                          kKein, kKein}},
    SPhoenixFelder{"ST", {CElFeld::Langname, CStudentFeld::Vorname, CStudentFeld::Geschlecht, CStudentFeld::IdNummer,
                          CStudentFeld::Klasse, kKein, kKein, kKein, kKein}},
};

std::string PhoenixEinstellung(std::string_view schluessel, std::string_view vorgabe)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingString(kPhoenixSektion, schluessel, vorgabe, kPhoenixProfil)
                          : std::string(vorgabe);
}

int PhoenixZahl(const std::string& text)
{
    int zahl = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        zahl = zahl * 10 + (c - '0');
        if (zahl > 100000) break;
    }
    return zahl;
}

}  // namespace

namespace phoenix {

const std::array<SPosten, kPosten> kExportPosten{{
    {40170, 1, kImExSchule, 0},
    {40170, 2, 0, 0},
    {40170, 3, 7, 0},
    {40170, 4, kImExRaum, 0},
    {40170, 5, kImExFach, 0},
    {40170, 6, kImExLehrer, 0},
    {40170, 7, kImExLehrbefaehigung, 0},
    {40170, 8, kImExKlasse, 0},
    {40170, 9, kImExStudent, 0},
    {40171, 1, kImExUntZeile, CImExSatz::kOptListen},
    {40171, 2, kArtKurswahlen, 0},
    {40171, 3, kImExStunde, 0},
}};

std::string PostenText(int posten)
{
    if (posten < 0 || posten >= kPosten) return {};
    const SPosten& p = kExportPosten[static_cast<std::size_t>(posten)];
    return LinguaText(p.text, p.zeile);
}

std::string ImportDatei() { return PhoenixEinstellung("Importpath", "PXHO.TXT"); }
std::string ExportDatei() { return PhoenixEinstellung("Exportpath", "HOPX.TXT"); }

std::string ExportAuswahl()
{
    std::string auswahl = PhoenixEinstellung("ExportData", "111111111111");
    if (auswahl.size() < static_cast<std::size_t>(kPosten)) auswahl.resize(kPosten, '1');
    return auswahl;
}

}  // namespace phoenix

CImExPhoenix::CImExPhoenix(char modus, std::filesystem::path pfad)
    : CImExFile(modus, std::move(pfad)), m_WahlFrage(0, MB_ICONEXCLAMATION)
{
    SetAblehnungScheitert(true);
    SetTrennzeichen(';', '"');
    m_bZweiWochen = AktuellesSchuljahr().m_nWochenTypen == 2 && TheZeitraster().GetTage() == 5;
    const CHApp* app = CHApp::Get();
    m_bBlockNummer = app != nullptr && app->GetSettingInt(kPhoenixSektion, "ImportBlockNumber", 0, kPhoenixProfil) != 0;
}

CImExPhoenix::~CImExPhoenix() { RasterUebernehmen(); }

void CImExPhoenix::RasterVerwerfen() { m_pNeuesRaster.reset(); }

void CImExPhoenix::RasterUebernehmen()
{
    if (!m_pNeuesRaster) return;
    ZeitrasterUebernehmen(*m_pNeuesRaster);
    // Every slot takes the times of its period as the file set them (a
    // slot the old grid had would keep its old ones).
    CZeitraster& raster = TheZeitraster();
    for (int n = 1; n <= raster.GetStunden(); ++n) {
        const CZrStundenDef* def = raster.GetStundenDef(raster.GetStunde(n)->m_nPeriode);
        if (def != nullptr) raster.SetStundeZeiten(n, def->m_nVonStunde, def->m_nVonMinute, def->m_nBisStunde, def->m_nBisMinute);
    }
    raster.CheckTagesZeiten();
    TheDaten().ApplyZeitraster(1);
    m_pNeuesRaster.reset();
}

std::string CImExPhoenix::Spalte(int n) const
{
    std::string feld;
    GetFeld(n, feld);
    return feld;
}

// ---- Import ------------------------------------------------------------------------------------

void CImExPhoenix::InfoZeigen(const std::string& tag, const std::string& text)
{
    if (tag != m_strLetzterTag) {
        m_strLetzterTag = tag;
        if (m_Info) m_Info(text);
    }
    if (m_ZeilenNummer) m_ZeilenNummer(std::to_string(m_nZeilen));
}

int CImExPhoenix::ReadRecord(CImExSatz& satz)
{
    satz.ClearFelder();
    satz.SpaltenVergessen();
    satz.AddOptions(CImExSatz::kOptListen);
    CImExFile::ReadRecord(satz);
    if (ZeilePruefen(false) < 0) return -1;
    // The read past the last line is no line.
    if (IsEnde()) {
        satz.Reset();
        return 0;
    }
    ++m_nZeilen;
    const std::string tag = Spalte(1);
    std::string info = LinguaText(40172, 1);
    const auto* element = std::ranges::find_if(kPhoenixElemente, [&tag](const SPhoenixElement& e) { return e.tag == tag; });
    if (tag == "SD") {
        info = phoenix::PostenText(0);
        SchuldatenLesen(satz);
    } else if (tag == "TT") {
        satz.Reset();
        info = phoenix::PostenText(phoenix::kPostenZeitraster);
        TagLesen();
    } else if (element != kPhoenixElemente.end()) {
        // One line per element, named by its key; a teacher's
        // qualifications take a line each.
        if (element->art != kImExLehrbefaehigung && ElementSchluesselPruefen(element->art, 2, Spalte(2)) < 0) return -1;
        info = LinguaText(element->text, element->zeile);
        satz.SetSatzArt(element->art);
        satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
        const auto* felder = std::ranges::find_if(kPhoenixFelder, [&tag](const SPhoenixFelder& f) { return f.tag == tag; });
        int position = 3;
        for (const CImExFeld feld : felder->felder) {
            if (feld >= 0) satz.SetFeldAusSpalte(feld, Spalte(position), position);
            ++position;
        }
    } else if (tag == "LE") {
        if (ZahlPruefen(8, Spalte(8)) < 0) return -1;
        info = phoenix::PostenText(9);
        UnterrichtLesen(satz);
    } else if (tag == "LL") {
        info = phoenix::PostenText(10);
        KurswahlenLesen(satz);
    } else {
        satz.Reset();
    }
    InfoZeigen(tag, info);
    return 0;
}

void CImExPhoenix::SchuldatenLesen(CImExSatz& satz)
{
    satz.SetSatzArt(kImExSchule);
    satz.SetFeld(CSchulFeld::Beginn, Spalte(2));
    satz.SetFeld(CSchulFeld::Ende, Spalte(3));
    satz.SetFeld(CSchulFeld::SchulNummer, Spalte(4));
    satz.SetFeld(CSchulFeld::Wochentypen, Spalte(5));
    const int tage = PhoenixZahl(Spalte(6));
    const int perioden = PhoenixZahl(Spalte(7));
    if (tage < 1 || tage > kPhxMaxTage || perioden < 1 || perioden > kPhxMaxPerioden || m_pNeuesRaster) return;
    m_pNeuesRaster = std::make_unique<CZeitraster>(TheZeitraster());
    m_pNeuesRaster->SetDimensions(tage, perioden, 0);
}

void CImExPhoenix::TagLesen()
{
    if (!m_pNeuesRaster) return;
    CZeitraster& raster = *m_pNeuesRaster;
    const int tag = PhoenixZahl(Spalte(2));
    int n = PhoenixZahl(Spalte(3));
    if (tag < 1 || tag > kPhxMaxTage || n < 1 || n > kPhxMaxPerioden || tag > raster.GetTage()) return;
    const CZrTagDef* tagDef = raster.GetTagDef(tag);
    if (tagDef == nullptr) return;
    n = std::min(n, raster.m_nStundenProTag);
    const int a = std::min<int>(tagDef->m_nVmLetzte, n);
    int b = tagDef->m_nNmErste < a ? a + 1 : tagDef->m_nNmErste;
    b = std::min(b, n);
    const int c = std::min(std::max<int>(tagDef->m_nNmLetzte, b), n);
    raster.SetTagesbereich(tag, 1, a, b, c, tagDef->m_nEingErste, tagDef->m_nEingLetzte);
    for (int p = 1; p <= n && p < static_cast<int>(raster.m_aStundenDefs.size()); ++p) {
        int vonStunde = 0;
        int vonMinute = 0;
        int bisStunde = 0;
        int bisMinute = 0;
        ParseTimeText(Spalte(2 * p + 2), vonStunde, vonMinute, 0);
        ParseTimeText(Spalte(2 * p + 3), bisStunde, bisMinute, 0);
        raster.SetStundenDefZeiten(p, vonStunde, vonMinute, bisStunde, bisMinute);
    }
}

void CImExPhoenix::UnterrichtLesen(CImExSatz& satz)
{
    satz.AddOptions(kPhxSchuelerListe);
    satz.SetSatzArt(kImExUntZeile);
    const auto feld = [&](CUntFeld n, int spalte) { satz.SetFeldAusSpalte(n, Spalte(spalte), spalte); };
    feld(CUntFeld::Nummer, 2);
    const std::string code(Getrimmt(Spalte(3)));
    satz.SetZeile(2, code, CImExSatz::kFeldErsetzen);
    satz.SetFeldAusSpalte(CUntFeld::Alias, code, 3);
    feld(CUntFeld::Lehrer, 4);
    feld(CUntFeld::Fach, 5);
    std::string klassen = Spalte(6);
    std::ranges::replace(klassen, '/', ',');
    satz.SetFeldAusSpalte(CUntFeld::Klasse, klassen, 6);
    feld(CUntFeld::WunschRaum, 7);
    feld(CUntFeld::Wochenstunden, 8);
    feld(CUntFeld::Von, 9);
    feld(CUntFeld::Bis, 10);
    feld(CUntFeld::Maennlich, 11);
    feld(CUntFeld::Weiblich, 12);
    if (m_bBlockNummer) feld(CUntFeld::Teilung, 13);
}

void CImExPhoenix::KurswahlenLesen(CImExSatz& satz)
{
    satz.SetSatzArt(kImExStudent);
    auto* student = dynamic_cast<CStudent*>(satz.FindElement(Getrimmt(Spalte(2)), 0));
    for (int k = 3; student != nullptr; ++k) {
        const std::string code = Spalte(k);
        if (code.empty()) break;
        const CAlias* alias = FindAliasByName('U', code, {}, 0);
        if (alias == nullptr || alias->m_apUnt.empty() || alias->m_apUnt.front() == nullptr) continue;
        CUnt* kurs = alias->m_apUnt.front();
        CFa* fach = kurs->m_apFa.empty() ? nullptr : kurs->m_apFa.front();
        if (student->AddKursWahl(kurs, fach, 0) == nullptr) m_WahlFrage.AskFor(nullptr, {});
    }
    satz.Reset();
}

