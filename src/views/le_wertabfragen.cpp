// A teacher's values as the export interfaces and the database accessors
// read them: the monthly extra work, the lesson values by class text and
// the smoothing lists.

#include <algorithm>
#include <string>
#include <vector>

#include "base/land.h"
#include "model/daten.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/schuljahrhilfen.h"
#include "model/unt.h"
#include "values/leglaettung.h"
#include "views/klassenwert.h"

namespace {

constexpr int kMehrarbeitZaehler = 1;   // substitutions given
constexpr int kMehrarbeitAbzug = 2;     // set off against them
constexpr int kMehrarbeitEinheit = 3;   // the counting period: the month
constexpr int kMehrarbeitSchwelle = 4;  // a 'v' teacher counts from here

}  // namespace

void CLe::MehrarbeitImMonat(int monat, int& anzahl, char& marke) const
{
    const char kennung = m_strStatus.empty() ? ' ' : m_strStatus.front();
    const int tag = MonthStartDay(monat);
    const int b = MonatsZaehler(kMehrarbeitZaehler, kMehrarbeitEinheit, tag);
    int c = std::max(b - MonatsZaehler(kMehrarbeitAbzug, kMehrarbeitEinheit, tag), 0);
    marke = ' ';
    if (kennung == 'v') {
        if (b < kMehrarbeitSchwelle) c = 0;
        if (b >= kMehrarbeitSchwelle && c >= 1 && c <= 3) marke = 'v';
    }
    anzahl = c;
}

std::string CLe::KlassenText(const CUnt& unt) const
{
    std::vector<CKla*> klassen;
    if (unt.GetKlaOfLe(this, klassen) < 1 || klassen.front() == nullptr) return {};
    const std::string& schule = klassen.front()->m_strStammschule;
    if (schule.empty() || schule == TheDaten().m_strSchulNummer) return {};
    return schule;
}

void CLe::KlassenWerte(int vonTag, int bisTag, std::vector<CKlassenWert>& liste) const
{
    for (CUnt* unt : m_apUnterrichte) {
        if (unt == nullptr) continue;
        const int beginn = unt->m_VonDatum.GetTag();
        const int ende = unt->m_BisDatum.GetTag();
        if (beginn > bisTag || ende < vonTag) continue;
        std::string text = KlassenText(*unt);
        if (text.empty()) continue;
        const int wert = CUnt::WertFuerElement(unt, this, nullptr, 0);
        if (wert == 0) continue;
        const int von = std::max(vonTag, beginn);
        const int bis = std::min(ende, bisTag);
        const auto gleich = std::find_if(liste.begin(), liste.end(), [&](const CKlassenWert& eintrag) {
            return eintrag.m_strText == text && eintrag.m_nVonTag == von && eintrag.m_nBisTag == bis;
        });
        if (gleich != liste.end()) {
            gleich->m_nWert += wert;
            continue;
        }
        liste.push_back({std::move(text), von, bis, wert, unt->m_apFa.empty() ? nullptr : unt->m_apFa.front()});
    }
}

int CLe::MitverwendungenSammeln(int vonTag, int bisTag, std::vector<CKlassenWert>& liste) const
{
    const std::size_t vorher = liste.size();
    KlassenWerte(vonTag, bisTag, liste);
    return static_cast<int>(liste.size() - vorher);
}

const std::vector<std::int32_t>* CLe::GlaettungsListe1() const
{
    if (GetLandKz() != "AT") return nullptr;
    const CLeGlaettung* glaettung = FindLeGlaettung(m_strName, kGlaettungNurSuchen);
    return glaettung != nullptr && !glaettung->m_aWerte1.empty() ? &glaettung->m_aWerte1 : nullptr;
}

const std::vector<std::int32_t>* CLe::GlaettungsListe2() const
{
    const CLeGlaettung* glaettung = FindLeGlaettung(m_strName, kGlaettungNurSuchen);
    return glaettung != nullptr && !glaettung->m_aWerte2.empty() ? &glaettung->m_aWerte2 : nullptr;
}
