// The window groups as the window-groups window edits them: the default
// groups, adding windows to a group, deleting, saving, numbering and
// reordering groups.

#include <algorithm>

#include "base/programm.h"
#include "base/texttabelle.h"
#include "document/bildschirmsatz.h"
#include "document/fensterliste.h"
#include "model/daten.h"

namespace {

struct CGruppenSucheHaken {
    using Typ = FensterGruppenSucheFn;
};

FensterGruppenSucheFn& GruppenSucheFn()
{
    return TheDienste().Wert<CGruppenSucheHaken>();
}

// Where the next entry of a default group is put.
struct SGruppenKaskade {
    int x = 10;
    int y = 10;
};

SGruppenKaskade& GruppenKaskade()
{
    static SGruppenKaskade kaskade;
    return kaskade;
}

constexpr int kKaskadeStart = 10;
constexpr int kKaskadeAbstand = 10;
constexpr int kMaskeBreite = 100;
constexpr int kMaskeHoehe = 600;
constexpr int kHoechsterKnopf = 9;

// The first three letters of the kind's text ("Kla", "Leh", "Rau").
std::string ArtKuerzel(char art)
{
    const int text = art == 'K' ? 6020 : art == 'L' ? 6021 : 6022;
    return LinguaText(text, 1).substr(0, 3);
}

struct SStandardGruppe {
    int knopf;        // the number while no stored group uses buttons
    int knopfLeer;    // the number an empty Info group gets then (0: none)
    char modus;       // ' ': as created
    bool info;
};

}  // namespace

void SetFensterGruppenSuche(FensterGruppenSucheFn fn) { GruppenSucheFn() = fn; }

void CFensterFenGru::AddFenster(CScreenSet& set, const CFenster* fenster, int optionen, std::string_view suffix,
                                std::string_view beschreibung, char art)
{
    SGruppenKaskade& kaskade = GruppenKaskade();
    if ((optionen & kKaskadeNeu) != 0) kaskade = {kKaskadeStart, kKaskadeStart};
    if ((optionen & (kFormat | kStammMaske)) != 0) {
        const FensterGruppenSucheFn suche = GruppenSucheFn();
        const std::string name = ArtKuerzel(art) + std::string(suffix);
        fenster = suche != nullptr ? suche(art, name, (optionen & kStammMaske) != 0) : nullptr;
    }
    if ((optionen & kEintrag) == 0) {
        set.m_strName = suffix;
        set.m_strBeschreibung = beschreibung;
        return;
    }
    if (fenster == nullptr) return;
    if (set.m_aEintraege.capacity() == set.m_aEintraege.size()) set.m_aEintraege.reserve(set.m_aEintraege.size() + 30);
    CFenster& eintrag = set.m_aEintraege.emplace_back();
    eintrag.CopyFrom(*fenster);
    if ((optionen & kVarianteSetzen) != 0) {
        eintrag.m_nFlags |= CFenster::kVariante;
    } else {
        eintrag.m_nFlags = static_cast<std::uint8_t>(eintrag.m_nFlags & ~CFenster::kVariante);
    }
    eintrag.m_nX = kaskade.x;
    eintrag.m_nY = kaskade.y;
    if ((optionen & kStammMaske) != 0) {
        eintrag.m_nBreite = kMaskeBreite;
        eintrag.m_nHoehe = kMaskeHoehe;
        eintrag.m_aPane[0] = 0;
        eintrag.m_aPane[1] = kMaskeHoehe;
        kaskade.x += kKaskadeAbstand;
        kaskade.y += kKaskadeAbstand;
    }
    kaskade.x = eintrag.m_nX + eintrag.m_nBreite + kKaskadeAbstand;
}

void CFensterFenGru::AnlegenStandard()
{
    const std::string lehrer = LinguaText(6031, 1);
    const std::string klassen = LinguaText(6030, 1);
    const std::string vertretung = LinguaText(22103, 4);
    struct SGruppeText {
        std::string name;
        std::string beschreibung;
        SStandardGruppe art;
    };
    const SGruppeText gruppen[] = {
        {LinguaText(16020, 8), LinguaText(16020, 1), {1, 0, ' ', false}},
        {LinguaText(8002, 1), LinguaText(8002, 2), {2, 0, ' ', false}},
        {"Info1", "Info1 " + lehrer, {3, 0, 'U', true}},
        {"Info2", "Info2 " + klassen, {4, 0, 'U', true}},
        {"Info3", "Info3 " + lehrer + " " + vertretung, {3, 1, 'V', true}},
        {"Info4", "Info4 " + klassen + " " + vertretung, {4, 2, 'V', true}},
    };
    const auto fuellen = [this](CScreenSet& set, int index) {
        const CFenster* diagnose = FindStatischesFenster(FensterTyp("Di"));
        switch (index) {
        case 0:
            AddFenster(set, diagnose, kKaskadeNeu | kEintrag, {}, {}, ' ');
            AddFenster(set, nullptr, kFormat | kEintrag | kVarianteSetzen, "1", {}, 'K');
            break;
        case 1:
            AddFenster(set, nullptr, kKaskadeNeu | kFormat | kEintrag, "1", {}, 'K');
            AddFenster(set, nullptr, kFormat | kEintrag, "1", {}, 'L');
            AddFenster(set, nullptr, kFormat | kEintrag, "1", {}, 'R');
            break;
        case 2:
        case 4:
            AddFenster(set, nullptr, kKaskadeNeu | kStammMaske | kEintrag, "-B", {}, 'L');
            AddFenster(set, nullptr, kFormat | kEintrag, "1", {}, 'L');
            AddFenster(set, nullptr, kFormat | kEintrag, "1", {}, 'K');
            AddFenster(set, nullptr, kStammMaske | kEintrag, "-B", {}, 'K');
            break;
        default:
            AddFenster(set, nullptr, kKaskadeNeu | kStammMaske | kEintrag, "-B", {}, 'K');
            AddFenster(set, nullptr, kFormat | kEintrag, "1", {}, 'K');
            break;
        }
    };
    for (int i = 0; i < static_cast<int>(std::size(gruppen)); ++i) {
        const SGruppeText& gruppe = gruppen[i];
        CScreenSet* set = FindSet(gruppe.name, gruppe.beschreibung, 0);
        if (!m_bKnoepfe) set->m_nKnopf = gruppe.art.knopf;
        if (!set->m_aEintraege.empty()) continue;
        fuellen(*set, i);
        if (!gruppe.art.info) continue;
        set->m_cModus = gruppe.art.modus;
        if (!m_bKnoepfe && gruppe.art.knopfLeer != 0) set->m_nKnopf = gruppe.art.knopfLeer;
    }
}

void CFensterFenGru::Loeschen(std::string_view name) { FindSet(name, {}, 0)->m_nFlags |= CScreenSet::kNichtSpeichern; }

int CFensterFenGru::SpeichernIn(CScreenSet& set)
{
    if ((set.m_nFlags & CScreenSet::kNichtSpeichern) != 0) return 0;
    CDaten& daten = TheDaten();
    if (set.m_cModus == ' ') set.m_cModus = daten.GetModusZeichen();
    set.ApplyAll(CScreenSet::kOffenLoeschen);
    // Every open frame marks its descriptor open and stores its placement.
    daten.BroadcastUpdateMsg(CDaten::kUpdateFensterZu);
    set.ApplyAll(CScreenSet::kSammeln);
    m_strAktuelleGruppe = set.m_strName;
    return m_bSelbstAufnehmen ? 0 : 1;
}

bool CFensterFenGru::SetzeKnopf(CScreenSet& set, int nummer)
{
    if (nummer < 0 || nummer > kHoechsterKnopf) return true;
    set.m_nKnopf = nummer;
    bool geloescht = false;
    if (nummer == 0) return false;
    // A number the user gave is kept from now on: the default groups are no
    // longer numbered over it.
    m_bKnoepfe = true;
    for (const std::size_t index : GelisteteSets()) {
        CScreenSet& andere = m_aSets[index];
        if (&andere == &set || andere.m_nKnopf != nummer) continue;
        andere.m_nKnopf = 0;
        geloescht = true;
    }
    return geloescht;
}

std::vector<std::size_t> CFensterFenGru::GelisteteSets() const
{
    std::vector<std::size_t> liste;
    const CDaten& daten = TheDaten();
    for (std::size_t i = 0; i < m_aSets.size(); ++i) {
        const CScreenSet& set = m_aSets[i];
        if ((set.m_nFlags & (CScreenSet::kAutomatisch | CScreenSet::kNichtSpeichern)) != 0) continue;
        if (daten.IstModusZeichen(set.m_cModus)) liste.push_back(i);
    }
    return liste;
}

void CFensterFenGru::VerschiebeGelistet(std::size_t von, std::size_t nach)
{
    std::vector<std::size_t> liste = GelisteteSets();
    if (von >= liste.size() || nach >= liste.size() || von == nach) return;
    const std::size_t alt = liste[von];
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(von));
    // The group that now precedes the moved one; none at the front.
    CScreenSet kopie = m_aSets[alt];
    m_aSets.erase(m_aSets.begin() + static_cast<std::ptrdiff_t>(alt));
    std::size_t ziel = 0;
    if (nach != 0) {
        const std::size_t vorgaenger = liste[nach - 1];
        ziel = (vorgaenger > alt ? vorgaenger - 1 : vorgaenger) + 1;
    }
    m_aSets.insert(m_aSets.begin() + static_cast<std::ptrdiff_t>(ziel), std::move(kopie));
}
