#pragma once
// The element form above a master-data grid for the tests that drive it like
// a user: the window of a mask of a kind, an element shown through its grid
// row, typing into a field's edit and clicking a field's check box.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QSplitter>

#include "seitenbedienung.h"
#include "document/hdoc.h"
#include "grid/ui/vsflexgrid.h"
#include "input/ui/erfform.h"
#include "model/bundesland.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/ui/feldedit.h"
#include "views/ui/grid.h"

// Each test has a school of its own (views manager, change list, settings);
// the window goes before the masks and the school.
class ErfFormTest : public SchulTest, protected SeitenBedienung {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::Meldungen().Clear();
    }
    void TearDown() override
    {
        fenster.reset();
        TheAnsichtenVerw().DeleteAll();
        testenv::Meldungen().Clear();
        SetBundeslandKz("");
        SchulTest::TearDown();
    }
    // The window of a master-data mask of the kind: the form above the grid.
    void Oeffnen(char art)
    {
        CMask0& def = TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0(art, masktyp::kSd));
        maske = def.CreateMaske();
        ASSERT_NE(maske, nullptr);
        fenster = std::make_unique<QSplitter>(Qt::Vertical);
        auto* grid = new CGrid(*maske);
        form = new CErfForm(*maske, grid);
        fenster->addWidget(form);
        fenster->addWidget(grid);
        sicht = grid;
        fenster->resize(1100, 800);
        fenster->show();
        QApplication::processEvents();
    }
    // Shows the element through its grid row.
    void Zeige(const CElement* element)
    {
        sicht->Gitter().ZelleWaehlen(maske->FindZeile(element), 1);
        QApplication::processEvents();
    }
    [[nodiscard]] QWidget* Wurzel() const override { return fenster.get(); }

    CHDoc m_Doc;  // the document the masks and views belong to
    std::unique_ptr<QSplitter> fenster;
    CMaske* maske = nullptr;
    CErfForm* form = nullptr;
    CGrid* sicht = nullptr;
};
