#include "report/ui/stpkopie.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>

QImage StpBild(QSize groesse, const std::function<void(QPainter&)>& zeichnen)
{
    QImage bild(groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    if (zeichnen) zeichnen(maler);
    return bild;
}

void CopyStpAsBitmap(QSize groesse, const std::function<void(QPainter&)>& zeichnen, const std::string& text)
{
    QClipboard* ablage = QApplication::clipboard();
    if (ablage == nullptr) return;
    // Picture and text travel together: putting the text alone would take
    // the picture off the clipboard again.
    auto daten = std::make_unique<QMimeData>();
    daten->setImageData(StpBild(groesse, zeichnen));
    daten->setText(QString::fromStdString(text));
    ablage->clear();
    ablage->setMimeData(daten.release());  // the clipboard takes it
}
