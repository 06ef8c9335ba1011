#include "settings/zrpausen.h"

#include <algorithm>

#include "base/fixfeld.h"
#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/winstil.h"
#include "model/zeitraster.h"

namespace {

constexpr int kMeldungMittag = 40200;

bool IstPausenMarke(char zeichen) { return zeichen == CZeitraster::kStern || zeichen == CZeitraster::kPlus; }

const std::string& LeereMarken()
{
    static const std::string leer;
    return leer;
}

}  // namespace

void CZrPausen::Laden(const CZeitraster& raster)
{
    m_strMittag = MittagText(raster, raster.m_nMittagVon, raster.m_nMittagBis);
    m_nKlassen = raster.m_nMittagKlassen;
    m_aMarken = {};
    for (int tag = 1; tag <= std::min(raster.m_nTage, kTage); ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr) continue;
        for (const CZrPause& marke : def->m_aPausen) {
            if (marke.cZeichen == 0) break;
            const int pause = marke.nPeriode - 1;
            if (IstPausenMarke(marke.cZeichen) && pause >= 1 && pause <= kPausen)
                m_aMarken[static_cast<std::size_t>(tag)][static_cast<std::size_t>(pause)] += marke.cZeichen;
        }
    }
}

bool CZrPausen::HatMittag(const CZeitraster& raster)
{
    for (int tag = 1; tag <= raster.m_nTage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def != nullptr && def->m_nVmAnzahl > 0 && def->m_nNmAnzahl > 0) return true;
    }
    return false;
}

std::string CZrPausen::MittagText(const CZeitraster& raster, int von, int bis)
{
    if (von == 0 && bis == 0) return {};
    const int versatz = raster.m_nErsteNummer - 1;
    return std::to_string(von + versatz) + "," + std::to_string(bis + versatz);
}

void CZrPausen::ParseMittagspause(std::string_view text, int ersteNummer, int& von, int& bis)
{
    von = 0;
    bis = 0;
    if (text.empty()) return;
    const auto komma = text.find(',');
    const int versatz = ersteNummer - 1;
    von = TextToInt(text.substr(0, komma)) - versatz;
    bis = komma == std::string_view::npos ? -versatz : TextToInt(text.substr(komma + 1)) - versatz;
    if (von > bis) std::swap(von, bis);
}

bool CZrPausen::CheckMittagspause(const CZeitraster& raster, int von, int bis, int& lo, int& hi)
{
    lo = raster.m_nErsteNummer;
    hi = raster.m_nStundenProTag;
    for (int tag = 1; tag <= raster.m_nTage; ++tag) {
        const CZrTagDef* def = raster.GetTagDef(tag);
        if (def == nullptr || def->m_nVmAnzahl == 0 || def->m_nNmAnzahl == 0) continue;
        lo = std::max<int>(lo, def->m_nVmLetzte);
        hi = std::min<int>(hi, def->m_nNmErste);
    }
    return !(hi < bis || von < lo);
}

std::string CZrPausen::ZellText(std::string_view text, bool light)
{
    std::string ergebnis;
    for (const char zeichen : text) {
        if (zeichen == CZeitraster::kStern || (!light && zeichen == CZeitraster::kPlus)) ergebnis += zeichen;
    }
    return ergebnis;
}

const std::string& CZrPausen::Marken(int tag, int pause) const
{
    if (tag < 1 || tag > kTage || pause < 1 || pause > kPausen) return LeereMarken();
    return m_aMarken[static_cast<std::size_t>(tag)][static_cast<std::size_t>(pause)];
}

void CZrPausen::SetMarken(int tag, int pause, std::string_view text, bool light)
{
    if (tag < 1 || tag > kTage || pause < 1 || pause > kPausen) return;
    std::string& zelle = m_aMarken[static_cast<std::size_t>(tag)][static_cast<std::size_t>(pause)];
    std::string neu = ZellText(text, light);
    if (neu == zelle) return;
    zelle = std::move(neu);
    m_bModified = true;
}

bool CZrPausen::Anwenden(CZeitraster& raster)
{
    if (HatMittag(raster) && m_bEditierbar) {
        int von = 0;
        int bis = 0;
        ParseMittagspause(m_strMittag, raster.m_nErsteNummer, von, bis);
        int lo = 0;
        int hi = 0;
        if ((von != 0 || bis != 0) && !CheckMittagspause(raster, von, bis, lo, hi)) {
            const std::string zeile2 = FormatLinguaText(kMeldungMittag, 2, std::min(lo, hi), std::max(lo, hi));
            ShowMeldung(-(kMeldungMittag * 100 + 1), zeile2, 0, {}, 0, MB_ICONWARNING);
            return false;
        }
    }
    ApplyPausen(raster);
    return true;
}

bool CZrPausen::ApplyPausen(CZeitraster& raster)
{
    if (HatMittag(raster) && m_bEditierbar) {
        int von = 0;
        int bis = 0;
        ParseMittagspause(m_strMittag, raster.m_nErsteNummer, von, bis);
        if (von != raster.m_nMittagVon || bis != raster.m_nMittagBis) {
            raster.m_nMittagVon = von;
            raster.m_nMittagBis = bis;
            m_bModified = true;
        }
        if (m_nKlassen != raster.m_nMittagKlassen) {
            raster.m_nMittagKlassen = m_nKlassen;
            m_bModified = true;
        }
    }
    for (int tag = 1; tag <= std::min(raster.m_nTage, kTage) && static_cast<std::size_t>(tag) < raster.m_aTage.size();
         ++tag) {
        CZrTagDef& def = raster.m_aTage[static_cast<std::size_t>(tag)];
        // Marks of other letters the page does not show stay first.
        std::array<CZrPause, CZrTagDef::kPausen> neu{};
        std::size_t n = 0;
        for (const CZrPause& marke : def.m_aPausen) {
            if (marke.cZeichen == 0) break;
            if (!IstPausenMarke(marke.cZeichen)) neu[n++] = marke;
        }
        bool voll = false;
        for (int pause = 1; pause < raster.m_nStundenProTag && pause <= kPausen; ++pause) {
            for (const char zeichen : Marken(tag, pause)) {
                if (n == neu.size()) {
                    voll = true;
                    break;
                }
                neu[n++] = CZrPause{zeichen, static_cast<std::uint8_t>(pause + 1)};
            }
        }
        if (voll) ShowMeldung(kMeldungZuVieleMarken, def.m_strName, 0, {}, 0, MB_ICONWARNING);
        if (neu != def.m_aPausen) {
            def.m_aPausen = neu;
            m_bModified = true;
        }
    }
    return m_bModified;
}
