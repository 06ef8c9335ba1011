// The walk of a chosen command and the guards of the main frame's handlers.
#include "app/befehlsweg.h"

#include "app/befehle.h"
#include "app/befehlsfreigabe.h"
#include "base/meldung.h"

namespace {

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

void CBefehlsWeg::Registrieren(int id, Handler handler) { m_Handler[id] = std::move(handler); }

void CBefehlsWeg::Registrieren(int von, int bis, const Handler& handler) {
    for (int id = von; id <= bis; ++id) m_Handler[id] = handler;
}

bool CBefehlsWeg::HatHandler(int id) const { return m_Handler.contains(id); }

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
    const auto it = m_Handler.find(id);
    if (it == m_Handler.end()) return false;
    if (zeile != nullptr && !WaechterBestehen(*zeile, lage, pruefung)) return true;
    it->second(id);
    return true;
}
