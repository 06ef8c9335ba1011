#include "support/testenv.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "base/zeitrasterbasis.h"
#include "model/schuljahr.h"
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

void SetSchuljahr(int beginnYmd, int endeYmd, int wochenTypen, const std::vector<Ferien>& ferien)
{
    CSchuljahr& sj = TheSchuljahr();
    sj = CSchuljahr();
    if (beginnYmd == 0) {
        sj.m_szBeginn.fill(' ');
        sj.m_szEnde.fill(' ');
        sj.m_Bereich = CZeitbereich();
        return;
    }
    sj.SetBeginnText(std::to_string(beginnYmd));
    sj.SetEndeText(std::to_string(endeYmd));
    sj.m_nWochenTypen = static_cast<std::uint16_t>(wochenTypen);

    // The week values without the school year's check of its start, so
    // that a test may begin the school year on any weekday.
    CDatum erste = sj.m_Beginn;
    erste.ToWochenAnfang();
    sj.m_ErsteWoche = CDatum::FromTag(erste.GetTag());
    CDatum letzte = sj.m_Ende;
    letzte.ToWochenAnfang();
    sj.m_LetzteWoche = CDatum::FromTag(letzte.GetTag());
    sj.m_nSchulwochen = static_cast<std::uint16_t>((letzte.GetTag() - erste.GetTag()) / 7 + 1);

    std::vector<CKalenderFerien> kalenderFerien;
    for (const Ferien& f : ferien) {
        kalenderFerien.push_back({DatumFromText(std::to_string(f.vonYmd), 4).GetTag(),
                                  DatumFromText(std::to_string(f.bisYmd), 4).GetTag(), f.f, 0});
    }
    const int schultageProWoche = AktivesZeitraster().GetTage() > 0 ? AktivesZeitraster().GetTage() : 5;
    sj.BuildKalender(kalenderFerien, schultageProWoche);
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
