#pragma once
// Private window messages between the program's windows. A message is an
// event of its own type that carries the message number, wParam and lParam
// and takes the receiver's answer; a window that does not handle a message
// leaves the answer 0.
//
// BroadcastMsg walks the widgets under a parent depth first, each widget
// before its children and the topmost child of a parent first, and hands
// every one of them the message directly. Windows of their own (dialogs,
// floating bars) are not children in this sense and are left out. The walk
// stops at the first widget whose answer equals lParam, so a window can
// say "I am here" by answering with the lParam it was asked with.
//
// NachrichtAnAlleFenster reaches every window of a main window instead:
// the widgets under it, then the windows of their own it owns, and no
// answer ends it.

#include <QEvent>

#include <cstdint>

class QWidget;

class CFensterNachricht : public QEvent {
public:
    // The one event type of all private messages.
    static QEvent::Type Typ();

    CFensterNachricht(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    [[nodiscard]] std::uint32_t Nachricht() const { return m_nNachricht; }
    [[nodiscard]] std::uintptr_t WParam() const { return m_nWParam; }
    [[nodiscard]] std::intptr_t LParam() const { return m_nLParam; }
    [[nodiscard]] std::intptr_t Ergebnis() const { return m_nErgebnis; }
    void SetErgebnis(std::intptr_t ergebnis) { m_nErgebnis = ergebnis; }

    // The message when the event is a private message of that number; null
    // otherwise.
    static CFensterNachricht* Als(QEvent* ereignis, std::uint32_t message);

private:
    std::uint32_t m_nNachricht;
    std::uintptr_t m_nWParam;
    std::intptr_t m_nLParam;
    std::intptr_t m_nErgebnis = 0;
};

// Sends the message to one window and returns its answer.
std::intptr_t NachrichtSenden(QWidget& fenster, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// Sends the message to every widget under `parent` (not to `parent`) as
// described above. Returns the answer that equalled lParam, with the widget
// that gave it in `fenster` when given; otherwise the last answer, and
// `fenster` is set to null.
std::intptr_t BroadcastMsg(QWidget* parent, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                           QWidget** fenster = nullptr);

// Sends the message to the widgets under `hauptfenster` (each before its
// children, topmost first; all levels when `tief`, else its direct
// children), then to every window of its own that `hauptfenster` owns:
// one whose parent widget lies in its window (floating bars, modeless
// dialogs; the windows those own are not reached). Every widget is asked
// whatever it answers. Returns the last answer of an owned window, 0
// without one.
std::intptr_t NachrichtAnAlleFenster(QWidget& hauptfenster, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam, bool tief);
