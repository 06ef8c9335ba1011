#include "document/toolbartexte.h"

#include "document/befehle.h"
#include "document/fensterleisten.h"
#include "document/toolbarressourcen.h"

namespace {

// The record of exactly this number (a range's record names its first).
const SBefehl* EigenerBefehl(int befehl)
{
    const SBefehl* b = FindeBefehl(befehl);
    return b != nullptr && b->id == befehl ? b : nullptr;
}

}  // namespace

std::optional<CTextNummer> ButtonTextNummer(int befehl)
{
    int text = 0;
    if (const SBefehl* b = EigenerBefehl(befehl)) text = b->knopfText;
    if (text == 0) {
        if (const auto knopf = FensterKnopf(befehl)) text = knopf->text;
    }
    if (text == 0) text = HauptleistenKnopfText(befehl);
    if (text == 0) return std::nullopt;
    return text > 0 ? CTextNummer{text, 1} : CTextNummer{-text / 100, -text % 100};
}

std::string_view ButtonTipp(int befehl)
{
    if (const SBefehl* b = EigenerBefehl(befehl); b != nullptr && !b->knopfTipp.empty()) return b->knopfTipp;
    const auto knopf = FensterKnopf(befehl);
    return knopf ? knopf->tipp : std::string_view();
}
