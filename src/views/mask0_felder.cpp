// The default field lists of mask definitions, their variants and the
// reduced column set of Light mode.

#include <algorithm>
#include <span>

#include "base/progmodus.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/vtreinstellungen.h"
#include "views/detail/maskfeldsaetze.h"
#include "views/mask0.h"

using namespace masktyp;

namespace {

// The slot role of a field id; -1 for none.
int MaskRolleVonFeld(int id)
{
    switch (id) {
    case 12009:
    case 12886: return CMask0::kRolleText;
    case 12816:
    case 12899:
    case 12583: return CMask0::kRolleStatistik;
    case 12016:
    case 12161: return CMask0::kRolleBeschreibung;
    case 12164:
    case 12165: return CMask0::kRolleMarkiert;
    case 12137:
    case 12806:
    case 12878: return CMask0::kRolleVon;
    case 12138:
    case 12807:
    case 12880: return CMask0::kRolleBis;
    case 12833:
    case 12139:
    case 12883: return CMask0::kRolleFaktor;
    case 12031:
    case 12091: return CMask0::kRolleMittag;
    case 12032:
    case 12092: return CMask0::kRolleStdTag;
    default: break;
    }
    if (id >= 18082 && id <= 18097) return CMask0::kRolleGruppe0 + (id - 18082);
    return -1;
}

// The room field of the common set by kind.
int MaskRaumFeld(char art)
{
    switch (art) {
    case 'F': return 12004;
    case 'K': return 12100;
    case 'L': return 12098;
    case 'R': return 12029;
    default: return 0;
    }
}

// Fields that carry display flag 0x20 from their set.
constexpr std::array<int, 18> kMaskAnzeige20{12917, 18206, 18267, 12827, 12027, 12555, 12557, 13022, 12559,
                                             12562, 12561, 12560, 13107, 12754, 12919, 13106, 12627, 12630};

}  // namespace

using maskfeldsaetze::CFeldDef;

namespace {

template <std::size_t N>
std::span<const CFeldDef> MaskSatz(const std::array<CFeldDef, N>& satz)
{
    return {satz.data(), satz.size()};
}

}  // namespace

// ---- The sets ----------------------------------------------------------------------

void CMask0::AddSatz(std::span<const CFeldDef> satz)
{
    for (const CFeldDef& def : satz) {
        const int position = AddFeld(def.id, def.art, def.text, def.zeile, def.klasse);
        const int rolle = MaskRolleVonFeld(def.id);
        if (rolle >= 0) SetzeSlot(rolle, position);
        CFeld& feld = *GetFeld(position);
        if (std::find(kMaskAnzeige20.begin(), kMaskAnzeige20.end(), def.id) != kMaskAnzeige20.end()) {
            feld.SetAnzeige(CFeld::kAnzeige20, true);
        }
        // The two foreign-key fields while the setting "ShowForeignCols" is on.
        if (def.id == 18268 || def.id == 18367) feld.SetAnzeige(CFeld::kAktiv, TheDaten().m_bShowForeignCols != 0);
        // 12919 is offered only while paid substitutions are counted.
        if (def.id == 12919) feld.SetAnzeige(CFeld::kAktiv, TheVtrEinstellungen().m_bZaehleBezahlte);
    }
}

void CMask0::AddNamenFelder()
{
    AddFeld(12001, CFeld::kText, 1001, 0, 0);
    AddFeld(12018, CFeld::kElement, 1002, 0, 0);
}

void CMask0::AddGemeinsameFelder(int anzahl)
{
    static constexpr std::array<CFeldDef, 3> kAnfang{{{18207, 2, 0, 0, 0}, {12001, 0, 1001, 0, 0}, {12018, 4, 1002, 0, 0}}};
    AddSatz(std::span<const CFeldDef>(kAnfang.data(), static_cast<std::size_t>(std::min(anzahl, 3))));
    if (anzahl <= 3) return;
    SetzeSlot(kRolleRaum, AddFeld(MaskRaumFeld(m_cArt), CFeld::kElement, m_cArt == 'R' ? 1403 : 1054, 0, 0));
    static constexpr std::array<CFeldDef, 4> kMitte{
        {{12009, 5, 1003, 0, 0}, {12016, 0, 1009, 0, 0}, {12164, 1, 1016, 2, 0}, {12011, 1, 1005, 2, 0}}};
    AddSatz(MaskSatz(kMitte));
    if (m_cArt != 'R') AddFeld(12010, CFeld::kCheck, 1006, 2, 0);
    static constexpr std::array<CFeldDef, 2> kEnde{{{12012, 1, 1007, 2, 0}, {12816, 0, 1010, 2, 0}}};
    AddSatz(MaskSatz(kEnde));
}

void CMask0::AddStammdatenFelder()
{
    using namespace maskfeldsaetze;
    switch (m_cArt) {
    case '=':
        AddFeld(18207, CFeld::kZahl, 0, 0, 0);
        AddNamenFelder();
        SetzeSlot(kRolleStatistik, AddFeld(12816, CFeld::kText, 1010, 2, 0));
        break;
    case 'F':
        AddGemeinsameFelder(99);
        AddSatz(MaskSatz(kFach));
        for (const int id : {12833, 12827, 12027}) {
            if (CFeld* feld = FindFeldById(id)) feld->SetAenderung(CFeld::kFaktorGruppe, true);
        }
        break;
    case 'G': {
        AddGemeinsameFelder(99);
        static constexpr std::array<CFeldDef, 3> kGruppeAnfang{
            {{12137, 6, 11211, 2, 0}, {12138, 6, 11212, 2, 0}, {12139, 3, 11057, 4, 0}}};
        AddSatz(MaskSatz(kGruppeAnfang));
        for (int i = 0; i < 16; ++i) {
            const CFeldDef woche{18082 + i, CFeld::kCheck, 61410 + i, 1, 0};
            AddSatz(std::span<const CFeldDef>(&woche, 1));
        }
        GetSlotFeld(kRolleFaktor)->SetAenderung(CFeld::kFaktorGruppe, true);
        GetSlotFeld(kRolleVon)->SetAenderung(CFeld::kDatumGruppe, true);
        GetSlotFeld(kRolleBis)->SetAenderung(CFeld::kDatumGruppe, true);
        for (const int rolle : {kRolleRaum, kRolleText, kRolleBeschreibung, kRolleStatistik}) {
            GetSlotFeld(rolle)->SetAnzeige(CFeld::kAktiv, false);
        }
        FindFeldById(12012)->SetAnzeige(CFeld::kAktiv, false);
        break;
    }
    case 'K':
        AddGemeinsameFelder(99);
        AddSatz(MaskSatz(kKlasse));
        if (TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BRAN") AddSatz(MaskSatz(kKlasseBran));
        AddSatz(MaskSatz(kKlaLeK));
        AddSatz(MaskSatz(kKlaLeRest));
        break;
    case 'L':
        AddGemeinsameFelder(99);
        AddSatz(MaskSatz(kLehrer));
        AddSatz(MaskSatz(kKlaLeL));
        AddSatz(MaskSatz(kKlaLeRest));
        break;
    case 'R':
        AddGemeinsameFelder(99);
        AddSatz(MaskSatz(kRaum));
        break;
    case 'T':
        AddGemeinsameFelder(3);
        AddSatz(MaskSatz(kStudent));
        if (TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BAWU") AddSatz(MaskSatz(kStudentBawu));
        AddSatz(MaskSatz(kStudentEnde));
        SetzeSlot(kRolleRaum, PositionVon(12100));
        // Without a class of a divided class the class-group field is only
        // kept and copied.
        if (const CElListe* klassen = TheDaten().GetListe('K'); klassen != nullptr && !klassen->HasJahrgang()) {
            if (CFeld* feld = FindFeldById(12789)) feld->SetAnzeige(CFeld::kAnzeige20, true);
        }
        break;
    case 'W':
        AddFeld(18207, CFeld::kZahl, 0, 0, 0);
        AddNamenFelder();
        AddSatz(MaskSatz(kAbsenzgrund));
        break;
    default:
        AddFeld(18207, CFeld::kZahl, 0, 0, 0);
        AddNamenFelder();
        break;
    }
}

void CMask0::SetGezeigtNachArt(int gezeigt)
{
    for (const auto& feld : m_apFelder) feld->SetAnzeige(CFeld::kGezeigt, gezeigt != 0 && feld->IsAktiv());
    if (m_cArt == 'G') {
        for (const int rolle : {kRolleRaum, kRolleText, kRolleBeschreibung, kRolleStatistik, kRolleMarkiert,
                                kRolleFaktor, kRolleVon, kRolleBis}) {
            if (CFeld* feld = GetSlotFeld(rolle)) feld->SetAnzeige(CFeld::kGezeigt, false);
        }
        for (int i = 0; i < 16; ++i) {
            if (CFeld* feld = GetSlotFeld(kRolleGruppe0 + i)) feld->SetAnzeige(CFeld::kGezeigt, false);
        }
        for (const int id : {12012, 12018, 12011, 12010}) ShowFeld(id, false);
    } else if (m_cArt == '=' || m_cArt == 'W') {
        // The names, so that a row says which description or reason it is,
        // and the statistics; a reason's switches besides.
        for (const auto& feld : m_apFelder) feld->SetAnzeige(CFeld::kGezeigt, false);
        for (const int id : {12001, 12018, 12816}) ShowFeld(id, true);
        if (m_cArt == 'W') {
            for (const int id : {12407, 12462, 13103, 13182}) ShowFeld(id, true);
        }
    }
    if (!m_apFelder.empty()) m_apFelder.front()->SetAnzeige(CFeld::kGezeigt, true);
}

void CMask0::SetDefaultFelder(int gezeigt)
{
    if (!m_apFelder.empty()) return;
    m_apFelder.reserve(90);
    ResetSlots();
    if (m_nTyp == kUn) {
        InitUntFelder();
    } else if (m_nTyp == kAb || m_nTyp == kWv || m_nTyp == kLR) {
        AddPeriodenFelder();
    } else if (m_nTyp == kVt) {
        AddVtrFelder();
    } else if (m_nTyp == kZw) {
        // The time-request mask builds its column fields from the time
        // grid itself (CMaske::BuildZwFelder); its definition has none.
        return;
    } else {
        AddStammdatenFelder();
    }
    m_apFelder.shrink_to_fit();
    SetGezeigtNachArt(gezeigt);
}

// ---- The lesson set ----------------------------------------------------------------

int CMask0::InitUntFelder()
{
    const bool bran = TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BRAN";
    const std::string& land = GetBundeslandKz();
    int letzte = kFehlt;
    for (const maskfeldsaetze::CUntFeldDef& def : maskfeldsaetze::kUnterricht) {
        if (def.id == 12908 && m_cArt != 'K') continue;
        int text = def.text;
        int zeile = def.zeile;
        if (bran && def.id == 12636) text = 49223, zeile = 2;
        if (bran && def.id == 12690) text = 49222, zeile = 2;
        const int position = AddFeld(def.id, def.art, text, zeile, def.klasse);
        const int rolle = MaskRolleVonFeld(def.id);
        if (rolle >= 0) SetzeSlot(rolle, position);
        CFeld& feld = *GetFeld(position);
        if (def.nurLesen) {
            feld.m_bNurLesen = true;
            feld.m_nHintergrund = CFeld::kNurLesenFarbe;
        }
        if (def.refArt != ' ') feld.m_cRefArt = def.refArt;
        if (def.klasse == 128) feld.SetAnzeige(CFeld::kAktiv, false);
        if (def.id == 18437 && land != "BAY" && land != "RHPF" && land != "MEVO") feld.SetAnzeige(CFeld::kAktiv, false);
        if ((def.id == 18438 || def.id == 18439) && land != "BAY" && land != "RHPF") {
            feld.SetAnzeige(CFeld::kAktiv, false);
        }
        letzte = position;
    }
    return letzte;
}

// ---- Variants ------------------------------------------------------------------------

void CMask0::SetVariante(int variante)
{
    if (variante == 1 || m_nTyp == kPa || m_nTyp == kBe || m_nTyp == kAb) return;
    if (m_nTyp == kWv || m_nTyp == kLR) {
        DeleteFelder();
        SetDefaultFelder(1);
        return;
    }
    if (m_nTyp == kVt) {
        if (variante != 2) return;
        for (const auto& feld : m_apFelder) feld->m_nSortNr = 0;
        if (CFeld* feld = FindFeldById(m_cArt == 'K' ? 12358 : 12355)) feld->m_nSortNr = 1;
        if (CFeld* feld = FindFeldById(12346)) feld->m_nSortNr = 2;
        if (CFeld* feld = FindFeldById(12348)) feld->m_nSortNr = 3;
        // Gap: no rule says what the substitution masks' own variant step
        // changes beyond the sort levels set here.
        return;
    }
    if (!(m_cArt == 'F' || m_cArt == 'K' || m_cArt == 'L' || m_cArt == 'R' || variante != 0)) return;
    for (std::size_t i = 2; i < m_apFelder.size(); ++i) m_apFelder[i]->SetAnzeige(CFeld::kGezeigt, false);
    const auto zeige = [this](std::initializer_list<int> ids) {
        for (const int id : ids) ShowFeld(id, true);
    };
    const auto zeigeRaum = [this] {
        if (CFeld* raum = GetSlotFeld(kRolleRaum)) raum->SetAnzeige(CFeld::kGezeigt, true);
    };
    if (m_nTyp == kUn && variante == 2) {
        SetOptionBits(2, 0x02 | 0x04 | 0x20, true);
        if (CFeld* feld = FindFeldById(12140)) feld->SetAenderung(CFeld::kDrucken, false);
        zeige({12112, 12118, 12114, 12889, 12890, 12903, 12901});
        for (const auto& feld : m_apFelder) feld->m_nSortNr = 0;
        if (CFeld* feld = FindFeldById(12901)) feld->m_nSortNr = 1;
        if (CFeld* feld = FindFeldById(12114)) feld->m_nSortNr = 2;
        for (const int id : {12112, 12903, 12901}) {
            if (CFeld* feld = FindFeldById(id)) feld->SetAnzeige(CFeld::kSumme, true);
        }
    } else if (variante == 0) {
        if (m_nTyp == kUn) {
            zeige({12112, 12118, 12114, 12889, 12890, 12891, 12021, 12099});
        } else if (m_cArt == 'F') {
            zeigeRaum();
            zeige({12005, 12856});
        } else if (m_cArt == 'K') {
            zeigeRaum();
            zeige({12033, 12034});
        } else if (m_cArt == 'L') {
            zeigeRaum();
            zeige({12092, 12094});
        } else if (m_cArt == 'R') {
            zeigeRaum();
            zeige({12821});
        }
    }
}

// ---- Light mode ------------------------------------------------------------------------

void CMask0::SetLightFelder()
{
    if (m_nTyp != kSd && m_nTyp != kUn && m_nTyp != kVt) return;
    for (std::size_t i = 0; i < m_apFelder.size(); ++i) m_apFelder[i]->SetAnzeige(CFeld::kGezeigt, i <= 2);
    const auto setze = [this](int id, int spalte, int sortNr) {
        CFeld* feld = FindFeldById(id);
        if (feld == nullptr) return;
        feld->SetAnzeige(CFeld::kGezeigt, true);
        if (spalte >= 0) feld->m_nSpalte = static_cast<std::int16_t>(spalte);
        if (sortNr >= 0) feld->m_nSortNr = static_cast<std::int16_t>(sortNr);
    };
    const auto zeige = [this](std::initializer_list<int> ids) {
        for (const int id : ids) ShowFeld(id, true);
    };
    if (m_nTyp == kVt) {
        if (m_apFelder.size() > 1) m_apFelder[1]->SetAnzeige(CFeld::kGezeigt, false);
        if (CFeld* nummer = FindFeldById(12380)) {
            nummer->SetAenderung(CFeld::kDrucken, false);
            nummer->m_nSpalte = 0;
            nummer->m_nSortNr = 0;
        }
        const bool lehrer = m_cArt == 'L';
        const bool klasse = m_cArt == 'K';
        setze(12355, lehrer ? 1 : 4, lehrer ? 1 : 0);
        setze(12348, 2, 2);
        setze(12356, 3, -1);
        setze(12358, klasse ? 1 : 4, klasse ? 1 : -1);
        setze(12357, 5, -1);
        setze(12361, 6, -1);
        setze(12345, 7, -1);
        if (lehrer) setze(12784, 8, -1);
        return;
    }
    if (m_nTyp == kUn) {
        zeige({12112, 12118, 12114, 12889, 12890, 12891, 12021, 12099, 12886, 12901, 12132, 12135, 12902});
        if (TheDaten().GetLandCode() == "FI") {
            for (const int id : {12129, 12908}) {
                for (int i = 1; i < GetFeldZahl(); ++i) {
                    if (GetFeld(i)->m_nId == id) GetFeld(i)->SetAnzeige(CFeld::kGezeigt, true);
                }
            }
        }
        return;
    }
    const bool vertretung = (TheDaten().GetModus() & CDaten::kModusVertretung) != 0;
    const auto zeigeRolle = [this](int rolle, bool an) {
        if (CFeld* feld = GetSlotFeld(rolle)) feld->SetAnzeige(CFeld::kGezeigt, an);
    };
    zeigeRolle(kRolleText, true);
    zeigeRolle(kRolleRaum, true);
    if (m_cArt != 'R') ShowFeld(12010, true);
    switch (m_cArt) {
    case 'F': zeige({12005, 12856, 12011}); break;
    case 'K':
        zeige({12033, 12034, 12011});
        zeigeRolle(kRolleMittag, true);
        zeigeRolle(kRolleStdTag, true);
        break;
    case 'L':
        if (vertretung) {
            zeigeRolle(kRolleText, false);
            zeigeRolle(kRolleRaum, false);
            zeige({12562, 12561, 12560});
            break;
        }
        zeigeRolle(kRolleStdTag, true);
        zeigeRolle(kRolleMittag, true);
        zeige({12094, 12096, 12011, 12830, 12042});
        for (const int id : {12830, 12042}) {
            if (CFeld* feld = FindFeldById(id)) feld->SetAnzeige(CFeld::kAktiv, true);
        }
        break;
    case 'R': zeige({12821, 12011}); break;
    default: break;
    }
}
