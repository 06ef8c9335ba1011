#include "schulgenerator/demoschule.h"

#include "document/datendatei.h"
#include "document/hdoc.h"
#include "model/druckkopffuss.h"

namespace demoschule {

namespace {

std::time_t SpeicherZeit() { return kSpeicherZeit; }

}  // namespace

SchulGroesse Groesse()
{
    return {.klassen = 12, .lehrer = 20, .faecher = 20, .raeume = 19, .unterrichte = 0, .platzierteUnterrichte = 14,
            .stundentafel = true};
}

void Erzeuge()
{
    CSchulGenerator(kSeed, Groesse()).Erzeuge();
    // The school's name and place head the window title and every printout.
    CDruckKopfFuss& kopf = TheDruckKopfFuss();
    kopf.m_strSchule = kSchulname;
    kopf.m_strSchule2 = kSchulort;
}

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
