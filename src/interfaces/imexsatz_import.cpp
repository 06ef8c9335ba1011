// The record's lookups, the element import and the end of an import pass.

#include <charconv>
#include <utility>

#include "base/textrand.h"
#include "interfaces/elementsatz.h"
#include "interfaces/imexsatz.h"
#include "model/aktuelleperiode.h"
#include "model/alias.h"
#include "model/bandbedingung.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/namensindex.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

// The record kinds of an element's entries, each naming its element.
bool NenntEintraege(int satzArt)
{
    return satzArt == kImExLehrbefaehigung || satzArt == kImExKurswahl ||
           (satzArt >= kImExZeitwunschLehrer && satzArt <= kImExZeitwunschFach);
}

// The alias kind a record kind looks its elements up by; 0 for none.
char AliasArt(int satzArt)
{
    switch (satzArt) {
    case kImExFach: return 'F';
    case kImExLehrer: return 'L';
    case kImExKlasse: return 'K';
    default: return 0;
    }
}

CElement* ElementDesAlias(char art, std::string_view name)
{
    CAliasIter iter(art, CAliasIter::kAktuellePeriode, 0);
    for (CAlias* alias = iter.Next(); alias != nullptr; alias = iter.Next()) {
        if (alias->m_strName == name && !alias->m_apElemente.empty()) return alias->m_apElemente.front();
    }
    return nullptr;
}

}  // namespace

CElement* CImExSatz::FindElement(std::string_view schluessel, int modus)
{
    if ((m_nArt & 0xFFF) == 0 || m_pElListe == nullptr) return nullptr;
    if (schluessel.empty()) {
        schluessel = m_strZeile;
        modus = m_nZeilenArt;
    }
    switch (modus) {
    case 1: return m_pElListe->FindByFremdschluessel(schluessel, 0);
    case 2: {
        const char art = AliasArt(GetSatzArt(0));
        return art != 0 ? ElementDesAlias(art, Getrimmt(schluessel)) : nullptr;
    }
    default: return m_pElListe->FindByName(schluessel, CElListe::kNameStill);
    }
}

CUnt* CImExSatz::FindUnterricht(std::string_view schluessel, int modus)
{
    schluessel = Getrimmt(schluessel);
    if (schluessel.empty()) return nullptr;
    switch (modus) {
    case 1: {
        // During an import through the index: the run stays linear.
        const CUntListe& liste = TheUntListe();
        CNamensIndexZeit* index = CNamensIndexZeit::Aktuelle();
        const int position = index != nullptr ? index->FindeUntSchluessel(liste, schluessel) : CNamensIndexZeit::kUngenau;
        if (position != CNamensIndexZeit::kUngenau) return position < 0 ? nullptr : liste.Unterrichte()[static_cast<std::size_t>(position)].get();
        for (const auto& unt : liste.Unterrichte()) {
            if (!unt->IsGeloescht() && unt->m_strText2 == schluessel) return unt.get();
        }
        return nullptr;
    }
    case 2: return FindUntByAlias(schluessel, AktuellePeriode());
    default: {
        auto* liste = dynamic_cast<CUntListe*>(TheDaten().GetListe('U'));
        int nummer = 0;
        const auto [ende, fehler] = std::from_chars(schluessel.data(), schluessel.data() + schluessel.size(), nummer);
        (void)ende;
        if (liste == nullptr || fehler != std::errc() || nummer <= 0) return nullptr;
        return liste->FindByNr(nummer, 0);
    }
    }
}

int CImExSatz::FindOrCreateElement(std::string_view name, CElement*& element)
{
    element = nullptr;
    name = Getrimmt(name);
    if (name.empty() || m_pElListe == nullptr) return 1;
    const bool anlegen = !HasOption(kOptNichtAnlegen);
    const bool normalisiert = HasOption(kOptNormalisiert);
    element = m_pElListe->FindByName(name, normalisiert || !anlegen ? 0 : CElListe::kNameAnlegen);
    if (element == nullptr && normalisiert)
        element = m_pElListe->FindByName(name, CElListe::kNameGrossKlein | (anlegen ? CElListe::kNameAnlegen : 0));
    if (element == nullptr) return 1;
    if (m_nZeilenArt == 1) ElementFremdschluesselSetzen(*element, m_strZeile);
    m_bElListeGeaendert = true;
    m_bGeaendert = 1;
    return 0;
}

int CImExSatz::ImportElement(CElement*& element, int readFields)
{
    element = nullptr;
    if (!IsValid()) return 1;
    std::string name;
    if (m_nZeilenArt == 0) {
        name = m_strZeile;
    } else {
        CElement* gefunden = nullptr;
        if (m_nZeilenArt == 1 && m_pElListe != nullptr) {
            gefunden = m_pElListe->FindByFremdschluessel(
                m_strZeile, HasOption(kOptNichtAnlegen) ? 0 : CElListe::kFremdWiederbeleben);
        } else if (m_nZeilenArt == 2) {
            gefunden = FindElement(m_strZeile, 2);
        }
        name = gefunden != nullptr ? gefunden->m_strName : GetFeld(CElFeld::Name);
        if (name.empty()) name = m_strZeile;
        if (name.empty()) return 1;
    }
    // A record of an element's entries (qualifications, course choices,
    // time requests) names an element that it may make: the message list
    // says so. A record of the element itself makes it as its purpose.
    const int vorher = m_pElListe != nullptr ? m_pElListe->GetSize() : 0;
    if (FindOrCreateElement(name, element) != 0) return 1;
    if (NenntEintraege(GetSatzArt(0)) && m_pElListe->GetSize() > vorher) Hinweisen(NeuGrund(CElFeld::Name, name));
    if (readFields != 0) {
        const std::string schluessel = element->m_strFremdschluessel;
        ReadImEx(*element, *this);
        // A key the record gives is found by the next lines.
        if (element->m_strFremdschluessel != schluessel) {
            std::string neu = std::exchange(element->m_strFremdschluessel, schluessel);
            ElementFremdschluesselSetzen(*element, std::move(neu));
        }
    }
    m_bGeaendert = 1;
    m_bElListeGeaendert = true;
    return 0;
}

CElement* CImExSatz::HilfsElement(int art, std::string_view name, int wie)
{
    name = Getrimmt(name);
    if (name.empty()) return nullptr;
    CImExSatz hilf(art, 0);
    hilf.InheritOptions(*this);
    for (int k = 0; k < static_cast<int>(m_aSuchModus.size()); ++k) hilf.SetSuchModus(k, GetSuchModus(k));
    CElement* element = nullptr;
    // A name the list does not have makes the element: the message list
    // says so, for a misspelt name would otherwise go unseen.
    const CElListe* liste = hilf.GetElListe();
    const int vorher = liste != nullptr ? liste->GetSize() : 0;
    if (wie == kFindenOderAnlegen) {
        hilf.SetZeile(0, name, kFeldErsetzen);
        hilf.FindOrCreateElement(name, element);
    } else {
        hilf.SetZeile(GetSuchModus(art), name, kFeldErsetzen);
        hilf.ImportElement(element, 0);
    }
    if (liste != nullptr && liste->GetSize() > vorher) Hinweisen(NeuGrund(m_nHilfsFeld, name));
    if (element != nullptr) {
        m_bGeaendert = 1;
        if (hilf.GetElListe() == m_pElListe) m_bElListeGeaendert = true;
    }
    return element;
}

int CImExSatz::LoadElement(std::string_view schluessel, int modus)
{
    CElement* element = FindElement(schluessel, modus);
    if (element == nullptr) return 0;
    m_pAktuell = element;
    WriteImEx(*element, *this);
    return 1;
}

int CImExSatz::ImportOhne() { return IsValid() ? 0 : 1; }

void CImExSatz::CommitKind()
{
    if (m_pUnt != nullptr && !m_strUntSchluessel.empty()) FinishUnterricht(m_pUnt);
    if (m_bElListeGeaendert && m_pElListe != nullptr) {
        m_pElListe->m_nFlags |= CElListe::kAenderungWerte | CElListe::kAenderungAnsicht;
        m_pElListe->UpdateIfChanged();
    }
    m_bElListeGeaendert = false;
    if (m_bUntListeGeaendert && m_pUntListe != nullptr) {
        m_pUntListe->m_nFlags |= CElListe::kAenderungWerte | CElListe::kAenderungAnsicht;
        m_pUntListe->UpdateIfChanged(0);
    }
    m_bUntListeGeaendert = false;
    if (m_bBandBedGeaendert) {
        std::vector<CBandBed>& bedingungen = TheBandBedingungen();
        for (CBandBed& bedingung : bedingungen) {
            if (bedingung.m_nVerknuepftNr <= 0) continue;
            for (CBandBed& andere : bedingungen) {
                if (andere.m_nNummer != bedingung.m_nVerknuepftNr) continue;
                bedingung.m_pVerknuepft = &andere;
                break;
            }
        }
        m_bBandBedGeaendert = false;
    }
    m_bGeaendert = 0;
}
