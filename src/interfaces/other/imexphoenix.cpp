#include "interfaces/other/imexphoenix.h"

#include <algorithm>
#include <cstdint>

#include "base/datumformat.h"
#include "base/happ.h"
#include "base/minutentext.h"
#include "base/schuljahrbasis.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexstundenzeilen.h"
#include "model/alias.h"
#include "model/aliassuche.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/daten.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/stundenzeit.h"
#include "model/unt.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "model/zeitrasteruebernahme.h"

namespace {

constexpr int kPhoenixProfil = 1;
constexpr std::string_view kPhoenixSektion = "Phoenix";
constexpr int kPhxZwoelftel = 12;
constexpr int kPhxMaxTage = 7;
constexpr int kPhxMaxPerioden = 50;
constexpr int kPhxSchuelerListe = 0x2;
// A lesson without a validity range runs in every week type.
constexpr std::uint16_t kPhxAlleWochen = 0xDFFF;
constexpr std::uint16_t kPhxErsteWoche = 0x8000;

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
    std::array<int, 9> felder;  // -1: none
};
constexpr std::array kPhoenixFelder{
    SPhoenixFelder{"DE", {5, -1, -1, -1, -1, -1, -1, -1, -1}},
    SPhoenixFelder{"RM", {5, 20, 7, -1, -1, -1, -1, -1, -1}},
    SPhoenixFelder{"SU", {5, 3, 20, -1, -1, -1, -1, -1, -1}},
    SPhoenixFelder{"TE", {5, 21, 20, 25, 28, 26, 7, 8, 6}},
    SPhoenixFelder{"TS", {20, -1, -1, -1, -1, -1, -1, -1, -1}},
    SPhoenixFelder{"CL", {5, 22, 23, -1, -1, -1, -1, -1, -1}},
    SPhoenixFelder{"ST", {5, 20, 23, 21, 22, -1, -1, -1, -1}},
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

std::string PhoenixGeschlecht(const std::string& wert) { return wert.starts_with('1') ? "F" : "M"; }

// The coupling line the lesson record stands on, or null.
const CKoppZeile* PhoenixKoppZeile(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    const int zeile = satz.GetSub1();
    if (unt == nullptr || zeile < 0 || zeile >= static_cast<int>(unt->m_aKoppZeilen.size())) return nullptr;
    return &unt->m_aKoppZeilen[static_cast<std::size_t>(zeile)];
}

// LE and TI pass over a line without subject, a subject marked '-' and a
// lesson whose first attribute letter is '-'.
bool PhoenixAusgelassen(const CImExSatz& satz)
{
    const CUnt* unt = satz.GetUnterricht();
    if (unt == nullptr) return true;
    if (!unt->m_strCodes.empty() && unt->m_strCodes.front() == '-') return true;
    const CKoppZeile* zeile = PhoenixKoppZeile(satz);
    const CElement* fach = zeile != nullptr ? zeile->GetElement(*unt, 'F') : nullptr;
    if (fach == nullptr || satz.GetFeld(10).empty()) return true;
    return !fach->m_aMerkmale.empty() && fach->m_aMerkmale.front() == '-';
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
    SetTrennzeichen(';', '"');
    m_bZweiWochen = AktuellesSchuljahr().m_nWochenTypen == 2 && TheZeitraster().GetTage() == 5;
    const CHApp* app = CHApp::Get();
    m_bBlockNummer = app != nullptr && app->GetSettingInt(kPhoenixSektion, "ImportBlockNumber", 0, kPhoenixProfil) != 0;
}

CImExPhoenix::~CImExPhoenix() { RasterUebernehmen(); }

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
    satz.AddOptions(CImExSatz::kOptListen);
    CImExFile::ReadRecord(satz);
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
        info = LinguaText(element->text, element->zeile);
        satz.SetSatzArt(element->art);
        satz.SetZeile(0, Spalte(2), CImExSatz::kFeldErsetzen);
        const auto* felder = std::ranges::find_if(kPhoenixFelder, [&tag](const SPhoenixFelder& f) { return f.tag == tag; });
        int position = 3;
        for (const int feld : felder->felder) {
            if (feld >= 0) satz.SetFeld(feld, Spalte(position));
            ++position;
        }
    } else if (tag == "LE") {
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
    satz.SetFeld(8, Spalte(2));
    satz.SetFeld(9, Spalte(3));
    satz.SetFeld(5, Spalte(4));
    satz.SetFeld(11, Spalte(5));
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
    satz.SetFeld(0, Spalte(2));
    const std::string code(Getrimmt(Spalte(3)));
    satz.SetZeile(2, code, CImExSatz::kFeldErsetzen);
    satz.SetFeld(3, code);
    satz.SetFeld(9, Spalte(4));
    satz.SetFeld(10, Spalte(5));
    std::string klassen = Spalte(6);
    std::ranges::replace(klassen, '/', ',');
    satz.SetFeld(8, klassen);
    satz.SetFeld(21, Spalte(7));
    satz.SetFeld(5, Spalte(8));
    satz.SetFeld(13, Spalte(9));
    satz.SetFeld(14, Spalte(10));
    satz.SetFeld(26, Spalte(11));
    satz.SetFeld(27, Spalte(12));
    if (m_bBlockNummer) satz.SetFeld(28, Spalte(13));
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

// ---- Export ------------------------------------------------------------------------------------

int CImExPhoenix::ZeileSchreiben(std::string_view tag, std::initializer_list<std::string> felder)
{
    m_strZeile.clear();
    AppendFeld(m_strZeile, tag, 0, 0);
    std::size_t i = 0;
    for (const std::string& feld : felder) AppendFeld(m_strZeile, feld, 0, ++i == felder.size() ? 1 : 0);
    return WriteLine(m_strZeile);
}

std::string CImExPhoenix::UntCode(const CImExSatz& satz)
{
    if (const CKoppZeile* zeile = PhoenixKoppZeile(satz); zeile != nullptr && !zeile->m_strText2.empty()) {
        return zeile->m_strText2;
    }
    if (std::string alias = satz.GetFeld(3); !alias.empty()) return alias;
    return ZeichenAnfang(satz.GetFeld(8), 2) + ZeichenAnfang(satz.GetFeld(10), 4);
}

int CImExPhoenix::WriteRecord(CImExSatz& satz)
{
    const auto f = [&satz](int n) { return satz.GetFeld(n); };
    if (satz.GetSatzArt(1) == phoenix::kArtKurswahlen) return KurswahlenSchreiben(satz);
    switch (satz.GetSatzArt(0)) {
    case kImExSchule: {
        const CZeitraster& raster = TheZeitraster();
        return ZeileSchreiben("SD", {f(8), f(9), f(5), f(11), std::to_string(raster.GetTage()),
                                     std::to_string(raster.m_nStundenProTag)});
    }
    case kImExZeitraster: return ZeileSchreiben("TT", {f(0), f(4), f(2), f(3)});
    case 7: return ZeileSchreiben("DE", {f(0), f(5)});
    case kImExRaum: return ZeileSchreiben("RM", {f(0), f(5), f(20)});
    case kImExFach:
        if (f(11).starts_with('-')) return 0;
        return ZeileSchreiben("SU", {f(0), f(5), f(3)});
    case kImExLehrer:
        return ZeileSchreiben("TE", {f(0), f(5), f(21), f(20), f(25), f(28), PhoenixGeschlecht(f(26)), f(7), f(8)});
    case kImExLehrbefaehigung: return ZeileSchreiben("TS", {f(0), f(20)});
    case kImExKlasse: return ZeileSchreiben("CL", {f(0), f(5), f(22)});
    case kImExStudent: return ZeileSchreiben("ST", {f(0), f(5), f(20), PhoenixGeschlecht(f(23)), f(21)});
    case kImExUntZeile: {
        if (PhoenixAusgelassen(satz)) return 0;
        std::int32_t zwoelftel = 0;
        satz.GetFeldInt(5, zwoelftel);
        return ZeileSchreiben("LE", {f(0), UntCode(satz), f(9), f(10), f(8), f(21), std::to_string(zwoelftel / kPhxZwoelftel),
                                     f(13), f(14), f(26), f(27), f(28)});
    }
    case kImExStunde: return StundenSchreiben(satz);
    default: return 0;
    }
}

int CImExPhoenix::StundenSchreiben(const CImExSatz& satz)
{
    if (PhoenixAusgelassen(satz)) return 0;
    std::int32_t tag = 0;
    std::int32_t beginn = 0;
    satz.GetFeldInt(22, tag);
    satz.GetFeldInt(23, beginn);
    const std::string periode = std::to_string(beginn / kPhxZwoelftel + 1);
    const std::string code = UntCode(satz);
    const auto zeile = [&](int tagNummer) {
        return ZeileSchreiben("TI", {code, std::to_string(tagNummer), periode, satz.GetFeld(9), satz.GetFeld(21),
                                     satz.GetFeld(0)});
    };
    if (!m_bZweiWochen) return zeile(tag);
    const CUnt* unt = satz.GetUnterricht();
    const std::uint16_t maske = unt != nullptr && unt->m_pZeitbereich != nullptr ? unt->m_pZeitbereich->m_nWochentypen
                                                                                 : kPhxAlleWochen;
    for (int woche = 0; woche < 2; ++woche) {
        if ((maske & (kPhxErsteWoche >> woche)) == 0) continue;
        if (const int ergebnis = zeile(tag + 5 * woche); ergebnis != 0) return ergebnis;
    }
    return 0;
}

int CImExPhoenix::KurswahlenSchreiben(const CImExSatz& satz)
{
    const auto* student = static_cast<const CStudent*>(static_cast<CElement*>(satz.m_pAktuell));
    if (student == nullptr || student->m_apWahlen.empty()) return 0;
    m_strZeile.clear();
    AppendFeld(m_strZeile, "LL", 0, 0);
    AppendFeld(m_strZeile, satz.GetFeld(0), 0, 1);
    for (const auto& wal : student->m_apWahlen) {
        if (wal == nullptr) continue;
        CUnt* kurs = wal->m_pKurs;
        const CFa* fach = wal->m_pFa;
        std::string code;
        if (const int index = student->FindKoppZeile(kurs, fach); index >= 0) {
            code = kurs->m_aKoppZeilen[static_cast<std::size_t>(index)].m_strText2;
        }
        if (code.empty() && kurs != nullptr) {
            if (const CAlias* alias = FindAliasUnt(kurs, {}, 0); alias != nullptr) code = alias->m_strName;
        }
        if (code.empty()) {
            if (student->m_pKlasse != nullptr) code = ZeichenAnfang(student->m_pKlasse->m_strName, 2);
            if (fach != nullptr) code += ZeichenAnfang(fach->m_strName, 4);
        }
        m_strZeile += ';';
        AppendFeld(m_strZeile, code, 0, 1);
    }
    return WriteLine(m_strZeile);
}

int CImExPhoenix::WriteZeitraster()
{
    const CZeitraster& raster = TheZeitraster();
    const int tage = raster.GetTage();
    for (int durchgang = 0; durchgang < (m_bZweiWochen ? 2 : 1); ++durchgang) {
        for (int tag = 1; tag <= tage; ++tag) {
            const CZrTagDef* tagDef = raster.GetTagDef(tag);
            const int n = tagDef != nullptr ? tagDef->m_nStunden : 0;
            m_strZeile.clear();
            AppendFeld(m_strZeile, "TT", 0, 0);
            AppendFeld(m_strZeile, std::to_string(tag + durchgang * tage), 0, 0);
            AppendFeld(m_strZeile, std::to_string(n), 0, n == 0 ? 1 : 0);
            for (int p = 1; p <= n; ++p) {
                const StundenZeit zeit = GetStundenZeit(tag, p);
                AppendFeld(m_strZeile, HhmmText(zeit.vonStunde, zeit.vonMinute), 0, 0);
                AppendFeld(m_strZeile, HhmmText(zeit.bisStunde, zeit.bisMinute), 0, p == n ? 1 : 0);
            }
            if (const int ergebnis = WriteLine(m_strZeile); ergebnis != 0) return ergebnis;
            StepProgress();
        }
    }
    return 0;
}
