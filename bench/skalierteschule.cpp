#include "skalierteschule.h"

#include <map>
#include <string>
#include <system_error>

#include <unistd.h>

#include "model/schule.h"
#include "schulgenerator/demoschule.h"
#include "schulgenerator/schulgenerator.h"

namespace {

namespace fs = std::filesystem;

// The files written in this run, removed at its end.
class CSchulDateien {
public:
    CSchulDateien() = default;
    ~CSchulDateien()
    {
        std::error_code fehler;
        for (const auto& [faktor, pfad] : m_Dateien) fs::remove(pfad, fehler);
    }
    CSchulDateien(const CSchulDateien&) = delete;
    CSchulDateien& operator=(const CSchulDateien&) = delete;

    std::map<int, fs::path> m_Dateien;
};

CSchulDateien& SkalierteDateien()
{
    static CSchulDateien dateien;
    return dateien;
}

}  // namespace

fs::path SkalierteSchule(int faktor)
{
    auto& dateien = SkalierteDateien().m_Dateien;
    if (const auto it = dateien.find(faktor); it != dateien.end()) return it->second;
    // Each size is made on an empty school of its own, whatever school the
    // caller has current; that one is current again afterwards.
    CSchule schule;
    const CSchulAuswahl auswahl(schule);
    const demoschule::CDienste dienste;
    CSchulGenerator(demoschule::kSeed, {.klassen = 12 * faktor, .lehrer = 30 * faktor, .faecher = 20, .raeume = 19 * faktor,
                                        .unterrichte = 140 * faktor, .platzierteUnterrichte = 70 * faktor,
                                        .kurse = 24 * faktor, .studenten = 150 * faktor})
        .Erzeuge();
    demoschule::SchuljahrAnlegen();
    demoschule::TermeAnlegen();
    const fs::path pfad = fs::temp_directory_path() /
                          ("horix_bench_" + std::to_string(::getpid()) + "_x" + std::to_string(faktor) + ".kvn");
    if (!demoschule::Speichere(pfad)) return {};
    dateien.emplace(faktor, pfad);
    return pfad;
}
