#include "app/ui/toolbarbilder.h"

#include <optional>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>

#include "app/toolbarbase.h"

namespace {

constexpr int kGroesse = 16;

std::optional<QStyle::StandardPixmap> StandardBild(int befehl)
{
    switch (befehl) {
    case 30000: return QStyle::SP_MediaSkipBackward;  // first element
    case 30001: return QStyle::SP_MediaSkipForward;   // last element
    case 30002: return QStyle::SP_ArrowRight;         // next element
    case 30003: return QStyle::SP_ArrowLeft;          // previous element
    case 30036: return QStyle::SP_DialogSaveButton;
    case 30085: return QStyle::SP_DialogCloseButton;
    case 30125: return QStyle::SP_BrowserReload;      // the Info display restored
    case 57600: return QStyle::SP_FileIcon;
    case 57601: return QStyle::SP_DialogOpenButton;
    case 57643: return QStyle::SP_ArrowBack;          // undo
    case 57644: return QStyle::SP_ArrowForward;       // redo
    case 57664: return QStyle::SP_MessageBoxInformation;
    case 57669: return QStyle::SP_DialogHelpButton;
    default: return std::nullopt;
    }
}

// The first letters of the first two words of the text (its "&" left out).
QString Kuerzel(const QString& text)
{
    QString ohne = text;
    ohne.remove(QLatin1Char('&'));
    QString kuerzel;
    for (const QString& wort : ohne.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts)) {
        kuerzel += wort.front().toUpper();
        if (kuerzel.size() == 2) break;
    }
    return kuerzel;
}

QIcon Kachel(int befehl)
{
    QPixmap bild(kGroesse, kGroesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor farbe = QColor::fromHsv((befehl * 47) % 360, 120, 200);
    maler.setBrush(farbe);
    maler.setPen(farbe.darker(150));
    maler.drawRoundedRect(QRectF(0.5, 0.5, kGroesse - 1, kGroesse - 1), 3, 3);
    QFont schrift = maler.font();
    schrift.setPixelSize(8);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QRect(0, 0, kGroesse, kGroesse), Qt::AlignCenter,
                   Kuerzel(QString::fromStdString(CToolBarBase::GetButtonText(befehl))));
    return QIcon(bild);
}

}  // namespace

QIcon ButtonBild(int befehl)
{
    if (const auto standard = StandardBild(befehl)) {
        if (QIcon bild = QApplication::style()->standardIcon(*standard); !bild.isNull()) return bild;
    }
    return Kachel(befehl);
}
