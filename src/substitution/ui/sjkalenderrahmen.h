#pragma once
// CChildFrameSjKalender: the child frame of a school-year calendar window.
// It keeps what the opener passed (group, lesson, opening mask, holidays
// flag, element, focus record), its own document template and its
// descriptor, which it tells when it goes. Help is the view's.

#include <memory>

#include "document/ui/mdichild.h"
#include "calendar/fenster_sjkalender.h"

class CSchuljKalender;

class CChildFrameSjKalender : public CHorixMDIChildWnd {
    Q_OBJECT
public:
    CChildFrameSjKalender(CHDoc& doc, const CHorixDocTemplate& vorlage);
    ~CChildFrameSjKalender() override;

    void VorlageUebernehmen(std::unique_ptr<CHorixDocTemplate> vorlage);
    void SetKalenderFenster(CFensterSjKalender* fenster) { m_pKalFenster = fenster; }
    [[nodiscard]] CSchuljKalender* Ansicht() const;

    CSjKalenderAufruf m_Aufruf;

protected:
    bool event(QEvent* ereignis) override;

private:
    CFensterSjKalender* m_pKalFenster = nullptr;
    std::unique_ptr<CHorixDocTemplate> m_pVorlage;
};

// Registers the frame and view classes, the frame maker of the calendar
// descriptors and the close guard of the holidays window.
void SjKalenderRahmenAnmelden();
