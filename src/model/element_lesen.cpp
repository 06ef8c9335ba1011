// An element's flag letters, and resolving the names read into links after
// the whole file is read (the records themselves: elementdatei_gemeinsam.cpp).

#include <string>

#include "base/kennbuchstaben.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/element.h"

namespace {

// Marks with the letters X, I, N, m, in writing order.
constexpr FlagBuchstabe kFlagBuchstaben[] = {
    {'X', CElement::kFixiert},
    {'I', CElement::kIgnoriert},
    {'N', CElement::kNichtDrucken},
    {'m', CElement::kMarkiert},
};

// The element's room or description, looked up by the name read when the
// link is missing or points to a deleted element.
template <class T>
bool LinkAufloesen(T*& link, const std::string& name, char art)
{
    if (link != nullptr && !link->IsGeloescht()) return false;
    CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return false;
    link = dynamic_cast<T*>(liste->FindByName(name, CElListe::kNameMeldung | CElListe::kNameMeldung2));
    return link != nullptr;
}

}  // namespace

void CElement::WriteFlagLetters(std::string& text) const
{
    AppendFlagLetters(text, m_nFlags1, kFlagBuchstaben);
}

void CElement::ReadFlagLetters(std::string_view text)
{
    ReadFlagLetterBits(text, m_nFlags1, kFlagBuchstaben);
    // A room is never ignored.
    if (m_cArt == 'R') m_nFlags1 &= static_cast<std::uint8_t>(~kIgnoriert);
}

bool CElement::ResolveRaumLink() { return LinkAufloesen(m_pRaum, m_strRaumName, 'R'); }

void CElement::ResolveBeschreibungLink()
{
    if (TheDaten().m_nDatenVersion >= CDaten::kAktuellesFormat) LinkAufloesen(m_pBeschreibung, m_strBeschreibungName, '=');
}

void CElement::ResolveRefs()
{
    ResolveRaumLink();
    ResolveBeschreibungLink();
}
