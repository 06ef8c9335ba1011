#include "document/ui/rechteckrahmen.h"

#include <string>

#include <QMdiArea>

#include "document/ui/vorlagenrahmen.h"
#include "document/ui/hauptfenster.h"
#include "document/vorlagen.h"
#include "base/happ.h"
#include "base/progmodus.h"
#include "base/rechtecktext.h"
#include "document/hdoc.h"

namespace {

constexpr int kRechteckAnsichten = 3;  // the views file

}  // namespace

CRechteckRahmen::CRechteckRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, const char* section)
    : CHorixMDIChildWnd(doc, vorlage), m_pSection(section)
{
}

CRechteckRahmen::~CRechteckRahmen()
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr || !m_Normal.isValid()) return;
    const CRect rechteck{m_Normal.left(), m_Normal.top(), m_Normal.right() + 1, m_Normal.bottom() + 1};
    app->WriteSettingString(m_pSection, "WinSize", RectText(rechteck), kRechteckAnsichten);
}

QRect CRechteckRahmen::GespeichertesRechteck() const
{
    const CHApp* app = CHApp::Get();
    if (app == nullptr) return {};
    CRect r{};
    RectFromText(app->GetSettingString(m_pSection, "WinSize", "", kRechteckAnsichten), r);
    if (r.right <= r.left || r.bottom <= r.top) return {};
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void CRechteckRahmen::VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage) { m_pVorlage = std::move(vorlage); }

void CRechteckRahmen::NormalMerken()
{
    if (!isMinimized() && !isMaximized()) m_Normal = geometry();
}

void CRechteckRahmen::moveEvent(QMoveEvent* event)
{
    CHorixMDIChildWnd::moveEvent(event);
    NormalMerken();
}

void CRechteckRahmen::resizeEvent(QResizeEvent* event)
{
    CHorixMDIChildWnd::resizeEvent(event);
    NormalMerken();
}

CHorixMDIChildWnd* RahmenMitEigenerVorlage(std::string_view rahmenKlasse, std::string_view ansichtKlasse,
                                           std::unique_ptr<CHorixDocTemplate>& vorlage,
                                           const std::function<bool(CHorixMDIChildWnd&)>& passt)
{
    const std::optional<SFensterZiel> ziel = FensterZiel();
    if (!ziel) return nullptr;
    vorlage = std::make_unique<CHorixDocTemplate>(
        ziel->manager, CVorlagenArt{CProgModus::IsLightModus() ? kMenuLight : kMenuVoll, rahmenKlasse, ansichtKlasse});
    QMdiArea& bereich = ziel->bereich;
    CHorixMDIChildWnd* neu = CreateNewFrame(*vorlage, ziel->doc, bereich);
    if (neu != nullptr && !passt(*neu)) {
        bereich.removeSubWindow(neu);
        delete neu;
        neu = nullptr;
    }
    if (neu == nullptr) vorlage.reset();
    return neu;
}

CRechteckRahmen* EigenenRahmenErzeugen(std::string_view rahmenKlasse, std::string_view ansichtKlasse)
{
    std::unique_ptr<CHorixDocTemplate> vorlage;
    auto* rahmen = qobject_cast<CRechteckRahmen*>(RahmenMitEigenerVorlage(
        rahmenKlasse, ansichtKlasse, vorlage,
        [](CHorixMDIChildWnd& neu) { return qobject_cast<CRechteckRahmen*>(&neu) != nullptr; }));
    if (rahmen != nullptr) rahmen->VorlageUebernehmen(std::move(vorlage));
    return rahmen;
}

void RahmenNachVorne(CHorixMDIChildWnd& rahmen)
{
    if (rahmen.isMinimized()) rahmen.showNormal();
    rahmen.raise();
    if (rahmen.mdiArea() != nullptr) rahmen.mdiArea()->setActiveSubWindow(&rahmen);
}
