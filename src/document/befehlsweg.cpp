// The walk of a chosen command and the guards of the main frame's handlers.
#include "document/befehlsweg.h"

#include "document/befehle.h"
#include "document/befehlsfreigabe.h"
#include "base/dienstregister.h"
#include "base/meldung.h"
#include "base/programm.h"

namespace {

// The register's slot of the modules' handlers.
struct ModulBefehleHaken {
    using Typ = CBefehlsWeg;
};

constexpr int Zeile(int nr, int zeile) { return -(nr * 100 + zeile); }

}  // namespace

int CheckCommandAllowedMeldung(const SBefehlsLage& lage, int flags) {
    const bool feld = (flags & befehl::kFeldWortlaut) != 0;
    int meldung = 0;
    if (lage.optimierung) meldung = Zeile(10005, 2);
    if (lage.konfliktAnalyse) meldung = feld ? Zeile(10005, 1) : Zeile(10005, 2);
    if (lage.teilOptimierung) meldung = feld ? Zeile(10133, 3) : Zeile(10133, 1);
    if (lage.kursOptimierung) meldung = feld ? Zeile(10133, 3) : Zeile(10133, 2);
    if (feld && lage.konfliktAnalyse) meldung = Zeile(10005, 1);
    return meldung;
}

int CheckCommandAllowed(const SBefehlsLage& lage, int flags) {
    const int meldung = CheckCommandAllowedMeldung(lage, flags);
    if (meldung == 0) return 0;
    if ((flags & befehl::kMeldungZeigen) != 0) ShowMeldung(meldung);
    return 1;
}

bool WaechterBestehen(const SBefehl& befehl, const SBefehlsLage& lage, IBefehlsPruefung& pruefung) {
    const auto hat = [&befehl](std::uint8_t w) { return (befehl.waechter & w) != 0; };
    if (hat(befehl::kG) && CheckCommandAllowed(lage, befehl::kMeldungZeigen) != 0) return false;
    if (hat(befehl::kM) && !pruefung.CanModify()) return false;
    if (hat(befehl::kX) && !pruefung.CheckAlleinBenutzer()) return false;
    if (lage.datenbankModus) {
        if (hat(befehl::kH) && !pruefung.HatRecht(befehl.waechterRecht)) return false;
        if (hat(befehl::kR) && !pruefung.CheckRecht(befehl.waechterRecht)) return false;
    }
    return true;
}

void CBefehlsWeg::Registrieren(int id, Handler handler) {
    m_Handler[id] = std::move(handler);
    m_Bedingungen.erase(id);
}

void CBefehlsWeg::Registrieren(int id, Handler handler, Bedingung angeboten) {
    m_Handler[id] = std::move(handler);
    m_Bedingungen[id] = std::move(angeboten);
}

void CBefehlsWeg::Registrieren(int von, int bis, const Handler& handler) {
    for (int id = von; id <= bis; ++id) m_Handler[id] = handler;
}

CBefehlsWeg& ModulBefehle() { return TheDienste().Wert<ModulBefehleHaken>(); }

const CBefehlsWeg::Handler* CBefehlsWeg::Finde(int id) const {
    if (const auto it = m_Handler.find(id); it != m_Handler.end()) return &it->second;
    const CBefehlsWeg& module = ModulBefehle();
    if (&module == this) return nullptr;
    const auto it = module.m_Handler.find(id);
    return it != module.m_Handler.end() ? &it->second : nullptr;
}

bool CBefehlsWeg::HatHandler(int id) const { return Finde(id) != nullptr; }

bool CBefehlsWeg::IstAngeboten(int id) const {
    if (Finde(id) == nullptr) return false;
    // The condition belongs to the walk whose handler is found.
    const CBefehlsWeg& weg = m_Handler.contains(id) ? *this : ModulBefehle();
    const auto it = weg.m_Bedingungen.find(id);
    return it == weg.m_Bedingungen.end() || !it->second || it->second();
}

bool CBefehlsWeg::Ausfuehren(int id, std::span<IBefehlsZiel* const> stationen, const SBefehlsLage& lage,
                             IBefehlsPruefung& pruefung) const {
    const SBefehl* zeile = FindeBefehl(id);
    if (zeile != nullptr && zeile->aliasVon != 0) {
        id = zeile->aliasVon;
        zeile = FindeBefehl(id);
    }
    for (IBefehlsZiel* station : stationen) {
        if (station != nullptr && station->BefehlAusfuehren(id)) return true;
    }
    if (IstBefehlOffen(id)) return false;
    const Handler* handler = Finde(id);
    if (handler == nullptr) return false;
    if (zeile != nullptr && !WaechterBestehen(*zeile, lage, pruefung)) return true;
    // A copy: the handler may load or unload a module and so change the table.
    const Handler ausfuehren = *handler;
    ausfuehren(id);
    return true;
}
