// The records of the commands of app/difbefehle.h.
#include "app/difbefehle.h"

#include "document/befehle.h"

namespace {

// A designated initialiser leaves the fields it does not name to their
// defaults; GCC 12 warns of them as missing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr auto kDifMenueBefehle = BefehlsListe(std::to_array<SBefehl>({
    {.id = befehl::kDifExportKlassen, .textRef = 16152, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 0), Im(menue::kLight, menue::Popup::DifExport, 0)}, .popupStart = true},
    {.id = befehl::kDifExportLehrer, .textRef = 16154, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 1), Im(menue::kLight, menue::Popup::DifExport, 1)}},
    {.id = befehl::kDifExportRaeume, .textRef = 16155, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 2), Im(menue::kLight, menue::Popup::DifExport, 2)}},
    {.id = befehl::kDifExportFaecher, .textRef = 16151, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 3), Im(menue::kLight, menue::Popup::DifExport, 3)}},
    {.id = befehl::kDifExportUnterricht, .textRef = 16158, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 4), Im(menue::kLight, menue::Popup::DifExport, 4)}},
    {.id = befehl::kDifExportStundenplan, .textRef = 16157, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 7), Im(menue::kLight, menue::Popup::DifExport, 5)}},
    {.id = befehl::kDifExportAbteilungen, .textRef = 16150, .flags = befehl::kData, .gruppe = 11, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 5)}},
    {.id = befehl::kDifExportLehrbefaehigung, .textRef = 16153, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 11)}},
    {.id = befehl::kDifExportPausenaufsichten, .textRef = 16156, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 6)}},
    {.id = befehl::kDifImportKlassen, .textRef = 16152, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 0), Im(menue::kLight, menue::Popup::DifImport, 0)}, .popupStart = true},
    {.id = befehl::kDifImportLehrer, .textRef = 16154, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 5), Im(menue::kLight, menue::Popup::DifImport, 1)}},
    {.id = befehl::kDifImportRaeume, .textRef = 16155, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 1), Im(menue::kLight, menue::Popup::DifImport, 2)}},
    {.id = befehl::kDifImportFaecher, .textRef = 16151, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 2), Im(menue::kLight, menue::Popup::DifImport, 3)}},
    {.id = befehl::kDifImportUnterricht, .textRef = 16158, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 3), Im(menue::kLight, menue::Popup::DifImport, 4)}},
    {.id = befehl::kDifImportAbteilungen, .textRef = 16150, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .waechter = befehl::kG, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 4)}},
    {.id = befehl::kDifExportStudenten, .textRef = 16159, .flags = befehl::kData|befehl::kStud, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 8)}},
    {.id = befehl::kDifImportStudenten, .textRef = 16159, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 6)}},
    {.id = befehl::kDifExportStundentafel, .textRef = 16160, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 12)}},
    {.id = befehl::kDifImportStundentafel, .textRef = 16160, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 10)}},
    {.id = befehl::kDifExportAbsenzgruende, .textRef = 16161, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 16)}},
    {.id = befehl::kDifExportAbsenzen, .textRef = 16162, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 17)}},
    {.id = befehl::kDifImportAbsenzgruende, .textRef = 16161, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 14)}},
    {.id = befehl::kDifExportKurswahl, .textRef = 16166, .flags = befehl::kData|befehl::kStud, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 9)}},
    {.id = befehl::kDifImportKurswahl, .textRef = 16166, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 7)}},
    {.id = befehl::kDifExportVertretungen, .textRef = 16163, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 18)}},
    {.id = befehl::kDifImportZeitwuensche, .textRef = 49210, .flags = befehl::kData|befehl::kIdle, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 11)}},
    {.id = befehl::kDifExportZeitwuensche, .textRef = 49210, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 13)}},
    {.id = befehl::kDifExportKlausuren, .textRef = 49546, .flags = befehl::kData, .gruppe = 22, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 10)}},
    {.id = befehl::kDifImportUnterrichtsfolge, .textRef = 11503, .flags = befehl::kData|befehl::kIdle, .gruppe = 5, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 13)}},
    {.id = befehl::kDifImportLehrbefaehigung, .textRef = 49618, .flags = befehl::kData, .gruppe = 11, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 9)}},
    {.id = befehl::kDifImportFerien, .textRef = 49619, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 12)}},
    {.id = befehl::kDifExportFerien, .textRef = 49620, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 14)}},
    {.id = befehl::kDifExportUnterrichtsfolgen, .textRef = 49622, .flags = befehl::kData, .gruppe = 12, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifExport, 15)}},
    {.id = befehl::kDifImportUnterrichtsfolgen, .textRef = 49621, .flags = befehl::kData, .gruppe = 12, .recht = 225},
    {.id = befehl::kDifImportKlausuren, .textRef = 49546, .flags = befehl::kData, .gruppe = 22, .recht = 225, .plaetze = {Im(menue::kVoll, menue::Popup::DifImport, 8)}},
}));
// clang-format on
#pragma GCC diagnostic pop

}  // namespace

std::span<const SBefehl> DifMenueBefehle() { return kDifMenueBefehle; }
