#include "timetable/untzeilen.h"

#include <algorithm>
#include <span>

#include "model/elementetext.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/koppzeile.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untraumzeile.h"
#include "model/wal.h"

namespace {

// The option of the alias name of exactly a set of classes.
constexpr int kUntZeilenAliasOption = 0x40008;

}  // namespace

CUntZeilen::CUntZeilen(const CUnt& unt, const CElement* element, const std::vector<CRaum*>* raeume) : m_pUnt(&unt)
{
    const char art = element != nullptr ? element->m_cArt : ' ';
    const std::size_t laenge = std::max({unt.m_aKoppZeilen.size(), unt.m_apKla.size(), unt.m_apLe.size()});
    m_aFlags.assign(laenge, 0);
    const auto markiere = [this](std::size_t position, std::uint8_t bit) {
        if (position < m_aFlags.size()) m_aFlags[position] = static_cast<std::uint8_t>(m_aFlags[position] | bit);
    };

    int klassenPosition = 0;  // 1-based position of the element's class
    if (art == ' ' || art == 'K') {
        for (std::size_t i = 0; i < unt.m_apKla.size(); ++i) {
            if (art == ' ' || unt.m_apKla[i] == element) {
                markiere(i, kKlasse);
                ++m_nKlassen;
                klassenPosition = static_cast<int>(i) + 1;
            }
        }
    }

    const CStudent* student = art == 'T' ? static_cast<const CStudent*>(element) : nullptr;
    const CFa* gewaehlt = nullptr;
    bool ohneWahl = true;
    if (student != nullptr) {
        if (const CWal* wahl = student->GetWahlFuerKurs(&unt, nullptr)) {
            gewaehlt = wahl->m_pFa;
            ohneWahl = false;
        } else if (unt.HasSchueler()) {
            MakeKlassenText();
            return;
        }
    }

    for (std::size_t z = 0; z < unt.m_aKoppZeilen.size(); ++z) {
        const CKoppZeile& zeile = unt.m_aKoppZeilen[z];
        auto eintrag = std::make_unique<CUntZeile>();
        eintrag->m_pLe = static_cast<CLe*>(zeile.GetElement(unt, 'L'));
        eintrag->m_pFa = static_cast<CFa*>(zeile.GetElement(unt, 'F'));
        const int raumPosition = zeile.m_nRaumIndex;
        if (raeume != nullptr && raumPosition >= 1 && static_cast<std::size_t>(raumPosition) <= raeume->size()) {
            eintrag->m_pRaum = (*raeume)[static_cast<std::size_t>(raumPosition - 1)];
        }
        if (raumPosition >= 1 && static_cast<std::size_t>(raumPosition) <= unt.m_aRaumZeilen.size()) {
            const CUntRaumZeile& raumZeile = unt.m_aRaumZeilen[static_cast<std::size_t>(raumPosition - 1)];
            eintrag->m_nRaumZahl1 = raumZeile.m_nImRaum;
            eintrag->m_nRaumZahl2 = raumZeile.m_nSchueler;
        }
        eintrag->m_strText = zeile.m_strText1;
        eintrag->m_nFlags = static_cast<std::uint8_t>(zeile.m_nFlags & 0x07);
        eintrag->m_strKurz = std::string(zeile.m_szWert.data(), std::find(zeile.m_szWert.begin(), zeile.m_szWert.end(), '\0'));
        eintrag->m_nByte = static_cast<std::uint8_t>(zeile.m_cCode);
        eintrag->m_nWert1 = zeile.m_nSchueler1;
        eintrag->m_nWert2 = zeile.m_nSchueler2;

        bool betrifft = false;
        switch (art) {
        case 'F': betrifft = eintrag->m_pFa != nullptr && eintrag->m_pFa == element; break;
        case 'K': betrifft = klassenPosition > 0 && zeile.HatKlasse(klassenPosition); break;
        case 'L': betrifft = eintrag->m_pLe != nullptr && eintrag->m_pLe == element; break;
        case 'R': betrifft = eintrag->m_pRaum != nullptr && eintrag->m_pRaum == element; break;
        case 'T': betrifft = ohneWahl || eintrag->m_pFa == gewaehlt; break;
        default: break;
        }

        if (betrifft) {
            ++m_nZeilen;
            markiere(z, kBetrifft);
            if (art != 'K') {
                for (const std::uint8_t position : zeile.m_aKlaIndex) {
                    if (position == 0 || position > unt.m_apKla.size()) continue;
                    const CKla* klasse = unt.m_apKla[position - 1u];
                    if (student != nullptr && klasse != student->m_pKlasse) continue;
                    markiere(position - 1u, kKlasse);
                    ++m_nKlassen;
                }
            }
            for (std::size_t frueher = 0; frueher < m_apZeilen.size(); ++frueher) {
                const CUntZeile& vor = *m_apZeilen[frueher];
                if ((m_aFlags[frueher] & kBetrifft) != 0 && vor.m_pLe == eintrag->m_pLe && vor.m_pFa == eintrag->m_pFa &&
                    vor.m_pRaum == eintrag->m_pRaum && vor.m_nRaumZahl1 == eintrag->m_nRaumZahl1 &&
                    vor.m_nRaumZahl2 == eintrag->m_nRaumZahl2) {
                    markiere(z, kWiederholung);
                    break;
                }
            }
        }
        m_apZeilen.push_back(std::move(eintrag));
    }
    MakeKlassenText();
}

void CUntZeilen::Clear()
{
    m_apZeilen.clear();
    m_aFlags.clear();
    m_nKlassen = 0;
    m_nZeilen = 0;
    m_apKlassen.clear();
}

void CUntZeilen::MakeKlassenText()
{
    m_strKlassenText.clear();
    m_apKlassen.clear();
    if (m_pUnt == nullptr) return;
    for (std::size_t i = 0; i < m_pUnt->m_apKla.size() && i < m_aFlags.size(); ++i) {
        if ((m_aFlags[i] & kKlasse) != 0 && m_pUnt->m_apKla[i] != nullptr) m_apKlassen.push_back(m_pUnt->m_apKla[i]);
    }
    if (m_apKlassen.empty()) return;
    std::vector<CElement*> elemente(m_apKlassen.begin(), m_apKlassen.end());
    m_strKlassenText = ElementeText('K', std::span<CElement* const>(elemente), -1, kUntZeilenAliasOption);
}
