#include "journey/pruefungen.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextItem>
#include <QToolBar>

#include "grid/ui/vsflexgrid.h"
#include "model/kla.h"
#include "model/koppzeile.h"
#include "model/raum.h"
#include "model/stpel.h"
#include "model/unt.h"
#include "timetable/stpfeld.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"
#include "timetable/ui/stpdisview.h"

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

// What a finding calls the widget: its class and, when it has one, its
// object name.
std::string Wer(const QWidget& widget)
{
    std::string wer = widget.metaObject()->className();
    if (!widget.objectName().isEmpty()) wer += " " + Std(widget.objectName());
    return wer;
}

void TextNummer(CBefunde& befunde, const QWidget& widget, std::string_view was, const QString& text)
{
    if (IstTextNummer(text)) {
        befunde.push_back({befund::kText, Wer(widget) + ": " + std::string(was) + " \"" + Std(text) + "\""});
    }
}

// ---- texts as drawn ----

// A paint engine that keeps the texts and forgets everything else.
class CTextMaschine final : public QPaintEngine {
public:
    explicit CTextMaschine(std::vector<SGezeichnet>& texte) : QPaintEngine(QPaintEngine::AllFeatures), m_Texte(texte) {}
    bool begin(QPaintDevice* /*geraet*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& zustand) override
    {
        if ((zustand.state() & QPaintEngine::DirtyTransform) != 0) m_Transform = zustand.transform();
    }
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
    void drawPolygon(const QPointF* /*p*/, int /*n*/, PolygonDrawMode /*modus*/) override {}
    void drawPolygon(const QPoint* /*p*/, int /*n*/, PolygonDrawMode /*modus*/) override {}
    void drawPath(const QPainterPath& /*pfad*/) override {}
    void drawTextItem(const QPointF& punkt, const QTextItem& text) override
    {
        m_Texte.push_back({m_Transform.map(punkt), text.text()});
    }
    [[nodiscard]] Type type() const override { return QPaintEngine::User; }

private:
    std::vector<SGezeichnet>& m_Texte;
    QTransform m_Transform;
};

// A device of the widget's size and resolution that paints into the engine.
class CTextGeraet final : public QPaintDevice {
public:
    CTextGeraet(const QWidget& vorbild, std::vector<SGezeichnet>& texte)
        : m_Groesse(vorbild.size()), m_nDpiX(vorbild.logicalDpiX()), m_nDpiY(vorbild.logicalDpiY()), m_Maschine(texte)
    {
    }
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &m_Maschine; }

protected:
    [[nodiscard]] int metric(PaintDeviceMetric was) const override
    {
        switch (was) {
        case PdmWidth: return m_Groesse.width();
        case PdmHeight: return m_Groesse.height();
        case PdmWidthMM: return m_Groesse.width() * 254 / (10 * m_nDpiX);
        case PdmHeightMM: return m_Groesse.height() * 254 / (10 * m_nDpiY);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_nDpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_nDpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_Groesse;
    int m_nDpiX;
    int m_nDpiY;
    mutable CTextMaschine m_Maschine;
};

// The words of a drawn text; a closing dot (the mark of a further element
// the field has no room for) is not part of the word.
QStringList Woerter(const QString& text)
{
    static const QRegularExpression trenner(QStringLiteral("[\\s,;()/]+"));
    QStringList woerter = text.split(trenner, Qt::SkipEmptyParts);
    for (QString& wort : woerter) {
        while (wort.size() > 1 && wort.endsWith(QLatin1Char('.'))) wort.chop(1);
    }
    return woerter;
}

// What a timetable cell of the lesson shows for the element: for each
// element field of the format (subject, class, teacher, room) the element of
// that kind on the lesson's line that holds the shown element; empty when no
// line holds it.
QStringList ZellTexte(const CUnt& unt, const CUntStd& stunde, const CElement* gezeigt, const std::string& arten)
{
    if (gezeigt == nullptr) return {};
    const auto name = [](const CElement* element) { return QString::fromStdString(element->m_strName); };
    for (const CKoppZeile& zeile : unt.m_aKoppZeilen) {
        std::vector<CKla*> klassen;
        zeile.GetKlassen(unt, klassen);
        const CElement* klasse = klassen.empty() ? nullptr : klassen.front();
        const CElement* lehrer = zeile.GetElement(unt, 'L');
        const CElement* raum = zeile.GetRaumBei(unt, stunde);
        const bool haelt = std::find(klassen.begin(), klassen.end(), gezeigt) != klassen.end() || lehrer == gezeigt || raum == gezeigt;
        if (!haelt) continue;
        QStringList texte;
        for (const char art : arten) {
            const CElement* element = art == 'F' ? zeile.GetElement(unt, 'F') : art == 'K' ? klasse : art == 'L' ? lehrer : raum;
            if (element != nullptr && element != gezeigt) texte << name(element);
        }
        return texte;
    }
    return {};
}

// The element kinds the format's cell fields show for the layout's element.
std::string FeldArten(const CStpLayout& layout)
{
    std::string arten;
    for (const auto& feld : layout.ZellFelder()) {
        if (std::string_view("FKLR").find(feld->m_cArt) != std::string_view::npos && arten.find(feld->m_cArt) == std::string::npos) {
            arten += feld->m_cArt;
        }
    }
    return arten;
}

}  // namespace

bool IstTextNummer(const QString& text)
{
    static const QRegularExpression nummer(QStringLiteral("^\\d{4,}$|(^|\\D)\\d{4,}=|=\\d{4,}($|\\D)"));
    QString rein = text.section(QLatin1Char('\t'), 0, 0);
    rein.remove(QLatin1Char('&'));
    return nummer.match(rein.trimmed()).hasMatch();
}

void PruefeTexte(QWidget& fenster, CBefunde& befunde)
{
    TextNummer(befunde, fenster, "title", fenster.windowTitle());
    QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    alle.prepend(&fenster);
    for (QWidget* widget : alle) {
        if (!widget->isVisible()) continue;
        if (qobject_cast<QToolBar*>(widget->parentWidget()) == nullptr) TextNummer(befunde, *widget, "tooltip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            TextNummer(befunde, *widget, "label", label->text());
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(widget);
                   knopf != nullptr && qobject_cast<QToolBar*>(widget->parentWidget()) == nullptr) {
            TextNummer(befunde, *widget, "button", knopf->text());
            if (qobject_cast<QPushButton*>(widget) != nullptr && knopf->text().trimmed().isEmpty() && knopf->icon().isNull()) {
                befunde.push_back({befund::kText, Wer(*widget) + ": a button without text"});
            }
        } else if (auto* reiter = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < reiter->count(); ++i) {
                TextNummer(befunde, *widget, "tab", reiter->tabText(i));
                if (reiter->tabText(i).trimmed().isEmpty()) {
                    befunde.push_back({befund::kText, Wer(*widget) + ": tab " + std::to_string(i + 1) + " without text"});
                }
            }
        } else if (auto* seiten = qobject_cast<QTabWidget*>(widget); seiten != nullptr && seiten->currentWidget() != nullptr) {
            const QList<QWidget*> inhalt = seiten->currentWidget()->findChildren<QWidget*>();
            if (std::none_of(inhalt.begin(), inhalt.end(), [](const QWidget* w) { return w->isVisible(); })) {
                befunde.push_back({befund::kLeer, Wer(*widget) + ": the page \"" + Std(seiten->tabText(seiten->currentIndex())) +
                                                      "\" shows nothing"});
            }
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(widget)) {
            TextNummer(befunde, *widget, "group", gruppe->title());
        } else if (auto* datum = qobject_cast<QDateEdit*>(widget)) {
            // The program's German form, whatever the system's locale.
            static const QRegularExpression kDeutsch(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
            if (!kDeutsch.match(datum->text()).hasMatch())
                befunde.push_back({befund::kText, Wer(*widget) + ": the date field shows \"" + Std(datum->text()) + "\""});
        } else if (auto* leiste = qobject_cast<QToolBar*>(widget)) {
            for (const QAction* aktion : leiste->actions()) {
                if (aktion->isSeparator() || !aktion->isVisible()) continue;
                // The tooltip is the text where none is set.
                TextNummer(befunde, *widget, "button tooltip", aktion->toolTip());
            }
        } else if (auto* kopf = qobject_cast<QHeaderView*>(widget);
                   kopf != nullptr && kopf->orientation() == Qt::Horizontal && kopf->model() != nullptr) {
            for (int s = 0; s < kopf->count(); ++s) {
                TextNummer(befunde, *widget, "column header", kopf->model()->headerData(s, Qt::Horizontal).toString());
            }
        }
    }
}

void PruefeZeilen(CVSFlexGrid& grid, const std::vector<std::string>& namen, std::string_view wo, CBefunde& befunde)
{
    std::vector<std::string> fehlt;
    for (const std::string& name : namen) {
        bool gefunden = false;
        for (int z = grid.GetFixedRows(); z < grid.GetRows() && !gefunden; ++z) {
            if (grid.GetRowHidden(z)) continue;
            for (int s = 0; s < grid.GetCols() && !gefunden; ++s) gefunden = grid.GetTextMatrix(z, s) == name;
        }
        if (!gefunden) fehlt.push_back(name);
    }
    if (fehlt.empty()) return;
    std::string text = std::string(wo) + ": " + std::to_string(fehlt.size()) + " of " + std::to_string(namen.size()) + " rows missing (";
    for (std::size_t i = 0; i < fehlt.size() && i < 5; ++i) text += (i > 0 ? ", " : "") + fehlt[i];
    befunde.push_back({befund::kFehlt, text + (fehlt.size() > 5 ? ", ...)" : ")")});
}

void PruefeGrid(CVSFlexGrid& grid, std::string_view wo, CBefunde& befunde)
{
    const std::string name(wo);
    const int fest = std::min(grid.GetFixedRows(), grid.GetRows());
    int ersteDaten = -1;
    for (int z = fest; z < grid.GetRows() && ersteDaten < 0; ++z) {
        if (!grid.GetRowHidden(z)) ersteDaten = z;
    }
    QTableView& tabelle = grid.Tabelle();
    if (ersteDaten >= 0 && tabelle.verticalScrollBar()->value() == 0 && tabelle.rowViewportPosition(ersteDaten) < 0) {
        befunde.push_back({befund::kZeilen, name + ": the first row lies above the visible area"});
    }
    if (fest == 0) return;

    // The header: the fixed rows' own view, directly above the rows.
    QTableView& kopf = grid.SichtFuer(0);
    int hoehe = 0;
    for (int z = 0; z < fest; ++z) {
        if (!grid.GetRowHidden(z)) hoehe += kopf.rowHeight(z);
    }
    const QRect flaeche = tabelle.viewport()->geometry();
    const QRect kopfFlaeche = kopf.geometry();
    if (!kopf.isVisible() || kopfFlaeche.height() < hoehe || kopfFlaeche.top() < 0) {
        befunde.push_back({befund::kKopf, name + ": the header is not shown"});
    } else if (kopfFlaeche.bottom() >= flaeche.top()) {
        befunde.push_back({befund::kZeilen, name + ": the header covers the first " +
                                                std::to_string(kopfFlaeche.bottom() - flaeche.top() + 1) + " pixels of the rows"});
    }
    bool text = false;
    for (int z = 0; z < fest; ++z) {
        for (int s = 0; s < grid.GetCols(); ++s) {
            if (grid.GetRowHidden(z) || grid.GetColHidden(s)) continue;
            const QString zelle = QString::fromStdString(grid.GetTextMatrix(z, s));
            text = text || !zelle.trimmed().isEmpty();
            if (IstTextNummer(zelle)) befunde.push_back({befund::kText, name + ": column header \"" + Std(zelle) + "\""});
        }
    }
    if (!text) befunde.push_back({befund::kKopf, name + ": the header shows no text"});
}

void PruefeGroesse(QWidget& fenster, CBefunde& befunde)
{
    const bool kind = qobject_cast<QMdiSubWindow*>(&fenster) != nullptr;
    const QSize noetig = kind ? fenster.minimumSizeHint() : fenster.sizeHint();
    if (fenster.width() < noetig.width() || fenster.height() < noetig.height()) {
        befunde.push_back({befund::kGroesse, Wer(fenster) + " \"" + Std(fenster.windowTitle()) + "\" opens at " +
                                                 std::to_string(fenster.width()) + "x" + std::to_string(fenster.height()) +
                                                 ", its layout needs " + std::to_string(noetig.width()) + "x" +
                                                 std::to_string(noetig.height())});
    }
}

std::vector<CVSFlexGrid*> Grids(QWidget& fenster)
{
    std::vector<CVSFlexGrid*> grids;
    for (CVSFlexGrid* grid : fenster.findChildren<CVSFlexGrid*>()) {
        if (grid->isVisible()) grids.push_back(grid);
    }
    return grids;
}

void PruefeFenster(QWidget& fenster, CBefunde& befunde)
{
    PruefeTexte(fenster, befunde);
    PruefeGroesse(fenster, befunde);
    int nummer = 0;
    for (CVSFlexGrid* grid : Grids(fenster)) PruefeGrid(*grid, "grid " + std::to_string(++nummer), befunde);
}

std::vector<SGezeichnet> GezeichneteTexte(QWidget& widget)
{
    std::vector<SGezeichnet> texte;
    QPicture bild;
    widget.render(&bild);
    CTextGeraet geraet(widget, texte);
    QPainter maler(&geraet);
    bild.play(&maler);
    return texte;
}

void PruefeStundenplan(CStpDisView& sicht, CBefunde& befunde, int zellen)
{
    const std::vector<SGezeichnet> texte = GezeichneteTexte(sicht);
    CStpLayout& layout = sicht.GetLayout();
    const std::string arten = FeldArten(layout);
    int geprueft = 0;
    for (int z = 1; z <= layout.m_nZeilenProSeite && geprueft < zellen; ++z) {
        for (int s = 1; s <= layout.m_nSpaltenProSeite && geprueft < zellen; ++s) {
            // A cell of one lesson, not joined to a neighbour, or the first
            // cell of a run down the column (a double period), whose texts
            // are drawn over the rows of the run.
            const CStpZelle* zelle = layout.GetVisibleCell(z, s);
            if (zelle == nullptr || zelle->m_apUnt.size() != 1 || zelle->m_apStd.size() != 1 ||
                zelle->m_apStd[0] == nullptr ||
                (zelle->m_nVerbund & CStpZelle::kDeckung & ~CStpZelle::kDecktFolgende1) != 0) {
                continue;
            }
            int letzte = z;
            if ((zelle->m_nVerbund & CStpZelle::kDecktFolgende1) != 0) {
                for (const CStpZelle* unten = layout.GetVisibleCell(letzte + 1, s);
                     unten != nullptr && (unten->m_nVerbund & CStpZelle::kGedeckt1) != 0;
                     unten = layout.GetVisibleCell(letzte + 1, s)) {
                    ++letzte;
                }
            }
            const CUnt& unt = *zelle->m_apUnt[0];
            const QStringList erwartet = ZellTexte(unt, *zelle->m_apStd[0], layout.m_pElement, arten);
            if (erwartet.isEmpty()) continue;
            QStringList woerter;
            QStringList gezeichnet;
            for (const SGezeichnet& text : texte) {
                const CStpDisView::STreffer treffer = sicht.HitTest(text.punkt.toPoint());
                const bool imRaster = treffer.logisch.x() >= layout.m_nKopfBreite && -treffer.logisch.y() >= layout.m_nKopfHoehe;
                if (!imRaster || treffer.zeile < z || treffer.zeile > letzte || treffer.spalte != s) continue;
                gezeichnet << text.text;
                woerter << Woerter(text.text);
            }
            QStringList fehlt;
            for (const QString& name : erwartet) {
                if (!woerter.contains(name)) fehlt << name;
            }
            if (!fehlt.isEmpty()) {
                befunde.push_back({befund::kZelle, "the cell in row " + std::to_string(z) + ", column " + std::to_string(s) +
                                                       " shows \"" + Std(gezeichnet.join(QStringLiteral(" | "))) +
                                                       "\", not " + Std(fehlt.join(QStringLiteral(", ")))});
            }
            ++geprueft;
        }
    }
    if (geprueft == 0) befunde.push_back({befund::kZelle, "no visible cell holds one placed lesson"});
    // A text cut down to its dots ("..", "··") tells the planner nothing.
    const QRegularExpression nurPunkte(QStringLiteral("^[.\u00b7\u2026]+$"));
    for (const SGezeichnet& text : texte) {
        if (!nurPunkte.match(text.text.trimmed()).hasMatch()) continue;
        const CStpDisView::STreffer treffer = sicht.HitTest(text.punkt.toPoint());
        befunde.push_back({befund::kZelle, "the cell in row " + std::to_string(treffer.zeile) + ", column " +
                                               std::to_string(treffer.spalte) + " shows \"" + Std(text.text) + "\""});
    }
}
