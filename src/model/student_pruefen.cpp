// The checks of a student's course choices: conflicts between courses, the
// class of a chosen course, and the choices a new class would lose.

#include <algorithm>
#include <string>

#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "base/winstil.h"
#include "base/zeitbereich.h"
#include "model/automeldungen.h"
#include "model/detail/kurswahl.h"
#include "model/fa.h"
#include "model/student.h"
#include "model/unt.h"

namespace {

constexpr int kUnterrichtOhneKlasse = 10042;  // "Unterricht hat nicht die Klasse des Studenten"
constexpr int kGleicheTeilung = 10043;        // "Student kann nicht 2 Unterrichte mit selber Teilungsnummer haben"
constexpr int kBereitsGewaehlt = 10044;       // "Student hat diesen Unterricht bereits gewählt"
constexpr int kKollision = 22116;             // "Kollision."
constexpr int kImSelbenBand = 10079;          // "2 Kurse eines Schülers liegen im selben Band"
constexpr int kTrotzdemZuordnen = 10514;      // "Unterricht trotzdem zuordnen ?"
// Labels of the conflict text.
constexpr int kStudentText = 6019;
constexpr int kUnterrichtText = 6034;
constexpr int kFachText = 6023;

// The two courses are in force at the same time (a lesson without range
// runs the whole year).
bool UeberlappenZeitlich(const CUnt& a, const CUnt& b)
{
    if (a.m_pZeitbereich == nullptr || b.m_pZeitbereich == nullptr) return true;
    return a.m_pZeitbereich->Overlaps(b.m_pZeitbereich);
}

// The two courses are placed at a common time slot.
bool GleicheStunde(const CUnt& a, const CUnt& b)
{
    const std::size_t plaziert = std::min<std::size_t>(a.m_nStunden, a.m_aStd.size());
    for (std::size_t i = 0; i < plaziert; ++i) {
        if (a.m_aStd[i].IstPlatziert() && b.GetStd(a.m_aStd[i].m_nStunde) != nullptr) return true;
    }
    return false;
}

// The names of the choice's subjects, each once.
std::string FaecherText(const CWal& wal)
{
    std::vector<const CFa*> faecher;
    const auto dazu = [&faecher](const CFa* fach) {
        if (fach != nullptr && !kurswahl::Enthaelt(faecher, fach)) faecher.push_back(fach);
    };
    dazu(wal.m_pFa);
    for (const CWalEintrag& eintrag : wal.m_aEintraege) dazu(eintrag.m_pFa);
    std::string text;
    for (const CFa* fach : faecher) {
        if (!text.empty()) text += ", ";
        text += fach->m_strName;
    }
    return text;
}

}  // namespace

std::string CStudent::KonfliktText(const CUnt& kurs, const CFa* fach, int meldung) const
{
    return LinguaText(kStudentText, 1) + ": " + m_strName + ", " + LinguaText(kUnterrichtText, 1) + ": " +
           std::to_string(kurs.m_nNummer) + ", " + LinguaText(kFachText, 1) + ": " + ElementName(fach) + "  -  " +
           MeldungText(meldung);
}

CWal* CStudent::PruefeKursKonflikt(CUnt* kurs, int* code, int flags)
{
    if (code != nullptr) *code = 0;
    if (kurs == nullptr) return nullptr;
    const char teilung = kurswahl::Teilungszeichen(*kurs, m_pKlasse);
    if ((flags & kKonfliktTeilung) != 0 && teilung == 0) return nullptr;

    int meldung = 0;
    CWal* konflikt = nullptr;
    for (const auto& wal : m_apWahlen) {
        const CUnt* anderer = wal->m_pKurs;
        if (anderer == nullptr || !UeberlappenZeitlich(*anderer, *kurs)) continue;
        if (anderer == kurs) {
            if ((flags & kKonfliktGleicherKurs) != 0) meldung = kBereitsGewaehlt;
        } else if ((flags & kKonfliktBand) != 0 && kurswahl::ImSelbenBand(*kurs, *anderer)) {
            meldung = kImSelbenBand;
        } else if ((flags & kKonfliktKollision) != 0 && TheStudentSchalter().m_bKollision && GleicheStunde(*anderer, *kurs)) {
            meldung = kKollision;
        } else if ((flags & kKonfliktTeilung) != 0 && kurswahl::Teilungszeichen(*anderer, m_pKlasse) == teilung) {
            meldung = kGleicheTeilung;
        }
        if (meldung != 0) {
            konflikt = wal.get();
            break;
        }
    }
    if (konflikt == nullptr) return nullptr;

    const CFa* fach = konflikt->m_pFa != nullptr ? konflikt->m_pFa : (kurs->m_apFa.empty() ? nullptr : kurs->m_apFa.front());
    std::string text = KonfliktText(*kurs, fach, meldung);
    if ((flags & kKonfliktZeigen) != 0) {
        ShowMeldungText(text);
    } else if ((flags & kKonfliktFragen) != 0) {
        if (ShowMeldungText(text + "\n" + MeldungText(kTrotzdemZuordnen), MB_YESNO) == IDYES) meldung = 0;
    } else if ((flags & kKonfliktMerken) != 0) {
        CNachfrageKontext::Set(this, std::move(text));
    } else {
        AutoMeldungIdText(0, text, 0);
    }
    if (code != nullptr) *code = meldung;
    return konflikt;
}

bool CStudent::KurseKollidieren(const CUnt& a, const CUnt& b)
{
    return UeberlappenZeitlich(a, b) && GleicheStunde(a, b);
}

bool CStudent::WahlenOhneKonflikt(int flags) const
{
    for (std::size_t i = 0; i < m_apWahlen.size(); ++i) {
        const CUnt* a = m_apWahlen[i]->m_pKurs;
        if (a == nullptr) continue;
        const char teilung = kurswahl::Teilungszeichen(*a, m_pKlasse);
        for (std::size_t j = i + 1; j < m_apWahlen.size(); ++j) {
            const CUnt* b = m_apWahlen[j]->m_pKurs;
            if (b == nullptr || !UeberlappenZeitlich(*a, *b)) continue;
            if (a == b) {
                if ((flags & kKonfliktGleicherKurs) != 0) return false;
            } else if ((flags & kKonfliktTeilung) != 0 && teilung != 0 && kurswahl::Teilungszeichen(*b, m_pKlasse) == teilung) {
                return false;
            }
        }
    }
    return true;
}

bool CStudent::PruefeKurswahl(CUnt* kurs, const CFa* fach, int flags)
{
    int code = 0;
    const bool zeigen = (flags & (kKonfliktZeigen | kKonfliktFragen)) != 0;
    const int pruefung = kKonfliktGleicherKurs | (zeigen ? (flags & (kKonfliktZeigen | kKonfliktFragen)) : kKonfliktMerken);
    if (PruefeKursKonflikt(kurs, &code, pruefung) != nullptr && code != 0) return false;
    if (FindKoppZeile(kurs, fach) >= 0) return true;
    if (zeigen) {
        ShowMeldungKurz(kUnterrichtOhneKlasse);
    } else if (kurs != nullptr) {
        CNachfrageKontext::Set(this, KonfliktText(*kurs, fach, kUnterrichtOhneKlasse));
    }
    return false;
}

std::string CStudent::EntferneUngueltigeWahlen(const CKla* kla, int flags)
{
    if (kla == m_pKlasse) return {};
    const bool entfernen = (flags & 2) != 0;
    const auto passt = [kla](const CUnt* kurs) { return kurs == nullptr || kurswahl::HatKlasse(*kurs, kla); };
    std::string verloren;
    const std::vector<std::shared_ptr<CWal>> wahlen = m_apWahlen;
    for (const auto& wal : wahlen) {
        auto& eintraege = wal->m_aEintraege;
        const auto ungueltig = static_cast<std::size_t>(
            std::count_if(eintraege.begin(), eintraege.end(), [&](const CWalEintrag& e) { return !passt(e.m_pKurs); }));
        const bool alles = eintraege.empty() ? !passt(wal->m_pKurs) : ungueltig == eintraege.size();
        if (alles) {
            if (!verloren.empty()) verloren += '\n';
            verloren += FaecherText(*wal);
            if (entfernen) {
                DetachKurs(*wal, *this);
                DeleteWahl(wal.get());
            }
            continue;
        }
        if (!entfernen) continue;
        eintraege.erase(std::remove_if(eintraege.begin(), eintraege.end(), [&](const CWalEintrag& e) { return !passt(e.m_pKurs); }),
                        eintraege.end());
        if (!passt(wal->m_pKurs)) DetachKurs(*wal, *this);
    }
    return verloren;
}
