// The table of the command records the modules hand over: each module's
// commands stand in its own record file, which its Anmelden hands over.
#include "document/befehle.h"

#include <algorithm>

#include "base/dienstregister.h"
#include "base/programm.h"

namespace {

// The lists the modules handed over.
struct BefehlsListenHaken {
    using Typ = std::vector<std::span<const SBefehl>>;
};

const SBefehl* FindeIn(std::span<const SBefehl> liste, int id)
{
    const auto it = std::upper_bound(liste.begin(), liste.end(), id, [](int i, const SBefehl& b) { return i < b.id; });
    if (it == liste.begin()) return nullptr;
    const SBefehl& b = *std::prev(it);
    return id <= b.idBis ? &b : nullptr;
}

}  // namespace

void BefehleAnmelden(CDienstRegister& dienste, std::span<const SBefehl> liste)
{
    auto& listen = dienste.Wert<BefehlsListenHaken>();
    const bool schon = std::ranges::any_of(listen, [&liste](std::span<const SBefehl> l) { return l.data() == liste.data(); });
    if (!schon) listen.push_back(liste);
}

std::vector<SBefehl> Befehlstabelle()
{
    std::vector<SBefehl> alle;
    for (const std::span<const SBefehl> liste : TheDienste().GetFn<BefehlsListenHaken>()) alle.insert(alle.end(), liste.begin(), liste.end());
    std::ranges::sort(alle, [](const SBefehl& a, const SBefehl& b) { return a.id < b.id; });
    return alle;
}

const SBefehl* FindeBefehl(int id)
{
    for (const std::span<const SBefehl> liste : TheDienste().GetFn<BefehlsListenHaken>()) {
        if (const SBefehl* b = FindeIn(liste, id)) return b;
    }
    return nullptr;
}
