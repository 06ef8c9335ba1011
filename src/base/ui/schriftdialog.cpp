#include "base/ui/schriftdialog.h"

#include <QApplication>
#include <QFontDialog>
#include <QScreen>

#include <cmath>

#include "base/schriftkontext.h"
#include "base/texttabelle.h"
#include "base/ui/schriftqt.h"
#include "base/zeichenmittel.h"

namespace {
constexpr int kTextSchrift = 9021;
}  // namespace

std::optional<SchriftWahl> QtSchriftDialog(const CSchrift& schrift, QWidget* eltern)
{
    if (eltern == nullptr) eltern = QApplication::activeWindow();
    bool ok = false;
    const QFont gewaehlt = QFontDialog::getFont(&ok, SchriftZuQFont(schrift), eltern,
                                                QString::fromStdString(LinguaText(kTextSchrift, 1)));
    if (!ok) return std::nullopt;
    return SchriftWahl{gewaehlt.family().toStdString(), schrift.m_nCharset,
                       static_cast<int>(std::lround(gewaehlt.pointSizeF() * 10.0))};
}

void SchriftDiensteAnmelden(QWidget& hauptfenster, void (*schriftGewaehlt)())
{
    SetMessKontextFabrik([] { return std::unique_ptr<CSchriftKontext>(std::make_unique<CQtMessKontext>()); });
    SetSchriftDialog([](const CSchrift& schrift) { return QtSchriftDialog(schrift); });
    SetSchriftGewaehltFn(schriftGewaehlt);
    CZeichenMittel& mittel = CZeichenMittel::Get();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        mittel.m_nBildschirmBreite = bildschirm->size().width();
        mittel.m_nBildschirmHoehe = bildschirm->size().height();
    }
    CQtSchriftKontext kontext(hauptfenster);
    mittel.Init(kontext);
}
