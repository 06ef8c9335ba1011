#include "document/ui/toolbarbilder.h"

#include <array>
#include <tuple>
#include <string_view>
#include <utility>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "document/befehle.h"
#include "document/hauptleisten.h"
#include "document/toolbarbase.h"

namespace {

using M = EBildMotiv;

// Words of the button text and their motif, the more particular first.
constexpr std::array<std::pair<std::string_view, EBildMotiv>, 56> kWoerter{{
    {"rückgängig", M::Rueckgaengig}, {"seitenansicht", M::Vorschau}, {"vorschau", M::Vorschau},  {"druck", M::Drucken},
    {"lösch", M::Loeschen},          {"entfern", M::Loeschen},       {"speicher", M::Speichern}, {"hilfe", M::Hilfe},
    {"assistent", M::Hilfe},         {"stundenplan", M::Stundenplan}, {"stundenpläne", M::Stundenplan},
    {"planungs", M::Stundenplan},    {"optimier", M::Optimierung},   {"diagnose", M::Diagnose},  {"analyse", M::Diagnose},
    {"konflikt", M::Diagnose},       {"vergleich", M::Diagnose},     {"lehrer", M::Lehrer},      {"klasse", M::Klasse},
    {"raum", M::Raum},               {"räume", M::Raum},             {"student", M::Student},    {"fach", M::Fach},
    {"fächer", M::Fach},             {"kurs", M::Fach},              {"unterricht", M::Fach},    {"band", M::Fach},
    {"kalender", M::Kalender},       {"ferien", M::Kalender},        {"periode", M::Kalender},   {"klausur", M::Kalender},
    {"absenz", M::Kalender},         {"veranstalt", M::Kalender},    {"tag", M::Kalender},       {"farbe", M::Farbe},
    {"zeit", M::Zeit},               {"stunde", M::Zeit},            {"minute", M::Zeit},        {"fix", M::Fixieren},
    {"sperr", M::Fixieren},          {"vertretung", M::Tausch},      {"tausch", M::Tausch},      {"koppel", M::Tausch},
    {"verleg", M::Tausch},           {"mail", M::Mail},              {"html", M::Web},           {"info", M::Web},
    {"fenster", M::Fenster},         {"einstellung", M::Einstellungen}, {"felder", M::Einstellungen},
    {"neuanzeige", M::Neuanzeige},   {"refresh", M::Neuanzeige},     {"nächst", M::Vor},         {"vorherig", M::Zurueck},
    {"neu", M::Neu},                 {"liste", M::Liste},
}};

constexpr std::array<std::string_view, 33> kNamen{
    "document-new",       "document-open",  "document-save",   "document-print", "document-print-preview",
    "edit-undo",          "edit-delete",    "help-browser",    "dialog-information", "x-office-calendar",
    "x-office-spreadsheet", "avatar-default", "system-users",  "go-home",        "x-office-document",
    "user-info",          "system-run",     "edit-find",       "preferences-system", "preferences-system-windows",
    "text-x-generic",     "go-previous",    "go-next",         "go-first",       "go-last",
    "applications-graphics", "appointment-new", "system-lock-screen", "media-playlist-shuffle", "mail-message-new",
    "internet-web-browser", "view-refresh", "system-run",
};

static_assert(kNamen.size() == static_cast<std::size_t>(M::Befehl) + 1, "a name for each motif");

// ---- the drawn set: simple shapes on a 16-unit square ----

QColor MotivFarbe(EBildMotiv motiv)
{
    using enum EBildMotiv;
    switch (motiv) {
    case Lehrer: return QColor(52, 101, 164);
    case Klasse: return QColor(78, 154, 6);
    case Student: return QColor(117, 80, 123);
    case Raum: return QColor(193, 125, 17);
    case Loeschen: return QColor(204, 0, 0);
    case Optimierung: case Vor: case Zurueck: case Anfang: case Ende: return QColor(78, 154, 6);
    default: return QColor(85, 87, 83);
    }
}

void Person(QPainter& maler, QPointF mitte, double masse)
{
    maler.drawEllipse(QPointF(mitte.x(), mitte.y() - 3.2 * masse), 2.4 * masse, 2.4 * masse);
    QPainterPath koerper;
    koerper.moveTo(mitte.x() - 4.5 * masse, mitte.y() + 5 * masse);
    koerper.quadTo(mitte.x() - 4.5 * masse, mitte.y(), mitte.x(), mitte.y());
    koerper.quadTo(mitte.x() + 4.5 * masse, mitte.y(), mitte.x() + 4.5 * masse, mitte.y() + 5 * masse);
    koerper.closeSubpath();
    maler.drawPath(koerper);
}

void Blatt(QPainter& maler)
{
    maler.setBrush(Qt::white);
    maler.drawPolygon(QPolygonF{QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13, 4.5), QPointF(13, 14.5), QPointF(3, 14.5)});
}

void Pfeil(QPainter& maler, bool rechts, bool strich)
{
    const double s = rechts ? 1 : -1;
    maler.drawPolygon(QPolygonF{QPointF(8 - 4 * s, 5.5), QPointF(8, 5.5), QPointF(8, 2.5), QPointF(8 + 5 * s, 8),
                                QPointF(8, 13.5), QPointF(8, 10.5), QPointF(8 - 4 * s, 10.5)});
    if (strich) maler.drawRect(QRectF(rechts ? 13.5 : 1, 2.5, 1.5, 11));
}

void Raster(QPainter& maler, const QColor& kopf)
{
    maler.setBrush(Qt::white);
    maler.drawRect(QRectF(1.5, 2.5, 13, 12));
    maler.fillRect(QRectF(2, 3, 12, 3), kopf);
    for (const double x : {5.5, 9.0, 12.0}) maler.drawLine(QPointF(x, 6), QPointF(x, 14.5));
    for (const double y : {9.0, 12.0}) maler.drawLine(QPointF(1.5, y), QPointF(14.5, y));
}

void Zeichnen(QPainter& maler, EBildMotiv motiv)
{
    using enum EBildMotiv;
    const QColor farbe = MotivFarbe(motiv);
    QPen stift(farbe.darker(140), 1);
    maler.setPen(stift);
    maler.setBrush(farbe);
    switch (motiv) {
    case Neu:
        Blatt(maler);
        maler.setBrush(QColor(252, 233, 79));
        maler.drawEllipse(QPointF(11.5, 11.5), 3, 3);
        break;
    case Oeffnen:
        maler.setBrush(QColor(233, 185, 110));
        maler.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7, 5), QPointF(14.5, 5), QPointF(14.5, 13.5),
                                    QPointF(1.5, 13.5)});
        maler.setBrush(QColor(252, 175, 62));
        maler.drawPolygon(QPolygonF{QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        break;
    case Speichern:
        maler.setBrush(QColor(52, 101, 164));
        maler.drawRect(QRectF(1.5, 1.5, 13, 13));
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(4, 1.5, 8, 5));
        maler.drawRect(QRectF(4, 9.5, 8, 5));
        break;
    case Drucken:
    case Vorschau:
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(4.5, 1.5, 7, 6));
        maler.setBrush(QColor(136, 138, 133));
        maler.drawRect(QRectF(1.5, 6.5, 13, 6));
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(4.5, 10.5, 7, 4));
        if (motiv == Vorschau) {
            maler.setBrush(Qt::NoBrush);
            maler.setPen(QPen(QColor(32, 74, 135), 1.5));
            maler.drawEllipse(QPointF(10.5, 5.5), 3, 3);
            maler.drawLine(QPointF(12.5, 7.5), QPointF(15, 10));
        }
        break;
    case Rueckgaengig:
    case Neuanzeige:
    case Tausch: {
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(QColor(32, 74, 135), 2));
        maler.drawArc(QRectF(3, 3, 10, 10), motiv == Rueckgaengig ? 0 : 30 * 16, motiv == Rueckgaengig ? 200 * 16 : 300 * 16);
        maler.setBrush(QColor(32, 74, 135));
        maler.setPen(Qt::NoPen);
        maler.drawPolygon(QPolygonF{QPointF(0.5, 6), QPointF(6, 6), QPointF(3, 10.5)});
        if (motiv == Tausch) maler.drawPolygon(QPolygonF{QPointF(15.5, 10), QPointF(10, 10), QPointF(13, 5.5)});
        break;
    }
    case Loeschen:
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(farbe, 2.5, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        maler.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case Hilfe:
    case Info: {
        maler.setBrush(QColor(52, 101, 164));
        maler.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        maler.setPen(Qt::white);
        QFont schrift = maler.font();
        schrift.setPixelSize(11);
        schrift.setBold(true);
        maler.setFont(schrift);
        maler.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, motiv == Hilfe ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    case Kalender:
        Raster(maler, QColor(204, 0, 0));
        maler.fillRect(QRectF(9.5, 9.5, 2, 2), QColor(204, 0, 0));
        break;
    case Stundenplan:
    case Liste:
        Raster(maler, motiv == Stundenplan ? QColor(114, 159, 207) : QColor(186, 189, 182));
        if (motiv == Stundenplan) maler.fillRect(QRectF(6, 9.5, 3, 2), QColor(138, 226, 52));
        break;
    case Lehrer:
    case Student:
        Person(maler, QPointF(8, 8), 1.2);
        break;
    case Klasse:
        Person(maler, QPointF(5, 9), 0.9);
        Person(maler, QPointF(11, 9), 0.9);
        break;
    case Raum:
        maler.drawPolygon(QPolygonF{QPointF(8, 1.5), QPointF(15, 7.5), QPointF(13, 7.5), QPointF(13, 14.5), QPointF(3, 14.5),
                                    QPointF(3, 7.5), QPointF(1, 7.5)});
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(6.5, 9.5, 3, 5));
        break;
    case Fach:
        maler.setBrush(QColor(173, 127, 168));
        maler.drawRect(QRectF(2.5, 1.5, 11, 13));
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(5, 4, 6, 3));
        break;
    case Optimierung:
        maler.drawPolygon(QPolygonF{QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)});
        break;
    case Diagnose:
        maler.setBrush(QColor(255, 255, 255, 200));
        maler.setPen(QPen(QColor(46, 52, 54), 1.8));
        maler.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        maler.setPen(QPen(QColor(46, 52, 54), 2.5, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        break;
    case Einstellungen:
    case Befehl: {
        maler.setBrush(QColor(136, 138, 133));
        QPainterPath rad;
        for (int zahn = 0; zahn < 8; ++zahn) {
            QTransform drehung;
            drehung.translate(8, 8).rotate(zahn * 45);
            rad.addPolygon(drehung.map(QPolygonF(QRectF(-1.5, -7.5, 3, 4))));
        }
        rad.addEllipse(QPointF(8, 8), 5, 5);
        maler.drawPath(rad.simplified());
        maler.setBrush(Qt::white);
        maler.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    }
    case Fenster:
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(1.5, 1.5, 9, 8));
        maler.drawRect(QRectF(5.5, 6.5, 9, 8));
        maler.fillRect(QRectF(6, 7, 8.5, 2), QColor(52, 101, 164));
        maler.fillRect(QRectF(2, 2, 8.5, 2), QColor(52, 101, 164));
        break;
    case Zurueck:
    case Vor:
        Pfeil(maler, motiv == Vor, false);
        break;
    case Anfang:
    case Ende:
        Pfeil(maler, motiv == Ende, true);
        break;
    case Farbe:
        for (const auto& [x, y, c] : {std::tuple{5.0, 5.5, QColor(204, 0, 0)}, std::tuple{11.0, 5.5, QColor(78, 154, 6)},
                                      std::tuple{8.0, 11.0, QColor(52, 101, 164)}}) {
            maler.setBrush(c);
            maler.drawEllipse(QPointF(x, y), 3.5, 3.5);
        }
        break;
    case Zeit:
        maler.setBrush(Qt::white);
        maler.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        maler.setPen(QPen(QColor(46, 52, 54), 1.5));
        maler.drawLine(QPointF(8, 8), QPointF(8, 4));
        maler.drawLine(QPointF(8, 8), QPointF(11, 9.5));
        break;
    case Fixieren:
        maler.setBrush(QColor(252, 175, 62));
        maler.drawRect(QRectF(3.5, 7.5, 9, 7));
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(QColor(85, 87, 83), 1.5));
        maler.drawArc(QRectF(5, 2.5, 6, 9), 0, 180 * 16);
        break;
    case Mail:
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(1.5, 3.5, 13, 9));
        maler.drawPolyline(QPolygonF{QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)});
        break;
    case Web:
        maler.setBrush(QColor(114, 159, 207));
        maler.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        maler.setBrush(Qt::NoBrush);
        maler.setPen(QPen(QColor(32, 74, 135), 1));
        maler.drawEllipse(QRectF(5, 1.5, 6, 13));
        maler.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    }
}

}  // namespace

EBildMotiv ButtonMotiv(int befehl)
{
    // The command's record names the motif its text does not tell; the
    // periods' combo box on the main bar has no record.
    if (const SBefehl* b = FindeBefehl(befehl); b != nullptr && b->id == befehl && b->bild != M::Befehl) return b->bild;
    if (befehl == leiste::kPeriodenCombo) return M::Kalender;
    const QString text = QString::fromStdString(CToolBarBase::GetButtonText(befehl)).remove(QLatin1Char('&')).toLower();
    for (const auto& [wort, motiv] : kWoerter) {
        if (text.contains(QString::fromUtf8(wort.data(), static_cast<qsizetype>(wort.size())))) return motiv;
    }
    return M::Befehl;
}

QString MotivName(EBildMotiv motiv)
{
    const std::string_view name = kNamen[static_cast<std::size_t>(motiv)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QPixmap MotivGezeichnet(EBildMotiv motiv, int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(groesse / 16.0, groesse / 16.0);
    Zeichnen(maler, motiv);
    return bild;
}

QIcon ButtonBild(int befehl)
{
    const EBildMotiv motiv = ButtonMotiv(befehl);
    if (QIcon bild = QIcon::fromTheme(MotivName(motiv)); !bild.isNull()) return bild;
    QIcon gezeichnet;
    for (const int groesse : {16, 24, 32}) gezeichnet.addPixmap(MotivGezeichnet(motiv, groesse));
    return gezeichnet;
}
