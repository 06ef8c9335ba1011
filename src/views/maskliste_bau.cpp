// The build of the substitution list report: the title, the element
// heading cells, the column headings of the definition's print fields, and
// per printed day a heading line followed by the day's substitutions of
// the runtime mask.

#include <string>

#include "base/datum.h"
#include "model/wochentagtext.h"
#include "report/listentext.h"
#include "substitution/vertretung.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/tagesdruck.h"

namespace {

constexpr std::uint32_t kMaskListeTitelFormat = 0xF7000003;
constexpr std::uint32_t kMaskListeZeilenFormat = 0xF7000010;
constexpr std::uint32_t kMaskListeSchraeg = 0xF7000200;
constexpr std::uint32_t kMaskListeTagZeile = 0xFE000010;
constexpr int kMaskListeTeilKopf = 2;  // the element heading

}  // namespace

void CMaskListe::Aufbauen()
{
    if (m_pMaske == nullptr) return;
    CMask0& def = *m_pMaske;
    // Part 0: the title, the mask's name and the printed range.
    const int titelBand = Teil(0, 4);
    SetTeilFormat(titelBand, 0, 1, kMaskListeTitelFormat);
    m_nTitelZelle = NeueZelle(titelBand);
    SetZellFormat(m_nTitelZelle, 150, 0x2 | 0x4);
    // The element heading.
    m_nKopfBand = Teil(kMaskListeTeilKopf, 1);
    SetTeilFormat(m_nKopfBand, 1, 1, kMaskListeTitelFormat);
    def.SetDruckListe(this);
    def.NeueKopfZellen(m_nKopfBand);
    // Part 1: two heading rows and the rows.
    def.m_nKopfTeil1 = Teil(kTeilZeilen, 8);
    def.m_nKopfTeil2 = Teil(kTeilZeilen, 8);
    def.m_nZeilenTeil = Teil(kTeilZeilen, 1);
    SetTeilFormat(def.m_nZeilenTeil, 0, 0, kMaskListeZeilenFormat);
    def.BaueSpaltenKoepfe();
    SetFixSpalten(def.m_nErsteKopfSpalte != 0 ? 1 : 0);
    if (def.m_nDruckB != 0) SetAufSeitenbreite(true);
    if (def.m_nSpaltenKopf == 1) SetTeilFormat(def.m_nKopfTeil2, 8, 16, kMaskListeSchraeg);
    if (def.m_nSpaltenKopf == 2) SetTeilFormat(def.m_nKopfTeil2, 0, 12, kMaskListeSchraeg);
}

void CMaskListe::Abschliessen()
{
    if (m_pMaske == nullptr) return;
    CMask0& def = *m_pMaske;
    std::string titel = def.m_strName + "  " + listentext::DatumText(m_nVon);
    if (m_nBis != m_nVon) titel += " - " + listentext::DatumText(m_nBis);
    SetText(m_nTitelZelle, titel);

    // Gap: no rule says which events a day lists or how its rows group by element, so each day lists the mask's substitutions.
    auto* maske = dynamic_cast<CMaskeVtr*>(m_pLaufMaske != nullptr ? m_pLaufMaske : def.GetMaske());
    // Without a runtime mask of its own the definition prints through the
    // day-list print context's print-only mask.
    CTagesDruckKontext& kontext = TheTagesDruckKontext();
    if (maske == nullptr && kontext.pMaske != nullptr && kontext.pMaske->GetMask0() == &def) maske = kontext.pMaske.get();
    // A print-only mask has no window that listed its rows.
    if (maske != nullptr && maske->GetGrid() == nullptr) maske->BuildVtrZeilen(0);
    // The printed list heads its days with their absences; the HTML pages
    // have their own table of the day.
    if (!m_bHtml && ZeigtAbsenzen()) AbsenzKopf(m_nVon, m_nBis);
    for (int tag = m_nVon; tag <= m_nBis && tag > 0; ++tag) {
        const CDatum datum = CDatum::FromTag(tag);
        if (!m_bOhneTagesZeilen)
            def.DruckeTextZeile(WochentagText(datum.GetWochentag(), 0) + " " + listentext::DatumText(tag), kMaskListeTagZeile);
        if (maske == nullptr) continue;
        for (CVertretung* vtr : maske->GetZeilen())
            if (vtr != nullptr && vtr->m_Tag.GetTag() == tag) def.DruckeVertretungZeile(vtr, nullptr, 0);
    }
}
