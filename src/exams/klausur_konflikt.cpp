// The student check of an edited exam and the course conflicts of the
// exams at a day and period.

#include "exams/klausur_konflikt.h"

#include <algorithm>
#include <array>

#include "base/datumformat.h"
#include "base/linguaformat.h"
#include "base/texttabelle.h"
#include "base/taginfo.h"
#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"

namespace {

constexpr int kWochen = 54;

template <typename T>
void EinmalAnhaengen(std::vector<T*>& liste, T* element)
{
    if (std::find(liste.begin(), liste.end(), element) == liste.end()) liste.push_back(element);
}

// The classes of the lesson's coupling lines that the teacher teaches.
std::vector<CKla*> KlassenDesLehrers(const CUnt& unt, const CLe* lehrer)
{
    std::vector<CKla*> klassen;
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        const int index = zeile.m_nLeIndex;
        const CLe* zeilenLehrer =
            index > 0 && static_cast<std::size_t>(index) <= unt.m_apLe.size() ? unt.m_apLe[static_cast<std::size_t>(index - 1)]
                                                                              : nullptr;
        if (zeilenLehrer == lehrer) zeile.GetKlassen(unt, klassen);
    }
    return klassen;
}

constexpr int kTextZurZeit = 40225;
constexpr int kTextAmTag = 40226;
constexpr int kTextMehrereKurse = 40227;
constexpr int kTextWoche = 40229;

// Puts the inserts into a text with numbered inserts ("%1", "%2!d!"); an
// insert number without argument stays as it stands.
std::string NummerierteEinsaetze(std::string_view text, const std::vector<std::string>& einsaetze)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t nr = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : einsaetze.size();
        if (text[i] != '%' || nr >= einsaetze.size()) {
            ergebnis += text[i];
            continue;
        }
        ergebnis += einsaetze[nr];
        i += 1;
        // A format behind the number ("!d!") is the insert's own.
        if (i + 1 < text.size() && text[i + 1] == '!') {
            const std::size_t ende = text.find('!', i + 2);
            if (ende != std::string_view::npos) i = ende;
        }
    }
    return ergebnis;
}

}  // namespace

std::string StudentPruefText(int code, const CStudent& student, const CKlausur* andere, int wochenMaximum)
{
    const std::string name = andere != nullptr ? andere->GetName() : std::string();
    switch (code) {
        case -1: return FormatLinguaText(kTextZurZeit, 1, student.m_strName.c_str(), name.c_str());
        case -2: return FormatLinguaText(kTextAmTag, 1, student.m_strName.c_str(), name.c_str());
        case -3: return FormatLinguaText(kTextMehrereKurse, 1, student.m_strName.c_str());
        case -4: return NummerierteEinsaetze(LinguaText(kTextWoche, 1), {student.m_strName, std::to_string(wochenMaximum)});
        default: return {};
    }
}

int CKlausur::AnzKurseVonStudent(const CStudent& student) const
{
    int anzahl = 0;
    for (const CKlausurKurs& kurs : m_aKurse) {
        const CWal* wahl = student.FindWahl(kurs.pUnt, kurs.pFach, -1);
        if (wahl == nullptr) continue;
        if (!m_strStatistik.empty() && wahl->m_strText.find_first_of(m_strStatistik) == std::string::npos) continue;
        ++anzahl;
    }
    return anzahl;
}

int CKlausur::KollisionMit(const CKlausur& bearbeitet, const CStudent& student) const
{
    if (bearbeitet.AnzKurseVonStudent(student) > 1) return -3;
    if (m_nTag != bearbeitet.m_nTag || !HatStudent(&student)) return 0;
    const bool getrennt =
        m_nLetzteStunde < bearbeitet.m_nErsteStunde || bearbeitet.m_nLetzteStunde < m_nErsteStunde;
    return getrennt ? -2 : -1;
}

int CKlausur::StudentenImUnterricht(const CUnt& unt, const CFa* fach)
{
    m_apScratch.clear();
    if (unt.m_pSchueler != nullptr) {
        const int periode = GetPeriodeAmTag(m_nTag);
        for (CStudent* student : unt.m_pSchueler->m_apStudenten) {
            if (student == nullptr || student->FindWahl(&unt, fach, periode) == nullptr) continue;
            if (HatStudent(student)) EinmalAnhaengen(m_apScratch, student);
        }
    } else {
        for (CStudent* student : m_apStudenten) {
            if (student != nullptr && student->FindKoppZeile(&unt, fach) >= 0) EinmalAnhaengen(m_apScratch, student);
        }
    }
    return static_cast<int>(m_apScratch.size());
}

int CKlausurListe::PruefeStudent(const CKlausur& bearbeitet, const CStudent& student, CKlausur** andere) const
{
    if (andere != nullptr) *andere = nullptr;
    std::array<int, kWochen> wochen{};
    CKlausur* gemerkt = nullptr;
    CTagInfo info;
    CKlausurIter iter(*this);
    while (CKlausur* klausur = iter.Next()) {
        if (klausur->HatStudent(&student)) {
            info.SetTag(klausur->GetTag());
            if (info.m_nKW < kWochen) ++wochen[info.m_nKW];
        }
        if (klausur == &bearbeitet || (m_pAktuell == klausur && m_pKopie == &bearbeitet)) continue;
        const int ergebnis = klausur->KollisionMit(bearbeitet, student);
        if (ergebnis == -1 || ergebnis == -3) {
            if (andere != nullptr) *andere = klausur;
            return ergebnis;
        }
        if (ergebnis == -2) gemerkt = klausur;
    }
    if (gemerkt != nullptr) {
        if (andere != nullptr) *andere = gemerkt;
        return -2;
    }
    if (m_nWochenMaximum > 0 &&
        std::any_of(wochen.begin() + 1, wochen.end(), [this](int n) { return n > m_nWochenMaximum; })) {
        return -4;
    }
    return 0;
}

int CKlausurListe::BerechneKonflikte(int tag, int stunde, CKlausurKonfliktListe& liste) const
{
    return BerechneKonflikte(tag, stunde, liste, m_apAuswahl);
}

int CKlausurListe::BerechneKonflikte(int tag, int stunde, CKlausurKonfliktListe& liste,
                                     const std::vector<CKlausur*>& auswahl) const
{
    std::vector<CStundenEintrag> eintraege;
    if (IKlausurDienste* dienste = GetKlausurDienste()) dienste->SammleStundenEintraege(tag, stunde, eintraege);
    if (eintraege.empty()) return 0;
    std::vector<CKlausur*> alle;
    if (m_nKonfliktModus != 1) {
        for (const auto& klausur : m_apKlausuren) alle.push_back(klausur.get());
    }
    for (CKlausur* klausur : m_nKonfliktModus == 1 ? auswahl : alle) {
        if (klausur == nullptr || klausur->m_bGeloescht) continue;
        if (klausur->GetTag() < tag) continue;
        if (klausur->GetTag() > tag) break;
        if (stunde < klausur->m_nErsteStunde || stunde > klausur->m_nLetzteStunde) continue;
        for (const CStundenEintrag& eintrag : eintraege) {
            if (eintrag.pUnt == nullptr || klausur->StudentenImUnterricht(*eintrag.pUnt, eintrag.pFach) == 0) continue;
            CKlausurKonflikt* konflikt = liste.FindKlausurKonflikt(eintrag.pUnt, eintrag.pFach);
            if (konflikt == nullptr) {
                auto neu = std::make_unique<CKlausurKonflikt>();
                neu->nTag = tag;
                neu->nStunde = stunde;
                neu->pUnt = eintrag.pUnt;
                neu->pFach = eintrag.pFach;
                neu->pLehrer = dynamic_cast<CLe*>(eintrag.pElement);
                neu->bErledigt = eintrag.IsSonderfall() && (eintrag.nArt & 0x100) == 0;
                neu->apKlassen = KlassenDesLehrers(*eintrag.pUnt, neu->pLehrer);
                konflikt = liste.m_apEintraege.emplace_back(std::move(neu)).get();
            }
            konflikt->AddKlausur(*klausur);
        }
    }
    return static_cast<int>(liste.m_apEintraege.size());
}

void CKlausurKonflikt::AddKlausur(CKlausur& klausur)
{
    // A lesson with two teachers at that time meets the same exam twice; it
    // is listed once.
    if (std::find(apKlausuren.begin(), apKlausuren.end(), &klausur) == apKlausuren.end()) {
        KlausurenSortiertEinfuegen(apKlausuren, &klausur);
    }
    for (CStudent* student : klausur.m_apScratch) EinmalAnhaengen(apStudenten, student);
}

CKlausur* CKlausurKonflikt::FindKlausurMitStudent(const CStudent* student) const
{
    for (CKlausur* klausur : apKlausuren) {
        if (!klausur->m_bGeloescht && klausur->HatStudent(student)) return klausur;
    }
    return nullptr;
}

CKlausurKonflikt* CKlausurKonfliktListe::FindKlausurKonflikt(const CUnt* unt, const CFa* fach) const
{
    for (const auto& eintrag : m_apEintraege) {
        if (eintrag->pUnt == unt && eintrag->pFach == fach) return eintrag.get();
    }
    return nullptr;
}
