#include "publishing/publishingbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kInfoModul, .textRef = 40342, .flags = befehl::kData|befehl::kIdle, .gruppe = 18, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::Module, 7)}, .leisten = {Auf(leiste::Bar::Infomodul, 0)}, .knopfText = 40342, .bild = EBildMotiv::Web},
    {.id = befehl::kMailen, .textRef = 49551, .flags = befehl::kData, .gruppe = 2, .recht = 225, .leisten = {Auf(leiste::Bar::Infomodul, 1)}, .knopfText = 49551, .bild = EBildMotiv::Mail},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> PublishingBefehle() { return kBefehle; }
