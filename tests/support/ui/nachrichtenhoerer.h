#pragma once
// A widget that notes every private message of one number it gets, as
// "<name>:<lParam>", and answers with a fixed answer; made a window of its
// own with window flags (a dialog, a floating bar).

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "base/ui/broadcast.h"

class CNachrichtenHoerer : public QWidget {
public:
    CNachrichtenHoerer(std::uint32_t message, std::string name, std::vector<std::string>& protokoll, QWidget* eltern,
                       std::intptr_t antwort = 0, Qt::WindowFlags flags = {})
        : QWidget(eltern, flags), m_nNachricht(message), m_strName(std::move(name)), m_Protokoll(protokoll),
          m_nAntwort(antwort)
    {
    }

protected:
    bool event(QEvent* ereignis) override
    {
        if (CFensterNachricht* nachricht = CFensterNachricht::Als(ereignis, m_nNachricht)) {
            m_Protokoll.push_back(m_strName + ":" + std::to_string(nachricht->LParam()));
            nachricht->SetErgebnis(m_nAntwort);
            return true;
        }
        return QWidget::event(ereignis);
    }

private:
    std::uint32_t m_nNachricht;
    std::string m_strName;
    std::vector<std::string>& m_Protokoll;
    std::intptr_t m_nAntwort;
};
