// A mask definition: construction, default geometry, adding fields, the
// option bits and letters, kind letter, title and default flags.

#include "views/mask0.h"
#include "views/periodenmasken.h"

#include <algorithm>
#include <array>

#include "base/bild.h"
#include "base/flagbits.h"
#include "base/progmodus.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeichenmittel.h"
#include "document/fenstertypen.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/minutenstundenplan.h"
#include "model/vtreinstellungen.h"
#include "views/ansichtenverw.h"
#include "views/maske.h"
#include "views/maskeunt.h"

using namespace masktyp;

namespace {

// One option letter: option byte (from 1) and bit.
struct CMaskOption {
    char buchstabe;
    int byte;
    int bit;
};

// In the order the letters are written. '3' and '4' keep the span of an
// absence or event mask (option byte 1 bits 2 and 3: the current day, the
// current week).
constexpr std::array<CMaskOption, 40> kMaskOptionen{{
    {'A', 1, 0}, {'B', 6, 5}, {'C', 6, 7}, {'D', 3, 2}, {'E', 6, 6}, {'F', 2, 3}, {'K', 3, 0}, {'L', 4, 5},
    {'M', 1, 5}, {'N', 1, 7}, {'P', 1, 6}, {'T', 3, 1}, {'U', 2, 1}, {'V', 2, 0}, {'W', 2, 7}, {'d', 3, 4},
    {'i', 2, 5}, {'k', 3, 3}, {'m', 2, 2}, {'n', 5, 3}, {'o', 5, 5}, {'p', 4, 7}, {'q', 5, 2}, {'r', 5, 7},
    {'s', 5, 6}, {'t', 5, 0}, {'u', 5, 4}, {'v', 4, 6}, {'w', 5, 1}, {'x', 6, 1}, {'y', 6, 2}, {'z', 6, 3},
    {'0', 6, 0}, {'1', 4, 2}, {'2', 4, 3}, {'5', 4, 0}, {'6', 4, 1}, {'7', 4, 4}, {'3', 1, 2}, {'4', 1, 3},
}};

const CMaskOption* FindMaskOption(char buchstabe)
{
    const auto* it = std::find_if(kMaskOptionen.begin(), kMaskOptionen.end(),
                                  [buchstabe](const CMaskOption& o) { return o.buchstabe == buchstabe; });
    return it != kMaskOptionen.end() ? it : nullptr;
}

// Ireland replaces some headings, always by line 2 of the new text.
struct CMaskIrlandTitel {
    char art;  // 0: any kind
    int feldId;
    int text;
};
constexpr std::array<CMaskIrlandTitel, 12> kMaskIrlandTitel{{
    {'L', 12009, 40312}, {'L', 12018, 40317}, {'L', 12042, 40310}, {'L', 12043, 40311},
    {'L', 12102, 40314}, {'L', 12265, 40313}, {'L', 12494, 40316}, {'L', 12816, 40315},
    {'F', 12267, 40318}, {'K', 12037, 40319}, {0, 12636, 41501},   {0, 12899, 41500},
}};

constexpr std::array<int, 7> kMaskFarbFelder{12001, 12018, 12114, 12118, 12889, 12890, 12891};
constexpr std::array<int, 3> kMaskUntNameFelder{12113, 12886, 12901};
constexpr std::array<int, 18> kMaskUntPlanFelder{12022, 12099, 12112, 12114, 12118, 12125, 12126, 12127, 12129,
                                                  12132, 12135, 12878, 12880, 12889, 12890, 12901, 12902, 13219};
constexpr std::array<int, 4> kMaskNameFelder{12001, 12009, 12016, 12018};
constexpr std::array<int, 25> kMaskPlanFelder{12004, 12005, 12006, 12007, 12010, 12011, 12029, 12033, 12034,
                                              12035, 12094, 12096, 12098, 12100, 12806, 12807, 12823, 12856,
                                              12857, 12858, 12859, 12860, 12861, 12863, 12872};

template <std::size_t N>
bool MaskEnthaelt(const std::array<int, N>& liste, int id)
{
    return id != 0 && std::find(liste.begin(), liste.end(), id) != liste.end();
}

}  // namespace

// ---- Type codes ------------------------------------------------------------------

char BuchstabeFromTypCode(std::uint16_t typ) { return TypZuBuchstabe(typ); }

std::uint16_t TypCodeFromBuchstabe(char buchstabe) { return BuchstabeZuTyp(buchstabe); }

// ---- Construction ----------------------------------------------------------------

CMask0::CMask0(char art, std::uint16_t typ)
{
    ResetSlots();
    m_DruckSchrift = CZeichenMittel::Get().DefaultFont();
    m_cArt = art;
    m_nTyp = typ;
    if (art == ' ' && typ == 0) return;
    if (art != '?' && typ != kUM) SetDefaultFelder(1);
    if (typ == kVt) {
        m_DatumVon = AktuellesSchuljahr().m_Heute;
        m_DatumBis = m_DatumVon;
        for (const char buchstabe : {'v', 'p', 't', 's', 'r', '0'}) SetOption(buchstabe, true);
    }
    SetDefaultGeometrie();
}

// The views manager forgets its current mask itself when it deletes its
// masks.
CMask0::~CMask0() = default;

void CMask0::SetDefaultGeometrie()
{
    const auto setze = [this](int x, int y, int breite, int hoehe, int pane1, int pane2) {
        m_nX = x;
        m_nY = y;
        m_nBreite = breite;
        m_nHoehe = hoehe;
        m_aPane[0] = pane1;
        m_aPane[1] = pane2;
    };
    if (m_nTyp == kAb) {
        setze(10, 200, 500, 400, 100, CProgModus::IsLightModus() ? 0 : 80);
    } else if (m_nTyp == kMa || m_nTyp == kMs || m_nTyp == kMu || m_nTyp == kMv) {
        setze(0, 5, 400, 400, 70, 250);
    } else if (m_nTyp == kUn) {
        setze(100, 10, 600, 550, 150, 250);
    } else if (m_nTyp == kVt) {
        setze(450, 200, 400, 400, 80, 80);
    } else if (m_nTyp == kWv) {
        setze(100, 300, 500, 400, 50, 60);
    } else if (m_nTyp == kZr) {
        setze(550, 80, 380, 400, 150, 250);
    } else if (m_nTyp == kZw) {
        if (m_cArt == 'U') {
            setze(400, 130, 320, 600, 150, 250);
        } else {
            setze(400, 200, 320, 480, 150, 250);
        }
    } else if (m_cArt == '=' || m_cArt == 'H' || m_cArt == 'M') {
        setze(30, 5, 350, 400, 120, 250);
    } else {
        const int n = m_cArt == 'F' ? 1 : m_cArt == 'K' ? 2 : m_cArt == 'L' ? 3 : m_cArt == 'R' ? 4 : 0;
        setze(20 * n + 30, 20 * n + 5, 450, 450, 150, 250);
    }
}

// ---- Fields ------------------------------------------------------------------------

int CMask0::AddFeld(int feldId, int wertArt, int textNummer, int textZeile, int modusKlasse)
{
    const std::string& land = TheDaten().GetLandCode();
    if (land == "IE") {
        for (const CMaskIrlandTitel& titel : kMaskIrlandTitel) {
            if (titel.feldId == feldId && (titel.art == 0 || titel.art == m_cArt)) {
                textNummer = titel.text;
                textZeile = 2;
            }
        }
    }
    auto feld = std::make_unique<CFeld>(textNummer, textZeile);
    feld->m_nAnzeige = CFeld::kAktiv;
    feld->m_nId = feldId;
    if (MaskEnthaelt(kMaskFarbFelder, feldId)) feld->SetAnzeige(CFeld::kElementFarben, true);
    feld->m_nOptionen = static_cast<std::uint8_t>(modusKlasse);
    if (m_nTyp == kUn) {
        if (MaskEnthaelt(kMaskUntNameFelder, feldId)) feld->SetAenderung(CFeld::kNameRelevant, true);
        if (MaskEnthaelt(kMaskUntPlanFelder, feldId)) feld->SetAenderung(CFeld::kPlanRelevant, true);
    } else {
        if (MaskEnthaelt(kMaskNameFelder, feldId)) feld->SetAenderung(CFeld::kNameRelevant, true);
        if (MaskEnthaelt(kMaskPlanFelder, feldId)) feld->SetAenderung(CFeld::kPlanRelevant, true);
    }
    feld->m_nArt = static_cast<std::int16_t>(wertArt);
    feld->SetStandardBreite();
    if ((modusKlasse == 16 && land != "AT") || modusKlasse == 8) feld->SetAnzeige(CFeld::kAktiv, false);
    feld->m_pOwner = this;
    m_apFelder.push_back(std::move(feld));
    return static_cast<int>(m_apFelder.size()) - 1;
}

CFeld* CMask0::GetFeld(int position) const
{
    if (position < 0 || position >= GetFeldZahl()) return nullptr;
    return m_apFelder[static_cast<std::size_t>(position)].get();
}

CFeld* CMask0::GetSlotFeld(int rolle) const { return GetFeld(GetSlot(rolle)); }

CFeld* CMask0::FindFeldById(int feldId) const
{
    for (const auto& feld : m_apFelder) {
        if (!feld) break;
        if (feld->m_nId == feldId) return feld.get();
    }
    return nullptr;
}

int CMask0::PositionVon(int feldId) const
{
    for (int i = 0; i < GetFeldZahl(); ++i) {
        if (m_apFelder[static_cast<std::size_t>(i)]->m_nId == feldId) return i;
    }
    return kFehlt;
}

void CMask0::ShowFeld(int feldId, bool an)
{
    if (CFeld* feld = FindFeldById(feldId)) feld->SetAnzeige(CFeld::kGezeigt, an);
}

void CMask0::CopyFelder(const CMask0& andere)
{
    m_apFelder.resize(andere.m_apFelder.size());
    for (std::size_t i = 0; i < m_apFelder.size(); ++i) {
        if (!m_apFelder[i]) m_apFelder[i] = std::make_unique<CFeld>();
        if (andere.m_apFelder[i]) m_apFelder[i]->CopyFrom(*andere.m_apFelder[i]);
        m_apFelder[i]->m_pOwner = this;
    }
    m_aSlots = andere.m_aSlots;
}

void CMask0::DeleteFelder()
{
    m_apFelder.clear();
    ResetSlots();
}

// ---- Mode filter ------------------------------------------------------------------

void CMask0::FilterFelder()
{
    if (m_apFelder.empty()) return;
    CFeld& erstes = *m_apFelder.front();
    if (erstes.m_nSpalte >= 2) {
        const std::int16_t alt = erstes.m_nSpalte;
        for (const auto& feld : m_apFelder) {
            if (feld->m_nSpalte == 1) feld->m_nSpalte = alt;
        }
        erstes.m_nSpalte = 1;
    }
    const bool minuten = IsMinutenStundenplan();
    int modus = (minuten ? 2 : 1) | 4 | 8;
    if ((TheDaten().GetModus() & CDaten::kModusVertretung) != 0) modus |= 16;
    const bool oesterreich = TheDaten().GetLandCode() == "AT";
    // The paid-substitution field 12919 while paid substitutions are counted.
    const bool kopfBit5 = TheVtrEinstellungen().m_bZaehleBezahlte;
    for (std::size_t i = 2; i < m_apFelder.size(); ++i) {
        CFeld& feld = *m_apFelder[i];
        const int klasse = feld.m_nOptionen;
        if (klasse == 8) feld.SetAnzeige(CFeld::kAktiv, false);
        if (klasse != 0) feld.SetAnzeige(CFeld::kAktiv, (klasse & modus) != 0);
        if (klasse == 16 && !feld.IsAktiv() && oesterreich) feld.SetAnzeige(CFeld::kAktiv, true);
        if (klasse == 32 || klasse == 64) feld.SetAnzeige(CFeld::kAktiv, feld.m_nId != 12919 || kopfBit5);
        if (klasse == 2 && minuten) feld.SetAnzeige(CFeld::kAktiv, true);
        if (klasse == 128) feld.SetAnzeige(CFeld::kAktiv, false);
    }
    for (std::size_t i = 2; i < m_apFelder.size(); ++i) {
        CFeld& feld = *m_apFelder[i];
        if (feld.m_nOptionen == 16 && TheDaten().GetSchulart() != 1) feld.SetAnzeige(CFeld::kAktiv, false);
    }
    if (minuten) {
        const int position = PositionVon(12249);
        if (position > 0) m_apFelder[static_cast<std::size_t>(position)]->SetAnzeige(CFeld::kGezeigt, true);
    }
}

// ---- Options ------------------------------------------------------------------------

bool CMask0::HatOption(char buchstabe) const
{
    if (buchstabe == 'b') return m_nDruckB != 0;
    if (buchstabe == 'f') return m_nDruckF != 0;
    if (buchstabe == 'l') return m_nDruckL != 0;
    const CMaskOption* option = FindMaskOption(buchstabe);
    return option != nullptr && (GetOptionByte(option->byte) & (1U << option->bit)) != 0;
}

void CMask0::SetOption(char buchstabe, bool an)
{
    if (buchstabe == 'b') {
        m_nDruckB = an ? 1 : 0;
    } else if (buchstabe == 'f') {
        m_nDruckF = an ? 1 : 0;
    } else if (buchstabe == 'l') {
        m_nDruckL = an ? 1 : 0;
    } else if (const CMaskOption* option = FindMaskOption(buchstabe)) {
        SetOptionBits(option->byte, static_cast<std::uint8_t>(1U << option->bit), an);
    }
}

void CMask0::SetOptionBits(int byte, std::uint8_t bits, bool an)
{
    SetzeBits(m_aOptionen[static_cast<std::size_t>(byte - 1)], bits, an);
}

void CMask0::GetOptionBuchstaben(std::string& text)
{
    for (const CMaskOption& option : kMaskOptionen) {
        if (option.buchstabe == 'L' && !HatOption('x') && !HatOption('y') && !HatOption('z')) SetOption('L', false);
        if (HatOption(option.buchstabe)) text += option.buchstabe;
        // The integer print options follow the letters before them.
        if (option.buchstabe == 'W' && m_nDruckB != 0) text += 'b';
        if (option.buchstabe == 'd' && m_nDruckF != 0) text += 'f';
        if (option.buchstabe == 'k' && m_nDruckL != 0) text += 'l';
    }
}

void CMask0::SetOptionBuchstaben(std::string_view text)
{
    const auto hat = [text](char buchstabe) { return text.find(buchstabe) != std::string_view::npos; };
    for (const CMaskOption& option : kMaskOptionen) SetOption(option.buchstabe, hat(option.buchstabe));
    for (const char buchstabe : {'b', 'f', 'l'}) SetOption(buchstabe, hat(buchstabe));
    if (HatOption('L') && !HatOption('x') && !HatOption('y') && !HatOption('z')) {
        for (const char buchstabe : {'x', 'y', 'z'}) SetOption(buchstabe, true);
    }
}

// ---- Kind, title, defaults ----------------------------------------------------------

namespace {

char MaskArtVonSortFeld(int feldId, bool nurZweites)
{
    switch (feldId) {
    case 12355: return 'L';
    case 12361: return 'l';
    case 12358: return 'K';
    case 12435: return 'k';
    default: break;
    }
    if (nurZweites) return ' ';
    switch (feldId) {
    case 12357: return 'R';
    case 12363: return 'r';
    case 12356: return 'F';
    case 12362: return 'f';
    default: return ' ';
    }
}

}  // namespace

char CMask0::GetArt(int flags)
{
    if (m_nTyp != kVt) return m_cMaskArt;
    int zweites = 0;
    m_nHauptSortFeld = 0;
    for (const auto& feld : m_apFelder) {
        if (!feld->IsGezeigt()) continue;
        if (feld->m_nSortNr == 1) m_nHauptSortFeld = feld->m_nId;
        if (feld->m_nSortNr == 2) zweites = feld->m_nId;
    }
    char art = MaskArtVonSortFeld(m_nHauptSortFeld, false);
    if (art == ' ' && (flags & 1) == 0 && (GetOptionByte(2) & kHtmlAusgabe) == 0) {
        art = MaskArtVonSortFeld(zweites, true);
    }
    // Gap: no rule names the descriptor whose kind a running HTML output
    // gives (the mask's own would defeat the HTML print's check for a blank
    // kind, message 20020), so the kind stays as without an output.
    if (art == ' ') {
        if ((flags & 1) != 0) return ' ';
        art = m_cMaskArt;
    } else {
        m_cMaskArt = art;
    }
    if ((flags & 2) != 0 && art >= 'a' && art <= 'z') art = static_cast<char>(art - 'a' + 'A');
    return art;
}

std::string CMask0::GetTitel(int flags) const
{
    if ((flags & 1) == 0) return m_strName;
    return LinguaText(8023, 1) + ": " + m_strName;
}

void CMask0::SetStandardFlag(int an)
{
    std::uint8_t bit = kStandardNormal;
    if ((TheDaten().GetModus() & CDaten::kModusVertretung) != 0) {
        bit = kStandardVertretung;
    } else if (IsMinutenStundenplan()) {
        bit = kStandardMinuten;
    }
    SetOptionBits(1, static_cast<std::uint8_t>(bit | kStandard), an != 0);
}

int CMask0::SetStandard()
{
    for (const auto& andere : TheAnsichtenVerw().GetMasken()) {
        if (andere.get() != this && andere->m_cArt == m_cArt && andere->GetTyp() == GetTyp()) andere->SetStandardFlag(0);
    }
    SetStandardFlag(1);
    return 1;
}

int CMask0::GetDruckVariante() const
{
    if (HatOption('1')) return 1;
    if (HatOption('2')) return 2;
    return 0;
}

int CMask0::SetSortArt(char art)
{
    if (m_nTyp != kVt) return 0;
    CFeld* ziel = nullptr;
    if (art == 'K') {
        ziel = FindFeldById(12358);
        if (ziel == nullptr) ziel = FindFeldById(12435);
    } else if (art == 'L') {
        ziel = FindFeldById(12355);
        if (ziel == nullptr) ziel = FindFeldById(12361);
    }
    if (ziel == nullptr) return 0;
    for (const auto& feld : m_apFelder) {
        if (feld->m_nSortNr == 1) feld->m_nSortNr = 0;
    }
    ziel->m_nSortNr = 1;
    return 1;
}

// ---- Runtime mask -------------------------------------------------------------------

void CMask0::SetMaske(std::unique_ptr<CMaske> maske) { m_pMaske = std::move(maske); }

std::unique_ptr<CMaske> CMask0::TauscheMaske(std::unique_ptr<CMaske> maske)
{
    std::swap(m_pMaske, maske);
    return maske;
}

CMaske* CMask0::CreateMaske()
{
    if (CHDoc::GetAktuell() == nullptr) return nullptr;
    if (m_pMaske != nullptr) return m_pMaske.get();
    TheAnsichtenVerw().SetAktMaske(this);
    if (m_nTyp == kUn) {
        m_pMaske = std::make_unique<CMaskeUnt>(*this);
    } else {
        m_pMaske = CreatePeriodenMaske(*this);
        if (m_pMaske == nullptr) m_pMaske = std::make_unique<CMaske>(*this);
    }
    return m_pMaske.get();
}

void CMask0::UpdateMaske()
{
    if (m_pMaske == nullptr || m_nTyp == kPa || m_nTyp == kBe || m_nTyp == kTT) return;
    CMaske& maske = *m_pMaske;
    // The first field (substitution masks) or the first two stay in front.
    const int fest = m_nTyp == kVt ? 1 : 2;
    for (int i = 0; i < GetFeldZahl(); ++i) {
        CFeld& feld = *m_apFelder[static_cast<std::size_t>(i)];
        const bool festFeld = i < fest;
        if (feld.m_nSpalte == 0 || (feld.IsGezeigt() && festFeld && feld.m_nSpalte > fest) ||
            (feld.IsGezeigt() && !festFeld && feld.m_nSpalte <= fest)) {
            feld.m_nSpalte = static_cast<std::int16_t>(i + 1);
        }
    }
    maske.m_aFelder.resize(m_apFelder.size());
    for (std::size_t i = 0; i < m_apFelder.size(); ++i) {
        if (!maske.m_aFelder[i]) maske.m_aFelder[i] = std::make_unique<CFeld>();
        maske.m_aFelder[i]->CopyFrom(*m_apFelder[i]);
    }
    // A query mask (not of subjects) is bound to no element.
    maske.m_bAbfrageModus = HatOption('A') && m_cArt != 'F';
    if (maske.GetGrid() != nullptr) {
        maske.m_bNeuAufbau = true;
        maske.FillZeilen(0);
    }
}

void CMask0::CloseMaske()
{
    // The columns hidden for the only-filled mode come back first.
    if (m_pMaske) m_pMaske->RestoreSichtbar();
    m_pMaske.reset();
    if (TheAnsichtenVerw().GetAktMaske() == this) TheAnsichtenVerw().SetAktMaske(nullptr);
}
