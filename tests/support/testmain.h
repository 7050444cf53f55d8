#pragma once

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
// depends on the machine, and the offscreen platform unless one was chosen.
// Tests of the core libraries run without Qt Widgets.
#define WHIRLAN_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        QLocale::setDefault(QLocale::c());                                                                   \
        WhirlanTestApplication app(argc, argv);                                                              \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
