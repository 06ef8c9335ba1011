#include "base/ui/broadcast.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

struct SBroadcastStand {
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool bisAntwort = true;  // the first answer equal to lParam ends the walk
    std::intptr_t ergebnis = 0;
    QWidget* fenster = nullptr;
};

// The child widgets of `eltern` that are no windows of their own, topmost
// first (Qt keeps the stacking order in the order of the children).
QList<QPointer<QWidget>> BroadcastKinder(const QWidget& eltern)
{
    QList<QPointer<QWidget>> kinder;
    const QObjectList& alle = eltern.children();
    for (auto it = alle.crbegin(); it != alle.crend(); ++it) {
        auto* kind = qobject_cast<QWidget*>(*it);
        if (kind != nullptr && !kind->isWindow()) kinder.append(kind);
    }
    return kinder;
}

// True when the walk stops (a widget answered lParam).
bool BroadcastUnter(const QWidget& eltern, SBroadcastStand& stand, bool tief)
{
    // A widget may close or delete others while it handles the message.
    for (const QPointer<QWidget>& kind : BroadcastKinder(eltern)) {
        if (kind.isNull()) continue;
        stand.ergebnis = NachrichtSenden(*kind, stand.message, stand.wParam, stand.lParam);
        if (stand.bisAntwort && stand.ergebnis == stand.lParam) {
            stand.fenster = kind.data();
            return true;
        }
        if (tief && !kind.isNull() && BroadcastUnter(*kind, stand, tief)) return true;
    }
    return false;
}

// The windows of their own whose parent lies in the window of `eltern`
// (dialogs, floating bars, also those opened over a widget deep inside),
// topmost first; the windows they own in turn are theirs.
void EigeneFensterSammeln(const QWidget& eltern, QList<QPointer<QWidget>>& fenster)
{
    const QObjectList& alle = eltern.children();
    for (auto it = alle.crbegin(); it != alle.crend(); ++it) {
        auto* kind = qobject_cast<QWidget*>(*it);
        if (kind == nullptr) continue;
        if (kind->isWindow()) {
            fenster.append(kind);
        } else {
            EigeneFensterSammeln(*kind, fenster);
        }
    }
}

}  // namespace

QEvent::Type CFensterNachricht::Typ()
{
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

CFensterNachricht::CFensterNachricht(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
    : QEvent(Typ()), m_nNachricht(message), m_nWParam(wParam), m_nLParam(lParam)
{
}

CFensterNachricht* CFensterNachricht::Als(QEvent* ereignis, std::uint32_t message)
{
    if (ereignis == nullptr || ereignis->type() != Typ()) return nullptr;
    auto* nachricht = static_cast<CFensterNachricht*>(ereignis);
    return nachricht->Nachricht() == message ? nachricht : nullptr;
}

std::intptr_t NachrichtSenden(QWidget& fenster, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    CFensterNachricht nachricht(message, wParam, lParam);
    QCoreApplication::sendEvent(&fenster, &nachricht);
    return nachricht.Ergebnis();
}

std::intptr_t BroadcastMsg(QWidget* parent, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                           QWidget** fenster)
{
    SBroadcastStand stand{message, wParam, lParam};
    if (parent != nullptr) BroadcastUnter(*parent, stand, true);
    if (fenster != nullptr) *fenster = stand.fenster;
    return stand.ergebnis;
}

std::intptr_t NachrichtAnAlleFenster(QWidget& hauptfenster, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam, bool tief)
{
    SBroadcastStand stand{message, wParam, lParam, false};
    BroadcastUnter(hauptfenster, stand, tief);
    QList<QPointer<QWidget>> eigene;
    EigeneFensterSammeln(hauptfenster, eigene);
    std::intptr_t ergebnis = 0;
    for (const QPointer<QWidget>& fenster : eigene) {
        if (!fenster.isNull()) ergebnis = NachrichtSenden(*fenster, message, wParam, lParam);
    }
    return ergebnis;
}
