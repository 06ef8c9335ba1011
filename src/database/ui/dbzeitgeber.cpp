#include "database/ui/dbzeitgeber.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "base/programm.h"

CDbZeitgeber::CDbZeitgeber(QObject& besitzer) : m_Besitzer(besitzer)
{
    m_pVorher = TheDienste().Set<IDbZeitgeber>(this);
}

CDbZeitgeber::~CDbZeitgeber()
{
    if (TheDienste().Get<IDbZeitgeber>() == this) TheDienste().Set<IDbZeitgeber>(m_pVorher);
    for (auto& [id, timer] : m_Timer) delete timer;
}

std::uint32_t CDbZeitgeber::Start(std::uint32_t id, int millisekunden, std::function<void()> tick)
{
    Kill(id);
    auto* timer = new QTimer(&m_Besitzer);  // owned by the frame; deleted by Kill
    QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
    timer->start(millisekunden);
    m_Timer[id] = timer;
    return id;
}

void CDbZeitgeber::Kill(std::uint32_t id)
{
    const auto it = m_Timer.find(id);
    if (it == m_Timer.end()) return;
    it->second->stop();
    it->second->deleteLater();
    m_Timer.erase(it);
}

bool CDbZeitgeber::IsShiftGedrueckt()
{
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

void CDbZeitgeber::HauptfensterSchliessen()
{
    if (auto* fenster = qobject_cast<QWidget*>(&m_Besitzer)) {
        QMetaObject::invokeMethod(fenster, &QWidget::close, Qt::QueuedConnection);
    }
}
