// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/windowfont.h"

#include <QLocale>
#ifdef WHIRLAN_CORE_TEST
#include <QGuiApplication>
using WhirlanTestApplication = QGuiApplication;
#else
#include <QApplication>
using WhirlanTestApplication = QApplication;
#endif
#include <QTest>

// The main of every test program: a fixed locale, so number formatting never
// depends on the machine, the offscreen platform unless one was chosen, and
// the windows' font, so windows measure their texts as the programs do.
// Tests of the core libraries run without Qt Widgets.
#define WHIRLAN_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QLocale::setDefault(QLocale::c());                                                                   \
        WhirlanTestApplication app(argc, argv);                                                              \
        whirlan::platform::useWindowFont();                                                                  \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
