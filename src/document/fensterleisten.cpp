#include "document/fensterleisten.h"

#include <algorithm>
#include <vector>

#include "base/dienstregister.h"
#include "base/programm.h"

namespace {

// The bars the modules handed over.
struct FensterLeistenHaken {
    using Typ = std::vector<SFensterLeisten>;
};

}  // namespace

void FensterLeistenAnmelden(CDienstRegister& dienste, const SFensterLeisten& leisten)
{
    auto& alle = dienste.Wert<FensterLeistenHaken>();
    const bool schon = std::ranges::any_of(alle, [&leisten](const SFensterLeisten& l) {
        return l.layouts.data() == leisten.layouts.data() && l.texte.data() == leisten.texte.data();
    });
    if (!schon) alle.push_back(leisten);
}

std::optional<std::span<const int>> FensterLeiste(int ressource)
{
    for (const SFensterLeisten& leisten : TheDienste().GetFn<FensterLeistenHaken>()) {
        for (const SLeistenLayout& layout : leisten.layouts) {
            if (layout.ressource == ressource) return layout.knoepfe;
        }
    }
    return std::nullopt;
}

std::optional<SKnopfBeschriftung> FensterKnopf(int befehl)
{
    for (const SFensterLeisten& leisten : TheDienste().GetFn<FensterLeistenHaken>()) {
        for (const SKnopfBeschriftung& knopf : leisten.texte) {
            if (knopf.befehl == befehl) return knopf;
        }
    }
    return std::nullopt;
}
