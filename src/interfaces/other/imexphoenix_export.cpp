// The export of CImExPhoenix: the line of each record kind, the time grid
// and the course choices.
#include <cstdint>

#include "base/datumformat.h"
#include "base/zeitbereich.h"
#include "interfaces/imexsatz.h"
#include "interfaces/other/imexphoenix.h"
#include "interfaces/other/imexstundenzeilen.h"
#include "model/alias.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/stundenzeit.h"
#include "model/unt.h"
#include "model/wal.h"
#include "model/zeitraster.h"

namespace {

constexpr int kPhxZwoelftel = 12;
// A lesson without a validity range runs in every week type.
constexpr std::uint16_t kPhxAlleWochen = 0xDFFF;
constexpr std::uint16_t kPhxErsteWoche = 0x8000;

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
    if (fach == nullptr || satz.GetFeld(CUntFeld::Fach).empty()) return true;
    return !fach->m_aMerkmale.empty() && fach->m_aMerkmale.front() == '-';
}

}  // namespace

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
    if (std::string alias = satz.GetFeld(CUntFeld::Alias); !alias.empty()) return alias;
    return ZeichenAnfang(satz.GetFeld(CUntFeld::Klasse), 2) + ZeichenAnfang(satz.GetFeld(CUntFeld::Fach), 4);
}

int CImExPhoenix::WriteRecord(CImExSatz& satz)
{
    const auto f = [&satz](CImExFeld n) { return satz.GetFeld(n); };
    if (satz.GetSatzArt(1) == phoenix::kArtKurswahlen) return KurswahlenSchreiben(satz);
    switch (satz.GetSatzArt(0)) {
    case kImExSchule: {
        const CZeitraster& raster = TheZeitraster();
        return ZeileSchreiben("SD", {f(CSchulFeld::Beginn), f(CSchulFeld::Ende), f(CSchulFeld::SchulNummer),
                                     f(CSchulFeld::Wochentypen), std::to_string(raster.GetTage()),
                                     std::to_string(raster.m_nStundenProTag)});
    }
    case kImExZeitraster:
        return ZeileSchreiben("TT", {f(CZeitrasterFeld::Tag), f(CZeitrasterFeld::TagWert1), f(CZeitrasterFeld::Beginn),
                                     f(CZeitrasterFeld::Ende)});
    case 7: return ZeileSchreiben("DE", {f(CElFeld::Name), f(CElFeld::Langname)});
    case kImExRaum: return ZeileSchreiben("RM", {f(CElFeld::Name), f(CElFeld::Langname), f(CRaumFeld::Kapazitaet)});
    case kImExFach:
        if (f(CElFeld::Merkmal1).starts_with('-')) return 0;
        return ZeileSchreiben("SU", {f(CElFeld::Name), f(CElFeld::Langname), f(CFaFeld::Alias)});
    case kImExLehrer:
        return ZeileSchreiben("TE", {f(CElFeld::Name), f(CElFeld::Langname), f(CLeFeld::Titel), f(CLeFeld::Vorname),
                                     f(CLeFeld::PersonalNr), f(CLeFeld::Geburtsdatum),
                                     PhoenixGeschlecht(f(CLeFeld::Geschlecht)), f(CElFeld::Text),
                                     f(CElFeld::Beschreibung)});
    case kImExLehrbefaehigung: return ZeileSchreiben("TS", {f(CLbefFeld::Lehrer), f(CLbefFeld::Fach)});
    case kImExKlasse: return ZeileSchreiben("CL", {f(CElFeld::Name), f(CElFeld::Langname), f(CKlaFeld::Maennlich)});
    case kImExStudent:
        return ZeileSchreiben("ST", {f(CElFeld::Name), f(CElFeld::Langname), f(CStudentFeld::Vorname),
                                     PhoenixGeschlecht(f(CStudentFeld::Geschlecht)), f(CStudentFeld::IdNummer)});
    case kImExUntZeile: {
        if (PhoenixAusgelassen(satz)) return 0;
        std::int32_t zwoelftel = 0;
        satz.GetFeldInt(CUntFeld::Wochenstunden, zwoelftel);
        return ZeileSchreiben("LE", {f(CUntFeld::Nummer), UntCode(satz), f(CUntFeld::Lehrer), f(CUntFeld::Fach),
                                     f(CUntFeld::Klasse), f(CUntFeld::WunschRaum),
                                     std::to_string(zwoelftel / kPhxZwoelftel), f(CUntFeld::Von), f(CUntFeld::Bis),
                                     f(CUntFeld::Maennlich), f(CUntFeld::Weiblich), f(CUntFeld::Teilung)});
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
    satz.GetFeldInt(CUntStundeFeld::Tag, tag);
    satz.GetFeldInt(CUntStundeFeld::Position, beginn);
    const std::string periode = std::to_string(beginn / kPhxZwoelftel + 1);
    const std::string code = UntCode(satz);
    const auto zeile = [&](int tagNummer) {
        return ZeileSchreiben("TI", {code, std::to_string(tagNummer), periode, satz.GetFeld(CUntFeld::Lehrer),
                                     satz.GetFeld(CUntStundeFeld::Raum), satz.GetFeld(CUntFeld::Nummer)});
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
    AppendFeld(m_strZeile, satz.GetFeld(CElFeld::Name), 0, 1);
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
