#include "model/elliste.h"

#include <algorithm>
#include <string>

#include "base/kennbuchstaben.h"
#include "base/meldung.h"
#include "base/periodenzahl.h"
#include "base/textrand.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/datenfehlermeldung.h"
#include "model/kla.h"
#include "model/lesezustand.h"
#include "model/namensindex.h"
#include "model/stpel.h"
#include "model/student.h"

namespace {

// The element at the position of the list has the name.
bool NameAn(const std::vector<std::unique_ptr<CElement>>& elemente, int position, std::string_view name)
{
    return position >= 0 && static_cast<std::size_t>(position) < elemente.size() &&
           elemente[static_cast<std::size_t>(position)]->m_strName == name;
}

constexpr int kKeinElementVorhanden = 10;
constexpr int kKurznameNichtDefiniert = 2;

bool IstAktiv(const CElement& element)
{
    return (element.m_nFlags2 & (CElement::kGeloescht | CElement::kInaktiv)) == 0;
}

}  // namespace

CElListe::CElListe(char art, int textNr)
{
    m_apElemente.reserve(100);
    Init(art, textNr);
}

CElListe::~CElListe() = default;

void CElListe::Init(char art, int textNr)
{
    m_cArt = art;
    m_nTextNr = textNr;
    m_pAktBeschreibung = nullptr;
    m_nBeschreibungen = 0;
    m_pPeriodenGruppen = PeriodenGruppen(art);
    if (m_pPeriodenGruppen != nullptr) {
        m_nFlags |= kHatPeriodenGruppen;
    } else {
        m_nFlags &= static_cast<std::uint8_t>(~kHatPeriodenGruppen);
    }
}

void CElListe::ResolveRefs()
{
    CLeseZustand& zustand = TheLeseZustand();
    const char vorher = zustand.m_cArt;
    zustand.m_cArt = m_cArt;
    if (HatPeriodenGruppen()) {
        for (const auto& gruppe : *m_pPeriodenGruppen) {
            for (const auto& kopie : gruppe->m_apKopien) kopie->ResolveRefs();
        }
    }
    for (const auto& element : m_apElemente) element->ResolveRefs();
    zustand.m_cArt = vorher;
}

void CElListe::DeleteAll()
{
    m_pAktBeschreibung = nullptr;
    m_nBeschreibungen = 0;
    CLeseZustand& zustand = TheLeseZustand();
    for (auto& element : m_apElemente) {
        zustand.m_pElement = element.get();
        if (auto* student = dynamic_cast<CStudent*>(element.get())) student->ClearWahlen(5);
        element->ClearData();
        element.reset();
    }
    zustand.m_pElement = nullptr;
    m_apElemente.clear();
    ++m_nUmbauten;
}

CElement* CElListe::FindByNr(int nummer, int flags) const
{
    if (nummer == 0) return nullptr;
    for (const auto& element : m_apElemente) {
        if (element->m_nNummer != nummer) continue;
        if (element->IsGeloescht() && (flags & 1) == 0) continue;
        if (HatPeriodenGruppen()) {
            const CElPerioden* gruppe = PeriodenGruppe(element.get());
            if (gruppe != nullptr && gruppe->m_pListenElement != nullptr) return gruppe->m_pListenElement;
        }
        return element.get();
    }
    return nullptr;
}

CElement* CElListe::FindByName(std::string_view name, int flags)
{
    name = Getrimmt(name);
    const bool jedes = (flags & kNameJedes) != 0;
    if (!jedes && (name.empty() || name == ".")) return nullptr;
    const bool gross = (flags & kNameGrossKlein) != 0;
    const std::string gesuchtGross = gross ? MakeUpperNational(name) : std::string();

    // While a file is read, an exact short name is found through the index:
    // the elements before its first one do not have it.
    std::size_t ab = 0;
    CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle();
    if (index != nullptr && !gross && !jedes && (flags & kNameLangname) == 0) {
        int erstes = index->Finde(*this, name);
        if (erstes >= 0 && !NameAn(m_apElemente, erstes, name)) {
            // An element of the index has another name now: built anew.
            index->Vergessen(*this);
            erstes = index->Finde(*this, name);
        }
        if (erstes >= 0 && NameAn(m_apElemente, erstes, name)) {
            ab = static_cast<std::size_t>(erstes);
            // The first element of the name, not deleted: the one looked for.
            if (!m_apElemente[ab]->IsGeloescht()) return m_apElemente[ab].get();
        } else if (index->IsVollstaendig()) {
            // No element has the name.
            ab = m_apElemente.size();
        }
    }
    for (std::size_t i = ab; i < m_apElemente.size(); ++i) {
        const auto& element = m_apElemente[i];
        bool treffer = false;
        if ((flags & kNameLangname) != 0) {
            treffer = element->m_strLangname == name;
        } else if (jedes) {
            treffer = true;
        } else {
            treffer = gross ? MakeUpperNational(element->m_strName) == gesuchtGross : element->m_strName == name;
        }
        if (!treffer) continue;
        if ((flags & kNameAnlegen) != 0 && element->IsGeloescht()) {
            element->m_nFlags2 &= static_cast<std::uint8_t>(~CElement::kGeloescht);
            element->m_nFlags1 &= static_cast<std::uint8_t>(~(CElement::kIgnoriert | CElement::kNichtDrucken));
        }
        if (!element->IsGeloescht() || (flags & kNameGeloeschte) != 0) return element.get();
    }

    if ((flags & kNameLangname) != 0 || name == ".") return nullptr;
    if ((flags & kNameAnlegen) != 0) {
        std::unique_ptr<CElement> neu = NewElement(m_cArt);
        if (neu == nullptr) return nullptr;
        neu->m_strName = std::string(name);
        return Add(std::move(neu));
    }
    if (flags != 0 && (flags & kNameStill) == 0) {
        TheLeseZustand().m_strDetail = std::string(name) + "  " + LinguaText(m_nTextNr, 1);
        DatenFehlerMeldung(kKurznameNichtDefiniert, flags | kDatenFehlerDetail);
    }
    return nullptr;
}

CElement* CElListe::FindByFremdschluessel(std::string_view schluessel, int flags)
{
    schluessel = Getrimmt(schluessel);
    if (schluessel.empty()) return nullptr;
    // During an import the key is found through the index; the list is
    // walked only when more than one element carries it.
    CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle();
    if (const std::vector<CElement*>* kandidaten = index != nullptr ? index->FindeSchluessel(*this, schluessel) : nullptr) {
        CElement* gefunden = nullptr;
        bool mehrere = false;
        for (CElement* element : *kandidaten) {
            if (element == gefunden || element->m_strFremdschluessel != schluessel) continue;
            mehrere = gefunden != nullptr;
            gefunden = element;
        }
        if (!mehrere) {
            if (gefunden == nullptr || !gefunden->IsGeloescht()) return gefunden;
            if ((flags & kFremdWiederbeleben) == 0) return nullptr;
            gefunden->SetGeloescht(false);
            return gefunden;
        }
    }
    for (const auto& element : m_apElemente) {
        if (element == nullptr || element->m_strFremdschluessel != schluessel) continue;
        if (!element->IsGeloescht()) return element.get();
        if ((flags & kFremdWiederbeleben) != 0) {
            element->SetGeloescht(false);
            return element.get();
        }
    }
    return nullptr;
}

CElement* CElListe::GetAktiv(int nummer, int periode, int flags) const
{
    CElement* element = FindByNr(nummer, flags | 1);
    if (element == nullptr || (flags & 1) != 0) return element;
    if (HatPeriodenGruppen()) {
        // Valid in the period: its copy for the period exists and is not
        // deleted (for the period shown, the element itself).
        const CElement* kopie = element->GetPeriodEl(periode, 0);
        return kopie != nullptr && !kopie->IsGeloescht() ? element : nullptr;
    }
    return element->IsGeloescht() ? nullptr : element;
}

CElement* CElListe::GetAt(int i) const
{
    if (i < 0 || i >= GetSize()) return nullptr;
    return m_apElemente[static_cast<std::size_t>(i)].get();
}

CElement* CElListe::Add(std::unique_ptr<CElement> element)
{
    if (element == nullptr) return nullptr;
    m_apElemente.push_back(std::move(element));
    return m_apElemente.back().get();
}

CElement* CElListe::InsertBefore(std::unique_ptr<CElement> element, const CElement* vor)
{
    if (element == nullptr) return nullptr;
    const int index = IndexOf(vor);
    if (vor == nullptr || index < 0) return Add(std::move(element));
    ++m_nUmbauten;
    return m_apElemente.insert(m_apElemente.begin() + index, std::move(element))->get();
}

bool CElListe::MoveBefore(const CElement* element, const CElement* vor)
{
    if (element == nullptr || (vor != nullptr && vor->m_cArt != element->m_cArt)) return false;
    const int von = IndexOf(element);
    if (von < 0) return false;
    if (vor != nullptr && IndexOf(vor) < 0) return false;
    std::unique_ptr<CElement> eigen = std::move(m_apElemente[static_cast<std::size_t>(von)]);
    m_apElemente.erase(m_apElemente.begin() + von);
    const int nach = vor != nullptr ? IndexOf(vor) : GetSize();
    m_apElemente.insert(m_apElemente.begin() + nach, std::move(eigen));
    ++m_nUmbauten;
    return true;
}

void CElListe::Swap(int i, int j)
{
    const int n = GetSize();
    if (i < 0 || j < 0 || i >= n || j >= n || i == j) return;
    std::swap(m_apElemente[static_cast<std::size_t>(i)], m_apElemente[static_cast<std::size_t>(j)]);
    ++m_nUmbauten;
}

void CElListe::SetReihenfolge(std::span<CElement* const> reihenfolge)
{
    // The list owns its elements, so an element the array leaves out cannot
    // simply be dropped (other elements and lessons may still point to it):
    // it follows the named ones.
    std::vector<std::unique_ptr<CElement>> alt = std::move(m_apElemente);
    m_apElemente.clear();
    m_apElemente.reserve(alt.size());
    ++m_nUmbauten;
    const auto nimm = [&](const CElement* gesucht) {
        for (auto& element : alt) {
            if (element != nullptr && element.get() == gesucht) {
                m_apElemente.push_back(std::move(element));
                return;
            }
        }
    };
    for (const CElement* element : reihenfolge) {
        if (element != nullptr && !element->IsGeloescht()) nimm(element);
    }
    for (auto& element : alt) {
        if (element != nullptr && !element->IsGeloescht()) m_apElemente.push_back(std::move(element));
    }
    for (auto& element : alt) {
        if (element != nullptr) m_apElemente.push_back(std::move(element));
    }
}

int CElListe::IndexOf(const CElement* element) const
{
    if (element == nullptr) return -1;
    const auto it = std::find_if(m_apElemente.begin(), m_apElemente.end(),
                                 [element](const std::unique_ptr<CElement>& e) { return e.get() == element; });
    return it == m_apElemente.end() ? -1 : static_cast<int>(it - m_apElemente.begin());
}

bool CElListe::HatPeriodenGruppen() const
{
    return GetPeriodenZahl() > 1 && (m_nFlags & kHatPeriodenGruppen) != 0 && m_pPeriodenGruppen != nullptr;
}

bool CElListe::CheckNichtLeer() const
{
    if (!m_apElemente.empty()) return true;
    ShowMeldung(m_nTextNr, {}, kKeinElementVorhanden);
    return false;
}

int CElListe::CountAktive(int /*flags*/) const
{
    int anzahl = 0;
    for (const auto& element : m_apElemente) {
        if (IstAktiv(*element)) ++anzahl;
    }
    return anzahl;
}

bool CElListe::HasJahrgang() const
{
    return std::any_of(m_apElemente.begin(), m_apElemente.end(), [](const auto& element) {
        if (element->m_cArt != 'K' || element->IsGeloescht()) return false;
        const char gruppe = static_cast<const CKla&>(*element).m_cKlGruppe;
        return gruppe >= '1' && gruppe <= '9';
    });
}

int CElListe::GetAktivIndex(const CElement* element) const
{
    int position = -1;
    for (const auto& e : m_apElemente) {
        if (!IstAktiv(*e)) continue;
        ++position;
        if (e.get() == element) return position;
    }
    return position;
}

CElement* CElListe::GetErstesAktiv() const
{
    for (const auto& element : m_apElemente) {
        if (!element->IsGeloescht()) return element.get();
    }
    return nullptr;
}

int CElListe::GetElemente(std::vector<CElement*>& result, int flags) const
{
    result.clear();
    if (HatPeriodenGruppen() && (flags & 2) != 0) {
        for (const auto& gruppe : *m_pPeriodenGruppen) {
            if (gruppe->m_pListenElement != nullptr) result.push_back(gruppe->m_pListenElement);
        }
    } else {
        for (const auto& element : m_apElemente) {
            if ((flags & 1) != 0 || !element->IsGeloescht()) result.push_back(element.get());
        }
    }
    return static_cast<int>(result.size());
}

CElement* CElListe::FindByNameAmDatum(std::string_view name, const CDatum& datum, int flags)
{
    if (m_cArt != 'K' && m_cArt != 'L' && m_cArt != 'R') return FindByName(name, flags);
    CElement* element = FindByName(name, flags | kNameGeloeschte);
    auto* stpEl = dynamic_cast<CStpEl*>(element);
    if (stpEl == nullptr) return nullptr;
    const CElement* kopie = stpEl->GetPeriodElAtDate(datum);
    return kopie != nullptr && !kopie->IsGeloescht() ? element : nullptr;
}

// ---- Helpers ----------------------------------------------------------------

CElListe* GetElListe(const CElement* element)
{
    return element != nullptr ? TheDaten().GetListe(element->m_cArt) : nullptr;
}

int ElementIndex(const CElement* element)
{
    if (element == nullptr) return 0;
    const CElListe* liste = GetElListe(element);
    return liste != nullptr ? liste->IndexOf(element) : -1;
}

CElement* FindElementInArray(std::span<CElement* const> elemente, std::string_view name)
{
    name = Getrimmt(name);
    if (name.empty() || name == ".") return nullptr;
    for (CElement* element : elemente) {
        if (element != nullptr && element->m_strName == name) return element;
    }
    const std::string gross = MakeUpperNational(name);
    for (CElement* element : elemente) {
        if (element != nullptr && MakeUpperNational(element->m_strName) == gross) return element;
    }
    return nullptr;
}

namespace {

constexpr int kLetzter = 999;

// The walk of GetNachbar over the elements that pass `zaehlt`.
template <class Filter>
CElement* Nachbar(CElement* element, const CElListe& liste, int schritt, Filter zaehlt)
{
    const int index = liste.IndexOf(element);
    if (index < 0) return element;
    const int groesse = liste.GetSize();
    if (schritt == 0 || schritt >= kLetzter) {
        const bool vorn = schritt == 0;
        for (int i = 0; i < groesse; ++i) {
            CElement* kandidat = liste.GetAt(vorn ? i : groesse - 1 - i);
            if (zaehlt(*kandidat)) return kandidat;
        }
        return element;
    }
    const int richtung = schritt > 0 ? 1 : -1;
    CElement* ergebnis = element;
    for (int i = index + richtung, rest = schritt * richtung; rest > 0 && i >= 0 && i < groesse; i += richtung) {
        CElement* kandidat = liste.GetAt(i);
        if (!zaehlt(*kandidat)) continue;
        ergebnis = kandidat;
        --rest;
    }
    return ergebnis;
}

}  // namespace

CElement* GetNachbar(CElement* element, const CElListe& liste, int schritt)
{
    return Nachbar(element, liste, schritt, [](const CElement&) { return true; });
}

CElement* GetNachbarGefiltert(CElement* element, int schritt, int flags)
{
    const CElListe* liste = GetElListe(element);
    if (liste == nullptr) return element;
    return Nachbar(element, *liste, schritt, [flags](const CElement& kandidat) {
        if ((flags & 1) != 0 && kandidat.IsIgnoriert()) return false;
        if ((flags & 2) != 0 && kandidat.IsGeloescht()) return false;
        return true;
    });
}
