// The score of a complete band solution of the partial band optimisation
// and its place in the store of the ten best.

#include <algorithm>
#include <tuple>

#include "document/teilopt_fenster.h"
#include "model/kurs.h"

namespace {

// Alternative entries, over all choices of all rows, whose course has no band.
int BewAlternativenOhneBand(const CFensterTeilOpt& f)
{
    int anzahl = 0;
    for (const CTeilOptStudent& zeile : f.m_aStudenten) {
        for (const CTeilOptWahl& wahl : zeile.m_aWahlen) {
            for (const CKurs* kurs : wahl.m_apKurse) {
                if (kurs != nullptr && (!kurs->m_TeilOpt || kurs->m_TeilOpt->m_nBand == 0)) ++anzahl;
            }
        }
    }
    return anzahl;
}

}  // namespace

void CFensterTeilOpt::Evaluate(int flags)
{
    ++m_nLoesungsZaehler;
    ++m_nLoesungenSeitJO;
    // Gap: the band search places the courses still without a band before
    // scoring and takes the placements back afterwards.
    const int ohneBand = BewAlternativenOhneBand(*this);

    // The assignment for the score must leave the search's alternatives as
    // they were; the choices set aside take part in it.
    std::vector<std::tuple<CKurs*, CKurs*, CKurs*>> gesichert;
    for (const CTeilOptStudent& zeile : m_aStudenten) {
        for (const CTeilOptWahl& wahl : zeile.m_aWahlen) gesichert.emplace_back(wahl.m_pKurs, wahl.m_pVersuch, wahl.m_pBester);
    }
    std::vector<std::size_t> eigene;
    for (CTeilOptStudent& zeile : m_aStudenten) {
        eigene.push_back(zeile.m_aWahlen.size());
        zeile.m_aWahlen.insert(zeile.m_aWahlen.end(), zeile.m_aBeiseite.begin(), zeile.m_aBeiseite.end());
    }
    AssignStudenten(5);
    std::size_t z = 0;
    for (CTeilOptStudent& zeile : m_aStudenten) {
        const auto n = static_cast<std::ptrdiff_t>(eigene[z++]);
        std::copy(zeile.m_aWahlen.begin() + n, zeile.m_aWahlen.end(), zeile.m_aBeiseite.begin());
        zeile.m_aWahlen.erase(zeile.m_aWahlen.begin() + n, zeile.m_aWahlen.end());
    }
    std::size_t i = 0;
    for (CTeilOptStudent& zeile : m_aStudenten) {
        for (CTeilOptWahl& wahl : zeile.m_aWahlen) std::tie(wahl.m_pKurs, wahl.m_pVersuch, wahl.m_pBester) = gesichert[i++];
    }

    STeilOptBewertung bewertung;
    bewertung.quadratUeberschuss = m_nQuadratUeberschuss;
    bewertung.groessterMangel = m_nGroessterMangel;
    bewertung.unterMinimum = m_nUnterMinimum;
    bewertung.ueberMaximum = m_nUeberMaximum;
    bewertung.groessterUeberschuss = m_nGroessterUeberschuss;
    bewertung.kollisionen = static_cast<int>(m_aKollisionen.size());
    bewertung.ohneBand = ohneBand;
    CTeilOptLoesung loesung;
    loesung.m_nKollisionen = bewertung.kollisionen;
    loesung.m_nUnterMinimum = m_nUnterMinimum;
    loesung.m_nUeberMaximum = m_nUeberMaximum;
    loesung.m_nWert = TeilOptWert(bewertung, m_nMaxGewichtProzent, m_nMinGewichtProzent, m_nKollGewichtProzent);
    loesung.m_nNummer = m_nLoesungsZaehler;

    if (loesung.m_nWert < m_nBesterWert) {
        for (CKurs* kurs : m_apKurse) {
            if (kurs != nullptr && kurs->m_TeilOpt) kurs->m_TeilOpt->m_nBestesBand = kurs->m_TeilOpt->m_nBand;
        }
    }
    // Gap: the jump-over limit, the hold time and the form follow with the run.
    if ((flags & 1) == 0 && loesung.m_nWert == m_nBesterWert) ++m_nWiederholungen;
    if (loesung.m_nWert < m_nBesterWert) {
        m_nBesterWert = loesung.m_nWert;
        m_nWiederholungen = 0;
    }
    m_nSaubereLoesungen = std::max(m_nSaubereLoesungen, 1);
    if (loesung.m_nKollisionen == 0 && loesung.m_nUnterMinimum == 0 && loesung.m_nUeberMaximum == 0) ++m_nSaubereLoesungen;
    for (CTeilOptStudent& zeile : m_aStudenten) {
        const int muster = static_cast<int>(zeile.m_aMuster.size());
        zeile.m_nMusterBehalten = muster >= 40 ? 0 : std::max(muster - 1, 0);
    }
    LoesungSpeichern(loesung);
}
