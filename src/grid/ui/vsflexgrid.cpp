#include "grid/ui/vsflexgrid.h"

#include <QStyle>

#include <QComboBox>
#include <QDrag>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "grid/tastencodes.h"
#include "grid/ui/griddruck.h"
#include "grid/twips.h"
#include "grid/ui/griddelegat.h"
#include "grid/ui/gridtabellenmodell.h"

namespace {

constexpr std::uint16_t kVkReturn = 13;
constexpr std::uint16_t kVkEscape = 27;
constexpr std::uint16_t kVkTab = 9;
constexpr std::uint16_t kVkHoch = 38;
constexpr std::uint16_t kVkRunter = 40;
constexpr std::uint16_t kVkF2 = 113;

int BildschirmPixelProZoll(bool waagrecht)
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return 96;
    return static_cast<int>(waagrecht ? bildschirm->logicalDotsPerInchX() : bildschirm->logicalDotsPerInchY());
}

// A table whose heading band above the scrolled area holds the fixed rows.
// The table lays out its viewport by the height of its horizontal header
// (and overrides any margins set from outside whenever it does), so the band
// is that header, given the fixed rows' height; the fixed rows' view covers it.
// The fixed rows' view scrolls sideways with the table: it takes the table's
// horizontal offset whenever the table scrolls or lays itself out.
class CGridRandTabelle final : public QTableView {
public:
    CGridRandTabelle(QWidget* parent, QTableView& kopf) : QTableView(parent), m_Kopf(kopf) {}
    void SetObenFrei(int hoehe)
    {
        QHeaderView& band = *horizontalHeader();
        if (band.height() != hoehe || band.isHidden() != (hoehe == 0)) {
            band.setFixedHeight(hoehe);
            band.setVisible(hoehe > 0);
            updateGeometries();
        }
        KopfMitrollen();
    }

protected:
    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        KopfMitrollen();
    }
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        KopfMitrollen();
    }

private:
    void KopfMitrollen()
    {
        QHeaderView& spalten = *m_Kopf.horizontalHeader();
        if (spalten.offset() != horizontalHeader()->offset()) {
            spalten.setOffset(horizontalHeader()->offset());
            m_Kopf.viewport()->update();
        }
    }

    QTableView& m_Kopf;
};

std::uint16_t Taste(const QKeyEvent& taste)
{
    return WindowsTaste(taste.key(), (taste.modifiers() & Qt::KeypadModifier) != 0);
}

short Umschalt(Qt::KeyboardModifiers modifier)
{
    return WindowsUmschaltAusQt(static_cast<unsigned>(modifier.toInt()));
}

}  // namespace

CVSFlexGrid::CVSFlexGrid(QWidget* parent)
    : QWidget(parent),
      m_pModell(std::make_unique<CGridTabellenModell>(*this)),
      m_pDelegat(std::make_unique<CGridDelegat>(*this))
{
    SetEreignisse(this);
    // The fixed rows' view goes into the heading band of the table, which
    // owns it from there.
    m_pKopf = new QTableView(this);
    m_pTabelle = new CGridRandTabelle(this, *m_pKopf);  // a child: the widget owns it
    QHeaderView& band = *m_pTabelle->horizontalHeader();
    band.setSectionsClickable(false);
    band.hide();
    band.installEventFilter(this);
    m_pKopf->setParent(&band);
    m_pKopf->setModel(m_pModell.get());
    m_pKopf->setItemDelegate(m_pDelegat.get());
    m_pKopf->horizontalHeader()->hide();
    m_pKopf->verticalHeader()->hide();
    m_pKopf->setSelectionMode(QAbstractItemView::NoSelection);
    m_pKopf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pKopf->setFocusPolicy(Qt::NoFocus);
    m_pKopf->setFrameShape(QFrame::NoFrame);
    m_pKopf->setAutoScroll(false);
    m_pKopf->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pKopf->setWordWrap(false);
    m_pKopf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pKopf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pKopf->viewport()->installEventFilter(this);
    m_pKopf->viewport()->setMouseTracking(true);
    m_pKopf->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabelle);
    m_pTabelle->setModel(m_pModell.get());
    m_pTabelle->setItemDelegate(m_pDelegat.get());
    m_pTabelle->verticalHeader()->hide();
    m_pTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTabelle->setAutoScroll(false);
    m_pTabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pTabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_pTabelle->setWordWrap(false);
    m_pTabelle->viewport()->installEventFilter(this);
    m_pTabelle->viewport()->setMouseTracking(true);
    m_pTabelle->viewport()->setAcceptDrops(true);
    m_pTabelle->installEventFilter(this);
    connect(m_pTabelle->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& neu) {
                if (m_bAbgleich || !neu.isValid())
                    return;
                if (ZelleWaehlen(neu.row(), neu.column()))
                    m_pTabelle->scrollTo(neu);
                else
                    AktuelleZelleZeigen();
            });
    const auto sichtGeaendert = [this] {
        if (m_bAbgleich)
            return;
        const int oben = m_pTabelle->rowAt(0);
        const int links = m_pTabelle->columnAt(0);
        SichtStand(std::max(oben, GetFixedRows()), std::max(links, GetFixedCols()));
    };
    connect(m_pTabelle->verticalScrollBar(), &QScrollBar::valueChanged, this, sichtGeaendert);
    connect(m_pTabelle->horizontalScrollBar(), &QScrollBar::valueChanged, this, sichtGeaendert);
    connect(m_pTabelle->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int spalte, int, int neu) {
                if (m_bAbgleich)
                    return;
                SetColWidth(spalte, PixelInTwips(neu, PixelProZollX()));
                emit nachGroesse(-1, spalte);
            });
    AnsichtAbgleichen();
}

CVSFlexGrid::~CVSFlexGrid()
{
    SetEreignisse(nullptr);
    m_pKopf->setModel(nullptr);
    m_pTabelle->setModel(nullptr);
}

// ---- sizes ----

int CVSFlexGrid::PixelProZollX()
{
    static const int ppi = BildschirmPixelProZoll(true);
    return ppi;
}

int CVSFlexGrid::PixelProZollY()
{
    static const int ppi = BildschirmPixelProZoll(false);
    return ppi;
}

int CVSFlexGrid::TwipsToPixelX(int twips)
{
    return TwipsInPixel(twips, PixelProZollX());
}

int CVSFlexGrid::TwipsToPixelY(int twips)
{
    return TwipsInPixel(twips, PixelProZollY());
}

int CVSFlexGrid::TextBreite(std::string_view text, const CGridZelle& zelle) const
{
    const QFontMetrics masse(m_pModell->Schrift(zelle));
    return PixelInTwips(masse.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
                        PixelProZollX());
}

// ---- the visible window ----

int CVSFlexGrid::GetBottomRow() const
{
    const int zeile = m_pTabelle->rowAt(m_pTabelle->viewport()->height() - 1);
    return zeile < 0 ? GetRows() - 1 : zeile;
}

int CVSFlexGrid::GetRightCol() const
{
    const int spalte = m_pTabelle->columnAt(m_pTabelle->viewport()->width() - 1);
    return spalte < 0 ? GetCols() - 1 : spalte;
}

void CVSFlexGrid::ShowCell(int zeile, int spalte)
{
    const QModelIndex index = m_pModell->index(zeile, spalte);
    if (index.isValid())
        m_pTabelle->scrollTo(index);
}

void CVSFlexGrid::PrintGrid(std::string_view dokument, bool dialog, int orientierung, int randX, int randY)
{
    GridDrucken(*this, dokument, dialog, orientierung, randX, randY);
}

QWidget* CVSFlexGrid::Editor() const
{
    return IsBearbeitung() ? m_pDelegat->Editor() : nullptr;
}

// ---- following the store ----

void CVSFlexGrid::Geaendert(Aenderung was, int zeile, int spalte)
{
    if (!GetRedraw() && was != Aenderung::Editor)
        return;  // SetRedraw(1) shows everything at once
    switch (was) {
    case Aenderung::Zelle:
        m_pModell->ZelleNeu(zeile, spalte);
        if (GetMergeCells() != grid::kVerbindenNie)
            AnsichtAbgleichen();
        break;
    case Aenderung::Inhalt:
        m_pModell->AllesNeu();
        if (GetMergeCells() != grid::kVerbindenNie)
            AnsichtAbgleichen();
        break;
    case Aenderung::Struktur:
        if (m_nEditZeile >= 0) {
            m_pTabelle->closePersistentEditor(m_pModell->index(m_nEditZeile, m_nEditSpalte));
            m_nEditZeile = m_nEditSpalte = -1;
        }
        m_pModell->Neu();
        AnsichtAbgleichen();
        AktuelleZelleZeigen();
        EditorAbgleichen();
        if (m_bGroesseNachInhalt) updateGeometry();
        break;
    case Aenderung::Layout:
        AnsichtAbgleichen();
        if (m_bGroesseNachInhalt) updateGeometry();
        break;
    case Aenderung::Aussehen:
        m_pModell->AllesNeu();
        m_pTabelle->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }")
                                      .arg(GridFarbe(GetGridColor()).name()));
        m_pKopf->setStyleSheet(m_pTabelle->styleSheet());
        m_pTabelle->setVerticalScrollBarPolicy(GetScrollBars() & grid::kBalkenSenkrecht ? Qt::ScrollBarAsNeeded
                                                                                        : Qt::ScrollBarAlwaysOff);
        m_pTabelle->setHorizontalScrollBarPolicy(GetScrollBars() & grid::kBalkenWaagrecht ? Qt::ScrollBarAsNeeded
                                                                                          : Qt::ScrollBarAlwaysOff);
        break;
    case Aenderung::Auswahl:
        AktuelleZelleZeigen();
        break;
    case Aenderung::Editor:
        EditorAbgleichen();
        break;
    }
}

void CVSFlexGrid::Refresh()
{
    m_pModell->Neu();
    AnsichtAbgleichen();
    AktuelleZelleZeigen();
    m_pTabelle->viewport()->update();
}

void CVSFlexGrid::AnsichtAbgleichen()
{
    m_bAbgleich = true;
    for (QTableView* sicht : {m_pTabelle, m_pKopf}) {
        for (int s = 0; s < GetCols(); ++s) {
            sicht->setColumnHidden(s, GetColHidden(s));
            sicht->setColumnWidth(s, TwipsToPixelX(GetColWidth(s)));
        }
    }
    // The scrolled view shows the data rows, the fixed rows' view the rest.
    const int fest = std::min(GetFixedRows(), GetRows());
    for (int z = 0; z < GetRows(); ++z) {
        const int hoehe = TwipsToPixelY(GetRowHeight(z));
        m_pTabelle->setRowHidden(z, GetRowHidden(z) || z < fest);
        m_pTabelle->setRowHeight(z, hoehe);
        m_pKopf->setRowHidden(z, GetRowHidden(z) || z >= fest);
        m_pKopf->setRowHeight(z, hoehe);
    }
    m_pTabelle->clearSpans();
    m_pKopf->clearSpans();
    for (const CGridBereich& b : VerbundBereiche()) {
        QTableView* sicht = b.nZeile2 < fest ? m_pKopf : m_pTabelle;
        if (b.nZeile1 < fest && b.nZeile2 >= fest) continue;  // a span across the edge is not drawn merged
        sicht->setSpan(b.nZeile1, b.nSpalte1, b.nZeile2 - b.nZeile1 + 1, b.nSpalte2 - b.nSpalte1 + 1);
    }
    KopfAnordnen();
    m_bAbgleich = false;
}

void CVSFlexGrid::KopfAnordnen()
{
    int hoehe = 0;
    for (int z = 0; z < std::min(GetFixedRows(), GetRows()); ++z)
        if (!m_pKopf->isRowHidden(z)) hoehe += m_pKopf->rowHeight(z);
    static_cast<CGridRandTabelle*>(m_pTabelle)->SetObenFrei(hoehe);
    m_pKopf->setGeometry(m_pTabelle->horizontalHeader()->rect());
    m_pKopf->setVisible(hoehe > 0);
}

void CVSFlexGrid::AktuelleZelleZeigen()
{
    m_bAbgleich = true;
    const QModelIndex aktuell = m_pModell->index(GetRow(), GetCol());
    if (aktuell.isValid() && m_pTabelle->currentIndex() != aktuell)
        m_pTabelle->selectionModel()->setCurrentIndex(aktuell, QItemSelectionModel::NoUpdate);
    if (GetTopRow() != std::max(m_pTabelle->rowAt(0), GetFixedRows())) {
        const QModelIndex oben = m_pModell->index(GetTopRow(), std::max(GetLeftCol(), 0));
        if (oben.isValid())
            m_pTabelle->scrollTo(oben, QAbstractItemView::PositionAtTop);
    }
    m_pTabelle->viewport()->update();
    m_bAbgleich = false;
}

// ---- the editor ----

void CVSFlexGrid::EditorAbgleichen()
{
    if (!IsBearbeitung()) {
        if (m_nEditZeile >= 0) {
            m_pTabelle->closePersistentEditor(m_pModell->index(m_nEditZeile, m_nEditSpalte));
            m_nEditZeile = m_nEditSpalte = -1;
            m_pTabelle->setFocus();
        }
        return;
    }
    if (m_nEditZeile != GetBearbeitungZeile() || m_nEditSpalte != GetBearbeitungSpalte()) {
        if (m_nEditZeile >= 0)
            m_pTabelle->closePersistentEditor(m_pModell->index(m_nEditZeile, m_nEditSpalte));
        m_nEditZeile = GetBearbeitungZeile();
        m_nEditSpalte = GetBearbeitungSpalte();
        const QModelIndex index = m_pModell->index(m_nEditZeile, m_nEditSpalte);
        m_pTabelle->openPersistentEditor(index);
        QWidget* editor = m_pDelegat->Editor();
        if (!editor)
            return;
        editor->installEventFilter(this);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            connect(zeile, &QLineEdit::textEdited, this, [this] { EditorGeaendert(); });
            connect(zeile, &QLineEdit::cursorPositionChanged, this, [this] { EditorGeaendert(); });
            connect(zeile, &QLineEdit::selectionChanged, this, [this] { EditorGeaendert(); });
        } else if (auto* liste = qobject_cast<QComboBox*>(editor)) {
            connect(liste, &QComboBox::currentIndexChanged, this, [this, liste](int index) {
                AuswahlIndexSetzen(index);
                EditorStand(liste->currentData().toString().toStdString(), 0, 0);
            });
        }
        editor->setFocus();
    }
    if (auto* zeile = qobject_cast<QLineEdit*>(m_pDelegat->Editor())) {
        m_bAbgleich = true;
        const QString text = QString::fromStdString(GetEditText());
        if (zeile->text() != text)
            zeile->setText(text);
        // the store counts bytes of UTF-8; the editor counts characters
        const QString vorne = QString::fromUtf8(text.toUtf8().left(GetEditSelStart()));
        const QString auswahl = QString::fromUtf8(text.toUtf8().mid(GetEditSelStart(), GetEditSelLength()));
        if (auswahl.isEmpty())
            zeile->setCursorPosition(static_cast<int>(vorne.size()));
        else
            zeile->setSelection(static_cast<int>(vorne.size()), static_cast<int>(auswahl.size()));
        m_bAbgleich = false;
    }
}

void CVSFlexGrid::EditorGeaendert()
{
    auto* zeile = qobject_cast<QLineEdit*>(m_pDelegat->Editor());
    if (m_bAbgleich || !zeile)
        return;
    const QString text = zeile->text();
    const int start = zeile->hasSelectedText() ? zeile->selectionStart() : zeile->cursorPosition();
    const int laenge = zeile->hasSelectedText() ? static_cast<int>(zeile->selectedText().size()) : 0;
    const auto bytes = [&text](int zeichen) { return static_cast<int>(text.left(zeichen).toUtf8().size()); };
    EditorStand(text.toStdString(), bytes(start), bytes(start + laenge) - bytes(start));
}

void CVSFlexGrid::EditCell()
{
    BearbeitungBeginnen();
}

bool CVSFlexGrid::TasteImEditor(QKeyEvent& ereignis)
{
    const std::uint16_t vk = Taste(ereignis);
    const short shift = Umschalt(ereignis.modifiers());
    if (vk == kVkEscape) {
        BearbeitungBeenden(false);
        return true;
    }
    const int zeile = GetBearbeitungZeile();
    const int spalte = GetBearbeitungSpalte();
    if (vk == kVkReturn || vk == kVkTab) {
        BearbeitungBeenden(true);
        return true;
    }
    if ((vk == kVkHoch || vk == kVkRunter) && qobject_cast<QLineEdit*>(m_pDelegat->Editor())) {
        if (BearbeitungBeenden(true))
            ZelleWaehlen(vk == kVkHoch ? std::max(zeile - 1, GetFixedRows()) : std::min(zeile + 1, GetRows() - 1),
                         spalte);
        return true;
    }
    const std::string vorher = GetEditText();
    const short neu = BearbeitungTaste(static_cast<short>(vk), shift);
    if (neu == 0)
        return true;
    if (neu != static_cast<short>(vk)) {
        const int qt = QtTaste(static_cast<std::uint16_t>(neu));
        if (qt != 0 && m_pDelegat->Editor()) {
            QKeyEvent ersatz(QEvent::KeyPress, qt, ereignis.modifiers(),
                             qt < 0x01000000 ? QString(QChar(qt)) : QString());
            m_pDelegat->Editor()->removeEventFilter(this);
            QCoreApplication::sendEvent(m_pDelegat->Editor(), &ersatz);
            m_pDelegat->Editor()->installEventFilter(this);
        }
        return true;
    }
    // After a handler completed the text, a typed character that continues
    // the selected completed tail moves over it instead of replacing it.
    auto* editor = qobject_cast<QLineEdit*>(m_pDelegat->Editor());
    if (GetEditText() != vorher)
        m_bErgaenzt = true;
    const bool weiter = m_bErgaenzt && editor && editor->hasSelectedText() && !ereignis.text().isEmpty() &&
                        editor->selectionEnd() == editor->text().size() &&
                        editor->selectedText().startsWith(ereignis.text(), Qt::CaseInsensitive);
    if (!weiter)
        m_bErgaenzt = false;
    if (weiter) {
        const int start = editor->selectionStart() + static_cast<int>(ereignis.text().size());
        const int rest = static_cast<int>(editor->text().size()) - start;
        if (rest > 0)
            editor->setSelection(start, rest);
        else
            editor->setCursorPosition(start);
        EditorGeaendert();
        return true;
    }
    return false;
}

// ---- the user's mouse and keys ----

bool CVSFlexGrid::eventFilter(QObject* objekt, QEvent* ereignis)
{
    QWidget* editor = m_pDelegat->Editor();
    if (editor && objekt == editor && ereignis->type() == QEvent::KeyPress && IsBearbeitung())
        return TasteImEditor(static_cast<QKeyEvent&>(*ereignis));
    if (editor && objekt == editor && ereignis->type() == QEvent::ShortcutOverride && IsBearbeitung()) {
        // An editor with nothing typed to take back leaves Ctrl+Z to the
        // program's undo: the edit ends unstored, the key goes on to the
        // window's command.
        auto& taste = static_cast<QKeyEvent&>(*ereignis);
        const auto* zeile = qobject_cast<QLineEdit*>(editor);
        if (taste.matches(QKeySequence::Undo) && (zeile == nullptr || !zeile->isUndoAvailable())) {
            BearbeitungBeenden(false);
            taste.ignore();
            return true;
        }
    }
    if (objekt == m_pTabelle->horizontalHeader()) {
        // the table has placed the band above its scrolled area
        if (ereignis->type() == QEvent::Resize)
            m_pKopf->setGeometry(m_pTabelle->horizontalHeader()->rect());
        return QWidget::eventFilter(objekt, ereignis);
    }
    if (objekt == m_pTabelle) {
        if (ereignis->type() == QEvent::KeyPress)
            return TasteImGitter(static_cast<QKeyEvent&>(*ereignis));
        if (ereignis->type() == QEvent::KeyRelease) {
            auto& taste = static_cast<QKeyEvent&>(*ereignis);
            short vk = static_cast<short>(Taste(taste));
            emit tasteHoch(vk, Umschalt(taste.modifiers()));
            return vk == 0;
        }
    }
    if (objekt != m_pTabelle->viewport() && objekt != m_pKopf->viewport())
        return QWidget::eventFilter(objekt, ereignis);
    QTableView& sicht = objekt == m_pKopf->viewport() ? *m_pKopf : *m_pTabelle;
    switch (ereignis->type()) {
    case QEvent::Wheel:
        // the heading scrolls only with the table
        if (objekt == m_pKopf->viewport()) {
            QCoreApplication::sendEvent(m_pTabelle->viewport(), ereignis);
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
        return MausDruck(sicht, static_cast<QMouseEvent&>(*ereignis));
    case QEvent::MouseButtonRelease:
        return MausLos(sicht, static_cast<QMouseEvent&>(*ereignis));
    case QEvent::MouseMove: {
        auto& maus = static_cast<QMouseEvent&>(*ereignis);
        const QModelIndex index = sicht.indexAt(maus.position().toPoint());
        SetMausZelle(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
        emit mausBewegt(WindowsMausTaste(static_cast<unsigned>(maus.buttons().toInt())), Umschalt(maus.modifiers()),
                        static_cast<float>(maus.position().x()), static_cast<float>(maus.position().y()));
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        emit doppelklick();
        if (GetEditable() != 0 && !IsBearbeitung())
            EditCell();
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The table view alone would refuse what its model does not know;
        // what a drop means is the grid owner's to decide.
        auto& zug = static_cast<QDropEvent&>(*ereignis);
        const QModelIndex index = sicht.indexAt(zug.position().toPoint());
        SetMausZelle(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
        bool annehmen = true;
        emit ziehenUeber(index.isValid() ? index.row() : -1, annehmen);
        if (annehmen) {
            zug.acceptProposedAction();
        } else {
            zug.ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto& ablage = static_cast<QDropEvent&>(*ereignis);
        const QModelIndex index = sicht.indexAt(ablage.position().toPoint());
        SetMausZelle(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
        int wirkung = ablage.dropAction() == Qt::MoveAction ? 2 : 1;
        emit abgelegt(ablage.mimeData(), wirkung, WindowsMausTaste(static_cast<unsigned>(ablage.buttons().toInt())),
                      Umschalt(ablage.modifiers()), static_cast<float>(ablage.position().x()),
                      static_cast<float>(ablage.position().y()));
        ablage.acceptProposedAction();
        return true;
    }
    default:
        return QWidget::eventFilter(objekt, ereignis);
    }
}

bool CVSFlexGrid::MausDruck(QTableView& sicht, QMouseEvent& maus)
{
    const QModelIndex index = sicht.indexAt(maus.position().toPoint());
    const int zeile = index.isValid() ? index.row() : -1;
    const int spalte = index.isValid() ? index.column() : -1;
    SetMausZelle(zeile, spalte);
    const short taste = WindowsMausTaste(static_cast<unsigned>(maus.button()));
    const short shift = Umschalt(maus.modifiers());
    const auto x = static_cast<float>(maus.position().x());
    const auto y = static_cast<float>(maus.position().y());
    bool abbrechen = false;
    emit vorMausDruck(taste, shift, x, y, abbrechen);
    if (abbrechen)
        return true;
    emit mausRunter(taste, shift, x, y);
    m_pTabelle->setFocus();
    if (zeile < 0 || spalte < 0)
        return true;
    if (IsBearbeitung() && (zeile != GetBearbeitungZeile() || spalte != GetBearbeitungSpalte()))
        BearbeitungBeenden(true);
    m_nKopfDruckZeile = m_nKopfDruckSpalte = -1;
    if (taste != grid::kTasteLinks)
        return true;
    if (zeile < GetFixedRows() || spalte < GetFixedCols()) {
        m_nKopfDruckZeile = zeile;
        m_nKopfDruckSpalte = spalte;
        return true;
    }
    if ((shift & grid::kUmschalt) && GetAllowSelection() && GetSelectionMode() == grid::kAuswahlFrei) {
        SetRowSel(zeile);
        SetColSel(spalte);
        return true;
    }
    if (!ZelleWaehlen(zeile, spalte))
        return true;
    if (GetSelectionMode() == grid::kAuswahlListe)
        ListenKlick(zeile, (shift & grid::kStrg) != 0 && GetAllowSelection());
    if (ZelleRef(zeile, spalte).nHaken != grid::kKeinHaken || GetColDataType(spalte) == grid::kTypBool)
        HakenUmschalten(zeile, spalte);
    else if (GetEditable() == 2)
        EditCell();
    return true;
}

// A heading cell released over the one it was pressed on is a heading
// click (sorting); over another column of the heading row it moves the
// column, over another row of the fixed columns it moves the row.
bool CVSFlexGrid::MausLos(QTableView& sicht, QMouseEvent& maus)
{
    const QModelIndex index = sicht.indexAt(maus.position().toPoint());
    const short taste = WindowsMausTaste(static_cast<unsigned>(maus.button()));
    const short shift = Umschalt(maus.modifiers());
    const int druckZeile = m_nKopfDruckZeile;
    const int druckSpalte = m_nKopfDruckSpalte;
    m_nKopfDruckZeile = m_nKopfDruckSpalte = -1;
    if (index.isValid() && druckZeile >= 0) {
        if (druckZeile < GetFixedRows() && druckSpalte >= GetFixedCols()) {
            if (index.column() == druckSpalte)
                KopfKlick(druckSpalte);
            else
                SpalteZiehen(druckSpalte, index.column());
        } else if (druckSpalte < GetFixedCols() && druckZeile >= GetFixedRows() && index.row() != druckZeile) {
            ZeileZiehen(druckZeile, index.row());
        }
    }
    emit mausHoch(taste, shift, static_cast<float>(maus.position().x()), static_cast<float>(maus.position().y()));
    emit klick();
    return true;
}

bool CVSFlexGrid::TasteImGitter(QKeyEvent& ereignis)
{
    short vk = static_cast<short>(Taste(ereignis));
    emit tasteRunter(vk, Umschalt(ereignis.modifiers()));
    if (vk == 0)
        return true;
    if (GetEditable() == 0 || IsBearbeitung())
        return false;
    if (vk == kVkF2 || vk == kVkReturn) {
        EditCell();
        return IsBearbeitung();
    }
    const QString text = ereignis.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(ereignis.modifiers() & Qt::ControlModifier)) {
        // A typed character starts editing and replaces the cell's text; in
        // a cell with a list of entries it is the first key of the list's
        // search, as the keys after it are.
        if (BearbeitungBeginnen()) {
            if (auto* liste = qobject_cast<QComboBox*>(m_pDelegat->Editor())) {
                QKeyEvent weiter(ereignis.type(), ereignis.key(), ereignis.modifiers(), text);
                QCoreApplication::sendEvent(liste, &weiter);
            } else {
                SetEditText(text.toStdString());
                SetEditSelStart(static_cast<int>(text.toUtf8().size()));
            }
        }
        return true;
    }
    return false;
}

void CVSFlexGrid::OLEDrag()
{
    const CGridBereich b = Auswahl();
    QString text;
    for (int z = b.nZeile1; z <= b.nZeile2; ++z) {
        for (int s = b.nSpalte1; s <= b.nSpalte2; ++s) {
            if (s > b.nSpalte1)
                text += QLatin1Char('\t');
            text += QString::fromStdString(TextRef(z, s));
        }
        text += QStringLiteral("\r\n");
    }
    auto* daten = new QMimeData;  // the drag takes ownership
    daten->setText(text);
    auto* ziehen = new QDrag(this);  // deleted by Qt when the drag ends
    ziehen->setMimeData(daten);
    const Qt::DropAction aktion = ziehen->exec(Qt::CopyAction | Qt::MoveAction);
    int wirkung = aktion == Qt::MoveAction ? 2 : (aktion == Qt::CopyAction ? 1 : 0);
    ZiehenFertig(wirkung);
}

// ---- the store's events as signals ----

void CVSFlexGrid::VorMausDruck(short taste, short shift, float x, float y, bool& abbrechen)
{
    emit vorMausDruck(taste, shift, x, y, abbrechen);
}
void CVSFlexGrid::VorZellwechsel(int az, int as, int nz, int ns, bool& abbrechen)
{
    emit vorZellwechsel(az, as, nz, ns, abbrechen);
}
void CVSFlexGrid::NachZellwechsel(int az, int as, int nz, int ns)
{
    emit nachZellwechsel(az, as, nz, ns);
}
void CVSFlexGrid::VorSortieren(int spalte, short& ordnung)
{
    emit vorSortieren(spalte, ordnung);
}
void CVSFlexGrid::NachSortieren(int spalte, short& ordnung)
{
    emit nachSortieren(spalte, ordnung);
}
void CVSFlexGrid::VorSpaltenZug(int spalte, int& position)
{
    emit vorSpaltenZug(spalte, position);
}
void CVSFlexGrid::NachSpaltenZug(int spalte, int& position)
{
    emit nachSpaltenZug(spalte, position);
}
void CVSFlexGrid::NachGroesse(int zeile, int spalte)
{
    emit nachGroesse(zeile, spalte);
}
void CVSFlexGrid::VorBearbeiten(int zeile, int spalte, bool& abbrechen)
{
    emit vorBearbeiten(zeile, spalte, abbrechen);
}
void CVSFlexGrid::BeginnBearbeiten(int zeile, int spalte, bool& abbrechen)
{
    emit beginnBearbeiten(zeile, spalte, abbrechen);
}
void CVSFlexGrid::PruefeBearbeitung(int zeile, int spalte, bool& abbrechen)
{
    emit pruefeBearbeitung(zeile, spalte, abbrechen);
}
void CVSFlexGrid::NachBearbeiten(int zeile, int spalte)
{
    emit nachBearbeiten(zeile, spalte);
}
void CVSFlexGrid::TasteBearbeiten(int zeile, int spalte, short& taste, short shift)
{
    emit tasteBearbeiten(zeile, spalte, taste, shift);
}
void CVSFlexGrid::BearbeitungGeaendert(int zeile, int spalte)
{
    emit bearbeitungGeaendert(zeile, spalte);
}
void CVSFlexGrid::VorZeilenZug(int zeile, int& position)
{
    emit vorZeilenZug(zeile, position);
}
void CVSFlexGrid::NachZeilenZug(int zeile, int& position)
{
    emit nachZeilenZug(zeile, position);
}
void CVSFlexGrid::ZiehenFertig(int& wirkung)
{
    emit ziehenFertig(wirkung);
}

void CVSFlexGrid::SetGroesseNachInhalt(bool an)
{
    m_bGroesseNachInhalt = an;
    updateGeometry();
}

QSize CVSFlexGrid::sizeHint() const
{
    if (!m_bGroesseNachInhalt) return QWidget::sizeHint();
    // The widths as the table shows them (its columns may be wider than
    // their stored widths).
    int breite = 0;
    for (int s = 0; s < GetCols(); ++s) {
        if (!GetColHidden(s)) breite += std::max(TwipsToPixelX(GetColWidth(s)), m_pTabelle->columnWidth(s));
    }
    int hoehe = 0;
    for (int z = 0, gezeigt = 0; z < GetRows() && gezeigt < kHinweisZeilen; ++z) {
        if (GetRowHidden(z)) continue;
        hoehe += TwipsToPixelY(GetRowHeight(z));
        ++gezeigt;
    }
    const int rand = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    return QSize(breite + rand, hoehe + rand).expandedTo(minimumSizeHint());
}
