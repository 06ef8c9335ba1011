#include "model/kurs.h"

#include "base/programm.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/schule.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"

namespace {

// The courses of a school while no course planning is registered (the
// program registers its course list at start-up).
class CKursVorrat {
public:
    void Aufbauen()
    {
        m_aKurse.clear();
        for (const auto& unt : TheUntListe().Unterrichte()) {
            if (unt == nullptr || unt->IsGeloescht() || !unt->HasSchueler()) continue;
            if (unt->m_apFa.empty()) m_aKurse.push_back(std::make_unique<CKurs>(unt.get(), nullptr));
            for (CFa* fach : unt->m_apFa) m_aKurse.push_back(std::make_unique<CKurs>(unt.get(), fach));
        }
    }
    CKurs* Find(const CUnt* unt, const CFa* fach) const
    {
        for (const auto& kurs : m_aKurse) {
            if (kurs->m_pUnt == unt && (fach == nullptr || kurs->m_pFa == fach)) return kurs.get();
        }
        return nullptr;
    }
    void Leeren() { m_aKurse.clear(); }
    std::vector<CKurs*> Alle() const
    {
        std::vector<CKurs*> kurse;
        for (const auto& kurs : m_aKurse) kurse.push_back(kurs.get());
        return kurse;
    }

private:
    std::vector<std::unique_ptr<CKurs>> m_aKurse;
};

CKursVorrat& Vorrat() { return TheSchule().Teil<CKursVorrat>(); }

}  // namespace

IKursPlanungDienste* SetKursPlanungDienste(IKursPlanungDienste* dienste)
{
    return TheDienste().Set<IKursPlanungDienste>(dienste);
}

namespace kursplanung {

void Aktualisieren()
{
    if (auto* dienste = TheDienste().Get<IKursPlanungDienste>()) {
        dienste->Aktualisieren();
    } else {
        Vorrat().Aufbauen();
    }
}

void Leeren()
{
    if (auto* dienste = TheDienste().Get<IKursPlanungDienste>()) dienste->Leeren();
    Vorrat().Leeren();
}

CKurs* FindKurs(const CUnt* unt, const CFa* fach)
{
    if (unt == nullptr) return nullptr;
    if (auto* dienste = TheDienste().Get<IKursPlanungDienste>()) return dienste->FindKurs(unt, fach);
    return Vorrat().Find(unt, fach);
}

std::vector<CKurs*> FillKurse(int flags)
{
    if (auto* dienste = TheDienste().Get<IKursPlanungDienste>()) return dienste->FillKurse(flags);
    return Vorrat().Alle();
}

std::vector<CKurs*> WalkKurse(int flags, const CKla* klasse, int jahrgang, int periode)
{
    if (auto* dienste = TheDienste().Get<IKursPlanungDienste>()) return dienste->WalkKurse(flags, klasse, jahrgang, periode);
    return Vorrat().Alle();
}

std::vector<CStudent*> FillStudenten()
{
    std::vector<CStudent*> studenten;
    const CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return studenten;
    for (const auto& element : liste->Elemente()) {
        if (element == nullptr || element->IsGeloescht()) continue;
        if (auto* student = dynamic_cast<CStudent*>(element.get())) studenten.push_back(student);
    }
    return studenten;
}

}  // namespace kursplanung
