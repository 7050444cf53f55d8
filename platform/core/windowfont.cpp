// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/windowfont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace whirlan::platform {

namespace {

constexpr double kPointSize = 8.0;
constexpr double kSmallestPointSize = 6.0;
constexpr double kPointStep = 0.5;

// A font whose text runs at most this much wider than Arial's still fits: the
// tightest control leaves that much room ("Checking memory, please wait." in
// the loader's status label, 152 of 161 pixels).
const QString kSample = QStringLiteral("The quick brown fox jumps over the lazy dog");
constexpr int kArialSampleWidth = 217;  // at 8 points, 96 dots per inch
constexpr double kAllowance = 1.05;

// Arial's metrics first, then narrow families.
const char* const kFamilies[] = {"Liberation Sans",        "Arial",       "Arimo", "DejaVu Sans Condensed",
                                 "Liberation Sans Narrow", "Arial Narrow"};

bool fitsArialSizes(const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(kSample) <= kArialSampleWidth * kAllowance;
}

}  // namespace

QFont chooseWindowFont(const QStringList& installedFamilies)
{
    for (const char* family : kFamilies) {
        if (!installedFamilies.contains(QLatin1String(family)))
            continue;
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(kPointSize);
        if (fitsArialSizes(font))
            return font;
    }
    // The system's own font, as small as it must be.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (double size = kPointSize; size >= kSmallestPointSize; size -= kPointStep) {
        font.setPointSizeF(size);
        if (fitsArialSizes(font))
            break;
    }
    return font;
}

QFont windowFont()
{
    return chooseWindowFont(QFontDatabase::families());
}

void useWindowFont()
{
    QGuiApplication::setFont(windowFont());
}

}  // namespace whirlan::platform
