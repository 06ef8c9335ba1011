// Creating an element by name: the short name a user typed into an input
// (a lesson's teacher, a class's home room, an import row) becomes a new
// element of the list's kind when the list has none of that name.

#include "base/meldung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/untdatenbank.h"

namespace {

// "Element eröffnen ?"
constexpr int kFrageEroeffnen = -650101;

// Names that never become an element: empty, beginning with a blank, "+",
// and a placeholder name other than the teacher "?" itself.
bool IstAnlegbar(std::string_view name)
{
    if (name.empty() || name.front() == ' ' || name == "+") return false;
    return name.front() != '?' || name == "?";
}

}  // namespace

CElement* CElListe::GetOrCreate(std::string_view name, int flags, const CElement* vor)
{
    if (CDbTabUser::CheckEdit(nullptr, CDb::GetArtNr(m_cArt), 0, CDb::kModusNeu) == 0) return nullptr;
    if (!IstAnlegbar(name)) return nullptr;
    if (CElement* vorhanden = TheDaten().FindElement(name, std::string_view(&m_cArt, 1), CDaten::kFindExakt)) {
        return vorhanden;
    }
    if ((flags & kAnlegenFragen) != 0 &&
        ShowMeldung(kFrageEroeffnen, name, 0, {}, 0, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return nullptr;
    }
    // Holidays are no element of their own list here.
    if (m_cArt == 'I') return nullptr;
    std::unique_ptr<CElement> element = NewElement(m_cArt);
    if (element == nullptr) return nullptr;
    element->m_strName = std::string(name);
    element->m_cArt = m_cArt;
    CElement* neu = InsertBefore(std::move(element), vor);
    CDb::UpdateDb(*neu, CDb::kAktionElement, 0, CDb::kModusNeu, 0);
    MarkDokumentGeaendert();
    return neu;
}

CElement* CElListe::Duplikat(std::string_view name, const CElement* element, int /*flags*/)
{
    if (element == nullptr || element->m_cArt != m_cArt) return nullptr;
    if (CDbTabUser::CheckEdit(nullptr, CDb::GetArtNr(m_cArt), 0, CDb::kModusNeu) == 0) return nullptr;
    // The first free name of the given name followed by a number.
    std::string neuerName;
    for (int n = 2;; ++n) {
        neuerName = std::string(name) + std::to_string(n);
        if (TheDaten().FindElement(neuerName, std::string_view(&m_cArt, 1), CDaten::kFindExakt) == nullptr) break;
    }
    std::unique_ptr<CElement> kopie = NewElement(m_cArt);
    if (kopie == nullptr) return nullptr;
    kopie->CopyFrom(*element, 0);
    kopie->m_strName = neuerName;
    kopie->m_cArt = m_cArt;
    kopie->m_nNummer = 0;  // a row of its own in the database
    // The database session finds the new element at its next write.
    CElement* neu = InsertBefore(std::move(kopie), element);
    MarkDokumentGeaendert();
    return neu;
}
