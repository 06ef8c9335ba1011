#pragma once
// The element window ("Elemente"): a small floating tool window beside the
// main window listing the teachers, classes, rooms, subjects, students or
// lesson groups of the open file on vertical tabs. A double click or Enter
// hands the selected elements to the active child frame (CElementeEvent to
// the frame and every widget in it); a click may make the element current.
// A button in its head collapses it to the head and expands it again. Its
// visibility, rectangle and collapsed state live in the views settings
// file, section "ElementWin".

#include <array>
#include <string>
#include <vector>

#include <QEvent>
#include <QWidget>

#include "base/geometrie.h"

class CDragInfo;
class CVSFlexGridEx;
class QTabBar;
class QToolButton;

// The hand-over of chosen elements (the program's message 0x800D); the
// drag operation holds the kind, the element window as source and the
// elements.
class CElementeEvent : public QEvent {
public:
    static constexpr QEvent::Type kTyp = static_cast<QEvent::Type>(QEvent::User + 0x0D);
    explicit CElementeEvent(CDragInfo* drag) : QEvent(kTyp), m_pDrag(drag) {}
    [[nodiscard]] CDragInfo* Drag() const { return m_pDrag; }

private:
    CDragInfo* m_pDrag;
};

// The list with its tabs (CTabCtrlView).
class CTabCtrlView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSortAuf = 1;
    static constexpr int kSortAb = 2;
    static constexpr int kSortListe = 10;

    explicit CTabCtrlView(QWidget* parent = nullptr);
    ~CTabCtrlView() override;

    // The grid filled with the kind's elements (list position, short name,
    // long name), sorted by the tab's sort state.
    void Fill(char art);
    // Selects the tab of the kind; refills only when the kind changes.
    void ArtWaehlen(char art);
    [[nodiscard]] char GetArt() const { return m_cArt; }
    [[nodiscard]] int SortZustand(int tab) const { return m_aSort.at(static_cast<std::size_t>(tab)); }
    // A heading click: the sort state cycles 1, 2, 10.
    void SortierenWeiter();
    // Double click or Enter: the selected elements go to the active frame.
    void Uebergeben(bool enter);
    // A click: the element may become current.
    void Klick();
    // The drag picture's text of the selected elements.
    [[nodiscard]] std::string ZiehText() const;
    [[nodiscard]] std::vector<const void*> Ausgewaehlte() const;

    [[nodiscard]] CVSFlexGridEx& Grid() const { return *m_pGrid; }
    [[nodiscard]] QTabBar& Tabs() const { return *m_pTabs; }

    // The tab of a kind letter.
    [[nodiscard]] static int TabVonArt(char art);
    [[nodiscard]] static char ArtVonTab(int tab);

private:
    QTabBar* m_pTabs = nullptr;
    CVSFlexGridEx* m_pGrid = nullptr;
    std::array<int, 6> m_aSort{kSortListe, kSortListe, kSortListe, kSortListe, kSortListe, kSortListe};
    char m_cArt = 'L';
};

class CElementWin : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKnopfBefehl = 34059;
    static constexpr int kStandardHoehe = 400;

    explicit CElementWin(QWidget* owner);
    ~CElementWin() override;

    // Command 34059: collapses to the head or expands again.
    void ZuklappenUmschalten();
    [[nodiscard]] bool IsAufgeklappt() const { return m_bAufgeklappt; }
    void SetAufgeklappteHoehe(int hoehe) { m_nAufgeklappteHoehe = hoehe; }
    [[nodiscard]] CTabCtrlView& Ansicht() const { return *m_pAnsicht; }
    [[nodiscard]] QToolButton& Knopf() const { return *m_pKnopf; }
    // The message 0x800C: the tab of the kind (0: the remembered one).
    void ArtZeigen(char art);
    // The window rectangle as stored: the expanded height when collapsed.
    [[nodiscard]] CRect GespeichertesRechteck() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The private message 0x800C shows the kind it names.
    bool event(QEvent* ereignis) override;

private:
    CTabCtrlView* m_pAnsicht = nullptr;
    QToolButton* m_pKnopf = nullptr;
    bool m_bAufgeklappt = true;
    int m_nAufgeklappteHoehe = kStandardHoehe;
    char m_cMerkArt = 0;
};

// Shows (show != 0: to the top, or created) or destroys (0) the element
// window; the open window or null. `strg`: Ctrl held while it opens (the
// stored rectangle is then ignored).
CElementWin* ShowElementWin(int show, bool strg = false);
// The open element window, or null.
CElementWin* GetElementWin();
// The rectangle the window opens with: 200, 200, 400, 600 unless "WinSize"
// gives one (and Ctrl is not held); a left or top outside the work area
// becomes 200.
CRect ElementFensterRechteck(const std::string& winSize, bool strg, int arbeitsBreite, int arbeitsHoehe);
