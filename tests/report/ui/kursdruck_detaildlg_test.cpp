// The course prints' details dialogs driven as widgets: captions and the
// options each list type shows, the count limits, OK storing and Cancel
// leaving the values.

#include "report/ui/kursdruck_detaildlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <functional>

namespace {

void DetailAntworten(std::function<void(QDialog&)> antwort)
{
    QTimer::singleShot(0, [antwort = std::move(antwort)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) antwort(*dialog);
    });
}

TEST(ListenDetailDlg, EachListTypeShowsItsCaptionAndOptions)
{
    struct Fall {
        int typ;
        const char* titel;
        const char* label;
        std::array<const char*, 4> optionen;  // empty: hidden
    };
    const Fall faelle[] = {
        {0, "Kurs-Studenten-Liste", "Anzahl Kurslisten pro Seite",
         {"Sortierung nach Klassen", "mit Studenten-Statistik", "mit Kurswahl-Statistik", "Sortierung nach Studentenlangname"}},
        {1, "Studenten-Kurs-Liste", "Anzahl Studentenlisten pro Seite",
         {"mit Unterrichtsnummer", "nur Kurswahlen", "mit Kurswahl-Statistik", ""}},
        {200, "Studenten-Kurs-Wahl", "Anzahl Studentenlisten pro Seite",
         {"mit Unterrichtsnummer", "mit Kursprioritäten", "mit Reservekursen", ""}},
        {201, "Kurs-Studenten-Wahl", "Anzahl Studentenlisten pro Seite", {"", "", "", ""}},
        {204, "Studenten-Kurs-Wahl", "Anzahl Studentenlisten pro Seite", {"", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        CListenDetailDlg dialog(f.typ);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), f.titel) << f.typ;
        EXPECT_EQ(dialog.ProSeiteLabel().text().toStdString(), f.label) << f.typ;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(dialog.Option(i).isVisible(), *f.optionen[static_cast<std::size_t>(i)] != '\0') << f.typ << " " << i;
            if (dialog.Option(i).isVisible()) {
                EXPECT_EQ(dialog.Option(i).text().toStdString(), f.optionen[static_cast<std::size_t>(i)]);
            }
        }
    }
}

TEST(ListenDetailDlg, CountsStayWithinTheirLimitsAndCancelKeepsTheValues)
{
    CListenDetailDlg dialog(1);
    dialog.m_nProSeite = 5;
    dialog.m_aOptionen = {true, false, true, false};
    // 0 and 100 are refused by the field; 1 and 99 are taken.
    for (const auto& [eingabe, wert] : {std::pair{0, 1}, {1, 1}, {99, 99}, {100, 99}}) {
        dialog.ProSeite().setValue(eingabe);
        EXPECT_EQ(dialog.ProSeite().value(), wert) << eingabe;
    }
    DetailAntworten([](QDialog& d) {
        auto& detail = dynamic_cast<CListenDetailDlg&>(d);
        EXPECT_EQ(detail.ProSeite().value(), 5);
        EXPECT_TRUE(detail.Option(0).isChecked());
        detail.ProSeite().setValue(7);
        detail.Option(1).setChecked(true);
        detail.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_nProSeite, 5);
    EXPECT_EQ(dialog.m_aOptionen, (std::array<bool, 4>{true, false, true, false}));
    DetailAntworten([](QDialog& d) {
        auto& detail = dynamic_cast<CListenDetailDlg&>(d);
        detail.ProSeite().setValue(7);
        detail.Option(1).setChecked(true);
        detail.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_nProSeite, 7);
    EXPECT_EQ(dialog.m_aOptionen, (std::array<bool, 4>{true, true, true, false}));
}

TEST(ListenZeilenDlg, RunsOnlyForTheShortListsAndTakesUpTo1000)
{
    int wert = 6;
    EXPECT_EQ(CListenZeilenDlg::Run(0, wert), 0);
    EXPECT_EQ(CListenZeilenDlg::Run(6, wert), 0);
    for (const auto& [art, label] : {std::pair{4, "Kurse pro Zeile"}, {5, "Studenten pro Zeile"}, {7, "Kurse pro Zeile"}}) {
        DetailAntworten([label](QDialog& d) {
            auto& zeilen = dynamic_cast<CListenZeilenDlg&>(d);
            EXPECT_EQ(zeilen.Label().text().toStdString(), label);
            EXPECT_EQ(zeilen.windowTitle().toStdString(), "Druck - Details");
            zeilen.Anzahl().setValue(1001);  // refused: stays at the limit
            EXPECT_EQ(zeilen.Anzahl().value(), 1000);
            zeilen.accept();
        });
        wert = 6;
        EXPECT_EQ(CListenZeilenDlg::Run(art, wert), 1);
        EXPECT_EQ(wert, 1000) << art;
    }
    DetailAntworten([](QDialog& d) {
        dynamic_cast<CListenZeilenDlg&>(d).Anzahl().setValue(3);
        d.reject();
    });
    EXPECT_EQ(CListenZeilenDlg::Run(4, wert), 1);
    EXPECT_EQ(wert, 1000);
}

TEST(BelegungslisteDlg, VariantsShowTheirFieldsAndOkStoresThem)
{
    CBelegungsWerte werte{10, 0, 8, "A", false};
    {
        CBelegungslisteDlg dialog(101, &werte);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Bandkursliste");
        EXPECT_TRUE(dialog.Statistik().isVisible());
        EXPECT_FALSE(dialog.Wiederholen().isVisible());
        EXPECT_EQ(dialog.Statistik().text().toStdString(), "A");
        dialog.Beschriftung().setValue(12);
        dialog.Statistik().setText("LK");
        dialog.reject();
    }
    EXPECT_EQ(werte.nBeschriftung, 0);
    CBelegungslisteDlg dialog(101, &werte);
    dialog.Beschriftung().setValue(12);
    dialog.Statistik().setText("LK");
    dialog.accept();
    EXPECT_EQ(werte.nBeschriftung, 12);
    EXPECT_EQ(werte.strStatistik, "LK");
    EXPECT_EQ(werte.nErste, 10);

    CBelegungslisteDlg belegung(6, &werte);
    belegung.show();
    EXPECT_EQ(belegung.windowTitle().toStdString(), "Studentenbelegungsliste");
    EXPECT_FALSE(belegung.Statistik().isVisible());
    EXPECT_TRUE(belegung.Wiederholen().isVisible());
    belegung.Wiederholen().setChecked(true);
    belegung.accept();
    EXPECT_TRUE(werte.bErsteWiederholen);
    EXPECT_EQ(werte.strStatistik, "LK");  // not stored by the occupancy list
}

}  // namespace
