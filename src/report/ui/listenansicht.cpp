#include "report/ui/listenansicht.h"

CListeView::CListeView(QWidget* parent) : QWidget(parent) {}
