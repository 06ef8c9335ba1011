// The element rules of the diagnosis in the minute timetable: the walk over
// each day's lessons by their start and end minutes, and the subject
// records of a class over the week.

#include <algorithm>
#include <array>
#include <map>

#include "model/fa.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"
#include "planning/diaglauf.h"
#include "planning/minutstp.h"

namespace {

// One lesson of a day in the minute timetable.
struct CDiagMinEintrag {
    int nStunde = 0;
    CUnt* pUnt = nullptr;
    int nBeginn = 0;
    int nEnde = 0;
};

// A subject of a class over the week (checks 31 to 34).
struct CDiagFachWoche {
    int nAnzahl = 0;
    std::array<int, 7> aTage{};  // newest first
    int nVormittag = 0;
    int nNachmittag = 0;
    int nLetzte = 0;      // slot of the last placement
    int nLetzteVm = 0;    // of the last morning placement
    int nLetzteNm = 0;    // of the last afternoon placement
    int nBeginn = 0;
    CUnt* pUnt = nullptr;
};

}  // namespace

CDiagMinutenWerte DiagMinutenWerte()
{
    // A gap is a free stretch as long as a lesson (two lessons make a
    // double gap, a half day of no more than one lesson is a single lesson);
    // a change of building needs the walking time to a dislocated room.
    CDiagMinutenWerte werte;
    werte.nMinHohl = std::max(1, CMinutStp::StdLaenge());
    werte.nMinWechsel = CMinutStp::Wegezeit();
    return werte;
}

CDiagMittag DiagMittagAmTag(int tag)
{
    const CZrTagDef* def = TheZeitraster().GetTagDef(tag);
    if (def == nullptr || def->m_aBereich[CZrTagDef::kMittagBeginn] == 0) return {};
    return {def->m_aBereich[CZrTagDef::kMittagBeginn], def->m_aBereich[CZrTagDef::kMittagEnde]};
}

void CDiagLauf::MinuteWalk()
{
    const CDiagMinutenWerte werte = DiagMinutenWerte();
    const int minHohl = werte.nMinHohl;
    const bool mittagIgnoriert = IstMittagIgnoriert();
    CDiagFehler& f = m_F.m_Akt;
    for (int tag = 1; tag <= m_Raster.GetTage(); ++tag) {
        m_nTag = tag;
        std::vector<CDiagMinEintrag> eintraege;
        for (int p = 1;; ++p) {
            const int s = m_Raster.GetStundenNr(tag, p);
            if (s == 0) break;
            const CStpElSlot* slot = Eintrag(s);
            if (slot == nullptr || slot->m_pUnt == nullptr) continue;
            CDiagMinEintrag e;
            e.nStunde = s;
            e.pUnt = slot->m_pUnt;
            e.nBeginn = slot->GetBeginn();
            e.nEnde = e.nBeginn + slot->m_nLaenge;
            eintraege.push_back(e);
        }
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const CDiagMinEintrag& a, const CDiagMinEintrag& b) { return a.nBeginn < b.nBeginn; });
        const CDiagMittag mittag = DiagMittagAmTag(tag);
        const bool hatMittag = mittag.nVon != 0;
        const int mitte = (mittag.nVon + mittag.nBis) / 2;
        int maxStrecke = -1;
        int maxInnen = -1;
        int summe = 0;
        int summeHf = 0;
        int lauf = 0;
        bool laufGemeldet = false;
        int halbSumme = 0;
        bool morgenGeprueft = false;
        std::map<const CFa*, int> faecher;
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const CDiagMinEintrag& e = eintraege[i];
            const bool erster = i == 0;
            const bool letzter = i + 1 == eintraege.size();
            const int vorEnde = erster ? 0 : eintraege[i - 1].nEnde;
            const int luecke = erster ? 0 : e.nBeginn - vorEnde;
            const int lueckeNach = letzter ? 0 : eintraege[i + 1].nBeginn - e.nEnde;
            const CZrStunde* zs = m_Raster.GetStunde(e.nStunde);
            const auto melden = [&](int beginn, int laenge) {
                f.nBeginn = static_cast<std::int16_t>(beginn);
                f.nLaenge = static_cast<std::int16_t>(laenge);
                Fehler(e.pUnt, zs);
            };
            const int dauer = e.nEnde - e.nBeginn;
            summe += dauer;
            if (IstHauptfach(*e.pUnt)) summeHf += dauer;
            const bool mittagsLuecke = !mittagIgnoriert && hatMittag && e.nBeginn > mittag.nVon && vorEnde < mittag.nBis;
            switch (m_nPruefung) {
            case 39: {
                if (erster) break;
                int noetig = m_pEl->m_nMinPause;
                const CFa* fa = e.pUnt->m_apFa.empty() ? nullptr : e.pUnt->m_apFa.front();
                const CFa* faVor = eintraege[i - 1].pUnt->m_apFa.empty() ? nullptr : eintraege[i - 1].pUnt->m_apFa.front();
                if (m_pKla != nullptr && fa != nullptr) noetig = std::max<int>(noetig, fa->m_aMinuten[CFa::kPause1]);
                if (m_pKla != nullptr && faVor != nullptr) noetig = std::max<int>(noetig, faVor->m_aMinuten[CFa::kPause2]);
                if (luecke < noetig) melden(e.nBeginn, luecke);
                break;
            }
            case 40:
                if (erster || m_pKla == nullptr || m_pStudent != nullptr || m_pKla->m_nPausenMax <= 0) break;
                if (hatMittag && vorEnde <= mittag.nBis && e.nBeginn >= mittag.nVon) break;
                if (luecke > m_pKla->m_nPausenMax) melden(vorEnde, luecke);
                break;
            case 3:
            case 4: {
                if (!hatMittag) break;
                if (e.nBeginn > mittag.nVon && vorEnde < mittag.nBis) {
                    maxStrecke = std::max(maxStrecke, e.nBeginn - vorEnde);
                    maxInnen = std::max(maxInnen, std::min(e.nBeginn, mittag.nBis) - std::max(vorEnde, mittag.nVon));
                }
                if (e.nEnde >= mittag.nBis && maxStrecke >= 0 && m_pKlaLe != nullptr) {
                    if (m_nPruefung == 4 && maxInnen < m_pKlaLe->m_nMittagMinutenMin) melden(e.nBeginn, maxInnen);
                    if (m_nPruefung == 3 && maxStrecke > m_pKlaLe->m_nMittagMinutenMax) melden(e.nBeginn, maxStrecke);
                }
                break;
            }
            case 5:
            case 17:
            case 15:
            case 16:
                if (erster || luecke < minHohl || mittagsLuecke) break;
                m_nHohlMinuten += luecke;
                if (m_nPruefung == 5 || (m_nPruefung == 17 && luecke >= 2 * minHohl)) melden(vorEnde, luecke);
                break;
            case 20: {
                if (m_pLe == nullptr) break;
                if (erster || luecke >= minHohl) {
                    lauf = 0;
                    laufGemeldet = false;
                }
                lauf += dauer;
                if (m_pLe->m_nFolgeZeitMax > 0 && lauf > m_pLe->m_nFolgeZeitMax && !laufGemeldet) {
                    laufGemeldet = true;
                    melden(e.nBeginn, dauer);
                }
                break;
            }
            case 23: {
                if (m_pLe == nullptr) break;
                if (hatMittag && !morgenGeprueft && e.nBeginn >= mitte && vorEnde <= mitte) {
                    morgenGeprueft = true;
                    if (halbSumme != 0 && halbSumme <= minHohl) melden(e.nBeginn, dauer);
                    halbSumme = 0;
                }
                halbSumme += dauer;
                if (letzter && halbSumme != 0 && halbSumme <= minHohl) melden(e.nBeginn, dauer);
                break;
            }
            case 9:
            case 10: {
                bool rand = erster || letzter || luecke >= minHohl || (!letzter && lueckeNach >= minHohl);
                if (!mittagIgnoriert && hatMittag) {
                    rand = rand || (e.nBeginn >= mittag.nVon && e.nBeginn <= mittag.nBis) ||
                           (e.nEnde >= mittag.nVon && e.nEnde <= mittag.nBis);
                }
                if (m_nPruefung == 9 && (e.pUnt->m_nFlags & CUnt::kRandstunden) != 0 && !rand) melden(e.nBeginn, dauer);
                if (m_nPruefung == 10 && (e.pUnt->m_nFlags & CUnt::kNichtRand) != 0 && rand) melden(e.nBeginn, dauer);
                break;
            }
            case 11: {
                const auto codeVon = [&](const CUnt* u) { return m_pLe != nullptr ? u->m_cFolgeLe : u->m_cFolgeKla; };
                const char code = codeVon(e.pUnt);
                if (code <= '0') break;
                const bool vorGleich = !erster && luecke < minHohl && codeVon(eintraege[i - 1].pUnt) == code;
                const bool nachGleich = !letzter && lueckeNach < minHohl && codeVon(eintraege[i + 1].pUnt) == code;
                if ((code <= '9' && !vorGleich && !nachGleich) || (code > '9' && vorGleich)) melden(e.nBeginn, dauer);
                break;
            }
            case 13:
            case 14:
            case 42: {
                // As in the period timetable at the lesson's slot; a change of
                // building is also allowed to and from a neighbour at least
                // the minimum change minutes away, which then counts as none.
                const bool vorWeit = m_nPruefung == 13 && luecke >= werte.nMinWechsel;
                const bool nachWeit = m_nPruefung == 13 && lueckeNach >= werte.nMinWechsel;
                m_nStunde = e.nStunde;
                m_pStunde = zs;
                m_pAkt = Eintrag(e.nStunde);
                m_pVor = erster || vorWeit ? nullptr : Eintrag(eintraege[i - 1].nStunde);
                m_pNach = letzter || nachWeit ? nullptr : Eintrag(eintraege[i + 1].nStunde);
                m_F.m_Akt.nBeginn = static_cast<std::int16_t>(e.nBeginn);
                CheckSlot();
                break;
            }
            case 28:
                if (m_pKla == nullptr) break;
                for (const CFa* fa : e.pUnt->m_apFa) {
                    if (fa == nullptr) continue;
                    if (faecher[fa]++ > 0) {
                        f.pFa = fa;
                        melden(e.nBeginn, dauer);
                    }
                }
                break;
            default: break;
            }
            if (letzter && m_pKlaLe != nullptr) {
                if (m_nPruefung == 7 && summe > m_pKlaLe->m_nMinutenProTagMax) melden(e.nBeginn, summe);
                if (m_nPruefung == 8 && summe != 0 && summe < m_pKlaLe->m_nMinutenProTagMin) melden(e.nBeginn, summe);
                if (m_nPruefung == 12 && m_pKla != nullptr && summeHf > m_pKla->m_nHfZeitMax) melden(e.nBeginn, summeHf);
            }
        }
    }
}

void CDiagLauf::MinuteElementRule()
{
    CDiagFehler& f = m_F.m_Akt;
    if ((m_nPruefung == 15 || m_nPruefung == 16) && m_pLe != nullptr) {
        const int summe = m_nHohlMinuten;
        int differenz = 0;
        if (m_nPruefung == 15 && summe < m_pLe->m_nHohlZeitMin) differenz = m_pLe->m_nHohlZeitMin - summe;
        if (m_nPruefung == 16 && summe > m_pLe->m_nPausenZeitMax) differenz = summe - m_pLe->m_nPausenZeitMax;
        if (differenz != 0) {
            f.nGanze = 1;
            f.nDifferenz = differenz;
            f.nMinuten = summe;
            f.pElement = m_pLe;
            Fehler(nullptr, nullptr);
        }
        return;
    }
    if (m_nPruefung >= 31 && m_nPruefung <= 34 && m_pKla != nullptr && m_pStudent == nullptr) MinuteSubjects();
}

void CDiagLauf::MinuteSubjects()
{
    std::map<const CFa*, CDiagFachWoche> faecher;
    const int tage = m_Raster.GetTage();
    for (int s = 1; s <= m_Raster.GetStunden(); ++s) {
        const CStpElSlot* slot = Eintrag(s);
        const CZrStunde* zs = m_Raster.GetStunde(s);
        if (slot == nullptr || slot->m_pUnt == nullptr || zs == nullptr) continue;
        const CDiagMittag mittag = DiagMittagAmTag(zs->m_nTag);
        const int mitte = mittag.nVon != 0 ? (mittag.nVon + mittag.nBis) / 2 : 0;
        const int beginn = slot->GetBeginn();
        const bool nachmittag = mittag.nVon != 0 && beginn >= mitte;
        for (const CFa* fa : slot->m_pUnt->m_apFa) {
            if (fa == nullptr) continue;
            CDiagFachWoche& w = faecher[fa];
            ++w.nAnzahl;
            std::copy_backward(w.aTage.begin(), w.aTage.end() - 1, w.aTage.end());
            w.aTage[0] = zs->m_nTag;
            (nachmittag ? w.nNachmittag : w.nVormittag) += slot->m_nLaenge;
            w.nLetzte = s;
            (nachmittag ? w.nLetzteNm : w.nLetzteVm) = s;
            w.nBeginn = beginn;
            w.pUnt = slot->m_pUnt;
        }
    }
    const auto nachbarn = [tage](int a, int b) {
        if (a == 0 || b == 0) return false;
        return a - b == 1 || b - a == 1 || (a == 1 && b == tage) || (b == 1 && a == tage);
    };
    for (const auto& [fa, w] : faecher) {
        int stunde = 0;
        switch (m_nPruefung) {
        case 31:
            if (w.nAnzahl == 2 && nachbarn(w.aTage[0], w.aTage[1])) stunde = w.nLetzte;
            break;
        case 32: {
            const int paare = (nachbarn(w.aTage[0], w.aTage[1]) ? 1 : 0) + (nachbarn(w.aTage[1], w.aTage[2]) ? 1 : 0) +
                              (nachbarn(w.aTage[0], w.aTage[2]) ? 1 : 0);
            if (w.nAnzahl == 3 && paare > 1) stunde = w.nLetzte;
            break;
        }
        case 33:
            if (w.nNachmittag < fa->m_aMinuten[CFa::kNachmittagMin] && w.nVormittag != 0) stunde = w.nLetzteVm;
            break;
        case 34:
            if (w.nNachmittag > fa->m_aMinuten[CFa::kNachmittagMax]) stunde = w.nLetzteNm;
            break;
        default: break;
        }
        if (stunde == 0) continue;
        m_F.m_Akt.pFa = fa;
        m_F.m_Akt.nBeginn = static_cast<std::int16_t>(w.nBeginn);
        Fehler(w.pUnt, m_Raster.GetStunde(stunde));
    }
}
