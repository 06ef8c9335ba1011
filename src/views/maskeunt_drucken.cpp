// The lesson list of the lesson mask: per element a block with its
// heading, one line per coupling line of each lesson in the printed
// columns, subtotals at a group change, the sum line, a teacher's
// reductions and the balance line.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/werttext.h"
#include "model/element.h"
#include "model/feld.h"
#include "model/le.h"
#include "model/unt.h"
#include "model/untpuffer.h"
#include "model/untzeiletext.h"
#include "views/mask0.h"
#include "views/maskeunt.h"
#include "views/untdruck.h"

void CMaskeUnt::UnterzeileInhalte(int zeile)
{
    FeldInhalte(1);
    ShowZeile(zeile);
    CUnt* unt = m_pAktUnt;
    if (unt == nullptr) return;
    if (CFeld* wert = UntFeld(CUntDruck::kFeldWert)) {
        const CUntZeileText* text = m_pKopplung ? m_pKopplung->GetZeile(zeile) : nullptr;
        const CElement* fuer = m_pAktElement != nullptr ? m_pAktElement : text != nullptr ? text->GetElement('L') : nullptr;
        const int flags = GetArt() == 'K' ? CUnt::kWertJeKlasse : 0;
        wert->m_strNeu = text != nullptr ? FormatWert(CUnt::KoppZeileWert(unt, fuer, zeile, flags), 3) : std::string();
    }
}

void CMaskeUnt::DruckeUntListe(CListe& liste, const std::vector<CElement*>& elemente, int druckFlags)
{
    CElement* vorher = m_pAktElement;
    CUnt* vorherUnt = m_pAktUnt;
    CUntDruck druck(liste, this, 0);
    druck.Optionen() = m_DruckOptionen;
    if (const CMask0* definition = GetMask0(); definition != nullptr && definition->HatOption('V')) {
        druck.Optionen().seiteJeElement = true;
    }
    druck.SetNurEigeneZeilen((druckFlags & kDruckNurEigene) != 0);
    druck.Setup(1);
    // Without a selection the current element alone; a single other element
    // is loaded for the print.
    std::vector<CElement*> auswahl = elemente;
    if (auswahl.empty() && m_pAktElement != nullptr) auswahl = {m_pAktElement};
    for (CElement* element : auswahl) {
        if (element == nullptr || (element->m_nFlags1 & CElement::kNichtDrucken) != 0) continue;
        if (element != m_pAktElement || m_aUntZeilen.empty()) {
            m_pAktElement = element;
            if (m_pKopplung) m_pKopplung->m_pElement = element;
            BuildUntZeilen(0);
        }
        if (m_aUntZeilen.empty()) continue;
        // Gap: no rule says which heading items a lesson list's element block takes, so it shows short and long name.
        druck.ElementKopf(*element);
        DruckeZeilen(druck);
    }
    m_pAktElement = vorher;
    if (m_pKopplung) m_pKopplung->m_pElement = vorher;
    m_bNeuAufbau = true;
    FillZeilen(0);
    SetAktUnt(vorherUnt != nullptr && IstUntInZeilen(vorherUnt) ? vorherUnt : nullptr);
}

void CMaskeUnt::DruckeZeilen(CUntDruck& druck)
{
    const CUntDruckOptionen& opt = druck.Optionen();
    const bool nurEigene = druck.NurEigeneZeilen();
    CElement* element = m_pAktElement;
    const char art = element != nullptr ? element->m_cArt : ' ';
    std::uint32_t start = opt.seiteJeElement ? 0xFE000012 : 0xFE000010;
    bool ersteUnt = true;
    for (CUnt* unt : m_aUntZeilen) {
        if (unt == nullptr || unt->m_strCodes.find('.') != std::string::npos) continue;
        m_pAktUnt = unt;
        druck.SetUnt(unt);
        FeldInhalte(1);
        const int zeilen = std::max(1, m_pKopplung->GetZeilenZahl());
        if (zeilen > 1) start |= CUntDruck::kZeileHalten;
        const auto gehoert = [&](int j) {
            const CUntZeileText* text = m_pKopplung->GetZeile(j);
            return element == nullptr || (text != nullptr && text->Passt(art, element));
        };
        int eigene = 0;
        for (int j = 0; j < zeilen; ++j) eigene += gehoert(j) ? 1 : 0;
        if (opt.eineListe) eigene = 1;
        const int halten = nurEigene ? eigene - 1 : zeilen - 1;
        int erste = 0;
        int letzte = zeilen - 1;
        if (nurEigene && opt.eineListe && element != nullptr) {
            for (int j = 0; j < zeilen; ++j) {
                if (gehoert(j)) {
                    erste = letzte = j;
                    break;
                }
            }
        }
        int gezaehlt = 0;
        for (int j = erste; j <= letzte; ++j) {
            if (nurEigene && !opt.eineListe && !gehoert(j)) continue;
            ++gezaehlt;
            int option = 0;
            const CUntZeileText* text = m_pKopplung->GetZeile(j);
            bool eigenerLehrer = false;
            if (text != nullptr && element != nullptr && (art == 'L' || art == 'F')) {
                const std::string& name = art == 'L' ? text->m_strLehrer : text->m_strFach;
                eigenerLehrer = art == 'L' && name == element->m_strName;
                if (name != element->m_strName && !opt.eineListe) {
                    if (nurEigene) continue;
                    option = CUntDruck::kOhneWert;
                }
            }
            UnterzeileInhalte(j);
            if (!ersteUnt) druck.Gruppenwechsel();
            ersteUnt = false;
            // Gap: no rule names the columns of the line's student counts, so only-own-rows prints none.
            std::uint32_t flags = CUntDruck::kZeileLeeren;
            const bool letzteZeile = nurEigene ? (opt.eineListe || gezaehlt >= eigene) : j == letzte;
            if (letzteZeile) flags |= CUntDruck::kZeileUntEnde;
            flags |= start;
            if (opt.eigeneZeilen && nurEigene && art == 'L' && eigenerLehrer) option |= CUntDruck::kOhneSumme;
            druck.Zeile(flags, option, halten);
            start = 0;
            druck.TexteWeiter();
            if (nurEigene && opt.eineListe) break;
        }
    }
    if (nurEigene && art == 'L' && opt.eigeneZeilen) {
        // The sums again over every lesson: the coupling-line columns add
        // the teacher's own lines, the others each lesson's first line.
        static constexpr std::array<int, 15> kZeilenSpalten = {12114, 12118, 12119, 12166, 12335, 12636, 12690, 12696,
                                                               12889, 12890, 12891, 12899, 18437, 18438, 18439};
        for (const auto& feld : m_aFelder) feld->m_nSumme = 0;
        for (CUnt* unt : m_aUntZeilen) {
            if (unt == nullptr) continue;
            m_pAktUnt = unt;
            FeldInhalte(1);
            for (int j = 0; j < std::max(1, m_pKopplung->GetZeilenZahl()); ++j) {
                UnterzeileInhalte(j);
                const CUntZeileText* text = m_pKopplung->GetZeile(j);
                const bool eigen = text != nullptr && element != nullptr && text->m_strLehrer == element->m_strName;
                for (const auto& feld : m_aFelder) {
                    if ((feld->m_nAnzeige & CFeld::kSumme) == 0) continue;
                    if ((feld->m_nArt == CFeld::kText || feld->m_nArt == CFeld::kCheck) && feld->m_strNeu == " ") continue;
                    const bool zeilenSpalte = std::ranges::find(kZeilenSpalten, feld->m_nId) != kZeilenSpalten.end();
                    if (zeilenSpalte ? eigen : j == 0) feld->m_nSumme += CUntDruck::ZeilenWert(*feld, unt);
                }
            }
        }
    }
    druck.Summenzeile(false);
    if (auto* le = dynamic_cast<CLe*>(element); le != nullptr && opt.anrechnungen) druck.Anrechnungen(*le);
    if (element != nullptr && opt.bilanz) druck.Bilanz(*element, -1);
}
