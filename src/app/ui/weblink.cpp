#include "app/ui/weblink.h"

#include <QDesktopServices>
#include <QMouseEvent>

CWebLink::CWebLink(const QString& text, QUrl adresse, int hoehe, bool zentriert, QWidget* parent)
    : QLabel(text, parent), m_Adresse(std::move(adresse))
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(hoehe);
    schrift.setWeight(QFont::Normal);
    if (m_Adresse.isValid()) {
        schrift.setItalic(true);
        schrift.setUnderline(true);
        setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        setCursor(Qt::PointingHandCursor);
    }
    setFont(schrift);
    setAlignment((zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

bool CWebLink::Oeffnen() const { return m_Adresse.isValid() && QDesktopServices::openUrl(m_Adresse); }

void CWebLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) Oeffnen();
    QLabel::mouseReleaseEvent(event);
}
