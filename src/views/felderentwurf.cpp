#include "views/felderentwurf.h"

#include <algorithm>

#include "base/meldung.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/feld.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"

using namespace masktyp;

namespace {

constexpr int kEntwurfErsteSpalte = 61409;
constexpr int kEntwurfErsteZweiSpalten = 61405;
constexpr int kEntwurfDruckFeld = 61406;
constexpr int kEntwurfSortAktiv = 45;
constexpr int kEntwurfNameDoppelt = 7;

bool EntwurfEinzelTyp(std::uint16_t typ) { return typ == kAb || typ == kLR || typ == kVt || typ == kWv; }

}  // namespace

CFelderEntwurf::CFelderEntwurf(CMask0& maske) : m_pMaske(&maske) {}

void CFelderEntwurf::Auflisten(bool druck)
{
    m_aListe.clear();
    const bool datenbank = (TheDaten().GetModus() & CDaten::kModusDatenbank) != 0;
    for (const auto& feld : m_pMaske->GetFelder()) {
        if (!feld->IsAktiv()) continue;
        if (feld->m_nOptionen == 8 || (feld->m_nOptionen == 2 && !datenbank)) continue;
        if (druck && (!feld->IsGezeigt() || (datenbank && feld->m_nOptionen == 1))) continue;
        m_aListe.push_back(feld.get());
    }
}

bool CFelderEntwurf::IstGeschuetzt(const CFeld& feld) const
{
    const int position = m_pMaske->PositionVon(feld.m_nId);
    const std::uint16_t typ = m_pMaske->GetTyp();
    if (typ == kUn) return position == 0 || position == 1;
    if (typ == kSd) return position == 1;
    if (EntwurfEinzelTyp(typ)) return position == 0;
    return false;
}

int CFelderEntwurf::SetSpalte(CFeld& feld, int spalte)
{
    const bool einzel = EntwurfEinzelTyp(m_pMaske->GetTyp());
    if (spalte < (einzel ? 2 : 3)) return einzel ? kEntwurfErsteSpalte : kEntwurfErsteZweiSpalten;
    const int alt = feld.m_nSpalte;
    if (spalte == alt) return 0;
    const CFeld* erstes = m_pMaske->GetFeld(0);
    for (const auto& anderes : m_pMaske->GetFelder()) {
        if (anderes.get() == &feld || anderes.get() == erstes) continue;
        const int nummer = anderes->m_nSpalte;
        if (spalte > alt && nummer > alt && nummer <= spalte) --anderes->m_nSpalte;
        if (spalte < alt && nummer >= spalte && nummer < alt) ++anderes->m_nSpalte;
    }
    feld.m_nSpalte = static_cast<std::int16_t>(spalte);
    return 0;
}

void CFelderEntwurf::SetSort(CFeld& feld, int nummer)
{
    if (nummer != 0) {
        for (const auto& anderes : m_pMaske->GetFelder()) {
            if (anderes->m_nSortNr == nummer) anderes->m_nSortNr = 0;
        }
    }
    feld.m_nSortNr = static_cast<std::int16_t>(nummer);
}

bool CFelderEntwurf::IrgendeinerGedruckt() const
{
    for (int i = 1; i < m_pMaske->GetFeldZahl(); ++i) {
        const CFeld& feld = *m_pMaske->GetFeld(i);
        if (feld.IsGezeigt() && (feld.m_nAenderung & CFeld::kDrucken) != 0) return true;
    }
    return false;
}

void CFelderEntwurf::DruckSicherung()
{
    ShowMeldung(-(kEntwurfDruckFeld * 100 + 1));
    m_pMaske->SetOptionBits(2, 0x08, false);
    const std::uint16_t typ = m_pMaske->GetTyp();
    const int position = typ == kSd ? 1 : (typ == kUn || EntwurfEinzelTyp(typ)) ? 0 : -1;
    if (CFeld* feld = m_pMaske->GetFeld(position)) feld->SetAenderung(CFeld::kDrucken, true);
}

void CFelderEntwurf::Apply(bool abfrage)
{
    m_pMaske->SetOption('A', abfrage);
    for (const auto& feld : m_pMaske->GetFelder()) {
        if (feld->m_nId == 18207) feld->SetAnzeige(CFeld::kGezeigt, true);
        if (!feld->IsGezeigt() && feld->m_nSortNr > 0) {
            feld->SetAnzeige(CFeld::kGezeigt, true);
            const int text = feld->m_nUeberschrift > 0 ? feld->m_nUeberschrift : -feld->m_nUeberschrift / 100;
            ShowMeldungText(MeldungText(-(kEntwurfSortAktiv * 100 + 1)) + "\n" + LinguaText(text, 2));
        }
    }
    m_pMaske->UpdateMaske();
}

CMask0* CFelderEntwurf::NeueAnsicht(const std::string& name, const std::string& langName, bool abfrage)
{
    CAnsichtenVerw& verw = TheAnsichtenVerw();
    if (verw.FindMask0(name, m_pMaske->GetTyp(), m_pMaske->m_cArt) != nullptr) {
        ShowMeldung(-(kEntwurfNameDoppelt * 100 + 1));
        return nullptr;
    }
    auto neu = std::make_unique<CMask0>(m_pMaske->m_cArt, m_pMaske->GetTyp());
    neu->m_strName = name;
    neu->m_strLangName = langName;
    neu->m_pListe = m_pMaske->m_pListe;
    neu->CopyFelder(*m_pMaske);
    neu->SetOption('A', abfrage);
    CMask0& angelegt = verw.AppendMask0(std::move(neu));
    verw.SetAktMaske(&angelegt);
    m_pMaske = &angelegt;
    return &angelegt;
}
