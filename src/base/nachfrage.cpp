#include "base/nachfrage.h"

#include <utility>

#include "base/happ.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "base/warnungen.h"

namespace {

struct CNachfrageFabrikHaken {
    using Typ = NachfrageDialogFabrik;
};

NachfrageDialogFabrik& NachfrageFabrik()
{
    return TheDienste().Wert<CNachfrageFabrikHaken>();
}

struct SNachfrageKontext {
    const void* objekt = nullptr;
    std::string text;
};

SNachfrageKontext& NachfrageKontextDaten()
{
    static SNachfrageKontext kontext;
    return kontext;
}

constexpr const char* kNachfrageSection = "Messages";
constexpr int kNachfrageStore = 1;

}  // namespace

NachfrageDialogFabrik SetNachfrageDialogFabrik(NachfrageDialogFabrik fabrik)
{
    return std::exchange(NachfrageFabrik(), std::move(fabrik));
}

void CNachfrageKontext::Set(const void* objekt, std::string text)
{
    NachfrageKontextDaten().objekt = objekt;
    NachfrageKontextDaten().text = std::move(text);
}

const void* CNachfrageKontext::GetObjekt() { return NachfrageKontextDaten().objekt; }

const std::string& CNachfrageKontext::GetText() { return NachfrageKontextDaten().text; }

CNachfrage::CNachfrage(int buttonSet, int iconKind) : m_nButtons(buttonSet), m_nIcon(iconKind) {}

CNachfrage::~CNachfrage() = default;

void CNachfrage::SetStyle(int iconKind) { m_nIcon = iconKind; }

void CNachfrage::SetButtons(int buttonSet) { m_nButtons = buttonSet; }

bool CNachfrage::IsBatch()
{
    const CHApp* app = CHApp::Get();
    return app != nullptr && app->m_bBatch != 0;
}

int CNachfrage::Ausfuehren(const std::string& text, bool dauerhaft, bool& haken)
{
    haken = false;
    // A dialog for this question only: a question object may outlive the
    // dialog factory that was registered when it last asked (the window
    // that owns the dialogs, a test's stand-in).
    if (!NachfrageFabrik()) return kNachfrageKeinDialog;
    const std::unique_ptr<INachfrageDialog> dialog = NachfrageFabrik()(m_nButtons, m_nIcon);
    if (!dialog) return kNachfrageKeinDialog;
    return dialog->Ausfuehren(text, dauerhaft, haken);
}

int CNachfrage::Show(std::string_view text)
{
    if (IsBatch()) return 1;
    if (m_bAus) return m_nLetzteAntwort;
    const std::string frage = text.empty() ? CNachfrageKontext::GetText() : std::string(text);
    bool haken = false;
    const int antwort = Ausfuehren(frage, false, haken);
    m_bAus = haken;
    m_nLetzteAntwort = antwort;
    return antwort;
}

std::string CNachfrage::AskText(int nr, std::string_view extra)
{
    std::string text;
    const std::string nummer = std::to_string(nr);
    for (int zeile = 1; zeile <= 9; ++zeile) {
        bool gefunden = false;
        const std::string teil = LinguaText(nr, zeile, &gefunden);
        if (!gefunden || teil == nummer) break;
        text += ' ';
        text += teil;
    }
    text += extra;
    return text;
}

int CNachfrage::Ask(int nr, std::string_view extra)
{
    if (IsBatch()) return 1;
    IWarnungsRegister& reg = GetWarnungsRegister();
    if (reg.IndexOf(nr) < 0) reg.Register(nr, !m_bAus);
    const CHApp* app = CHApp::Get();
    const std::string schluessel = std::to_string(nr);
    if (!reg.IsOn(nr)) {
        if (m_bPersist && app != nullptr) {
            m_nLetzteAntwort = app->GetSettingInt(kNachfrageSection, schluessel, m_nLetzteAntwort, kNachfrageStore);
        }
        return m_nLetzteAntwort;
    }
    bool haken = false;
    const int antwort = Ausfuehren(AskText(nr, extra), true, haken);
    m_bAus = haken;
    m_nLetzteAntwort = antwort;
    if (haken) {
        reg.SetOn(nr, false);
        if (m_bPersist && app != nullptr) app->WriteSettingInt(kNachfrageSection, schluessel, antwort, kNachfrageStore);
    }
    return antwort;
}

int CNachfrageObj::IndexOf(const void* objekt) const
{
    for (std::size_t i = 0; i < m_apGefragt.size(); ++i) {
        if (m_apGefragt[i] == objekt) return static_cast<int>(i);
    }
    return -1;
}

int CNachfrageObj::AskFor(const void* objekt, std::string_view text)
{
    if (IsBatch()) return 1;
    const void* element = objekt != nullptr ? objekt : CNachfrageKontext::GetObjekt();
    if (element == nullptr) return 1;
    if (IndexOf(element) >= 0) return 1;
    const std::string frage = objekt != nullptr ? std::string(text) : CNachfrageKontext::GetText();
    bool haken = false;
    const int antwort = Ausfuehren(frage, false, haken);
    if (haken) m_apGefragt.push_back(element);
    return antwort;
}
