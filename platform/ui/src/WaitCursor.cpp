/*
 * Each object pushes a wait cursor onto Qt's override stack and pops it on destruction, so nested
 * waits unwind.
 */
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QGuiApplication>

namespace {
int g_depth = 0;
}

CWaitCursor::CWaitCursor() {
    ++g_depth;
    if (QGuiApplication::instance()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    --g_depth;
    if (QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore() {
    // Replaces the top entry instead of pushing, so the destructor's one pop still balances.
    if (QGuiApplication::instance()) QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
}

int CWaitCursor::Depth() { return g_depth; }
