// The settings dialog of the substitution masks, opened from the mask's grid
// and driven like a user: the span and the kinds listed reach the mask, the
// print and absence-head options the definition, "Zählen = rot" colours the
// counted rows of the fill after the dialog, Cancel keeps the settings.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/anzeigefarben.h"
#include "base/schrift.h"
#include "calendar/kalender.h"
#include "document/hdoc.h"
#include "grid/gridkern.h"
#include "substitution/tavero.h"
#include "substitution/vertretung.h"
#include "support/fixture.h"
#include "support/testenv.h"
#include "views/ansichtenverw.h"
#include "views/mask0.h"
#include "views/maske_vtr.h"
#include "views/maskliste.h"
#include "views/ui/grid.h"
#include "views/ui/vtrmaskendlg.h"

namespace {

class VtrMaskenDlgTest : public SchulTest {
protected:
    void SetUp() override
    {
        SchulTest::SetUp();
        testenv::SetSchuljahr(20240801, 20250731);
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        testenv::Meldungen().Clear();
        SetKalenderTag(testenv::Datum(20240903));  // a Tuesday
    }
    void TearDown() override
    {
        sicht.reset();
        TheAnsichtenVerw().DeleteAll();
        TheTavero().DeleteAll();
        SetKalenderTag(CDatum());
        SchulTest::TearDown();
    }
    CMaskeVtr& Oeffne()
    {
        def = &TheAnsichtenVerw().AppendMask0(TheAnsichtenVerw().CreateMask0('L', masktyp::kVt));
        def->SetDefaultFelder(1);
        auto* maske = dynamic_cast<CMaskeVtr*>(def->CreateMaske());
        EXPECT_NE(maske, nullptr);
        def->UpdateMaske();
        sicht = std::make_unique<CGrid>(*maske);
        sicht->resize(900, 400);
        sicht->show();
        QApplication::processEvents();
        maske->m_Von = testenv::Datum(20240902);
        maske->m_Bis = testenv::Datum(20240906);
        return *maske;
    }
    // The mask lists substitutions only, over the span mode; the definition
    // has none of the print and absence-head options.
    void Grundstellung(CMaskeVtr& maske, int span)
    {
        for (bool* an : {&maske.m_bRaumVtr, &maske.m_bSondereinsaetze, &maske.m_bEntfall, &maske.m_bFreisetzungen,
                         &maske.m_bPausen, &maske.m_bBereitschaften, &maske.m_bVeranstaltungen, &maske.m_bDurchstreichen}) {
            *an = false;
        }
        maske.m_bVertretungen = true;
        maske.SetSpanModus(span);
        for (const char option : {'m', 'V', 'U', CMaskListe::kOptionKopfLehrer, CMaskListe::kOptionKopfKlassen,
                                  CMaskListe::kOptionKopfRaeume}) {
            def->SetOption(option, false);
        }
    }
    // A substitution of Hugo's lesson on the day and period.
    CVertretung& Vtr(int tag, int stunde)
    {
        CVertretung& vtr = TheTavero().NeueVertretung(testenv::Datum(tag), stunde);
        vtr.Setze(CVertretung::kNeu, false);
        vtr.Setze(CVertretung::kVertretung, true);
        vtr.m_nUntNr = 7;
        vtr.m_pLehrer = m_Schule.hugo;
        vtr.m_pFach = m_Schule.de;
        vtr.m_apKlassen = {m_Schule.k1a};
        vtr.m_apVtrKlassen = {m_Schule.k1a};
        vtr.m_pRaum = m_Schule.r101;
        vtr.m_pVtrRaum = m_Schule.r101;
        return vtr;
    }
    // The grid row of the record; -1 when it is not listed.
    int Zeile(const CMaskeVtr& maske, const CVertretung& vtr) const
    {
        const CGridKern& grid = *maske.GetGrid();
        for (int zeile = 1; zeile < grid.GetRows(); ++zeile) {
            if (grid.GetTextMatrix(zeile, 0) == std::to_string(vtr.m_nNummer)) return zeile;
        }
        return -1;
    }
    // Opens the dialog through the grid's settings command; `bedienen` works
    // the dialog and says whether OK is pressed.
    template <class F>
    void Einstellungen(F bedienen)
    {
        sicht->m_fnDialog = [&bedienen](QDialog& dialog) {
            auto& dlg = dynamic_cast<CVtrMaskenDlg&>(dialog);
            dlg.show();
            QApplication::processEvents();
            if (bedienen(dlg)) {
                dlg.m_pOk->click();
            } else {
                dlg.m_pAbbrechen->click();
            }
            return dlg.result();
        };
        sicht->OnEinstellungen();
    }

    CHDoc m_Doc;
    CMask0* def = nullptr;
    std::unique_ptr<CGrid> sicht;
};

TEST_F(VtrMaskenDlgTest, OkTakesSpanKindsAndPrintOptionsAndColoursTheCountedRowsOnce)
{
    CMaskeVtr& maske = Oeffne();
    Grundstellung(maske, CMaskeZeitraum::kVonBis);
    CVertretung& gezaehlt = Vtr(20240903, 1);
    gezaehlt.m_pVertreter = m_Schule.maier;
    CVertretung& entfall = Vtr(20240903, 3);
    entfall.Setze(CVertretung::kEntfall, true);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(1);
    ASSERT_GT(Zeile(maske, gezaehlt), 0);
    EXPECT_EQ(Zeile(maske, entfall), -1);

    int schriften = 0;
    sicht->m_fnSchriftWahl = [&schriften](CSchrift& schrift) {
        ++schriften;
        schrift.m_nGroesse = 130;
        return true;
    };
    Einstellungen([&](CVtrMaskenDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Einstellungen");
        EXPECT_TRUE(dlg.m_pVonBis->isChecked());
        EXPECT_TRUE(dlg.m_pVertretungen->isChecked());
        EXPECT_FALSE(dlg.m_pEntfall->isChecked());
        EXPECT_EQ(dlg.m_pRaumVtr->text(), "Raumvertretungen");
        EXPECT_EQ(dlg.m_pSondereinsaetze->text(), "Sondereinsätze");
        EXPECT_EQ(dlg.m_pNurNeue->text(), "nur neue Vertretungen");
        EXPECT_EQ(dlg.m_pDurchstreichen->text(), "Entfallslehrer durchstreichen");
        EXPECT_EQ(dlg.m_pZaehlen->text(), "Zählen = rot");
        dlg.m_pWoche->click();
        dlg.m_pEntfall->click();
        dlg.m_pBereitschaften->click();
        dlg.m_pNurNeue->click();
        dlg.m_pDurchstreichen->click();
        dlg.m_pSeiteJeElement->click();
        dlg.m_pKopfJeElement->click();
        dlg.m_pKopfKlassen->click();
        dlg.m_pSchrift->click();
        // The fill waits while the dialog is open.
        dlg.m_pZaehlen->click();
        EXPECT_TRUE(maske.m_bEinstellungBusy);
        EXPECT_EQ(Zeile(maske, entfall), -1);
        return true;
    });
    EXPECT_FALSE(maske.m_bEinstellungBusy);
    EXPECT_TRUE(maske.m_bWoche);
    EXPECT_FALSE(maske.m_bVonBis);
    EXPECT_TRUE(maske.m_bEntfall);
    EXPECT_TRUE(maske.m_bBereitschaften);
    EXPECT_TRUE(maske.m_bDurchstreichen);
    for (const char option : {CMaskeVtr::kOptWoche, CMaskeVtr::kOptEntfall, CMaskeVtr::kOptBereitschaften,
                              CMaskeVtr::kOptDurchstreichen, CMaskeVtr::kOptVertretungen, 'm', 'V', 'U',
                              CMaskListe::kOptionKopfKlassen}) {
        EXPECT_TRUE(def->HatOption(option)) << option;
    }
    for (const char option : {CMaskeVtr::kOptTag, CMaskeVtr::kOptRaumVtr, CMaskListe::kOptionKopfLehrer,
                              CMaskListe::kOptionKopfRaeume}) {
        EXPECT_FALSE(def->HatOption(option)) << option;
    }
    EXPECT_EQ(schriften, 1);
    EXPECT_EQ(def->m_GridSchrift.m_nGroesse, 130);

    // The fill after the dialog lists the cancellation and colours the
    // counted row; count colouring is off again.
    const CAnzeigeFarben& farben = AnzeigeFarben();
    ASSERT_GT(Zeile(maske, entfall), 0);
    EXPECT_EQ(maske.GetGrid()->ZelleRef(Zeile(maske, gezaehlt), 1).hintergrund, farben.m_nGezaehlt);
    EXPECT_FALSE(maske.m_bZaehlFarbe);
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(1);
    EXPECT_NE(maske.GetGrid()->ZelleRef(Zeile(maske, gezaehlt), 1).hintergrund, farben.m_nGezaehlt);
}

TEST_F(VtrMaskenDlgTest, CancelKeepsTheSettingsButStillColoursAfterZaehlen)
{
    CMaskeVtr& maske = Oeffne();
    Grundstellung(maske, CMaskeZeitraum::kTag);
    CVertretung& gezaehlt = Vtr(20240903, 1);
    gezaehlt.m_pVertreter = m_Schule.maier;
    maske.m_bNeuAufbau = true;
    maske.FillZeilen(1);
    std::string vorher;
    def->GetOptionBuchstaben(vorher);
    Einstellungen([&](CVtrMaskenDlg& dlg) {
        EXPECT_TRUE(dlg.m_pTag->isChecked());
        dlg.m_pVonBis->click();
        dlg.m_pVertretungen->click();
        dlg.m_pKopfLehrer->click();
        dlg.m_pZaehlen->click();
        return false;
    });
    EXPECT_TRUE(maske.m_bTag);
    EXPECT_TRUE(maske.m_bVertretungen);
    std::string nachher;
    def->GetOptionBuchstaben(nachher);
    EXPECT_EQ(nachher, vorher);
    ASSERT_GT(Zeile(maske, gezaehlt), 0);
    EXPECT_EQ(maske.GetGrid()->ZelleRef(Zeile(maske, gezaehlt), 1).hintergrund, AnzeigeFarben().m_nGezaehlt);
    EXPECT_FALSE(maske.m_bZaehlFarbe);
}

}  // namespace
