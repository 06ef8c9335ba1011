// The steps of a period switch: the classes, teachers and rooms of the model
// stored into their groups and loaded from them, the lessons stored into
// their period tables and loaded from them, and the elements' lesson lists
// rebuilt afterwards.

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/periodenzahl.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/kopienziel.h"
#include "model/le.h"
#include "model/listenlauf.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/standardelemente.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

constexpr std::array<char, 3> kWechselArten{'K', 'L', 'R'};

bool Lebt(const CElement* element) { return element != nullptr && !element->IsGeloescht(); }

// The teacher "?" the substitution planning makes after loading belongs to
// no period while no lesson of any period uses it: like the data file, the
// periods only take it once it is used.
bool UnbenutzterNachLadenLehrer(const CStpEl& element)
{
    const auto* le = dynamic_cast<const CLe*>(&element);
    return le != nullptr && le->m_bNachLadenAngelegt && le->m_apUnterrichte.empty() && le->m_apUntPerioden.empty();
}

// The groups take their order numbers in exchange passes, so that equal
// numbers keep their order.
template <class T>
void NachOrdnungSortieren(std::vector<std::unique_ptr<T>>& liste)
{
    for (std::size_t i = 1; i < liste.size(); ++i) {
        if (liste[i]->m_nOrdnung == 0) liste[i]->m_nOrdnung = liste[i - 1]->m_nOrdnung;
    }
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a->m_nOrdnung < b->m_nOrdnung; });
}

// The group's distinct copy carrying the short name; null when none.
CElement* KopieMitNamen(const CElPerioden& gruppe, const std::string& name)
{
    for (const auto& kopie : gruppe.m_apKopien) {
        if (kopie->m_strName == name) return kopie.get();
    }
    return nullptr;
}

// Moves the copy of period p from group `von` to group `nach`, which has
// none for it.
void KopieUebergeben(CElPerioden& von, CElPerioden& nach, int periode)
{
    CElement* kopie = von.GetEintrag(periode);
    von.m_aEintraege[static_cast<std::size_t>(periode)].m_pKopie = nullptr;
    if (static_cast<std::size_t>(periode) >= nach.m_aEintraege.size()) nach.m_aEintraege.resize(static_cast<std::size_t>(periode) + 1);
    nach.m_aEintraege[static_cast<std::size_t>(periode)].m_pKopie = kopie;
    if (!nach.BesitztKopie(kopie)) {
        const auto stelle = std::find_if(von.m_apKopien.begin(), von.m_apKopien.end(), [kopie](const auto& k) { return k.get() == kopie; });
        if (stelle != von.m_apKopien.end()) {
            // Other periods of `von` may still use it: it stays theirs then.
            const bool nochGebraucht = std::any_of(von.m_aEintraege.begin(), von.m_aEintraege.end(), [kopie](const CElPeriodenEintrag& e) { return e.m_pKopie == kopie; });
            if (nochGebraucht) {
                std::unique_ptr<CElement> neu = CElListe::NewElement(kopie->m_cArt);
                if (neu == nullptr) neu = NewStpEl(kopie->m_cArt);
                neu->CopyFrom(*kopie, 0);
                nach.m_aEintraege[static_cast<std::size_t>(periode)].m_pKopie = neu.get();
                kopie = neu.get();
                nach.m_apKopien.push_back(std::move(neu));
            } else {
                nach.m_apKopien.push_back(std::move(*stelle));
                von.m_apKopien.erase(stelle);
            }
        }
    }
    nach.Verbinde(kopie, periode);
}

// The lesson's table is the one of its number.
bool GehoertZuNummer(const CUnt& unt) { return unt.m_pPerioden != nullptr && unt.m_pPerioden->m_nNummer == unt.m_nNummer; }

// Walked from the last table to the first: each takes the first number
// from its own upwards that no other table holds, and so do its copies.
void NummernEindeutig(CPeriodenVerw& verw)
{
    // The tables of each number, kept as the walk renumbers them.
    std::unordered_map<int, int> tabellenMitNummer;
    tabellenMitNummer.reserve(verw.m_apUntPerioden.size());
    for (const auto& tabelle : verw.m_apUntPerioden) ++tabellenMitNummer[tabelle->m_nNummer];
    const auto anzahl = [&tabellenMitNummer](int nummer) {
        const auto it = tabellenMitNummer.find(nummer);
        return it != tabellenMitNummer.end() ? it->second : 0;
    };
    for (auto it = verw.m_apUntPerioden.rbegin(); it != verw.m_apUntPerioden.rend(); ++it) {
        CUntPerioden& tabelle = **it;
        int nummer = tabelle.m_nNummer;
        while (anzahl(nummer) > (nummer == tabelle.m_nNummer ? 1 : 0)) nummer = nummer == -1 ? 1 : nummer + 1;
        if (nummer != tabelle.m_nNummer) {
            --tabellenMitNummer[tabelle.m_nNummer];
            ++tabellenMitNummer[nummer];
        }
        tabelle.m_nNummer = nummer;
        for (CUnt* kopie : tabelle.m_apKopien) {
            if (kopie != nullptr) kopie->m_nNummer = nummer;
        }
    }
}

void EintragenIn(CUnt& unt, CElement* element, bool geladen)
{
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (stpEl == nullptr) return;
    if (geladen) {
        // RebuildElLessons emptied the element's lists.
        unt.AddToElement(stpEl, CUnt::kListenNeu);
    } else if (unt.m_pPerioden != nullptr) {
        listenlauf::TabelleEintragen(*stpEl, unt, *unt.m_pPerioden);
    }
}

// The copy enters every element it names: its classes and teachers (the
// coupling lines name them by index), the rooms of its room lines and of
// its placements.
void EnterInElements(CUnt& unt, bool geladen)
{
    for (CKla* kla : unt.m_apKla) EintragenIn(unt, kla, geladen);
    for (CLe* le : unt.m_apLe) EintragenIn(unt, le, geladen);
    for (const CUntRaumZeile& zeile : unt.m_aRaumZeilen) {
        EintragenIn(unt, zeile.m_pRaum, geladen);
        EintragenIn(unt, zeile.m_pWunschRaum, geladen);
    }
    for (const CUntStd& eintrag : unt.m_aStd) {
        for (CElement* raum : eintrag.m_apRaeume) EintragenIn(unt, raum, geladen);
    }
}

}  // namespace

// ---- classes, teachers, rooms ---------------------------------------------------

void CPeriodenVerw::StoreElGruppe(CElPeriodenGruppen& gruppen, int b, int flags)
{
    if (m_apPerioden.size() < 2 || b < 0) return;
    for (const auto& eintrag : gruppen) {
        CElPerioden& gruppe = *eintrag;
        gruppe.m_nOrdnung = 0;
        auto* element = dynamic_cast<CStpEl*>(gruppe.m_pListenElement);
        if (element == nullptr || gruppe.m_nGeladen != b || element->m_nPeriode != b) continue;
        CElement* kopie = gruppe.GetEintrag(b);
        if (!Lebt(kopie)) {
            // A period without the element gets it only where it was made.
            if (b != m_nAktivIndex || element->IsGeloescht()) continue;
            element->MakePeriodEl(b);
            gruppe.Aufraeumen();
            continue;
        }
        if ((flags & kNachLaden) != 0) {
            // Every period that shares the copy takes the element's data.
            kopie->CopyFrom(*element, 0);
            gruppe.Verbinde(kopie, b);
            continue;
        }
        // A new short name holds in every period.
        if (element->m_strName != kopie->m_strName) {
            for (const auto& andere : gruppe.m_apKopien) andere->m_strName = element->m_strName;
        }
        if (element->MakePeriodEl(b) != 0) gruppe.Aufraeumen();
    }
}

void CPeriodenVerw::StoreElemente(int b, int flags)
{
    if (m_apPerioden.size() < 2) return;
    for (const char art : kWechselArten) {
        CElPeriodenGruppen& gruppen = *GetGruppen(art);
        StoreElGruppe(gruppen, b, flags);
        CElListe* liste = TheDaten().GetListe(art);
        if ((flags & kNachLaden) == 0 && liste != nullptr) ZuordnenElemente(gruppen, *liste);
    }
}

void CPeriodenVerw::ZuordnenElemente(CElPeriodenGruppen& gruppen, CElListe& liste)
{
    const int aktiv = std::max(m_nAktivIndex, 0);
    CKopienZiel ziel;
    // The groups that may take an element of the active period back, by
    // the names of their copies, in the groups' order: each element looks
    // its name up instead of walking every group.
    std::unordered_map<std::string, std::vector<CElPerioden*>> nachName;
    for (const auto& gruppe : gruppen) {
        if (gruppe->m_pListenElement == nullptr || Lebt(gruppe->GetEintrag(aktiv))) continue;
        for (const auto& kopie : gruppe->m_apKopien) {
            std::vector<CElPerioden*>& mitNamen = nachName[kopie->m_strName];
            if (mitNamen.empty() || mitNamen.back() != gruppe.get()) mitNamen.push_back(gruppe.get());
        }
    }
    for (const auto& eintrag : liste.Elemente()) {
        auto* element = dynamic_cast<CStpEl*>(eintrag.get());
        // A placeholder stands for an empty list, not for data of a period.
        if (element == nullptr || element->m_pPerioden != nullptr || element->IsGeloescht() ||
            (element->m_nFlags2 & kPlatzhalterFlag) != 0 || UnbenutzterNachLadenLehrer(*element)) {
            continue;
        }
        // An element of the name that another period has: the active period
        // gets it back in that group.
        CElPerioden* gefunden = nullptr;
        if (const auto mitNamen = nachName.find(element->m_strName); mitNamen != nachName.end()) {
            for (CElPerioden* gruppe : mitNamen->second) {
                if (KopieMitNamen(*gruppe, element->m_strName) != nullptr && !Lebt(gruppe->GetEintrag(aktiv)) &&
                    gruppe->m_pListenElement != nullptr) {
                    gefunden = gruppe;
                    break;
                }
            }
        }
        if (gefunden == nullptr) {
            ErzeugeGruppe(*element, gruppen);
            continue;
        }
        std::unique_ptr<CElement> kopie = CElListe::NewElement(element->m_cArt);
        if (kopie == nullptr) kopie = NewStpEl(element->m_cArt);
        kopie->CopyFrom(*element, 0);
        kopie->m_nNummer = gefunden->m_nNummer != 0 ? gefunden->m_nNummer : element->m_nNummer;
        gefunden->m_nGeladen = CElPerioden::kKeinePeriode;
        gefunden->SetKopie(std::move(kopie), aktiv, 0);
        gefunden->m_nGeladen = aktiv;
        // The new element stands for nothing any more: what names it names
        // the group's element.
        ziel[element] = gefunden->m_pListenElement;
        element->m_nFlags2 |= CElement::kGeloescht;
    }
    KopienUmlenken(ziel);

    // The groups follow the list's order.
    for (const auto& gruppe : gruppen) gruppe->m_nOrdnung = 0;
    for (int i = 0; i < liste.GetSize(); ++i) {
        const auto* element = dynamic_cast<const CStpEl*>(liste.GetAt(i));
        if (element != nullptr && element->m_pPerioden != nullptr && element->m_pPerioden->m_pListenElement == element) {
            element->m_pPerioden->m_nOrdnung = i + 1;
        }
    }
    NachOrdnungSortieren(gruppen);
}

void CPeriodenVerw::LoadElGruppe(CElPeriodenGruppen& gruppen, int c)
{
    if (c < 0) return;
    bool vorherLebendig = false;
    CKopienZiel ziel;
    // The earlier groups by their element's name (positions ascending),
    // so that a group finds those of its name without walking them all.
    // An entry whose group was renamed since is passed over when it is met.
    std::unordered_map<std::string, std::vector<std::size_t>> frueherNachName;
    const auto merken = [&](std::size_t j) {
        const CElement* listenElement = gruppen[j]->m_pListenElement;
        if (listenElement == nullptr) return;
        std::vector<std::size_t>& stellen = frueherNachName[listenElement->m_strName];
        const auto stelle = std::ranges::lower_bound(stellen, j);
        if (stelle == stellen.end() || *stelle != j) stellen.insert(stelle, j);
    };
    // The first earlier group from position `ab` on whose element has the
    // name; i when none.
    const auto naechsteFruehere = [&](const std::string& name, std::size_t ab, std::size_t i) {
        const auto it = frueherNachName.find(name);
        if (it == frueherNachName.end()) return i;
        for (auto stelle = std::ranges::lower_bound(it->second, ab); stelle != it->second.end() && *stelle < i; ++stelle) {
            const CElPerioden& frueher = *gruppen[*stelle];
            if (frueher.m_pListenElement != nullptr && frueher.m_pListenElement->m_strName == name) return *stelle;
        }
        return i;
    };
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        CElPerioden& gruppe = *gruppen[i];
        CElement* element = gruppe.GetKopie(c);
        if (element == nullptr) {
            merken(i);
            continue;
        }
        const bool letzte = i + 1 == gruppen.size();
        if (element->m_strName == kPlatzhalterName && !(letzte && !vorherLebendig)) element->m_nFlags2 |= CElement::kGeloescht;

        // Two groups of one short name: the earlier takes the periods it
        // lacks, the later one is told apart by an "x".
        std::string name = element->m_strName;
        for (std::size_t j = naechsteFruehere(name, 0, i); j < i && name != kPlatzhalterName;
             j = naechsteFruehere(name, j + 1, i)) {
            CElPerioden& frueher = *gruppen[j];
            for (std::size_t p = 0; p < gruppe.m_aEintraege.size(); ++p) {
                const int periode = static_cast<int>(p);
                if (Lebt(frueher.GetEintrag(periode)) || !Lebt(gruppe.GetEintrag(periode))) continue;
                KopieUebergeben(gruppe, frueher, periode);
            }
            gruppe.Aufraeumen();
            frueher.Aufraeumen();
            frueher.m_nGeladen = CElPerioden::kKeinePeriode;
            frueher.GetKopie(c);
            gruppe.m_nGeladen = CElPerioden::kKeinePeriode;
            gruppe.GetKopie(c);
            const bool nichtsMehr = std::none_of(gruppe.m_aEintraege.begin(), gruppe.m_aEintraege.end(),
                                                 [](const CElPeriodenEintrag& e) { return Lebt(e.m_pKopie); });
            if (nichtsMehr) {
                element->m_nFlags2 |= CElement::kGeloescht;
                ziel[element] = frueher.m_pListenElement;
            }
            merken(j);
            name += 'x';
        }
        element->m_strName = name;
        for (const auto& kopie : gruppe.m_apKopien) kopie->m_strName = name;
        if (!element->IsGeloescht()) vorherLebendig = true;
        merken(i);
    }
    KopienUmlenken(ziel);
}

void CPeriodenVerw::LoadElemente(int c, int /*flags*/)
{
    if (m_apPerioden.size() < 2 || c < 0) return;
    for (const char art : kWechselArten) LoadElGruppe(*GetGruppen(art), c);
    for (const char art : {'K', 'L', 'R', 'F'}) {
        if (CElListe* liste = TheDaten().GetListe(art)) RemapElLinks(c, *liste);
    }
}

void CPeriodenVerw::RemapElLinks(int c, CElListe& liste)
{
    for (const auto& element : liste.Elemente()) {
        auto* verweis = dynamic_cast<CStpEl*>(element->m_pRaum);
        if (verweis == nullptr || verweis->m_pPerioden == nullptr) continue;
        element->m_pRaum = verweis->m_pPerioden->GetKopie(c);
    }
}

// ---- lessons --------------------------------------------------------------------

void CPeriodenVerw::StoreUnterrichte(int b)
{
    bool umnummerieren = false;
    // The lesson list holds the period being stored, the active one.
    const int aktiv = b >= 0 ? b : std::max(m_nAktivIndex, 0);
    for (const auto& tabelle : m_apUntPerioden) {
        tabelle->m_nOrdnung = 0;
        CUnt* kopie = tabelle->GetUnt(aktiv);
        if (kopie == nullptr || kopie->IsGeloescht()) continue;
        if (tabelle->m_nNummer == 0) tabelle->m_nNummer = kopie->m_nNummer;
        if (kopie->m_nNummer != tabelle->m_nNummer) {
            tabelle->m_nNummer = kopie->m_nNummer;
            umnummerieren = true;
        }
    }
    ZuordnenUnterrichte(aktiv);
    if (umnummerieren || m_nUmnummerieren != 0) NummernEindeutig(*this);
    m_nUmnummerieren = 0;
}

void CPeriodenVerw::ZuordnenUnterrichte(int aktiv)
{
    CUntListe* liste = GetUntListe();
    if (liste == nullptr || aktiv < 0) return;
    for (const auto& tabelle : m_apUntPerioden) tabelle->m_nFlags &= static_cast<std::uint8_t>(~CUntPerioden::kGesehen);
    for (const auto& unt : liste->Unterrichte()) {
        if (!unt->IsGeloescht() && GehoertZuNummer(*unt)) unt->m_pPerioden->m_nFlags |= CUntPerioden::kGesehen;
    }
    // The first table of each number, kept up to date as tables are added:
    // a school of many new lessons is assigned in one pass.
    std::unordered_map<int, CUntPerioden*> nachNummer;
    nachNummer.reserve(m_apUntPerioden.size() + liste->Unterrichte().size());
    for (const auto& tabelle : m_apUntPerioden) nachNummer.try_emplace(tabelle->m_nNummer, tabelle.get());
    int ordnung = 1;
    for (const auto& eintrag : liste->Unterrichte()) {
        CUnt& unt = *eintrag;
        if (unt.IsGeloescht()) continue;
        const bool gesehen = unt.m_pPerioden != nullptr && (unt.m_pPerioden->m_nFlags & CUntPerioden::kGesehen) != 0;
        if (unt.m_pPerioden == nullptr || (!GehoertZuNummer(unt) && gesehen)) {
            const auto gefunden = nachNummer.find(unt.m_nNummer);
            CUntPerioden* tabelle = GetPeriodenZahl() >= 2 && gefunden != nachNummer.end() ? gefunden->second : nullptr;
            const bool frei = tabelle != nullptr && tabelle->GetUnt(aktiv) == nullptr &&
                              (tabelle->m_nNummer == unt.m_nNummer || (tabelle->m_nFlags & CUntPerioden::kGesehen) == 0);
            if (frei) {
                tabelle->SetUnt(&unt, aktiv);
            } else {
                // The number belongs to another lesson: the first free one.
                while (nachNummer.contains(unt.m_nNummer)) ++unt.m_nNummer;
                auto neu = std::make_unique<CUntPerioden>(std::max(GetPeriodenZahl(), 1));
                // The number is free already: the table need not look for one.
                neu->m_nNummer = unt.m_nNummer;
                neu->SetUnt(&unt, aktiv);
                nachNummer.emplace(unt.m_nNummer, neu.get());
                m_apUntPerioden.push_back(std::move(neu));
                m_nUmnummerieren = 1;
            }
        }
        unt.m_pPerioden->m_nOrdnung = ordnung++;
        unt.m_pPerioden->m_nFlags |= CUntPerioden::kGesehen;
    }
    NachOrdnungSortieren(m_apUntPerioden);
}

void CPeriodenVerw::LoadUnterrichte(int c, int b)
{
    CUntListe* liste = GetUntListe();
    if (liste == nullptr || c < 0) return;
    std::vector<CUnt*> geladen;
    geladen.reserve(m_apUntPerioden.size());
    for (const auto& tabelle : m_apUntPerioden) {
        if (tabelle->m_nNummer == 0) {
            if (const CUnt* vorher = tabelle->GetUnt(b)) tabelle->m_nNummer = vorher->m_nNummer;
        }
        if (CUnt* kopie = tabelle->GetUnt(c)) geladen.push_back(kopie);
    }
    liste->LadeKopien(geladen);
    m_nPeriodenMarke = c;
    if (liste->GetCount() == 0) liste->NewUnt();
    CDaten& daten = TheDaten();
    CUnt* aktuell = daten.m_pAktUnt;
    if (aktuell != nullptr && aktuell->m_pPerioden != nullptr) {
        aktuell = aktuell->m_pPerioden->GetUnt(c);
    } else if (liste->IndexOf(aktuell) < 0) {
        aktuell = nullptr;
    }
    daten.m_pAktUnt = aktuell != nullptr ? aktuell : liste->GetUnt(0);
}

void CPeriodenVerw::RebuildElLessons()
{
    for (const char art : {'K', 'L', 'R', 'T'}) {
        CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) {
            if (auto* stpEl = dynamic_cast<CStpEl*>(element.get())) {
                stpEl->m_apUnterrichte.clear();
                stpEl->m_apUnterrichte.reserve(15);
                stpEl->m_apUntPerioden.clear();
            }
        }
    }
    const CUntListe* liste = GetUntListe();
    if (liste == nullptr) return;
    std::unordered_set<const CUnt*> geladen;
    for (const auto& unt : liste->Unterrichte()) geladen.insert(unt.get());
    for (const auto& tabelle : m_apUntPerioden) {
        for (CUnt* kopie : tabelle->m_apKopien) {
            if (kopie != nullptr && !kopie->IsGeloescht()) EnterInElements(*kopie, geladen.contains(kopie));
        }
    }
}
