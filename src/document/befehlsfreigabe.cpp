// The update handlers of the main menus as one function over the command
// table, with the few commands whose text, state or check mark follow rules
// of their own.
#include "document/befehlsfreigabe.h"

#include <algorithm>
#include <array>

#include "document/befehle.h"
#include "document/hauptleisten.h"
#include "document/menuetextgruppe.h"
#include "base/texttabelle.h"

namespace {

std::string Kuerzel(std::string_view taste) { return "\t" + LinguaText(1657, 2) + "+" + std::string(taste); }

bool InBereich(int id, int von, int bis) { return id >= von && id <= bis; }

// The text group of the settings popup (its first item is the time grid).
constexpr int kEinstellungsGruppe = 17;
// The first screen-set button's number less one: the buttons count from 1.
constexpr int kFensterSatzVor = befehl::kFensterSatzErster - 1;

}  // namespace

CBefehlsFreigabe::CBefehlsFreigabe(CMenuTextCache& cache) : m_Cache(cache) {}

bool CBefehlsFreigabe::IstPopupStart(int id) {
    const SBefehl* b = FindeBefehl(id);
    return b != nullptr && b->id == id && b->popupStart;
}

bool CBefehlsFreigabe::Beschaeftigt(const SBefehlsLage& lage) {
    return lage.optimierung || lage.konfliktAnalyse || lage.teilOptimierung || lage.kursOptimierung;
}

bool CBefehlsFreigabe::UpdateMenuItem(const SBefehlsLage& lage, int ref, std::uint32_t flags,
                                      std::string_view suffix, int gruppe, int recht, int rechtSub,
                                      int id, std::optional<std::string>* text) const {
    bool state = true;
    if ((recht != 0 || rechtSub != 0) && lage.datenbankModus && lage.hatRecht)
        state = lage.hatRecht(recht, rechtSub);

    if (lage.sprachtabelle && ref != 0 && text != nullptr) {
        int nr = ref > 0 ? ref : -ref / 100;
        int zeile = ref > 0 ? 1 : -ref % 100;
        if ((flags & befehl::kLineById) != 0 && ref > 0 && lage.imExZeile) zeile = lage.imExZeile(id);
        std::string t = gruppe != 0 ? m_Cache.GetMenuText(gruppe, zeile > 1 ? -(nr * 100 + zeile) : nr)
                                    : LinguaText(nr, zeile);
        t += suffix;
        *text = std::move(t);
    }

    if (lage.periodenWechsel || lage.liestOderSchreibt) state = false;
    const auto gesetzt = [flags](std::uint32_t f) { return (flags & f) != 0; };
    if (gesetzt(befehl::kData) && (!lage.datenGeladen || !lage.dokumentDa || lage.leseFehler)) state = false;
    if (gesetzt(befehl::kNoMin) && lage.minutenModus) state = false;
    if (gesetzt(befehl::kChild) && !lage.kindAktiv) state = false;
    if (gesetzt(befehl::kNoSubst) && lage.vertretungsModus) state = false;
    if (gesetzt(befehl::kNoRo) && lage.nurLesen) state = false;
    if (gesetzt(befehl::kStud) && !lage.studentenDa) state = false;
    if (gesetzt(befehl::kIdle) && Beschaeftigt(lage)) state = false;
    if (gesetzt(befehl::kUndo) && !lage.aenderungenDa) state = false;
    if (gesetzt(befehl::kRedo) && !lage.wiederholenDa) state = false;
    if (gesetzt(befehl::kDb) && !lage.datenbankModus) state = false;
    return state;
}

SBefehlsAnzeige CBefehlsFreigabe::Aktualisieren(int id, const SBefehlsLage& lage,
                                                const SMenuOrt& ort) const {
    SBefehlsAnzeige a;
    const SBefehl* zeile = FindeBefehl(id);
    if (zeile == nullptr || zeile->ohneHandler) return a;
    if (zeile->aliasVon != 0) {
        id = zeile->aliasVon;
        if (const SBefehl* ziel = FindeBefehl(id)) zeile = ziel;
    }

    if (zeile->popupStart && lage.sprachtabelle) {
        const auto& t = zeile->popupTexte;
        m_Cache.FillMenuTexte(zeile->gruppe, t[0], t[1], t[2], t[3], t[4]);
    }

    int ref = zeile->textRef;
    std::uint32_t flags = zeile->flags;
    const std::string suffix = zeile->taste.empty() ? std::string() : Kuerzel(zeile->taste);

    if (InBereich(id, befehl::kHauptsymbolleiste, befehl::kModulleisteLetzte) &&
        id != befehl::kHauptsymbolleiste) {
        a.enabled = !(id == leiste::kVertretung && !lage.vertretungsModus) &&
                    !(id == leiste::kKursplanung && lage.vertretungsModus);
        a.checked = lage.leisteSichtbar && lage.leisteSichtbar(id);
    } else if (id == befehl::kSymbolleiste || id == befehl::kStatusleiste ||
               id == befehl::kHauptsymbolleiste) {
        if (lage.sprachtabelle) a.text = m_Cache.GetMenuText(17, ref);
        a.enabled = true;
        a.checked = lage.leisteSichtbar && lage.leisteSichtbar(id);
    } else if (InBereich(id, befehl::kFensterSatzErster, befehl::kFensterSatzLetzter)) {
        const auto name = lage.fensterSatz ? lage.fensterSatz(id - kFensterSatzVor) : std::nullopt;
        a.enabled = name.has_value();
        if (name) a.text = *name + "\n" + *name;
    } else if ((flags & befehl::kDynamisch) != 0) {
        a.enabled = UpdateMenuItem(lage, 0, flags, {}, zeile->gruppe, zeile->recht, 0, id, nullptr);
        if (lage.sprachtabelle && !ort.aktuellerText.empty())
            a.text = m_Cache.ApplyMenuMnemonic(ort.aktuellerText, zeile->gruppe);
    } else {
        if (id == befehl::kFormate) ref = lage.lightModus ? 13028 : 13023;
        int gruppe = zeile->gruppe;
        if (id == befehl::kBerichteEinstellungen) {
            const bool einstellungen = !ort.popupIds.empty() && ort.popupIds.front() == befehl::kZeitraster;
            ref = lage.lightModus || einstellungen ? 49218 : 49214;
            // Standing in the settings popup, the item takes its access key
            // among that popup's items.
            if (einstellungen) gruppe = kEinstellungsGruppe;
        }
        a.enabled = UpdateMenuItem(lage, ref, flags, suffix, gruppe, zeile->recht, 0, id, &a.text);
        if ((zeile->bedingungen & befehl::kOesterreich) != 0 && lage.schulart != 1) a.enabled = false;
        if (id == befehl::kLightModus) a.checked = lage.lightModus;
    }

    if (lage.liestOderSchreibt || IstBefehlOffen(id)) a.enabled = false;
    if ((zeile->bedingungen & befehl::kUngeteilt) != 0 && lage.mehrerePerioden) a.enabled = false;
    if ((zeile->bedingungen & befehl::kGeteilt) != 0 && !lage.mehrerePerioden) a.enabled = false;
    return a;
}

std::vector<std::pair<int, std::string>> CBefehlsFreigabe::PopupTexte(std::span<const int> ids,
                                                                     const SBefehlsLage& lage) const {
    std::vector<std::pair<int, std::string>> texte;
    if (ids.empty() || !lage.sprachtabelle) return texte;
    // The edit popup is known by its clipboard commands, which the undo
    // stands above.
    const bool bearbeiten = std::ranges::find(ids, befehl::kAusschneiden) != ids.end();
    switch (bearbeiten ? befehl::kAusschneiden : ids.front()) {
        case befehl::kNeu:
            texte.emplace_back(befehl::kSeitenansicht, m_Cache.GetMenuText(2, 8085) + Kuerzel("W"));
            texte.emplace_back(befehl::kDrucken, m_Cache.GetMenuText(2, 8087) + Kuerzel("P"));
            break;
        case befehl::kAusschneiden:
            texte.emplace_back(befehl::kErweitertesEinfuegen, m_Cache.GetMenuText(7, 8012));
            break;
        case befehl::kFensterGruppen:
            texte.emplace_back(befehl::kAlleFensterSchliessen, m_Cache.GetMenuText(24, 8115) + Kuerzel("K"));
            break;
        default:
            break;
    }
    return texte;
}
