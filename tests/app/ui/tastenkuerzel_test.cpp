#include "app/ui/tastenkuerzel.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <sstream>
#include <string>

// Every key the main window binds, in order, with the command it runs and
// whether that command has an update rule: as they stood before the keys
// were read from the command records.
TEST(TastenKuerzel, EveryKeyRunsItsCommandAsRecorded)
{
    QWidget fenster;
    std::ostringstream aus;
    TastenKuerzelAnlegen(fenster, [&aus](const STastenKuerzel& k) {
        aus << ' ' << k.befehl << (k.ohneFreigabe ? " free" : "") << '\n';
    });
    for (QShortcut* taste : fenster.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        aus << taste->key().toString(QKeySequence::PortableText).toStdString();
        emit taste->activated();
    }
    EXPECT_EQ(aus.str(), "Ctrl+S 30036\nCtrl+O 57601\nCtrl+C 57634\nCtrl+Ins 57634\nCtrl+X 57635\n"
                         "Shift+Del 57635\nCtrl+V 57637\nShift+Ins 57637\nCtrl+Z 57643\nCtrl+Y 57644\n"
                         "Ctrl+P 57607\nCtrl+W 57609\nCtrl+K 30084\nF6 401 free\nShift+F6 402 free\n"
                         "Alt+Right 403 free\nAlt+Left 404 free\nF7 31100 free\n");
}
