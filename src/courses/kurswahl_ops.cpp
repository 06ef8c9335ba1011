#include "courses/kurswahl_ops.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/meldung.h"
#include "base/winstil.h"
#include "courses/kursdaten_refresh.h"
#include "courses/kursopt.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/dbaktionsklammer.h"
#include "model/untdatenbank.h"
#include "model/untschueler.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/undostapel.h"
#include "model/unt.h"
#include "model/wal.h"
#include "views/editsperre.h"

namespace {

constexpr int kSkwBereitsGewaehlt = -1004401;  // "Student hat diesen Unterricht bereits gewählt"

bool SkwBefehlErlaubt() { return EditSperreDienste().BefehlErlaubt(1); }

// The student's line other than `ausser` whose course is the lesson.
const CWal* SkwZeileMitKurs(const CStudent& student, const CUnt* unt, const CWal* ausser)
{
    if (unt == nullptr) return nullptr;
    for (const auto& wal : student.m_apWahlen) {
        if (wal.get() != ausser && wal->m_pKurs == unt) return wal.get();
    }
    return nullptr;
}

// The course is another line's course: message 10044 with the lesson number
// and the subject.
bool SkwSchonGewaehlt(const CStudent& student, const CKurs& kurs, const CWal* ausser)
{
    if (SkwZeileMitKurs(student, kurs.m_pUnt, ausser) == nullptr) return false;
    const std::string text = kurs.m_pUnt->GetNrText(3) + " " + ElementText(kurs.m_pFa, false, 1);
    ShowMeldung(kSkwBereitsGewaehlt, text);
    return true;
}

bool SkwHatReserve(const CWal& wal, const CKurs& kurs)
{
    return std::any_of(wal.m_aUnterEintraege.begin(), wal.m_aUnterEintraege.end(), [&kurs](const CWalEintrag& e) {
        return e.m_pKurs == kurs.m_pUnt && e.m_pFa == kurs.m_pFa;
    });
}

void SkwAlternative(CStudent& student, CWal& wal, CUndoStapel& undo, CUnt* unt, CFa* fach)
{
    wal.AddAlternative(unt, fach, &student);
    undo.AddUntAenderung(CUndoEintrag::kEintragHinzu, student, unt, fach, student.IndexOfWahl(&wal));
}

// Every course of the list not yet marked, parallel to `kurs` and no line's
// course, is marked and becomes a further alternative of the line.
void SkwParallele(CSkwZustand& z, CUndoStapel& undo, CWal& wal, const CKurs& kurs)
{
    for (CKurs* anderer : z.apKurse) {
        if (anderer == &kurs || z.marken.count(anderer) != 0 || !kurs.IsGleichesFach(anderer)) continue;
        if (SkwZeileMitKurs(*z.pStudent, anderer->m_pUnt, nullptr) != nullptr) continue;
        z.marken.insert(anderer);
        SkwAlternative(*z.pStudent, wal, undo, anderer->m_pUnt, anderer->m_pFa);
    }
}

CWal* SkwNeueZeile(CSkwZustand& z, CUndoStapel& undo)
{
    CStudent& student = *z.pStudent;
    CWal* wal = student.AddWahl(-1);
    undo.AddUntAenderung(CUndoEintrag::kWahlNeu, student, nullptr, nullptr, student.IndexOfWahl(wal));
    z.nPending |= kurswahlops::kHintZeilen;
    return wal;
}

}  // namespace

bool SkwAssignKurs(CSkwZustand& z, CUndoStapel& undo)
{
    if (!SkwBefehlErlaubt()) return false;
    CStudent* student = z.pStudent;
    CWal* wal = z.pZeile;
    if (student == nullptr || wal == nullptr || z.nAlternative < 0 ||
        z.nAlternative >= static_cast<int>(wal->m_aEintraege.size())) {
        return false;
    }
    const CWalEintrag alt = wal->m_aEintraege[static_cast<std::size_t>(z.nAlternative)];
    if (alt.m_pKurs == nullptr) return false;
    undo.BeginStep();
    if (CUnt* bisher = wal->m_pKurs; bisher != nullptr && bisher != alt.m_pKurs && wal->m_pFa != alt.m_pFa) {
        CFa* fach = wal->m_pFa;
        if (student->RemoveKurs(bisher, fach, 0)) {
            undo.AddUntAenderung(CUndoEintrag::kKursEntfernt, *student, bisher, fach, student->IndexOfWahl(wal));
        }
    }
    wal->m_pFa = alt.m_pFa;
    if (!student->AssignKurs(wal, alt.m_pKurs, 0)) return false;
    undo.AddUntAenderung(CUndoEintrag::kKursHinzu, *student, alt.m_pKurs, alt.m_pFa, student->IndexOfWahl(wal));
    z.nPending |= kurswahlops::kHintZuordnung;
    return true;
}

int SkwAddKurseToWahl(CSkwZustand& z, CUndoStapel& undo, const std::vector<CKurs*>& kurse, CWal* ziel)
{
    if (!SkwBefehlErlaubt() || z.pStudent == nullptr) return 0;
    CStudent& student = *z.pStudent;
    std::vector<CKurs*> neu;
    for (CKurs* kurs : kurse) {
        if (kurs == nullptr) continue;
        z.marken.insert(kurs);
        if (SkwSchonGewaehlt(student, *kurs, ziel)) continue;
        if (z.bReserve && ziel != nullptr && SkwHatReserve(*ziel, *kurs)) continue;
        neu.push_back(kurs);
    }
    if (neu.empty()) return 0;
    undo.BeginStep();
    std::size_t erster = 0;
    if (ziel == nullptr) {
        ziel = SkwNeueZeile(z, undo);
        z.pZeile = ziel;
        if (z.bReserve) {
            SkwAlternative(student, *ziel, undo, neu.front()->m_pUnt, neu.front()->m_pFa);
            erster = 1;
        }
    }
    int eingetragen = static_cast<int>(erster);
    if (z.bReserve) {
        for (std::size_t i = erster; i < neu.size() && ziel->m_aUnterEintraege.size() < kurswahlops::kMaxReserve; ++i) {
            if (ziel->m_aUnterEintraege.empty()) {
                CUnt* eigen = ziel->m_pKurs;
                CFa* fach = ziel->m_pFa;
                if (eigen == nullptr && !ziel->m_aEintraege.empty()) {
                    eigen = ziel->m_aEintraege.front().m_pKurs;
                    fach = ziel->m_aEintraege.front().m_pFa;
                }
                if (eigen != nullptr) ziel->AddReserve(eigen, fach, &student);
                if (ziel->m_aUnterEintraege.size() >= kurswahlops::kMaxReserve) break;
            }
            ziel->AddReserve(neu[i]->m_pUnt, neu[i]->m_pFa, &student);
            ++eingetragen;
        }
    } else {
        for (CKurs* kurs : neu) {
            SkwAlternative(student, *ziel, undo, kurs->m_pUnt, kurs->m_pFa);
            ++eingetragen;
            if (z.bParallel) SkwParallele(z, undo, *ziel, *kurs);
        }
        if ((ziel->m_nFlags & CWal::kNurKurs) == 0 && ziel->m_pKurs != nullptr) {
            CUnt* kurs = ziel->m_pKurs;
            CFa* fach = ziel->m_pFa;
            if (student.RemoveKurs(kurs, fach, 0)) {
                undo.AddUntAenderung(CUndoEintrag::kKursEntfernt, student, kurs, fach, student.IndexOfWahl(ziel));
            }
        }
    }
    z.nAlternative = -1;
    MarkDokumentGeaendert();
    return eingetragen;
}

int SkwAddKurseAsWahlen(CSkwZustand& z, CUndoStapel& undo, const std::vector<CKurs*>& kurse)
{
    if (!SkwBefehlErlaubt() || z.pStudent == nullptr) return 0;
    CStudent& student = *z.pStudent;
    z.marken.clear();
    for (CKurs* kurs : kurse) z.marken.insert(kurs);
    undo.BeginStep();
    CWal* letzte = nullptr;
    int neu = 0;
    for (CKurs* kurs : kurse) {
        if (kurs == nullptr || SkwSchonGewaehlt(student, *kurs, letzte)) continue;
        letzte = SkwNeueZeile(z, undo);
        SkwAlternative(student, *letzte, undo, kurs->m_pUnt, kurs->m_pFa);
        if (z.bParallel) SkwParallele(z, undo, *letzte, *kurs);
        ++neu;
    }
    if (letzte != nullptr) {
        z.pZeile = letzte;
        z.nAlternative = -1;
        MarkDokumentGeaendert();
    }
    return neu;
}

int SkwRemoveEintraege(CSkwZustand& z, CUndoStapel& undo, std::vector<CSkwZelle> zellen)
{
    if (!SkwBefehlErlaubt() || z.pStudent == nullptr) return 0;
    CStudent& student = *z.pStudent;
    std::sort(zellen.begin(), zellen.end(), [](const CSkwZelle& a, const CSkwZelle& b) {
        return a.nZeile != b.nZeile ? a.nZeile > b.nZeile : a.nEintrag > b.nEintrag;
    });
    undo.BeginStep();
    int entfernt = 0;
    for (const CSkwZelle& zelle : zellen) {
        if (zelle.nZeile < 0 || zelle.nZeile >= static_cast<int>(student.m_apWahlen.size()) || zelle.nEintrag < 0) continue;
        CWal* wal = student.m_apWahlen[static_cast<std::size_t>(zelle.nZeile)].get();
        const auto index = static_cast<std::size_t>(zelle.nEintrag);
        if (z.bReserve) {
            if (index >= wal->m_aUnterEintraege.size()) continue;
            const CWalEintrag e = wal->m_aUnterEintraege[index];
            wal->RemoveReserve(e.m_pKurs, e.m_pFa, &student);
            if (wal->m_aUnterEintraege.size() < 2) wal->m_aUnterEintraege.clear();
            ++entfernt;
            continue;
        }
        if (index >= wal->m_aEintraege.size()) continue;
        const CWalEintrag alt = wal->m_aEintraege[index];
        if (alt.m_pKurs != nullptr && wal->m_pKurs == alt.m_pKurs && wal->m_pFa == alt.m_pFa &&
            student.RemoveKurs(alt.m_pKurs, alt.m_pFa, 0)) {
            undo.AddUntAenderung(CUndoEintrag::kKursEntfernt, student, alt.m_pKurs, alt.m_pFa, zelle.nZeile);
        }
        if (wal->RemoveAlternative(alt.m_pKurs, alt.m_pFa, &student) >= 0) {
            undo.AddUntAenderung(CUndoEintrag::kEintragEntfernt, student, alt.m_pKurs, alt.m_pFa, zelle.nZeile);
            ++entfernt;
        }
        z.pZeile = nullptr;
        z.nAlternative = -1;
        if (wal->m_aEintraege.empty()) {
            student.DeleteWahl(wal);
            undo.AddUntAenderung(CUndoEintrag::kWahlGeloescht, student, nullptr, nullptr, zelle.nZeile);
        }
    }
    z.nPending |= kurswahlops::kHintZeilen;
    if (!zellen.empty()) {
        const int erste = zellen.back().nZeile;
        if (erste >= 0 && erste < static_cast<int>(student.m_apWahlen.size())) {
            z.pZeile = student.m_apWahlen[static_cast<std::size_t>(erste)].get();
        }
    }
    MarkDokumentGeaendert();
    return entfernt;
}

int SkwDeleteAlleWahlen(CUndoStapel& undo, const CKla* klasse)
{
    if (!SkwBefehlErlaubt()) return -1;
    const std::string frage = MeldungText(-4070001) + MeldungText(-4070002) + "\n" + MeldungText(-4070003);
    if (ShowMeldungText(frage, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return -1;
    int anzahl = 0;
    {
        const CDbAktionsKlammer aktion(kurswahlops::kAktionLoeschen);
        undo.BeginStep();
        if (const CElListe* liste = TheDaten().GetListe('T')) {
            for (const auto& element : liste->Elemente()) {
                auto* student = dynamic_cast<CStudent*>(element.get());
                if (student == nullptr || (klasse != nullptr && student->m_pKlasse != klasse)) continue;
                student->ClearWahlen(2);
                ++anzahl;
            }
        }
    }
    MarkDokumentGeaendert();
    return anzahl;
}

int SkwKopiereInPerioden(CStudent& student, const std::vector<int>& perioden)
{
    if (!SkwBefehlErlaubt() || student.m_apWahlen.empty()) return 0;
    const int eigene = student.m_apWahlen.front()->m_nPeriode;
    std::vector<int> ziele;
    for (const int periode : perioden) {
        if (periode != eigene && std::find(ziele.begin(), ziele.end(), periode) == ziele.end()) ziele.push_back(periode);
    }
    if (ziele.empty()) return 0;
    int kopiert = 0;
    {
        const CDbAktionsKlammer aktion(kurswahlops::kAktionKopieren);
        auto& alle = student.m_apWahlenPerioden;
        const auto ziel = [&ziele](const std::shared_ptr<CWal>& wal) {
            return std::find(ziele.begin(), ziele.end(), wal->m_nPeriode) != ziele.end();
        };
        for (const auto& wal : alle) {
            if (ziel(wal)) wal->RemoveStudent(student);
        }
        alle.erase(std::remove_if(alle.begin(), alle.end(), ziel), alle.end());
        for (const int periode : ziele) {
            for (const auto& quelle : student.m_apWahlen) {
                auto kopie = std::make_shared<CWal>();
                kopie->CopyFrom(*quelle);
                kopie->SetPeriode(periode);
                if (CUnt* kurs = kopie->m_pKurs) {
                    if (kurs->m_pSchueler == nullptr) kurs->SetSchuelerListe(1);
                    auto& liste = kurs->m_pSchueler->m_apStudenten;
                    if (std::find(liste.begin(), liste.end(), &student) == liste.end()) liste.push_back(&student);
                }
                alle.push_back(std::move(kopie));
                ++kopiert;
            }
        }
    }
    RefreshKursDaten();
    MarkDokumentGeaendert();
    return kopiert;
}

int SkwPasteWahlen(CSkwZustand& z, CUndoStapel& undo, const CStudent& quelle)
{
    // Pasting changes choices too: not while the course optimisation runs.
    if (!SkwBefehlErlaubt() || z.pStudent == nullptr || z.pStudent == &quelle) return 0;
    CStudent& student = *z.pStudent;
    undo.BeginStep();
    int neu = 0;
    for (const auto& wal : quelle.m_apWahlen) {
        std::vector<CWalEintrag> offen;
        for (const CWalEintrag& alt : wal->m_aEintraege) {
            if (student.GetWahlFuerKurs(alt.m_pKurs, alt.m_pFa) == nullptr) {
                offen.push_back(alt);
                continue;
            }
            ShowMeldungText(KursOptText(40080, 4, {alt.m_pFa != nullptr ? alt.m_pFa->m_strName : "", student.m_strName}),
                            MB_OK | MB_ICONEXCLAMATION);
        }
        if (offen.empty()) continue;
        CWal* zeile = SkwNeueZeile(z, undo);
        for (const CWalEintrag& alt : offen) SkwAlternative(student, *zeile, undo, alt.m_pKurs, alt.m_pFa);
        ++neu;
    }
    if (neu > 0) MarkDokumentGeaendert();
    return neu;
}

int SkwExtendAllWahlen(CSkwZustand& z, CUndoStapel& undo, const std::vector<CKurs*>& kurse, const CKla* klasse)
{
    // Extending changes choices too: not while the course optimisation runs.
    if (!SkwBefehlErlaubt() || z.pStudent == nullptr || z.pZeile == nullptr) return 0;
    if (z.bParallel) z.marken.clear();
    std::vector<CKurs*> gesammelt;
    for (CKurs* kurs : kurse) {
        if (kurs == nullptr || std::find(gesammelt.begin(), gesammelt.end(), kurs) != gesammelt.end()) continue;
        if (SkwSchonGewaehlt(*z.pStudent, *kurs, nullptr)) continue;
        gesammelt.push_back(kurs);
        z.marken.insert(kurs);
        if (!z.bParallel) continue;
        for (CKurs* anderer : z.apKurse) {
            if (anderer == kurs || z.marken.count(anderer) != 0 || !kurs->IsGleichesFach(anderer)) continue;
            if (z.pStudent->GetWahlFuerKurs(anderer->m_pUnt, anderer->m_pFa) != nullptr) continue;
            z.marken.insert(anderer);
            gesammelt.push_back(anderer);
        }
    }
    if (gesammelt.empty()) return 0;
    CWal muster;
    muster.CopyFrom(*z.pZeile);
    undo.BeginStep();
    int erweitert = 0;
    const CElListe* liste = TheDaten().GetListe('T');
    for (std::size_t i = 0; liste != nullptr && i < liste->Elemente().size(); ++i) {
        auto* student = dynamic_cast<CStudent*>(liste->Elemente()[i].get());
        if (student == nullptr || student->IsGeloescht()) continue;
        if (klasse != nullptr && student->m_pKlasse != klasse) continue;
        CWal* wal = student->FindGleicheWahl(muster);
        if (wal == nullptr) continue;
        const auto fremd = [student](const CKurs* k) { return !k->HatKlasse(student->m_pKlasse); };
        if (std::any_of(gesammelt.begin(), gesammelt.end(), fremd)) continue;
        const auto doppelt = std::find_if(gesammelt.begin(), gesammelt.end(), [student](const CKurs* k) {
            return student->GetWahlFuerKurs(k->m_pUnt, k->m_pFa) != nullptr;
        });
        if (doppelt != gesammelt.end()) {
            const CFa* fach = (*doppelt)->m_pFa;
            ShowMeldungText(MeldungText(-4008007) + "\n" +
                                KursOptText(40080, 4, {fach != nullptr ? fach->m_strName : "", student->m_strName}),
                            MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        for (CKurs* kurs : gesammelt) SkwAlternative(*student, *wal, undo, kurs->m_pUnt, kurs->m_pFa);
        ++erweitert;
    }
    std::string namen;
    for (const CKurs* kurs : gesammelt) {
        if (!namen.empty()) namen += ", ";
        if (kurs->m_pFa != nullptr) namen += kurs->m_pFa->m_strName;
    }
    ShowMeldungText(KursOptText(40081, 1, {std::to_string(erweitert), namen}));
    if (erweitert > 0) MarkDokumentGeaendert();
    return erweitert;
}
