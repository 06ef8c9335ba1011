// The grid shows its heading rows and every data row: the heading above the
// scrolled rows, the first data row directly under it, whatever sizes the
// window went through and however often the grid was refilled.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include "grid/ui/vsflexgridex.h"
#include "support/ui/gittersicht.h"

namespace {

void Fuellen(CVSFlexGrid& grid, int fest, int daten)
{
    grid.SetRedraw(0);
    grid.SetCols(3);
    grid.SetRows(fest + daten);
    grid.SetFixedRows(fest);
    for (int z = 0; z < fest; ++z) grid.SetTextMatrix(z, 1, "K" + std::to_string(z));
    for (int z = 0; z < daten; ++z) grid.SetTextMatrix(fest + z, 1, "D" + std::to_string(z));
    grid.SetRedraw(1);
}

struct Schritt {
    const char* name;
    std::function<void(CVSFlexGrid&)> tun;
};

TEST(GridSichtbar, HeadingAndEveryRowShowAfterShowResizeAndRefill)
{
    CVSFlexGridEx grid;
    grid.InitStandardStyle();
    const std::vector<Schritt> schritte = {
        {"shown", [](CVSFlexGrid& g) { Fuellen(g, 1, 5); g.resize(400, 300); g.show(); }},
        {"larger", [](CVSFlexGrid& g) { g.resize(700, 500); }},
        {"smaller", [](CVSFlexGrid& g) { g.resize(300, 120); }},
        {"more rows", [](CVSFlexGrid& g) { g.resize(500, 500); Fuellen(g, 1, 14); }},
        {"two heading rows", [](CVSFlexGrid& g) { Fuellen(g, 2, 6); }},
        {"one heading row again", [](CVSFlexGrid& g) { Fuellen(g, 1, 3); }},
        {"no heading row", [](CVSFlexGrid& g) { Fuellen(g, 0, 4); }},
        {"heading row back", [](CVSFlexGrid& g) { Fuellen(g, 1, 4); }},
        {"headings only", [](CVSFlexGrid& g) { Fuellen(g, 1, 0); }},
        {"refreshed", [](CVSFlexGrid& g) { Fuellen(g, 1, 7); g.Refresh(); }},
        {"scrolled right", [](CVSFlexGrid& g) {
             g.SetCols(30);
             g.Tabelle().horizontalScrollBar()->setValue(g.Tabelle().horizontalScrollBar()->maximum());
         }},
        {"narrower", [](CVSFlexGrid& g) { g.resize(250, 300); }},
        {"wheel over the heading", [](CVSFlexGrid& g) {
             QWidget& kopf = *g.SichtFuer(0).viewport();
             QWheelEvent rad(QPointF(20, 5), kopf.mapToGlobal(QPointF(20, 5)), QPoint(), QPoint(120, 0), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&kopf, &rad);
         }},
    };
    for (const Schritt& schritt : schritte) {
        schritt.tun(grid);
        EXPECT_EQ(gittersicht::Fehler(grid), "") << schritt.name;
    }
}

TEST(GridSichtbar, HeadingAndEveryRowShowInAnArrangedChildWindow)
{
    QMdiArea flaeche;
    flaeche.resize(1200, 800);
    auto* grid = new CVSFlexGridEx;  // owned by the child window
    grid->InitStandardStyle();
    Fuellen(*grid, 1, 15);
    QMdiSubWindow* fenster = flaeche.addSubWindow(grid);
    fenster->resize(500, 450);
    flaeche.show();
    fenster->show();
    const std::vector<std::pair<const char*, std::function<void()>>> schritte = {
        {"opened", [] {}},
        {"tiled", [&] { flaeche.tileSubWindows(); }},
        {"cascaded", [&] { flaeche.cascadeSubWindows(); }},
        {"maximised", [&] { fenster->showMaximized(); }},
        {"restored", [&] { fenster->showNormal(); }},
        {"resized", [&] { fenster->resize(420, 380); }},
        {"tiled again", [&] { flaeche.tileSubWindows(); }},
    };
    for (const auto& [name, tun] : schritte) {
        tun();
        EXPECT_EQ(gittersicht::Fehler(*grid), "") << name;
    }
    Fuellen(*grid, 2, 9);
    EXPECT_EQ(gittersicht::Fehler(*grid), "") << "refilled";
    fenster->showMaximized();
    EXPECT_EQ(gittersicht::Fehler(*grid), "") << "refilled and maximised";
}

}  // namespace
