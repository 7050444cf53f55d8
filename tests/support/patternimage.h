// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A memory image that uses every byte value and shows a misplaced byte.
inline QByteArray patternImage(int size = 3072)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}
