#include "schulgenerator/demoschule.h"

#include "document/datendatei.h"
#include "document/hdoc.h"

namespace demoschule {

namespace {

std::time_t SpeicherZeit() { return kSpeicherZeit; }

}  // namespace

SchulGroesse Groesse()
{
    return {.klassen = 12, .lehrer = 25, .faecher = 20, .raeume = 15, .unterrichte = 250, .platzierteUnterrichte = 25};
}

void Erzeuge() { CSchulGenerator(kSeed, Groesse()).Erzeuge(); }

bool Speichere(const std::filesystem::path& pfad)
{
    SetDatenDateiUhr(&SpeicherZeit);
    bool geschrieben = false;
    {
        CHDoc doc;
        geschrieben = doc.OnSaveDocument(pfad);
    }
    SetDatenDateiUhr(nullptr);
    return geschrieben;
}

}  // namespace demoschule
