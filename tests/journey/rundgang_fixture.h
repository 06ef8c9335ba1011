#pragma once
// The journey's fixture: the program started on a copy of the demo school,
// with message boxes recorded; the steps of rundgang.h walked on its main
// window, their windows checked (pruefungen.h) and the findings reported,
// apart from the known ones of bekannt.h.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "journey/pruefungen.h"
#include "rundgang/programmstart.h"

class CMainFrame;
class CVSFlexGrid;
class QLineEdit;
class QWidget;
struct SRundgangSchritt;

using PruefenFn = std::function<void(QWidget& fenster, CBefunde& befunde)>;

// The short names of a kind's elements; deleted and unnamed (".") ones are
// not listed.
[[nodiscard]] std::vector<std::string> Namen(char art);
// The lessons' open hours.
[[nodiscard]] int OffeneStunden();

// The weekly-hours cell of a lesson's row in a lesson window's grid.
struct SStundenZelle {
    CVSFlexGrid* gitter = nullptr;  // null when the window has no grid
    int zeile = -1;                 // -1 when no row shows the lesson
    int spalte = -1;
    [[nodiscard]] bool Gefunden() const { return gitter != nullptr && zeile > 0 && spalte >= 0; }
    // The cell chosen and its editor opened as by F2; the editor, or null.
    [[nodiscard]] QLineEdit* Bearbeiten() const;
};

class Rundgang : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CMainFrame& Frame() const { return *m_pStart->Hauptfenster(); }

    static const SRundgangSchritt& Schritt(std::string_view name);
    // Opens the class's lesson window as the planner does (it becomes the
    // active window) and finds the hours cell of the lesson's row.
    [[nodiscard]] SStundenZelle UnterrichtOeffnen(int nummer);

    // A step before the one under test, unchecked.
    void Vorher(std::string_view name);

    // Walks the step: each window it opens is checked by PruefeFenster and
    // the step's own check.
    void Gehen(std::string_view name, const PruefenFn& pruefen = {});

    // The window's findings are reported, its known faults expected.
    void Geprueft(std::string_view fenster) { m_Geprueft.emplace(fenster); }

    void Befund(std::string_view fenster, std::string_view art, std::string text)
    {
        m_Befunde[std::string(fenster)].push_back({art, std::move(text)});
    }

    // Fails for each finding that is not known, and for each known fault of
    // the checked windows that was not found; skips with the known findings.
    void Melden();

    std::filesystem::path m_Ordner;
    std::filesystem::path m_Datei;
    std::unique_ptr<CProgrammStart> m_pStart;
    std::set<std::string> m_Geprueft;
    std::map<std::string, CBefunde> m_Befunde;
};
