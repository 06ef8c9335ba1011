// The previous year's teachers for a class's open lessons.

#include <memory>
#include <string>
#include <vector>

#include "model/daten.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untpuffer.h"
#include "model/untzeiletext.h"
#include "model/vorjahresklasse.h"

namespace {

// The placeholder teacher "?" (or one of its "?-" variants); a line
// without a teacher is not open.
bool VjOffen(const CElement* lehrer) { return lehrer != nullptr && lehrer->m_strName.starts_with('?'); }

bool VjHatKlasse(const CUnt& unt, const CKoppZeile& zeile, const CKla& kla)
{
    std::vector<CKla*> klassen;
    zeile.GetKlassen(unt, klassen);
    for (const CKla* k : klassen)
        if (k == &kla) return true;
    return false;
}

// The teacher of the first line of the class with the subject that names
// a teacher; empty for none.
std::string VjLehrer(const CKla& kla, const CElement& fach)
{
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || !unt->HasElement(&kla, 0)) continue;
        for (const CKoppZeile& zeile : unt->m_aKoppZeilen) {
            const CElement* lehrer = zeile.GetElement(*unt, 'L');
            if (zeile.GetElement(*unt, 'F') == &fach && lehrer != nullptr && !VjOffen(lehrer) && VjHatKlasse(*unt, zeile, kla))
                return lehrer->m_strName;
        }
    }
    return {};
}

}  // namespace

CKla* VorjahresKlasse(const CKla& kla)
{
    if (kla.m_strVorjahrName.empty()) return nullptr;
    return dynamic_cast<CKla*>(TheDaten().FindElement(kla.m_strVorjahrName, "K", CDaten::kFindExakt));
}

int CKla::SetVorjahresLehrer(const CKla& vorjahr)
{
    if (&vorjahr == this) return 0;
    int geaendert = 0;
    std::vector<CUnt*> unterrichte;
    for (const auto& unt : TheUntListe().Unterrichte())
        if (!unt->IsGeloescht() && unt->HasElement(this, 0)) unterrichte.push_back(unt.get());
    for (CUnt* unt : unterrichte) {
        std::vector<std::pair<int, std::string>> neu;
        for (std::size_t i = 0; i < unt->m_aKoppZeilen.size(); ++i) {
            const CKoppZeile& zeile = unt->m_aKoppZeilen[i];
            const CElement* fach = zeile.GetElement(*unt, 'F');
            if (fach == nullptr || !VjOffen(zeile.GetElement(*unt, 'L')) || !VjHatKlasse(*unt, zeile, *this)) continue;
            std::string lehrer = VjLehrer(vorjahr, *fach);
            if (!lehrer.empty()) neu.emplace_back(static_cast<int>(i), std::move(lehrer));
        }
        if (neu.empty()) continue;
        CUntPuffer puffer;
        puffer.Load(unt, 0);
        for (const auto& [i, lehrer] : neu) {
            if (CUntZeileText* text = puffer.GetZeile(i)) {
                text->m_strLehrer = lehrer;
                ++geaendert;
            }
        }
        puffer.ParseTexts();
        puffer.SetGeaendert(true);
        puffer.Apply(0);
    }
    return geaendert;
}
