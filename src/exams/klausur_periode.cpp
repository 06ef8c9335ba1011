// An exam resolved again for the term of its day: its courses become the
// term's copies of their lessons, and teachers and rooms the term lacks are
// taken out.

#include <algorithm>
#include <string>

#include "base/datumformat.h"
#include "base/nachfrage.h"
#include "base/linguaformat.h"
#include "exams/klausur.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/unt.h"
#include "model/untperioden.h"

namespace {

constexpr int kTextKursFehlt = 40264;
constexpr int kTextLehrerFehlt = 40265;
constexpr int kTextRaumFehlt = 40266;
constexpr int kSchluesselKurs = 1;
constexpr int kSchluesselLehrer = 2;
constexpr int kSchluesselRaum = 3;
constexpr int kStilAusrufezeichen = 48;

void Melden(CNachfrageObj& meldung, int schluessel, int text, const std::string& name, const std::string& periode)
{
    meldung.AskFor(NachfrageSchluessel(schluessel), FormatLinguaText(text, 1, name.c_str(), periode.c_str()));
}

// Takes the elements out whose copy for the term is missing or deleted.
template <typename T>
void ElementePruefen(std::vector<T*>& elemente, int periode, CNachfrageObj& meldung, int schluessel, int text,
                     const std::string& periodenName)
{
    std::erase_if(elemente, [&](T* element) {
        if (element == nullptr) return true;
        const CElement* kopie = element->GetPeriodEl(periode, 0);
        if (kopie != nullptr && !kopie->IsGeloescht()) return false;
        Melden(meldung, schluessel, text, element->m_strName, periodenName);
        return true;
    });
}

}  // namespace

void CKlausur::UpdatePeriode(bool force, CNachfrageObj& meldung)
{
    const int periode = GetPeriodeAmTag(m_nTag);
    if (periode == -1 || (periode == m_nPeriode && !force)) return;
    PeriodeAnwenden(periode, meldung);
}

void CKlausur::PeriodeAnwenden(int periode, CNachfrageObj& meldung)
{
    m_nPeriode = periode;
    const std::string name = ThePeriodenVerw().GetPeriodenName(periode, 0);
    std::vector<CKlausurKurs> kurse;
    for (const CKlausurKurs& kurs : m_aKurse) {
        CUnt* unt = kurs.pUnt != nullptr ? GetUntPer(kurs.pUnt->m_nNummer, periode) : nullptr;
        if (unt == nullptr) {
            Melden(meldung, kSchluesselKurs, kTextKursFehlt, kurs.pFach != nullptr ? kurs.pFach->m_strName : "", name);
            continue;
        }
        kurse.emplace_back(unt, kurs.pFach, kurs.nZeile);
    }
    m_aKurse = std::move(kurse);
    for (CKlausurAufsicht& aufsicht : m_aAufsichten) {
        ElementePruefen(aufsicht.apLehrer, periode, meldung, kSchluesselLehrer, kTextLehrerFehlt, name);
        ElementePruefen(aufsicht.apRaeume, periode, meldung, kSchluesselRaum, kTextRaumFehlt, name);
    }
}

void CKlausurListe::PeriodenAbgleich()
{
    for (const auto& klausur : m_apKlausuren) {
        if (!klausur->m_bGeloescht) klausur->UpdatePeriode(false, PeriodenMeldung());
    }
}

CNachfrageObj& CKlausurListe::PeriodenMeldung()
{
    if (m_pPeriodenMeldung == nullptr) m_pPeriodenMeldung = std::make_unique<CNachfrageObj>(0, kStilAusrufezeichen);
    return *m_pPeriodenMeldung;
}
