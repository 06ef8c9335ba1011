// The sessions of SICE as the school's time grid, and the weekly periods
// of the imported lessons from the course curriculum.

#include <algorithm>
#include <utility>

#include "base/linguaformat.h"
#include "base/textrand.h"
#include "interfaces/other/imexsice.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/zeitraster.h"
#include "model/zeitrasteruebernahme.h"

namespace {

constexpr char kSiceVormittag = '1';
constexpr char kSiceNachmittag = '2';
constexpr int kSiceMittag = 12;

// The weekday of a letter: L 1 (Monday) .. V 5; 0 for any other.
int SiceTagIndex(std::string_view buchstabe)
{
    static constexpr std::string_view kBuchstaben = "LMXJV";
    if (buchstabe.size() != 1) return 0;
    const std::size_t i = kBuchstaben.find(buchstabe.front());
    return i == std::string_view::npos ? 0 : static_cast<int>(i) + 1;
}

}  // namespace

bool CImExSICE::SitzungLesen()
{
    const std::string typ = Spalten(2, 2);
    if (typ.size() != 1 || (typ[0] != kSiceVormittag && typ[0] != kSiceNachmittag)) return true;
    const bool vormittag = typ[0] == kSiceVormittag;
    // Saturday, the format's sixth day, has no day in the week the grid is
    // built of: its sessions are passed over.
    if (Spalten(9, 9) == "S") return true;
    const int tag = SiceTagIndex(Spalten(9, 9));
    // A session needs its weekday and clock times (hours 0-23, minutes
    // 0-59); a line without them is refused, not bent into the grid.
    if (tag == 0) {
        AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 10, Spalten(9, 9).c_str()));
        return false;
    }
    for (const auto& [stunde, minute] : {std::pair{10, 12}, std::pair{14, 16}}) {
        const int h = SpaltenZahl(stunde, stunde + 1);
        const int m = SpaltenZahl(minute, minute + 1);
        if (h < 0 || h > 23 || m < 0 || m > 59 || Getrimmt(Spalten(stunde, minute + 1)).empty()) {
            AblehnungMelden(FormatLinguaText(CImExSatzKern::kTextAblehnung, 9, Spalten(stunde, minute + 1).c_str()));
            return false;
        }
    }
    m_nMaxTag = std::max(m_nMaxTag, tag);

    const std::string label = Spalten(5, 8);
    const int periode = SICEZahl(label);
    const auto t = static_cast<std::size_t>(tag);
    m_nMaxPeriode = std::max(m_nMaxPeriode, periode);
    m_aTagMax[t] = std::max(m_aTagMax[t], periode);
    if (vormittag) m_aTagVormittag[t] = std::max(m_aTagVormittag[t], periode);

    int vonStunde = SpaltenZahl(10, 11);
    const int vonMinute = SpaltenZahl(12, 13);
    int bisStunde = SpaltenZahl(14, 15);
    const int bisMinute = SpaltenZahl(16, 17);
    // Afternoon hours may stand on a twelve-hour clock.
    if (!vormittag) {
        if (m_aSitzungen.size() > 1 && vonStunde < m_aSitzungen.back().m_nBisStunde) {
            vonStunde += kSiceMittag;
            bisStunde += kSiceMittag;
        }
    } else if (bisStunde < vonStunde) {
        bisStunde += kSiceMittag;
    }
    CZrStundenDef def;
    def.m_nIndex = static_cast<std::uint8_t>(std::clamp(periode, 0, 255));
    def.m_strLabel = label;
    def.NormalizeZeit(vonStunde, vonMinute, bisStunde, bisMinute);
    m_aSitzungen.push_back(std::move(def));
    return true;
}

bool CImExSICE::BuildZeitraster()
{
    if (m_aSitzungen.empty() || m_nMaxPeriode < 1 || m_nMaxPeriode > CZeitrasterDaten::kMaxPerioden || m_nMaxTag < 1) {
        return false;
    }
    CZeitraster raster;
    raster.Copy(TheZeitraster());
    if (static_cast<int>(raster.m_aTage.size()) <= m_nMaxTag) raster.CreateTage();
    int nachmittag = 0;
    for (int tag = 1; tag <= m_nMaxTag; ++tag) {
        const auto t = static_cast<std::size_t>(tag);
        nachmittag = std::max(nachmittag, m_aTagMax[t] - std::min(m_aTagVormittag[t], m_aTagMax[t]));
    }
    raster.SetDimensions(m_nMaxTag, m_nMaxPeriode, nachmittag);
    for (int tag = 1; tag <= m_nMaxTag; ++tag) {
        const auto t = static_cast<std::size_t>(tag);
        const int letzte = m_aTagMax[t];
        const int a = std::min(m_aTagVormittag[t], letzte);
        raster.SetTagesbereich(tag, 1, a, std::min(a + 1, letzte), letzte, 0, 0);
    }
    // A later session of the same period wins.
    for (const CZrStundenDef& sitzung : m_aSitzungen) {
        const int periode = sitzung.m_nIndex;
        if (periode < 1 || periode >= static_cast<int>(raster.m_aStundenDefs.size())) continue;
        CZrStundenDef& def = raster.m_aStundenDefs[static_cast<std::size_t>(periode)];
        def.NormalizeZeit(sitzung.m_nVonStunde, sitzung.m_nVonMinute, sitzung.m_nBisStunde, sitzung.m_nBisMinute);
        def.m_strLabel = sitzung.m_strLabel;
        // The slots of the period follow, so no slot keeps a time of the
        // old grid.
        for (int n = 1; n <= raster.GetStunden(); ++n) {
            if (raster.GetStunde(n)->m_nPeriode != periode) continue;
            raster.SetStundeZeiten(n, def.m_nVonStunde, def.m_nVonMinute, def.m_nBisStunde, def.m_nBisMinute);
        }
    }
    ZeitrasterUebernehmen(raster);
    return true;
}

void CImExSICE::SetzeWochenstunden()
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->m_nNummer == 0 || unt->IsGeloescht() || unt->m_apKla.empty() || unt->m_apFa.empty()) continue;
        const CFa* fach = unt->m_apFa.front();
        const CKla* kla = unt->m_apKla.front();
        if (kla == nullptr || fach == nullptr) continue;
        const auto eintrag = std::ranges::find_if(
            m_aKursFaecher, [&](const SKursFach& e) { return e.fach == fach && e.kurs == kla->m_strText; });
        if (eintrag == m_aKursFaecher.end()) continue;
        const auto stunden = static_cast<std::uint8_t>(eintrag->stunden);
        if (unt->m_nStunden == stunden) continue;
        unt->m_nStunden = stunden;
        unt->EnsureStdAnzahl();
        unt->RecountOffen();
    }
}
