#pragma once
// CDiagWnd: the frame of a diagnosis list window. It is made through a
// document template of its own (which it keeps), holds the list view of
// planning/ui, is known by a key (a second window of the same key replaces
// it), keeps its rectangle in the view's settings section and closes
// without touching the document.

#include <memory>

#include <QPointer>
#include <QRect>

#include "document/ui/mdichild.h"

class CDiagView;

class CDiagWnd : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CDiagWnd(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CDiagWnd() override;

    [[nodiscard]] int GetKey() const { return m_nKey; }
    void SetKey(int key) { m_nKey = key; }
    void VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage);
    void SetAnsicht(CDiagView* ansicht);
    [[nodiscard]] CDiagView* GetAnsicht() const;

    // Copy (befehl::kKopieren) goes to the view.
    bool BefehlAusfuehren(int id) override;
    [[nodiscard]] std::optional<bool> BefehlFrei(int id) const override;

protected:
    // Message 0x8011 with the window's key: the window goes at once.
    bool event(QEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Speichern();

    int m_nKey = 0;
    std::unique_ptr<CHorixDocTemplate> m_pVorlage;
    QPointer<CDiagView> m_pAnsicht;
    QRect m_Normal;
    bool m_bGespeichert = false;
};

// Registers the frame class and the opener of the list windows.
void DiagFensterAnmelden();
void DiagFensterAbmelden();
