#pragma once
// The bench program's one QApplication for the benchmarks of widgets, made
// at the first call on Qt's offscreen platform (unless QT_QPA_PLATFORM
// names another).

class QApplication;

QApplication& BenchApp();
