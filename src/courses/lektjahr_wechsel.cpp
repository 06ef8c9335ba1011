#include "courses/lektjahr_wechsel.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

// The planned list's entry at the class's position in the lesson's classes.
CKla* LektJahrGeplantBei(const CJahrWUnt& unt, const CKla* kla)
{
    if (unt.m_pUnt == nullptr) return nullptr;
    const auto& klassen = unt.m_pUnt->m_apKla;
    const auto it = std::find(klassen.begin(), klassen.end(), kla);
    if (it == klassen.end()) return nullptr;
    const auto pos = static_cast<std::size_t>(it - klassen.begin());
    return pos < unt.m_apPlan.size() ? unt.m_apPlan[pos] : nullptr;
}

}  // namespace

void CJahrWechsel::Reset()
{
    m_aUnt.clear();
    m_aStudenten.clear();
    m_apUntZeilen.clear();
    m_apStudentZeilen.clear();
    m_pAktStudent = nullptr;
    m_pAktUnt = nullptr;
    m_pNeu = nullptr;
    m_pVorjahr = nullptr;
}

void CJahrWechsel::SetDefaults()
{
    m_nZustand = 0;
    m_pNeu = nullptr;
    m_pVorjahr = nullptr;
}

void CJahrWechsel::Fill(const std::vector<CKurs*>& kurse, const std::vector<CStudent*>& studenten)
{
    m_pAktStudent = nullptr;
    m_pAktUnt = nullptr;
    m_apUntZeilen.clear();
    m_apStudentZeilen.clear();
    m_aUnt.clear();
    m_aStudenten.clear();
    for (const CKurs* kurs : kurse) {
        if (kurs == nullptr || kurs->m_pUnt == nullptr) continue;
        CJahrWUnt unt;
        unt.m_pUnt = kurs->m_pUnt;
        unt.m_pFa = kurs->m_pFa;
        unt.m_apKurs = kurs->m_apKla;
        unt.m_apPlan = kurs->m_pUnt->m_apKla;
        m_aUnt.push_back(std::move(unt));
    }
    for (CStudent* student : studenten) {
        if (student == nullptr || student->m_pKlasse == nullptr || student->IsGeloescht()) continue;
        CJahrWStudent satz;
        satz.m_pStudent = student;
        m_aStudenten.push_back(satz);
    }
    BuildLessonRows();
    BuildStudentRows();
}

void CJahrWechsel::Fill()
{
    Fill(kursplanung::FillKurse(1), kursplanung::FillStudenten());
}

void CJahrWechsel::SetKlassen(CKla* neu, CKla* vorjahr)
{
    if (neu == m_pNeu && vorjahr == m_pVorjahr) return;
    m_pNeu = neu;
    m_pVorjahr = vorjahr;
    BuildLessonRows();
    BuildStudentRows();
}

CKla* CJahrWechsel::FolgeVorjahr(const CKla* neu, const CKla* vorher, CKla* aktuell, const std::vector<CKla*>& klassen)
{
    if (neu != nullptr && !neu->m_strVorjahrName.empty()) {
        for (CKla* kla : klassen) {
            if (kla != nullptr && kla->m_strName.starts_with(neu->m_strVorjahrName)) return kla;
        }
        // No class of that name: the previous choice stays.
        return aktuell;
    }
    if (vorher != nullptr && !vorher->m_strVorjahrName.empty()) return nullptr;
    return aktuell;
}

void CJahrWechsel::BuildStudentRows()
{
    m_apStudentZeilen.clear();
    if (m_pNeu == nullptr) return;
    for (CJahrWStudent& satz : m_aStudenten) {
        const CKla* kla = satz.m_pStudent->m_pKlasse;
        const bool klasse = kla == m_pNeu || (m_pVorjahr != nullptr && kla == m_pVorjahr);
        const bool ziel = satz.m_pZiel != nullptr && (satz.m_pZiel == m_pNeu || satz.m_pZiel == m_pVorjahr);
        if (klasse || ziel) m_apStudentZeilen.push_back(&satz);
    }
}

void CJahrWechsel::BuildLessonRows()
{
    m_apUntZeilen.clear();
    for (CJahrWUnt& unt : m_aUnt) {
        unt.m_pAktuell = nullptr;
        unt.m_pSchonNeu = nullptr;
        unt.m_pGeplant = nullptr;
        if (m_pNeu == nullptr) continue;
        bool gelistet = false;
        if (JahrWHatKlasse(unt.m_apKurs, m_pNeu)) {
            unt.m_pSchonNeu = m_pNeu;
            unt.m_pAktuell = m_pNeu;
            unt.m_pGeplant = LektJahrGeplantBei(unt, m_pNeu);
            gelistet = true;
        }
        if (JahrWHatKlasse(unt.m_apKurs, m_pVorjahr)) {
            unt.m_pAktuell = m_pVorjahr;
            unt.m_pGeplant = LektJahrGeplantBei(unt, m_pVorjahr);
            gelistet = true;
        }
        if (unt.m_pGeplant == unt.m_pAktuell) unt.m_pGeplant = nullptr;
        if (gelistet) m_apUntZeilen.push_back(&unt);
    }
}

void CJahrWechsel::MarkStudents(int flags, std::size_t von, std::size_t bis)
{
    if (von > bis) std::swap(von, bis);
    const bool hochschulen = (flags & kMarkeHochstufen) != 0;
    const bool loeschen = (flags & kMarkeLoeschen) != 0;
    const bool zurueck = (flags & kMarkeZurueck) != 0;
    bool ersteZeile = true;
    bool setzen = true;
    for (std::size_t i = von; i <= bis && i < m_apStudentZeilen.size(); ++i) {
        CJahrWStudent& satz = *m_apStudentZeilen[i];
        if (hochschulen && (m_pVorjahr == nullptr || satz.m_pStudent->m_pKlasse != m_pVorjahr ||
                            satz.Hat(CJahrWStudent::kLoeschen))) {
            continue;
        }
        if (ersteZeile) {
            ersteZeile = false;
            if (hochschulen) setzen = !satz.Hat(CJahrWStudent::kHochschulen);
            if (loeschen) setzen = !satz.Hat(CJahrWStudent::kLoeschen);
        }
        if (loeschen) {
            satz.m_nMarke = static_cast<std::uint8_t>(setzen ? satz.m_nMarke | CJahrWStudent::kLoeschen
                                                             : satz.m_nMarke & ~CJahrWStudent::kLoeschen);
            if (setzen) {
                satz.m_nMarke = static_cast<std::uint8_t>(satz.m_nMarke & ~CJahrWStudent::kHochschulen);
                satz.m_pZiel = nullptr;
            }
        }
        if (zurueck) {
            satz.m_nMarke = 0;
            satz.m_pZiel = nullptr;
        }
        if (hochschulen && (setzen || satz.m_pZiel == m_pNeu)) {
            satz.m_nMarke = static_cast<std::uint8_t>(setzen ? satz.m_nMarke | CJahrWStudent::kHochschulen
                                                             : satz.m_nMarke & ~CJahrWStudent::kHochschulen);
            satz.m_pZiel = setzen ? m_pNeu : nullptr;
        }
    }
    if (!zurueck && !ersteZeile) m_nZustand |= kVorgemerkt;
}

void CJahrWechsel::MarkLessons(int flags, std::size_t von, std::size_t bis)
{
    if (von > bis) std::swap(von, bis);
    const bool kopieren = (flags & kMarkeKopieren) != 0;
    const bool hochstufen = (flags & kMarkeHochstufen) != 0;
    const bool loeschen = (flags & kMarkeLoeschen) != 0;
    const bool zurueck = (flags & kMarkeZurueck) != 0;
    bool ersteZeile = true;
    bool setzeLoeschen = true;
    bool setzeKopie = true;
    bool setzeHoch = true;
    for (std::size_t i = von; i <= bis && i < m_apUntZeilen.size(); ++i) {
        CJahrWUnt& unt = *m_apUntZeilen[i];
        if (kopieren || hochstufen) {
            const auto& klassen = unt.m_pUnt->m_apKla;
            const bool beide = JahrWHatKlasse(klassen, m_pVorjahr) && JahrWHatKlasse(klassen, m_pNeu);
            if (m_pVorjahr == nullptr || unt.m_pAktuell != m_pVorjahr || unt.Hat(CJahrWUnt::kLoeschen) || beide) {
                continue;
            }
        }
        if (ersteZeile) {
            ersteZeile = false;
            setzeLoeschen = !unt.Hat(CJahrWUnt::kLoeschen);
            setzeKopie = !unt.Hat(CJahrWUnt::kKopieren);
            setzeHoch = !unt.Hat(CJahrWUnt::kHochstufen);
        }
        if (loeschen) {
            if (setzeLoeschen && unt.Hat(CJahrWUnt::kKopieren | CJahrWUnt::kHochstufen)) unt.Zuruecksetzen();
            unt.m_nMarke = static_cast<std::uint8_t>(setzeLoeschen ? unt.m_nMarke | CJahrWUnt::kLoeschen
                                                                   : unt.m_nMarke & ~CJahrWUnt::kLoeschen);
        }
        if (zurueck) unt.Zuruecksetzen();
        if (hochstufen) unt.SetMark(CJahrWUnt::kHochstufen, setzeHoch, m_pNeu, m_pVorjahr);
        if (kopieren) unt.SetMark(CJahrWUnt::kKopieren, setzeKopie, m_pNeu, m_pVorjahr);
        CopyToSameLesson(unt);
    }
    if (!zurueck && !ersteZeile) m_nZustand |= kVorgemerkt;
}

void CJahrWechsel::CopyToSameLesson(const CJahrWUnt& quelle)
{
    for (CJahrWUnt& unt : m_aUnt) {
        if (&unt == &quelle || unt.m_pUnt != quelle.m_pUnt) continue;
        unt.m_nMarke = quelle.m_nMarke;
        unt.m_apPlan = quelle.m_apPlan;
        unt.m_pAktuell = quelle.m_pAktuell;
        unt.m_pSchonNeu = quelle.m_pSchonNeu;
        unt.m_pGeplant = quelle.m_pGeplant;
    }
}

std::string CJahrWechsel::ClassHeading(bool vorjahr) const
{
    const std::string wort = vorjahr ? LinguaText(11209, 5) : LinguaText(6020, 1);
    const CKla* kla = vorjahr ? m_pVorjahr : m_pNeu;
    return kla != nullptr ? kla->m_strName + " " + wort : wort;
}
