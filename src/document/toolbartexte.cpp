#include "document/toolbartexte.h"

#include <algorithm>
#include <array>

#include "document/fensterleisten.h"

namespace {

struct ButtonText {
    int befehl;
    int nr;
    int zeile;
};

// Sorted by command.
constexpr auto kButtonTexte = std::to_array<ButtonText>({
    {30000, 6040, 1}, {30001, 6042, 1}, {30002, 6044, 1}, {30003, 6046, 1}, {30021, 16016, 1}, {30022, 16511, 1},
    {30023, 8104, 1}, {30024, 8097, 1}, {30025, 16020, 1}, {30027, 16126, 1}, {30028, 16127, 1}, {30030, 16017, 1},
    {30032, 6038, 1}, {30033, 18124, 1}, {30035, 18122, 1}, {30036, 8006, 1}, {30065, 8099, 1}, {30075, 16310, 1},
    {30076, 16313, 1}, {30078, 16314, 1}, {30079, 16316, 1}, {30080, 16315, 1}, {30085, 16317, 1}, {30092, 16275, 1},
    {30094, 11508, 1}, {30095, 16318, 1}, {30096, 16319, 1}, {30103, 11514, 1}, {30104, 11528, 1}, {30106, 8129, 1},
    {30108, 11530, 1}, {30112, 11532, 1}, {30113, 16320, 1}, {30120, 11546, 1}, {30124, 13012, 2}, {30127, 16302, 1},
    {30131, 40342, 1}, {30135, 11548, 1}, {30140, 11587, 1}, {30144, 40620, 1}, {30146, 16321, 1}, {30152, 49212, 1},
    {30153, 16323, 1}, {30162, 49545, 1}, {30166, 49543, 1}, {30168, 26150, 1}, {30169, 49570, 1}, {30170, 16167, 1},
    {30172, 49600, 1}, {30179, 8131, 1}, {30183, 50234, 1}, {30186, 49560, 1}, {30188, 8117, 1}, {30203, 49571, 1},
    {30204, 8118, 1}, {30206, 40702, 1}, {30231, 49551, 1}, {30279, 61810, 1}, {30282, 40171, 4}, {32051, 22201, 1},
    {35186, 61151, 1}, {35187, 18132, 1}, {35188, 61154, 1}, {35189, 61152, 1}, {35190, 61153, 1}, {35191, 61156, 1},
    {35192, 61157, 1}, {35193, 61158, 1}, {35194, 61159, 1}, {35195, 61160, 1}, {35196, 61161, 1}, {35197, 61162, 1},
    {35198, 61170, 1}, {35203, 61171, 1}, {35302, 26100, 1}, {57600, 6607, 1}, {57601, 8047, 1}, {57607, 8087, 1},
    {57609, 8085, 1}, {57634, 8008, 1}, {57635, 8009, 1}, {57637, 8010, 1}, {57643, 8011, 1}, {57664, 8045, 1},
    {57669, 8083, 1},
});

static_assert(std::ranges::is_sorted(kButtonTexte, {}, &ButtonText::befehl));

struct ButtonTippText {
    int befehl;
    std::string_view tipp;
};

// The mask and overview buttons that have no button text: their tips are
// the commands' own short texts. Sorted by command.
constexpr auto kButtonTipps = std::to_array<ButtonTippText>({
    {30125, "Bildschirm aktualisieren"},
    {30284, "Unterrichtseinheiten"},
});

static_assert(std::ranges::is_sorted(kButtonTipps, {}, &ButtonTippText::befehl));

}  // namespace

std::optional<CTextNummer> ButtonTextNummer(int befehl)
{
    const auto* it = std::ranges::lower_bound(kButtonTexte, befehl, {}, &ButtonText::befehl);
    if (it != kButtonTexte.end() && it->befehl == befehl) return CTextNummer{it->nr, it->zeile};
    const auto knopf = FensterKnopf(befehl);
    if (!knopf || knopf->text == 0) return std::nullopt;
    return knopf->text > 0 ? CTextNummer{knopf->text, 1} : CTextNummer{-knopf->text / 100, -knopf->text % 100};
}

std::string_view ButtonTipp(int befehl)
{
    const auto* it = std::ranges::lower_bound(kButtonTipps, befehl, {}, &ButtonTippText::befehl);
    if (it != kButtonTipps.end() && it->befehl == befehl) return it->tipp;
    const auto knopf = FensterKnopf(befehl);
    return knopf ? knopf->tipp : std::string_view();
}
