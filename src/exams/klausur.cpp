#include "exams/klausur.h"

#include <algorithm>

#include "base/datumformat.h"
#include "base/texttabelle.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/zeitraster.h"

namespace {

constexpr int kTextKlausur = 40220;

// The names of the elements joined by the separator.
template <typename T>
std::string NamenText(const std::vector<T*>& elemente, std::string_view trenner)
{
    std::string text;
    for (const T* element : elemente) {
        if (element == nullptr) continue;
        if (!text.empty()) text += trenner;
        text += element->m_strName;
    }
    return text;
}

// LehrerText and RaumText over one of the slot's two lists.
template <typename T>
std::string AufsichtText(const std::vector<CKlausurAufsicht>& aufsichten, std::vector<T*> CKlausurAufsicht::*liste,
                         std::string_view trenner, int slot)
{
    const std::size_t anzahl = aufsichten.size();
    if (slot >= 0 && static_cast<std::size_t>(slot) >= anzahl) return {};
    const std::size_t von = slot >= 0 ? static_cast<std::size_t>(slot) : 0;
    const std::size_t bis = slot >= 0 ? von + 1 : anzahl;
    std::string text;
    bool erster = true;
    const T* einziger = nullptr;
    bool einer = true;
    for (std::size_t i = von; i < bis; ++i) {
        const std::string teil = NamenText(aufsichten[i].*liste, trenner);
        if (!teil.empty()) {
            if (!erster) text += trenner;
            text += teil;
            erster = false;
        }
        for (const T* element : aufsichten[i].*liste) {
            if (element == nullptr) continue;
            if (einziger != nullptr && einziger != element) einer = false;
            einziger = element;
        }
    }
    if (slot == -2 && einer && einziger != nullptr) return einziger->m_strName;
    return text;
}

template <typename T>
int AufsichtAdd(std::vector<CKlausurAufsicht>& aufsichten, std::vector<T*> CKlausurAufsicht::*liste, int slot,
                T* element)
{
    if (element == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= aufsichten.size()) return 0;
    std::vector<T*>& elemente = aufsichten[static_cast<std::size_t>(slot)].*liste;
    if (std::find(elemente.begin(), elemente.end(), element) == elemente.end()) elemente.push_back(element);
    return 0;
}

template <typename T>
int AufsichtRemove(std::vector<CKlausurAufsicht>& aufsichten, std::vector<T*> CKlausurAufsicht::*liste, int slot,
                   const T* element)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= aufsichten.size()) return -1;
    std::vector<T*>& elemente = aufsichten[static_cast<std::size_t>(slot)].*liste;
    if (element == nullptr) {
        if (elemente.empty()) return -1;
        elemente.clear();
        return 0;
    }
    const auto stelle = std::find(elemente.begin(), elemente.end(), element);
    if (stelle == elemente.end()) return -1;
    const int index = static_cast<int>(stelle - elemente.begin());
    elemente.erase(stelle);
    return index;
}

// The same elements, in any order.
template <typename T>
bool GleicheMenge(const std::vector<T*>& a, const std::vector<T*>& b)
{
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&b](const T* e) { return std::find(b.begin(), b.end(), e) != b.end(); });
}

}  // namespace

CKlausurKurs::CKlausurKurs(CUnt* unt, CFa* fach, int zeile) : pUnt(unt), pFach(fach), nZeile(zeile)
{
    if (zeile >= 0) return;
    nZeile = 0;
    if (unt == nullptr) return;
    for (std::size_t i = 0; i < unt->m_aKoppZeilen.size(); ++i) {
        const int faIndex = unt->m_aKoppZeilen[i].m_nFaIndex;
        if (faIndex > 0 && static_cast<std::size_t>(faIndex) <= unt->m_apFa.size() &&
            unt->m_apFa[static_cast<std::size_t>(faIndex - 1)] == fach) {
            nZeile = static_cast<int>(i);
            return;
        }
    }
}

CKlausurKurs::CKlausurKurs(const CKurs& kurs) : pUnt(kurs.m_pUnt), pFach(kurs.m_pFa), nZeile(kurs.m_nZeile) {}

CKlausur::CKlausur(std::string_view name, int tag, int erste, int letzte) : m_strName(name)
{
    m_nTag = tag;
    SetStunden(erste, letzte);
}

void CKlausur::Clear()
{
    m_nNummer = 0;
    m_nPeriode = -2;
    m_nTag = 0;
    m_nErsteStunde = 0;
    m_nLetzteStunde = 0;
    m_strStatistik.clear();
    m_strName.clear();
    m_strText.clear();
    m_aKurse.clear();
    m_apStudenten.clear();
    m_aAufsichten.clear();
}

int CKlausur::SetTag(int tag)
{
    m_nTag = tag;
    return GetPeriodeAmTag(tag);
}

void CKlausur::SetStunden(int erste, int letzte)
{
    if (erste == m_nErsteStunde && letzte == m_nLetzteStunde) return;
    const int anzahl = letzte >= 0 ? letzte - erste + 1 : letzte - erste;
    std::vector<CKlausurAufsicht> neu;
    for (int i = 0; i < anzahl; ++i) {
        const int alt = erste + i - m_nErsteStunde;
        if (alt >= 0 && static_cast<std::size_t>(alt) < m_aAufsichten.size()) {
            neu.push_back(std::move(m_aAufsichten[static_cast<std::size_t>(alt)]));
        } else {
            neu.emplace_back();
        }
    }
    m_aAufsichten = std::move(neu);
    m_nErsteStunde = erste;
    m_nLetzteStunde = letzte;
}

void CKlausur::Copy(const CKlausur* andere)
{
    if (andere == nullptr) {
        Clear();
        return;
    }
    m_nTag = andere->m_nTag;
    m_nPeriode = andere->m_nPeriode;
    m_nErsteStunde = andere->m_nErsteStunde;
    m_nLetzteStunde = andere->m_nLetzteStunde;
    m_strName = andere->m_strName;
    m_strText = andere->m_strText;
    m_strStatistik = andere->m_strStatistik;
    m_aKurse = andere->m_aKurse;
    m_apStudenten = andere->m_apStudenten;
    m_aAufsichten = andere->m_aAufsichten;
}

int CKlausur::Compare(const CKlausur* andere) const
{
    if (andere == nullptr) {
        const bool leer = m_nTag == 0 && m_nErsteStunde == 0 && m_nLetzteStunde == 0 && m_strName.empty() &&
                          m_strText.empty() && m_strStatistik.empty() && m_aKurse.empty() && m_apStudenten.empty() &&
                          std::all_of(m_aAufsichten.begin(), m_aAufsichten.end(), [](const CKlausurAufsicht& a) {
                              return a.apLehrer.empty() && a.apRaeume.empty();
                          });
        return leer ? 0 : -1;
    }
    if (m_strName != andere->m_strName || m_nTag != andere->m_nTag || m_nErsteStunde != andere->m_nErsteStunde ||
        m_nLetzteStunde != andere->m_nLetzteStunde || m_strText != andere->m_strText ||
        m_strStatistik != andere->m_strStatistik || m_aKurse.size() != andere->m_aKurse.size() ||
        m_apStudenten.size() != andere->m_apStudenten.size() || m_aAufsichten.size() != andere->m_aAufsichten.size()) {
        return -1;
    }
    for (std::size_t i = 0; i < m_aAufsichten.size(); ++i) {
        if (!GleicheMenge(m_aAufsichten[i].apLehrer, andere->m_aAufsichten[i].apLehrer) ||
            !GleicheMenge(m_aAufsichten[i].apRaeume, andere->m_aAufsichten[i].apRaeume)) {
            return -1;
        }
    }
    return 0;
}

std::string CKlausur::GetText(int flags) const
{
    if ((flags & 1) == 0) return m_strName;
    return LinguaText(kTextKlausur, 1) + ": " + m_strName;
}

std::string CKlausur::GetName() const
{
    if (!m_strName.empty()) return m_strName;
    std::string text = KursText(true);
    if (text.empty()) text = "#" + std::to_string(m_nNummer);
    return text;
}

std::string CKlausur::KursText(bool mitNummern) const
{
    std::string text;
    for (std::size_t i = 0; i < m_aKurse.size(); ++i) {
        const CKlausurKurs& kurs = m_aKurse[i];
        if (kurs.pFach == nullptr) continue;
        if (i != 0) text += ", ";
        text += kurs.pFach->m_strName;
        if (mitNummern && kurs.pUnt != nullptr) text += "/" + std::to_string(kurs.pUnt->m_nNummer);
    }
    return text;
}

std::string CKlausur::StudentenText(std::string_view trenner) const { return NamenText(m_apStudenten, trenner); }

std::string CKlausur::KlassenText(std::string_view trenner) const
{
    std::vector<CKla*> klassen;
    GetKlassen(klassen);
    return NamenText(klassen, trenner);
}

std::string CKlausur::LehrerText(std::string_view trenner, int slot) const
{
    return AufsichtText(m_aAufsichten, &CKlausurAufsicht::apLehrer, trenner, slot);
}

std::string CKlausur::RaumText(std::string_view trenner, int slot) const
{
    return AufsichtText(m_aAufsichten, &CKlausurAufsicht::apRaeume, trenner, slot);
}

std::string CKlausur::GetRaumText(int slot) const
{
    if (slot < 0) return {};
    return RaumText(",", slot);
}

int CKlausur::GetKlassen(std::vector<CKla*>& klassen) const
{
    klassen.clear();
    for (const CStudent* student : m_apStudenten) {
        if (student == nullptr || student->m_pKlasse == nullptr) continue;
        if (std::find(klassen.begin(), klassen.end(), student->m_pKlasse) == klassen.end()) {
            klassen.push_back(student->m_pKlasse);
        }
    }
    return 0;
}

bool CKlausur::HatStudent(const CStudent* student) const
{
    return student != nullptr && std::find(m_apStudenten.begin(), m_apStudenten.end(), student) != m_apStudenten.end();
}

bool CKlausur::HatKlasse(const CKla* klasse) const
{
    if (klasse == nullptr || m_apStudenten.empty()) return true;
    return std::any_of(m_apStudenten.begin(), m_apStudenten.end(),
                       [klasse](const CStudent* s) { return s != nullptr && s->m_pKlasse == klasse; });
}

bool CKlausur::HatJahrgang(int jahrgang) const
{
    if (jahrgang <= 0 || m_apStudenten.empty()) return true;
    return std::any_of(m_apStudenten.begin(), m_apStudenten.end(), [jahrgang](const CStudent* s) {
        return s != nullptr && s->m_pKlasse != nullptr && s->m_pKlasse->m_nJahrgang == jahrgang;
    });
}

int CKlausur::AddLehrer(int slot, CLe* lehrer) { return AufsichtAdd(m_aAufsichten, &CKlausurAufsicht::apLehrer, slot, lehrer); }

int CKlausur::AddRaum(int slot, CRaum* raum) { return AufsichtAdd(m_aAufsichten, &CKlausurAufsicht::apRaeume, slot, raum); }

int CKlausur::RemoveLehrer(int slot, const CLe* lehrer)
{
    return AufsichtRemove(m_aAufsichten, &CKlausurAufsicht::apLehrer, slot, lehrer);
}

int CKlausur::RemoveRaum(int slot, const CRaum* raum)
{
    return AufsichtRemove(m_aAufsichten, &CKlausurAufsicht::apRaeume, slot, raum);
}

int GetStundenNr(int periode)
{
    const CZrStundenDef* def = TheZeitraster().GetStundenDef(periode);
    return def != nullptr ? def->m_nLabelNr : periode;
}
