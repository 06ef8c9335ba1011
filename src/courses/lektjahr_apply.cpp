// Carrying out the marks of the course-year change: lessons copied, deleted
// and promoted, the students' choices following them, students deleted and
// promoted.

#include <algorithm>
#include <memory>

#include "courses/lektjahr_wechsel.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untliste.h"

void CJahrWechsel::Apply(int flags, const std::function<void(bool)>& schliessschutz)
{
    const bool mitFenstern = (flags & kOhneFenster) == 0;
    if (mitFenstern) {
        if (schliessschutz) schliessschutz(true);
        TheDaten().RefreshViews(0);
    }
    for (int pass = 1; pass <= 3; ++pass) {
        for (CJahrWUnt& unt : m_aUnt) {
            unt.m_nMarke |= CJahrWUnt::kInArbeit;
            // A lesson no student relates to still takes its own marks.
            if (m_aStudenten.empty()) ApplyPair(unt, nullptr, pass);
            for (CJahrWStudent& student : m_aStudenten) ApplyPair(unt, &student, pass);
            unt.m_nMarke = static_cast<std::uint8_t>(unt.m_nMarke & ~CJahrWUnt::kInArbeit);
            // The students' own work of pass 3 needs one lesson record.
            if (pass == 3) break;
        }
    }
    // Without any course the student marks are carried out all the same.
    if (m_aUnt.empty()) {
        for (CJahrWStudent& student : m_aStudenten) ApplyStudentOhneUnt(student);
    }
    if (CUntListe* liste = GetUntListe()) {
        liste->SetAenderung(CUntListe::kGeaendert2 | CUntListe::kWerteNeu);
        liste->UpdateIfChanged(CUntListe::kOhneAnsichten);
    }
    if (mitFenstern) {
        TheDaten().OpenStartWindows();
        if (schliessschutz) schliessschutz(false);
    }
}

void CJahrWechsel::ApplyUntTeil(CJahrWUnt& l, int pass)
{
    CUnt* unt = l.m_pUnt;
    if (unt == nullptr) return;
    if (pass == 1) {
        l.m_apVorher = unt->m_apKla;
        if (l.Hat(CJahrWUnt::kKopieren) && l.m_pKopie == nullptr) {
            CUntListe* liste = GetUntListe();
            auto kopie = std::make_unique<CUnt>();
            // The copy takes no duplicates of the choices: the students of
            // the new class have theirs moved over below.
            if (liste != nullptr) liste->m_nKopieWort |= CUntListe::kKopieOhneKurswahlen;
            kopie->CopyFrom(*unt);
            if (liste != nullptr) liste->m_nKopieWort &= ~CUntListe::kKopieOhneKurswahlen;
            kopie->m_nNummer = 0;
            kopie->m_nDbNummer = 0;
            kopie->m_nDbZaehler = 0;
            kopie->AssignNr(1);
            kopie->m_apKla = l.m_apPlan;
            l.m_pKopie = liste != nullptr ? liste->Add(std::move(kopie)) : nullptr;
            if (liste != nullptr) liste->SetAenderung(CUntListe::kUntNeu);
            // Every record of the lesson names the one copy.
            for (CJahrWUnt& anderer : m_aUnt) {
                if (anderer.m_pUnt == unt) anderer.m_pKopie = l.m_pKopie;
            }
        }
        if (l.Hat(CJahrWUnt::kLoeschen)) unt->m_nFlags2 |= CUnt::kGeloescht;
    }
    if (pass == 2 && l.Hat(CJahrWUnt::kHochstufen)) unt->m_apKla = l.m_apPlan;
}

void CJahrWechsel::ApplyPair(CJahrWUnt& l, CJahrWStudent* s, int pass)
{
    if (l.Hat(CJahrWUnt::kInArbeit)) {
        ApplyUntTeil(l, pass);
        l.m_nMarke = static_cast<std::uint8_t>(l.m_nMarke & ~CJahrWUnt::kInArbeit);
    }
    if (s == nullptr || s->m_pStudent == nullptr || l.m_pUnt == nullptr) return;
    CStudent& student = *s->m_pStudent;
    CUnt* unt = l.m_pUnt;
    const bool a = JahrWHatKlasse(l.m_apVorher, student.m_pKlasse);
    const bool b = s->m_pZiel != nullptr && JahrWHatKlasse(l.m_apPlan, s->m_pZiel);
    if ((!a && !b && pass != 3) || student.IsGeloescht()) return;
    if (s->Hat(CJahrWStudent::kLoeschen)) {
        student.ClearWahlen(CStudent::kWahlenAlle);
        student.SetGeloescht(true);
        return;
    }
    const bool c = student.GetWahlFuerKurs(unt, nullptr) != nullptr;
    switch (pass) {
    case 1:
        if (l.Hat(CJahrWUnt::kKopieren)) {
            if (c && l.m_pKopie != nullptr) {
                if (b) {
                    student.ErsetzeKurs(unt, l.m_pKopie);
                } else {
                    student.EntferneAusKurs(l.m_pKopie);
                }
            }
        } else if (c && (l.Hat(CJahrWUnt::kLoeschen) || (a && !b && s->m_pZiel != nullptr))) {
            student.ChangeKursEintraege(unt, l.m_pFa, 2);
        }
        break;
    case 2:
        if (!c && !l.Hat(CJahrWUnt::kLoeschen)) {
            CKla* k = s->m_pZiel != nullptr ? s->m_pZiel : student.m_pKlasse;
            if (l.Hat(CJahrWUnt::kKopieren) && JahrWHatKlasse(unt->m_apKla, k)) {
                student.ChangeKursEintraege(unt, l.m_pFa, 4);
            } else if (JahrWHatKlasse(l.m_apPlan, k)) {
                student.ChangeKursEintraege(l.m_pKopie != nullptr ? l.m_pKopie : unt, l.m_pFa, 4);
            }
        }
        break;
    default:
        ApplyStudentOhneUnt(*s);
        break;
    }
}

void CJahrWechsel::ApplyStudentOhneUnt(CJahrWStudent& s)
{
    CStudent* student = s.m_pStudent;
    if (student == nullptr || student->IsGeloescht()) return;
    if (s.Hat(CJahrWStudent::kLoeschen)) {
        student->ClearWahlen(CStudent::kWahlenAlle);
        student->SetGeloescht(true);
        return;
    }
    if (s.m_pZiel != nullptr) student->m_pKlasse = s.m_pZiel;
    student->ChangeKursEintraege(nullptr, nullptr, 8);
}
