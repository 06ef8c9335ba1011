#include "grid/ui/griddelegat.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include "grid/auswahlliste.h"
#include "grid/ui/gridtabellenmodell.h"
#include "grid/ui/vsflexgrid.h"

namespace {

void Linie(QPainter& maler, const std::optional<CGridLinie>& linie, QPointF von, QPointF bis)
{
    if (!linie || linie->nBreite <= 0)
        return;
    maler.setPen(QPen(GridFarbe(linie->nFarbe), linie->nBreite));
    maler.drawLine(von, bis);
}

}  // namespace

void CGridDelegat::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    o.state &= ~QStyle::State_Selected;
    const int zeile = index.row();
    const int spalte = index.column();
    const CGridZelle& zelle = m_Grid.ZelleRef(zeile, spalte);
    if (m_Grid.IstMarkiert(zeile, spalte)) {
        o.backgroundBrush = QBrush(GridFarbe(m_Grid.GetBackColorSel()));
        o.palette.setColor(QPalette::Text, GridFarbe(m_Grid.GetForeColorSel()));
    }
    if (o.backgroundBrush.style() != Qt::NoBrush)
        maler->fillRect(o.rect, o.backgroundBrush);
    if (zelle.nFlutProzent > 0) {
        QRect balken = o.rect;
        balken.setWidth(o.rect.width() * std::min(zelle.nFlutProzent, 100) / 100);
        maler->fillRect(balken, GridFarbe(zelle.nFlutFarbe));
    }
    o.backgroundBrush = Qt::NoBrush;
    const QWidget* widget = o.widget;
    QStyle* stil = widget ? widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, maler, widget);
    maler->save();
    const QRectF r = QRectF(o.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    Linie(*maler, zelle.links, r.topLeft(), r.bottomLeft());
    Linie(*maler, zelle.oben, r.topLeft(), r.topRight());
    Linie(*maler, zelle.rechts, r.topRight(), r.bottomRight());
    Linie(*maler, zelle.unten, r.bottomLeft(), r.bottomRight());
    maler->restore();
}

QWidget* CGridDelegat::createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Each item carries what the cell stores: its key, or its text.
    const std::vector<CAuswahlEintrag> eintraege = AuswahlEintraege(m_Grid.AuswahlListe(index.row(), index.column()));
    QWidget* editor = nullptr;
    if (!eintraege.empty()) {
        auto* liste = new QComboBox(eltern);  // owned by the view's viewport
        for (const CAuswahlEintrag& eintrag : eintraege)
            liste->addItem(QString::fromStdString(eintrag.text).replace(u'\t', QStringLiteral("  ")),
                           QString::fromStdString(eintrag.schluessel));
        liste->setCurrentIndex(liste->findData(QString::fromStdString(m_Grid.GetEditText())));
        editor = liste;
    } else {
        editor = new QLineEdit(eltern);  // owned by the view's viewport
    }
    editor->setFont(index.data(Qt::FontRole).value<QFont>());
    m_pEditor = editor;
    return editor;
}
