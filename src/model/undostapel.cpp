#include "model/undostapel.h"

#include <algorithm>
#include <utility>

#include "model/daten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untgruppe.h"
#include "model/untliste.h"

namespace {

// The band check after the undo took a lesson out of a band or put it back.
constexpr int kBandPruefung = 3;

struct Kurs {
    CUnt* m_pUnt = nullptr;
    CFa* m_pFa = nullptr;
};

CStudent* FindeStudent(const std::string& name)
{
    CElListe* liste = TheDaten().GetListe('T');
    return liste != nullptr ? dynamic_cast<CStudent*>(liste->FindByName(name, CElListe::kNameStill)) : nullptr;
}

// The course of the lesson number and subject short name: a lesson with a
// student list that has the subject (a course without subject: any lesson
// with a student list). No lesson when there is no such course.
Kurs FindeKurs(std::int32_t untNummer, const std::string& fach)
{
    CUnt* unt = TheUntListe().FindByNr(untNummer, 0);
    if (unt == nullptr || !unt->HasSchueler()) return {};
    if (fach.empty()) return {unt, nullptr};
    CElListe* faecher = TheDaten().GetListe('F');
    auto* fa = faecher != nullptr ? dynamic_cast<CFa*>(faecher->FindByName(fach, CElListe::kNameStill)) : nullptr;
    if (fa == nullptr || std::find(unt->m_apFa.begin(), unt->m_apFa.end(), fa) == unt->m_apFa.end()) return {};
    return {unt, fa};
}

}  // namespace

CUndoEintrag::CUndoEintrag(std::int32_t aenderung, std::int32_t art, std::string name, std::int32_t untNummer,
                           std::string fach, std::int32_t index)
    : m_nAenderung(aenderung), m_nArt(art), m_strName(std::move(name)), m_nUntNummer(untNummer),
      m_strFach(std::move(fach)), m_nIndex(index)
{
}

void CUndoEintrag::Undo()
{
    CStudent* student = FindeStudent(m_strName);
    if (student == nullptr) return;
    const bool ohneKurs = m_nArt == kWahlNeu || m_nArt == kWahlGeloescht;
    const Kurs kurs = ohneKurs ? Kurs{} : FindeKurs(m_nUntNummer, m_strFach);
    if (!ohneKurs && kurs.m_pUnt == nullptr) return;

    auto& wahlen = student->m_apWahlen;
    const bool imIndex = m_nIndex >= 0 && static_cast<std::size_t>(m_nIndex) < wahlen.size();
    switch (m_nArt) {
    case kKursHinzu:
        student->RemoveKurs(kurs.m_pUnt, kurs.m_pFa, m_nIndex == kWahlBleibt ? 0 : 1);
        break;
    case kKursEntfernt:
        student->AddKursWahl(kurs.m_pUnt, kurs.m_pFa, 0);
        break;
    case kWahlNeu:
        if (imIndex) student->DeleteWahl(wahlen[static_cast<std::size_t>(m_nIndex)].get());
        break;
    case kWahlGeloescht:
        student->AddWahl(m_nIndex);
        break;
    case kEintragHinzu:
        if (imIndex) {
            auto& eintraege = wahlen[static_cast<std::size_t>(m_nIndex)]->m_aEintraege;
            const auto it = std::find_if(eintraege.begin(), eintraege.end(), [&](const CWalEintrag& e) {
                return e.m_pKurs == kurs.m_pUnt && e.m_pFa == kurs.m_pFa;
            });
            if (it != eintraege.end()) eintraege.erase(it);
        }
        break;
    case kEintragEntfernt:
        if (imIndex) {
            CWalEintrag eintrag;
            eintrag.m_pKurs = kurs.m_pUnt;
            eintrag.m_pFa = kurs.m_pFa;
            eintrag.m_nUntNummer = kurs.m_pUnt->m_nNummer;
            wahlen[static_cast<std::size_t>(m_nIndex)]->m_aEintraege.push_back(eintrag);
        }
        break;
    default:
        break;
    }
}

CUndoBandEintrag::CUndoBandEintrag(std::int32_t aenderung, std::int32_t art, std::string band, std::int32_t untNummer,
                                   std::string fach)
    : CUndoEintrag(aenderung, art, std::move(band), untNummer, std::move(fach), 0)
{
}

void CUndoBandEintrag::Undo()
{
    CUntFolg* band = FindUntGruppe(m_strName, CUntFolg::kKursband);
    const Kurs kurs = FindeKurs(m_nUntNummer, m_strFach);
    if (band == nullptr || kurs.m_pUnt == nullptr) return;
    auto& unterrichte = band->m_apUnterrichte;
    const auto it = std::find(unterrichte.begin(), unterrichte.end(), kurs.m_pUnt);
    if (m_nArt == kBandHinzu && it != unterrichte.end()) {
        unterrichte.erase(it);
    } else if (m_nArt == kBandEntfernt && it == unterrichte.end()) {
        unterrichte.push_back(kurs.m_pUnt);
    } else {
        return;
    }
    band->CheckGleichzeitig(kBandPruefung);
}

void CUndoStapel::AddKurswahl(int art, const CStudent& student, const CUnt& kurs, const CFa* fach)
{
    AddUntAenderung(art, student, &kurs, fach, 0);
}

void CUndoStapel::AddUntAenderung(int art, const CStudent& student, const CUnt* unt, const CFa* fach, int index)
{
    Anfuegen(std::make_unique<CUndoEintrag>(GetAenderung(), art, student.m_strName, unt != nullptr ? unt->m_nNummer : 0,
                                            ElementName(fach), index));
}

void CUndoStapel::AddBandAenderung(int art, std::string_view band, const CUnt& kurs, const CFa* fach)
{
    Anfuegen(std::make_unique<CUndoBandEintrag>(GetAenderung(), art, std::string(band), kurs.m_nNummer, ElementName(fach)));
}
