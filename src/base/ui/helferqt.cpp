#include "base/ui/helferqt.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

#include "base/ui/qttext.h"

void GetScreenSize(int& breite, int& hoehe)
{
    const QScreen* bildschirm = QApplication::primaryScreen();
    const QSize groesse = bildschirm != nullptr ? bildschirm->size() : QSize();
    breite = groesse.width();
    hoehe = groesse.height();
}

void GetWorkAreaSize(int& breite, int& hoehe)
{
    const QScreen* bildschirm = QApplication::primaryScreen();
    const QRect bereich = bildschirm != nullptr ? bildschirm->availableGeometry() : QRect();
    if (bereich.isEmpty()) {
        GetScreenSize(breite, hoehe);
        return;
    }
    breite = bereich.width();
    hoehe = bereich.height();
}

int ScrollBarSize(const QAbstractScrollArea& bereich, bool horizontal)
{
    const QScrollBar* leiste = horizontal ? bereich.horizontalScrollBar() : bereich.verticalScrollBar();
    if (leiste == nullptr || !leiste->isVisible()) return 0;
    const bool leer = leiste->minimum() == 0 && (leiste->maximum() == 0 || leiste->maximum() == 100) &&
                      leiste->value() == 0 && leiste->pageStep() == 0;
    if (leer) return 0;
    return leiste->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void MoveDlgItemToBottom(QWidget& control, int unten, int links)
{
    const QRect r = control.geometry();
    control.move(links >= 0 ? links : r.x(), unten - r.height());
}

void DrawBitmapAt(QPainter& dc, const QPixmap& bild, int x, int y, int breite, int hoehe)
{
    const int w = breite != 0 ? breite : bild.width();
    const int h = hoehe != 0 ? hoehe : bild.height();
    dc.drawPixmap(QRect(x, y, w, h), bild);
}

int CopyToClipboard(std::string_view text, int flags)
{
    QClipboard* clip = QApplication::clipboard();
    if (text.empty() || clip == nullptr) return -1;
    const QString neu = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if ((flags & 1) == 0) clip->clear();
    clip->setText(neu);
    return 0;
}

bool UrlOeffnen(std::string_view adresse)
{
    const QUrl url(QString::fromUtf8(adresse.data(), static_cast<qsizetype>(adresse.size())));
    return url.isValid() && QDesktopServices::openUrl(url);
}

void SetButtonCheck(QAbstractButton* knopf, int zustand)
{
    if (knopf == nullptr) return;
    auto* box = qobject_cast<QCheckBox*>(knopf);
    if (box != nullptr && zustand == 2) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    if (box != nullptr) {
        box->setCheckState(zustand != 0 ? Qt::Checked : Qt::Unchecked);
        return;
    }
    if (!knopf->isCheckable()) return;
    // A radio button of a group can be unchecked too, as the button's own
    // check message allows.
    const bool exklusiv = knopf->autoExclusive();
    if (zustand == 0) knopf->setAutoExclusive(false);
    knopf->setChecked(zustand != 0);
    knopf->setAutoExclusive(exklusiv);
}

SZeitraumKnoepfe ZeitraumKnoepfe(QWidget* eltern)
{
    SZeitraumKnoepfe knoepfe;
    knoepfe.gruppe = new QGroupBox(QtLinguaText(22125, 6), eltern);
    auto* radios = new QHBoxLayout(knoepfe.gruppe);
    knoepfe.tag = new QRadioButton(QtLinguaText(22125, 2), knoepfe.gruppe);
    knoepfe.woche = new QRadioButton(QtLinguaText(22125, 3), knoepfe.gruppe);
    knoepfe.vonBis = new QRadioButton(QtLinguaText(22125, 1), knoepfe.gruppe);
    radios->addWidget(knoepfe.tag);
    radios->addWidget(knoepfe.woche);
    radios->addWidget(knoepfe.vonBis);
    return knoepfe;
}
