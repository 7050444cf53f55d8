// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>

namespace whirlan::platform {

// Names from the system (arguments, file names) as text and back, byte for
// byte. On a UTF-8 system a name may hold bytes that are no UTF-8 (a file
// named on a Latin-1 system); each such byte becomes a character of its own
// (U+DC80 + the byte, the "surrogate escape"), which systemName turns back into
// that byte, so any name that exists opens. Qt's own QFile::decodeName would
// replace those bytes, and the name would no longer open. Elsewhere (Windows,
// whose names are text already) these are Qt's own conversions.
QString nameFromSystem(const QByteArray& bytes);
QByteArray systemName(const QString& name);

// The name as the C++ library's file calls take it: the name's own bytes, or
// on Windows its wide form; a path made from narrow bytes there would be read
// in the ANSI code page, which has no letters for most scripts.
std::filesystem::path systemPath(const QString& name);

// Whether Qt's own file classes can open name: true unless it holds a byte
// that only nameFromSystem could carry.
bool qtCanName(const QString& name);

}  // namespace whirlan::platform
