// The records of the shell's own commands (file, edit, windows, help, the
// toolbars) and of the commands whose module keeps no record file yet,
// ordered by number. A module's commands stand in its own record file.
#include "document/befehle.h"

#include <algorithm>

#include "base/dienstregister.h"
#include "base/programm.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = 30021, .textRef = 16016, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle, .gruppe = 15, .recht = 234, .waechter = befehl::kR|befehl::kM, .waechterRecht = 234, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 1), Im(menue::kLight, menue::Popup::Planung, 1)}},
    {.id = 30030, .textRef = 16017, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst, .gruppe = 15, .recht = 234, .waechter = befehl::kG|befehl::kR|befehl::kM, .waechterRecht = 234, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 3)}},
    {.id = 30036, .textRef = 8006, .flags = befehl::kData|befehl::kNoRo|befehl::kIdle, .gruppe = 2, .recht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 3), Im(menue::kLight, menue::Popup::Datei, 3)}},
    {.id = 30037, .textRef = 8035, .flags = befehl::kData|befehl::kNoRo|befehl::kIdle, .gruppe = 2, .recht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 4), Im(menue::kLight, menue::Popup::Datei, 4)}},
    {.id = 30038, .textRef = 8029, .flags = befehl::kData|befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 2), Im(menue::kLight, menue::Popup::Datei, 2)}},
    {.id = 30040, .textRef = 16141, .flags = befehl::kData, .gruppe = 5, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 0)}},
    {.id = 30041, .textRef = 16152, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 0), Im(menue::kLight, menue::Popup::DifExport, 0)}},
    {.id = 30042, .textRef = 16154, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 1), Im(menue::kLight, menue::Popup::DifExport, 1)}},
    {.id = 30043, .textRef = 16155, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 2), Im(menue::kLight, menue::Popup::DifExport, 2)}},
    {.id = 30044, .textRef = 16151, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 3), Im(menue::kLight, menue::Popup::DifExport, 3)}},
    {.id = 30045, .textRef = 16158, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 4), Im(menue::kLight, menue::Popup::DifExport, 4)}},
    {.id = 30046, .textRef = 16157, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 7), Im(menue::kLight, menue::Popup::DifExport, 5)}},
    {.id = 30047, .textRef = 16150, .flags = befehl::kData, .gruppe = 11, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 5)}},
    {.id = 30048, .textRef = 16153, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 11)}},
    {.id = 30049, .textRef = 16156, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 6)}},
    {.id = 30050, .textRef = 16152, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 0), Im(menue::kLight, menue::Popup::DifImport, 0)}},
    {.id = 30051, .textRef = 16154, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 5), Im(menue::kLight, menue::Popup::DifImport, 1)}},
    {.id = 30052, .textRef = 16155, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 1), Im(menue::kLight, menue::Popup::DifImport, 2)}},
    {.id = 30053, .textRef = 16151, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 2), Im(menue::kLight, menue::Popup::DifImport, 3)}},
    {.id = 30054, .textRef = 16158, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 3), Im(menue::kLight, menue::Popup::DifImport, 4)}},
    {.id = 30055, .textRef = 16150, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 4)}},
    {.id = 30084, .textRef = 8115, .flags = befehl::kData|befehl::kIdle|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 6), Im(menue::kLight, menue::Popup::Fenster, 4)}},
    {.id = 30087, .textRef = 16159, .flags = befehl::kData|befehl::kStud, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 8)}},
    {.id = 30088, .textRef = 16159, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 6)}},
    {.id = 30091, .textRef = 8116, .flags = befehl::kData, .gruppe = 17, .recht = 240, .waechter = befehl::kR, .waechterRecht = 3, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 3), Im(menue::kLight, menue::Popup::Einstellungen, 2)}},
    {.id = 30098, .textRef = 16160, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 12)}},
    {.id = 30099, .textRef = 16160, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 10)}},
    {.id = 30106, .textRef = 8011, .flags = befehl::kData|befehl::kUndo},
    {.id = 30111, .textRef = 16304, .flags = befehl::kData, .gruppe = 20, .recht = 246, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 2)}},
    {.id = 30112, .textRef = 11532, .flags = befehl::kData, .gruppe = 24, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 0)}},
    {.id = 30114, .textRef = 16161, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 16)}},
    {.id = 30115, .textRef = 16162, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 17)}},
    {.id = 30116, .textRef = 16161, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 14)}},
    {.id = 30125, .textRef = 11569, .flags = befehl::kData},
    {.id = 30128, .textRef = 16166, .flags = befehl::kData|befehl::kStud, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 9)}},
    {.id = 30129, .textRef = 16166, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 7)}},
    {.id = 30132, .textRef = 16163, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 18)}},
    {.id = 30141, .textRef = 49210, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 11)}},
    {.id = 30142, .textRef = 49210, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 13)}},
    {.id = 30145, .textRef = 41002, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kIdle, .gruppe = 2, .recht = 223, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 6)}},
    {.id = 30147, .textRef = 40182, .flags = befehl::kData, .gruppe = 6, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 0)}},
    {.id = 30148, .textRef = 40183, .flags = befehl::kData, .gruppe = 6, .recht = 226, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 1)}},
    {.id = 30149, .textRef = 40184, .flags = befehl::kData, .gruppe = 6, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 2)}},
    {.id = 30150, .textRef = 40185, .flags = befehl::kData, .gruppe = 6, .recht = 231, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfsfunktionen, 3)}},
    {.id = 30152, .textRef = 49212, .flags = befehl::kData, .gruppe = 16, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Berichte, 0)}},
    {.id = 30155, .textRef = -1900003, .flags = befehl::kData, .gruppe = 17, .plaetze = {Im(menue::kLight, menue::Popup::Einstellungen, 7)}},
    {.id = 30162, .textRef = 49545, .flags = befehl::kData, .gruppe = 9, .recht = 227, .plaetze = {Im(menue::kVoll, menue::Popup::Stammdaten, 13)}},
    {.id = 30174, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 6)}},
    {.id = 30181, .textRef = 49546, .flags = befehl::kData, .gruppe = 22, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 10)}},
    {.id = 30193, .textRef = 11503, .flags = befehl::kData|befehl::kIdle, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 13)}},
    {.id = 30197},
    {.id = 30199, .idBis = 30202},
    {.id = 30209, .idBis = 30218},
    {.id = 30223, .textRef = 49618, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 9)}},
    {.id = 30225, .textRef = 49619, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 12)}},
    {.id = 30226, .textRef = 49620, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 14)}},
    {.id = 30228, .textRef = 49622, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 15)}},
    {.id = 30229, .textRef = 49621, .flags = befehl::kData, .gruppe = 12, .recht = 225},
    {.id = 30230, .textRef = 49546, .flags = befehl::kData, .gruppe = 22, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 8)}},
    {.id = 30236, .textRef = 40709, .flags = befehl::kData, .gruppe = 25, .recht = 222, .waechter = befehl::kR, .waechterRecht = 222, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 2), Im(menue::kLight, menue::Popup::Hilfe, 2)}},
    {.id = 30258, .textRef = 11627, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 15)}},
    {.id = 30260, .textRef = 11630, .flags = befehl::kData, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 1)}},
    {.id = 30266, .textRef = 73040, .flags = befehl::kData, .gruppe = 20, .recht = 247, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::Perioden, 1)}},
    {.id = 30280, .textRef = 71170, .flags = befehl::kData|befehl::kIdle, .gruppe = 14, .recht = 232, .plaetze = {Im(menue::kVoll, menue::Popup::Unterricht, 16)}},
    {.id = 30285, .textRef = 49551, .flags = befehl::kData, .gruppe = 2},
    {.id = 30291},
    {.id = 30301, .textRef = 11628, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 0)}},
    {.id = 30309, .textRef = 11636, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 3)}},
    {.id = 30310, .textRef = 11637, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 4)}},
    {.id = 30311, .textRef = 11638, .flags = befehl::kData|befehl::kDb, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datenbank, 5)}},
    {.id = 35265, .idBis = 35273},
    {.id = 57600, .textRef = 8042, .flags = befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 0), Im(menue::kLight, menue::Popup::Datei, 0)}},
    {.id = 57601, .textRef = 8039, .flags = befehl::kIdle, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 1), Im(menue::kLight, menue::Popup::Datei, 1)}},
    {.id = 57606, .textRef = 8033, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 13), Im(menue::kLight, menue::Popup::Datei, 10)}},
    {.id = 57607, .gruppe = 2, .recht = 239, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 11), Im(menue::kLight, menue::Popup::Datei, 8)}},
    {.id = 57609, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 12), Im(menue::kLight, menue::Popup::Datei, 9)}},
    {.id = 57616},
    {.id = 57634, .textRef = 8008, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 4), Im(menue::kLight, menue::Popup::Bearbeiten, 4)}},
    {.id = 57635, .textRef = 8009, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 3), Im(menue::kLight, menue::Popup::Bearbeiten, 3)}},
    {.id = 57637, .textRef = 8010, .flags = befehl::kData, .gruppe = 7, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 5), Im(menue::kLight, menue::Popup::Bearbeiten, 5)}},
    {.id = 57643, .textRef = 8011, .flags = befehl::kData|befehl::kUndo, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 0), Im(menue::kLight, menue::Popup::Bearbeiten, 0)}},
    {.id = 57644, .textRef = -801102, .flags = befehl::kData|befehl::kRedo, .plaetze = {Im(menue::kVoll, menue::Popup::Bearbeiten, 1), Im(menue::kLight, menue::Popup::Bearbeiten, 1)}},
    {.id = 57649, .textRef = 8111, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 5), Im(menue::kLight, menue::Popup::Fenster, 3)}},
    {.id = 57650, .textRef = 8107, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 2), Im(menue::kLight, menue::Popup::Fenster, 0)}},
    {.id = 57651, .textRef = 8109, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 3), Im(menue::kLight, menue::Popup::Fenster, 1)}},
    {.id = 57652, .textRef = 8110, .flags = befehl::kData|befehl::kChild, .gruppe = 24, .plaetze = {Im(menue::kVoll, menue::Popup::Fenster, 4), Im(menue::kLight, menue::Popup::Fenster, 2)}},
    {.id = 57664, .textRef = 8045, .gruppe = 25, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 4), Im(menue::kLight, menue::Popup::Hilfe, 4)}},
    {.id = 57665, .textRef = 8013, .gruppe = 2, .plaetze = {Im(menue::kVoll, menue::Popup::Datei, 19), Im(menue::kLight, menue::Popup::Datei, 14)}},
    {.id = 57667, .textRef = 8084, .gruppe = 25, .plaetze = {Im(menue::kVoll, menue::Popup::Hilfe, 0), Im(menue::kLight, menue::Popup::Hilfe, 0)}},
    {.id = 57669, .idBis = 57671},
    {.id = 59392, .textRef = 8098, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 7), Im(menue::kLight, menue::Popup::Einstellungen, 5)}},
    {.id = 59393, .textRef = 8100, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 8), Im(menue::kLight, menue::Popup::Einstellungen, 6)}},
    {.id = 59472, .textRef = 40280, .gruppe = 17, .plaetze = {Im(menue::kVoll, menue::Popup::Einstellungen, 6)}},
    {.id = 59473, .idBis = 59487},
}));
// clang-format on
#pragma GCC diagnostic pop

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
    std::vector<SBefehl> alle(kBefehle.begin(), kBefehle.end());
    for (const std::span<const SBefehl> liste : TheDienste().GetFn<BefehlsListenHaken>()) alle.insert(alle.end(), liste.begin(), liste.end());
    std::ranges::sort(alle, [](const SBefehl& a, const SBefehl& b) { return a.id < b.id; });
    return alle;
}

const SBefehl* FindeBefehl(int id)
{
    if (const SBefehl* b = FindeIn(kBefehle, id)) return b;
    for (const std::span<const SBefehl> liste : TheDienste().GetFn<BefehlsListenHaken>()) {
        if (const SBefehl* b = FindeIn(liste, id)) return b;
    }
    return nullptr;
}
