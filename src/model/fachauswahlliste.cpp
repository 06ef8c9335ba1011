#include "model/fachauswahlliste.h"

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"

std::vector<CFa*> CFachAuswahlListe::ResolveFaecher(std::string_view name)
{
    std::vector<CFa*> faecher;
    CElListe* liste = TheDaten().GetListe('F');
    if (liste == nullptr || name.empty()) return faecher;
    if (auto* fach = dynamic_cast<CFa*>(liste->FindByName(name, 0))) {
        faecher.push_back(fach);
        return faecher;
    }
    for (int i = 0; i < liste->GetSize(); ++i) {
        if (auto* fach = dynamic_cast<CFa*>(liste->GetAt(i)); fach != nullptr && fach->m_strFachgruppe == name) {
            faecher.push_back(fach);
        }
    }
    return faecher;
}
