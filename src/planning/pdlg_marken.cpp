// The cell marks of the planning grid: how a cell's lessons relate to the
// current lesson, time requests, placed hours, the ranks of the best slots
// and the cell text built from the marks.

#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include "model/element.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/untstd.h"
#include "optimiser/bewertung.h"
#include "optimiser/optimierung.h"
#include "optimiser/optkontext.h"
#include "optimiser/zeitwunschtext.h"
#include "planning/pdlg.h"

namespace {

constexpr int kPDlgBestStart = -20000;
constexpr int kPDlgSucheEnde = 2500;
constexpr int kPDlgGedeckelt = 19000;

// The letter of a foreign lesson by its type character.
char PDlgUntBuchstabe(const CUnt& unt, bool multi, bool mehrere)
{
    if (mehrere) return '&';
    char buchstabe = 'x';
    const char typ = unt.m_cKollision;
    if (typ == '1' || typ == 'A') {
        buchstabe = 'y';
    } else if ((typ >= '2' && typ <= '9') || (typ >= 'B' && typ <= 'z')) {
        buchstabe = 'z';
    }
    return multi ? static_cast<char>(buchstabe - 'a' + 'A') : buchstabe;
}

bool PDlgFixiert(const CUnt& unt, const CUntStd* std)
{
    return (unt.m_nFlags & CUnt::kFixiert) != 0 || (unt.m_nZustand2 & CUnt::kZ2AlleFix) != 0 ||
           (std != nullptr && (std->m_nFlags & CUntStd::kFixiert) != 0);
}

}  // namespace

void CPDlg::SetMarks(const CPDlgZeile& zeile, CPDlgFeld& feld) const
{
    if (feld.apUnt.empty()) {
        if ((feld.nZustand & CPDlgFeld::kGesperrt) != 0 && feld.aMarken[0] == ' ') feld.aMarken[1] = '-';
        return;
    }
    feld.aMarken = {' ', ' ', ' '};
    const CUnt* erste = feld.GetErsteUnt();
    const CUntStd* std = feld.GetErsteStd();
    const std::uint8_t stdFlags = std != nullptr ? std->m_nFlags : 0;
    const CUnt* block = zeile.pBlockUnt != nullptr ? zeile.pBlockUnt : GetFirstUnt();
    bool eigen = erste == block;
    bool ende = (feld.nZustand & CPDlgFeld::kBlockEnde) != 0;
    bool anfang = (feld.nZustand & CPDlgFeld::kBlockAnfang) != 0;
    const std::size_t anzahl = feld.apUnt.size();
    bool mehrere = anzahl > 2 || (anzahl == 2 && (feld.nZustand & (CPDlgFeld::kBlockAnfang | CPDlgFeld::kBlockEnde)) == 0);
    bool multi = anzahl == 1 && (erste->m_apKla.size() > 1 || erste->m_apLe.size() > 1);
    bool fixiert = (feld.nZustand & CPDlgFeld::kFixiert) != 0 || PDlgFixiert(*erste, std);
    for (std::size_t i = 0; i < feld.aMarken.size(); ++i) {
        char& marke = feld.aMarken[i];
        if (eigen) {
            if (ende && (stdFlags & CUntStd::kErsteHaelfte) == 0) {
                marke = ')';
                ende = false;
            } else if (anfang && (stdFlags & CUntStd::kZweiteHaelfte) != 0) {
                if (i > 0) {
                    marke = '(';
                    anfang = false;
                }
            } else {
                marke = 'O';
                eigen = false;
            }
            continue;
        }
        if (ende) {
            marke = ')';
            ende = false;
        } else if (anfang) {
            if (i > 0) {
                marke = '(';
                anfang = false;
            }
        } else if (i == 0) {
            marke = PDlgUntBuchstabe(*erste, multi, mehrere);
            multi = false;
            mehrere = false;
        } else if (mehrere) {
            marke = '&';
            mehrere = false;
        } else if (fixiert) {
            marke = '*';
            fixiert = false;
        }
    }
}

std::string CPDlg::GetText(const CPDlgZeile& zeile, const CPDlgFeld& feld) const
{
    std::string text = feld.MarkenText();
    const CUnt* unt = feld.GetErsteUnt();
    if (zeile.pElement == nullptr || unt == nullptr) return text;
    if (!m_bDialogArt) return text;
    int art = -1;
    switch (zeile.pElement->m_cArt) {
    case 'K': art = CPDlgFenster::kZeileKlasse; break;
    case 'L': art = CPDlgFenster::kZeileLehrer; break;
    case 'R': art = CPDlgFenster::kZeileRaum; break;
    case 'T': art = CPDlgFenster::kZeileStudent; break;
    default: return text;
    }
    const char buchstabe = m_Fenster.m_Einstellungen.aZeilenBuchstaben[static_cast<std::size_t>(art)];
    std::string inhalt;
    switch (buchstabe) {
    case 'U': inhalt = std::to_string(unt->m_nNummer); break;
    case 'K':
        if (!unt->m_apKla.empty()) inhalt = unt->m_apKla.front()->m_strName;
        break;
    case 'L':
        if (!unt->m_apLe.empty()) inhalt = unt->m_apLe.front()->m_strName;
        break;
    case 'F':
        if (!unt->m_apFa.empty()) inhalt = unt->m_apFa.front()->m_strName;
        break;
    case 'R': {
        const CUntStd* std = feld.GetErsteStd();
        for (const CKoppZeile& kopp : unt->m_aKoppZeilen) {
            const CRaum* raum = std != nullptr ? kopp.GetRaumBei(*unt, *std) : nullptr;
            if (raum != nullptr) {
                inhalt = raum->m_strName;
                break;
            }
        }
        break;
    }
    default: return text;
    }
    if (inhalt.empty()) return text;
    const bool ohneMarken = m_Fenster.HatFlag(CPDlgFenster::kOhneMarken);
    for (const char marke : feld.aMarken) {
        if (marke == '(' || marke == ')' || marke == '*') {
            inhalt.insert(inhalt.begin(), marke);
        } else if (!ohneMarken && (marke == 'X' || marke == 'Y' || marke == 'Z')) {
            inhalt.insert(inhalt.begin(), '.');
        } else if (!ohneMarken && marke == 'O') {
            inhalt.insert(inhalt.begin(), ':');
        }
    }
    return inhalt;
}

void CPDlg::MarkTimeRequests(CPDlgZeile& zeile, const CElement* element, const CUnt* unt)
{
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        const int schule = SlotIndex(slot, kEigenZuSchule);
        CPDlgFeld* feld = GetCell(zeile, schule);
        if (feld == nullptr) continue;
        std::uint8_t code = 0;
        if (unt != nullptr) {
            code = unt->m_Zeitwunsch.Get(schule);
        } else if (element != nullptr) {
            code = element->m_cArt == 'K' || element->m_cArt == 'L' ? element->GetZeitwunschBasis(schule)
                                                                    : element->m_Zeitwunsch.Get(schule);
        }
        const std::string text = ZeitwunschText(code);
        if (text.size() >= 2) {
            feld->aMarken[0] = text[0];
            feld->aMarken[1] = text[1];
        }
    }
}

void CPDlg::MarkPlacedHours(CPDlgZeile& zeile)
{
    const CUnt* unt = zeile.pUnt;
    if (unt == nullptr) return;
    for (const CUntStd& std : unt->m_aStd) {
        if (!std.IstPlatziert()) continue;
        CPDlgFeld* feld = GetCell(zeile, std.m_nStunde);
        if (feld == nullptr) continue;
        const bool fix = PDlgFixiert(*unt, &std);
        feld->aMarken = {fix ? '*' : '+', fix ? '*' : '+', ' '};
    }
}

void CPDlg::MarkLessonSlots()
{
    CZeitraster& schule = TheZeitraster();
    schule.ClearMarks();
    m_Raster.ClearMarks();
    const CUnt* unt = GetFirstUnt();
    if (m_bEingebettet || unt == nullptr || unt->m_nStunden == 0 || m_nZeilenBenutzt <= kErsteDatenZeile) return;
    const CPDlgZeile& zeile = Zeile(kErsteDatenZeile);
    if (zeile.pUnt == nullptr) return;
    for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
        const auto index = static_cast<std::size_t>(slot + 1);
        if (index >= zeile.aFelder.size()) break;
        const char marke = zeile.aFelder[index].aMarken[0];
        if (marke != '*' && marke != '+') continue;
        if (CZrStunde* eigen = m_Raster.GetStunde(slot)) eigen->m_nMarken |= kSlotMarke;
        if (CZrStunde* stunde = schule.GetStunde(SlotIndex(slot, kEigenZuSchule))) stunde->m_nMarken |= kSlotMarke;
    }
}

void CPDlg::EvaluateSlots()
{
    const int stunden = TheZeitraster().GetStunden();
    m_aStrafen.assign(static_cast<std::size_t>(stunden) + 1, kUnmoeglich);
    m_aWeichen.assign(m_aStrafen.size(), 0);
    m_apWeichend.assign(m_aStrafen.size(), nullptr);
    CUnt* unt = GetFirstUnt();
    if (unt == nullptr || unt->m_nStunden == 0 || m_nZeilenBenutzt <= kErsteDatenZeile) return;
    m_Kette.aKandidaten.assign(m_aStrafen.size(), CTauschKandidatEintrag{});
    // The window's own evaluation; the settings changed here go back below.
    const COptKontextAuswahl auswahl(m_Auswertung.Kontext());
    if (IBewertung* bewertung = GetBewertung()) {
        CBewertungsZustand& zustand = TheBewertungsZustand();
        const CBewertungsZustand vorher = zustand;
        zustand.m_cModus = 'M';
        // A swap chain rates its lesson as a move of placed lessons.
        COptimierung& opt = TheOptimierung();
        const std::uint8_t schlecht = opt.m_nSchlechtModus;
        const std::uint8_t slotBewertung = opt.m_bSlotBewertung;
        const std::uint8_t planung = COptimierung::GetPlanung();
        if (m_Kette.bAktiv) {
            COptimierung::SetPlanung(COptimierung::kPlanungTauschen);
            opt.m_nSchlechtModus = 1;
            opt.m_bSlotBewertung = 1;
        }
        bewertung->SetUnt(*unt, 1);
        for (int slot = 1; slot <= stunden; ++slot) {
            const int wert = bewertung->Wert(slot);
            m_aStrafen[static_cast<std::size_t>(slot)] = wert > kPDlgGedeckelt ? kUnmoeglich : wert;
        }
        if (m_Kette.bAktiv) {
            COptimierung::SetPlanung(planung);
            opt.m_nSchlechtModus = schlecht;
            opt.m_bSlotBewertung = slotBewertung;
        }
        zustand = vorher;
        if (m_Kette.bMarke) EvaluateMark();
    }
    std::vector<CUnt*> andere;
    for (int slot = 1; slot <= stunden; ++slot) {
        andere.clear();
        ImWeg(*unt, slot, andere);
        m_aWeichen[static_cast<std::size_t>(slot)] = static_cast<int>(andere.size());
        if (!andere.empty()) m_apWeichend[static_cast<std::size_t>(slot)] = andere.front();
    }
    const int groesse = static_cast<int>(unt->m_apKla.size() + unt->m_apLe.size());
    RankSlots(std::max(1, groesse));
}

void CPDlg::RankSlots(int groesse)
{
    if (m_nZeilenBenutzt <= kErsteDatenZeile) return;
    CPDlgZeile& zeile = Zeile(kErsteDatenZeile);
    if (zeile.pUnt == nullptr) return;
    const auto gut = [groesse](int strafe) {
        return strafe < 600 || (strafe < 1000 && groesse > 4) || (strafe < 1400 && groesse > 6) ||
               (strafe < 5000 && groesse > 99);
    };
    const auto kandidat = [groesse](int strafe) {
        return strafe < 300 || (strafe < 500 && groesse > 4) || (strafe < 700 && groesse > 6) ||
               (strafe < 2500 && groesse > 99);
    };
    int best = kPDlgBestStart;
    char rang = '1';
    for (;;) {
        int naechster = kUnmoeglich;
        bool markiert = false;
        for (int slot = 1; slot <= GetPeriodenSpalten(); ++slot) {
            const int schule = SlotIndex(slot, kEigenZuSchule);
            CPDlgFeld* feld = GetCell(zeile, schule);
            if (feld == nullptr || static_cast<std::size_t>(schule) >= m_aStrafen.size()) continue;
            feld->nZustand = static_cast<std::uint8_t>(feld->nZustand & ~CPDlgFeld::kGut);
            feld->nDrop = 0;
            const auto i = static_cast<std::size_t>(schule);
            if (m_aWeichen[i] > 1) continue;
            int strafe = m_aStrafen[i];
            if (!m_bDialogArt) strafe -= feld->nRaumStrafe;
            if (gut(strafe)) feld->nZustand |= CPDlgFeld::kGut;
            if (!kandidat(strafe) || strafe < best) continue;
            if (strafe > best) {
                naechster = std::min(naechster, strafe);
                continue;
            }
            const CUnt* weichend = m_apWeichend[i];
            if (weichend != nullptr &&
                ((weichend->m_nFlags & CUnt::kHalbeStunde) != 0 || PDlgFixiert(*weichend, weichend->GetStd(schule)))) {
                continue;
            }
            feld->aMarken = {'!', '!', '!'};
            feld->aMarken[weichend != nullptr ? 0 : 1] = rang;
            markiert = true;
            if (m_Kette.bAktiv && i < m_Kette.aKandidaten.size()) {
                m_Kette.aKandidaten[i] = {m_apWeichend[i], rang - '0'};
            }
        }
        if (!m_bDialogArt) break;
        if (markiert && rang < '9') ++rang;
        if (naechster >= kPDlgSucheEnde) break;
        best = naechster;
    }
}

CPDlgZellBild CPDlg::PaintCell(const CPDlgZeile& zeile, CPDlgFeld& feld, bool strg) const
{
    static constexpr std::array<const char*, 6> kWunschTexte{"-3", "-2", "-1", "+1", "+2", "+3"};
    CPDlgZellBild bild;
    const CUnt* unt = feld.GetErsteUnt();
    bool standard = true;
    if (unt != nullptr && (unt->m_nFlags2 & CUnt::kEigeneFarben) != 0 && !m_Fenster.HatFlag(CPDlgFenster::kOhneUntFarben)) {
        bild.nText = unt->m_nVordergrund;
        bild.nHintergrund = unt->m_nHintergrund;
        standard = false;
    }
    bild.strText = GetText(zeile, feld);
    const std::string& text = bild.strText;
    if (standard && text.size() >= 2 && (text.size() < 3 || text[2] != '-')) {
        for (std::size_t i = 0; i < kWunschTexte.size(); ++i) {
            if (text.compare(0, 2, kWunschTexte[i]) == 0) bild.nHintergrund = m_aWunschFarben[i];
        }
        if (text[0] == '!' || text[1] == '!') bild.nHintergrund = 0xC0FFC0;
    }
    if ((feld.nZustand & CPDlgFeld::kKeinRaum) != 0 && standard) bild.nHintergrund = 0xFFDCF0;
    if (m_bAuswahl) {
        if ((feld.nZustand & CPDlgFeld::kGut) != 0 && (feld.nZustand & CPDlgFeld::kKeinRaum) == 0) {
            bild.nHintergrund = 0x80FF80;
        }
        if ((feld.nDrop & CPDlgFeld::kDropTausch) != 0) {
            bild.nHintergrund = 0x00FF00;
            bild.nBitmap = kBildTausch;
        } else if ((feld.nDrop & CPDlgFeld::kDropVerdraengen) != 0 && strg) {
            bild.nHintergrund = 0x00FF00;
            bild.nBitmap = kBildVerdraengen;
        }
    }
    if (m_bDialogArt) {
        if (feld.aMarken[0] == '+' && feld.aMarken[1] == '+') {
            bild.nHintergrund = 0x00FFFF;
            bild.strText.clear();
            bild.nBitmap = kBildGesetzt;
        } else if (feld.aMarken[0] == '*' && feld.aMarken[1] == '*' && zeile.pUnt != nullptr) {
            bild.strText.clear();
            bild.nBitmap = kBildFixiert;
        }
    } else if (unt != nullptr && feld.Hat(GetFirstUnt())) {
        const std::size_t i = static_cast<std::size_t>(
            std::find(feld.apUnt.begin(), feld.apUnt.end(), GetFirstUnt()) - feld.apUnt.begin());
        const bool fix = PDlgFixiert(*GetFirstUnt(), feld.apStd[i]);
        bild.nBitmap = fix ? kBildFixiert : kBildGesetzt;
    }
    feld.nTextFarbe = bild.nText;
    feld.nHintergrund = bild.nHintergrund;
    feld.strText = bild.strText;
    return bild;
}

void CPDlg::ImWeg(const CUnt& unt, int slot, std::vector<CUnt*>& andere)
{
    for (CStpEl* element : unt.GetZellElemente()) {
        const auto nimm = [&](CUnt* anderer) {
            if (anderer != nullptr && anderer != &unt && anderer->GetStd(slot) != nullptr &&
                std::find(andere.begin(), andere.end(), anderer) == andere.end()) {
                andere.push_back(anderer);
            }
        };
        nimm(element->m_aSlots.GetUnt(slot));
        element->m_aSlots.FuerWeitere(slot, [&](CUnt* weiterer) {
            if (weiterer != nullptr && element->IstWeitererPlatziert(*weiterer, slot)) nimm(weiterer);
        });
    }
}
