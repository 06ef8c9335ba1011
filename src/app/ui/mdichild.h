#pragma once
// CHorixMDIChildWnd: the base of every child frame in the main window's MDI
// area. A frame is made through a document template for the one document
// (CreateNewFrame); it knows both, counts the open frames for the main
// toolbar, and closes without touching the document, which outlives its
// last window.
//
// CHView: the placeholder view of the templates whose frame does not build
// its own client. It is a view of the document: drawing it refreshes the
// document's title.

#include <cstdint>
#include <functional>

#include <QMdiSubWindow>
#include <QWidget>

#include "document/hdocansicht.h"

class CHDoc;
class CHorixDocTemplate;
class QCloseEvent;
class QPaintEvent;

class CHorixMDIChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    // Flag bits.
    static constexpr std::uint8_t kPanesInZeilen = 0x01;   // panes are rows, else columns
    static constexpr std::uint8_t kCloseIgnorieren = 0x02; // the frame ignores closing
    static constexpr std::uint8_t kOhneToolbar = 0x04;     // the frame has no toolbar of its own

    CHorixMDIChildWnd(CHDoc& doc, const CHorixDocTemplate& vorlage, QWidget* parent = nullptr);
    ~CHorixMDIChildWnd() override;

    [[nodiscard]] CHDoc& GetDocument() const { return m_Doc; }
    [[nodiscard]] const CHorixDocTemplate& GetVorlage() const { return m_Vorlage; }
    [[nodiscard]] std::uint8_t GetFlags() const { return m_nFlags; }
    void SetFlags(std::uint8_t flags) { m_nFlags = flags; }

    // The number of open child frames.
    [[nodiscard]] static int GetRahmenZahl();
    // Called when the first frame opens and when the last one closes (the
    // main frame updates its toolbar then); empty: nothing.
    static void SetToolbarAktualisieren(std::function<void()> fn);

protected:
    // Ignored while kCloseIgnorieren is set; otherwise the settings
    // object's frame-closing flag is set while the frame closes, and once it
    // is closed its views are taken off the document.
    void closeEvent(QCloseEvent* event) override;

private:
    CHDoc& m_Doc;
    const CHorixDocTemplate& m_Vorlage;
    std::uint8_t m_nFlags = kOhneToolbar;
};

class CHView : public QWidget, public IHDocAnsicht {
    Q_OBJECT
public:
    // `rahmen` is the frame that is current while the view is made.
    CHView(CHDoc& doc, CHorixMDIChildWnd* rahmen, QWidget* parent = nullptr);
    ~CHView() override;

    [[nodiscard]] CHorixMDIChildWnd* GetRahmen() const { return m_pRahmen; }
    // The document; null once the view was taken off it.
    [[nodiscard]] CHDoc* GetDocument() const { return m_pDoc; }
    void OnUpdate(IHDocAnsicht* sender, std::uint32_t hint, void* objekt) override;
    // Takes the view off the document (its frame closed; the widget itself
    // goes later).
    void Abmelden();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CHDoc* m_pDoc;
    CHorixMDIChildWnd* m_pRahmen;
};
