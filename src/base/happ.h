#pragma once
// CHApp: the application object's state that every subsystem reads: the
// batch flag that silences messages, the logging flag, the main-frame
// pointer, the program title and the three settings stores. One object
// exists while the program runs (tests make their own); it registers
// itself on construction so that free functions can reach it.

#include <string>

class CMainFrame;

class CHApp {
public:
    CHApp();
    ~CHApp();
    CHApp(const CHApp&) = delete;
    CHApp& operator=(const CHApp&) = delete;

    // The application object of this process, or null outside its lifetime.
    static CHApp* Get();

    // Set while a command-line batch action or the comparison option runs:
    // no message box and no question is shown then.
    int m_bBatch = 0;
    // Set at construction when logging is switched on.
    int m_bLogging = 0;
    // The main window, from its construction to its destruction.
    CMainFrame* m_pMainFrame = nullptr;

    // Fixed texts of this build: title and build date.
    static const char* ProgramTitle();
    static const char* BuildDate();
};
