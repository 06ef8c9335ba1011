#include "rundgang/tastenhalten.h"

#include <dlfcn.h>

#include <array>
#include <utility>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

namespace {

// The keys, with their X key symbols (left Ctrl, left Shift).
constexpr std::array kModifierTasten{
    std::pair{Qt::ControlModifier, std::pair{Qt::Key_Control, 0xffe3UL}},
    std::pair{Qt::ShiftModifier, std::pair{Qt::Key_Shift, 0xffe1UL}},
};

// A key press or release through XTEST; false when the X libraries or the
// display are missing.
bool XTasteSenden(unsigned long keysym, bool druecken)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) return false;
    static void* const xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    static void* const xtest = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (xlib == nullptr || xtest == nullptr) return false;
    using KeycodeFn = unsigned char (*)(Display*, unsigned long);
    using FakeKeyFn = int (*)(Display*, unsigned int, int, unsigned long);
    using SyncFn = int (*)(Display*, int);
    auto keycode = reinterpret_cast<KeycodeFn>(dlsym(xlib, "XKeysymToKeycode"));
    auto sync = reinterpret_cast<SyncFn>(dlsym(xlib, "XSync"));
    auto fake = reinterpret_cast<FakeKeyFn>(dlsym(xtest, "XTestFakeKeyEvent"));
    if (keycode == nullptr || sync == nullptr || fake == nullptr) return false;
    const unsigned int code = keycode(display, keysym);
    if (code == 0 || fake(display, code, druecken ? 1 : 0, 0) == 0) return false;
    sync(display, 0);
    return true;
}

}  // namespace

CTastenHalten::CTastenHalten(QWidget& fenster, Qt::KeyboardModifiers tasten) : m_rFenster(fenster), m_Tasten(tasten)
{
    Senden(true);
}

CTastenHalten::~CTastenHalten() { Senden(false); }

void CTastenHalten::Senden(bool druecken) const
{
    const bool x = QGuiApplication::platformName() == QLatin1String("xcb");
    for (const auto& [modifier, taste] : kModifierTasten) {
        if (!m_Tasten.testFlag(modifier)) continue;
        if (x && XTasteSenden(taste.second, druecken)) continue;
        if (druecken) {
            QTest::keyPress(&m_rFenster, taste.first, m_Tasten);
        } else {
            QTest::keyRelease(&m_rFenster, taste.first, Qt::NoModifier);
        }
    }
}
