#include "exams/klausur_konflikttabelle.h"

#include <algorithm>
#include <array>

#include "base/datum.h"
#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untschueler.h"

namespace {

struct CTextNr {
    int nr;
    int zeile;
};

// The headings of the nine logical columns.
constexpr std::array<CTextNr, CKlausurKonfliktTabelle::kSpalten> kUeberschriften{
    {{6056, 1}, {9035, 3}, {6082, 1}, {6024, 2}, {1052, 2}, {6511, 5}, {40220, 1}, {40221, 1}, {1051, 2}}};

}  // namespace

std::vector<CKlausurZeit> KonfliktZeiten(const std::vector<CKlausur*>& auswahl)
{
    std::vector<CKlausurZeit> zeiten;
    int tag = 0;
    int letzte = 0;
    bool erster = true;
    for (const CKlausur* klausur : auswahl) {
        if (klausur == nullptr || klausur->m_bGeloescht) continue;
        int von = klausur->m_nErsteStunde;
        if (erster || klausur->GetTag() != tag) {
            tag = klausur->GetTag();
            erster = false;
        } else {
            // A further exam of the day goes on behind the periods computed.
            if (klausur->m_nLetzteStunde <= letzte) continue;
            von = letzte + 1;
        }
        for (int stunde = von; stunde <= klausur->m_nLetzteStunde; ++stunde) zeiten.push_back({tag, stunde});
        letzte = klausur->m_nLetzteStunde;
    }
    return zeiten;
}

CKlausurKonfliktTabelle::CKlausurKonfliktTabelle() = default;
CKlausurKonfliktTabelle::~CKlausurKonfliktTabelle() = default;

void CKlausurKonfliktTabelle::Aktualisieren(const CKlausurListe& liste) { Berechnen(liste, liste.m_apAuswahl); }

void CKlausurKonfliktTabelle::AuswahlUebernehmen(const CKlausurListe& liste)
{
    if (liste.GetKonfliktModus() != 1) {
        Berechnen(liste, liste.m_apAuswahl);
        m_apKopien.clear();
        return;
    }
    std::vector<std::unique_ptr<CKlausur>> kopien;
    std::vector<CKlausur*> auswahl;
    for (const CKlausur* klausur : liste.m_apAuswahl) {
        if (klausur == nullptr || klausur->m_bGeloescht) continue;
        auto kopie = std::make_unique<CKlausur>();
        kopie->Copy(klausur);
        kopie->m_nNummer = klausur->m_nNummer;
        auswahl.push_back(kopie.get());
        kopien.push_back(std::move(kopie));
    }
    Berechnen(liste, auswahl);
    // The rows refer to the new copies only now.
    m_apKopien = std::move(kopien);
}

void CKlausurKonfliktTabelle::Leeren()
{
    m_apZeilen.clear();
    m_apListen.clear();
}

void CKlausurKonfliktTabelle::Berechnen(const CKlausurListe& liste, const std::vector<CKlausur*>& auswahl)
{
    Leeren();
    for (const CKlausurZeit& zeit : KonfliktZeiten(auswahl)) {
        auto konflikte = std::make_unique<CKlausurKonfliktListe>();
        liste.BerechneKonflikte(zeit.nTag, zeit.nStunde, *konflikte, auswahl);
        for (const auto& eintrag : konflikte->m_apEintraege) m_apZeilen.push_back(eintrag.get());
        m_apListen.push_back(std::move(konflikte));
    }
}

CKlausurKonflikt* CKlausurKonfliktTabelle::GetKonflikt(int zeile) const
{
    return zeile >= 0 && zeile < GetZeilen() ? m_apZeilen[static_cast<std::size_t>(zeile)] : nullptr;
}

std::string CKlausurKonfliktTabelle::ZellText(int zeile, int spalte) const
{
    const CKlausurKonflikt* k = GetKonflikt(zeile);
    if (k == nullptr) return {};
    const auto studenten = [k] { return GetKursStudentenZahl(k->pUnt, k->pFach, false); };
    const int schreibend = static_cast<int>(k->apStudenten.size());
    switch (spalte) {
        case 0: {
            const int ymd = CDatum::FromTag(k->nTag).GetYmd();
            return std::to_string(ymd % 100) + "." + std::to_string(ymd / 100 % 100) + "." + std::to_string(ymd / 10000);
        }
        case 1: return std::to_string(GetStundenNr(k->nStunde));
        case 2: return k->pFach != nullptr ? k->pFach->m_strName : std::string();
        case 3: return k->pUnt != nullptr ? std::to_string(k->pUnt->m_nNummer) : std::string();
        case 4: return k->pLehrer != nullptr ? k->pLehrer->m_strName : std::string();
        case 5: return std::to_string(studenten());
        case 6: return std::to_string(schreibend);
        case 7: return std::to_string(std::max(0, studenten() - schreibend));
        case 8: {
            std::string text;
            for (const CKla* klasse : k->apKlassen) {
                if (klasse == nullptr) continue;
                if (!text.empty()) text += ",";
                text += klasse->m_strName;
            }
            return text;
        }
        default: return {};
    }
}

int CKlausurKonfliktTabelle::EntfaelleErzeugen(const std::vector<int>& zeilen, const CKlausurListe& liste)
{
    IKlausurDienste* dienste = GetKlausurDienste();
    int anzahl = 0;
    for (const int zeile : zeilen) {
        const CKlausurKonflikt* k = GetKonflikt(zeile);
        if (k == nullptr || k->bErledigt || k->pUnt == nullptr) continue;
        CLe* lehrer = k->pLehrer != nullptr ? k->pLehrer : k->pUnt->GetLeFuerFaKla(k->pFach, nullptr);
        if (lehrer == nullptr || dienste == nullptr) continue;
        dienste->EntfallAnlegen(k->nTag, k->nStunde, k->pUnt, lehrer);
        ++anzahl;
    }
    Aktualisieren(liste);
    return anzahl;
}

std::string CKlausurKonfliktTabelle::Ueberschrift(int spalte)
{
    if (spalte < 0 || spalte >= kSpalten) return {};
    const CTextNr& text = kUeberschriften[static_cast<std::size_t>(spalte)];
    return LinguaText(text.nr, text.zeile);
}
