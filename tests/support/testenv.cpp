#include "support/testenv.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/taginfo.h"
#include "base/zeitrasterbasis.h"
#include "model/zeitraster.h"

namespace testenv {

CRecordingSink& Meldungen()
{
    static CRecordingSink sink;
    return sink;
}

namespace {
std::filesystem::path& RunDir()
{
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

void SetRunDir(const std::filesystem::path& dir) { RunDir() = dir; }

std::filesystem::path FreshDir(const std::string& name)
{
    const std::filesystem::path dir = RunDir() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

namespace {

// Numbers the days of the calendar as the school year does when it builds
// its table: school week, calendar week, week type, holidays, and the word
// and bit of each school day.
void BaueKalender(CSchuljahrBasis& sj, const std::vector<Ferien>& ferien)
{
    std::vector<std::pair<int, int>> ferienTage;
    for (const Ferien& f : ferien) {
        ferienTage.emplace_back(DatumFromText(std::to_string(f.vonYmd), 4).GetTag(),
                                DatumFromText(std::to_string(f.bisYmd), 4).GetTag());
    }
    const int schultageProWoche = AktivesZeitraster().GetTage() > 0 ? AktivesZeitraster().GetTage() : 5;
    const int typen = std::max<int>(sj.m_nWochenTypen, 1);
    const int beginn = sj.m_Beginn.GetTag();
    const int tage = sj.m_Ende.GetTag() - beginn + 2;
    sj.m_aKalender.assign(static_cast<std::size_t>(tage), CSjTag{});

    int wochentag = sj.m_Beginn.GetWochentag();
    int schulwoche = 1;
    int typ = 1;
    std::uint32_t bit = 0x80000000U;
    int wort = 0;
    sj.m_nSchultagWorte = 1;
    for (int i = 0; i + 1 < tage; ++i) {
        const int n = beginn + i;
        CSjTag& tag = sj.m_aKalender[static_cast<std::size_t>(i)];
        const CTagInfo info(n);
        tag.m_nJahr = info.m_nJahr;
        if (wochentag > 7) {
            ++schulwoche;
            typ = typ + 1 > typen ? 1 : typ + 1;
            wochentag = 1;
        }
        tag.m_nSchulwoche = static_cast<std::uint8_t>(schulwoche);
        tag.m_nKW = static_cast<std::uint8_t>(info.m_nKW);
        for (std::size_t f = 0; f < ferien.size(); ++f) {
            if (ferienTage[f].first <= n && n <= ferienTage[f].second) {
                tag.m_nFlags |= 0x02;
                if (ferien[f].f) tag.m_nFlags |= 0x08;
            }
        }
        tag.m_nWochenTyp = static_cast<std::uint8_t>(typ);
        tag.m_nWochenTypBit = static_cast<std::uint16_t>(0x8000U >> (typ - 1));
        if (wochentag > schultageProWoche) tag.m_nFlags |= 0x01;
        if ((tag.m_nFlags & 0x03) != 0) {
            tag.m_nFlags |= 0x04;
        } else {
            tag.m_nSchultagBit = bit;
            tag.m_nWortIndex = static_cast<std::uint8_t>(wort);
            if (bit == 1) {
                ++wort;
                bit = 0x80000000U;
                ++sj.m_nSchultagWorte;
            } else {
                bit >>= 1;
            }
        }
        ++wochentag;
    }
    sj.m_nStatus = CSchuljahrBasis::kKalenderGebaut;
}

}  // namespace

void SetSchuljahr(int beginnYmd, int endeYmd, int wochenTypen, const std::vector<Ferien>& ferien)
{
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    sj = CSchuljahrBasis();
    if (beginnYmd == 0) {
        sj.m_szBeginn.fill(' ');
        sj.m_szEnde.fill(' ');
        return;
    }
    const std::string beginn = std::to_string(beginnYmd);
    const std::string ende = std::to_string(endeYmd);
    std::copy(beginn.begin(), beginn.end(), sj.m_szBeginn.begin());
    std::copy(ende.begin(), ende.end(), sj.m_szEnde.begin());
    sj.m_Beginn.FromString(beginn, 4);
    sj.m_Ende.FromString(ende, 4);
    sj.m_nWochenTypen = static_cast<std::uint16_t>(wochenTypen);

    CDatum erste = sj.m_Beginn;
    erste.ToWochenAnfang();
    sj.m_ErsteWoche = CDatum::FromTag(erste.GetTag());
    CDatum letzte = sj.m_Ende;
    letzte.ToWochenAnfang();
    sj.m_LetzteWoche = CDatum::FromTag(letzte.GetTag());
    sj.m_nSchulwochen = static_cast<std::uint16_t>((letzte.GetTag() - erste.GetTag()) / 7 + 1);

    BaueKalender(sj, ferien);
}

void SetZeitraster(int tage, int stundenProTag, int nachmittag)
{
    CZeitraster& raster = TheZeitraster();
    raster.SetGrunddaten(tage, stundenProTag, nachmittag, 0, 1, 0, 0);
    if (tage <= 0) {
        raster.ClearTables();
        return;
    }
    raster.CreateTage();
    const int vormittag = stundenProTag - nachmittag;
    for (int tag = 1; tag <= tage; ++tag) {
        raster.SetTagesbereich(tag, vormittag > 0 ? 1 : 0, vormittag, nachmittag > 0 ? vormittag + 1 : 0,
                               nachmittag > 0 ? stundenProTag : 0, 0, 0);
        raster.BuildTag(tag);
    }
    raster.Rebuild();
    raster.ComputeStundenFlags();
}

}  // namespace testenv
