// A stand-in for SchueSta's exchange library: it hands out the records a
// test set beforehand and keeps a protocol of every call it receives. The
// tests reach both through their own handle of the same library.
// SWTOKV_OHNE_VERSION builds a library of version 100 without the version
// and subject entries; SWTOKV_OHNE_LESEN one that lacks a required entry.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "interfaces/austria/swtokv.h"

#define SWTOKV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct FakeZustand {
    int version = 100;
    std::vector<std::string> saetze;
    std::size_t naechster = 0;
    bool ohneNull = false;
    std::string protokoll;
};

FakeZustand& Zustand()
{
    static FakeZustand zustand;
    return zustand;
}

}  // namespace

// The version, the records (separated by '\n') and whether the last record
// fills the whole buffer without an ending zero byte. Clears the protocol.
SWTOKV_EXPORT void FakeSetzen(int version, const char* saetze, int ohneNull)
{
    FakeZustand& z = Zustand();
    z = FakeZustand{};
    z.version = version;
    z.ohneNull = ohneNull != 0;
    std::string text = saetze == nullptr ? "" : saetze;
    std::size_t anfang = 0;
    while (!text.empty() && anfang <= text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        z.saetze.push_back(text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
}

SWTOKV_EXPORT const char* FakeProtokoll() { return Zustand().protokoll.c_str(); }

#ifndef SWTOKV_OHNE_VERSION
SWTOKV_EXPORT int SwToKvVersion() { return Zustand().version; }

SWTOKV_EXPORT int KvToSwKanon(char* ordner, const char* text, int loeschen)
{
    Zustand().protokoll += std::string("Kanon|") + ordner + "|" + text + "|" + std::to_string(loeschen) + "\n";
    return 1;
}
#endif

SWTOKV_EXPORT std::uint32_t SwToKvAnlegen(void* /*fenster*/, const char* jahr, char* ordner, int reserve)
{
    Zustand().protokoll += std::string("Anlegen|") + jahr + "|" + ordner + "|" + std::to_string(reserve) + "\n";
    return 4711;
}

#ifndef SWTOKV_OHNE_LESEN
SWTOKV_EXPORT int SwToKvLesen(std::uint32_t verbindung, char* puffer)
{
    FakeZustand& z = Zustand();
    if (verbindung != 4711 || z.naechster >= z.saetze.size()) return 0;
    const std::string& satz = z.saetze[z.naechster++];
    const bool voll = z.ohneNull && z.naechster == z.saetze.size();
    std::memset(puffer, voll ? 'x' : 0, swtokv::kPufferGroesse);
    std::memcpy(puffer, satz.data(), std::min<std::size_t>(satz.size(), swtokv::kPufferGroesse - 1));
    return 1;
}
#endif

SWTOKV_EXPORT int SwToKvLoeschen(std::uint32_t verbindung)
{
    Zustand().protokoll += "Loeschen|" + std::to_string(verbindung) + "\n";
    return 1;
}

SWTOKV_EXPORT int KvToSwLehrFach(char* ordner, const char* text, int flags)
{
    Zustand().protokoll += std::string("LehrFach|") + ordner + "|" + text + "|" + std::to_string(flags) + "\n";
    return 1;
}

SWTOKV_EXPORT int KvToSwLehrer(char* ordner, const char* text, int loeschen)
{
    Zustand().protokoll += std::string("Lehrer|") + ordner + "|" + text + "|" + std::to_string(loeschen) + "\n";
    return 1;
}
