#include "support/testenv.h"

#include <cstdlib>
#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"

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

void SetSchuljahr(int beginnYmd, int endeYmd)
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

    CDatum erste = sj.m_Beginn;
    erste.ToWochenAnfang();
    sj.m_ErsteWoche = CDatum::FromTag(erste.GetTag());
    CDatum letzte = sj.m_Ende;
    letzte.ToWochenAnfang();
    sj.m_LetzteWoche = CDatum::FromTag(letzte.GetTag());
    sj.m_nSchulwochen = static_cast<std::uint16_t>((letzte.GetTag() - erste.GetTag()) / 7 + 1);

    const int tage = sj.m_Ende.GetTag() - sj.m_Beginn.GetTag() + 2;
    sj.m_aKalender.assign(static_cast<std::size_t>(tage), CSjTag{});
    for (int i = 0; i + 1 < tage; ++i) {
        CSjTag& tag = sj.m_aKalender[static_cast<std::size_t>(i)];
        const int wochentag = CDatum::FromTag(sj.m_Beginn.GetTag() + i).GetWochentag();
        tag.m_nWochenTyp = 1;
        if (wochentag > 5) tag.m_nFlags = 0x01 | 0x04;
    }
    sj.m_nStatus = CSchuljahrBasis::kKalenderGebaut;
}

}  // namespace testenv
