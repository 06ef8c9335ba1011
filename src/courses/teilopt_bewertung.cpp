// The score of a complete band solution of the partial band optimisation
// and its place in the store of the ten best.

#include <algorithm>
#include <tuple>

#include "courses/teilopt_anzeige.h"
#include "document/teilopt_fenster.h"
#include "model/kurs.h"

namespace {

// The hold time of the matrix display after a solution that is not a new
// best one (ms; 0: the matrix may be redrawn as usual).
int BewHaltezeit(const CFensterTeilOpt& f, const CTeilOptLoesung& loesung, const CTeilOptLoesung& slot9Vorher,
                 bool gehalten)
{
    if (gehalten) return 0;
    if (slot9Vorher.m_nNummer == 0 || loesung.m_nWert < slot9Vorher.m_nWert) return 20000;
    const int n = f.m_nLoesungsZaehler;
    const bool sauber = loesung.m_nKollisionen == 0 && loesung.m_nUeberMaximum == 0 && loesung.m_nUnterMinimum == 0;
    if (loesung.m_nWert == f.m_nBesterWert || n < 20 || sauber) return 5000;
    const bool zeigen = (n < 100 && n % 10 == 0) || (n < 1000 && n % 50 == 0) || (n >= 1000 && n % 100 == 0);
    return zeigen ? 5000 : 0;
}

}  // namespace

void CFensterTeilOpt::Evaluate(int flags)
{
    ++m_nLoesungsZaehler;
    ++m_nLoesungenSeitJO;
    const CTeilOptLoesung slot9Vorher =
        m_aLoesungen.size() == CTeilOptKurs::kLoesungen ? m_aLoesungen.back() : CTeilOptLoesung{};
    std::vector<CKurs*> platziert;
    const int ohneBand = PlaceRemaining(platziert);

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
    const bool teil = (flags & 1) != 0;
    if (teil && loesung.m_nWert < m_nBesterWert) m_nJOGrenze = m_Suche.m_nJOStart;
    if (!teil && loesung.m_nWert <= m_nBesterWert) {
        if (m_nWiederholungen < 100 || m_nWiederholungen % 50 == 0) m_nJOGrenze = m_Suche.m_nJOStart;
        if (loesung.m_nWert == m_nBesterWert) ++m_nWiederholungen;
    }
    const std::int64_t jetzt = Millisekunden();
    int halten = 0;
    if (loesung.m_nWert < m_nBesterWert) {
        m_nBesterWert = loesung.m_nWert;
        m_nWiederholungen = 0;
        if (m_pAnzeige != nullptr) m_pAnzeige->BesteLoesung(loesung);
        m_Suche.m_nSchritte = std::min(m_Suche.m_nSchritte, 0);
        Progress(true);
        halten = 30000;
    } else {
        halten = BewHaltezeit(*this, loesung, slot9Vorher, jetzt < m_Suche.m_nHaltenBis);
        if (halten > 0) Progress(true);
    }
    if (halten > 0) m_Suche.m_nHaltenBis = jetzt + halten;
    if (m_pAnzeige != nullptr) m_pAnzeige->AktuelleLoesung(loesung);
    // The store keeps the bands with the placements made for the score.
    LoesungSpeichern(loesung);
    for (CKurs* kurs : platziert) {
        if (kurs->m_TeilOpt->m_pPlatzierZeile == nullptr && (kurs->m_nFlags & CKurs::kImBand) == 0) KursInBand(*kurs, 0);
    }
    m_nSaubereLoesungen = std::max(m_nSaubereLoesungen, 1);
    if (loesung.m_nKollisionen == 0 && loesung.m_nUnterMinimum == 0 && loesung.m_nUeberMaximum == 0) ++m_nSaubereLoesungen;
    for (CTeilOptStudent& zeile : m_aStudenten) {
        const int muster = static_cast<int>(zeile.m_aMuster.size());
        zeile.m_nMusterBehalten = muster >= 40 ? 0 : std::max(muster - 1, 0);
    }
}

void CFensterTeilOpt::ShowLoesung(int slot)
{
    if (!m_bLaeuft) LoesungHerstellen(slot);
}

void CFensterTeilOpt::LoesungHerstellen(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(m_aLoesungen.size()) || slot >= CTeilOptKurs::kLoesungen) return;
    for (CKurs* kurs : m_apKurse) {
        if (kurs != nullptr && kurs->m_TeilOpt) KursInBand(*kurs, kurs->m_TeilOpt->m_aLoesungsBaender[static_cast<std::size_t>(slot)]);
    }
    AssignStudenten(5);
    if (m_pAnzeige != nullptr) m_pAnzeige->MatrixNeuZeichnen();
}
