#pragma once
// The commands of the general interfaces: the department files, the
// substitution import, the current-lesson export, the general interface, the
// course data, the XML transfer and the format pages. Their numbers are
// named here (the formats' in document/befehle.h, as the document's enabling
// gives its text), their records stand in interfacesbefehle.cpp;
// CInterfacesModul hands them over, the interface module registers the
// handlers.

#include <span>

struct SBefehl;

namespace befehl {
inline constexpr int kAbtExport = 30057;
inline constexpr int kAbtImport = 30058;
inline constexpr int kAbtVerabredungen = 30059;
inline constexpr int kVtrImport = 30096;
inline constexpr int kAbtEinmischen = 30107;
inline constexpr int kAktUntExport = 30117;
inline constexpr int kAllgemeineSchnittstelle = 30090;
inline constexpr int kKursdaten = 30156;
inline constexpr int kXmlImportExport = 30247;
}  // namespace befehl

// The records of these commands, which the module hands over in its Anmelden.
[[nodiscard]] std::span<const SBefehl> InterfacesBefehle();
