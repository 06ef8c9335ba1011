// The update handlers of the main menus as one function over the command
// table, with the few commands whose text, state or check mark follow rules
// of their own.
#include "document/befehlsfreigabe.h"

#include <algorithm>
#include <array>

#include "document/befehle.h"
#include "document/menuetextgruppe.h"
#include "base/texttabelle.h"

namespace {

// The first item of a popup empties the popup's group and fixes the keys of
// its sub-popups and leading items first.
struct SPopupStart {
    int id;
    int gruppe;
    std::array<int, 5> texte;
};
constexpr std::array kPopupStarts{
    SPopupStart{57600, 2, {41002, 16140, 8027}},
    SPopupStart{30040, 5, {16145, 16146, 13004}},
    SPopupStart{30041, 11, {}},
    SPopupStart{30050, 12, {}},
    SPopupStart{30123, 13, {}},
    SPopupStart{30147, 6, {}},
    SPopupStart{30007, 9, {}},
    SPopupStart{57635, 7, {}},
    SPopupStart{30011, 14, {}},
    SPopupStart{30023, 15, {}},
    SPopupStart{30014, 10, {}},
    SPopupStart{30152, 16, {}},
    SPopupStart{30020, 17, {}},
    SPopupStart{30060, 18, {16312, 16300, 16260, 11512, 16190}},
    SPopupStart{30057, 23, {}},
    SPopupStart{30072, 20, {}},
    SPopupStart{30095, 19, {}},
    SPopupStart{30092, 21, {}},
    SPopupStart{30103, 22, {}},
    SPopupStart{30112, 24, {}},
};

// The keyboard shortcuts shown after the text ("Strg+S").
struct SKuerzel {
    int id;
    const char* taste;
};
constexpr std::array kKuerzel{
    SKuerzel{30036, "+S"}, SKuerzel{57601, "+O"}, SKuerzel{57634, "+C"},
    SKuerzel{57635, "+X"}, SKuerzel{57637, "+V"}, SKuerzel{57643, "+Z"}, SKuerzel{57644, "+Y"},
};

std::string Kuerzel(const char* taste) { return "\t" + LinguaText(1657, 2) + taste; }

std::string KuerzelVon(int id) {
    for (const SKuerzel& k : kKuerzel) {
        if (k.id == id) return Kuerzel(k.taste);
    }
    return {};
}

bool InBereich(int id, int von, int bis) { return id >= von && id <= bis; }

// The text group of the settings popup (its first item is the time grid).
constexpr int kEinstellungsGruppe = 17;
// The Finnish period planning stays closed while the school year is divided.
constexpr int kFpaBefehl = 30176;
// The focus-period planning stays closed, the optimisation for several
// periods open only, while the school year is divided.
constexpr int kSchwerpunktBefehl = 30280;
constexpr int kMehrperiodenBefehl = 30266;

}  // namespace

CBefehlsFreigabe::CBefehlsFreigabe(CMenuTextCache& cache) : m_Cache(cache) {}

bool CBefehlsFreigabe::IstPopupStart(int id) {
    return std::ranges::any_of(kPopupStarts, [id](const SPopupStart& s) { return s.id == id; });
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

    for (const SPopupStart& s : kPopupStarts) {
        if (s.id == id && lage.sprachtabelle) {
            m_Cache.FillMenuTexte(s.gruppe, s.texte[0], s.texte[1], s.texte[2], s.texte[3], s.texte[4]);
        }
    }

    int ref = zeile->textRef;
    std::uint32_t flags = zeile->flags;
    std::string suffix = KuerzelVon(id);
    if (id == befehl::kAlleFensterSchliessen) suffix = Kuerzel("+K");

    if (InBereich(id, befehl::kHauptsymbolleiste, befehl::kModulleisteLetzte) &&
        id != befehl::kHauptsymbolleiste) {
        a.enabled = !(id == 59474 && !lage.vertretungsModus) && !(id == 59473 && lage.vertretungsModus);
        a.checked = lage.leisteSichtbar && lage.leisteSichtbar(id);
    } else if (id == befehl::kSymbolleiste || id == befehl::kStatusleiste ||
               id == befehl::kHauptsymbolleiste) {
        if (lage.sprachtabelle) a.text = m_Cache.GetMenuText(17, ref);
        a.enabled = true;
        a.checked = lage.leisteSichtbar && lage.leisteSichtbar(id);
    } else if (InBereich(id, befehl::kFensterSatzErster, befehl::kFensterSatzLetzter)) {
        const auto name = lage.fensterSatz ? lage.fensterSatz(id - 35264) : std::nullopt;
        a.enabled = name.has_value();
        if (name) a.text = *name + "\n" + *name;
    } else if (InBereich(id, 61, 99)) {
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
        const bool oesterreich = id == 30123 || id == 30126;
        a.enabled = UpdateMenuItem(lage, ref, flags, suffix, gruppe, zeile->recht, 0, id, &a.text);
        if (oesterreich && lage.schulart != 1) a.enabled = false;
        if (id == befehl::kLightModus) a.checked = lage.lightModus;
    }

    if (lage.liestOderSchreibt || IstBefehlOffen(id)) a.enabled = false;
    if ((id == kFpaBefehl || id == kSchwerpunktBefehl) && lage.mehrerePerioden) a.enabled = false;
    if (id == kMehrperiodenBefehl && !lage.mehrerePerioden) a.enabled = false;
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
            texte.emplace_back(befehl::kSeitenansicht, m_Cache.GetMenuText(2, 8085) + Kuerzel("+W"));
            texte.emplace_back(befehl::kDrucken, m_Cache.GetMenuText(2, 8087) + Kuerzel("+P"));
            break;
        case befehl::kAusschneiden:
            texte.emplace_back(befehl::kErweitertesEinfuegen, m_Cache.GetMenuText(7, 8012));
            break;
        case befehl::kFensterGruppen:
            texte.emplace_back(befehl::kAlleFensterSchliessen, m_Cache.GetMenuText(24, 8115) + Kuerzel("+K"));
            break;
        default:
            break;
    }
    return texte;
}
