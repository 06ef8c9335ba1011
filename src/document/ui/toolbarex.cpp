#include "document/ui/toolbarex.h"

#include <QComboBox>
#include <QWidgetAction>

#include "document/ui/toolbarbilder.h"
#include "base/happ.h"
#include "base/inidatei.h"

namespace {

// The departments toolbar keeps one height in every layout.
constexpr int kAbteilungenHoehe = 33;

}  // namespace

CIniDatei ToolbarDatei()
{
    const CHApp* app = CHApp::Get();
    return CIniDatei(app != nullptr ? app->ToolbarDatei() : std::filesystem::path());
}

CToolBarEx::CToolBarEx(QWidget* parent) : QToolBar(parent) {}

CToolBarEx::~CToolBarEx() = default;

bool CToolBarEx::LoadToolBar(int ressource, bool buttonListe)
{
    if (!m_Basis.LoadToolBar(ressource, buttonListe)) return false;
    Aufbauen();
    return true;
}

void CToolBarEx::SetIdentity(int barId, const std::string& key, const std::string& name)
{
    m_Basis.SetIdentity(barId, key, name);
    setObjectName(QString::fromStdString(key));
    setWindowTitle(QString::fromStdString(name));
}

QAction* CToolBarEx::Aktion(int befehl)
{
    if (const auto it = m_Aktionen.find(befehl); it != m_Aktionen.end()) return it->second;
    const std::string text = CToolBarBase::GetButtonText(befehl);
    // A command without a text keeps an empty text: a button never shows its number.
    auto* aktion = new QAction(QString::fromStdString(text), this);
    aktion->setData(befehl);
    aktion->setIcon(ButtonBild(befehl));
    connect(aktion, &QAction::triggered, this, [this, befehl] { emit BefehlGewaehlt(befehl); });
    m_Aktionen.emplace(befehl, aktion);
    return aktion;
}

void CToolBarEx::Aufbauen()
{
    for (QAction* aktion : actions()) {
        removeAction(aktion);
        if (aktion->isSeparator()) delete aktion;
    }
    for (const int befehl : m_Basis.Buttons()) {
        if (befehl == 0) {
            addSeparator();
        } else if (const auto it = m_Controls.find(befehl); it != m_Controls.end()) {
            addAction(it->second);
        } else {
            addAction(Aktion(befehl));
        }
    }
}

bool CToolBarEx::DeleteButton(int befehlOderIndex)
{
    if (!m_Basis.DeleteButton(befehlOderIndex)) return false;
    Aufbauen();
    return true;
}

bool CToolBarEx::InsertButton(int vor, int befehl, int verschiebung)
{
    if (!m_Basis.InsertButton(vor, befehl, verschiebung)) return false;
    Aufbauen();
    return true;
}

void CToolBarEx::HideButton(int befehl, bool verbergen)
{
    if (QAction* aktion = ButtonAktion(befehl)) aktion->setVisible(!verbergen);
}

QAction* CToolBarEx::ButtonAktion(int befehl) const
{
    if (m_Basis.CommandToIndex(befehl) < 0) return nullptr;
    if (const auto it = m_Controls.find(befehl); it != m_Controls.end()) return it->second;
    const auto it = m_Aktionen.find(befehl);
    return it != m_Aktionen.end() ? it->second : nullptr;
}

void CToolBarEx::KnopfTexteSetzen(std::span<const SKnopfText> texte)
{
    for (const SKnopfText& text : texte) {
        if (QAction* aktion = ButtonAktion(text.befehl)) {
            aktion->setToolTip(QString::fromUtf8(text.tipp));
            aktion->setStatusTip(QString::fromUtf8(text.status));
        }
    }
}

bool CToolBarEx::SetControl(int befehl, std::unique_ptr<QWidget> control, int breite)
{
    if (m_Basis.CommandToIndex(befehl) < 0 || m_Controls.contains(befehl)) return false;
    if (!control) {
        auto combo = std::make_unique<QComboBox>();
        combo->setObjectName(QString::number(befehl));
        control = std::move(combo);
    }
    control->setFixedWidth(breite);
    control->setFont(font());
    auto* aktion = new QWidgetAction(this);
    aktion->setData(befehl);
    aktion->setDefaultWidget(control.release());  // the action owns it
    m_Controls.emplace(befehl, aktion);
    Aufbauen();
    return true;
}

QWidget* CToolBarEx::FindControl(int befehl) const
{
    const auto it = m_Controls.find(befehl);
    return it != m_Controls.end() ? it->second->defaultWidget() : nullptr;
}

void CToolBarEx::RemoveControl(int befehl)
{
    const auto it = m_Controls.find(befehl);
    if (it == m_Controls.end()) return;
    removeAction(it->second);
    delete it->second;
    m_Controls.erase(it);
    Aufbauen();
}

void CToolBarEx::RestoreState(const CIniDatei& datei)
{
    m_Basis.RestoreState(datei);
    Aufbauen();
}

bool CToolBarEx::SaveState(const CIniDatei& datei) const { return m_Basis.SaveState(datei); }

QSize CToolBarEx::sizeHint() const
{
    QSize groesse = QToolBar::sizeHint();
    if (m_Basis.GetStateKey() == "TB_ABTEILUNGEN") groesse.setHeight(kAbteilungenHoehe);
    return groesse;
}
