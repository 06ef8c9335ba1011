#include "grid/ui/gridtabellenmodell.h"

#include "grid/auswahlliste.h"

#include <QBrush>
#include <QPixmap>

#include "grid/gridkern.h"

QColor GridFarbe(unsigned farbe)
{
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

Qt::Alignment GridAusrichtung(int code)
{
    if (code < 0 || code > 8)
        code = grid::kLinks;
    static constexpr Qt::Alignment kWaagrecht[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment kSenkrecht[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return kWaagrecht[code / 3] | kSenkrecht[code % 3];
}

int CGridTabellenModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Grid.GetRows();
}

int CGridTabellenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Grid.GetCols();
}

QFont CGridTabellenModell::Schrift(const CGridZelle& zelle) const
{
    QFont schrift(QString::fromStdString(zelle.strSchrift.empty() ? m_Grid.GetFontName() : zelle.strSchrift));
    const float groesse = zelle.fGroesse > 0 ? zelle.fGroesse : m_Grid.GetFontSize();
    if (groesse > 0)
        schrift.setPointSizeF(groesse);
    schrift.setBold(zelle.bFett || m_Grid.GetFontBold());
    schrift.setItalic(zelle.bKursiv);
    schrift.setUnderline(zelle.bUnterstrichen);
    schrift.setStrikeOut(zelle.bDurchgestrichen);
    return schrift;
}

QVariant CGridTabellenModell::data(const QModelIndex& index, int role) const
{
    const int zeile = index.row();
    const int spalte = index.column();
    if (!index.isValid() || zeile >= m_Grid.GetRows() || spalte >= m_Grid.GetCols())
        return {};
    const CGridZelle& zelle = m_Grid.ZelleRef(zeile, spalte);
    const bool festeZeile = zeile < m_Grid.GetFixedRows();
    const bool fest = festeZeile || spalte < m_Grid.GetFixedCols();
    const bool hakenSpalte = !fest && m_Grid.GetColDataType(spalte) == grid::kTypBool;
    switch (role) {
    case Qt::DisplayRole:
        if (hakenSpalte)
            return {};
        if (!festeZeile)  // a keyed list shows the text of the stored key
            return QString::fromStdString(AuswahlAnzeige(m_Grid.AuswahlListe(zeile, spalte), zelle.strText));
        return QString::fromStdString(zelle.strText);
    case Qt::EditRole:
        if (hakenSpalte)
            return {};
        return QString::fromStdString(zelle.strText);
    case Qt::BackgroundRole:
        if (zelle.hintergrund)
            return QBrush(GridFarbe(*zelle.hintergrund));
        if (fest)
            return QBrush(GridFarbe(m_Grid.GetBackColorFixed()));
        if (spalte < m_Grid.GetFixedCols() + m_Grid.GetFrozenCols())
            return QBrush(GridFarbe(m_Grid.GetBackColorFrozen()));
        return {};
    case Qt::ForegroundRole:
        if (zelle.vordergrund)
            return QBrush(GridFarbe(*zelle.vordergrund));
        return {};
    case Qt::TextAlignmentRole: {
        int code = zelle.nAusrichtung;
        if (code < 0 && festeZeile)
            code = m_Grid.GetFixedAlignment(spalte);
        if (code < 0)
            code = m_Grid.GetColAlignment(spalte);
        return QVariant::fromValue(GridAusrichtung(code));
    }
    case Qt::FontRole:
        return Schrift(zelle);
    case Qt::CheckStateRole: {
        int haken = zelle.nHaken;
        if (haken == grid::kKeinHaken && hakenSpalte)
            haken = grid::kHakenLeer;
        if (haken == grid::kHakenGesetzt)
            return Qt::Checked;
        if (haken == grid::kHakenLeer)
            return Qt::Unchecked;
        return {};
    }
    case Qt::DecorationRole:
        if (zelle.bild.nId != 0) {
            // bitmaps are resources named by their number
            QPixmap bild(QStringLiteral(":/bitmaps/%1.png").arg(zelle.bild.nId));
            if (!bild.isNull())
                return bild;
        }
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags CGridTabellenModell::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CGridTabellenModell::ZelleNeu(int zeile, int spalte)
{
    const QModelIndex i = index(zeile, spalte);
    emit dataChanged(i, i);
}

void CGridTabellenModell::AllesNeu()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
