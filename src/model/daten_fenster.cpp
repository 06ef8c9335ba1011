// The settings object's editing options from the program profile and its
// window side: refreshing, closing and reopening the document's windows
// through the shell's services.

#include <set>

#include "base/fensternachricht.h"
#include "base/happ.h"
#include "model/daten.h"
#include "model/fensterdienste.h"
#include "model/planungszustand.h"

namespace {

constexpr int kProfil = 1;     // the program profile
constexpr int kAnsichten = 3;  // the view file

// How a profile value becomes the option.
enum class Uebernahme : std::uint8_t {
    WieGelesen,  // as read
    GenauEins,   // 1 exactly when the profile holds 1, else 0
    NullWird3,   // as read; 0 becomes 3
    NullWird1,   // as read; 0 becomes 1
};

struct ProfilOption {
    const char* section;
    const char* key;
    int vorgabe;  // -1: the option's current value
    std::int32_t CDaten::*option;
    Uebernahme uebernahme;
};

constexpr ProfilOption kDatenOptionen[] = {
    {"EditSettings", "AutoComplete", 1, &CDaten::m_nAutoComplete, Uebernahme::WieGelesen},
    {"STP", "UpdateDatum", 0, &CDaten::m_nUpdateDatum, Uebernahme::WieGelesen},
    {"STP", "PeriodenStart", 0, &CDaten::m_nPeriodenStart, Uebernahme::WieGelesen},
    {"EditSettings", "EditCell", 1, &CDaten::m_bEditCell, Uebernahme::GenauEins},
    {"EditSettings", "Doppelklick", 1, &CDaten::m_bDoppelklick, Uebernahme::GenauEins},
    {"EditSettings", "elro_update", 0, &CDaten::m_bElroUpdate, Uebernahme::GenauEins},
    {"EditSettings", "ToolTips", 1, &CDaten::m_nToolTips, Uebernahme::WieGelesen},
    {"HTML", "Footer", -1, &CDaten::m_nHtmlFooter, Uebernahme::NullWird3},
    {"HTML", "SimpleNav", -1, &CDaten::m_nHtmlSimpleNav, Uebernahme::NullWird1},
    {"EditSettings", "ShowForeignCols", 0, &CDaten::m_bShowForeignCols, Uebernahme::GenauEins},
    {"EditSettings", "DynamicLoupe", 1, &CDaten::m_bDynamicLoupe, Uebernahme::GenauEins},
    {"EditSettings", "AutosizeLoupe", 0, &CDaten::m_bAutosizeLoupe, Uebernahme::GenauEins},
    {"EditSettings", "SortIgnoreCase", 0, &CDaten::m_bSortIgnoreCase, Uebernahme::GenauEins},
    {"EditSettings", "StammdatComboBoxes", 1, &CDaten::m_bStammdatComboBoxes, Uebernahme::GenauEins},
    {"Settings", "CloseFlagFile", 0, &CDaten::m_bCloseFlagFile, Uebernahme::GenauEins},
    {"database", "webquery", 0, &CDaten::m_bWebQuery, Uebernahme::GenauEins},
};

int LiesProfil(const char* section, const char* key, int vorgabe, int store)
{
    const CHApp* app = CHApp::Get();
    return app != nullptr ? app->GetSettingInt(section, key, vorgabe, store) : vorgabe;
}

std::int32_t Uebernehmen(int wert, Uebernahme uebernahme)
{
    switch (uebernahme) {
    case Uebernahme::GenauEins:
        return wert == 1 ? 1 : 0;
    case Uebernahme::NullWird3:
        return wert == 0 ? 3 : wert;
    case Uebernahme::NullWird1:
        return wert == 0 ? 1 : wert;
    case Uebernahme::WieGelesen:
        break;
    }
    return wert;
}

}  // namespace

int CDaten::ReadProfileSettings()
{
    for (const ProfilOption& option : kDatenOptionen) {
        std::int32_t& ziel = this->*option.option;
        const int vorgabe = option.vorgabe < 0 ? ziel : option.vorgabe;
        ziel = Uebernehmen(LiesProfil(option.section, option.key, vorgabe, kProfil), option.uebernahme);
    }
    return 0;
}

void CDaten::OpenStartWindows()
{
    IFensterDienste* dienste = GetFensterDienste();
    if (dienste == nullptr) return;
    if (!dienste->HatDokumentTitel()) dienste->UpdateTitel();
    AktiveStpOeffnen();
    if (LiesProfil("ElementWin", "Visible", 0, kAnsichten) > 0) dienste->ShowElementWin();
}

void CDaten::RefreshViews(int flags)
{
    m_bFensterSchliessen = 1;
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->AktivesFensterMerken();
    if ((flags & kRefreshHint) != 0) UpdateAllViews(kHintFensterSchliessen);
    AlleFensterZu();
    if ((flags & kRefreshMeldung) != 0) BroadcastUpdateMsg(kUpdateFensterZu);
    CloseAllWindows(kSchliessenMeldung);
    DeletePDlgListe1();
    DeletePDlgListe2();
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->PumpMessages();
    m_bFensterSchliessen = 0;
}

void CDaten::CloseAllWindows(int flags)
{
    if ((flags & kSchliessenMeldung) != 0) BroadcastUpdateMsg(kUpdateFensterZu);
    if ((flags & kSchliessenPlanung) != 0) SetPlanVorbereitung(0);
    if (IFensterDienste* dienste = GetFensterDienste()) {
        // A child that stays open after it was asked once ends the loop, so
        // that a window refusing to close cannot hang it.
        std::set<const CHorixMDIChildWnd*> behandelt;
        while (CHorixMDIChildWnd* kind = dienste->GetAktivesKind()) {
            if (!behandelt.insert(kind).second) break;
            dienste->KindSchliessen(*kind);
            if (dienste->GetAktivesKind() == kind) dienste->MdiNext();
        }
    }
    BroadcastUpdateMsg(kUpdateAlleGeschlossen);
    DeletePDlgListe1();
    DeletePDlgListe2();
}

void CDaten::BroadcastUpdateMsg(std::uint32_t lParam)
{
    NachrichtAnAlle(kUpdateNachricht, 0, static_cast<std::intptr_t>(lParam));
}

void CDaten::UpdateAllViews(int hint)
{
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->UpdateAllViews(hint);
}

void CDaten::AlleFensterZu()
{
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->AlleFensterZu();
}

void CDaten::AktiveStpOeffnen()
{
    // The working mode of the loaded data first; a switch that arranged
    // the windows itself leaves nothing to open.
    if (SetModus(1) != 0) return;
    if (IFensterDienste* dienste = GetFensterDienste()) dienste->AktiveStpOeffnen();
}
