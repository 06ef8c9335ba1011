// A school's interface library for the tests: every exported function runs
// one sequence of callback operations and writes each result into the
// protocol, "op=result" and what came back, separated by "; ".

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "interfaces/imexplugin.h"

#define KVUSER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string& Protokoll()
{
    static std::string protokoll;
    return protokoll;
}

void Notiere(const std::string& text)
{
    if (!Protokoll().empty()) Protokoll() += "; ";
    Protokoll() += text;
}

// A header with room for `eintraege` field entries, saying its size.
struct Kopf {
    explicit Kopf(int eintraege = 64, int groesse = -1)
        : bytes(32 + 8 * static_cast<std::size_t>(eintraege), 0)
    {
        h()->nGroesse = groesse >= 0 ? groesse : static_cast<std::int32_t>(bytes.size());
        h()->nVersion = 200;
        for (int i = 0; i < eintraege; ++i) feld(i).nOffset = -1;
    }
    ImExPluginHeader* h() { return reinterpret_cast<ImExPluginHeader*>(bytes.data()); }
    ImExPluginFeld& feld(int i) { return reinterpret_cast<ImExPluginFeld*>(bytes.data() + 32)[i]; }
    std::vector<std::uint8_t> bytes;
};

// A buffer of `daten` bytes of data area.
struct Puffer {
    explicit Puffer(int daten = 256) : bytes(20 + static_cast<std::size_t>(daten), 0)
    {
        b()->nGroesse = static_cast<std::int32_t>(bytes.size());
    }
    ImExPluginBuffer* b() { return reinterpret_cast<ImExPluginBuffer*>(bytes.data()); }
    char* daten() { return reinterpret_cast<char*>(bytes.data() + 20); }
    // Puts the texts one after another and returns their offsets.
    int Text(const char* text)
    {
        const int offset = m_nFrei;
        std::strcpy(daten() + offset, text);
        m_nFrei += static_cast<int>(std::strlen(text)) + 1;
        return offset;
    }
    std::vector<std::uint8_t> bytes;
    int m_nFrei = 0;
};

std::int32_t Art(ImExPluginCallbackFn cb, int art, int version = 200, int periode = 0, int optionen = 0)
{
    Kopf k;
    k.h()->nArt = art;
    k.h()->nVersion = version;
    k.h()->nPeriode = static_cast<std::uint8_t>(periode);
    k.h()->nZeilenArt = optionen;
    const std::int32_t r = cb(kPluginBeginKind, k.h(), nullptr);
    Notiere("2=" + std::to_string(r));
    return r;
}

// Imports one record: key, and field texts by number.
std::int32_t Import(ImExPluginCallbackFn cb, const char* schluessel, std::vector<std::pair<int, const char*>> felder)
{
    Kopf k;
    Puffer p;
    int anzahl = 1;
    k.feld(0).nOffset = p.Text(schluessel);
    for (const auto& [nr, text] : felder) {
        k.feld(nr).nOffset = p.Text(text);
        anzahl = std::max(anzahl, nr + 1);
    }
    k.h()->nFelder = anzahl;
    const std::int32_t r = cb(kPluginImport, k.h(), p.b());
    Notiere("3=" + std::to_string(r));
    return r;
}

// Exports the next record with the wanted fields into a data area of
// `daten` bytes: "4=result" and the fields' texts ("-" for none).
std::int32_t Export(ImExPluginCallbackFn cb, std::vector<int> gewuenscht, int daten = 256, int eintraege = 64)
{
    Kopf k(eintraege);
    Puffer p(daten);
    for (const int nr : gewuenscht) k.feld(nr).nModus = kPluginFeldGewuenscht;
    const std::int32_t r = cb(kPluginExport, k.h(), p.b());
    std::string text = "4=" + std::to_string(r);
    if (r == 0) {
        for (const int nr : gewuenscht) {
            const std::int32_t offset = k.feld(nr).nOffset;
            text += " " + (offset < 0 ? std::string("-") : std::string(p.daten() + offset));
        }
    }
    Notiere(text);
    return r;
}

std::int32_t Loeschen(ImExPluginCallbackFn cb, int art, const char* schluessel)
{
    Kopf k;
    Puffer p;
    k.h()->nArt = art;
    if (schluessel != nullptr) k.feld(0).nOffset = p.Text(schluessel);
    const std::int32_t r = cb(kPluginDelete, k.h(), p.b());
    Notiere("7=" + std::to_string(r));
    return r;
}

std::int32_t Text(ImExPluginCallbackFn cb, int nr, int kapazitaet, int daten)
{
    Kopf k;
    Puffer p(daten);
    k.h()->nArt = nr;
    k.h()->nZeilenArt = kapazitaet;
    const std::int32_t r = cb(kPluginGetText, k.h(), p.b());
    Notiere("5=" + std::to_string(r) + " " + p.daten());
    return r;
}

}  // namespace

KVUSER_EXPORT const char* KvTestProtokoll() { return Protokoll().c_str(); }
KVUSER_EXPORT void KvTestLeeren() { Protokoll().clear(); }

// The teachers out (short and long name), a new teacher in.
KVUSER_EXPORT std::int32_t KVUSERFUNC(ImExPluginCallbackFn cb)
{
    Art(cb, 3);
    while (Export(cb, {0, 5}) >= 0) {
    }
    Art(cb, 3);
    Import(cb, "Neu", {{5, "Neue Lehrerin"}, {3, "N\xe4gele"}});
    Notiere("6=" + std::to_string(cb(kPluginEnd, nullptr, nullptr)));
    return 0;
}

// A period switch: by an old version (never), then by version 200.
KVUSER_EXPORT std::int32_t Version199(ImExPluginCallbackFn cb)
{
    Art(cb, 3, 199, 2);
    return 0;
}
KVUSER_EXPORT std::int32_t PeriodeZwei(ImExPluginCallbackFn cb)
{
    Art(cb, 3, 200, 2);
    Art(cb, 3, 200, 3);
    return 0;
}
KVUSER_EXPORT std::int32_t PeriodeZweiMitEnde(ImExPluginCallbackFn cb)
{
    Art(cb, 3, 200, 2);
    Notiere("6=" + std::to_string(cb(kPluginEnd, nullptr, nullptr)));
    return 0;
}

// One period in the school: -4, but the lookup mode of rooms (foreign key)
// and the option "never create" hold.
KVUSER_EXPORT std::int32_t EinePeriode(ImExPluginCallbackFn cb)
{
    Kopf k;
    k.h()->nArt = 3;
    k.h()->nPeriode = 1;
    k.h()->nZeilenArt = 0x40;
    k.bytes[28 + 1] = 1;
    Notiere("2=" + std::to_string(cb(kPluginBeginKind, k.h(), nullptr)));
    Export(cb, {0, 6});
    Import(cb, "Neu", {});
    return 0;
}

// The data area: one byte short, then exactly as large as the texts.
KVUSER_EXPORT std::int32_t Puffergrenze(ImExPluginCallbackFn cb)
{
    Art(cb, 3);
    Export(cb, {0, 1}, 4);
    Art(cb, 3);
    Export(cb, {0, 1}, 5);
    // A header of 30 entries is too small for a teacher's fields.
    Art(cb, 3);
    Export(cb, {0}, 256, 30);
    return 0;
}

KVUSER_EXPORT std::int32_t Texte(ImExPluginCallbackFn cb)
{
    Text(cb, 13019, 1, 64);
    Text(cb, 13019, 25, 64);
    Text(cb, 13019, 24, 64);
    Text(cb, 13019, 65, 64);
    return 0;
}

KVUSER_EXPORT std::int32_t Loeschen(ImExPluginCallbackFn cb)
{
    Art(cb, 3);
    Loeschen(cb, 11, "Schmidt");
    Loeschen(cb, 3, nullptr);
    Loeschen(cb, 3, "Schmidt");
    Loeschen(cb, 3, "Gibtsnicht");
    return 0;
}

KVUSER_EXPORT std::int32_t Art23(ImExPluginCallbackFn cb)
{
    Art(cb, 23);
    Import(cb, "P9", {{1, "x"}});
    return 0;
}

// Blocks that say more than they hold, texts without end, unknown calls.
KVUSER_EXPORT std::int32_t Grenzen(ImExPluginCallbackFn cb)
{
    {
        Kopf k(8, 40);  // operation 2 reads up to byte 59
        k.h()->nArt = 3;
        Notiere("2=" + std::to_string(cb(kPluginBeginKind, k.h(), nullptr)));
    }
    Art(cb, 3);
    {
        Kopf k(2);  // ten fields in a header of two entries
        Puffer p;
        k.feld(0).nOffset = p.Text("X1");
        k.h()->nFelder = 10;
        Notiere("3=" + std::to_string(cb(kPluginImport, k.h(), p.b())));
    }
    {
        Kopf k;
        Puffer p(16);
        k.feld(0).nOffset = 16;  // just past the data area
        k.h()->nFelder = 1;
        Notiere("3=" + std::to_string(cb(kPluginImport, k.h(), p.b())));
        k.feld(0).nOffset = 10;
        std::memset(p.daten(), 'x', 16);  // no end inside the area
        Notiere("3=" + std::to_string(cb(kPluginImport, k.h(), p.b())));
    }
    {
        Kopf k(64, 8);  // smaller than its own size field
        Puffer p;
        k.feld(0).nOffset = p.Text("X2");
        Notiere("3=" + std::to_string(cb(kPluginImport, k.h(), p.b())));
    }
    Notiere("99=" + std::to_string(cb(99, nullptr, nullptr)));
    return 0;
}
