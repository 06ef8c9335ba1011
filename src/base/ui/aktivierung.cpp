#include "base/ui/aktivierung.h"

#include <QApplication>
#include <QWidget>

void BeiAktivierung(QWidget& pane, std::function<void()> aktiv)
{
    QObject::connect(qApp, &QApplication::focusChanged, &pane, [&pane, aktiv = std::move(aktiv)](QWidget* alt, QWidget* neu) {
        if (neu != nullptr && (neu == &pane || pane.isAncestorOf(neu)) && (alt == nullptr || !pane.isAncestorOf(alt)))
            aktiv();
    });
}
