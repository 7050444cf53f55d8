// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace whirlan::platform {

// A failed file or port operation as the user sees it: the error number
// directly followed by its description, e.g. "13Permission denied".
struct Failure {
    int number = 0;
    QString description;

    QString text() const { return QString::number(number) + description; }
};

// The failure that the C library's errno value stands for.
Failure failureFromErrno(int errnoValue);

}  // namespace whirlan::platform
