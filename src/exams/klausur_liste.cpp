// The document's exam list: numbering, order, deleting, lookups, the
// renumbering after a load, and the iterator.

#include <algorithm>

#include "base/schrift.h"
#include "base/seitenlayout.h"
#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schule.h"
#include "model/untdatenbank.h"

namespace {

// True when `b` comes later than `a` in the list's order.
bool KommtSpaeter(const CKlausur& a, const CKlausur& b)
{
    if (b.m_nTag != a.m_nTag) return b.m_nTag > a.m_nTag;
    if (b.m_nErsteStunde != a.m_nErsteStunde) return b.m_nErsteStunde > a.m_nErsteStunde;
    return b.m_nLetzteStunde > a.m_nLetzteStunde;
}

}  // namespace

int KlausurenSortiertEinfuegen(std::vector<CKlausur*>& liste, CKlausur* klausur)
{
    if (klausur == nullptr) return -1;
    const auto stelle = std::find_if(liste.begin(), liste.end(), [klausur](const CKlausur* k) {
        return k != nullptr && KommtSpaeter(*klausur, *k);
    });
    const auto eingefuegt = liste.insert(stelle, klausur);
    return static_cast<int>(eingefuegt - liste.begin());
}

CKlausur* FindKlausurNr(const std::vector<CKlausur*>& liste, int nummer)
{
    for (CKlausur* klausur : liste) {
        if (klausur != nullptr && !klausur->m_bGeloescht && klausur->m_nNummer == nummer) return klausur;
    }
    return nullptr;
}

CKlausurListe::CKlausurListe() = default;
CKlausurListe::~CKlausurListe() = default;

CKlausur* CKlausurListe::NeueKlausur(std::string_view name, int tag, int erste, int letzte)
{
    auto klausur = std::make_unique<CKlausur>(name, tag, erste, letzte);
    int groesste = 1;
    for (const auto& k : m_apKlausuren) groesste = std::max(groesste, k->m_nNummer);
    klausur->m_nNummer = groesste + 1;
    const auto stelle = std::find_if(m_apKlausuren.begin(), m_apKlausuren.end(),
                                     [&klausur](const auto& k) { return KommtSpaeter(*klausur, *k); });
    return m_apKlausuren.insert(stelle, std::move(klausur))->get();
}

int CKlausurListe::Loeschen(CKlausur* klausur)
{
    if (klausur == nullptr) return -1;
    if (IKlausurDienste* dienste = GetKlausurDienste()) dienste->KlausurEntfernen(klausur->m_nNummer);
    klausur->m_bGeloescht = true;
    const auto stelle = std::find_if(m_apKlausuren.begin(), m_apKlausuren.end(),
                                     [klausur](const auto& k) { return k.get() == klausur; });
    return stelle == m_apKlausuren.end() ? -1 : static_cast<int>(stelle - m_apKlausuren.begin());
}

CKlausur* CKlausurListe::FindKlausur(int nummer) const
{
    for (const auto& klausur : m_apKlausuren) {
        if (!klausur->m_bGeloescht && klausur->m_nNummer == nummer) return klausur.get();
    }
    return nullptr;
}

void CKlausurListe::DeleteAll()
{
    m_apAuswahl.clear();
    m_pAktuell = nullptr;
    m_pKopie = nullptr;
    m_pGelesen = nullptr;
    // The filters name classes of the data being closed.
    m_pKlasse = nullptr;
    m_nJahrgang = 0;
    m_apKlausuren.clear();
}

void CKlausurListe::NummernPruefen()
{
    if (m_apKlausuren.empty()) return;
    std::vector<CKlausur*> doppelte;
    std::vector<int> nummern;
    int groesste = m_apKlausuren.front()->m_nNummer;
    for (const auto& klausur : m_apKlausuren) {
        if (klausur->m_bGeloescht) continue;
        groesste = std::max(groesste, klausur->m_nNummer);
        if (std::find(nummern.begin(), nummern.end(), klausur->m_nNummer) != nummern.end()) {
            doppelte.push_back(klausur.get());
        } else {
            nummern.push_back(klausur->m_nNummer);
        }
    }
    IKlausurDienste* dienste = GetKlausurDienste();
    for (CKlausur* klausur : doppelte) {
        const int neu = ++groesste;
        if (dienste != nullptr) {
            const CFa* fach = klausur->m_aKurse.empty() ? nullptr : klausur->m_aKurse.front().pFach;
            dienste->KlausurNummerAendern(klausur->m_nNummer, neu, klausur->m_nTag, klausur->m_nErsteStunde,
                                          klausur->m_nLetzteStunde, fach);
        }
        klausur->m_nNummer = neu;
    }
}

int CKlausurListe::Uebernehmen(const CKlausur& klausur)
{
    if (m_pAktuell == nullptr) return -1;
    m_pAktuell->Copy(&klausur);
    return 0;
}

CLe* FindErstenPlatzhalter()
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return nullptr;
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le != nullptr && !le->IsGeloescht() && (le->m_nLeFlagsA & CLe::kPlatzhalter) != 0) return le;
    }
    return nullptr;
}

CKlausurIter::CKlausurIter(int flags, const CKla* klasse, int jahrgang)
    : CKlausurIter(TheKlausurListe(), flags, klasse, jahrgang)
{
}

CKlausurIter::CKlausurIter(const CKlausurListe& liste, int flags, const CKla* klasse, int jahrgang)
    : m_nFlags(flags), m_pKlasse(klasse), m_nJahrgang(jahrgang)
{
    if ((flags & kAuswahl) != 0) {
        m_apListe = liste.m_apAuswahl;
    } else {
        for (const auto& klausur : liste.m_apKlausuren) m_apListe.push_back(klausur.get());
    }
}

void CKlausurIter::SetZeitraum(const CDatum* von, const CDatum* bis)
{
    if (von == nullptr) {
        m_nFlags &= ~kZeitraum;
        return;
    }
    if (von->IsEmpty()) return;
    m_nFlags |= kZeitraum;
    m_Von = *von;
    if (bis != nullptr) m_Bis = *bis;
}

CKlausur* CKlausurIter::Next()
{
    while (m_nPos < m_apListe.size()) {
        CKlausur* klausur = m_apListe[m_nPos++];
        if (klausur == nullptr || (klausur->m_bGeloescht && (m_nFlags & kAuchGeloeschte) == 0)) continue;
        if ((m_nFlags & kZeitraum) != 0 &&
            (klausur->m_nTag < m_Von.GetTag() || klausur->m_nTag > m_Bis.GetTag())) {
            continue;
        }
        if ((m_nFlags & kKlasse) != 0 && !klausur->HatKlasse(m_pKlasse)) continue;
        if ((m_nFlags & kJahrgang) != 0 && !klausur->HatJahrgang(m_nJahrgang)) continue;
        return klausur;
    }
    return nullptr;
}

CKlausurListe& TheKlausurListe() { return TheSchule().Teil<CKlausurListe>(); }
