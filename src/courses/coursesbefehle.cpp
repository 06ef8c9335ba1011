#include "courses/coursesbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kKursStudBefehl, .textRef = 16275, .flags = befehl::kData|befehl::kStud, .gruppe = 21, .recht = 248, .plaetze = {Im(menue::kVoll, menue::Popup::Studenten, 0)}, .leisten = {Auf(leiste::Bar::Kursplanung, 6)}, .knopfText = 16275, .popupStart = true},
    {.id = befehl::kLektImportBefehl, .textRef = 16277, .flags = befehl::kData|befehl::kIdle, .gruppe = 5, .recht = 225, .waechter = befehl::kG|befehl::kM, .plaetze = {Im(menue::kVoll, menue::Popup::ImExport, 11), Im(menue::kVoll, menue::Popup::Studenten, 1)}},
    {.id = befehl::kSkwBefehl, .textRef = 11514, .flags = befehl::kData|befehl::kStud, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 0)}, .leisten = {Auf(leiste::Bar::Kursplanung, 0)}, .knopfText = 11514, .popupStart = true},
    {.id = befehl::kTeilOptBefehl, .textRef = 11546, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 251, .waechter = befehl::kH|befehl::kR, .waechterRecht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 6)}, .knopfText = 11546},
    {.id = befehl::kKursOptBefehl, .textRef = 11548, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 5)}, .knopfText = 11548},
    {.id = befehl::kLjwBefehl, .textRef = 11587, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle|befehl::kStud, .gruppe = 21, .recht = 249, .waechter = befehl::kR, .waechterRecht = 29, .plaetze = {Im(menue::kVoll, menue::Popup::Studenten, 3)}, .knopfText = 11587},
    {.id = befehl::kCccBefehl, .textRef = 50234, .flags = befehl::kData|befehl::kNoSubst|befehl::kIdle, .gruppe = 15, .recht = 235, .waechter = befehl::kR, .waechterRecht = 235, .plaetze = {Im(menue::kVoll, menue::Popup::Planung, 5)}, .knopfText = 50234},
    {.id = befehl::kKswBefehl, .textRef = 49560, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 1)}, .leisten = {Auf(leiste::Bar::Kursplanung, 5)}, .knopfText = 49560},
    {.id = befehl::kKbdBefehl, .textRef = 11528, .flags = befehl::kData, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 4)}, .leisten = {Auf(leiste::Bar::Kursplanung, 1)}, .knopfText = 11528},
    {.id = befehl::kBandMatrixBefehl, .textRef = 11530, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 3)}, .leisten = {Auf(leiste::Bar::Kursplanung, 2)}, .knopfText = 11530},
    {.id = befehl::kKurswahlLoeschenBefehl, .textRef = 40620, .flags = befehl::kData|befehl::kNoRo|befehl::kNoSubst|befehl::kNoMin|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 251, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 7)}, .leisten = {Auf(leiste::Bar::Kursplanung, 7)}, .knopfText = 40620},
    {.id = befehl::kKursStudMatrixBefehl, .textRef = 49543, .flags = befehl::kData, .gruppe = 22, .recht = 250, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 2)}, .leisten = {Auf(leiste::Bar::Kursplanung, 4)}, .knopfText = 49543},
    {.id = befehl::kKlausurenBefehl, .textRef = 49570, .flags = befehl::kData, .gruppe = 22, .recht = 252, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 9)}, .knopfText = 49570, .bild = EBildMotiv::Kalender},
    {.id = befehl::kKlausurplanungBefehl, .textRef = 49571, .flags = befehl::kData, .gruppe = 22, .recht = 252, .waechter = befehl::kH|befehl::kR, .waechterRecht = 252, .plaetze = {Im(menue::kVoll, menue::Popup::Kursplanung, 10)}, .knopfText = 49571, .bild = EBildMotiv::Kalender},
    {.id = befehl::kKlassenstufeBefehl, .textRef = 40702, .flags = befehl::kData|befehl::kIdle|befehl::kStud, .gruppe = 22, .recht = 249, .plaetze = {Im(menue::kVoll, menue::Popup::Studenten, 4)}, .knopfText = 40702},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> CoursesBefehle() { return kBefehle; }
